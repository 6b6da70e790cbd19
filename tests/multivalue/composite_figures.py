#!/usr/bin/env python3
"""Expected class-mean tables of the three-level factor in CompositeClassTablesTest.cpp.

"0" on box 0 and "3A" on box 1 of linear graph 1 split factor A into two contrast columns:
A12 on column 2 (runs 1, 2 at level 1, runs 3, 4 at level 2) and A13 on column 3 (runs 5, 6 at
level 1, runs 7, 8 at level 3). For every class k (and outer level):
    link B = (m12(1) + m13(1)) / 2, level 1 = B, level 2 = m12(2) + B - m12(1),
    level 3 = m13(3) + B - m13(1), "平均" = (2 level 1 + level 2 + level 3) / 4,
the means taken straight from the typed values. Cumulative classes: running sums (ordered
classes; the classified measured shares drop the last, which is the whole sample).
Half-width of a cumulative mean p on N values (the 2 runs at level 1 of the row that wrote the
table, times the samples, times the outer levels for an inner row):
    shares: 100 sqrt(F(0.05; 1, df) (V / 10000) p(1 - p) / N), p as a fraction;
    counts: sqrt(F V p / N);
V and df the error the analysis-of-variance screen shows for that row (given below).
Run it to print the expected rows.
"""

import math
from fractions import Fraction as Fr

from class_mean_figures import f5, fmt

A12 = {1: [1, 2], 2: [3, 4]}
A13 = {1: [5, 6], 3: [7, 8]}


def mean(grid, K, S, k, runs, outers):
    xs = [Fr(str(grid[r - 1][((o - 1) * S + (s - 1)) * K + (k - 1)]))
          for o in outers for s in range(1, S + 1) for r in runs]
    return sum(xs) / len(xs)


def levels(grid, K, S, k, outers):
    m = lambda runs: mean(grid, K, S, k, runs, outers)
    b = (m(A12[1]) + m(A13[1])) / 2
    lv = [b, m(A12[2]) + b - m(A12[1]), m(A13[3]) + b - m(A13[1])]
    return lv, (2 * lv[0] + lv[1] + lv[2]) / 4


def cumulative(vals, shown):
    out, run = [], 0
    for v in vals[:shown]:
        run += v
        out.append(run)
    return out


def limit(kind, p, V, df, N):
    F = f5(df)
    if kind == "MC":
        r = float(p) / 100
        return 100 * math.sqrt(F * V / 10000 * r * (1 - r) / N)
    return math.sqrt(F * V * float(p) / N)


def table(kind, grid, K, S, L, V, df, outer_table):
    shown = K - 1 if kind == "MC" else K
    rows = []
    per_outer = [[levels(grid, K, S, k, [o]) for k in range(1, K + 1)] for o in range(1, L + 1)]
    if outer_table:
        blocks = [("R%dA" % o, per_outer[o - 1]) for o in range(1, L + 1)]
        N = 2 * S
        grand = [sum(per_outer[o][k][1] for o in range(L)) / L for k in range(K)]
    else:
        every = [levels(grid, K, S, k, list(range(1, L + 1))) for k in range(1, K + 1)]
        blocks = [("A", every)]
        N = 2 * S * L
        grand = [every[k][1] for k in range(K)]
    for prefix, per_class in blocks:
        for d in range(3):
            vals = [per_class[k][0][d] for k in range(K)]
            cum = cumulative(vals, shown)
            rows.append(["%s%d" % (prefix, d + 1), "", ""] + [fmt(v) for v in vals]
                        + [fmt(v) for v in cum] + [""]
                        + [fmt(limit(kind, p, V, df, N)) for p in cum])
    rows.append(["平均", "", ""] + [fmt(v) for v in grand]
                + [fmt(v) for v in cumulative(grand, shown)] + [""] + [""] * shown)
    return rows


SHARES = [[20, 30, 50, 22, 28, 50], [21, 29, 50, 19, 31, 50], [40, 30, 30, 42, 29, 29],
          [41, 31, 28, 39, 30, 31], [24, 30, 46, 25, 29, 46], [23, 31, 46, 26, 30, 44],
          [10, 30, 60, 12, 28, 60], [11, 31, 58, 9, 30, 61]]
COUNTS = [[10, 5, 3, 12, 4, 3], [11, 4, 3, 13, 5, 2], [16, 5, 2, 15, 6, 3],
          [15, 6, 3, 17, 5, 2], [9, 6, 4, 11, 6, 3], [10, 5, 4, 12, 5, 3],
          [6, 7, 5, 9, 7, 4], [7, 6, 5, 8, 6, 4]]

if __name__ == "__main__":
    import sys
    # The errors as the analysis-of-variance screen shows them: "(e)" of each case.
    args = [float(a) for a in sys.argv[1:]] or [6.706, 24, 0.037, 24, 0.037, 24]
    for row in table("MC", SHARES, 3, 2, 1, args[0], args[1], False):
        print("    {" + ", ".join('"%s"' % x for x in row) + "},")
    print()
    for row in table("MK", COUNTS, 3, 1, 2, args[2], args[3], False):
        print("    {" + ", ".join('"%s"' % x for x in row) + "},")
    print()
    for row in table("MK", COUNTS, 3, 1, 2, args[4], args[5], True):
        print("    {" + ", ".join('"%s"' % x for x in row) + "},")
