"""ptalvik-report as a command: every refusal (exit code, one-line message,
nothing written), the merged file, and cells that must not reach a
spreadsheet as formulas.

Usage: report_cli_test.py PTALVIK_REPORT [--no-plot | --no-svg]
  --no-plot: the program was built without its plot (no Qt Charts), and
  must refuse --plot, whatever else the line holds, writing nothing.
  --no-svg: it was built without Qt SVG, and must refuse an SVG plot so.
"""
import csv
import io
import json
import os
import subprocess
import sys
import tempfile

from record_fixture import DESIGN_COLUMNS, HEADER, designed, header, row, write

REPORT = sys.argv[1]
# The messages compared below are the English ones.
os.environ["PTALVIK_LANGUAGE"] = "en"
PLOT = "--no-plot" not in sys.argv[2:]
SVG = PLOT and "--no-svg" not in sys.argv[2:]
NO_PLOT = "this build of ptalvik-report draws no plot"
NO_SVG = "this build of ptalvik-report writes no SVG (its Qt has no Qt SVG): name a .png or .pdf"
GOOD = [row("P01", 1, 130, practice=1), row("P01", 2, 132), row("P01", 3, 128, start=4)]
DESIGNED = header(designed=True, distance=True) + "".join(
    designed(r, "control", distance="57") for r in GOOD)
SWAPPED = ",".join(DESIGN_COLUMNS[1::-1] + DESIGN_COLUMNS[2:])

