"""Upper points of the F distribution for the expected-figure scripts, from the regularised
incomplete beta function (Lentz's continued fraction), worked out apart from the program's own
quantile routine."""

import math


def betacf(a, b, x):
    tiny = 1e-300
    c, d = 1.0, 1 - (a + b) * x / (a + 1)
    d = 1 / (d if abs(d) > tiny else tiny)
    h = d
    for m in range(1, 400):
        for aa in (m * (b - m) * x / ((a + 2 * m - 1) * (a + 2 * m)),
                   -(a + m) * (a + b + m) * x / ((a + 2 * m) * (a + 2 * m + 1))):
            d = 1 + aa * d
            d = 1 / (d if abs(d) > tiny else tiny)
            c = 1 + aa / c
            c = c if abs(c) > tiny else tiny
            h *= d * c
        if abs(d * c - 1) < 1e-16:
            break
    return h


def upper_tail(f, d1, d2):
    """P(F > f) for d1 and d2 degrees of freedom."""
    if f <= 0:
        return 1.0
    x = d2 / (d2 + d1 * f)
    a, b = d2 / 2, d1 / 2
    bt = math.exp(math.lgamma(a + b) - math.lgamma(a) - math.lgamma(b)
                  + a * math.log(x) + b * math.log(1 - x))
    if x < (a + 1) / (a + b + 2):
        return bt * betacf(a, b, x) / a
    return 1 - bt * betacf(b, a, 1 - x) / b


def f_upper(alpha, d1, d2):
    """Upper alpha point of the F distribution with d1 and d2 degrees of freedom."""
    lo, hi = 0.0, 1.0
    while upper_tail(hi, d1, d2) > alpha:
        hi *= 2
    for _ in range(200):
        mid = (lo + hi) / 2
        lo, hi = (mid, hi) if upper_tail(mid, d1, d2) > alpha else (lo, mid)
    return (lo + hi) / 2


def f5(df):
    """Upper 5 % point of F(1, df)."""
    return f_upper(0.05, 1, df)
