"""Forced-choice record files as the recorder writes them, for the
ptalvik-report tests: one row per answer."""
from record_fixture import DEFAULT_FIGURE, DESIGN_COLUMNS

COLUMNS = ("participant,session,trial,practice,started_at,response_ms,client_width,"
           "client_height,screen_dpi,mm_per_px,platform,seed,version,procedure,staircase,"
           "test_offset,left_diameter_px,right_diameter_px,answer,reversal,exposure_ms,"
           "shown_ms,psi_pse,psi_pse_low,psi_pse_high,stop_reversals,stop_max_trials").split(",")


def header(designed=False):
    return ",".join(COLUMNS + DESIGN_COLUMNS * designed) + "\n"


def row(participant, trial, offset, larger, base=58, procedure="constant", staircase="",
        reversal=0, session="", practice=0, condition=None, reference_left=False, psi=None,
        stop=(8, 100)):
    """One answer: `larger` says the adjustable circle looked larger. The
    adjustable circle stands on the left unless the reference does; `stop`
    is a staircase's reversals and most trials."""
    adjustable, reference = 2 * (base + offset), 2 * base
    left, right = (reference, adjustable) if reference_left else (adjustable, reference)
    answer = "left" if larger != reference_left else "right"
    psi_cells = ["", "", ""] if psi is None else [f"{v:.3f}" for v in psi]
    cells = [participant, session, trial, practice, f"2027-01-03T21:00:{trial % 60:02d}.250Z",
             900 + 11 * trial, 1920, 1080, 96, "0.2646", "xcb", 7, "1.0", procedure, staircase,
             offset, left, right, answer, reversal, "", ""] + psi_cells
    cells += list(stop) if procedure == "staircase" else ["", ""]
    line = ",".join(str(c) for c in cells)
    if condition is not None:
        figure = DEFAULT_FIGURE.replace("right", "left", 1) if reference_left else DEFAULT_FIGURE
        line += f",{condition},{figure}"
    return line + "\n"


def constant_rows(participant, counts, trials=10, session="", condition=None, base=58,
                  reference_left=False):
    """A constant-stimuli session: at each (level, larger) `larger` of
    `trials` answers say the adjustable circle looked larger, interleaved."""
    rows, number = [], 0
    for repeat in range(trials):
        for level, larger in counts:
            number += 1
            rows.append(row(participant, number, level, repeat < larger, base=base,
                            session=session, condition=condition,
                            reference_left=reference_left))
    return rows


def write(path, rows, designed=False):
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(header(designed) + "".join(rows))
    return path
