#!/usr/bin/env python3
"""Bounds and figures of the tests on values too large to read or to show (EvaluationFileTest.cpp,
MultiValueEstimateTest.cpp).

- A term value read from the evaluation screen's file is held to what the data input screen
  accepts as data: sixteen times its square must be a finite double.
- An effective degree of freedom is held to the degrees of freedom of all the data, N - 1, with
  N = repetitions x 8 runs.
- An estimate or a half-width is shown only below 1E+15 in magnitude.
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
print("largest term value: %.6e" % largest)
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
