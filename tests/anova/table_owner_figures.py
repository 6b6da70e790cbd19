#!/usr/bin/env python3
"""Figures of the analysis-of-variance tables that the table-file owner tests read: the general
mean's sum of squares (m) = T^2 / N and the total St = sum of y^2 - (m) of the porosity data
(two values a run), of the same data with run 1's 26 corrected to 36, and of the other
experiment whose runs 5 and 6 are 30 35 / 20 21. Run it:
python3 tests/anova/table_owner_figures.py
"""

porosity = [(26, 38), (16, 6), (3, 17), (18, 16), (0, 5), (0, 1), (4, 5), (5, 3)]
corrected = [(36, 38)] + porosity[1:]
other = porosity[:4] + [(30, 35), (20, 21)] + porosity[6:]


def shown(value):
    # "###0.000": the third decimal rounded half away from zero, exactly in decimals.
    from decimal import Decimal, ROUND_HALF_UP
    return str(Decimal(repr(value)).quantize(Decimal('0.001'), rounding=ROUND_HALF_UP))


for name, runs in (('porosity', porosity), ('corrected', corrected), ('other', other)):
    values = [v for run in runs for v in run]
    m = sum(values) ** 2 / len(values)
    st = sum(v * v for v in values) - m
    print('%-9s (m) %s  St %s' % (name, shown(m), shown(st)))
