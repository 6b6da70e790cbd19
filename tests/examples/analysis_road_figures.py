#!/usr/bin/env python3
"""Expected figures of a plain plan analysed on the analysis road: one measured value a run,
linear graph 1 with A B AB C e D F on array columns 1 to 7, worked out apart from the program.

The proposal pools the smallest variances up to half the 7 degrees of freedom (halves to even:
4) less the 1 of e: B, AB and F. The pooled error has 4 df; A, C and D are significant. A2, C2
and D1 give the process average A2 + C2 + D1 - 2 * mean, with n_e = 8 / (1 + 3) and the
half-width sqrt(F(1, 4; 0.05) * Ve / n_e).

Run it: python3 tests/examples/analysis_road_figures.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from f_quantile import f_upper  # noqa: E402

L8 = [[1, 1, 1, 1, 1, 1, 1], [1, 1, 1, 2, 2, 2, 2], [1, 2, 2, 1, 1, 2, 2], [1, 2, 2, 2, 2, 1, 1],
      [2, 1, 2, 1, 2, 1, 2], [2, 1, 2, 2, 1, 2, 1], [2, 2, 1, 1, 2, 2, 1], [2, 2, 1, 2, 1, 1, 2]]
NAMES = ['A', 'B', 'AB', 'C', 'e', 'D', 'F']
DATA = [24.8, 25.9, 22.4, 28.6, 27.1, 29.1, 25.1, 31.6]


def level_mean(col, level):
    values = [v for v, run in zip(DATA, L8) if run[col] == level]
    return sum(values) / len(values)


def main():
    mean = sum(DATA) / len(DATA)
    s = {}
    for col, name in enumerate(NAMES):
        s[name] = 2 * (level_mean(col, 1) - mean) ** 2 * 4
    print('mean %.4f' % mean)
    for name in NAMES:
        print('  S %-2s %.5f' % (name, s[name]))
    smallest = sorted((n for n in NAMES if n != 'e'), key=lambda n: s[n])[:3]
    print('  proposed for pooling:', smallest)
    pooled = ['e'] + smallest
    ve = sum(s[n] for n in pooled) / len(pooled)
    fe = len(pooled)
    print('  pooled error: %d df, Ve %.5f' % (fe, ve))
    for name in ('A', 'C', 'D'):
        f = s[name] / ve
        mark = '**' if f > f_upper(0.01, 1, fe) else '*' if f > f_upper(0.05, 1, fe) else ''
        print('  F %-2s %.2f %s' % (name, f, mark))
    a2, c2, d1 = level_mean(0, 2), level_mean(3, 2), level_mean(5, 1)
    estimate = a2 + c2 + d1 - 2 * mean
    ne = len(DATA) / (1 + 3)
    for v in (ve, round(ve, 3)):
        half = math.sqrt(f_upper(0.05, 1, fe) * v / ne)
        print('  A2 %.4f + C2 %.4f + D1 %.4f - 2 * %.4f = %.4f  ±%.4f (Ve %.5f, n_e %.1f)'
              % (a2, c2, d1, mean, estimate, half, v, ne))
    # The same road with C1's level mean in place of the mean, as the stale nested parent gave.
    c1 = level_mean(3, 1)
    print('  with C1 %.4f in place of the mean: %.4f' % (c1, a2 + c2 + d1 - 2 * c1))


main()
