#!/usr/bin/env python3
"""Expected analysis-of-variance figures of the multi-value hand-over tests.

Works independently of the program: exact fractions, and every effect taken by its own route
through the L8 array -- a two-level column by its contrast, an interaction of two two-level
columns by the column that carries it, the first error as the sum of the error columns, the
second error as the sum of the error columns crossed with R, the residual as the variation within
the cells (run x outer level). Each class of the analysed data is weighted and the classes added.

Run it to print the expected rows of every case in MultiValueHandOverTest.cpp.
"""

from fractions import Fraction as F

L8 = [  # runs 1..8, columns 1..7, the standard array
    [1, 1, 1, 1, 1, 1, 1],
    [1, 1, 1, 2, 2, 2, 2],
    [1, 2, 2, 1, 1, 2, 2],
    [1, 2, 2, 2, 2, 1, 1],
    [2, 1, 2, 1, 2, 1, 2],
    [2, 1, 2, 2, 1, 2, 1],
    [2, 2, 1, 1, 2, 2, 1],
    [2, 2, 1, 2, 1, 1, 2],
]


def fmt(x):
    """###0.000, half away from zero."""
    q = abs(x) * 1000
    n = int(q) + (1 if q - int(q) >= F(1, 2) else 0)
    s = "%d.%03d" % (n // 1000, n % 1000)
    return ("-" + s) if x < 0 and n else s


def analyse(case):
    kind, C, S, L, ordered = case["kind"], case["classes"], case["samples"], case["outer"], case["ordered"]
    grid = case["grid"]  # 8 rows, C*S*L values each, as typed left to right
    heads = case["headings"]

    def typed(o, s, c, r):
        return F(str(grid[r - 1][((o - 1) * S + (s - 1)) * C + (c - 1)]))

    def datum(o, s, c, r):
        if ordered:
            return sum(typed(o, s, m, r) for m in range(1, c + 1))
        return typed(o, s, c, r)

    classes = list(range(1, (C - 1 if kind == "MC" and ordered else C) + 1))
    m = C - 1 if kind == "MC" else C
    n = 8 * S * L
    keys = [(o, s, r) for o in range(1, L + 1) for s in range(1, S + 1) for r in range(1, 9)]

    def weight(c):
        P = sum(datum(o, s, c, r) for o, s, r in keys)
        if kind == "MC":
            N = 100 * n  # every sample's shares make 100 %
            return N * N / ((N - P) * P)
        return F(n) / P  # every sample counts: the weight is one over the class mean

    W = {c: weight(c) for c in classes}

    def ss_groups(c, key_of):
        groups = {}
        for o, s, r in keys:
            g = groups.setdefault(key_of(o, s, r), [0, 0])
            g[0] += datum(o, s, c, r)
            g[1] += 1
        T = sum(g[0] for g in groups.values())
        return sum(g[0] * g[0] / g[1] for g in groups.values()) - T * T / n

    def weighted(fn):
        return sum(W[c] * fn(c) for c in classes)

    def column(j):
        return lambda c: ss_groups(c, lambda o, s, r: L8[r - 1][j - 1])

    def outer(c):
        return ss_groups(c, lambda o, s, r: o)

    def column_by_outer(j):
        return lambda c: (ss_groups(c, lambda o, s, r: (L8[r - 1][j - 1], o))
                          - column(j)(c) - outer(c))

    rows = []
    mean = weighted(lambda c: (sum(datum(o, s, c, r) for o, s, r in keys)) ** 2 / n)
    rows.append(("(m)", m, mean))
    for j, h in enumerate(heads, start=1):
        if h != "e":
            rows.append((h, m, weighted(column(j))))
    error_cols = [j for j, h in enumerate(heads, start=1) if h == "e"]
    rows.append(("e1", m * len(error_cols), sum(weighted(column(j)) for j in error_cols)))
    if L > 1:
        rows.append(("R", (L - 1) * m, weighted(outer)))
        for j, h in enumerate(heads, start=1):
            if h != "e":
                rows.append(("R" + h, (L - 1) * m, weighted(column_by_outer(j))))
        rows.append(("e2", (L - 1) * m * len(error_cols),
                     sum(weighted(column_by_outer(j)) for j in error_cols)))

    def within(c):
        cells = {}
        for o, s, r in keys:
            cells.setdefault((o, r), []).append(datum(o, s, c, r))
        return sum(sum((y - sum(v) / len(v)) ** 2 for y in v) for v in cells.values())

    total_df = 8 * m * S * L - m
    used = sum(df for sym, df, _ in rows[1:])
    rows.append(("e3" if L > 1 else "e2", total_df - used, weighted(within)))

    def total(c):
        ys = [datum(o, s, c, r) for o, s, r in keys]
        mu = sum(ys) / n
        return sum((y - mu) ** 2 for y in ys)

    rows.append(("St", total_df, weighted(total)))
    assert sum(x for _, _, x in rows[1:-1]) == rows[-1][2], "the rows must add up to St"
    return rows


def analyse_split(case):
    """Split-plot pattern (1, 2, 4): column 1, columns 2-3, columns 4-7, no outer factor. The
    error of each series is the sum of its error columns; the last error is the variation within
    the runs."""
    rows = {sym: (df, ss) for sym, df, ss in analyse(case)}
    m = rows["(m)"][0]
    full = analyse(dict(case, headings=["A", "B", "e3", "C", "D", "e6", "e7"]))
    col = {sym: ss for sym, _, ss in full}
    out = [(sym, rows[sym][0], rows[sym][1]) for sym in ["(m)", "A", "B", "C", "D"]]
    out.append(("e1", 0, F(0)))
    out.append(("e2", m, col["e3"]))
    out.append(("e3", 2 * m, col["e6"] + col["e7"]))
    out.append(("e4", rows["St"][0] - 7 * m, rows["e2"][1]))
    out.append(("St", rows["St"][0], rows["St"][1]))
    return out


CASES = {
    "MeasuredSharesThreeOrderedClasses": dict(
        kind="MC", classes=3, samples=1, outer=1, ordered=True,
        headings=["A", "B", "AB", "C", "e", "e", "e"],
        grid=[[20, 30, 50], [25, 35, 40], [30, 40, 30], [15, 45, 40],
              [40, 35, 25], [45, 30, 25], [50, 30, 20], [35, 40, 25]]),
    "MeasuredSharesFourUnorderedClassesTwoSamples": dict(
        kind="MC", classes=4, samples=2, outer=1, ordered=False,
        headings=["A", "B", "e", "C", "e", "D", "e"],
        grid=[[10, 20, 30, 40, 15, 25, 30, 30], [20, 20, 30, 30, 25, 15, 35, 25],
              [30, 25, 25, 20, 35, 20, 25, 20], [15, 35, 25, 25, 10, 40, 30, 20],
              [40, 30, 20, 10, 45, 25, 20, 10], [35, 25, 25, 15, 30, 30, 20, 20],
              [50, 25, 15, 10, 45, 30, 15, 10], [25, 30, 25, 20, 20, 35, 25, 20]]),
    "MeasuredSharesWithAnOuterFactor": dict(
        kind="MC", classes=3, samples=1, outer=2, ordered=True,
        headings=["A", "B", "e", "C", "e", "e", "e"],
        grid=[[20, 30, 50, 30, 30, 40], [25, 35, 40, 35, 30, 35],
              [30, 40, 30, 30, 45, 25], [15, 45, 40, 20, 40, 40],
              [40, 35, 25, 50, 30, 20], [45, 30, 25, 40, 40, 20],
              [50, 30, 20, 55, 25, 20], [35, 40, 25, 40, 35, 25]]),
    "MultipleMeasuredValuesTwoSamples": dict(
        kind="MM", classes=3, samples=2, outer=1, ordered=True,
        headings=["A", "B", "AB", "C", "e", "e", "e"],
        grid=[[12, 25, 8, 14, 22, 10.5], [15, 21, 11, 13.5, 24, 9.5],
              [22, 18, 7, 20.5, 16.5, 9.5], [26.5, 15, 12, 24, 19.5, 10.5],
              [10.5, 31, 15, 11, 28, 16.5], [13.5, 29.5, 14, 16.5, 30.5, 12],
              [20.5, 24, 21, 23.5, 22, 18], [25, 20.5, 19.5, 21, 26.5, 22]]),
    "MultipleMeasuredTwoValuesWithAnOuterFactor": dict(
        kind="MM", classes=2, samples=2, outer=2, ordered=False,
        headings=["A", "B", "e", "C", "e", "e", "e"],
        grid=[[51, 32, 48, 35, 60.5, 29.5, 57, 31], [46.5, 38, 49.5, 36.5, 55, 33.5, 52, 30.5],
              [59.5, 27, 62, 25, 68, 24, 65, 22], [61, 29.5, 58, 30.5, 70.5, 26.5, 66.5, 28],
              [40.5, 41, 43.5, 44, 49.5, 38, 50.5, 36.5], [44, 45, 41, 42, 51, 40.5, 47, 39.5],
              [53.5, 34, 56.5, 31, 61, 30.5, 63.5, 27], [50.5, 36.5, 54, 33.5, 59.5, 32, 60.5, 29.5]]),
    "MultipleCountedValuesUnordered": dict(
        kind="MK", classes=3, samples=1, outer=1, ordered=False,
        headings=["A", "B", "e", "C", "e", "D", "e"],
        grid=[[12, 5, 3], [10, 7, 2], [15, 4, 6], [9, 8, 4],
              [14, 6, 1], [11, 9, 5], [16, 3, 2], [8, 10, 7]]),
    "MultipleCountedValuesWithThreeOuterLevels": dict(
        kind="MK", classes=3, samples=1, outer=3, ordered=True,
        headings=["A", "B", "AB", "C", "e", "e", "e"],
        grid=[[12, 5, 3, 10, 6, 4, 14, 4, 2], [10, 7, 2, 9, 8, 3, 12, 6, 3],
              [15, 4, 6, 13, 5, 5, 16, 3, 4], [9, 8, 4, 8, 9, 5, 11, 7, 3],
              [14, 6, 1, 12, 7, 2, 15, 5, 1], [11, 9, 5, 10, 8, 6, 13, 7, 4],
              [16, 3, 2, 15, 4, 3, 18, 2, 2], [8, 10, 7, 7, 11, 6, 10, 9, 5]]),
}

SPLIT_CASE = dict(
    kind="MM", classes=2, samples=2, outer=1, ordered=True,
    headings=["A", "B", "e", "C", "D", "e", "e"],
    grid=[[12, 5, 14, 6], [15, 7, 13, 8], [22, 4, 20, 5], [26, 9, 24, 7],
          [10, 11, 11, 12], [13, 10, 16, 9], [20, 6, 23, 8], [25, 12, 21, 10]])

if __name__ == "__main__":
    for name, case in CASES.items():
        print(name)
        for sym, df, ss in analyse(case):
            print('    {"%s", "%d", "%s"},' % (sym, df, fmt(ss)))
    print("SplitPlotPatternOneTwoFour")
    for sym, df, ss in analyse_split(SPLIT_CASE):
        print('    {"%s", "%d", "%s"},' % (sym, df, fmt(ss)))
