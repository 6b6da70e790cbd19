#!/usr/bin/env python3
"""Expected class means and half-widths of SampleCountLimitsTest.cpp.

Works independently of the program. Two unordered classes of multiple counted or measured
values, eight runs of the L8 array, A on column 1 (runs 1-4 level 1, runs 5-8 level 2) and every
other column an error column, no outer factor, S samples a run that all repeat the run's values.

The weighted analysis of variance: class c has the weight W_c = (number of data) / P_c, P_c the
class total, so that W_c is 1 / (mean of the class); its sums of squares are the ordinary ones
times W_c, added over the classes. e1 is the between-run variation less A; the variation within
the runs is 0 here and so stays out of the error. The half-width of a class mean p over n runs
and S samples is sqrt(F(1, df_e) * V_e * p / (n * S)), V_e to the three decimals the
analysis-of-variance screen shows.

Run it to print the expected rows for S = 1, 2 and 4.
"""

import math

COUNTS = [(26, 7), (15, 10), (23, 4), (18, 11), (35, 12), (24, 16), (33, 9), (28, 15)]
MEASURED = [(44.0, 30.5), (51.5, 26.1), (47.2, 33.8), (40.9, 28.4),
            (55.8, 37.2), (49.3, 33.9), (58.6, 40.5), (52.1, 35.0)]


def t_cdf(x, df, steps=20000):
    """P(T <= x) for x >= 0 by Simpson's rule on the density."""
    c = math.gamma((df + 1) / 2) / (math.sqrt(df * math.pi) * math.gamma(df / 2))
    f = lambda t: c * (1 + t * t / df) ** (-(df + 1) / 2)
    h = x / steps
    s = f(0) + f(x) + sum((4 if i % 2 else 2) * f(i * h) for i in range(1, steps))
    return 0.5 + s * h / 3


def f_upper_5(df):
    """Upper 5 % point of F(1, df): the square of the two-sided 5 % point of t."""
    lo, hi = 0.0, 50.0
    for _ in range(80):
        mid = (lo + hi) / 2
        if t_cdf(mid, df) < 0.975:
            lo = mid
        else:
            hi = mid
    return ((lo + hi) / 2) ** 2


def fmt(x):
    """###0.00, half away from zero."""
    return "%.2f" % (math.floor(x * 100 + 0.5 + 1e-9) / 100)


def analyse(rows, S):
    data = {(r, s, c): rows[r][c] for r in range(8) for s in range(S) for c in range(2)}
    n = 8 * S
    error, df = 0.0, 0
    for c in range(2):
        P = sum(v for (r, s, cc), v in data.items() if cc == c)
        W = n / P
        run = [sum(data[(r, s, c)] for s in range(S)) for r in range(8)]
        level = [sum(run[0:4]), sum(run[4:8])]
        between_runs = sum(t * t for t in run) / S
        between_levels = sum(t * t for t in level) / (4 * S)
        error += W * (between_runs - between_levels)
        df += 6
    V = round(error / df, 3)  # as the analysis-of-variance screen shows and hands it on
    F = f_upper_5(df)
    out = []
    for lv, runs in ((1, range(0, 4)), (2, range(4, 8))):
        means, limits = [], []
        for c in range(2):
            p = sum(rows[r][c] for r in runs) / 4
            means.append(fmt(p))
            limits.append(fmt(math.sqrt(F * V * p / (4 * S))))
        out.append((lv, means, limits))
    return V, df, F, out


for name, rows in (("counted", COUNTS), ("measured", MEASURED)):
    for S in (1, 2, 4):
        V, df, F, out = analyse(rows, S)
        print(name, "S =", S, "Ve = %.6f, df %d, F %.6f" % (V, df, F))
        for lv, means, limits in out:
            print("  A%d" % lv, means, limits)
