"""ptalvik-report on designed records: the figures per participant, session
and condition, pooled per condition, the repeated-measures ANOVA and the
paired t tests against control, and the sizes in millimetres and degrees of
visual angle, against the same computed here with scipy, statsmodels'
AnovaRM and Python's math, on the fixture class in fixtures/designed
(designed_fixture.py). Then the other shapes a record may have.

Usage: report_conditions_test.py PTALVIK_REPORT
"""
import csv
import glob
import io
import json
import math
import os
import statistics
import sys
import tempfile

import pandas
from scipy import stats
from statsmodels.stats.anova import AnovaRM

from record_fixture import row, write
from report_figures_test import compare, figures, illusion, measures, run, same

FIXTURES = sorted(glob.glob(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                         "fixtures", "designed", "*.csv")))
SIZE_DECIMALS = {"mm": 2, "deg": 3}
# The text compared below is the English one.
os.environ["PTALVIK_LANGUAGE"] = "en"


def read(paths):
    trials = []
    for path in paths:
        with open(path, encoding="utf-8", newline="") as f:
            trials += list(csv.DictReader(f))
    return trials


def order(trials):
    named = sorted({t["condition"] for t in trials} - {"control"})
    return (["control"] if any(t["condition"] == "control" for t in trials) else []) + named


def degrees(mm, distance_cm):
    return math.degrees(2 * math.atan(mm / (2 * distance_cm * 10)))


def sizes(trials):
    """The diameters in mm and degrees, where every trial counted has them."""
    counted = [t for t in trials if t["practice"] == "0"]
    if not counted or any(not t["mm_per_px"] or not t.get("viewing_distance_cm")
                          for t in counted):
        return {}
    mm = lambda t, c: int(t[c]) * float(t["mm_per_px"])
    left_mm = [mm(t, "left_diameter_px") for t in counted]
    left_deg = [degrees(mm(t, "left_diameter_px"), float(t["viewing_distance_cm"]))
                for t in counted]
    return sized(left_mm, left_deg, [mm(t, "right_diameter_px") for t in counted],
                 [degrees(mm(t, "right_diameter_px"), float(t["viewing_distance_cm"]))
                  for t in counted])


def sized(left_mm, left_deg, right_mm, right_deg):
    sd = lambda v: statistics.stdev(v) if len(v) > 1 else None
    return {"mean_left_diameter_mm": statistics.mean(left_mm), "sd_left_diameter_mm": sd(left_mm),
            "right_diameter_mm": statistics.mean(right_mm),
            "mean_left_diameter_deg": statistics.mean(left_deg),
            "sd_left_diameter_deg": sd(left_deg),
            "right_diameter_deg": statistics.mean(right_deg)}


def none_sized():
    return dict.fromkeys(sized([0], [0], [0], [0]))


def expected(paths):
    trials = read(paths)
    conditions = order(trials)
    with_distance = any(t.get("viewing_distance_cm") for t in trials)
    pairs = list(dict.fromkeys((t["participant"], t["session"]) for t in trials))
    rows = []
    for participant, session in pairs:
        for condition in conditions:
            mine = [t for t in trials if (t["participant"], t["session"], t["condition"]) ==
                    (participant, session, condition)]
            if not mine:
                continue
            m = measures(mine)
            group = {"participant": participant, "session": session, "condition": condition,
                     "trials": len(m[0]), **figures(*m)}
            if with_distance:
                group.update({**none_sized(), **sizes(mine)})
            rows.append(group)
    people = list(dict.fromkeys(t["participant"] for t in trials))
    pooled = []
    for condition in conditions:
        per_person = []
        for p in people:
            mine = [t for t in trials if (t["participant"], t["condition"]) == (p, condition)]
            m = measures(mine)
            if m[0]:
                per_person.append(([statistics.mean(v) if v else None for v in m], sizes(mine)))
        column = lambda i: [m[i] for m, _ in per_person if m[i] is not None]
        one = {"condition": condition, "participants": len(per_person),
               "trials": sum(g["trials"] for g in rows if g["condition"] == condition),
               **figures(*(column(i) for i in range(5)))}
        if with_distance:
            one.update(none_sized())
            if all(s for _, s in per_person):
                one.update(sized(*([s[k] for _, s in per_person] for k in (
                    "mean_left_diameter_mm", "mean_left_diameter_deg", "right_diameter_mm",
                    "right_diameter_deg"))))
        test = stats.ttest_1samp(column(2), 0.0) if len(column(2)) > 1 else None
        one.update({"t": test.statistic if test else None,
                    "df": len(column(2)) - 1 if test else None,
                    "p": test.pvalue if test else None})
        pooled.append(one)
    return rows, pooled, tests(trials, conditions)


