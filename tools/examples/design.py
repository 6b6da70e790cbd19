#!/usr/bin/env python3
# Figures of the worked examples 2 to 4 in resources/データファイル (example 1 is the 1953 tile data).
import math

L8 = [[1, 1, 1, 1, 1, 1, 1], [1, 1, 1, 2, 2, 2, 2], [1, 2, 2, 1, 1, 2, 2], [1, 2, 2, 2, 2, 1, 1],
      [2, 1, 2, 1, 2, 1, 2], [2, 1, 2, 2, 1, 2, 1], [2, 2, 1, 1, 2, 2, 1], [2, 2, 1, 2, 1, 1, 2]]


def omega(p):
    return 10 * math.log10(p / (1 - p))


def example2():
    """Parts washing: classes I/II/III of 7 parts a run at R1 and R2 (A B e C e e D on L8).

    Class I at R1B2, C2: Ω(23/28) + Ω(32/56) - Ω(45/112, shown 40.2) gives 90.12 %; no part of
    class III at R1B2, so class I+II is 100 %. The II/III splits set the error variance so that
    the limit for one run is ±46.42; the boundary limit of 100 % then follows from the count of
    parts alone: 7 parts give ±22.98 (6 give ±24.78)."""
    r1 = [(1, 0, 6), (3, 4, 0), (6, 1, 0), (6, 1, 0), (0, 1, 6), (3, 4, 0), (5, 2, 0), (6, 1, 0)]
    r2 = [(0, 1, 6), (4, 2, 1), (0, 2, 5), (3, 4, 0), (1, 1, 5), (4, 2, 1), (0, 2, 5), (3, 3, 1)]
    p = 1 / (1 + 10 ** (-(omega(23 / 28) + omega(32 / 56) - omega(0.402)) / 10))
    print('example 2: class I estimate %.2f' % (100 * p))
    return [list(a) + [''] + list(b) for a, b in zip(r1, r2)]


def example3(shift=3.92, s=0.169):
    """Surface roughness, 2 runs each: C on column 1, D/F nested on 2 (C1/C2), E/G on 4, B on 7.

    Smaller is better; C1 D1 E2, F1 at C2, B1. `shift` moves every estimate by the same amount
    (2.63 at Total), `s` scales the error (±0.44 for one run)."""
    spread = [0.6, -0.9, 0.3, 1.1, -0.7, 0.2, -1.0, 0.8]
    idle = [0.3, -0.2, 0.1, -0.4, 0.2, 0.1, -0.3, 0.2]
    rows = []
    for i, run in enumerate(L8):
        c1 = run[0] == 1
        m = shift + (-0.4 if c1 else 0.4) + (-0.35 if run[6] == 1 else 0.35)
        if c1:
            m += (-0.3 if run[1] == 1 else 0.3) + (0.2 if run[3] == 1 else -0.2)
        else:
            m += -0.2 if run[1] == 1 else 0.2
        m += s * idle[i]
        rows.append(['%.2f' % (m + s * spread[i]), '%.2f' % (m - s * spread[i])])
    return rows


def example4():
    """Casting, tensile strength, 2 runs each: A four-level on columns 1-3 made three-level
    (its fourth level relabelled 3 on the array screen), B C D on 4 5 6, e on 7. A and B act."""
    a = [1, 1, 2, 2, 3, 3, 3, 3]
    spread = [0.5, -0.8, 1.0, -0.3, 0.7, -1.1, 0.4, -0.6]
    idle = [0.4, -0.3, -0.2, 0.5, -0.4, 0.1, 0.3, -0.4]
    rows = []
    for i, run in enumerate(L8):
        m = (420 + [-8, 10, -1][a[i] - 1] + (9 if run[3] == 1 else -9) +
             (0.5 if run[4] == 1 else -0.5) + (0.8 if run[5] == 1 else -0.8) + 4 * idle[i])
        rows.append(['%.1f' % (m + 4 * spread[i]), '%.1f' % (m - 4 * spread[i])])
    return rows


if __name__ == '__main__':
    for name, rows in (('2', example2()), ('3', example3()), ('4', example4())):
        print('example', name)
        for row in rows:
            print('\t'.join(str(x) for x in row))
