#!/usr/bin/env python3
"""The estimates an evaluation file read before "始めます" must show, worked apart from the program:
the experiment of EvaluationFileOwnerTest.cpp's columnsOneAndSix, two values a run, A on column 1,
B x D on column 6 (B on 2, D on 4), and nothing on the other columns.

Run i (0 to 7) of the L8 array stands at level popcount(i & bits) % 2 + 1 of a column, bits 4, 2,
6, 1, 5, 3, 7 for columns 1 to 7. Its two values are y + s and y - s, with
y = 20 + 3 (column 1 at level 1) + 2 (column 6 at level 1) and the spread s of the run.

The analysis: the columns without an effect have no sum of squares. The proposal pools four of
them, so "(e1)" holds 4 degrees of freedom and a variation of 0; an error of variance 0 never
differs from the within-run error (8 degrees of freedom), and the two are pooled into "(e)" with
12, Ve = sum over runs of 2 s^2 / 12, read back as shown to three decimals. A and B x D are marked.

The estimates, completed as the screen completes them (B and D are not marked, so their level means
are taken out again and the grand mean put back):
    new levels:  A1 + B1D1 - D1 - B1 + mean
    old levels:  A2 + B2D1 - D1 - B2 + mean
Both hold the effects of A and B x D: n_e = 16 / (1 + 1 + 1), half-width sqrt(F(0.05; 1, 12) Ve / n_e).

A single cell picked alone, completed the same way (its coefficients then add up to -1, so the
grand mean comes in twice):
    new levels:  B1D1 - D1 - B1 + 2 mean
    old levels:  B2D1 - D1 - B2 + 2 mean
They hold the effect of B x D only: n_e = 16 / (1 + 1).
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from f_quantile import f_upper  # noqa: E402

BITS = [4, 2, 6, 1, 5, 3, 7]
SPREAD = [0.3, -0.2, 0.1, -0.4, 0.2, 0.05, -0.1, 0.3]


def level(run, column):
    return bin(run & BITS[column - 1]).count("1") % 2 + 1


def r2(x):
    return math.floor(abs(x) * 100 + 0.5 + 1e-9) / 100 * (1 if x >= 0 else -1)


values = []  # (run, value)
for run in range(8):
    y = 20 + (3 if level(run, 1) == 1 else 0) + (2 if level(run, 6) == 1 else 0)
    values += [(run, y + SPREAD[run]), (run, y - SPREAD[run])]


def mean(condition):
    picked = [v for run, v in values if condition(run)]
    return sum(picked) / len(picked)


grand = mean(lambda run: True)
a = {k: mean(lambda run, k=k: level(run, 1) == k) for k in (1, 2)}
b = {k: mean(lambda run, k=k: level(run, 2) == k) for k in (1, 2)}
d = {k: mean(lambda run, k=k: level(run, 4) == k) for k in (1, 2)}
bd = {(i, j): mean(lambda run, i=i, j=j: level(run, 2) == i and level(run, 4) == j)
      for i in (1, 2) for j in (1, 2)}

# The terms as the screen shows them: two decimals.
new = r2(a[1]) + r2(bd[(1, 1)]) - r2(d[1]) - r2(b[1]) + r2(grand)
old = r2(a[2]) + r2(bd[(2, 1)]) - r2(d[1]) - r2(b[2]) + r2(grand)

ve = math.floor(sum(2 * s * s for s in SPREAD) / 12 * 1000 + 0.5 + 1e-9) / 1000
ne = 16 / 3
half = math.sqrt(f_upper(0.05, 1, 12) * ve / ne)
print("new %.2f +- %.2f" % (r2(new), r2(half)))
print("old %.2f +- %.2f" % (r2(old), r2(half)))

cell_new = r2(bd[(1, 1)]) - r2(d[1]) - r2(b[1]) + 2 * r2(grand)
cell_old = r2(bd[(2, 1)]) - r2(d[1]) - r2(b[2]) + 2 * r2(grand)
cell_half = math.sqrt(f_upper(0.05, 1, 12) * ve / 8)
print("single cell new %.2f +- %.2f" % (r2(cell_new), r2(cell_half)))
print("single cell old %.2f +- %.2f" % (r2(cell_old), r2(cell_half)))
print("terms: B1D1 %.2f  D1 %.2f  B1 %.2f  B2D1 %.2f  B2 %.2f  mean %.2f" % (
    r2(bd[(1, 1)]), r2(d[1]), r2(b[1]), r2(bd[(2, 1)]), r2(b[2]), r2(grand)))

# Another experiment of the same plan, every value one more: its A1 is one more than this one's.
print("A1 %.2f; with every value one more %.2f" % (r2(a[1]), r2(a[1] + 1)))
