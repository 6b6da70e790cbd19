#!/usr/bin/env python3
"""Expected field estimates of the cumulative actual-value tests in ConfirmationScreenTest.cpp.

Four ordered classes: the class groups 1組 to 3組 hold running totals in percent. The estimate
of each group carries the gain between the old and the new levels over to the actual old value
on the omega scale: Ω⁻¹(Ω(actual) − (Ω(old) − Ω(new))), Ω(p) = −10 log10(100/p − 1), the
percentage rounded to three decimals and shown with two (halves away from zero).
Measured values carry the gain in their own unit: actual + (new - old), shown with two decimals.
Run it to print the expected estimates.
"""

import math
from decimal import Decimal, ROUND_HALF_UP


def omega(p):
    return -10 * math.log10(100 / p - 1)


def inverse(db):
    return 100 / (1 + 10 ** (-db / 10))


def shown(x, places):
    return str(Decimal(repr(x)).quantize(Decimal(1).scaleb(-places), rounding=ROUND_HALF_UP))


def estimates(fresh, old, actual):
    return [shown(float(shown(inverse(omega(a) - (omega(o) - omega(n))), 3)), 2)
            for a, o, n in zip(actual, old, fresh)]


if __name__ == "__main__":
    for actual in [(10, 40, 80), (40, 40, 80), (10, 40, 40), (10, 10, 10)]:
        print("ordered", actual, estimates([20, 50, 88], [30, 60, 92], actual))
    print("unordered", (40, 30, 30), estimates([40, 35, 25], [30, 30, 40], (40, 30, 30)))
    for actual in (70, 85):
        print("measured, new 90 old 80, actual", actual, shown(actual + (90 - 80), 2))
