"""Checks a recorded session of the desktop test against what was played.
Usage: check_record.py RECORD SECOND_RECORD SUMMARY LAYOUT_JSON WIDTH HEIGHT
                       SEED PLATFORM TRIAL...
where each TRIAL is the presses of one trial as "SMALLER:LARGER:REFUSED".

The file is read by pandas with no options; the starts are worked out here
from NumPy's MT19937 (seeded as std::mt19937 is); the summary's figures are
worked out here with the statistics module."""
import json
import os
import re
import statistics
import sys

import pandas as pd

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from start_sequence import expected_starts  # noqa: E402

EXPECTED_TYPES = {
    "participant": "object", "session": "object", "trial": "int64", "practice": "int64",
    "started_at": "object", "response_ms": "int64", "start_offset": "int64",
    "final_offset": "int64", "left_diameter_px": "int64", "right_diameter_px": "int64",
    "presses_smaller": "int64", "presses_larger": "int64", "presses_refused": "int64",
    "client_width": "int64", "client_height": "int64", "screen_dpi": "int64",
    "mm_per_px": "float64", "platform": "object", "seed": "int64", "version": "float64",
}


def fail(message):
    sys.exit(f"check_record: {message}")


def check_summary(summary, counted):
    left = list(counted["left_diameter_px"])
    right = list(counted["right_diameter_px"])
    wanted = [
        f"Trials: {len(counted)}",
        f"Left diameter: mean {statistics.mean(left):.2f} px, SD {statistics.stdev(left):.2f} px",
        f"Right diameter: mean {statistics.mean(right):.2f} px, SD {statistics.stdev(right):.2f} px",
        "Illusion: %.2f %%" % ((statistics.mean(right) - statistics.mean(left))
                               / statistics.mean(right) * 100),
    ]
    for line in wanted:
        if line not in summary:
            fail(f"the summary lacks {line!r}:\n{summary}")


def main(record, second, summary_path, layout_path, width, height, seed, platform, *trials):
    frame = pd.read_csv(record)
    types = {name: str(kind) for name, kind in frame.dtypes.items()}
    if types != EXPECTED_TYPES:
        fail(f"types {types}")
    presses = [tuple(int(n) for n in t.split(":")) for t in trials]
    if len(frame) != len(presses):
        fail(f"{len(frame)} rows, {len(presses)} trials played")
    base = json.load(open(layout_path))["BaseRadius"]
    want_starts = expected_starts(int(seed), base, len(presses))
    for i, row in frame.iterrows():
        smaller, larger, refused = presses[i]
        want = {
            "participant": "P01", "session": "A", "trial": i + 1, "practice": int(i == 0),
            "start_offset": want_starts[i], "final_offset": want_starts[i] - smaller + larger,
            "presses_smaller": smaller, "presses_larger": larger, "presses_refused": refused,
            "right_diameter_px": 2 * base,
            "left_diameter_px": 2 * (base + want_starts[i] - smaller + larger),
            "client_width": int(width), "client_height": int(height), "screen_dpi": 96,
            "platform": platform, "seed": int(seed), "version": 1.0,
        }
        got = {name: row[name] for name in want}
        if got != want:
            fail(f"row {i + 1}: {got}, not {want}")
        if not 0 < row["response_ms"] < 60000 or not row["mm_per_px"] > 0:
            fail(f"row {i + 1}: response_ms {row['response_ms']}, mm_per_px {row['mm_per_px']}")
        if not re.fullmatch(r"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z", row["started_at"]):
            fail(f"row {i + 1}: started_at {row['started_at']}")
    times = pd.to_datetime(frame["started_at"])
    if not times.is_monotonic_increasing:
        fail("the trials' start times do not increase")
    if list(pd.read_csv(second)["start_offset"]) != list(frame["start_offset"]):
        fail("a second run with the same seed started elsewhere")
    check_summary(open(summary_path).read(), frame[frame["practice"] == 0])
    print(f"check_record: {len(frame)} rows as played, starts {want_starts}")


main(*sys.argv[1:])
