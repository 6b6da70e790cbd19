#!/usr/bin/env python3
"""The limits of a picked interaction cell whose factor carries no significance mark, worked
apart from the program: the analysis of variance, the estimate the completion forms, and the
estimate's own variance from the weight it gives every value, not from a count of degrees of
freedom.

A cell mean holds the effects of both its factors. When a factor of the cell is not marked, the
completion takes its level mean out again (from the back data) and puts the grand mean back, so
the estimate keeps only the marked effects:
    A x C marked, A not:   A1C2 - A1 + grand mean
    R x A marked, A not:   R1A1 - A1 + grand mean      (R's effect stays: the estimate stands
                                                        at an outer level)
measured values sum the terms, the multiple counted kinds multiply them (a term with coefficient
c as its c-th power). The terms are the means as the screens show them: two decimals, one for the
grand mean of the multiple kinds' old levels with R.

The variance of an estimate sum_i w_i y_i, per error stratum: the part of w that is a function
of the run alone falls on the inner error (e1), the rest of a function of the run and the outer
level on the outer error (e2). So 1/n_e1 = |P_run w|^2 and 1/n_e2 = |w - P_run w|^2, summed over
the values of one class; Ina's count n_e = N / (1 + df of the effects held) must give the same.
    estimate limit:  sqrt(s (F1 V1 / n_e1 + F2 V2 / n_e2))   s = 1 measured, estimate for counts
    N runs:          F1 V1 (1/n_e1 + g1/N) + F2 V2 (1/n_e2 + g2/N), g1 + g2 = 1; measured values
                     share 1/N by the degrees of freedom each error holds (N/n_e1 - 1 and
                     N/n_e2), counts give the inner error 1/(2S); without R: F V (1/n_e + 1/N)

Designs and data: those of limit_coverage.py (A on column 1, C on column 4), the first outer
level alone for the cases without R, where A x C stands on column 5 and the columns 2, 3, 6 and
7 are error columns; with R, R x A kept as a factor of its own and R x C pooled into e2.

    python3 cell_limits.py     the figures of OuterFactorLimitsTest.cpp's unmarked-factor cases
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from limit_coverage import A_LEVEL, C_LEVEL, EXAMPLE, MEASURED, analyse, f_point, r2  # noqa: E402

RUNS = 3  # confirmation runs typed


def r1(x):
    """The "###0.0" of a mean column: half away from zero."""
    return math.floor(abs(x) * 10 + 0.5 + 1e-9) / 10 * (1 if x >= 0 else -1)


def analyse_inner(data, S, counted):
    """Without R: A, C and A x C (column 5) as factors, the rest e1, pooled with the error
    within the runs when its F ratio against it is not significant. Returns (V, df)."""
    K = len(data[0][0])
    n = 8 * S
    AC = [a ^ c for a, c in zip(A_LEVEL, C_LEVEL)]
    P = [sum(sum(data[0][run][k]) for run in range(8)) for k in range(K)]
    W = [(n / P[k]) if counted else 1.0 for k in range(K)]

    def weighted(key):
        total = 0.0
        for k in range(K):
            groups = {}
            for run in range(8):
                groups.setdefault(key(run), []).append(run)
            q = sum(sum(sum(data[0][run][k]) for run in g) ** 2 / (len(g) * S)
                    for g in groups.values())
            total += W[k] * (q - P[k] * P[k] / n)
        return total

    runs = weighted(lambda run: run)
    e1 = runs - sum(weighted(lambda run, col=col: col[run]) for col in (A_LEVEL, C_LEVEL, AC))
    df1 = 4 * K
    within = sum(W[k] * sum((x - sum(data[0][run][k]) / S) ** 2
                            for run in range(8) for x in data[0][run][k]) for k in range(K))
    df_within = K * 8 * (S - 1)
    v1 = round(e1 / df1, 3)
    v3 = round(within / df_within, 3) if df_within else 0.0
    if v3 and v1 / v3 <= f_point(df1, df_within):
        return round((e1 + within) / (df1 + df_within), 3), df1 + df_within
    return v1, df1


def inner_means(data, S, k):
    def mean(take):
        runs = [run for run in range(8) if take(run)]
        return sum(sum(data[0][run][k]) for run in runs) / (len(runs) * S)
    return mean


def weights(L, S, in_cell, taken_out, grand_coefficient):
    """w[o][run] for every value of one class: the picked cell, the level means taken out, the
    grand mean; `in_cell` and each of `taken_out` say whether (o, run) belongs."""
    N = 8 * L * S
    cell_n = sum(in_cell(o, run) for o in range(L) for run in range(8)) * S
    w = [[0.0] * 8 for _ in range(L)]
    for o in range(L):
        for run in range(8):
            x = (1 / cell_n if in_cell(o, run) else 0.0) + grand_coefficient / N
            for take in taken_out:
                level_n = sum(take(p, r) for p in range(L) for r in range(8)) * S
                x -= 1 / level_n if take(o, run) else 0.0
            w[o][run] = x
    return w


def strata(w, S):
    """1/n_e1 and 1/n_e2 from the weights: |P_run w|^2 and the rest."""
    L = len(w)
    run_part = sum(L * S * (sum(w[o][run] for o in range(L)) / L) ** 2 for run in range(8))
    total = sum(S * w[o][run] ** 2 for o in range(L) for run in range(8))
    return run_part, total - run_part


def combine(values, coefficients, counted):
    if counted:
        e = 1.0
        for v, c in zip(values, coefficients):
            e *= v ** c
        return e
    return sum(v * c for v, c in zip(values, coefficients))


def inner_case(name, data, S, counted, unmarked):
    """A1C2 new and A2C1 old, without R; `unmarked` the factors without a mark."""
    K = len(data[0][0])
    V, df = analyse_inner(data, S, counted)
    F = f_point(1, df)
    N = 8 * S
    out = {}
    for which, (a, c) in (("new", (0, 1)), ("old", (1, 0))):
        in_cell = lambda o, run: A_LEVEL[run] == a and C_LEVEL[run] == c
        taken = []
        if "A" in unmarked:
            taken.append(lambda o, run: A_LEVEL[run] == a)
        if "C" in unmarked:
            taken.append(lambda o, run: C_LEVEL[run] == c)
        u = len(taken)
        inv_ne, outer = strata(weights(1, S, in_cell, taken, u), S)
        assert abs(outer) < 1e-12
        ests, lims, runs = [], [], []
        for k in range(K):
            m = inner_means(data, S, k)
            values = [r2(m(lambda run: A_LEVEL[run] == a and C_LEVEL[run] == c))]
            values += [r2(m(lambda run: A_LEVEL[run] == a))] if "A" in unmarked else []
            values += [r2(m(lambda run: C_LEVEL[run] == c))] if "C" in unmarked else []
            values += [r2(m(lambda run: True))]
            e = r2(combine(values, [1] + [-1] * u + [u], counted))
            s = e if counted else 1.0
            ests.append(e)
            lims.append(r2(math.sqrt(s * F * V * inv_ne)))
            runs.append(r2(math.sqrt(s * F * V * (inv_ne + 1 / RUNS))))
        out[which] = (ests, lims, runs)
    print("%s, %s unmarked: V %.3f (%d df), N/n_e %.4g" % (
        name, "+".join(unmarked) or "none", V, df, N * inv_ne))
    for which in ("new", "old"):
        ests, lims, runs = out[which]
        print("   %s: estimates %s, limits %s%s" % (
            which, " ".join("%.2f" % x for x in ests), " ".join("%.2f" % x for x in lims),
            ", for %d runs %s" % (RUNS, " ".join("%.2f" % x for x in runs))
            if which == "new" else ""))


def outer_case(name, data, S, counted):
    """R1A1 new (both outer levels) and R1A2 old at R1, R x A kept, A unmarked."""
    L, K = 2, len(data[0][0])
    errors, _ = analyse(data, L, S, counted, keep_ra=True)
    V1, d1, V2, d2 = errors
    F1, F2 = f_point(1, d1), f_point(1, d2)
    N = 8 * L * S
    print("%s, R x A with A unmarked: V1 %.3f (%d df), V2 %.3f (%d df)" % (name, V1, d1, V2, d2))
    for which, o_at, a in (("new at R1", 0, 0), ("new at R2", 1, 0), ("old at R1", 0, 1)):
        in_cell = lambda o, run: o == o_at and A_LEVEL[run] == a
        in_level = lambda o, run: A_LEVEL[run] == a
        w = weights(L, S, in_cell, [in_level], 1)
        inv1, inv2 = strata(w, S)
        ests, lims, runs = [], [], []
        for k in range(K):
            def mean(take):
                cells = [(o, run) for o in range(L) for run in range(8) if take(o, run)]
                return sum(sum(data[o][run][k]) for o, run in cells) / (len(cells) * S)
            # The old levels of the multiple kinds show the grand mean with one decimal.
            grand = mean(lambda o, run: True)
            grand = r1(grand) if counted and which.startswith("old") else r2(grand)
            values = [r2(mean(in_cell)), r2(mean(in_level)), grand]
            e = r2(combine(values, [1, -1, 1], counted))
            s = e if counted else 1.0
            ests.append(e)
            lims.append(r2(math.sqrt(s * (F1 * V1 * inv1 + F2 * V2 * inv2))))
            held1, held2 = N * inv1 - 1, N * inv2
            g1 = 1 / (2 * S) if counted else held1 / (held1 + held2)
            q = F1 * V1 * (inv1 + g1 / RUNS) + F2 * V2 * (inv2 + (1 - g1) / RUNS)
            runs.append(r2(math.sqrt(s * q)))
        print("   %s: N/n_e1 %.4g, N/n_e2 %.4g; estimates %s, limits %s%s" % (
            which, N * inv1, N * inv2, " ".join("%.2f" % x for x in ests),
            " ".join("%.2f" % x for x in lims),
            ", for %d runs %s" % (RUNS, " ".join("%.2f" % x for x in runs))
            if which == "new at R1" else ""))


def main():
    measured = [[[[x]] for x in row] for row in MEASURED]
    for unmarked in ((), ("A",), ("A", "C")):
        inner_case("measured", measured[:1], 1, False, unmarked)
        inner_case("multiple counted", EXAMPLE[:1], 2, True, unmarked)
    outer_case("measured", measured, 1, False)
    outer_case("multiple counted", EXAMPLE, 2, True)


if __name__ == "__main__":
    main()
