"""ptalvik-report on forced-choice records: its fits against statsmodels and
scipy at the precision printed, the answers of either side read alike, a
staircase's reversals, the class pooled and the two methods compared (scipy's
t tests), the bootstrap repeated from its seed, and every refusal.

Usage: report_choice_test.py PTALVIK_REPORT [--no-plot]"""
import csv
import io
import json
import os
import subprocess
import sys
import tempfile

import numpy as np
import statsmodels.api as sm
from scipy import stats

import choice_fixture as choice
import record_fixture as adjustment

REPORT = sys.argv[1]
HERE = os.path.dirname(os.path.abspath(__file__))
LEVELS = list(range(-14, 5, 3))
COUNTS = {"P01": [0, 1, 2, 5, 8, 9, 10], "P02": [1, 1, 2, 5, 8, 9, 9],
          "P03": [0, 0, 1, 3, 6, 8, 10]}
ADJUSTED = {"P01": [108, 104, 110], "P02": [112, 106, 108], "P03": [100, 104, 102]}


def run(*args, check=True, bootstrap="199"):
    """A short bootstrap unless asked otherwise: the emulated builds run this too."""
    given = ["--bootstrap", bootstrap] if bootstrap and "--bootstrap" not in args else []
    done = subprocess.run([REPORT, "--language", "en", *given, *args], capture_output=True,
                          text=True)
    if check and done.returncode != 0:
        sys.exit(f"{args}: exit {done.returncode}: {done.stderr}")
    return done


def probit(counts):
    x = np.array(LEVELS, float)
    endog = np.array([[k, 10 - k] for k in counts], float)
    fit = sm.GLM(endog, sm.add_constant(x),
                 family=sm.families.Binomial(link=sm.families.links.probit())).fit(tol=1e-14)
    b0, b1 = fit.params
    return -b0 / b1, 1 / b1


def expect(got, want, decimals, what):
    if got != round(want, decimals) and abs(got - want) > 0.5 * 10 ** -decimals + 1e-12:
        sys.exit(f"{what}: {got}, the checker {want:.{decimals + 3}f}")


def check_fits(d):
    files = [choice.write(f"{d}/{p}.csv", choice.constant_rows(p, list(zip(LEVELS, k))))
             for p, k in COUNTS.items()]
    report = json.loads(run("--lapse", "0", "--format", "json", *files).stdout)["forced_choice"]
    illusions = []
    for group in report["participants"]:
        mu, sigma = probit(COUNTS[group["participant"]])
        illusions.append(-2 * mu / 116 * 100)
        who = group["participant"]
        expect(group["pse_px"], mu, 3, f"{who}: PSE")
        expect(group["sigma_px"], sigma, 3, f"{who}: sigma")
        expect(group["jnd_px"], sigma * stats.norm.ppf(0.75), 3, f"{who}: JND")
        expect(group["matched_diameter_px"], 116 + 2 * mu, 3, f"{who}: matched diameter")
        expect(group["illusion_pct"], illusions[-1], 2, f"{who}: illusion")
        if not group["pse_ci95_low_px"] < mu < group["pse_ci95_high_px"]:
            sys.exit(f"{who}: PSE {mu} outside its interval")
        if group["lapse"] != 0 or group["trials"] != 70 or group["levels"] != 7:
            sys.exit(f"{who}: {group}")
    pooled = report["pooled"][0]
    test = stats.ttest_1samp(illusions, 0)
    expect(pooled["illusion_pct"], np.mean(illusions), 2, "pooled illusion")
    expect(pooled["t"], test.statistic, 3, "pooled t")
    expect(float(pooled["p"]), test.pvalue, 4 - int(np.floor(np.log10(test.pvalue))) - 1,
           "pooled p")
    # The lapse rate free: the reference data's lapse at its bound.
    free = json.loads(run("--format", "json", files[1]).stdout)["forced_choice"]["participants"]
    expect(free[0]["lapse"], 0.06, 4, "P02: lapse free")
    expect(free[0]["sigma_px"], 3.34624, 3, "P02: sigma with the lapse free (scipy)")
    return files, illusions


