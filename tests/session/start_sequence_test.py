"""The random trial starts against a computation of their own: NumPy's
legacy RandomState is seeded as std::mt19937 is, and its raw 32-bit outputs
go through the mapping ptalvik documents (a draw of 0 or 1 for which of a
pair comes first, 0 meaning below; sizes uniform from 2 to a third of the base
radius; outputs of an incomplete last round of the range drawn again)."""
import subprocess
import sys

import numpy as np


def expected(seed, base_radius, count):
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


def main(program):
    cases = [(7, 58, 12), (0, 360, 40), (4294967295, 5, 9), (12345, 1000, 101)]
    for seed, base_radius, count in cases:
        out = subprocess.run([program, str(seed), str(base_radius), str(count)],
                             check=True, capture_output=True, text=True).stdout
        got = [int(line) for line in out.split()]
        want = expected(seed, base_radius, count)
        if got != want:
            sys.exit(f"seed {seed}, base radius {base_radius}: {got} != {want}")
    print(f"start_sequence_test: {len(cases)} sequences as computed independently")


main(sys.argv[1])
