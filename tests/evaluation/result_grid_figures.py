#!/usr/bin/env python3
"""Expected figures of ResultGridsTest.cpp, worked apart from the program: the weighted analysis
of variance, the process averages of A1 C1 at every outer level and class, their 95 % limits, and
the limits of the mean of N confirmation runs at R1.

Design: L8 array, A on column 1 (runs 1-4 | 5-8), C on column 4 (runs 1,3,5,7 | 2,4,6,8), every
other column pooled into the error (an error column, or a factor whose row is pooled by hand);
with an outer factor R of L levels the rows R x column are pooled into the outer error, and A, C
and R are starred. One sample a run; the classes are unordered.

Data (multiple measured or multiple counted values, both whole numbers here), for outer level o,
run r and class k (all from 0):
    x = 10 + 3k + 6 [A1] + 3 [C1] + (o mod 4) + ((5r + 3k + 7o) mod 4) + ((r^2 + k) mod 3)
The last term varies from run to run alike at every outer level, so the first error is never 0
(the second term alone averages out over a multiple of four outer levels).

The multiple kinds weigh class k by n / P_k (n the data count of a class, P_k its total) and add
the classes' ordinary sums of squares so weighted; each degree of freedom counts once a class.
    e1 = runs - A - C (5 K df); with R: e2 = cells - runs - R (7 K (L - 1) df)
Error variances are taken to three decimals, as the analysis-of-variance table shows them; e1 is
pooled with e2 when its F ratio against e2 is not significant at 5 %. Means to two decimals.
    estimate    R_i x A1 x C1 / mean^2           (without R: A1 x C1 / mean)
    n_e1 = 8 L K / (K + 2 K)                      n_e2 = 8 L K / (K (L - 1))
    limit       sqrt(e (F1 V1 / n_e1 + F2 V2 / n_e2))      (without R: sqrt(e F1 V1 / n_e1))
    N runs      sqrt(e (F1 V1 (1/n_e1 + g / N) + F2 V2 (1/n_e2 + (1 - g) / N))), g = 1/2
                (without R: sqrt(e F1 V1 (1/n_e1 + 1/N)))
F = F(0.05; 1, error df). Every figure is shown to two decimals, halves away from zero. The old
levels (A2 C2 at R1) take the outer-level and grand means to one decimal, as their mean columns
show them with an outer factor.

    python3 result_grid_figures.py > result_grid_figures.txt

writes the figures the test reads: a line "case <classes> <outer levels>", then one line
"est <outer level> <class> <estimate> <limit>" per estimate row, then one line
"runs <class> <estimate> <limit for N runs>" per class at R1 (the only level without R), then one
line "old <class> <estimate> <limit>" per class of the old levels A2 C2 at R1. Before them, for the
classified measured shares, a line "shares <classes> <outer levels>" and one line
"est <outer level> <class> <estimate>" per estimate row (their limits are not worked here).
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from f_quantile import f_upper  # noqa: E402

A1 = [True, True, True, True, False, False, False, False]  # column 1 at level 1
C1 = [True, False, True, False, True, False, True, False]  # column 4 at level 1
RUNS_N = 2
CLASSES = (2, 3, 20)
OUTER = (0, 2, 36)


def datum(o, r, k):
    return (10 + 3 * k + (6 if A1[r] else 0) + (3 if C1[r] else 0) + o % 4
            + (5 * r + 3 * k + 7 * o) % 4 + (r * r + k) % 3)


def shown(x):
    """###0.00: half away from zero."""
    return math.floor(abs(x) * 100 + 0.5 + 1e-9) / 100 * (1 if x >= 0 else -1)


def one(x):
    return math.floor(abs(x) * 10 + 0.5 + 1e-9) / 10 * (1 if x >= 0 else -1)


def three(x):
    return math.floor(abs(x) * 1000 + 0.5 + 1e-9) / 1000 * (1 if x >= 0 else -1)


