"""A simulated observer for the desktop test's forced-choice sessions. It
reads the trial's test offset off the screen, never from the program: the
middle row through both figures' centres, taken from a screenshot as 8-bit
grey, is scanned outwards from each centre to the outer edges of each
central circle's outline; the two diameters' difference is twice the test
offset. It then answers as an observer with a cumulative Gaussian
psychometric function of its own (PSE and slope in pixels of test offset),
its draw seeded by the trial.
Usage: choice_observer.py ROW.gray LEFT_CENTER_X RIGHT_CENTER_X SEED TRIAL PSE SIGMA
Prints "OFFSET KEY" (KEY Left or Right); exits 1 where the row shows no
circles (the blank, a pause)."""
import math
import random
import sys

DARK = 128


def outer_diameter(row, centre):
    """From the centre to the first dark pixel on each side, then on across
    the outline to its last dark pixel."""
    edges = []
    for step in (-1, 1):
        x = centre
        while 0 <= x < len(row) and row[x] >= DARK:
            x += step
        if not 0 <= x < len(row):
            return None
        while 0 <= x + step < len(row) and row[x + step] < DARK:
            x += step
        edges.append(x)
    return edges[1] - edges[0] + 1


def main(row_path, left_centre, right_centre, seed, trial, pse, sigma):
    row = open(row_path, "rb").read()
    adjustable = outer_diameter(row, int(left_centre))
    reference = outer_diameter(row, int(right_centre))
    if adjustable is None or reference is None or (adjustable - reference) % 2:
        sys.exit(1)
    offset = (adjustable - reference) // 2
    p_left = 0.5 * (1 + math.erf((offset - float(pse)) / (float(sigma) * math.sqrt(2))))
    draw = random.Random(int(seed) * 100003 + int(trial)).random()
    print(offset, "Left" if draw < p_left else "Right")


if __name__ == "__main__":
    main(*sys.argv[1:])
