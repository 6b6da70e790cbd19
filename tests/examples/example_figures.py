#!/usr/bin/env python3
"""Expected answers of the worked examples 3 and 4, worked out apart from the program.

Example 3, carbon resistors (measured, two values a run, linear graph 2):
  column 1 C (resistor build), D/F nested on column 2 (D under C1, F under C2, column 3 absorbed),
  E/G nested on column 4 (E under C1, G under C2, column 5 absorbed), e on 6, B on 7.
Example 4, castings (classified counts, three ordered classes, castings a run not constant,
  linear graph 1): A three-level by the dummy-level method on the four-level column 1-2-3
  (runs 7 and 8 relabelled to level 3), B on 4, C on 5, D on 6, e on 7.

Run it: python3 tests/examples/example_figures.py
"""
import math

L8 = [[1, 1, 1, 1, 1, 1, 1], [1, 1, 1, 2, 2, 2, 2], [1, 2, 2, 1, 1, 2, 2], [1, 2, 2, 2, 2, 1, 1],
      [2, 1, 2, 1, 2, 1, 2], [2, 1, 2, 2, 1, 2, 1], [2, 2, 1, 1, 2, 2, 1], [2, 2, 1, 2, 1, 1, 2]]


import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from f_quantile import f_upper  # noqa: E402


def ss_between(groups):
    """Sum of squares between groups of values, about the mean of all of them."""
    values = [v for g in groups for v in g]
    mean = sum(values) / len(values)
    return sum(len(g) * (sum(g) / len(g) - mean) ** 2 for g in groups)


def example3():
    data = [(3.22, 3.02), (3.18, 3.49), (4.44, 4.34), (3.39, 3.02),
            (4.39, 4.62), (3.82, 3.75), (3.95, 4.29), (5.04, 4.77)]
    runs = list(range(8))

    def split(col, subset):
        return [[v for i in subset if L8[i][col - 1] == lv for v in data[i]] for lv in (1, 2)]

    c1, c2 = [i for i in runs if L8[i][0] == 1], [i for i in runs if L8[i][0] == 2]
    s = {
        'C': ss_between(split(1, runs)),
        'D': ss_between(split(2, c1)),  # under C1
        'F': ss_between(split(2, c2)),  # under C2
        'E': ss_between(split(4, c1)),
        'G': ss_between(split(4, c2)),
        'e1': ss_between(split(6, runs)),
        'B': ss_between(split(7, runs)),
    }
    s['e2'] = sum((a - b) ** 2 / 2 for a, b in data)
    print('example 3, sums of squares (1 df each, e2 8 df):')
    for k, v in s.items():
        print('  %-3s %.4f' % (k, v))
    # E and F are kept; G, the proposal's third candidate, goes into the error between runs.
    se1, fe1 = s['e1'] + s['G'], 2
    ve1, ve2 = se1 / fe1, s['e2'] / 8
    print('  (e1) = e + G: S %.4f, V %.4f; e2 V %.4f; F(e1/e2) = %.3f < F05(2, 8) %.3f'
          % (se1, ve1, ve2, ve1 / ve2, f_upper(0.05, 2, 8)))
    se, fe = se1 + s['e2'], 10
    ve = se / fe
    print('  pooled e: S %.4f, 10 df, Ve %.5f' % (se, ve))
    for k in ('C', 'D', 'F', 'E', 'B'):
        f = s[k] / ve
        mark = '**' if f > f_upper(0.01, 1, 10) else '*' if f > f_upper(0.05, 1, 10) else ''
        print('  F %-2s %.2f %s' % (k, f, mark))

    def mean(col, lv, subset=runs):
        vals = [v for i in subset if L8[i][col - 1] == lv for v in data[i]]
        return sum(vals) / len(vals)

    grand = sum(v for r in data for v in r) / 16
    cm1 = mean(1, 1)
    d1, e2 = mean(2, 1, c1), mean(4, 2, c1)
    f1 = mean(2, 1, c2)
    b1 = mean(7, 1)
    c1_est = d1 + e2 - cm1
    total = c1_est + b1 - grand
    print('  C1: D1 %.4f + E2 %.4f - C1 %.4f = %.4f; C2: F1 %.4f' % (d1, e2, cm1, c1_est, f1))
    print('  Total: C1 %.4f + B1 %.4f - mean %.4f = %.4f (smaller is better)'
          % (c1_est, b1, grand, total))
    # Effective replications: one plus the degrees of freedom of the terms in the estimate
    # (C1, D1 and E2 under C1, B1), over the 16 values; the confirmation limit for N runs adds 1/N.
    # Effective replications by Ina's rule: 1/n_e = 1/n(D1) + 1/n(E2) - 1/n(C1) + 1/n(B1) - 1/16
    # with 4, 4, 8 and 8 values behind the level means.
    inv_ne = 1 / 4 + 1 / 4 - 1 / 8 + 1 / 8 - 1 / 16
    # The pooled error variance is carried as the table shows it, to three decimals.
    for v in (ve, round(ve, 3)):
        half = math.sqrt(f_upper(0.05, 1, 10) * v * (inv_ne + 1 / 1))
        print('  Ve %.5f, 1/n_e = %.4f (n_e %.3f); confirmation N = 1: ±%.4f'
              % (v, inv_ne, 1 / inv_ne, half))
    # The estimate's own half-width leaves the 1/N out: at "Total" C1 carries the 5 degrees of
    # freedom its level's terms gave it (C1, D1, E2), B1 its 1, so n_e = 16 / 7; at C1 the
    # starred C1, D1 and E2 give n_e = 16 / 6. The file read at "Total" shows them as saved.
    v = round(ve, 3)
    print('  estimates: Total ±%.4f (1/n_e %.4f), C1 ±%.4f (1/n_e %.4f)'
          % (math.sqrt(f_upper(0.05, 1, 10) * v * 7 / 16), 7 / 16,
             math.sqrt(f_upper(0.05, 1, 10) * v * 6 / 16), 6 / 16))
    # The screens show every level mean and estimate to two decimals, and the next stage takes
    # the estimate as shown: C1 2.99 (2.985 half up), B1 3.56, mean 3.92.
    shown = round(c1_est + 1e-9, 2) + round(b1, 2) - round(grand, 2)
    print('  as the screens carry it: %.2f + %.2f - %.2f = %.2f'
          % (round(c1_est + 1e-9, 2), round(b1, 2), round(grand, 2), shown))
    return total