# name, files to lay out (name -> text), arguments (D/ is the directory),
# exit code, what the message says.
REFUSALS = [
    ("not a record", {"in.csv": "name,age\nAnn,31\n"}, ["D/in.csv"], 2,
     "D/in.csv: not a PTalvik record (its first line is not the header participant,"),
    ("another column set", {"in.csv": HEADER.replace(",version", "")}, ["D/in.csv"], 2,
     "D/in.csv: not a PTalvik record"),
    ("a diameter that is not a number",
     {"in.csv": HEADER + GOOD[0] + GOOD[1].replace(",132,", ",13x,")}, ["D/in.csv"], 2,
     "D/in.csv:3: column 9 (left_diameter_px): '13x' is not a whole number of 1 or more"),
    ("a start offset that is not a number",
     {"in.csv": HEADER + GOOD[1].replace(",-6,", ",-6.5,")}, ["D/in.csv"], 2,
     "D/in.csv:2: column 7 (start_offset): '-6.5' is not a whole number"),
    # Written back as text by --merged, where no reader takes it: only the
    # recorder's form of a decimal.
    ("a decimal without digits before its point",
     {"in.csv": HEADER + GOOD[1].replace(",0.2646,", ",-.5,")}, ["D/in.csv"], 2,
     "D/in.csv:2: column 17 (mm_per_px): '-.5' is neither empty nor a number"),
    ("practice neither 0 nor 1", {"in.csv": HEADER + GOOD[1].replace(",2,0,", ",2,yes,", 1)},
     ["D/in.csv"], 2, "D/in.csv:2: column 4 (practice): 'yes' is not 0 or 1"),
    ("a row with a column too many", {"in.csv": HEADER + GOOD[1].replace("\n", ",x\n")},
     ["D/in.csv"], 2, "D/in.csv:2: 21 columns, where a record has 20"),
    ("broken quoting", {"in.csv": HEADER + 'P"1' + GOOD[1][3:]}, ["D/in.csv"], 2,
     "D/in.csv:2: broken quoting (RFC 4180)"),
    ("an empty file", {"in.csv": ""}, ["D/in.csv"], 2, "D/in.csv: empty file"),
    ("only practice trials", {"in.csv": HEADER + GOOD[0]}, ["D/in.csv"], 2,
     "no trials that are not practice in D/in.csv"),
    ("the design's columns in another order",
     {"in.csv": DESIGNED.replace(",".join(DESIGN_COLUMNS), SWAPPED, 1)}, ["D/in.csv"], 2,
     "D/in.csv: not a PTalvik record"),
    ("some of the design's columns", {"in.csv": HEADER.replace("\n", ",condition\n")},
     ["D/in.csv"], 2, "D/in.csv: not a PTalvik record"),
    ("the distance before the design",
     {"in.csv": header(designed=True).replace(",condition", ",viewing_distance_cm,condition")},
     ["D/in.csv"], 2, "D/in.csv: not a PTalvik record"),
    ("a viewing distance of 0", {"in.csv": DESIGNED.replace(",57\n", ",0\n", 1)}, ["D/in.csv"],
     2, "D/in.csv:2: column 30 (viewing_distance_cm): '0' is not a number above 0"),
    ("a side neither right nor left", {"in.csv": DESIGNED.replace(",right,", ",up,", 1)},
     ["D/in.csv"], 2, "D/in.csv:2: column 22 (reference_side): 'up' is not right or left"),
    ("an empty condition", {"in.csv": DESIGNED.replace(",control,", ",,", 1)}, ["D/in.csv"], 2,
     "D/in.csv:2: column 21 (condition): '' is empty"),
    ("a row of the design's columns short of its distance",
     {"in.csv": DESIGNED + designed(GOOD[1], "control").replace("\n", ",x,y\n")},
     ["D/in.csv"], 2, "D/in.csv:5: 31 columns, where a record has 30"),
    ("designed and plain records together",
     {"a.csv": DESIGNED, "b.csv": HEADER + "".join(GOOD)}, ["D/a.csv", "D/b.csv"], 2,
     "D/b.csv: a record without conditions among records with them (D/a.csv): report them apart"),
    ("one condition, two figures",
     {"a.csv": DESIGNED, "b.csv": DESIGNED.replace("P01", "P02").replace(",right,6,", ",right,4,")},
     ["D/a.csv", "D/b.csv"], 2,
     "D/b.csv:2: condition 'control' with another figure than at D/a.csv:2"),
    ("a merged file of records with other columns",
     {"a.csv": HEADER + "".join(GOOD),
      "b.csv": header(distance=True) + GOOD[1].replace("\n", ",57\n")},
     ["--merged", "D/old.csv", "D/a.csv", "D/b.csv"], 2,
     "--merged: D/b.csv has other columns than D/a.csv"),
    ("a bad file after a good one", {"a.csv": HEADER + "".join(GOOD), "b.csv": "x\n"},
     ["D/a.csv", "D/b.csv", "--merged", "D/out.csv"], 2, "D/b.csv: not a PTalvik record"),
    ("a missing file", {}, ["D/none.csv"], 2, "cannot read D/none.csv: No such file"),
    ("a directory", {}, ["D/sub"], 2, "cannot read D/sub: Is a directory"),
    ("no file", {}, [], 2, "no record file given (see --help)"),
    ("an unknown option", {"in.csv": HEADER + "".join(GOOD)}, ["--colour", "D/in.csv"], 2,
     "Unknown option 'colour'. (see --help)"),
    ("an unknown format", {"in.csv": HEADER + "".join(GOOD)}, ["--format", "xml", "D/in.csv"],
     2, "--format must be text, csv or json, not 'xml'"),
    ("a plot neither PNG, PDF nor SVG", {"in.csv": HEADER + "".join(GOOD)},
     ["--plot", "D/out.gif", "D/in.csv"], 2,
     f"--plot needs a name ending in .png{', .pdf or .svg' if SVG else ' or .pdf'}, not 'D/out.gif'"),
    ("a plot that cannot be written, PDF", {"in.csv": HEADER + "".join(GOOD)},
     ["--plot", "D/missing/out.PDF", "D/in.csv"], 1, "cannot write D/missing/out.PDF"),
    ("--merged twice", {"in.csv": HEADER + "".join(GOOD)},
     ["--merged", "D/a.csv", "--merged", "D/b.csv", "D/in.csv"], 2, "--merged given more than once"),
    ("bad input, an existing output", {"in.csv": "x\n"},
     ["--merged", "D/old.csv", "--plot", "D/old.png", "D/in.csv"], 2, "not a PTalvik record"),
    ("a merged file that cannot be written", {"in.csv": HEADER + "".join(GOOD)},
     ["--merged", "D/missing/out.csv", "D/in.csv"], 1, "cannot write D/missing/out.csv"),
    ("a plot that cannot be written", {"in.csv": HEADER + "".join(GOOD)},
     ["--plot", "D/old.csv/out.png", "D/in.csv"], 1, "cannot write D/old.csv/out.png"),
    ("a good merged file, a plot that cannot be written", {"in.csv": HEADER + "".join(GOOD)},
     ["--merged", "D/old.csv", "--plot", "D/missing/out.svg", "D/in.csv"], 1,
     "cannot write D/missing/out.svg"),
]


def listing(folder):
    """Every path under `folder` with its contents."""
    found = {}
    for where, dirs, files in os.walk(folder):
        for name in dirs:
            found[os.path.join(where, name)] = "dir"
        for name in files:
            with open(os.path.join(where, name), "rb") as f:
                found[os.path.join(where, name)] = f.read()
    return found


def refusal(name, files, args, code, message):
    with tempfile.TemporaryDirectory() as folder:
        for file, text in {"old.csv": "earlier\n", "old.png": "earlier picture", **files}.items():
            with open(os.path.join(folder, file), "w", encoding="utf-8") as f:
                f.write(text)
        os.mkdir(os.path.join(folder, "sub"))
        before = listing(folder)
        done = subprocess.run([REPORT, *(a.replace("D/", folder + "/") for a in args)],
                              capture_output=True, text=True, timeout=60)
        err = done.stderr.replace(folder + "/", "D/")
        problems = []
        if done.returncode != code:
            problems.append(f"exit {done.returncode}, not {code}")
        if not (err.startswith("ptalvik-report: ") and err.count("\n") == 1 and message in err):
            problems.append(f"message {err!r}, not one line with {message!r}")
        if done.stdout:
            problems.append(f"printed {done.stdout!r}")
        if listing(folder) != before:
            problems.append("files were added, removed or changed")
        return [f"{name}: {p}" for p in problems]


