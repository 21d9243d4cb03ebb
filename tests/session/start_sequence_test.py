"""The random trial starts, and a designed session's order and starts,
against a computation of their own (tests/support/start_sequence.py)."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from collections import Counter  # noqa: E402

from start_sequence import expected_design, expected_starts  # noqa: E402


def main(program):
    cases = [(7, 58, 12), (0, 360, 40), (4294967295, 5, 9), (12345, 1000, 101)]
    for seed, base_radius, count in cases:
        out = subprocess.run([program, str(seed), str(base_radius), str(count)],
                             check=True, capture_output=True, text=True).stdout
        got = [int(line) for line in out.split()]
        want = expected_starts(seed, base_radius, count)
        if got != want:
            sys.exit(f"seed {seed}, base radius {base_radius}: {got} != {want}")
    designs = [(7, [58, 40, 90], 2, 1), (0, [300], 5, 0), (99, [20, 30, 40, 50, 60], 4, 3),
               (4294967295, [5, 500, 70, 71, 72, 73, 74, 75], 6, 2)]
    for seed, bases, repeat, practice in designs:
        out = subprocess.run([program, "--design", str(seed), str(repeat), str(practice)]
                             + [str(b) for b in bases],
                             check=True, capture_output=True, text=True).stdout
        got = [tuple(int(n) for n in line.split()) for line in out.splitlines()]
        want = expected_design(seed, bases, repeat, practice)
        if got != want:
            sys.exit(f"design seed {seed}: {got} != {want}")
        # Balanced: each block holds every condition once; each condition's
        # starts below and above alike, to one.
        designed = got[practice:]
        for block in range(repeat):
            if sorted(c for c, _ in designed[block * len(bases):(block + 1) * len(bases)]) \
                    != list(range(len(bases))):
                sys.exit(f"design seed {seed}: block {block} is not one of each condition")
        below = Counter(c for c, s in designed if s < 0)
        for condition in range(len(bases)):
            if abs(2 * below[condition] - repeat) > 1:
                sys.exit(f"design seed {seed}: condition {condition} starts below "
                         f"{below[condition]} times of {repeat}")
    print(f"start_sequence_test: {len(cases)} sequences and {len(designs)} designs "
          "as computed independently")


main(sys.argv[1])
