"""Writes fixtures/designed/: a class of designed record files with a viewing
distance, as the recorder writes them, with plausible settings: no illusion
in the control figure, a large one with ring circles near, a smaller one
far, and another size of reference. One participant has no trials far, one
has two sessions, practice trials open some sessions.

Run it to regenerate the committed files: python3 designed_fixture.py
"""
import os
import random

from record_fixture import designed, header, row

# name: (figure columns after the condition, right diameter, mean illusion %)
CONDITIONS = {
    "control": ("right,0,2.7,1.3,0,0.4,0.2,0.5", 144, 0.0),
    "near": ("right,6,2.2,1.3,6,0.4,0.2,0.5", 144, 8.0),
    "far": ("right,6,3.6,1.3,6,0.4,0.2,0.5", 144, 3.0),
    "small": ("left,6,2.7,1.3,6,0.4,0.2,0.4", 116, 6.0),
}
# participant, session, viewing distance (cm), mm per pixel, conditions, repeats, practice
SESSIONS = [
    ("P01", "", "57", "0.2652", list(CONDITIONS), 2, 2),
    ("P02", "S1", "60", "0.2652", list(CONDITIONS), 2, 1),
    ("P02", "S2", "60", "0.2652", list(CONDITIONS), 1, 0),
    ("P03", "", "57.3", "0.2267", list(CONDITIONS), 3, 2),
    ("P04", "", "50", "0.2652", list(CONDITIONS), 2, 0),
    ("P05", "", "65", "0.3108", list(CONDITIONS), 2, 2),
    ("P06", "", "57", "0.2652", ["control", "near", "small"], 2, 1),
]


def trial_row(rng, participant, session, number, condition, practice, distance, mm_per_px,
              bias):
    figure, right, illusion = CONDITIONS[condition]
    wanted = right * (1 - (illusion + bias + rng.gauss(0, 2.5)) / 100)
    left = right + 2 * round((wanted - right) / 2)
    start = rng.choice([-1, 1]) * rng.randint(3, 15)
    cells = row(participant, number, left, right=right, start=start, practice=practice,
                session=session).split(",")
    cells[16] = mm_per_px
    return designed(",".join(cells), condition, figure, distance)


def session_rows(rng, participant, session, distance, mm_per_px, conditions, repeats, practice,
                 bias):
    order = [("control", 1)] * practice
    for _ in range(repeats):
        block = list(conditions)
        rng.shuffle(block)
        order += [(c, 0) for c in block]
    return [trial_row(rng, participant, session, n, c, p, distance, mm_per_px, bias[c])
            for n, (c, p) in enumerate(order, start=1)]


def main():
    rng = random.Random(2026)
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures", "designed")
    os.makedirs(folder, exist_ok=True)
    biases = {}
    for participant, session, distance, mm, conditions, repeats, practice in SESSIONS:
        # Each person's own illusion beside the condition's, the same in
        # every session.
        bias = biases.setdefault(participant, {c: rng.gauss(0, 2) for c in CONDITIONS})
        rows = session_rows(rng, participant, session, distance, mm, conditions, repeats,
                            practice, bias)
        name = participant + (f"-{session}" if session else "") + ".csv"
        with open(os.path.join(folder, name), "w", encoding="utf-8", newline="") as f:
            f.write(header(designed=True, distance=True) + "".join(rows))


if __name__ == "__main__":
    main()
