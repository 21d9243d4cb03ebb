"""The random trial starts worked out independently of ptalvik: NumPy's
legacy RandomState is seeded as std::mt19937 is, and its raw 32-bit outputs
go through the mapping ptalvik documents (a draw of 0 or 1 for which of a
pair comes first, 0 meaning below; sizes uniform from 2 to a third of the base
radius; outputs of an incomplete last round of the range drawn again)."""
import numpy as np


def expected_starts(seed, base_radius, count):
    raw = np.random.RandomState(seed)._bit_generator

    def between(lowest, highest):
        span = highest - lowest + 1
        limit = 2**32 - 2**32 % span
        while True:
            drawn = int(raw.random_raw())
            if drawn < limit:
                return lowest + drawn % span

    starts = []
    while len(starts) < count:
        below_first = between(0, 1) == 0
        for below in (below_first, not below_first):
            size = between(2, max(2, base_radius // 3))
            starts.append(-size if below else size)
    return starts[:count]
