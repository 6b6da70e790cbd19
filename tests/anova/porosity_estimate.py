#!/usr/bin/env python3
"""The porosity plan's estimate A1 + B1D1 as the evaluation screen completes it, worked out apart
from the program.

Linear graph 1 with A B AB D E BD G on columns 1 to 7, two values a run:
26 38 / 16 6 / 3 17 / 18 16 / 0 5 / 0 1 / 4 5 / 5 3. The pooling proposal marks the rows of the
smallest variances until their degrees of freedom reach half of the inner part's (7 -> 4, halves to
even): B, E, D and AB. They pool with e1 (0 df) into (e1), which pools with the error within runs
into (e). A and BD stay significant; B and D do not, so the cell B1D1 is completed with their back
data: A1 + B1D1 - B1 - D1 + mean. Its effective replications count the df of the significant terms
picked (A 1, BD 1) and one: n_e = 16 / 3.

Run it: python3 tests/anova/porosity_estimate.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from f_quantile import f_upper  # noqa: E402

L8 = [[1, 1, 1, 1, 1, 1, 1], [1, 1, 1, 2, 2, 2, 2], [1, 2, 2, 1, 1, 2, 2], [1, 2, 2, 2, 2, 1, 1],
      [2, 1, 2, 1, 2, 1, 2], [2, 1, 2, 2, 1, 2, 1], [2, 2, 1, 1, 2, 2, 1], [2, 2, 1, 2, 1, 1, 2]]
DATA = [(26, 38), (16, 6), (3, 17), (18, 16), (0, 5), (0, 1), (4, 5), (5, 3)]
NAMES = ['A', 'B', 'AB', 'D', 'E', 'BD', 'G']


def mean_where(**levels):
    values = [v for i, run in enumerate(DATA)
              if all(L8[i][NAMES.index(k)] == lv for k, lv in levels.items()) for v in run]
    return sum(values) / len(values)


def main():
    values = [v for run in DATA for v in run]
    grand = sum(values) / len(values)
    ss = {}
    for c, name in enumerate(NAMES):
        t1 = sum(sum(DATA[i]) for i in range(8) if L8[i][c] == 1)
        ss[name] = (t1 - (sum(values) - t1)) ** 2 / len(values)
    within = sum((a - b) ** 2 / 2 for a, b in DATA)
    # The proposal: ascending variance, until the marked df reach half of the inner part's 7.
    bound = round(7 / 2)  # 3.5 -> 4, halves to even
    pooled, running = [], 0
    for name in sorted(NAMES, key=lambda k: ss[k]):
        if running >= bound:
            break
        pooled.append(name)
        running += 1
    ve = (sum(ss[k] for k in pooled) + within) / (len(pooled) + 8)
    dfe = len(pooled) + 8
    estimate = (mean_where(A=1) + mean_where(B=1, D=1) - mean_where(B=1) - mean_where(D=1) + grand)
    half = math.sqrt(f_upper(0.05, 1, dfe) * round(ve, 3) * 3 / 16)
    print('pooled %s, (e) %d df, Ve %.3f' % (' '.join(pooled), dfe, ve))
    print('A1 %.4f + B1D1 %.4f - B1 %.4f - D1 %.4f + mean %.4f = %.4f, half-width %.4f'
          % (mean_where(A=1), mean_where(B=1, D=1), mean_where(B=1), mean_where(D=1), grand,
             estimate, half))


if __name__ == '__main__':
    main()
