"""ptalvik-report's figures against the same figures computed here with
Python's statistics module and scipy, to the precision they are printed with.

Usage: report_figures_test.py PTALVIK_REPORT
"""
import csv
import io
import json
import math
import os
import statistics
import subprocess
import sys
import tempfile
import unicodedata

from scipy import stats

from record_fixture import row, write

REPORT = sys.argv[1]
# The tables and messages compared below are the English ones.
os.environ["PTALVIK_LANGUAGE"] = "en"
DECIMALS = {"t": 3}  # the rest: diameters and percentages to 2 places; p to 4 digits


def class_files(folder):
    """A class: a shared file and files of their own, practice rows, starts
    below, above and at the right circle, one trial only, SD 0, another
    screen's right circle, two sessions of one person, a practice-only
    person and a row cut off at the end."""
    p01 = [row("P01", t, left, start=s, practice=int(t <= 2)) for t, (left, s) in enumerate(
        [(120, -9), (150, 9), (132, -7), (128, 5), (136, -12), (130, 8), (124, -3),
         (138, 14), (126, 0), (134, -5), (129, 6), (131, -8)], start=1)]
    p02 = [row("P02", 1, 140, practice=1, start=4), row("P02", 2, 118, start=-10)]
    p03 = [row("P03", t, 136, start=s) for t, s in enumerate([-4, 7, -9, 3], start=1)]
    p04a = [row("P04", t, left, right=120, start=s, session="S1")
            for t, (left, s) in enumerate([(110, -6), (104, -2), (112, -11)], start=1)]
    p04b = [row("P04", t, left, right=120, start=s, session="S2")
            for t, (left, s) in enumerate([(108, 5), (114, 3), (106, 9)], start=1)]
    p05 = [row("P05", 1, 130, practice=1)]
    shared = write(os.path.join(folder, "shared.csv"), p01 + p02 + p05)
    # A row a power cut left short, ended by the recorder before the next.
    own = write(os.path.join(folder, "p03.csv"), p03[:2] + ["P03,,3,0,2026-12\n"] + p03[2:])
    s1 = write(os.path.join(folder, "p04-s1.csv"), p04a)
    s2 = write(os.path.join(folder, "p04-s2.csv"), p04b + [row("P04", 4, 100)[:30]])
    return [shared, own, s1, s2]


def trials_of(paths):
    """Every complete row of the files, read with Python's csv module."""
    trials = []
    for path in paths:
        with open(path, encoding="utf-8", newline="") as f:
            text = f.read()
        complete = text[:text.rfind("\n") + 1]
        trials += [r for r in csv.DictReader(io.StringIO(complete)) if len(r) == 20
                   and None not in r.values()]
    return trials


def illusion(trial):
    right = int(trial["right_diameter_px"])
    return (right - int(trial["left_diameter_px"])) / right * 100


def spread(values):
    """The SD, 0 where the values differ only by rounding (documented)."""
    if len(values) < 2:
        return None
    sd = statistics.stdev(values)
    return 0 if max(values) - min(values) <= 1e-9 * max(1, abs(statistics.mean(values))) else sd


def interval(values):
    if len(values) < 2:
        return None, None
    if spread(values) == 0:  # documented: an interval of zero width
        return statistics.mean(values), statistics.mean(values)
    return stats.t.interval(0.95, len(values) - 1, loc=statistics.mean(values),
                            scale=stats.sem(values))


def figures(lefts, rights, illusions, below, above):
    low, high = interval(illusions)
    mean = lambda v: statistics.mean(v) if v else None
    return {"mean_left_diameter_px": mean(lefts), "sd_left_diameter_px": spread(lefts),
            "right_diameter_px": mean(rights), "illusion_pct": mean(illusions),
            "sd_illusion_pct": spread(illusions), "illusion_ci95_low_pct": low,
            "illusion_ci95_high_pct": high, "illusion_started_below_pct": mean(below),
            "illusion_started_above_pct": mean(above)}


def measures(trials):
    counted = [t for t in trials if t["practice"] == "0"]
    return ([int(t["left_diameter_px"]) for t in counted],
            [int(t["right_diameter_px"]) for t in counted],
            [illusion(t) for t in counted],
            [illusion(t) for t in counted if int(t["start_offset"]) < 0],
            [illusion(t) for t in counted if int(t["start_offset"]) > 0])


def expected(paths):
    trials = trials_of(paths)
    keys = list(dict.fromkeys((t["participant"], t["session"]) for t in trials))
    groups = []
    for participant, session in keys:
        mine = [t for t in trials if (t["participant"], t["session"]) == (participant, session)]
        m = measures(mine)
        groups.append({"participant": participant, "session": session, "trials": len(m[0]),
                       **figures(*m)})
    people = list(dict.fromkeys(t["participant"] for t in trials))
    per_person = [measures([t for t in trials if t["participant"] == p]) for p in people]
    per_person = [[statistics.mean(v) if v else None for v in m] for m in per_person if m[0]]
    column = lambda i: [m[i] for m in per_person if m[i] is not None]
    pooled = {"participants": len(per_person), "trials": sum(g["trials"] for g in groups),
              **figures(*(column(i) for i in range(5)))}
    means = column(2)
    test = (stats.ttest_1samp(means, 0.0) if len(means) > 1 and spread(means) > 0
            else None)
    pooled.update({"t": test.statistic if test else None, "df": len(means) - 1 if test else None,
                   "p": test.pvalue if test else None})
    return {"participants": groups, "pooled": pooled}


