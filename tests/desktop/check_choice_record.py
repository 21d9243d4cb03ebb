"""Checks the record of a forced-choice session of the desktop test against
what the simulated observer saw on the screen and answered.
Usage: check_choice_record.py RECORD KIND BASE_RADIUS ARGS... -- ANSWER...
  constant  BASE SEED LEVELS REPEAT [partial]  (LEVELS in pixels, "a,b,c")
  staircase BASE SEED BELOW,ABOVE UP/DOWN REVERSALS MAX_TRIALS
  psi       BASE TRIALS LOWEST HIGHEST
  exposure  BASE EXPOSURE_MS                   (constant stimuli 0,4, seed 3)
  design    0 SEED LEVELS REPEAT UP/DOWN REVERSALS MAX_TRIALS CONDITION:PROCEDURE:BASE...
where each ANSWER is "OFFSET:KEY" as the observer measured the offset on
the screen and pressed Left or Right.

The file is read by pandas with no options. The order of constant stimuli
and the staircases' interleaving are worked out here from NumPy's MT19937
(tests/support/start_sequence.py), the staircases' steps and reversals from
the answers, independently of the program."""
import os
import re
import sys

import numpy as np
import pandas as pd

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from start_sequence import drawing  # noqa: E402

COLUMNS = [
    "participant", "session", "trial", "practice", "started_at", "response_ms", "client_width",
    "client_height", "screen_dpi", "mm_per_px", "platform", "seed", "version", "procedure",
    "staircase", "test_offset", "left_diameter_px", "right_diameter_px", "answer", "reversal",
    "exposure_ms", "shown_ms", "psi_pse", "psi_pse_low", "psi_pse_high", "stop_reversals",
    "stop_max_trials",
]
STOP = ["stop_reversals", "stop_max_trials"]


def fail(message):
    sys.exit(f"check_choice_record: {message}")


def drawing_with_seeds(seed, count):
    """The session's draws from `seed` after the first `count` raw outputs,
    which seed each designed condition's procedure, and those seeds."""
    raw = np.random.RandomState(seed)._bit_generator
    seeds = [int(raw.random_raw()) for _ in range(count)]

    def between(lowest, highest):
        span = highest - lowest + 1
        limit = 2**32 - 2**32 % span
        while True:
            drawn = int(raw.random_raw())
            if drawn < limit:
                return lowest + drawn % span

    return between, seeds


class Constant:
    """Every level `repeat` times, in blocks shuffled by Fisher and Yates
    from the last place down."""

    def __init__(self, seed, levels, repeat):
        between = drawing(seed)
        self.order = []
        for _ in range(repeat):
            block = list(levels)
            for i in range(len(block) - 1, 0, -1):
                j = between(0, i)
                block[i], block[j] = block[j], block[i]
            self.order += block

    def finished(self):
        return not self.order

    def next(self):
        return float("nan"), self.order[0]

    def take(self, larger):
        self.order.pop(0)
        return 0


class Staircases:
    """Two one-up one-down staircases from the lowest and the highest start,
    interleaved at random until each has its reversals or the trials run
    out; "larger" steps down, the other answer up, each reversal taking the
    next size, never below one pixel of radius."""

    def __init__(self, seed, starts, up, down, reversals, most, base):
        self.between = drawing(seed)
        self.tracks = [{"offset": min(starts), "direction": 0, "reversals": 0, "label": "below"},
                       {"offset": max(starts), "direction": 0, "reversals": 0, "label": "above"}]
        self.up, self.down, self.reversals, self.most = up, down, reversals, most
        self.floor = 1 - base
        self.trials = 0
        for track in self.tracks:
            track["offset"] = max(self.floor, track["offset"])

    def done(self, track):
        return track["reversals"] >= self.reversals

    def finished(self):
        return self.trials >= self.most or all(self.done(t) for t in self.tracks)

    def next(self):
        below, above = self.tracks
        if self.done(below) or self.done(above):
            self.current = above if self.done(below) else below
        else:
            self.current = self.tracks[self.between(0, 1)]
        return self.current["label"], self.current["offset"]

    def take(self, larger):
        track = self.current
        self.trials += 1
        direction = -1 if larger else 1
        reversal = track["direction"] not in (0, direction)
        track["reversals"] += reversal
        track["direction"] = direction
        sizes = self.down if larger else self.up
        size = sizes[min(track["reversals"], len(sizes) - 1)]
        track["offset"] = max(self.floor, track["offset"] + direction * size)
        return int(reversal)


