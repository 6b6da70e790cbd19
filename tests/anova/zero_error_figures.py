#!/usr/bin/env python3
"""Expected figures of the error decision when an error row's variation is exactly 0.

Data that agree exactly (replicates that repeat, counts of 0/1 items that follow one factor,
values recorded to a coarse step) give an error row with real degrees of freedom and a sum of
squares of 0. Such an error is an error of variance 0, not a missing one: tested as the higher
level against the next lower error its ratio 0 never exceeds the 5 % point, so the two are pooled
and the pooled error carries the degrees of freedom of both. Tested as the lower level, a
higher error above 0 exceeds any point and stays apart.

Works apart from the program: every sum of squares by its own route (two-level columns by their
contrast, the first error as the sum of the error columns, the second error as the error columns
crossed with R, the residual as the variation within the cells, the total from the data), in
exact fractions; the decision from the rule above on the figures as the table shows them; the
F points from tests/support/f_quantile.py; the multi-value weighted table from
tests/multivalue/anova_figures.py. Run it to print the expected rows of
AnovaZeroErrorTest.cpp.
"""

import math
import os
import sys
from decimal import Decimal, ROUND_HALF_UP
from fractions import Fraction as F

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
sys.path.insert(0, os.path.join(HERE, "..", "multivalue"))
from f_quantile import f_upper  # noqa: E402
from anova_figures import analyse as analyse_multi  # noqa: E402

L8 = [
    [1, 1, 1, 1, 1, 1, 1],
    [1, 1, 1, 2, 2, 2, 2],
    [1, 2, 2, 1, 1, 2, 2],
    [1, 2, 2, 2, 2, 1, 1],
    [2, 1, 2, 1, 2, 1, 2],
    [2, 1, 2, 2, 1, 2, 1],
    [2, 2, 1, 1, 2, 2, 1],
    [2, 2, 1, 2, 1, 1, 2],
]


def shown(x, places):
    """A display format of `places` decimals, half away from zero."""
    q = Decimal(1).scaleb(-places)
    d = Decimal(x.numerator) / Decimal(x.denominator) if isinstance(x, F) else Decimal(repr(x))
    return str(d.quantize(q, rounding=ROUND_HALF_UP))


def read(text):
    return F(text)


def five_decimals_exact(x):
    # The table passes its sums on with five decimals; the data are chosen so that nothing is
    # lost there and the rows add up as they do here.
    assert (x * 100000).denominator == 1, x


def single_value(heads, L, r, y):
    """Measured values y[j][i][p] (outer level j, run i, repetition p): the rows by symbol."""
    n = 8 * L * r
    ys = [y[j][i][p] for j in range(L) for i in range(8) for p in range(r)]
    T = sum(ys)
    ct = F(T) * T / n

    def groups(key):
        g = {}
        for j in range(L):
            for i in range(8):
                for p in range(r):
                    a = g.setdefault(key(j, i), [0, 0])
                    a[0] += y[j][i][p]
                    a[1] += 1
        return sum(F(s) * s / c for s, c in g.values()) - ct

    def col(c):
        return groups(lambda j, i: L8[i][c])

    rows = {"(m)": (1, ct)}
    for c, h in enumerate(heads):
        if h != "e":
            rows[h] = (1, col(c))
    errors = [c for c, h in enumerate(heads) if h == "e"]
    rows["e1"] = (len(errors), sum(col(c) for c in errors))
    if L > 1:
        outer = groups(lambda j, i: j)
        rows["R"] = (L - 1, outer)

        def by_outer(c):
            return groups(lambda j, i: (j, L8[i][c])) - col(c) - outer

        for c, h in enumerate(heads):
            if h != "e":
                rows["R" + h] = (L - 1, by_outer(c))
        rows["e2"] = ((L - 1) * len(errors), sum(by_outer(c) for c in errors))
    within = sum(sum((v - F(sum(y[j][i]), r)) ** 2 for v in y[j][i])
                 for j in range(L) for i in range(8))
    rows["e3" if L > 1 else "e2"] = (8 * L * (r - 1), within)
    rows["St"] = (n - 1, sum(F(v) * v for v in ys) - ct)
    assert sum(s for k, (d, s) in rows.items() if k not in ("(m)", "St")) == rows["St"][1]
    for _, s in rows.values():
        five_decimals_exact(s)
    return rows


