#!/usr/bin/env python3
"""Bounds and figures of the tests on values too large to read or to show (EvaluationFileTest.cpp,
EvaluationFileOwnerTest.cpp, MultiValueEstimateTest.cpp, DataShownBoundTest.cpp).

- An estimate or a half-width is shown only below 1E+15 in magnitude.
- A datum is accepted by the data input screen only below that bound, since a level mean, a term
  and the estimate of one level are as large as a datum; sixteen times the square of the data's
  magnitudes added up must stay a finite double as well. A term value read from the evaluation
  screen's file is held to the same bound.
- An effective degree of freedom is held to the degrees of freedom of all the data, N - 1, with
  N = repetitions x 8 runs, or the runs' own counts added up when they vary.
Run it to print them.
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from f_quantile import f5  # noqa: E402

DBL_MAX = sys.float_info.max


def accepted(v):
    try:
        return math.isfinite(16 * v * v)
    except OverflowError:
        return False


largest = math.sqrt(DBL_MAX / 16)
print("largest magnitude whose sums of squares fit: %.6e" % largest)
for text in ("3.35E+153", "3.36E+153", "1E+160", "1E+200", "1E+308"):
    print("  %s accepted: %s" % (text, accepted(float(text))))

n = 3 * 8
print("most effective df, 3 repetitions: %d (data %d)" % (n - 1, n))

# Two multiple measured values a sample, two samples: n_e = 2 * 8 * 2 / (2 + 2 + 2).
ne = 2 * 8 * 2 / 6
estimate = 1e7 * 1e7
half = math.sqrt(f5(6) * 0.5 * estimate / ne)
print("estimate %.2f shown: %s, half-width %.2f" % (estimate, abs(estimate) < 1e15, half))
print("1E+8 * 1E+7 shown: %s" % (abs(1e8 * 1e7) < 1e15))
# The single-value half-width beside Ve = 1E+40: n_e = 3 * 8 / 3.
print("half-width of Ve 1E+40: %.3e" % math.sqrt(f5(3) * 1e40 / 8))

# The bound of the data input screen and of a file's term values: below 1E+15.
BOUND = 1e15


def shown(v):
    return math.isfinite(v) and abs(v) < BOUND


for text in ("999999999999999", "-9.99999999999999E+14", "9.99E+14", "1E+15",
             "-1.000000000000001E+15", "-1.0E+15", "1E+100"):
    v = float(text)
    print("  datum %s accepted: %s (sums of squares fit: %s)" % (text, shown(v), accepted(v)))

# The level mean of A1 in the road at the bound: runs 1 to 4, two values each.
a1 = [999999999999999, 599999999999999, 799999999999999, 799999999999999,
      999999999999999, 599999999999999, 899999999999999, 699999999999999]
a2 = [1e14, -1e14] * 4
mean_a1 = sum(a1) / 8
print("A1 mean %.2f shown: %s" % (mean_a1, shown(mean_a1)))
# The error: the spread within the runs (8 df) and the four error columns, which carry nothing
# (4 df); B and C stay in the table. n_e = 16 / (1 + 1).
runs = [a1[i:i + 2] for i in range(0, 8, 2)] + [a2[i:i + 2] for i in range(0, 8, 2)]
within = sum((a - b) ** 2 / 2 for a, b in runs)
ve = within / 12
half = math.sqrt(f5(12) * ve / 8)
print("A1 alone: estimate %.2f, half-width %.12e shown: %s" % (mean_a1, half, shown(half)))

# Weighted sums: a class total of 1E-300 weighs its squares by 1E+300.
print("1E+14 squared over 1E-300 is a number: %s" % math.isfinite(1e28 * 1e300))
print("1 squared over 1E-300 is a number: %s" % math.isfinite(1.0 * 1e300))

# Varying repetitions: the values the experiment holds.
counts = [2, 3, 1, 2, 3, 2, 1, 2]
print("varying counts hold %d values, most effective df %d" % (sum(counts), sum(counts) - 1))
