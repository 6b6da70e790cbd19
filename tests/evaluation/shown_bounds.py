#!/usr/bin/env python3
"""Bounds and figures of the tests on values too large to read or to show (EvaluationFileTest.cpp,
EvaluationFileOwnerTest.cpp, MultiValueEstimateTest.cpp, DataShownBoundTest.cpp, DataBoundRoadsTest.cpp).

- An estimate or a half-width is shown only below 1E+15 in magnitude.
- A datum is accepted by the data input screen only below the bound of its road, 1E+10 for
  measured values, percentages and classified counts, 1E+8 for the multiple kinds, so that every
  estimate, half-width and N-run limit grown from it stays below 1E+15 (the growth per road is
  worked out at the end); sixteen times the square of the data's magnitudes added up must stay a
  finite double as well. A term value read from the evaluation screen's file is held to the
  same bound as the data, since no level mean exceeds the largest datum.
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

# The figure guard of the estimates and limits: below 1E+15.
BOUND = 1e15
DATA_BOUND = 1e10


def shown(v):
    return math.isfinite(v) and abs(v) < BOUND


def datum_accepted(v, bound=DATA_BOUND):
    return math.isfinite(v) and abs(v) < bound


for text in ("9999999999", "-9.999999999E+9", "1E+10", "-1.0000000001E+10", "1E+15", "1E+100"):
    v = float(text)
    print("  datum %s accepted: %s (sums of squares fit: %s)" % (text, datum_accepted(v), accepted(v)))
for text in ("99999999", "1E+8"):
    print("  multiple kinds datum %s accepted: %s" % (text, datum_accepted(float(text), 1e8)))

# The level mean of A1 in the road at the bound: runs 1 to 4, two values each.
a1 = [9999999999, 5999999999, 7999999999, 7999999999,
      9999999999, 5999999999, 8999999999, 6999999999]
a2 = [1e9, -1e9] * 4
mean_a1 = sum(a1) / 8
print("A1 mean %.2f shown: %s" % (mean_a1, shown(mean_a1)))
# The error: the four error columns carry nothing (variance 0 with 4 df), which never differs
# from the spread within the runs (8 df), so the two are pooled: 12 df; B and C stay in the
# table. The pooled variance is read as shown, to three decimals. n_e = 16 / (1 + 1).
runs = [a1[i:i + 2] for i in range(0, 8, 2)] + [a2[i:i + 2] for i in range(0, 8, 2)]
within = sum((a - b) ** 2 / 2 for a, b in runs)
ve = float("%.3f" % (within / 12))
half = math.sqrt(f5(12) * ve / 8)
print("A1 alone: estimate %.2f, half-width %.2f shown: %s" % (mean_a1, half, shown(half)))

# Weighted sums: a class total of 1E-300 weighs its squares by 1E+300.
print("1E+7 squared over 1E-300 is a number: %s" % math.isfinite(1e14 * 1e300))
print("1 squared over 1E-300 is a number: %s" % math.isfinite(1.0 * 1e300))

# Varying repetitions: the values the experiment holds.
counts = [2, 3, 1, 2, 3, 2, 1, 2]
print("varying counts hold %d values, most effective df %d" % (sum(counts), sum(counts) - 1))

# --- The data bound of each road, from the growth of the later figures (DataShownBoundTest.cpp,
# DataBoundRoadsTest.cpp). M is the largest datum magnitude.
print()
print("data bounds per road")
F_MAX = f5(1)                 # the largest 5 % point of F(1, df): one error df
N_MAX = 8 * 36 * 100          # runs x outer levels x repetitions (or samples, or MAX)
ERROR_TERMS = 8               # at most seven split stages and the outer error, plus the N runs
CLASSES = 20
INNER, OUTER = 7, 8           # the inner columns, the outer factor and its interactions

# Measured values (single value, outer factor, split plot, varying repetitions, percent data):
# an estimate adds the picked level means and the mean columns with coefficients whose
# magnitudes add up to at most 2 * inner + 2 * outer - 1; every level mean is at most M. An error
# variance is a part of the total sum of squares over its df, the total at most N M^2, and
# n_e >= 1, so F Ve / n_e <= F(1,1) N M^2 for each error term.
estimate_growth = 2 * INNER + 2 * OUTER - 1
limit_growth = math.sqrt(F_MAX * N_MAX * ERROR_TERMS)
measured = max(estimate_growth, limit_growth + estimate_growth)
# The multiple kinds (values >= 0): the estimate is the class mean times the ratios of the picked
# level means to their mean, each at most 2 for a two-level column or an outer cell in its outer
# level. The weighted error variance is at most sum_c (1 / mean_c) sum y^2 <= CLASSES N M, so the
# squared half-width is at most estimate F(1,1) CLASSES N M ERROR_TERMS.
product_growth = 2.0 ** (INNER + OUTER - 1)
multi_limit = math.sqrt(product_growth * F_MAX * CLASSES * N_MAX * ERROR_TERMS)
multi = product_growth + multi_limit
for name, growth, exponent in (("measured roads", measured, 10), ("multiple kinds", multi, 8)):
    worst = growth * 10.0 ** exponent
    print("  %s: growth %.4g, bound 1E+%d, largest figure %.3e below 1E+15: %s"
          % (name, growth, exponent, worst, worst < BOUND))
    assert worst < BOUND
    print("    one power of ten more would reach %.3e" % (worst * 10))
# Negative values of the multiple kinds (a class total only has to stay positive) can bring the
# class mean near 0 beside large level means: no bound on the data's magnitude holds the product
# then, and the estimate is refused at the click.
# Classified counts and shares and percentages are shown as percents: the estimates come back from
# the decibels within 0 to 100 and the limits scale with the shares, not with the counts.

# An independent search on the L8: every sign pattern of +-M over the eight runs, the estimate of
# every pick of k factors' levels and its half-width with the remaining columns as error, to see
# the measured growth stays within the bound the formulas give.
L8 = [[1, 1, 1, 1, 1, 1, 1], [1, 1, 1, 2, 2, 2, 2], [1, 2, 2, 1, 1, 2, 2],
      [1, 2, 2, 2, 2, 1, 1], [2, 1, 2, 1, 2, 1, 2], [2, 1, 2, 2, 1, 2, 1],
      [2, 2, 1, 1, 2, 2, 1], [2, 2, 1, 2, 1, 1, 2]]


def level_mean(y, col, level):
    vals = [y[r] for r in range(8) if L8[r][col] == level]
    return sum(vals) / len(vals)


worst_est = worst_half = 0.0
for mask in range(256):
    y = [1.0 if mask >> r & 1 else -1.0 for r in range(8)]
    t = sum(y) / 8
    for k in range(1, 7):
        cols = list(range(k))
        errs = list(range(k, 7))
        se = sum(8 * (level_mean(y, c, 1) - t) ** 2 for c in errs)
        half = math.sqrt(f5(len(errs)) * se / len(errs) / (8 / (1 + k)))
        worst_half = max(worst_half, half)
        for pick in range(2 ** k):
            e = t + sum(level_mean(y, c, 1 + (pick >> c & 1)) - t for c in cols)
            worst_est = max(worst_est, abs(e))
print("  L8 search, data +-1: largest estimate %.3f (bound %d), half-width %.3f (bound %.1f)"
      % (worst_est, estimate_growth, worst_half, math.sqrt(F_MAX * 8 * ERROR_TERMS)))
assert worst_est <= estimate_growth and worst_half <= math.sqrt(F_MAX * 8 * ERROR_TERMS)

# The product form on data of 0 or M: the largest ratio of an estimate to M.
worst_product = 0.0
for mask in range(1, 256):
    y = [1.0 if mask >> r & 1 else 0.0 for r in range(8)]
    t = sum(y) / 8
    for pick in range(2 ** 7):
        e = t
        for c in range(7):
            e *= level_mean(y, c, 1 + (pick >> c & 1)) / t
        worst_product = max(worst_product, e)
print("  L8 search, data 0 or 1: largest product estimate %.3f (bound %d)"
      % (worst_product, 2 ** INNER))
assert worst_product <= 2 ** INNER
