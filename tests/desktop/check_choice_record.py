"""Checks the record of a forced-choice session of the desktop test against
what the simulated observer saw on the screen and answered.
Usage: check_choice_record.py RECORD KIND BASE_RADIUS ARGS... -- ANSWER...
  constant  BASE SEED LEVELS REPEAT [partial]  (LEVELS in pixels, "a,b,c")
  staircase BASE SEED BELOW,ABOVE UP/DOWN REVERSALS MAX_TRIALS
  psi       BASE TRIALS LOWEST HIGHEST
  exposure  BASE EXPOSURE_MS                   (constant stimuli 0,4, seed 3)
where each ANSWER is "OFFSET:KEY" as the observer measured the offset on
the screen and pressed Left or Right.

The file is read by pandas with no options. The order of constant stimuli
and the staircases' interleaving are worked out here from NumPy's MT19937
(tests/support/start_sequence.py), the staircases' steps and reversals from
the answers, independently of the program."""
import os
import re
import sys

import pandas as pd

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from start_sequence import drawing  # noqa: E402

COLUMNS = [
    "participant", "session", "trial", "practice", "started_at", "response_ms", "client_width",
    "client_height", "screen_dpi", "mm_per_px", "platform", "seed", "version", "procedure",
    "staircase", "test_offset", "left_diameter_px", "right_diameter_px", "answer", "reversal",
    "exposure_ms", "shown_ms", "psi_pse", "psi_pse_low", "psi_pse_high",
]


def fail(message):
    sys.exit(f"check_choice_record: {message}")


def constant_order(seed, levels, repeat):
    between = drawing(seed)
    order = []
    for _ in range(repeat):
        block = list(levels)
        for i in range(len(block) - 1, 0, -1):
            j = between(0, i)
            block[i], block[j] = block[j], block[i]
        order += block
    return order


def staircase_plan(seed, starts, up, down, reversals, most, larger):
    """The staircases' trials as (label, offset, reversal) for the answers
    `larger` (whether the adjustable circle was answered larger), and
    whether the staircases are done after them."""
    between = drawing(seed)
    tracks = [{"offset": starts[0], "direction": 0, "reversals": 0, "label": "below"},
              {"offset": starts[1], "direction": 0, "reversals": 0, "label": "above"}]

    def done(track):
        return track["reversals"] >= reversals

    def finished():
        return len(plan) >= most or (done(tracks[0]) and done(tracks[1]))

    plan = []
    for answer in larger:
        if finished():
            break
        if done(tracks[0]) or done(tracks[1]):
            track = tracks[1] if done(tracks[0]) else tracks[0]
        else:
            track = tracks[between(0, 1)]
        direction = -1 if answer else 1
        reversal = track["direction"] not in (0, direction)
        track["reversals"] += reversal
        track["direction"] = direction
        sizes = down if answer else up
        size = sizes[min(track["reversals"], len(sizes) - 1)]
        plan.append((track["label"], track["offset"], int(reversal)))
        track["offset"] = max(1 - base_radius, track["offset"] + direction * size)
    return plan, finished()


def check_common(frame, answers, base):
    if list(frame.columns) != COLUMNS:
        fail(f"columns {list(frame.columns)}")
    for i, row in frame.iterrows():
        offset, key = answers[i]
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


def main(record, kind, base, *rest):
    global base_radius
    base_radius = base = int(base)
    split = rest.index("--")
    args, answers = rest[:split], rest[split + 1:]
    answers = [(int(a.split(":")[0]), a.split(":")[1]) for a in answers]
    frame = pd.read_csv(record)
    if len(frame) != len(answers):
        fail(f"{len(frame)} rows for {len(answers)} answers")
    check_common(frame, answers, base)
    offsets = list(frame["test_offset"])
    larger = [key == "Left" for _, key in answers]  # the adjustable circle is the left one
    if kind in ("constant", "exposure"):
        if kind == "constant":
            seed, levels, repeat = int(args[0]), [int(v) for v in args[1].split(",")], int(args[2])
            partial = len(args) > 3
        else:
            seed, levels, repeat, partial = 3, [0, 4], 1, False
        want = constant_order(seed, levels, repeat)
        if partial:
            want = want[:len(offsets)]
        if offsets != want:
            fail(f"test offsets {offsets}, not {want} from seed {seed}")
        if set(frame["procedure"]) != {"constant"} or set(frame["reversal"]) != {0}:
            fail("procedure or reversal")
        empty(frame, ["staircase", "psi_pse", "psi_pse_low", "psi_pse_high"])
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
        plan, finished = staircase_plan(seed, starts, up, down, int(args[3]), int(args[4]),
                                        larger)
        got = list(zip(frame["staircase"], frame["test_offset"], frame["reversal"]))
        if got != plan:
            fail(f"staircase trials {got}, not {plan}")
        if not finished:
            fail(f"the session ended after {len(frame)} trials, before the staircases were done")
        empty(frame, ["exposure_ms", "shown_ms", "psi_pse", "psi_pse_low", "psi_pse_high"])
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
        empty(frame, ["staircase", "exposure_ms", "shown_ms"])
    else:
        fail(f"no such kind {kind}")


if __name__ == "__main__":
    main(*sys.argv[1:])
