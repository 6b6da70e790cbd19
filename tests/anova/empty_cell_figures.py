#!/usr/bin/env python3
"""St of the split-plot test data (two values a run) with run 1's second value left empty, which
the analysis reads as 0. Run it: python3 tests/anova/empty_cell_figures.py
"""

data = [(2, 4), (2, 2), (3, 5), (5, 5), (6, 8), (7, 9), (9, 11), (12, 10)]


def st(values):
    mean = sum(values) / len(values)
    return sum((v - mean) ** 2 for v in values)


values = [v for run in data for v in run]
emptied = [0 if i == 1 else v for i, v in enumerate(values)]
print('St with every value %.3f; run 1, value 2 empty %.3f' % (st(values), st(emptied)))