def same(key, ours, theirs):
    if ours is None or theirs is None or isinstance(theirs, str):
        return ours == theirs
    if key == "p":
        return abs(ours - theirs) <= 5.001e-4 * abs(theirs)
    return abs(ours - theirs) <= 0.5 * 10 ** -DECIMALS.get(key, 2) + 1e-9


def compare(ours, theirs, where, failures):
    if set(ours) != set(theirs):
        failures.append(f"{where}: keys {sorted(ours)} != {sorted(theirs)}")
    for key, value in theirs.items():
        if not same(key, ours.get(key), value):
            failures.append(f"{where} {key}: printed {ours.get(key)}, computed {value}")


def run(args):
    done = subprocess.run([REPORT, *args], capture_output=True, text=True, timeout=60)
    assert done.returncode == 0, f"{args}: exit {done.returncode}: {done.stderr}"
    return done


def check_other_formats(paths, document, failures):
    """The CSV and the text table print the figures the JSON does."""
    table = list(csv.DictReader(io.StringIO(run(["--format", "csv", *paths]).stdout)))
    rows = [(r, "participant") for r in document["participants"]] + [(document["pooled"], "pooled")]
    if len(table) != len(rows):
        failures.append(f"CSV has {len(table)} rows, JSON {len(rows)}")
    for cells, (values, kind) in zip(table, rows):
        if cells.pop("row") != kind:
            failures.append(f"CSV row kind is not {kind}")
        for key, cell in cells.items():
            value = values.get(key)
            if not (cell == "" and value is None or cell == str(value) or
                    value is not None and not isinstance(value, str) and float(cell) == value):
                failures.append(f"CSV {key}: {cell!r}, JSON {value!r}")
    pooled = table[-1]
    text = run(paths).stdout
    line = (f"t({pooled['df']}) = {pooled['t']}, p = {pooled['p']}" if pooled["t"]
            else "not defined")
    if line not in text:
        failures.append(f"the text table lacks {line!r}:\n{text}")


def terminal_columns(line):
    """The line as a terminal shows it, one character a column: a wide one
    (kanji, kana) takes two."""
    return "".join(c * (2 if unicodedata.east_asian_width(c) in "WF" else 1) for c in line)


def check_alignment(folder, failures):
    """Each figure column of the text table ends in one column of the
    terminal, with a participant in kanji, in English and in Japanese."""
    path = write(os.path.join(folder, "wide.csv"),
                 [row("山田", 1, 130), row("山田", 2, 128), row("P02", 1, 126, session="A")])
    for language in ("en", "ja"):
        table = [terminal_columns(line) for line in
                 run(["--language", language, path]).stdout.splitlines()[:4]]
        heading = table[0]
        # Headings stand two spaces apart; the first two, the labels, are left-aligned.
        ends = [i for i in range(1, len(heading) + 1)
                if heading[i - 1] != " " and heading[i:i + 2] in ("", "  ")][2:]
        for line in table[1:]:
            if not all(line[end - 1] != " " and line[end:end + 1] in ("", " ") for end in ends):
                failures.append(f"{language}: the columns do not line up:\n" + "\n".join(table))
                break


def check(paths, failures, name):
    done = run(["--format", "json", *paths])
    document = json.loads(done.stdout)
    theirs = expected(paths)
    ours = document["participants"]
    if [(g["participant"], g["session"]) for g in ours] != \
            [(g["participant"], g["session"]) for g in theirs["participants"]]:
        failures.append(f"{name}: rows {ours} != {theirs['participants']}")
    for mine, computed in zip(ours, theirs["participants"]):
        compare(mine, computed, f"{name} {mine['participant']}/{mine['session']}", failures)
    compare(document["pooled"], theirs["pooled"], f"{name} pooled", failures)
    check_other_formats(paths, document, failures)
    return done, document


def main():
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        paths = class_files(folder)
        done, document = check(paths, failures, "class")
        # The figures that must come out undefined, and those that must not.
        by_name = {(g["participant"], g["session"]): g for g in document["participants"]}
        for key, figure, wanted in [(("P02", ""), "sd_left_diameter_px", None),
                                    (("P02", ""), "illusion_ci95_low_pct", None),
                                    (("P03", ""), "sd_left_diameter_px", 0),
                                    (("P03", ""), "illusion_ci95_high_pct", 5.56),
                                    (("P04", "S1"), "illusion_started_above_pct", None),
                                    (("P05", ""), "trials", 0),
                                    (("P05", ""), "illusion_pct", None)]:
            if by_name[key][figure] != wanted:
                failures.append(f"{key} {figure}: {by_name[key][figure]}, not {wanted}")
        for note in [f"{paths[3]}:5: skipped: the last line has no line end",
                     f"{paths[1]}:4: skipped: a row cut short (5 of 20 columns)"]:
            if note not in done.stderr:
                failures.append(f"stderr lacks {note!r}: {done.stderr}")
        # One participant: nothing between participants; two with the same
        # illusion: an SD of 0 between them and no t test.
        alone, _ = check(paths[1:2], failures, "alone")
        twins = write(os.path.join(folder, "twins.csv"),
                      [row("A", 1, 130), row("B", 1, 128), row("B", 2, 132)])
        _, pair = check([twins], failures, "twins")
        if pair["pooled"]["sd_illusion_pct"] != 0 or pair["pooled"]["t"] is not None:
            failures.append(f"twins: {pair['pooled']}")
        check_alignment(folder, failures)
    for failure in failures:
        print("report_figures_test:", failure, file=sys.stderr)
    print(f"report_figures_test: {'failed' if failures else 'passed'}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
