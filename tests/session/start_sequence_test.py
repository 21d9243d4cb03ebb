"""The random trial starts against a computation of their own
(tests/support/start_sequence.py)."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from start_sequence import expected_starts  # noqa: E402


def main(program):
    cases = [(7, 58, 12), (0, 360, 40), (4294967295, 5, 9), (12345, 1000, 101)]
    for seed, base_radius, count in cases:
        out = subprocess.run([program, str(seed), str(base_radius), str(count)],
                             check=True, capture_output=True, text=True).stdout
        got = [int(line) for line in out.split()]
        want = expected_starts(seed, base_radius, count)
        if got != want:
            sys.exit(f"seed {seed}, base radius {base_radius}: {got} != {want}")
    print(f"start_sequence_test: {len(cases)} sequences as computed independently")


main(sys.argv[1])
