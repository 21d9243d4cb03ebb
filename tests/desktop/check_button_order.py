#!/usr/bin/python3
"""Reads the program's X requests as xtrace logged them and checks that the
answer buttons reach the screen before each trial's figures.

The canvas's window is the one whose shape gets rectangles: the controls
show through holes in it, drawn into the window beneath it. Whenever its
shape opens holes along the bottom row (where the answer buttons are),
each of those holes must be drawn into beneath (a put covering it) before
the canvas's next put, which brings the figures. Usage:
check_button_order.py TRACE MIN_TRIALS
"""
import re
import sys

REQUEST = re.compile(r"^\d+:<:[0-9a-f]+: *\d+: (?P<name>[A-Za-z-]+)(?:\(\d+(?:,\d+)?\))?: (?P<rest>.*)")
RECT = re.compile(r"\{x=(-?\d+) y=(-?\d+) w=(\d+) h=(\d+)\}")
FIELD = re.compile(r"([a-z-]+)=(0x[0-9a-f]+|-?\d+)")


def bottom_holes(rects):
    """The x ranges of the bottom row that the shape leaves out."""
    height = max(y + h for _, y, _, h in rects)
    width = max(x + w for x, _, w, _ in rects)
    covered = sorted((x, x + w) for x, y, w, h in rects if y + h == height)
    holes, at = [], 0
    for start, end in covered:
        if start > at:
            holes.append((at, start, height))
        at = max(at, end)
    if at < width:
        holes.append((at, width, height))
    return holes


def main():
    trace, min_trials = sys.argv[1], int(sys.argv[2])
    canvas = None
    holes, drawn = [], set()  # the shape's holes, those drawn into since they opened
    openings = checked = 0
    for number, line in enumerate(open(trace, errors="replace"), 1):
        m = REQUEST.match(line)
        if not m:
            continue
        rest = m["rest"]
        if m["name"] == "SHAPE-Request" and rest.startswith("Rectangles"):
            canvas = re.search(r"destination window=(0x[0-9a-f]+)", rest)[1]
            opened = bottom_holes([tuple(map(int, r)) for r in RECT.findall(rest)])
            if len(opened) == 2 and len(holes) < 2:  # both answer buttons shown
                openings += 1
            holes, drawn = opened, drawn & set(opened)
        elif m["name"] == "MIT-SHM-Request" and rest.startswith("PutImage") and canvas:
            f = dict(FIELD.findall(rest))
            pending = [hole for hole in holes if hole not in drawn]
            if f["drawable"] == canvas:
                if pending:
                    print(f"line {number}: the canvas's frame went out before the "
                          f"controls in its holes {pending}", file=sys.stderr)
                    return 1
                checked += 1
                continue
            x, y = int(f["dst-x"]), int(f["dst-y"])
            w, h = int(f["src-width"]), int(f["src-height"])
            drawn |= {hole for hole in pending
                      if x <= hole[0] and hole[1] <= x + w and y + h == hole[2]}
    if openings < min_trials or checked < min_trials:
        print(f"only {openings} trial starts and {checked} frames after them in {trace}",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