def run(args):
    done = subprocess.run([REPORT, *args], capture_output=True, text=True, timeout=60)
    assert done.returncode == 0, f"{args}: exit {done.returncode}: {done.stderr}"
    return done


def merged_problems(folder):
    """A class's file holds every complete row once, under one header, and
    reports as its parts do; the plot beside it is an SVG (a PDF without
    Qt SVG)."""
    a = write(os.path.join(folder, "a.csv"), GOOD)
    b = write(os.path.join(folder, "b.csv"), [row("P02", 1, 126), row("P02", 2, 1)[:25]])
    out, plot = os.path.join(folder, "class.csv"), os.path.join(folder, "class.svg" if SVG else "class.pdf")
    run(["--merged", out, *(["--plot", plot] if PLOT else []), a, b])
    problems = []
    with open(out, encoding="utf-8") as f:
        if f.read() != HEADER + "".join(GOOD) + row("P02", 1, 126):
            problems.append("the merged file is not the header and every complete row")
    if run(["--format", "json", out]).stdout != run(["--format", "json", a, b]).stdout:
        problems.append("the merged file reports otherwise than its parts")
    if PLOT:
        with open(plot, "rb") as f:
            if (b"<svg" not in f.read()) if SVG else not f.read().startswith(b"%PDF-"):
                problems.append(f"the plot is no {'SVG' if SVG else 'PDF'}")
    # A designed class with its distance keeps its columns.
    c = write(os.path.join(folder, "c.csv"), [DESIGNED], header=False)
    d = write(os.path.join(folder, "d.csv"), [DESIGNED.replace("P01", "P02")], header=False)
    run(["--merged", out, c, d])
    with open(out, encoding="utf-8") as f:
        if f.read() != DESIGNED + DESIGNED.replace("P01", "P02").split("\n", 1)[1]:
            problems.append("the merged designed file is not the header and every row")
    if run(["--format", "json", out]).stdout != run(["--format", "json", c, d]).stdout:
        problems.append("the merged designed file reports otherwise than its parts")
    return problems


def formula_problems(folder):
    """A label a spreadsheet would run is written as text; numbers stay numbers."""
    path = write(os.path.join(folder, "f.csv"), [row("=1+1", 1, 130), row("@SUM", 1, 128)])
    merged = os.path.join(folder, "m.csv")
    table = run(["--format", "csv", "--merged", merged, path]).stdout
    with open(merged, encoding="utf-8") as f:
        rows = list(csv.DictReader(f))
    labels = [r["participant"] for r in csv.DictReader(io.StringIO(table))]
    problems = []
    if [r["participant"] for r in rows] != ["'=1+1", "'@SUM"] or rows[0]["start_offset"] != "-6":
        problems.append(f"merged cells: {rows}")
    if labels != ["'=1+1", "'@SUM", ""]:
        problems.append(f"CSV labels: {labels}")
    if json.loads(run(["--format", "json", path]).stdout)["participants"][0]["participant"] != "=1+1":
        problems.append("JSON does not keep the label as it is")
    return problems


def expected(case):
    """The refusal a build without the plot, or without SVG, gives instead."""
    name, files, args, _, message = case
    if "--plot" not in args or (SVG and PLOT):
        return case
    if not PLOT:
        return (name, files, args, 2, NO_PLOT)
    svg = args[args.index("--plot") + 1].lower().endswith(".svg")
    return (name, files, args, 2, NO_SVG) if svg else case


def main():
    problems = []
    for case in REFUSALS:
        problems += refusal(*expected(case))
    with tempfile.TemporaryDirectory() as folder:
        problems += merged_problems(folder) + formula_problems(folder)
    # --help offers the plot's formats this build writes, and no other.
    help_text = run(["--help"]).stdout
    offered = {"--plot": PLOT, "OUT.png": PLOT, "OUT.pdf": PLOT, "OUT.svg": SVG, "SVG": SVG}
    if not all(o in help_text for o in ["--format", "--merged", "--version"]) or any(
            (o in help_text) != built for o, built in offered.items()):
        problems.append(f"--help: {help_text}")
    if not run(["--version"]).stdout.startswith("ptalvik-report 1."):
        problems.append("--version")
    for problem in problems:
        print("report_cli_test:", problem, file=sys.stderr)
    print(f"report_cli_test: {len(REFUSALS)} refusals, {'failed' if problems else 'passed'}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