def same(a, b):
    """Equal, or both empty cells (NaN as pandas reads them)."""
    return a == b or (a != a and b != b)


def replay(frame, procedures, pick, larger):
    """Each row against what the procedures offer for the answers before
    it: (staircase, test_offset, reversal); `pick` chooses each trial's
    procedure among those not yet finished. Whether all are done after."""
    for i, row in frame.iterrows():
        open_ = [p for p in procedures if not p.finished()]
        if not open_:
            fail(f"row {i + 1}: a trial after the procedures were done")
        procedure = pick(open_, row)
        label, offset = procedure.next()
        reversal = procedure.take(larger[i])
        got = (row["staircase"], row["test_offset"], row["reversal"])
        if not same(label, got[0]) or (offset, reversal) != got[1:]:
            fail(f"row {i + 1}: {got}, not {(label, offset, reversal)}")
    if not all(p.finished() for p in procedures):
        fail(f"the session ended after {len(frame)} trials, before its procedures were done")


def check_common(frame, answers, bases):
    for i, row in frame.iterrows():
        offset, key = answers[i][:2]
        base = bases[i]
        want = {
            "participant": "P01", "session": "A", "trial": i + 1, "practice": 0,
            "client_width": 1024, "client_height": 768, "screen_dpi": 96, "platform": "xcb",
            "test_offset": offset, "answer": key.lower(),
            "left_diameter_px": 2 * (base + offset), "right_diameter_px": 2 * base,
        }
        got = {name: row[name] for name in want}
        if got != want:
            fail(f"row {i + 1}: {got}, not {want}")
        if not 0 < row["response_ms"] < 60000 or not row["mm_per_px"] > 0:
            fail(f"row {i + 1}: response_ms {row['response_ms']}, mm_per_px {row['mm_per_px']}")
        if not re.fullmatch(r"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z", row["started_at"]):
            fail(f"row {i + 1}: started_at {row['started_at']}")
    if not pd.to_datetime(frame["started_at"]).is_monotonic_increasing:
        fail("the trials' start times do not increase")


def empty(frame, names):
    for name in names:
        if not frame[name].isna().all():
            fail(f"{name} is not empty: {list(frame[name])}")


def check_stop(row, reversals, most):
    """A staircase's row states the stopping rule it was given."""
    got = (row["stop_reversals"], row["stop_max_trials"])
    if got != (int(reversals), int(most)):
        fail(f"trial {row['trial']}: stop_reversals, stop_max_trials {got}, "
             f"not {(int(reversals), int(most))}")


def check_design(frame, answers, seed, levels, repeat, steps, reversals, most, *conditions):
    """A designed session: CONDITION:PROCEDURE:BASE_RADIUS for each
    condition in the design's order, each answer OFFSET:KEY:CONDITION."""
    design = [c.split(":") for c in conditions]
    names = [name for name, _, _ in design]
    bases = {name: int(base) for name, _, base in design}
    columns = list(frame.columns)
    if columns[:len(COLUMNS)] != COLUMNS or columns[len(COLUMNS)] != "condition":
        fail(f"columns {columns}")
    seen = [condition for _, _, condition in answers]
    if list(frame["condition"]) != seen:
        fail(f"conditions {list(frame['condition'])}, not those seen {seen}")
    check_common(frame, answers, [bases[c] for c in seen])
    between, seeds = drawing_with_seeds(int(seed), len(design))
    levels = [int(v) for v in levels.split(",")]
    up, down = ([int(v) for v in part.split(",")] for part in steps.split("/"))
    procedures = []
    for (name, procedure, base), own in zip(design, seeds):
        if procedure == "constant":
            procedures.append(Constant(own, levels, int(repeat)))
        else:
            procedures.append(Staircases(own, levels, up, down, int(reversals), int(most),
                                         int(base)))
        procedures[-1].name = name
        procedures[-1].kind = procedure

    def pick(open_, row):
        chosen = open_[between(0, len(open_) - 1)]
        if chosen.name != row["condition"]:
            fail(f"trial {row['trial']}: condition {row['condition']}, not {chosen.name}")
        if row["procedure"] != chosen.kind:
            fail(f"trial {row['trial']}: procedure {row['procedure']}, not {chosen.kind}")
        if chosen.kind == "staircase":
            check_stop(row, reversals, most)
        elif not (row[STOP].isna().all()):
            fail(f"trial {row['trial']}: a stopping rule in {chosen.kind}: {list(row[STOP])}")
        return chosen

    larger = [key == "Left" for _, key, _ in answers]
    replay(frame, procedures, pick, larger)
    if set(frame["condition"]) != set(names):
        fail(f"not every condition was shown: {set(frame['condition'])}")