def tests(trials, conditions):
    """statsmodels' AnovaRM over the participants with trials in every
    condition, on the trials themselves (it takes each cell's mean); scipy's
    paired t test of each condition against control."""
    counted = pandas.DataFrame(
        [{"participant": t["participant"], "condition": t["condition"], "illusion": illusion(t)}
         for t in trials if t["practice"] == "0"])
    cells = counted.groupby(["participant", "condition"]).illusion.mean().unstack()
    complete = cells.dropna()
    anova = {"participants": len(complete), "conditions": len(conditions),
             "F": None, "df_conditions": None, "df_error": None, "p": None}
    if len(complete) > 1 and len(conditions) > 1:
        table = AnovaRM(counted[counted.participant.isin(complete.index)], "illusion",
                        "participant", within=["condition"], aggregate_func="mean").fit()
        line = table.anova_table.loc["condition"]
        anova.update({"F": line["F Value"], "df_conditions": int(line["Num DF"]),
                      "df_error": int(line["Den DF"]), "p": line["Pr > F"]})
    paired = []
    for condition in conditions if "control" in conditions else []:
        if condition == "control":
            continue
        both = cells[[condition, "control"]].dropna()
        difference = both[condition] - both["control"]
        test = stats.ttest_rel(both[condition], both["control"]) if len(both) > 1 else None
        low, high = (stats.t.interval(0.95, len(both) - 1, loc=difference.mean(),
                                      scale=stats.sem(difference)) if test else (None, None))
        paired.append({"condition": condition, "against": "control", "participants": len(both),
                       "difference_pct": difference.mean() if len(both) else None,
                       "sd_difference_pct": difference.std() if len(both) > 1 else None,
                       "difference_ci95_low_pct": low, "difference_ci95_high_pct": high,
                       "t": test.statistic if test else None, "df": len(both) - 1 if test else None,
                       "p": test.pvalue if test else None})
    return anova, paired


def within(key, ours, theirs):
    unit = key.rsplit("_", 1)[-1]
    if unit in SIZE_DECIMALS and ours is not None and theirs is not None:
        return abs(ours - theirs) <= 0.5 * 10 ** -SIZE_DECIMALS[unit] + 1e-9
    if key == "F" and ours is not None and theirs is not None:
        return abs(ours - theirs) <= 0.0005 + 1e-9
    return same(key, ours, theirs)


def compare_all(name, document, theirs, failures):
    rows, pooled, (anova, paired) = theirs
    for label, ours, computed in [("rows", document["participants"], rows),
                                  ("conditions", document["conditions"], pooled),
                                  ("paired tests", document["paired_t_tests"], paired)]:
        if len(ours) != len(computed):
            failures.append(f"{name}: {len(ours)} {label}, computed {len(computed)}")
        for mine, one in zip(ours, computed):
            labels = [mine[k] for k in ("participant", "session", "condition") if k in mine]
            where = f"{name} {'/'.join(labels)}"
            check(mine, one, where, failures)
    check(document["anova"], anova, f"{name} anova", failures)


def check(ours, theirs, where, failures):
    if set(ours) != set(theirs):
        failures.append(f"{where}: keys {sorted(set(ours) ^ set(theirs))} differ")
    for key, value in theirs.items():
        if not within(key, ours.get(key), value):
            failures.append(f"{where} {key}: printed {ours.get(key)}, computed {value}")


def check_csv_and_text(paths, document, failures):
    """The CSV carries the JSON's figures row for row; the text its tests."""
    table = list(csv.DictReader(io.StringIO(run(["--format", "csv", *paths]).stdout)))
    rows = ([("participant", r) for r in document["participants"]] +
            [("pooled", r) for r in document["conditions"]] + [("anova", document["anova"])] +
            [("paired_t", r) for r in document["paired_t_tests"]])
    if [r["row"] for r in table] != [kind for kind, _ in rows]:
        failures.append(f"CSV rows {[r['row'] for r in table]}")
    for cells, (_, values) in zip(table, rows):
        for key, value in values.items():
            cell = cells.get(key)
            if not (cell == "" and value is None or cell == str(value) or
                    isinstance(value, (int, float)) and float(cell) == value):
                failures.append(f"CSV {key}: {cell!r}, JSON {value!r}")
    text = run(paths).stdout
    anova = document["anova"]
    lines = [f"F({anova['df_conditions']}, {anova['df_error']}) = {anova['F']:.3f}, "
             f"p = {anova['p']}"]
    lines += [f"{t['condition']} against control, {t['participants']} participants with both: "
              f"t({t['df']}) = {t['t']:.3f}, p = {t['p']}" for t in document["paired_t_tests"]]
    lines += [f"over participants, {c['condition']}: t({c['df']}) = {c['t']:.3f}"
              for c in document["conditions"] if c["t"] is not None]
    for line in lines:
        if line not in text:
            failures.append(f"the text lacks {line!r}:\n{text}")