def check_methods(d, files, illusions):
    adjusted = []
    for participant, lefts in ADJUSTED.items():
        adjustment.write(f"{d}/{participant}-adjusted.csv",
                         [adjustment.row(participant, i + 1, left, right=116)
                          for i, left in enumerate(lefts)])
        adjusted.append(np.mean([(116 - left) / 116 * 100 for left in lefts]))
    alone = run(*[f"{d}/{p}-adjusted.csv" for p in ADJUSTED]).stdout
    both = run("--lapse", "0", *[f"{d}/{p}-adjusted.csv" for p in ADJUSTED], *files).stdout
    if not both.startswith(alone + "\n"):
        sys.exit("the adjustment's table changes beside forced-choice records")
    report = json.loads(run("--lapse", "0", "--format", "json",
                            *[f"{d}/{p}-adjusted.csv" for p in ADJUSTED], *files).stdout)
    comparison = report["forced_choice"]["method_comparison"]
    test = stats.ttest_rel(illusions, adjusted)
    expect(comparison["paired_t_tests"][0]["t"], test.statistic, 3, "methods: paired t")
    for pair, fc, adj in zip(comparison["participants"], illusions, adjusted):
        expect(pair["forced_choice_illusion_pct"], fc, 2, f"{pair['participant']}: forced choice")
        expect(pair["adjustment_illusion_pct"], adj, 2, f"{pair['participant']}: adjustment")
        expect(pair["adjustment_matched_diameter_px"], np.mean(ADJUSTED[pair["participant"]]), 2,
               f"{pair['participant']}: adjustment's matched diameter")
        expect(pair["forced_choice_matched_diameter_px"], 116 * (1 - fc / 100), 2,
               f"{pair['participant']}: forced choice's matched diameter")
    table = list(csv.DictReader(io.StringIO(
        run("--lapse", "0", "--format", "csv", *[f"{d}/{p}-adjusted.csv" for p in ADJUSTED],
            *files).stdout)))
    kinds = [row["row"] for row in table]
    if kinds != ["participant"] * 3 + ["pooled"] + ["choice"] * 3 + ["choice_pooled"] + \
            ["methods"] * 3 + ["methods_paired_t"]:
        sys.exit(f"CSV rows: {kinds}")


def check_sides_and_staircase(d):
    # The same answers with the reference on the left: the same fit.
    counts = list(zip(LEVELS, COUNTS["P03"]))
    rows = choice.constant_rows("P04", counts, condition="control") + \
        choice.constant_rows("P04", counts, condition="mirror", reference_left=True)
    path = choice.write(f"{d}/sides.csv", rows, designed=True)
    groups = json.loads(run("--format", "json", path).stdout)["forced_choice"]["participants"]
    if [g["condition"] for g in groups] != ["control", "mirror"] or \
            groups[0]["pse_px"] != groups[1]["pse_px"] or groups[0]["pse_px"] is None:
        sys.exit(f"the reference's side changes the fit: {groups}")
    stair = os.path.join(HERE, "fixtures", "choice", "P02-staircase.csv")
    with open(stair, encoding="utf-8") as f:
        rows = list(csv.DictReader(f))
    groups = json.loads(run("--format", "json", stair).stdout)["forced_choice"]["participants"]
    for group in groups:
        turned = [int(r["test_offset"]) for r in rows
                  if r["condition"] == group["condition"] and r["reversal"] == "1"]
        if group["reversals"] != len(turned) or group["procedure"] != "staircase":
            sys.exit(f"{group['condition']}: {group['reversals']} reversals, {len(turned)} rows")
        expect(group["reversal_mean_px"], np.mean(turned), 3, "staircase: mean of reversals")
    # The staircase's intervals covered clearly less than 95 % in simulations.
    note = "note: the 95% intervals of staircase sessions are too narrow"
    if note not in run(stair, bootstrap=None).stdout or \
            note in run("--bootstrap", "0", stair).stdout:
        sys.exit("no note beside the staircase's intervals, or one without intervals")


def check_bootstrap(files):
    first = run("--bootstrap", "499", files[0]).stdout
    if "note:" in first:
        sys.exit(f"a note beside constant stimuli's intervals: {first}")
    if run("--bootstrap", "499", files[0]).stdout != first:
        sys.exit("the same seed gave other figures")
    if run("--bootstrap", "499", "--bootstrap-seed", "2", files[0]).stdout == first:
        sys.exit("another seed gave the same intervals")
    # Answers that fall as the test offset grows (keys taken the wrong way
    # round), three at each level: sigma is below zero. A JND is a distance,
    # so it and its interval stay above zero.
    weak = choice.write(f"{os.path.dirname(files[0])}/weak.csv",
                        choice.constant_rows("P08", [(-4, 3), (0, 2), (4, 1)], trials=3))
    loose = json.loads(run("--bootstrap", "499", "--format", "json", weak).stdout)
    group = loose["forced_choice"]["participants"][0]
    low, high = group["jnd_ci95_low_px"], group["jnd_ci95_high_px"]  # high: none where unbounded
    if low is None or not 0 <= low <= group["jnd_px"] or high is not None and high < low:
        sys.exit(f"the JND and its interval of a weak fit: {group}")
    none = json.loads(run("--bootstrap", "0", "--format", "json", files[0]).stdout)
    group = none["forced_choice"]["participants"][0]
    if group["pse_ci95_low_px"] is not None or group["pse_px"] is None:
        sys.exit(f"--bootstrap 0: {group}")


