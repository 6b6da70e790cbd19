#!/usr/bin/env python3
"""Coverage of the class-mean limits of the multiple kinds, simulated apart from the program.

Two classes, eight runs of the L8 array, A on column 1 (runs 1-4 level 1, runs 5-8 level 2),
every other column an error column, no outer factor, S samples a run. Counts are drawn from a
Poisson law, measured values from a normal law whose variance is a tenth of the mean. For each
data set the weighted analysis of variance is worked as the method has it: class c weighs
W_c = (weight numerator) / P_c; e1 is the between-run variation less A (6 df a class), e2 the
variation within the runs (8 (S - 1) df a class); e1 stands alone when it differs from e2 at
the 5 % point of F, else the two are pooled; V is taken to the three decimals the screen shows.
The half-width of a class mean p over 4 runs and S samples is sqrt(F(1, df) * V * p / (4 S)).

Two weights are compared: 8 / P_c (the samples left out) and 8 S / P_c (every sample counted).

    python3 sample_count_coverage.py [repetitions]
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from f_quantile import f_upper  # noqa: E402

TRUTH = [(20.0, 8.0), (30.0, 12.0)]  # class means at A1 and A2


def f_point(d1, d2):
    return f_upper(0.05, d1, d2)


def poisson(rng, mean):
    # Knuth's method: fine for the small means used here.
    limit, k, p = math.exp(-mean), 0, 1.0
    while True:
        p *= rng.random()
        if p <= limit:
            return k
        k += 1


def draw(rng, kind, S):
    data = {}
    for r in range(8):
        for s in range(S):
            for c in range(2):
                mean = TRUTH[r // 4][c]
                if kind == "counted":
                    data[(r, s, c)] = poisson(rng, mean)
                else:
                    data[(r, s, c)] = round(rng.gauss(mean, math.sqrt(mean / 10)), 2)
    return data


def limits(data, S, counted_samples, fcache):
    e1 = e2 = 0.0
    for c in range(2):
        P = sum(data[(r, s, c)] for r in range(8) for s in range(S))
        W = (8 * S if counted_samples else 8) / P
        run = [sum(data[(r, s, c)] for s in range(S)) for r in range(8)]
        level = [sum(run[:4]), sum(run[4:])]
        e1 += W * (sum(t * t for t in run) / S - sum(t * t for t in level) / (4 * S))
        e2 += W * (sum(data[(r, s, c)] ** 2 for r in range(8) for s in range(S))
                   - sum(t * t for t in run) / S)
    d1, d2 = 12, 16 * (S - 1)
    v1 = round(e1 / d1, 3)
    v2 = round(e2 / d2, 3) if d2 else 0.0
    if v1 and v2:
        key = (d1, d2)
        if key not in fcache:
            fcache[key] = f_point(d1, d2)
        if v1 / v2 > fcache[key]:
            V, df = v1, d1
        else:
            V, df = round((e1 + e2) / (d1 + d2), 3), d1 + d2
    elif v2:
        V, df = v2, d2
    else:
        V, df = v1, d1
    if ("1", df) not in fcache:
        fcache[("1", df)] = f_point(1, df)
    F = fcache[("1", df)]
    out = []
    for lv, runs in ((0, range(4)), (1, range(4, 8))):
        for c in range(2):
            p = round(sum(data[(r, s, c)] for r in runs for s in range(S)) / (4 * S), 2)
            out.append((lv, c, p, round(math.sqrt(F * V * p / (4 * S)), 2)))
    return out


def main():
    reps = int(sys.argv[1]) if len(sys.argv) > 1 else 2000
    rng = random.Random(20261217)
    fcache = {}
    for kind in ("counted", "measured"):
        for S in (1, 2, 4):
            held = {False: 0, True: 0}
            total = 0
            for _ in range(reps):
                data = draw(rng, kind, S)
                for counted_samples in (False, True):
                    for lv, c, p, h in limits(data, S, counted_samples, fcache):
                        held[counted_samples] += abs(p - TRUTH[lv][c]) <= h
                total += 4
            print("%-8s S=%d  weight 8/P: %.3f   weight 8S/P: %.3f   (%d intervals, %d reps)"
                  % (kind, S, held[False] / total, held[True] / total, total, reps))


if __name__ == "__main__":
    main()