def figures(K, outer):
    L = max(outer, 1)
    cells = [(o, r) for o in range(L) for r in range(8)]
    n = len(cells)
    P = [sum(datum(o, r, k) for o, r in cells) for k in range(K)]
    W = [n / P[k] for k in range(K)]

    def weighted(key):
        total = 0.0
        for k in range(K):
            groups = {}
            for o, r in cells:
                g = groups.setdefault(key(o, r), [0, 0])
                g[0] += datum(o, r, k)
                g[1] += 1
            total += W[k] * (sum(t * t / m for t, m in groups.values()) - P[k] * P[k] / n)
        return total

    runs = weighted(lambda o, r: r)
    e1 = runs - weighted(lambda o, r: A1[r]) - weighted(lambda o, r: C1[r])
    d1 = 5 * K
    if outer:
        e2 = weighted(lambda o, r: (o, r)) - runs - weighted(lambda o, r: o)
        d2 = 7 * K * (L - 1)
        v1, v2 = three(e1 / d1), three(e2 / d2)
        if v1 / v2 > f_upper(0.05, d1, d2):
            V1, D1, V2, D2 = v1, d1, v2, d2
        else:
            V1 = V2 = three((e1 + e2) / (d1 + d2))
            D1 = D2 = d1 + d2
    else:
        V1, D1 = three(e1 / d1), d1

    def mean(k, pick):
        chosen = [(o, r) for o, r in cells if pick(o, r)]
        return shown(sum(datum(o, r, k) for o, r in chosen) / len(chosen))

    ne1 = n * K / (K + 2 * K)
    F1 = f_upper(0.05, 1, D1)
    inner = F1 * V1 / ne1
    if outer:
        ne2 = n * K / (K * (L - 1))
        F2 = f_upper(0.05, 1, D2)
        outer_part = F2 * V2 / ne2
    def estimate(k, i, a_level, c_level, old=False):
        a = mean(k, lambda o, r: A1[r] == a_level)
        c = mean(k, lambda o, r: C1[r] == c_level)
        g = mean(k, lambda o, r: True)
        if outer:
            ri = mean(k, lambda o, r: o == i)
            if old:
                ri, g = one(ri), one(g)
            e = shown(ri * a * c / (g * g))
            return e, shown(math.sqrt(e * (inner + outer_part)))
        e = shown(a * c / g)
        return e, shown(math.sqrt(e * inner))

    if outer:
        q = F1 * V1 * (1 / ne1 + 0.5 / RUNS_N) + F2 * V2 * (1 / ne2 + 0.5 / RUNS_N)
    else:
        q = F1 * V1 * (1 / ne1 + 1 / RUNS_N)
    rows, run_rows, old_rows = [], [], []
    for i in range(L):
        for k in range(K):
            e, h = estimate(k, i, True, True)
            rows.append((i + 1, k + 1, e, h))
            if i == 0:
                run_rows.append((k + 1, e, shown(math.sqrt(e * q))))
                old_rows.append((k + 1,) + estimate(k, 0, False, False, old=True))
    return rows, run_rows, old_rows


def share(o, r, k, K):
    """Classified measured shares (percent), at most 100 a sample: five units of 100 / K."""
    unit = max(1, 100 // K // 5)
    return unit * (1 + (1 if A1[r] else 0) + (1 if C1[r] else 0) + (1 if (r * r + k) % 3 == 0 else 0)
                   + (5 * r + 3 * k + 7 * o) % 2)


def omega(p):
    return -10 * math.log10(100 / p - 1)


def share_estimates(K, outer):
    """The shares' process averages of A1 C1 on the omega scale, from the shown means:
    omega^-1(omega(R_i) + omega(A1) + omega(C1) - 2 omega(mean)) (without R: omega(A1) + omega(C1)
    - omega(mean)), taken to three decimals and then shown with two."""
    L = max(outer, 1)
    cells = [(o, r) for o in range(L) for r in range(8)]

    def mean(k, pick):
        chosen = [(o, r) for o, r in cells if pick(o, r)]
        return shown(sum(share(o, r, k, K) for o, r in chosen) / len(chosen))

    rows = []
    for i in range(L):
        for k in range(K):
            a, c = mean(k, lambda o, r: A1[r]), mean(k, lambda o, r: C1[r])
            g = mean(k, lambda o, r: True)
            if outer:
                db = omega(mean(k, lambda o, r: o == i)) + omega(a) + omega(c) - 2 * omega(g)
            else:
                db = omega(a) + omega(c) - omega(g)
            rows.append((i + 1, k + 1, shown(three(100 / (1 + 10 ** (-db / 10))))))
    return rows


def main():
    for K in (3, 20):
        for outer in OUTER:
            print("shares %d %d" % (K, outer))
            for i, k, e in share_estimates(K, outer):
                print("est %d %d %.2f" % (i, k, e))
    for K in CLASSES:
        for outer in OUTER:
            rows, run_rows, old_rows = figures(K, outer)
            print("case %d %d" % (K, outer))
            for i, k, e, h in rows:
                print("est %d %d %.2f %.2f" % (i, k, e, h))
            for k, e, h in run_rows:
                print("runs %d %.2f %.2f" % (k, e, h))
            for k, e, h in old_rows:
                print("old %d %.2f %.2f" % (k, e, h))


if __name__ == "__main__":
    main()