def refusals(d):
    good = choice.constant_rows("P09", [(-3, 2), (0, 3), (3, 4)], trials=4)
    other = adjustment.row("P09", 99, 110, right=116)

    def stair(stop):
        return choice.row("P09", 1, 4, True, procedure="staircase", staircase="above", stop=stop)

    cases = [
        ("an answer that is neither side", [good[0].replace(",left,", ",up,")],
         "column 19 (answer): 'up' is not right or left"),
        ("an offset that is no number", [good[0].replace(",-3,", ",x3,")],
         "column 16 (test_offset): 'x3' is not a whole number"),
        ("an offset the diameters contradict", [good[0].replace(",-3,", ",-4,")],
         "test_offset -4 does not match the diameters"),
        ("a staircase row of constant stimuli", [good[0].replace(",constant,,", ",constant,above,")],
         "staircase 'above' where the procedure is constant"),
        ("a stopping rule in constant stimuli", [good[0].rstrip("\n")[:-2] + ",8,100\n"],
         "stop_reversals '8' and stop_max_trials '100' where the procedure is constant"),
        ("a staircase without its stopping rule", [stair(("", "100"))],
         "stop_reversals '' and stop_max_trials '100' where the procedure is staircase"),
        ("a stopping rule that is no number", [stair(("8.5", "100"))],
         "column 26 (stop_reversals): '8.5' is neither empty nor a whole number of 1 or more"),
        ("a stopping rule of no trials", [stair(("8", "0"))],
         "column 27 (stop_max_trials): '0' is neither empty nor a whole number of 1 or more"),
        ("an adjustment row in a forced-choice record", [good[0], other],
         ":3: a row of an adjustment record in a forced-choice record"),
    ]
    for name, rows, message in cases:
        path = choice.write(f"{d}/bad.csv", rows)
        done = run(path, check=False)
        if done.returncode != 2 or message not in done.stderr or done.stdout:
            sys.exit(f"{name}: exit {done.returncode}, {done.stderr!r}")
    mixed = adjustment.write(f"{d}/mixed.csv", [other, good[0]])
    done = run(mixed, check=False)
    if done.returncode != 2 or "a row of a forced-choice record in an adjustment" not in done.stderr:
        sys.exit(f"a forced-choice row in an adjustment record: {done.stderr!r}")
    fine = choice.write(f"{d}/fine.csv", good)
    done = run("--merged", f"{d}/merged.csv", fine, mixed.replace("mixed", "P01-adjusted"),
               check=False)
    if done.returncode != 2 or "other columns" not in done.stderr or \
            os.path.exists(f"{d}/merged.csv"):
        sys.exit(f"--merged of both kinds: {done.stderr!r}")
    for option, value in [("--function", "weibull"), ("--lapse", "0.7"), ("--lapse", "x"),
                          ("--bootstrap", "-1"), ("--bootstrap-seed", "-3")]:
        done = run(option, value, fine, check=False)
        if done.returncode != 2 or option not in done.stderr:
            sys.exit(f"{option} {value}: exit {done.returncode}, {done.stderr!r}")
    one = choice.write(f"{d}/one.csv", choice.constant_rows("P08", [(2, 3)], trials=6))
    text = run(one).stdout
    if "P08 : no fit: answers at fewer than two levels" not in text:
        sys.exit(f"one level: {text}")


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG")
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


def check_plot(d, files):
    """A row of panels per group: the fit, and a staircase's track beside it."""
    if "--no-plot" in sys.argv[2:]:
        return
    run("--plot", f"{d}/constant.png", *files)
    stair = os.path.join(HERE, "fixtures", "choice", "P02-staircase.csv")
    run("--plot", f"{d}/stair.png", stair)
    run("--plot", f"{d}/both.png", f"{d}/P01-adjusted.csv", files[0])
    for name, want in [("constant", (500, 3 * 320)), ("stair", (1000, 2 * 320)),
                       ("both", (640, 480 + 320))]:
        if png_size(f"{d}/{name}.png") != want:
            sys.exit(f"{name}.png: {png_size(f'{d}/{name}.png')}, expected {want}")


def check_merged(d, files):
    run("--merged", f"{d}/class.csv", *files)
    if run(f"{d}/class.csv").stdout != run(*files).stdout:
        sys.exit("the merged file reports otherwise than its parts")


def main():
    with tempfile.TemporaryDirectory() as d:
        files, illusions = check_fits(d)
        check_methods(d, files, illusions)
        check_sides_and_staircase(d)
        check_bootstrap(files)
        check_plot(d, files)
        refusals(d)
        check_merged(d, files)
    print("report_choice_test: fits, sides, staircase, pooling, methods, bootstrap and "
          "refusals as expected")


main()
