#!/usr/bin/env python3
"""Expected half-widths of the boundary-limit tests in EvaluationWorkflowTest.cpp.

One factor A on column 1 (runs 1-4 at level 1), every other column an error column, so the
analysis leaves A and one error: for percent data and two-class counts the error is everything
A does not explain, computed here from the typed data (two-class counts as items of 0 and 1).
For three classes the error variance is the one the analysis-of-variance screen shows (given).
A1 alone is picked: n_e = N / (class base + starred df), the class base 1, or 2 for three
ordered classes with their 2 starred df.

Half-width, p the estimate as a fraction, E = F(0.05; 1, df) Ve / n_e:
  a share strictly inside 0..1: E p(1 - p), over pbar(1 - pbar) for percent data and two-class
  counts (pbar the grand mean), times 100^2 for shares of counts;
  a share of exactly 0 or 1: p(1 - p) E is replaced by F Ve g (g/2)(1 - g/2), g = 1/n_e.
Run it to print the expected estimates and half-widths.
"""

import math


import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from f_quantile import f5  # noqa: E402


def fmt(x, places=2):
    q = abs(x) * 10 ** places
    n = int(q + 0.5 + 1e-9)
    return "%d.%0*d" % (n // 10 ** places, places, n % 10 ** places)


def one_factor_error(values_by_run):
    """Ve and df of A on runs 1-4 / 5-8 against everything else."""
    ys = [y for run in values_by_run for y in run]
    n = len(ys)
    mean = sum(ys) / n
    st = sum((y - mean) ** 2 for y in ys)
    a1 = [y for run in values_by_run[:4] for y in run]
    a2 = [y for run in values_by_run[4:] for y in run]
    sa = len(a1) * (sum(a1) / len(a1) - mean) ** 2 + len(a2) * (sum(a2) / len(a2) - mean) ** 2
    return round((st - sa) / (n - 2), 3), n - 2, mean


def half_width(kind, p, pbar, ve, df, ne):
    F = f5(df)
    if p in (0, 1):
        g = 1 / ne
        spread = F * ve * g * (g / 2) * (1 - g / 2)
    else:
        spread = F * ve / ne * p * (1 - p)
    if kind == "percent":
        return math.sqrt(spread / (pbar * (1 - pbar)))
    if kind == "two":
        return 100 * math.sqrt(spread / (pbar * (1 - pbar)))
    return 100 * math.sqrt(spread)


REST = [(20,), (30,), (24,), (18,)]
PERCENT = {"none": (0,), "all": (100,), "inside": (0.02,)}
TWO = {"none": [0, 0, 0, 0], "all": [20, 20, 20, 20], "inside": [1, 0, 0, 0]}
TWO_REST = [3, 5, 4, 4]

if __name__ == "__main__":
    for name, a1 in PERCENT.items():
        runs = [list(a1)] * 4 + [list(r) for r in REST]
        ve, df, mean = one_factor_error(runs)
        p = a1[0] / 100
        print("percent %-6s Ve %s df %d pbar %.5f estimate %s half-width %s" % (
            name, ve, df, mean / 100, fmt(100 * p),
            fmt(half_width("percent", p, mean / 100, ve, df, 8 / 2))))
    for name, a1 in TWO.items():
        runs = [[1] * d + [0] * (20 - d) for d in a1 + TWO_REST]
        ve, df, mean = one_factor_error(runs)
        p = sum(a1) / 80
        print("two     %-6s Ve %s df %d pbar %.5f estimate %s half-width %s" % (
            name, ve, df, mean, fmt(100 * p), fmt(half_width("two", p, mean, ve, df, 160 / 2))))
    # Three ordered classes, 10 items a run; N = 10 * 8 * 2 (class base 2), n_e = 160 / (2 + 2).
    # The error as the analysis-of-variance screen shows it, per case.
    for name, cum, ve, df in (("edges", (0.0, 1.0), 0.836, 156),
                              ("inside", (0.025, 0.975), 0.874, 156)):
        print("three   %-6s" % name, " ".join(
            "%s ± %s" % (fmt(100 * p), fmt(half_width("three", p, None, ve, df, 40)))
            for p in cum))
    # The figures: Ve = 25 (squared percent), 10 df, n_e = 12, estimate 0.00 %.
    g = 1 / 12
    b = f5(10) * 25 * g * (g / 2) * (1 - g / 2)
    print("issue: classified-count scaling 100 sqrt(b) = %s; percent rule at pbar 0.5: %s" % (
        fmt(100 * math.sqrt(b)), fmt(math.sqrt(b / 0.25))))