def main(record, kind, base, *rest):
    base = int(base)
    split = rest.index("--")
    args, answers = rest[:split], rest[split + 1:]
    answers = [(int(a.split(":")[0]),) + tuple(a.split(":")[1:]) for a in answers]
    frame = pd.read_csv(record)
    if len(frame) != len(answers):
        fail(f"{len(frame)} rows for {len(answers)} answers")
    if kind == "design":
        return check_design(frame, answers, *args)
    check_common(frame, answers, [base] * len(frame))
    if list(frame.columns) != COLUMNS:
        fail(f"columns {list(frame.columns)}")
    offsets = list(frame["test_offset"])
    larger = [key == "Left" for _, key in answers]  # the adjustable circle is the left one
    first = lambda open_, row: open_[0]  # noqa: E731 (one procedure)
    if kind in ("constant", "exposure"):
        if kind == "constant":
            seed, levels, repeat = int(args[0]), [int(v) for v in args[1].split(",")], int(args[2])
            partial = len(args) > 3
        else:
            seed, levels, repeat, partial = 3, [0, 4], 1, False
        constant = Constant(seed, levels, repeat)
        if partial:
            constant.order = constant.order[:len(frame)]
        replay(frame, [constant], first, larger)
        if set(frame["procedure"]) != {"constant"}:
            fail("procedure")
        empty(frame, ["staircase", "psi_pse", "psi_pse_low", "psi_pse_high"] + STOP)
        if set(frame["seed"]) != {seed}:
            fail(f"seed {set(frame['seed'])}")
        if kind == "constant":
            empty(frame, ["exposure_ms", "shown_ms"])
        else:
            exposure = int(args[0])
            if list(frame["exposure_ms"]) != [exposure] * len(frame):
                fail(f"exposure_ms {list(frame['exposure_ms'])}")
            shown = list(frame["shown_ms"])
            # The first answered after the figures had gone, the second before.
            if not exposure <= shown[0] < exposure + 300 or not 0 < shown[1] < exposure:
                fail(f"shown_ms {shown} for an exposure of {exposure} ms")
            if not shown[1] <= frame["response_ms"][1]:
                fail("the figures were shown longer than the trial took")
    elif kind == "staircase":
        seed = int(args[0])
        starts = [int(v) for v in args[1].split(",")]
        up, down = ([int(v) for v in part.split(",")] for part in args[2].split("/"))
        staircases = Staircases(seed, starts, up, down, int(args[3]), int(args[4]), base)
        replay(frame, [staircases], first, larger)
        if set(frame["procedure"]) != {"staircase"}:
            fail("procedure")
        empty(frame, ["exposure_ms", "shown_ms", "psi_pse", "psi_pse_low", "psi_pse_high"])
        for _, row in frame.iterrows():
            check_stop(row, args[3], args[4])
    elif kind == "psi":
        trials, lowest, highest = (int(v) for v in args)
        if len(frame) != trials or not all(lowest <= o <= highest for o in offsets):
            fail(f"psi's levels {offsets}")
        if set(frame["procedure"]) != {"psi"}:
            fail("procedure")
        for i, row in frame.iterrows():
            if not row["psi_pse_low"] <= row["psi_pse"] <= row["psi_pse_high"]:
                fail(f"row {i + 1}: PSE {row['psi_pse']} outside its interval")
        widths = list(frame["psi_pse_high"] - frame["psi_pse_low"])
        if not widths[-1] < widths[0]:
            fail(f"the interval did not narrow: {widths}")
        empty(frame, ["staircase", "exposure_ms", "shown_ms"] + STOP)
    else:
        fail(f"no such kind {kind}")


if __name__ == "__main__":
    main(*sys.argv[1:])
