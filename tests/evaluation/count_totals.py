#!/usr/bin/env python3
"""Why the data input screen refuses counts below 0, class counts beyond a run's samples and
values below 0 of the multiple kinds (DataBoundRoadsTest.cpp: CountBoundRoads), from the sums of
squares of the accumulation analysis and the limits of the multiple kinds, written apart from
the program.

k classes, b samples a run, eight runs, one outer level. T[i][c] is the running count of run i
over classes 1..c, T_c its total over the runs, G the count of every sample, W(c) = G^2 /
((G - T_c) T_c). The total sum is sum_c W(c) T_c - S_m, the runs take sum_c W(c) sum_i T[i][c]^2
/ b - S_m, so what is left within the runs is

    sum_c W(c) sum_i T[i][c] (1 - T[i][c] / b),

0 or more whenever every run's counts add up to b or less (fewer included: a sample left out
only lowers the sums), and below 0 once one run's counts add up to more: its share passes 100 %,
the error variance turns negative and every limit needs the root of a negative value.

The multiple kinds weigh class c by 8 / P_c (P_c its total) and give a level mean m the squared
half-width F V m / N: a mean below 0 has none, and values below 0 make one even where the class
total stays positive.
Run it to print the cases.
"""

import random


def within(counts, b, ordered=True):
    k = len(counts[0])
    cum = [[sum(run[: c + 1]) if ordered else run[c] for c in range(k)] for run in counts]
    classes = k - 1 if ordered else k
    grand = sum(sum(run) for run in counts)
    left = 0.0
    for c in range(classes):
        t = sum(run[c] for run in cum)
        w = grand * grand / ((grand - t) * t)
        left += w * sum(x * (1 - x / b) for x in (run[c] for run in cum))
    return left


def main():
    b = 10
    valid = [[6, 3, 1] if s > 0 else [1, 3, 6] for s in (1, 1, 1, -1, 1, -1, -1, 1)]
    print("three classes filling every sample: within the runs %.4f" % within(valid, b))
    fewer = [[run[0] - 1, run[1], run[2]] for run in valid]
    print("three classes with samples left out: %.4f" % within(fewer, b))
    over = [row[:] for row in valid]
    over[1] = [999, 3, 4]
    print("999/3/4 in run 2 of ten samples: %.4f" % within(over, b))
    rng = random.Random(7)
    worst = min(
        within([[rng.randint(0, 3), rng.randint(0, 3), rng.randint(0, 4)] for _ in range(8)], b)
        for _ in range(2000)
    )
    print("2000 draws with run totals of 10 or less: least within %.4f" % worst)

    # Multiple measured values, class 1: level 1 of A holds runs 1-4, level 2 runs 5-8.
    values = [-1, -1, -1, -1, 3, 3, 3, 3]
    print("class total %g, level means %g and %g: squared half-width of level 1 has the sign of %g"
          % (sum(values), sum(values[:4]) / 4, sum(values[4:]) / 4, sum(values[:4]) / 4))


if __name__ == "__main__":
    main()