def counted(heads, b, counts):
    """Counts of the counted class among b items a run (items of 0 and 1)."""
    n = 8 * b
    T = sum(counts)
    ct = F(T * T, n)

    def col(c):
        t = [0, 0]
        for i in range(8):
            t[L8[i][c] - 1] += counts[i]
        return F(t[0] * t[0] + t[1] * t[1], 4 * b) - ct

    rows = {"(m)": (1, ct)}
    for c, h in enumerate(heads):
        if h != "e":
            rows[h] = (1, col(c))
    errors = [c for c, h in enumerate(heads) if h == "e"]
    rows["e1"] = (len(errors), sum(col(c) for c in errors))
    # Within a run of b items of which c are 1: c - c^2 / b.
    rows["e2"] = (8 * (b - 1), sum(c - F(c * c, b) for c in counts))
    rows["St"] = (n - 1, T - ct)  # items of 0 and 1: the sum of squares is the sum
    assert sum(s for k, (d, s) in rows.items() if k not in ("(m)", "St")) == rows["St"][1]
    return rows


def varying(heads, values, counts):
    """Repetitions that vary: every run enters as the mean of its typed count (blanks are 0),
    and the variation within the runs is divided by the harmonic mean of the counts."""
    runs = [[v for v in values[i][:counts[i]]] + [0] * (counts[i] - len(values[i][:counts[i]]))
            for i in range(8)]
    means = [F(sum(run), len(run)) for run in runs]
    T = sum(means)
    ct = T * T / 8

    def col(c):
        t = [0, 0]
        for i in range(8):
            t[L8[i][c] - 1] += means[i]
        return (t[0] * t[0] + t[1] * t[1]) / 4 - ct

    rows = {"(m)": (1, ct)}
    for c, h in enumerate(heads):
        if h != "e":
            rows[h] = (1, col(c))
    errors = [c for c, h in enumerate(heads) if h == "e"]
    rows["e1"] = (len(errors), sum(col(c) for c in errors))
    harmonic = F(8) / sum(F(1, len(run)) for run in runs)
    within = sum(sum((v - means[i]) ** 2 for v in run) for i, run in enumerate(runs))
    rows["e2"] = (sum(len(run) for run in runs) - 8, within / harmonic)
    return rows


def single_column_at(totals, c):
    """The sum of squares of array column c (from 0) from the run totals of two values."""
    t = [0, 0]
    for i in range(8):
        t[L8[i][c] - 1] += totals[i]
    return F((t[0] - t[1]) ** 2, 16)


def f5(d1, d2):
    return f_upper(0.05, d1, d2)


def f1(d1, d2):
    return f_upper(0.01, d1, d2)


class Error:
    """An error as the decision reads it: df, and S and V as shown."""

    def __init__(self, name, df, s_text, v_text):
        self.name, self.df, self.s, self.v = name, df, read(s_text), read(v_text)

    @property
    def present(self):
        return self.df >= 1


def pooled(a, b, name="(e)"):
    df = a.df + b.df
    s = a.s + b.s
    return Error(name, df, shown(s, 3), shown(s / df, 3))


def differs(a, b):
    """The higher error a against the lower error b at the 5 % point."""
    if b.v == 0:
        return a.v > 0
    return float(a.v / b.v) > f5(a.df, b.df)


