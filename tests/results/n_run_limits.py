# Half-width of the confirmation limit for N runs: Ve1 = 2.0 with 3 df, 24 data, 2 starred df.
import sys, math
sys.path.insert(0, 'tests/support')
import f_quantile as fq
F = fq.f5(3)
ne = 24 / (1 + 2)
for N in (2, 3, 4, 10):
    q = 2.0 * F * (1 / ne + 1 / N)
    print(N, F, round(math.sqrt(q), 4))
