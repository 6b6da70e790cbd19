#!/usr/bin/env python3
"""Expected mean bars of the band graph in MultiValueGraphsTest.cpp.

The mean bar shows the grand mean of every cumulative class over all the typed data (running
sums over the classes when they are ordered), rounded to one decimal ("#00.0"); a class's
segment is the step from the class before (ordered classes) or the value itself, 50 twips a
unit. On the multiple kinds every bar is scaled so that the largest row total of the level rows
(the last cumulative column as the level-mean grid shows it, two decimals) spans the 5000
twips of the drawing area. Level rows are those of the tables the analysis writes, computed
here from the data.

Run it to print the widths.
"""

from fractions import Fraction as Fr

from anova_figures import CASES, L8


def typed(case, o, s, k, r):
    K, S = case["classes"], case["samples"]
    return Fr(str(case["grid"][r - 1][((o - 1) * S + (s - 1)) * K + (k - 1)]))


def cumulative_means(case, runs, outers):
    K, S = case["classes"], case["samples"]
    out, run = [], Fr(0)
    for k in range(1, K + 1):
        xs = [typed(case, o, s, k, r) for o in outers for s in range(1, S + 1) for r in runs]
        m = sum(xs) / len(xs)
        run += m
        out.append(run if case["ordered"] else m)
    return out


def one_decimal(x):
    n = int(abs(x) * 10 + Fr(1, 2))
    return Fr(n, 10)


def two_decimals(x):
    n = int(abs(x) * 100 + Fr(1, 2))
    return Fr(n, 100)


def mean_bar(case, scale):
    outers = range(1, case["outer"] + 1)
    v = [one_decimal(m) for m in cumulative_means(case, range(1, 9), outers)]
    widths, before = [], Fr(0)
    for x in v:
        widths.append(float((x - before if case["ordered"] else x) * 50 * scale))
        before = x
    return [float(x) for x in v], widths


def runs_at(conditions):
    return [r for r in range(1, 9) if all(L8[r - 1][c - 1] == lv for c, lv in conditions)]


if __name__ == "__main__":
    shares = CASES["MeasuredSharesThreeOrderedClasses"]
    print("shares: values %s widths %s" % mean_bar(shares, 1))

    counts = CASES["MultipleCountedValuesWithThreeOuterLevels"]
    every = [1, 2, 3]
    rows = []  # (label, total) of every level row: AB, C, R, RAB
    for a in (1, 2):
        for b in (1, 2):
            rows.append(("A%dB%d" % (a, b),
                         cumulative_means(counts, runs_at([(1, a), (2, b)]), every)[-1]))
    for c in (1, 2):
        rows.append(("C%d" % c, cumulative_means(counts, runs_at([(4, c)]), every)[-1]))
    for o in every:
        rows.append(("R%d" % o, cumulative_means(counts, range(1, 9), [o])[-1]))
        for a in (1, 2):
            for b in (1, 2):
                rows.append(("R%dA%dB%d" % (o, a, b),
                             cumulative_means(counts, runs_at([(1, a), (2, b)]), [o])[-1]))
    label, largest = max(((l, two_decimals(t)) for l, t in rows), key=lambda x: x[1])
    print("counts: largest row total %s (%s), scale 100/%s" % (float(largest), label,
                                                                float(largest)))
    print("counts: values %s widths %s" % mean_bar(counts, 100 / largest))
    print("counts: scale labels %d and %s" % (round(float(largest)), round(float(largest)) / 2))
