#!/usr/bin/env python3
# Figures of worked example 2 in resources/データファイル (example 1 is the 1953 tile data; examples 3
# and 4 are worked out in tests/examples/example_figures.py).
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


if __name__ == '__main__':
    for name, rows in (('2', example2()),):
        print('example', name)
        for row in rows:
            print('\t'.join(str(x) for x in row))
