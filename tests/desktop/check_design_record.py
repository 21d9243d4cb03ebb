"""Checks a designed session of the desktop test against what was played.
Usage: check_design_record.py RECORD DESIGN SEED REPEAT WIDTH HEIGHT
                              BASE_RADIUS... -- TRIAL...
with one base radius per condition of DESIGN (in its order, from
ptalvik-render --layout) and each TRIAL's presses as "SMALLER:LARGER".

The file is read by pandas with no options; the order and starts are worked
out here from NumPy's MT19937 (tests/support/start_sequence.py)."""
import csv
import os
import sys

import pandas as pd

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from start_sequence import expected_design  # noqa: E402

DEFAULTS = {
    "reference_side": "right", "reference_ring_count": "6", "reference_ring_distance": "2.7",
    "reference_ring_radius": "1.3", "adjustable_ring_count": "6", "adjustable_ring_gap": "0.4",
    "adjustable_ring_radius": "0.2", "base_radius_factor": "0.5",
}


def fail(message):
    sys.exit(f"check_design_record: {message}")


def main(record, design_path, seed, repeat, width, height, *rest):
    split = rest.index("--")
    bases = [int(b) for b in rest[:split]]
    presses = [tuple(int(n) for n in t.split(":")) for t in rest[split + 1:]]
    with open(design_path, newline="") as file:
        design = list(csv.DictReader(file))
    frame = pd.read_csv(record, dtype=str, keep_default_na=False)
    columns = list(frame.columns)
    if columns[20:] != ["condition"] + list(DEFAULTS) or len(columns) != 29:
        fail(f"columns {columns}")
    want = expected_design(int(seed), bases, int(repeat), 0)
    if len(frame) != len(want) or len(presses) != len(want):
        fail(f"{len(frame)} rows, {len(presses)} trials played, {len(want)} designed")
    for i, row in frame.iterrows():
        condition, start = want[i]
        smaller, larger = presses[i]
        final = start - smaller + larger
        base = bases[condition]
        wanted = {
            "trial": str(i + 1), "practice": "0", "start_offset": str(start),
            "final_offset": str(final), "left_diameter_px": str(2 * (base + final)),
            "right_diameter_px": str(2 * base), "presses_smaller": str(smaller),
            "presses_larger": str(larger), "client_width": width, "client_height": height,
            "seed": seed, "condition": design[condition]["condition"],
        }
        for name, default in DEFAULTS.items():
            wanted[name] = design[condition].get(name, default)
        got = {name: row[name] for name in wanted}
        if got != wanted:
            fail(f"row {i + 1}: {got}, not {wanted}")
    print(f"check_design_record: {len(frame)} rows in the order and from the starts of seed "
          f"{seed}: {want}")


main(*sys.argv[1:])
