#!/usr/bin/env python3
"""Coverage of the 95 % limits of a process average with an outer factor, worked apart from the
program: the analysis of variance, the estimate, its limits and the limits of the mean of N
confirmation runs, all from the data by this script's own route.

Design: L8 array, A on column 1 (runs 1-4 | 5-8), C on column 4 (runs 1,3,5,7 | 2,4,6,8), every
other column an error column; outer factor R with L levels (L = 1: none). The estimate picked is
A1 C2; with an outer factor it stands at R1 and takes the outer-level mean:
    measured values:  R1 mean + A1 + C2 - 2 x grand mean    (without R: A1 + C2 - grand mean)
    multiple counts:  R1 mean x A1 x C2 / grand mean^2      (without R: A1 x C2 / grand mean)
A, C and R are marked significant by hand when the F test leaves them unmarked, so that their
level tables stand. The rows R x A and R x C are pooled into the outer error by hand, so the
table is always
A, C, e1 | R, RA+RC+e2 = (e2) | e3, and the error terms follow the tests of (e1) against (e2)
and (e2) against e3 at the 5 % point of F.

Data (as draw_measured and draw_counts draw them):
    measured: y = 20 + a + c + r + u(run) + v(run, outer level), a = +2/-2 (A1/A2),
              c = -1.5/+1.5 (C1/C2), r = +2/-2 (R1/other levels), u ~ N(0, 0.5^2) shared by the
              outer levels of a run, v ~ N(0, 1); one value a run and outer level, rounded to two
              decimals as typed.
    counts:   three values a sample, S samples a run and outer level, each a Poisson count of
              mean base_k x a x c x r x U(run) x V(run, outer level); base = 6, 12, 18,
              a = 1/0.5 (A1/A2), c = 0.6/1 (C1/C2), r = 1/1.5 (R1/others), U and V gamma
              multipliers of mean 1 and coefficients of variation 0.15 and 0.1 (a Poisson mean
              above 30 is drawn by its normal approximation, rounded). The class weight is
              1 / class mean, the weighted sums of squares are summed over the classes, each
              degree of freedom counts once a class.
    Error variances are rounded to three decimals, as the analysis-of-variance table shows
    them; (e1) is pooled with (e2) when its F ratio against (e2) is not significant, and the
    result with the within-run error e3 likewise (without R: e1 with e3).

Limits (F = F(0.05; 1, error df)):
    n_e1 = data count / (class base + starred inner df), n_e2 = data count / (outer df)
    estimate:    sqrt(s (F1 V1 / n_e1 + F2 V2 / n_e2))      s = 1 measured, s = estimate counts
    "before":    the outer term left out (no outer row starred)
    N runs:      F1 V1 (1/n_e1 + g1 / N) + F2 V2 (1/n_e2 + g2 / N); measured: g1 = d1 / d,
                 counts: g1 = 1 / (2 S); g2 = 1 - g1; "before" and without R: F1 V1 (1/n_e1 + 1/N)
A new confirmation run is drawn as the experiment's runs are (new U and V, or u and v); for
counts its value is taken two ways: one sample, and the mean of S samples. With R the N-run
limits are also worked with other inner shares of 1/N (1/L, d1/d as measured values take it,
and 0) beside 1/(2S).

    python3 limit_coverage.py [repetitions]
    python3 limit_coverage.py --example     the figures of OuterFactorLimitsTest.cpp's example
    python3 limit_coverage.py --outer-interaction
                                            R1A1 of R x A picked alone: its limits with R's
                                            degrees of freedom counted and left out
    python3 limit_coverage.py --guard       the figures of the coverage guard (four outer
                                            levels, u = 0, 40 repetitions a seed)
    python3 limit_coverage.py --pooling [repetitions]
                                            the estimate's coverage with the pooled error terms
                                            and with the error terms as they stand
    python3 limit_coverage.py --per-class [repetitions]
                                            multiple counts, class by class: the one weighted
                                            error of all classes against an error of each
                                            class's own
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from f_quantile import f_upper  # noqa: E402

A_LEVEL = [0, 0, 0, 0, 1, 1, 1, 1]  # column 1
C_LEVEL = [0, 1, 0, 1, 0, 1, 0, 1]  # column 4
RUNS_N = 2  # confirmation runs

_F = {}


def f_point(d1, d2):
    if (d1, d2) not in _F:
        _F[(d1, d2)] = f_upper(0.05, d1, d2)
    return _F[(d1, d2)]


def r2(x):
    """The "###0.00" of the screens: half away from zero."""
    return math.floor(abs(x) * 100 + 0.5 + 1e-9) / 100 * (1 if x >= 0 else -1)


def poisson(rng, mean):
    if mean > 30:
        return max(0, int(round(rng.gauss(mean, math.sqrt(mean)))))
    limit, k, p = math.exp(-mean), 0, 1.0
    while True:
        p *= rng.random()
        if p <= limit:
            return k
        k += 1


def gamma_unit(rng, cv):
    k = 1 / (cv * cv)
    return rng.gammavariate(k, 1 / k)


# --- data --------------------------------------------------------------------------------------

def measured_truth(o, run):
    a = 2 if A_LEVEL[run] == 0 else -2
    c = -1.5 if C_LEVEL[run] == 0 else 1.5
    r = 0 if o is None else (2 if o == 0 else -2)
    return 20 + a + c + r


BASE = [6.0, 12.0, 18.0]


def count_truth(o, run, k):
    a = 1.0 if A_LEVEL[run] == 0 else 0.5
    c = 0.6 if C_LEVEL[run] == 0 else 1.0
    r = 1.0 if (o is None or o == 0) else 1.5
    return BASE[k] * a * c * r


def draw_measured(rng, L, run_sd=0.5):
    u = [rng.gauss(0, run_sd) for _ in range(8)]
    # data[o][run][k] = the values of the cell: one class, one value
    return [[[[round(measured_truth(o if L > 1 else None, run) + u[run] + rng.gauss(0, 1.0), 2)]]
             for run in range(8)] for o in range(L)]


def draw_counts(rng, L, S):
    data = []  # data[o][run][k] = list of S counts
    U = [gamma_unit(rng, 0.15) for _ in range(8)]
    for o in range(L):
        rows = []
        for run in range(8):
            V = gamma_unit(rng, 0.10)
            rows.append([[poisson(rng, count_truth(o if L > 1 else None, run, k) * U[run] * V)
                          for _ in range(S)] for k in range(3)])
        data.append(rows)
    return data


# --- analysis of variance ------------------------------------------------------------------------

def analyse(data, L, S, counted, keep_ra=False, pooling=True):
    """Error terms (V1, df1, V2, df2) and the class means the estimate takes. With keep_ra the
    row R x A stays a factor of its own instead of being pooled into the outer error; without
    pooling (e1) and (e2) stand as they are, whatever their F test says."""
    K = len(data[0][0])
    n = 8 * L * S
    P = [sum(sum(data[o][run][k]) for o in range(L) for run in range(8)) for k in range(K)]
    W = [(n / P[k]) if counted else 1.0 for k in range(K)]

    def weighted(groups):
        """sum_k W_k (sum_g T(g,k)^2 / n(g) - CF_k) for a grouping of the (o, run) cells."""
        total = 0.0
        for k in range(K):
            q = 0.0
            for cells in groups:
                t = sum(sum(data[o][run][k]) for o, run in cells)
                q += t * t / (len(cells) * S)
            total += W[k] * (q - P[k] * P[k] / n)
        return total

    allcells = [(o, run) for o in range(L) for run in range(8)]
    by = lambda key: [[c for c in allcells if key(c) == v] for v in sorted({key(c) for c in allcells})]
    sA = weighted(by(lambda c: A_LEVEL[c[1]]))
    sC = weighted(by(lambda c: C_LEVEL[c[1]]))
    runs = weighted(by(lambda c: c[1]))
    e1 = runs - sA - sC
    df1 = 5 * K
    within = 0.0
    for k in range(K):
        m = P[k] / n
        within += W[k] * sum((x - m) ** 2 for o in range(L) for run in range(8)
                             for x in data[o][run][k])
    cells = weighted([[c] for c in allcells])
    e_within = within - cells
    df_within = K * 8 * L * (S - 1)
    if L == 1:
        v1, v2 = round(e1 / df1, 3), (round(e_within / df_within, 3) if df_within else 0.0)
        if v1 and v2 and v1 / v2 <= f_point(df1, df_within):
            V, df = round((e1 + e_within) / (df1 + df_within), 3), df1 + df_within
        else:
            V, df = v1, df1
        errors = (V, df, None, None)
    else:
        sR = weighted(by(lambda c: c[0]))
        sRA = weighted(by(lambda c: (c[0], A_LEVEL[c[1]]))) - sA - sR
        sRC = weighted(by(lambda c: (c[0], C_LEVEL[c[1]]))) - sC - sR
        e2 = cells - runs - sR - sRA - sRC + (sRA + sRC)  # R x error columns, RA and RC pooled
        df2 = K * (L - 1) * 7
        if keep_ra:
            e2 -= sRA
            df2 -= K * (L - 1)
        v1, v2 = round(e1 / df1, 3), round(e2 / df2, 3)
        v3 = round(e_within / df_within, 3) if df_within else 0.0
        if not pooling:
            V1, d1, V2, d2 = v1, df1, v2, df2
        elif v1 / v2 > f_point(df1, df2):
            V1, d1 = v1, df1
            if v3 and v2 / v3 <= f_point(df2, df_within):
                V2, d2 = round((e2 + e_within) / (df2 + df_within), 3), df2 + df_within
            else:
                V2, d2 = v2, df2
        else:
            pooled = round((e1 + e2) / (df1 + df2), 3)
            if v3 and pooled / v3 <= f_point(df1 + df2, df_within):
                V1 = V2 = round((e1 + e2 + e_within) / (df1 + df2 + df_within), 3)
                d1 = d2 = df1 + df2 + df_within
            else:
                V1 = V2 = pooled
                d1 = d2 = df1 + df2
        errors = (V1, d1, V2, d2)

    def mean(k, cells_of):
        cs = [c for c in allcells if cells_of(c)]
        return sum(sum(data[o][run][k]) for o, run in cs) / (len(cs) * S)

    means = []
    for k in range(K):
        means.append({
            "A1": mean(k, lambda c: A_LEVEL[c[1]] == 0),
            "C2": mean(k, lambda c: C_LEVEL[c[1]] == 1),
            "R1": mean(k, lambda c: c[0] == 0),
            "R1A1": mean(k, lambda c: c[0] == 0 and A_LEVEL[c[1]] == 0),
            "grand": P[k] / n,
        })
    return errors, means


def estimates(means, L, counted):
    out = []
    for m in means:
        a1, c2, r1, g = (r2(m["A1"]), r2(m["C2"]), r2(m["R1"]), r2(m["grand"]))
        if counted:
            e = a1 * c2 * r1 / (g * g) if L > 1 else a1 * c2 / g
        else:
            e = a1 + c2 + r1 - 2 * g if L > 1 else a1 + c2 - g
        out.append(r2(e))
    return out


def limits(errors, est, L, S, K, counted, outer_counted, N=RUNS_N, share=None):
    """Half-widths of the estimates and of the mean of N runs, each per class."""
    V1, d1, V2, d2 = errors
    base = K if counted else 1
    nd = S * 8 * L * K
    inner_df = 2 * K
    ne1 = nd / (base + inner_df)
    F1 = f_point(1, d1)
    outer = L > 1 and outer_counted
    if outer:
        ne2 = nd / (K * (L - 1))
        F2 = f_point(1, d2)
        if share is None:
            share = 1 / (2 * S) if counted else inner_df / (inner_df + K * (L - 1))
    h, hn = [], []
    for e in est:
        s = e if counted else 1.0
        if outer:
            h.append(r2(math.sqrt(s * (F1 * V1 / ne1 + F2 * V2 / ne2))))
            q = F1 * V1 * (1 / ne1 + share / N) + F2 * V2 * (1 / ne2 + (1 - share) / N)
        else:
            h.append(r2(math.sqrt(s * F1 * V1 / ne1)))
            q = F1 * V1 * (1 / ne1 + 1 / N)
        hn.append(r2(math.sqrt(s * q)))
    return h, hn


# --- simulation ------------------------------------------------------------------------------------

def truth_at_pick(L, counted, k):
    run = 1  # run 2: A1, C2
    o = 0 if L > 1 else None
    return count_truth(o, run, k) if counted else measured_truth(o, run)


def new_runs(rng, L, S, counted, k, N):
    """The mean of N new runs at R1 A1 C2: one sample each, and S samples each."""
    mu = truth_at_pick(L, counted, k)
    one, many = [], []
    for _ in range(N):
        if counted:
            lam = mu * gamma_unit(rng, 0.15) * gamma_unit(rng, 0.10)
            xs = [poisson(rng, lam) for _ in range(S)]
            one.append(xs[0])
            many.append(sum(xs) / S)
        else:
            x = mu + rng.gauss(0, 0.5) + rng.gauss(0, 1.0)
            one.append(x)
            many.append(x)
    return sum(one) / N, sum(many) / N


def run(kind, L, S, reps, rng, pooling=True):
    counted = kind == "counts"
    K = 3 if counted else 1
    # The rows of the table: each way of counting the outer term, estimate and N runs.
    held = {"est_before": 0, "est_after": 0, "N_before_one": 0, "N_after_one": 0,
            "N_before_S": 0, "N_after_S": 0, "N_1/L_S": 0, "N_1/L_one": 0,
            "N_d1/d_one": 0, "N_d1/d_S": 0, "N_0_one": 0, "N_0_S": 0}
    total = 0
    for _ in range(reps):
        data = draw_counts(rng, L, S) if counted else draw_measured(rng, L)
        errors, means = analyse(data, L, S if counted else 1, counted, pooling=pooling)
        est = estimates(means, L, counted)
        Sx = S if counted else 1
        hb, hnb = limits(errors, est, L, Sx, K, counted, False)
        ha, hna = limits(errors, est, L, Sx, K, counted, True)
        extra = {}
        if L > 1:
            extra["1/L"] = limits(errors, est, L, Sx, K, counted, True, share=1 / L)[1]
            extra["d1/d"] = limits(errors, est, L, Sx, K, counted, True, share=2 / 3)[1]
            extra["0"] = limits(errors, est, L, Sx, K, counted, True, share=0.0)[1]
        for k in range(K):
            mu = truth_at_pick(L, counted, k)
            held["est_before"] += abs(est[k] - mu) <= hb[k]
            held["est_after"] += abs(est[k] - mu) <= ha[k]
            one, many = new_runs(rng, L, Sx, counted, k, RUNS_N)
            held["N_before_one"] += abs(one - est[k]) <= hnb[k]
            held["N_after_one"] += abs(one - est[k]) <= hna[k]
            held["N_before_S"] += abs(many - est[k]) <= hnb[k]
            held["N_after_S"] += abs(many - est[k]) <= hna[k]
            for name, hx in extra.items():
                held["N_%s_one" % name] += abs(one - est[k]) <= hx[k]
                held["N_%s_S" % name] += abs(many - est[k]) <= hx[k]
            total += 1
    return {key: value / total for key, value in held.items()}, total


# Three multiple counted values a sample, two samples a run, R with two levels:
# EXAMPLE[o][run][k] = the two samples.
EXAMPLE = [
    [[[0, 1], [2, 0], [0, 3]],
     [[2, 1], [0, 3], [1, 3]],
     [[0, 0], [2, 3], [3, 6]],
     [[2, 1], [3, 4], [5, 3]],
     [[0, 0], [3, 4], [4, 1]],
     [[1, 2], [4, 3], [3, 3]],
     [[2, 1], [3, 0], [2, 5]],
     [[2, 0], [0, 4], [2, 1]]],
    [[[0, 1], [2, 1], [4, 2]],
     [[0, 0], [7, 5], [3, 9]],
     [[0, 4], [2, 2], [3, 3]],
     [[1, 5], [8, 1], [7, 5]],
     [[2, 0], [4, 1], [1, 4]],
     [[0, 1], [1, 5], [3, 3]],
     [[0, 1], [4, 1], [1, 0]],
     [[2, 0], [1, 5], [2, 3]]]]


def example():
    L, S, K = 2, 2, 3
    errors, means = analyse(EXAMPLE, L, S, True)
    print("error terms V1 %.3f (%d df), V2 %.3f (%d df)" % errors)
    est = estimates(means, L, True)
    print("R1 estimates", " ".join("%.2f" % e for e in est))
    for outer, name in ((False, "outer term left out"), (True, "outer term counted")):
        h, hn = limits(errors, est, L, S, K, True, outer, N=3)
        print("%s: limits %s, for N = 3 runs %s"
              % (name, " ".join("%.2f" % x for x in h), " ".join("%.2f" % x for x in hn)))


# Measured values, one a run and outer level, R with two levels: MEASURED[o][run].
MEASURED = [[22.1, 25.3, 21.0, 24.2, 17.6, 21.9, 16.4, 20.8],
            [18.5, 20.2, 17.7, 21.5, 13.0, 17.1, 14.2, 15.9]]


def outer_interaction():
    """The cell R1 A1 of R x A picked alone, R x A kept as a factor of its own. The cell mean
    holds R's effect, so the outer error counts R's degrees of freedom beside R x A's whether or
    not R's level table stands; "left out" counts R x A's alone."""
    for name, data, S, counted in (
            ("measured", [[[[x]] for x in row] for row in MEASURED], 1, False),
            ("multiple counted", EXAMPLE, 2, True)):
        L, K = 2, len(data[0][0])
        errors, means = analyse(data, L, S, counted, keep_ra=True)
        V1, d1, V2, d2 = errors
        est = [r2(m["R1A1"]) for m in means]
        nd = S * 8 * L * K
        inner = K  # A1
        ne1 = nd / ((K if counted else 1) + inner)
        F1, F2 = f_point(1, d1), f_point(1, d2)
        N = 3
        print("%s: V1 %.3f (%d df), V2 %.3f (%d df), R1A1 %s"
              % (name, V1, d1, V2, d2, " ".join("%.2f" % e for e in est)))
        for outer_df, label in ((K, "R x A alone (left out)"), (2 * K, "R and R x A (counted)")):
            ne2 = nd / outer_df
            # The 1/N of N runs: measured values share it by the starred degrees of freedom,
            # the multiple kinds give the inner error 1/(2S).
            g1 = 1 / (2 * S) if counted else inner / (inner + outer_df)
            h, hn = [], []
            for e in est:
                s = e if counted else 1.0
                h.append(r2(math.sqrt(s * (F1 * V1 / ne1 + F2 * V2 / ne2))))
                q = F1 * V1 * (1 / ne1 + g1 / N) + F2 * V2 * (1 / ne2 + (1 - g1) / N)
                hn.append(r2(math.sqrt(s * q)))
            print("   %s: limits %s, for N = 3 runs %s"
                  % (label, " ".join("%.2f" % x for x in h), " ".join("%.2f" % x for x in hn)))


def guard():
    """OuterFactorLimitsTest.cpp's guard: measured values, R with four levels, no run error apart
    from the run at an outer level (u = 0), 40 repetitions. Per seed, the mean squared half-width
    of the estimate over 1.96^2 x its true variance, and the estimate's coverage, with the outer
    term counted and left out."""
    L = 4
    weights = [[(1 / 8 if o == 0 else 0) + (1 / (4 * L) if A_LEVEL[r] == 0 else 0)
                + (1 / (4 * L) if C_LEVEL[r] == 1 else 0) - 2 / (8 * L)
                for r in range(8)] for o in range(L)]
    variance = sum(w * w for row in weights for w in row)  # v ~ N(0, 1)
    mu = truth_at_pick(L, False, 0)
    print("true variance of the estimate %.4f" % variance)
    for seed in range(1, 9):
        rng = random.Random(seed)
        width = {False: 0.0, True: 0.0}
        held = {False: 0, True: 0}
        for _ in range(40):
            data = draw_measured(rng, L, run_sd=0.0)
            errors, means = analyse(data, L, 1, False)
            est = estimates(means, L, False)
            for outer in (False, True):
                h = limits(errors, est, L, 1, 1, False, outer)[0][0]
                width[outer] += h * h / 40 / (1.96 ** 2 * variance)
                held[outer] += abs(est[0] - mu) <= h
        print("seed %d: counted %.3f (coverage %.3f), left out %.3f (coverage %.3f)"
              % (seed, width[True], held[True] / 40, width[False], held[False] / 40))


def pooling_share(reps):
    """The estimate's coverage with the error terms the F tests pool, and with (e1), (e2) and
    the within error standing as they are."""
    for kind, L, S in (("measured", 2, 1), ("counts", 2, 1), ("counts", 2, 2)):
        shares = []
        for pooling in (True, False):
            rates, _ = run(kind, L, S, reps, random.Random(20261217), pooling=pooling)
            shares.append(rates["est_after"])
        print("%-8s L=%d S=%d  estimate: pooled %.3f, errors as they stand %.3f"
              % (kind, L, S, shares[0], shares[1]))


def per_class(reps, S=2, L=2):
    """Multiple counts: each class's estimate coverage with the one error weighted by 1 / class
    mean and summed over the classes (the program's), and with an error of the class's own
    (the class's data analysed alone, weighted likewise), both pooled by the F tests and with
    the error terms as they stand."""
    rng = random.Random(20261217)
    held = {}
    for _ in range(reps):
        data = draw_counts(rng, L, S)
        for pooling in (True, False):
            errors, means = analyse(data, L, S, True, pooling=pooling)
            est = estimates(means, L, True)
            shared = limits(errors, est, L, S, 3, True, True)[0]
            for k in range(3):
                own_data = [[[row[k]] for row in level] for level in data]
                own_errors, own_means = analyse(own_data, L, S, True, pooling=pooling)
                own = limits(own_errors, estimates(own_means, L, True), L, S, 1, True, True)[0][0]
                mu = truth_at_pick(L, True, k)
                for name, h in (("one error", shared[k]), ("own error", own)):
                    key = (name, pooling, k)
                    held[key] = held.get(key, 0) + (abs(est[k] - mu) <= h)
    for name in ("one error", "own error"):
        for pooling in (True, False):
            print("%-9s %-16s classes 1-3: %s" % (
                name, "pooled" if pooling else "as they stand",
                " ".join("%.3f" % (held[(name, pooling, k)] / reps) for k in range(3))))


def main():
    if sys.argv[1:] == ["--example"]:
        example()
        return
    if sys.argv[1:] == ["--guard"]:
        guard()
        return
    if sys.argv[1:2] == ["--per-class"]:
        per_class(int(sys.argv[2]) if len(sys.argv) > 2 else 2000)
        return
    if sys.argv[1:2] == ["--pooling"]:
        pooling_share(int(sys.argv[2]) if len(sys.argv) > 2 else 2000)
        return
    if sys.argv[1:] == ["--outer-interaction"]:
        outer_interaction()
        return
    reps = int(sys.argv[1]) if len(sys.argv) > 1 else 2000
    rng = random.Random(20261217)
    cases = [("measured", 2, 1)] + [("counts", L, S) for L in (2, 1) for S in (1, 2, 4)]
    for kind, L, S in cases:
        rates, total = run(kind, L, S, reps, rng)
        print("%-8s L=%d S=%d  %d intervals (%d repetitions)" % (kind, L, S, total, reps))
        print("   estimate  before %.3f  after %.3f" % (rates["est_before"], rates["est_after"]))
        print("   N=%d runs  one sample: before %.3f after %.3f | S samples: before %.3f after %.3f"
              % (RUNS_N, rates["N_before_one"], rates["N_after_one"], rates["N_before_S"],
                 rates["N_after_S"]))
        if L > 1:
            print("   N runs, inner share 1/L: one %.3f S %.3f; d1/d: one %.3f S %.3f;"
                  " 0: one %.3f S %.3f"
                  % (rates["N_1/L_one"], rates["N_1/L_S"], rates["N_d1/d_one"],
                     rates["N_d1/d_S"], rates["N_0_one"], rates["N_0_S"]))
        sys.stdout.flush()


if __name__ == "__main__":
    main()