def reshaped(folder, paths, keep):
    """The fixture files with only the columns `keep` chooses."""
    out = []
    for path in paths:
        with open(path, encoding="utf-8", newline="") as f:
            lines = list(csv.reader(f))
        columns = [i for i, name in enumerate(lines[0]) if keep(name)]
        target = os.path.join(folder, os.path.basename(path))
        with open(target, "w", encoding="utf-8", newline="") as f:
            f.write("".join(",".join(line[i] for i in columns) + "\n" for line in lines))
        out.append(target)
    return out


def other_shapes(folder, failures):
    """Designed without a distance: no sizes, the same figures; a distance
    without a design: the plain report plus the sizes, none for a screen of
    unknown size; one condition and no control: no ANOVA, no paired tests."""
    designed = json.loads(run(["--format", "json", *FIXTURES]).stdout)
    os.makedirs(os.path.join(folder, "bare"))
    bare = reshaped(os.path.join(folder, "bare"), FIXTURES,
                    lambda name: name != "viewing_distance_cm")
    document = json.loads(run(["--format", "json", *bare]).stdout)
    compare_all("without distance", document, expected(bare), failures)
    strip = lambda rows: [{k: v for k, v in r.items() if not k.endswith(("_mm", "_deg"))}
                          for r in rows]
    if strip(designed["participants"]) != document["participants"] or \
            strip(designed["conditions"]) != document["conditions"]:
        failures.append("without distance: other figures than with it")

    plain = [row("A", 1, 130), row("A", 2, 134, start=5), row("B", 1, 128),
             row("B", 2, 126, start=8)]
    plain_path = write(os.path.join(folder, "plain.csv"), plain)
    distance = os.path.join(folder, "distance.csv")
    with open(plain_path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    lines = [lines[0] + ",viewing_distance_cm"] + [line + ",57" for line in lines[1:]]
    lines[3] = lines[3].replace(",0.2646,", ",,")  # B's screen gave no size
    with open(distance, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    with_sizes = json.loads(run(["--format", "json", distance]).stdout)
    without = json.loads(run(["--format", "json", plain_path]).stdout)
    if strip(with_sizes["participants"]) != without["participants"] or \
            strip([with_sizes["pooled"]]) != [without["pooled"]]:
        failures.append("a distance changes the other figures")
    a, b = with_sizes["participants"]
    theirs = {**sized([130 * 0.2646, 134 * 0.2646], [degrees(130 * 0.2646, 57),
                                                     degrees(134 * 0.2646, 57)],
                      [144 * 0.2646] * 2, [degrees(144 * 0.2646, 57)] * 2)}
    check({k: a[k] for k in theirs}, theirs, "distance A", failures)
    if b["mean_left_diameter_deg"] is not None or \
            with_sizes["pooled"]["right_diameter_mm"] is not None:
        failures.append(f"sizes without a screen size: {b}, {with_sizes['pooled']}")

    single = os.path.join(folder, "single.csv")
    with open(single, "w", encoding="utf-8") as f:
        for i, path in enumerate(FIXTURES):
            with open(path, encoding="utf-8") as part:
                lines = part.readlines()
            f.write("".join(lines[:1] * (i == 0) + [x for x in lines if ",control," in x]))
    document = json.loads(run(["--format", "json", single]).stdout)
    if document["anova"]["F"] is not None or document["paired_t_tests"] or \
            "not defined with a single condition" not in run([single]).stdout:
        failures.append(f"one condition: {document['anova']}, {document['paired_t_tests']}")


def main():
    failures = []
    document = json.loads(run(["--format", "json", *FIXTURES]).stdout)
    theirs = expected(FIXTURES)
    compare_all("class", document, theirs, failures)
    anova = document["anova"]
    # The fixture's effect must be there to be found: a weak check would pass
    # on a report that printed nothing significant.
    if not (anova["participants"] == 5 and anova["p"] is not None and anova["p"] < 0.01):
        failures.append(f"the class's ANOVA: {anova}")
    check_csv_and_text(FIXTURES, document, failures)
    with tempfile.TemporaryDirectory() as folder:
        other_shapes(folder, failures)
    for failure in failures:
        print("report_conditions_test:", failure, file=sys.stderr)
    print(f"report_conditions_test: {len(document['participants'])} rows, "
          f"{len(document['conditions'])} conditions, F({anova['df_conditions']}, "
          f"{anova['df_error']}) = {anova['F']}, p = {anova['p']}; "
          f"{'failed' if failures else 'passed'}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
