"""Record files as the recorder writes them, for the ptalvik-report tests."""

COLUMNS = ("participant,session,trial,practice,started_at,response_ms,start_offset,"
           "final_offset,left_diameter_px,right_diameter_px,presses_smaller,presses_larger,"
           "presses_refused,client_width,client_height,screen_dpi,mm_per_px,platform,seed,"
           "version").split(",")
HEADER = ",".join(COLUMNS) + "\n"


def row(participant, trial, left, right=144, start=-6, practice=0, session=""):
    """One complete line; the final offset follows from the diameters."""
    final = (left - right) // 2
    cells = [participant, session, trial, practice, f"2026-12-15T21:00:{trial % 60:02d}.250Z",
             1500 + 37 * trial, start, final, left, right, abs(min(0, final - start)),
             max(0, final - start), 0, 1920, 1080, 96, "0.2646", "xcb", 7, "1.0"]
    return ",".join(str(c) for c in cells) + "\n"


def write(path, rows, header=True):
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write((HEADER if header else "") + "".join(rows))
    return path


DESIGN_COLUMNS = ("condition,reference_side,reference_ring_count,reference_ring_distance,"
                  "reference_ring_radius,adjustable_ring_count,adjustable_ring_gap,"
                  "adjustable_ring_radius,base_radius_factor").split(",")
DEFAULT_FIGURE = "right,6,2.7,1.3,6,0.4,0.2,0.5"


def header(designed=False, distance=False):
    """The header of a record with the design's columns, the viewing
    distance's, both or neither."""
    return ",".join(COLUMNS + DESIGN_COLUMNS * designed + ["viewing_distance_cm"] * distance) + "\n"


def designed(line, condition, figure=DEFAULT_FIGURE, distance=None):
    """A row of `row` with the design's cells, and the distance's if given."""
    tail = f",{distance}" if distance else ""
    return line.rstrip("\n") + f",{condition},{figure}{tail}\n"