def decide(e1, e2, e3=None):
    """The error terms (inner, outer) and the "(e)" row written, or None when none is usable.
    Without an outer factor e1 is "(e1)" and e2 the residual; with one e1 "(e1)", e2 "(e2)" and
    e3 the residual."""
    if e3 is None:
        if e1.present and e2.present:
            term = e1 if differs(e1, e2) else pooled(e1, e2)
        elif e2.present:
            term = pooled(e2, Error("", 0, "0", "0"))
        elif e1.present:
            term = e1
        else:
            return None
        if term.v == 0:
            return None
        return term, None, term if term.name == "(e)" else None
    written = None
    if e1.present and e2.present:
        if differs(e1, e2):
            inner = e1
            outer = e2
            if e3.present and not differs(e2, e3):
                outer = written = pooled(e2, e3)
        else:
            work = pooled(e1, e2, "work")
            if e3.present and not differs(work, e3):
                inner = outer = written = pooled(work, e3)
            else:
                inner = outer = written = work
    elif e1.present and e3.present:
        if differs(e1, e3):
            inner, outer = e1, e3
        else:
            inner = outer = written = pooled(e1, e3)
    elif e2.present and e3.present:
        if differs(e2, e3):
            inner = outer = e2
        else:
            inner = outer = written = pooled(e2, e3)
    elif e2.present:
        inner = outer = e2
    else:
        return None
    if inner.v == 0 or outer.v == 0:
        return None
    return inner, outer, written


def ratio_and_mark(v_text, df, term):
    ratio = read(shown(read(v_text) / term.v, 2))
    mark = ""
    if float(ratio) > f1(df, term.df):
        mark = "**"
    elif float(ratio) > f5(df, term.df):
        mark = "*"
    return shown(ratio, 2), mark


def half_width(term, data_behind, scale=1):
    return shown(F(math.sqrt(f5(1, term.df) * float(term.v) / data_behind)) * scale, 2)


def report(name, rows, result, factor, factor_df, limit=None):
    print(name)
    for sym, (df, s) in rows.items():
        print("   %-4s df %4d  S %s" % (sym, df, shown(s, 3)))
    if result is None:
        print("   no usable error term")
        return
    inner, outer, written = result
    if written is not None:
        print("   (e) row: %d  %s  %s" % (written.df, shown(written.s, 3), shown(written.v, 3)))
    print("   Ve1 %s df %d" % (shown(inner.v, 3), inner.df))
    if outer is not None:
        print("   Ve2 %s df %d" % (shown(outer.v, 3), outer.df))
    sym, v_text, term = factor
    print("   %s ratio/mark %s" % (sym, ratio_and_mark(v_text, factor_df, term)))
    if limit:
        what, term, data_behind, scale = limit
        print("   half-width of %s: %s" % (what, half_width(term, data_behind, scale)))


def errors_of(rows, outer, v_places=2):
    """The pooled errors as the pooling step writes them when nothing is marked."""
    def as_shown(name, sym):
        df, s = rows[sym]
        return Error(name, df, shown(s, 3), shown(read(shown(s, 3)) / df if df else F(0), 3))

    if outer:
        residual_df, residual_s = rows["e3"]
        e3 = Error("e3", residual_df, shown(residual_s, 3),
                   shown(read(shown(residual_s, 3)) / residual_df, v_places)
                   if residual_df else "0")
        return as_shown("(e1)", "e1"), as_shown("(e2)", "e2"), e3
    residual_df, residual_s = rows["e2"]
    e2 = Error("e2", residual_df, shown(residual_s, 3),
               shown(read(shown(residual_s, 3)) / residual_df, v_places) if residual_df else "0")
    return as_shown("(e1)", "e1"), e2, None


def variance_text(rows, sym, places=2):
    df, s = rows[sym]
    return shown(read(shown(s, 3)) / df, places)