def example3_with_an_empty_cell():
    """St of example 3 with every value, and with run 1's second value left empty (read as 0)."""
    data = [3.22, 3.02, 3.18, 3.49, 4.44, 4.34, 3.39, 3.02,
            4.39, 4.62, 3.82, 3.75, 3.95, 4.29, 5.04, 4.77]

    def st(values):
        mean = sum(values) / len(values)
        return sum((v - mean) ** 2 for v in values)

    emptied = data[:1] + [0.0] + data[2:]
    print('example 3, St with every value %.3f; run 1, value 2 empty %.3f'
          % (st(data), st(emptied)))
    return st(data), st(emptied)


def omega(percent):
    p = percent / 100
    return 10 * math.log10(p / (1 - p))


def inverse_omega(db):
    return 100 / (1 + 10 ** (-db / 10))


def example4():
    # 1組 good, 2組 to rework, 3組 scrapped; the count judged differs from run to run.
    counts = [(17, 16, 7), (32, 11, 3), (21, 12, 5), (36, 11, 3),
              (35, 8, 1), (31, 4, 1), (30, 13, 5), (36, 4, 2)]
    a = [1, 1, 2, 2, 3, 3, 3, 3]  # the fourth level of the four-level column relabelled 3
    n = [sum(c) for c in counts]
    total_n = sum(n)
    cum = [[c[0], c[0] + c[1]] for c in counts]  # ordered classes: 1, then 1 and 2
    # Unweighted cell means: every run becomes its cumulative shares, a count of 1.
    f = [[cum[i][m] / n[i] for m in range(2)] for i in range(8)]
    t = [sum(f[i][m] for i in range(8)) for m in range(2)]
    w = [1 / ((tm / 8) * (1 - tm / 8)) for tm in t]  # 1 / (p (1 - p)) of each cumulative class

    def ss(levels):
        out = 0
        for m in range(2):
            groups = {}
            for i in range(8):
                groups.setdefault(levels[i], []).append(f[i][m])
            out += w[m] * sum(len(g) * (sum(g) / len(g) - t[m] / 8) ** 2 for g in groups.values())
        return out

    col = lambda c: [L8[i][c - 1] for i in range(8)]
    s = {'A': ss(a), 'B': ss(col(4)), 'C': ss(col(5)), 'D': ss(col(6))}
    df = {'A': 4, 'B': 2, 'C': 2, 'D': 2}
    s['e1'] = ss(list(range(8))) - sum(s.values())
    df['e1'] = 14 - 10  # column 7 and the degree of freedom the dummy level leaves, two classes
    nh = 8 / sum(1 / k for k in n)  # harmonic mean of the counts
    within = sum(w[m] * sum(cum[i][m] - cum[i][m] ** 2 / n[i] for i in range(8)) for m in range(2))
    s['e2'], df['e2'] = within / nh, 2 * (total_n - 8)
    print('example 4: N = %d castings, harmonic mean %.4f, weights %.4f %.4f'
          % (total_n, nh, w[0], w[1]))
    for k in s:
        print('  %-3s %3d %.5f V %.6f' % (k, df[k], s[k], s[k] / df[k]))
    print('  St %d %.5f' % (2 * (total_n - 1), sum(s.values())))
    # C and D are the proposal's candidates; pooled with the error between runs they are tested
    # against the error within runs and, not significant there, pooled with it.
    se1, fe1 = s['e1'] + s['C'] + s['D'], df['e1'] + df['C'] + df['D']
    ve1, ve2 = se1 / fe1, s['e2'] / df['e2']
    print('  (e1) %.5f / %d = %.6f; F against e2 %.3f (F05(%d, %d) %.3f)'
          % (se1, fe1, ve1, ve1 / ve2, fe1, df['e2'], f_upper(0.05, fe1, df['e2'])))
    se, fe = se1 + s['e2'], fe1 + df['e2']
    ve = se / fe
    print('  pooled e: %.5f / %d = Ve %.6f, shown %.3f' % (se, fe, ve, ve))
    ve_shown = round(ve, 3)  # the limits take the pooled variance as the table shows it
    for k in ('A', 'B', 'C', 'D'):
        f05, f01 = f_upper(0.05, df[k], fe), f_upper(0.01, df[k], fe)
        fk = s[k] / df[k] / ve
        print('  F %s %.3f %s' % (k, fk, '**' if fk > f01 else '*' if fk > f05 else ''))

    def share(levels, lv, m):
        idx = [i for i in range(8) if levels[i] == lv]
        return 100 * sum(f[i][m] for i in idx) / len(idx)

    estimate = []
    for m in range(2):
        a3, b2, mean = share(a, 3, m), share(col(4), 2, m), 100 * t[m] / 8
        for lv in (1, 2, 3):
            print('    A%d class %d: %.2f' % (lv, m + 1, share(a, lv, m)))
        print('    B1 %.2f B2 %.2f mean %.2f' % (share(col(4), 1, m), b2, mean))
        # The level means are taken as the grid shows them, two decimals.
        db = omega(round(a3, 2)) + omega(round(b2, 2)) - omega(round(mean, 2))
        est = round(round(inverse_omega(db), 3), 2)
        estimate.append(est)
        # Effective replications: 16 cell shares (8 runs, two cumulative classes) over the class
        # base 2 plus the starred degrees of freedom of A3 (8/4 - 1 = 1) and B2 (1), times 2.
        ne = 16 / (2 + 2 * 1 + 2 * 1)
        p = est / 100
        q = ve_shown * f_upper(0.05, 1, fe) * (1 / ne + nh / 200)
        print('  class %d: A3 %.2f + B2 %.2f - mean %.2f in decibels -> %.2f %%, '
              'limit for 200 castings ±%.2f (n_e %.3f)' % (m + 1, a3, b2, mean, est,
                                                        100 * math.sqrt(p * (1 - p) * q), ne))
    return estimate




if __name__ == '__main__':
    example3()
    example3_with_an_empty_cell()
    example4()
