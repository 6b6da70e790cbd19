#!/usr/bin/env python3
"""Expected class-mean tables of ClassMeanTablesTest.cpp.

The means are taken straight from the typed values (every sample of every run at the level,
at every outer level or at one); the cumulative classes are running sums of the class means
(ordered classes) or the class means themselves. The half-width of a cumulative mean p is
sqrt(F(0.05; 1, df) * V * w(p) / N): w = p(1 - p) on shares taken as fractions (V / 10000,
the result back in percent; at a share of 0 or 1 the share is taken as 1/(2N)), w = p for the
multiple kinds. V and df are the error the analysis-of-variance screen pools: its own error row
plus the rows it pooled (given per case), from anova_figures.py, V to the three decimals the
screen shows and hands on. N counts the values behind the
mean: runs x samples x outer levels for an inner factor, runs x samples for a row of the outer
part. F comes from the regularised incomplete beta function.

Run it to print the expected rows.
"""

import math
from fractions import Fraction as Fr

from anova_figures import CASES, L8, analyse


import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from f_quantile import f5  # noqa: E402


def round3(x):
    q = abs(Fr(x)) * 1000
    n = int(q) + (1 if q - int(q) >= Fr(1, 2) else 0)
    return Fr(n, 1000) * (-1 if x < 0 else 1)


def fmt(x):
    """###0.00, half away from zero."""
    q = abs(Fr(x)) * 100
    n = int(q) + (1 if q - int(q) >= Fr(1, 2) else 0)
    s = "%d.%02d" % (n // 100, n % 100)
    return ("-" + s) if x < 0 and n else s


class Table:
    def __init__(self, case, pooled_inner=(), pooled_outer=()):
        self.c = case
        self.K, self.S, self.L = case["classes"], case["samples"], case["outer"]
        self.ordered, self.kind = case["ordered"], case["kind"]
        self.shown = self.K - 1 if self.kind == "MC" and self.ordered else self.K
        rows = {sym: (df, ss) for sym, df, ss in analyse(case)}
        def pooled(symbols):
            ss = sum(rows[s][1] for s in symbols)
            df = sum(rows[s][0] for s in symbols)
            return round3(ss / df), df
        self.inner = pooled(["e1", *pooled_inner])
        if self.L > 1:
            self.outer = pooled(["e2", *pooled_outer])

    def typed(self, o, s, k, r):
        K, S = self.K, self.S
        return Fr(str(self.c["grid"][r - 1][((o - 1) * S + (s - 1)) * K + (k - 1)]))

    def runs(self, cond):
        return [r for r in range(1, 9) if all(L8[r - 1][col - 1] == lv for col, lv in cond)]

    def means(self, cond, outers):
        runs = self.runs(cond)
        vals = []
        for k in range(1, self.K + 1):
            xs = [self.typed(o, s, k, r) for o in outers for s in range(1, self.S + 1) for r in runs]
            vals.append(sum(xs) / len(xs))
        return vals, len(runs)

    def cumulative(self, vals):
        out, run = [], 0
        for v in vals[: self.shown]:
            run += v
            out.append(run if self.ordered else v)
        return out

    def limit(self, p, n, inner_row, own_r=False):
        V, df = self.inner if inner_row else self.outer
        N = n * self.S * (self.L if inner_row else 1)
        if own_r:
            N = 8 * self.S
        F = f5(float(df))
        if self.kind == "MC":
            r, v = float(p) / 100, float(V) / 10000
            if r in (0, 1):
                return 100 * math.sqrt((1 - 1 / (2 * N)) * (F * v / (2 * N)) / N)
            return 100 * math.sqrt(F * v * r * (1 - r) / N)
        return math.sqrt(F * float(V) * float(p) / N)

    def row(self, label, cond, outers, inner_row=True, own_r=False):
        vals, n = self.means(cond, outers)
        cum = self.cumulative(vals)
        lims = [self.limit(p, n, inner_row, own_r) for p in cum]
        return [label, "", ""] + [fmt(v) for v in vals] + [fmt(v) for v in cum] + [""] + \
            [fmt(h) for h in lims]


def show(title, rows):
    print(title)
    for r in rows:
        print("    {" + ", ".join('"%s"' % x for x in r) + "},")


if __name__ == "__main__":
    t = Table(CASES["MeasuredSharesThreeOrderedClasses"], pooled_inner=["AB"])
    show("MC ordered, A", [t.row("A%d" % a, [(1, a)], [1]) for a in (1, 2)])
    unordered = dict(CASES["MeasuredSharesThreeOrderedClasses"], ordered=False)
    t = Table(unordered, pooled_inner=["AB"])
    show("MC unordered, A", [t.row("A%d" % a, [(1, a)], [1]) for a in (1, 2)])
    t = Table(CASES["MultipleCountedValuesWithThreeOuterLevels"], pooled_inner=["B"],
              pooled_outer=["RA"])
    show("MK outer, C", [t.row("C%d" % a, [(4, a)], [1, 2, 3]) for a in (1, 2)])
    show("MK outer, AB", [t.row("A%dB%d" % (a, b), [(1, a), (2, b)], [1, 2, 3])
                          for a in (1, 2) for b in (1, 2)])
    show("MK outer, R", [t.row("R%d" % o, [], [o], False, True) for o in (1, 2, 3)])
    show("MK outer, RAB", [t.row("R%dA%dB%d" % (o, a, b), [(1, a), (2, b)], [o], False)
                           for o in (1, 2, 3) for a in (1, 2) for b in (1, 2)])
    # The F evaluation finds the three errors alike and pools them into one for both parts.
    t = Table(CASES["MultipleMeasuredTwoValuesWithAnOuterFactor"], pooled_inner=["e2", "e3"],
              pooled_outer=["e1", "e3"])
    show("MM two values, A", [t.row("A%d" % a, [(1, a)], [1, 2]) for a in (1, 2)])
    show("MM two values, R", [t.row("R%d" % o, [], [o], False, True) for o in (1, 2)])
    show("MM two values, RA", [t.row("R%dA%d" % (o, a), [(1, a)], [o], False)
                               for o in (1, 2) for a in (1, 2)])

    # A level whose last class is 0 in every run: a share of 0 takes 1/(2N) in its place, a
    # count of 0 has no spread.
    edge = dict(kind="MC", classes=3, samples=1, outer=1, ordered=False,
                headings=["A", "B", "e", "C", "e", "e", "e"],
                grid=[[60, 40, 0], [50, 50, 0], [70, 30, 0], [55, 45, 0],
                      [40, 30, 30], [30, 40, 30], [35, 35, 30], [45, 25, 30]])
    t = Table(edge)
    show("MC share 0, A", [t.row("A%d" % a, [(1, a)], [1]) for a in (1, 2)])
    t = Table(dict(edge, kind="MK", grid=[[5, 3, 0], [6, 2, 0], [4, 4, 0], [7, 1, 0],
                                          [3, 3, 2], [2, 4, 3], [4, 2, 2], [3, 3, 2]]))
    show("MK count 0, A", [t.row("A%d" % a, [(1, a)], [1]) for a in (1, 2)])
    t = Table(CASES["MeasuredSharesWithAnOuterFactor"])
    show("MC outer, A", [t.row("A%d" % a, [(1, a)], [1, 2]) for a in (1, 2)])
    show("MC outer, R", [t.row("R%d" % o, [], [o], False, True) for o in (1, 2)])
    show("MC outer, RA", [t.row("R%dA%d" % (o, a), [(1, a)], [o], False)
                          for o in (1, 2) for a in (1, 2)])