def main():
    A = ["A", "e", "e", "e", "e", "e", "e"]

    # Two repetitions a run that agree in their run totals beyond A: e1 is 0 with 6 df.
    reps = [[9, 11], [10, 10], [8, 12], [10, 10], [14, 16], [15, 15], [13, 17], [15, 15]]
    rows = single_value(A, 1, 2, [reps])
    e1, e2, _ = errors_of(rows, False)
    result = decide(e1, e2)
    report("measured, no outer factor", rows, result,
           ("A", variance_text(rows, "A"), result[0]), 1,
           ("A1", result[0], 8, 1))

    # Ten items a run of 0 and 1, counted 2 in runs 1-4 and 5 in runs 5-8: e1 is 0.
    counts = [2, 2, 2, 2, 5, 5, 5, 5]
    rows = counted(A, 10, counts)
    e1, e2, _ = errors_of(rows, False)
    result = decide(e1, e2)
    report("two-class counts", rows, result,
           ("A", variance_text(rows, "A"), result[0]), 1,
           ("A1 share in %", result[0], 40, 100))

    # Two outer levels, two repetitions. Cell totals 20 + a + u (R1) and 24 + a - u (R2): the
    # run totals follow A alone (e1 = 0, 6 df), u crossed with R is the error between the
    # cells, and the repetitions of some cells differ by 1.
    a = [0, 0, 0, 0, 6, 6, 6, 6]
    u = [1, -1, 2, -2, 1, -1, 2, -2]
    d = [F(1, 2), 0, F(1, 2), 0, 0, F(1, 2), 0, F(1, 2)]
    y = [[[F(20 + a[i] + u[i], 2) + d[i], F(20 + a[i] + u[i], 2) - d[i]] for i in range(8)],
         [[F(24 + a[i] - u[i], 2) + d[(i + 1) % 8], F(24 + a[i] - u[i], 2) - d[(i + 1) % 8]]
          for i in range(8)]]
    rows = single_value(A, 2, 2, y)
    e1, e2, e3 = errors_of(rows, True)
    result = decide(e1, e2, e3)
    report("outer factor, first error 0", rows, result,
           ("A", variance_text(rows, "A"), result[0]), 1, ("A1", result[0], 16, 1))

    # Cell totals 20 + a + v + 4 (j - 1): additive in run and R, so e2 = 0 with 6 df; v makes
    # e1; the repetitions differ by 1 in half of the cells.
    v = [1, -1, 0, 0, -1, 1, 0, 0]
    y = [[[F(20 + a[i] + v[i] + 4 * j, 2) + d[(i + j) % 8],
           F(20 + a[i] + v[i] + 4 * j, 2) - d[(i + j) % 8]] for i in range(8)]
         for j in range(2)]
    rows = single_value(A, 2, 2, y)
    e1, e2, e3 = errors_of(rows, True)
    result = decide(e1, e2, e3)
    report("outer factor, second error 0", rows, result,
           ("R", variance_text(rows, "R"), result[1]), 1, ("R1", result[1], 16, 1))

    # 36 outer levels, one value per run and level: a + r_j + u_j w_i. The run totals follow A
    # alone (e1 = 0, 6 df); u crossed with w is the error between the cells; no residual.
    w = [1, -1, 0, 0, 1, -1, 0, 0]
    L = 36
    y = [[[F(10 + 4 * a[i]) + F(j % 4, 2) + ((j + 1) % 3 - 1) * w[i]] for i in range(8)]
         for j in range(L)]
    rows = single_value(A, L, 1, y)
    e1, e2, e3 = errors_of(rows, True)
    result = decide(e1, e2, e3)
    report("36 outer levels", rows, result,
           ("A", variance_text(rows, "A"), result[0]), 1, ("A1", result[0], 36 * 4, 1))

    # Multiple measured values, two values a sample, two samples a run: each value's run
    # totals follow A alone.
    case = dict(kind="MM", classes=2, samples=2, outer=1, ordered=False,
                headings=A,
                grid=[[8, 14, 12, 16], [10, 15, 10, 15], [9, 17, 11, 13], [11, 12, 9, 18],
                      [14, 10, 16, 14], [15, 13, 15, 11], [13, 11, 17, 13], [16, 12, 14, 12]])
    multi = {sym: (df, s) for sym, df, s in analyse_multi(case)}
    e1, e2, _ = errors_of(multi, False)
    result = decide(e1, e2)
    report("multiple measured values", multi, result,
           ("A", variance_text(multi, "A"), result[0]), 2)

    # Repetitions that vary (4, 6 and a blank within a count of 3 in runs 1-4, 4, 6 in a count
    # of 2 in runs 5-8): every run mean follows A, e1 = 0 with 6 df.
    values = [[4, 6]] * 8
    counts = [3, 3, 3, 3, 2, 2, 2, 2]
    rows = varying(A, values, counts)
    e1 = Error("(e1)", rows["e1"][0], shown(rows["e1"][1], 3), "0")
    e1.v = read(shown(e1.s / e1.df, 3))
    df2, s2 = rows["e2"]
    e2 = Error("e2", df2, shown(s2, 3), shown(read(shown(s2, 3)) / df2, 4))
    result = decide(e1, e2)
    report("varying repetitions", rows, result,
           ("A", variance_text(rows, "A", 4), result[0]), 1)

    # Split plot, series columns 1-3 and 4-7. The run totals are additive in A and B, so column
    # 3, the error of series 1, is 0 with 1 df; column 6 makes the error of series 2, and the
    # two repetitions of every run differ by 2. The stages are tested against the residual:
    # series 1 (variance 0) never differs and is pooled, series 2 does not differ either, so
    # both series and the residual form one "(e)" row.
    heads = ["A", "B", "e", "C", "D", "e", "e"]
    totals = [20 + 10 * (L8[i][0] - 1) + 4 * (L8[i][1] - 1) + 2 * (L8[i][5] - 1)
              for i in range(8)]
    rows = single_value(heads, 1, 2, [[[F(t, 2) + 1, F(t, 2) - 1] for t in totals]])
    s1 = single_column_at(totals, 2)
    stage1 = Error("(e1)", 1, shown(s1, 3), shown(s1, 3))
    s2 = sum(single_column_at(totals, c) for c in (5, 6))
    stage2 = Error("(e2)", 2, shown(s2, 3), shown(read(shown(s2, 3)) / 2, 3))
    df3, s3 = rows["e2"]
    residual = Error("e3", df3, shown(s3, 3), shown(read(shown(s3, 3)) / df3, 2))
    assert stage1.v == 0 and not differs(stage1, residual) and not differs(stage2, residual)
    term = pooled(pooled(stage1, stage2), residual)
    print("split plot")
    print("   (e1) %d %s  (e2) %d %s  e3 %d %s" % (stage1.df, stage1.s, stage2.df, stage2.s,
                                                    residual.df, residual.s))
    print("   (e) row: %d  %s  %s" % (term.df, shown(term.s, 3), shown(term.v, 3)))
    print("   A ratio/mark %s" % (ratio_and_mark(variance_text(rows, "A"), 1, term),))
    print("   half-width of A1: %s" % half_width(term, 8))


    # Every error left of variance 0: no usable error term.
    rows = single_value(A, 1, 2, [[[F(10 + 5 * a[i] // 6)] * 2 for i in range(8)]])
    e1, e2, _ = errors_of(rows, False)
    assert decide(e1, e2) is None
    print("all zero, no outer factor: e1 %d %s  e2 %d %s" % (e1.df, e1.s, e2.df, e2.s))
    y = [[[F(10 + 3 * a[i] // 6 + v[i] + 2 * j)] * 2 for i in range(8)] for j in range(2)]
    rows = single_value(A, 2, 2, y)
    e1, e2, e3 = errors_of(rows, True)
    assert e1.v > 0 and differs(e1, e2) and decide(e1, e2, e3) is None
    print("all zero below (e1), outer factor: e1 %d %s  e2 %d %s  e3 %d %s"
          % (e1.df, e1.s, e2.df, e2.s, e3.df, e3.s))


if __name__ == "__main__":
    main()
