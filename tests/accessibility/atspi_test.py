#!/usr/bin/python3
"""The session dialog and the results window as a screen reader reads them,
through AT-SPI, on an X server and a session bus of the test's own:

- the dialog's fields, each named, read back as typed; every control it
  has named (in Japanese too), with an access key, no key taken twice, and
  reached by Tab;
- the results window's table, cell for cell as ptalvik-report computes
  the same folder, a participant written into the folder while it is open
  read from the table within seconds, and its controls named, reached by
  Tab and by their keys.

Run under dbus-run-session (tests/CMakeLists.txt), with Debian's python3 and
python3-pyatspi (scripts/setup.sh test).
Usage: atspi_test.py PTALVIK PTALVIK_RESULTS PTALVIK_REPORT RECORD_FOLDER
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

ptalvik, results_program, report_program, fixture = sys.argv[1:5]
work = tempfile.mkdtemp(prefix="atspi_test.")
processes = []

# The names a screen reader says for the dialog's fields, top to bottom.
DIALOG_FIELDS = [
    "Participant", "Session", "Results folder",
    "Levels of the adjustable circle", "Step sizes", "Reversals of each staircase",
    "Most trials of the staircases", "Blank between trials in milliseconds",
    "Pause after every so many trials", "Exposure in milliseconds",
    "Number of trials", "Practice trials",
    "Seed of the random starts", "Design file", "Repetitions of each condition",
    "Viewing distance in centimetres", "Screen width in millimetres"]
CONTROLS = {"text", "push button", "check box", "radio button", "combo box", "spin button",
            "table", "menu item", "label"}


def fail(message):
    print(f"atspi_test: {message}", file=sys.stderr)
    sys.exit(1)


def start(command, **kwargs):
    process = subprocess.Popen(command, **kwargs)
    processes.append(process)
    return process


def wait_for(what, timeout=10.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        found = what()
        if found:
            return found
        time.sleep(0.1)
    return None


def descendants(acc):
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def has(acc, state):
    return acc.getState().contains(state)


def focusable_controls(window):
    """What Tab may stop at: enabled, shown, focusable controls."""
    return [acc for acc in descendants(window)
            if acc.getRoleName() in CONTROLS and has(acc, pyatspi.STATE_FOCUSABLE)
            and has(acc, pyatspi.STATE_ENABLED) and has(acc, pyatspi.STATE_SHOWING)]


def key_of(acc):
    try:
        action = acc.queryAction()
    except NotImplementedError:
        return ""
    keys = {action.getKeyBinding(i).lower() for i in range(action.nActions)} - {""}
    return keys.pop() if len(keys) == 1 else ",".join(sorted(keys))


def focused(window):
    for acc in descendants(window):
        if has(acc, pyatspi.STATE_FOCUSED):
            return acc
    return None


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def focus_window(process):
    """Gives the program's window the keyboard, as a click would."""
    ids = wait_for(lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)],
        capture_output=True, text=True).stdout.split())
    if not ids:
        fail("the program shows no window")
    xdotool("windowfocus", "--sync", ids[-1])


def focused_name(window):
    now = focused(window)
    return now.name if now is not None else None


def tab_round(window, controls):
    """The names Tab reaches, from the focused control round once more;
    each press waits for the focus to move, however busy the machine."""
    reached = []
    for _ in range(len(controls) + 3):
        before = focused_name(window)
        if before is not None:
            reached.append(before)
        xdotool("key", "Tab")
        wait_for(lambda: focused_name(window) not in (None, before), 3)
    return reached


def check_named_keyed_reachable(window, where, keyless=()):
    controls = focusable_controls(window)
    unnamed = [acc.getRoleName() for acc in controls if not acc.name.strip()]
    if unnamed:
        fail(f"{where}: controls without an accessible name: {unnamed}")
    keys = {}
    for acc in controls:
        # Qt gives a combo box only its list's key (Down): its access key,
        # its buddy label's, is pressed instead (check_procedure_key).
        if acc.getRoleName() in ("table", "label", "menu item", "combo box") or acc.name in keyless:
            continue
        key = key_of(acc)
        if not key.startswith("alt+"):
            fail(f"{where}: '{acc.name}' has no access key ({key!r})")
        if key in keys:
            fail(f"{where}: '{acc.name}' and '{keys[key]}' share the access key {key}")
        keys[key] = acc.name
    reached = set(tab_round(window, controls))
    missed = [acc.name for acc in controls
              if acc.getRoleName() != "menu item" and acc.name not in reached]
    if missed:
        fail(f"{where}: Tab never reaches {missed} (it reaches {sorted(reached)})")
    return controls


def escape_closes(program, what):
    """Escape closes WHAT, and with it the program, within 10 s."""
    xdotool("key", "Escape")
    try:
        program.wait(10)
    except subprocess.TimeoutExpired:
        fail(f"Escape leaves {what} open")


def check_dialog_in_japanese(environment):
    """Every control named in Japanese, with its key and reached by Tab."""
    program = start([ptalvik, "--session-dialog", "--language", "ja"],
                    env=dict(environment, PTALVIK_LANGUAGE="ja"))
    app = wait_for(lambda: application(os.path.basename(ptalvik)))
    dialog = wait_for(lambda: app and next(
        (acc for acc in app if acc is not None and acc.getRoleName() == "dialog"), None))
    if not dialog:
        fail("no session dialog in Japanese on the accessibility bus")
    focus_window(program)
    controls = check_named_keyed_reachable(dialog, "the session dialog in Japanese")
    english = [acc.name for acc in controls if acc.name.isascii() and acc.name != "PTalvik"]
    if english:
        fail(f"the Japanese dialog's controls named in English: {english}")
    escape_closes(program, "the Japanese dialog")
    print("atspi_test: the session dialog in Japanese: named, keys and Tab: passed")


def check_procedure_key(dialog):
    """The procedure's box, reached by its label's key, Alt+Y."""
    xdotool("key", "alt+y")
    if not wait_for(lambda: (focused(dialog) is not None
                             and focused(dialog).getRoleName() == "combo box"), 3):
        fail(f"Alt+Y focuses '{focused_name(dialog)}', not the procedure")


def check_dialog(environment):
    program = start([ptalvik, "--session-dialog", "--language", "en"], env=environment)
    app = wait_for(lambda: application(os.path.basename(ptalvik)))
    dialog = wait_for(lambda: app and next(
        (acc for acc in app if acc is not None and acc.getRoleName() == "dialog"), None))
    if not dialog:
        fail("no session dialog on the accessibility bus")
    fields = [acc for acc in descendants(dialog) if acc.getRoleName() == "text"]
    names = [acc.name for acc in fields]
    if names != DIALOG_FIELDS:
        fail(f"the dialog's fields are named {names}")
    by_name = dict(zip(names, fields))
    folder = by_name["Results folder"].queryText()
    expected = os.path.join(environment["HOME"], "Documents", "PTalvik")
    if folder.getText(0, -1) != expected:
        fail(f"the results folder reads '{folder.getText(0, -1)}', not '{expected}'")

    focus_window(program)
    first = wait_for(lambda: focused(dialog))
    if first is None or first.name != "Participant":
        fail(f"the dialog opens with '{first.name if first else None}' focused, not the participant")
    start_button = next(acc for acc in descendants(dialog) if acc.name == "Start the session")
    if has(start_button, pyatspi.STATE_ENABLED):
        fail("Start is enabled before a participant is named")
    xdotool("type", "--delay", "30", "P01")
    typed = wait_for(lambda: by_name["Participant"].queryText().getText(0, -1) == "P01")
    if not typed:
        fail(f"the participant reads '{by_name['Participant'].queryText().getText(0, -1)}'")
    if not wait_for(lambda: has(start_button, pyatspi.STATE_ENABLED), 3):
        fail("Start stays disabled with a participant named")
    # The record file's name and a field's message, as the dialog shows them,
    # for a screen reader too: each line's description.
    record = next(acc for acc in descendants(dialog) if acc.name == "Record file")
    if not wait_for(lambda: "P01_" in record.description and record.description.endswith(".csv (new)"), 3):
        fail(f"the record file reads '{record.description}'")
    xdotool("key", "Tab")
    xdotool("type", "--delay", "30", "=1+1")
    message = next(acc for acc in descendants(dialog) if acc.name == "Session: message")
    if not wait_for(lambda: message.description, 3):
        fail("a refused session label's message is not read")
    xdotool("key", "BackSpace", "BackSpace", "BackSpace", "BackSpace", "shift+Tab")
    if not wait_for(lambda: not message.description and has(start_button, pyatspi.STATE_ENABLED), 3):
        fail(f"the session's message stays: '{message.description}'")

    check_named_keyed_reachable(dialog, "the session dialog")
    check_procedure_key(dialog)
    escape_closes(program, "the dialog")
    print("atspi_test: the session dialog: fields named and read, keys and Tab: passed")


def table_cells(table):
    cells = table.queryTable()
    titles = [cells.getColumnDescription(c) or "" for c in range(cells.nColumns)]
    rows = []
    for r in range(cells.nRows):
        rows.append({titles[c]: cells.getAccessibleAt(r, c).name for c in range(cells.nColumns)})
    return titles, rows


def expected_rows(folder):
    report = subprocess.run([report_program, "--format", "json", *sorted(
        os.path.join(folder, name) for name in os.listdir(folder) if name.endswith(".csv"))],
        capture_output=True, text=True, check=True)
    return json.loads(report.stdout)


def check_results(environment):
    folder = os.path.join(work, "class")
    shutil.copytree(fixture, folder)
    program = start([results_program, folder, "--language", "en"], env=environment)
    app = wait_for(lambda: application(os.path.basename(results_program)))
    table = wait_for(lambda: app and next(
        (acc for acc in descendants(app) if acc.getRoleName() == "table"
         and acc.name == "Results" and acc.queryTable().nRows > 0), None))
    if not table:
        fail("no results table with rows on the accessibility bus")
    titles, rows = table_cells(table)
    figures = expected_rows(folder)
    for column in ("Participant", "Trials", "Left diameter (px)", "Illusion (%)"):
        if column not in titles:
            fail(f"the table has no column '{column}': {titles}")

    def row_of(participant):
        return next((row for row in rows if row["Participant"] == participant), None)

    for expected in figures["participants"]:
        row = row_of(expected["participant"])
        if row is None:
            fail(f"no row of {expected['participant']} in the table: {rows}")
        for column, key in (("Trials", "trials"), ("Left diameter (px)", "mean_left_diameter_px"),
                            ("Illusion (%)", "illusion_pct")):
            value = expected[key]
            text = str(value) if isinstance(value, int) else f"{value:.2f}"
            if row[column] != text:
                fail(f"{expected['participant']}'s {column} reads '{row[column]}', "
                     f"ptalvik-report gives {text}")
    pooled = figures["pooled"]
    pooled_row = next((row for row in rows if row.get("Row") == "Pooled"), None)
    if not pooled_row or pooled_row["Left diameter (px)"] != f"{pooled['mean_left_diameter_px']:.2f}":
        fail(f"the pooled row reads {pooled_row}, ptalvik-report gives {pooled}")

    # A participant's file written into the folder while the window is open.
    source = sorted(os.listdir(folder))[0]
    with open(os.path.join(folder, source), encoding="utf-8") as original:
        header, *lines = original.read().splitlines()
    participant = lines[0].split(",")[0]
    with open(os.path.join(folder, "late.csv.part"), "w", encoding="utf-8") as late:
        late.write("\n".join([header] + [line.replace(participant + ",", "LATE,", 1)
                                         for line in lines]) + "\n")
    os.rename(os.path.join(folder, "late.csv.part"), os.path.join(folder, "late.csv"))
    written = time.monotonic()
    if not wait_for(lambda: any(row["Participant"] == "LATE" for row in table_cells(table)[1]), 5):
        fail("a participant written into the folder never appears in the table")
    print(f"atspi_test: the new participant read from the table after "
          f"{time.monotonic() - written:.1f} s")

    focus_window(program)
    window = next(acc for acc in app if acc is not None and acc.getRoleName() == "frame")
    check_named_keyed_reachable(window, "the results window")
    # The table, the plot and the problems, each by its own key.
    for key, name in (("alt+r", "Results"), ("alt+p", "Plot"), ("alt+n", "Problems")):
        xdotool("key", key)
        if not wait_for(lambda: focused(window) is not None and focused(window).name == name, 3):
            now = focused(window)
            fail(f"{key} focuses '{now.name if now else None}', not {name}")
    menus = [acc for acc in descendants(window) if acc.getRoleName() == "menu item"]
    keyless = [acc.name for acc in menus if not key_of(acc)]
    if keyless:
        fail(f"menu items without an access key or shortcut: {keyless}")
    program.terminate()
    program.wait(10)
    print("atspi_test: the results window: cells as ptalvik-report, named, keys and Tab: passed")


def main():
    display_file = os.path.join(work, "display")
    with open(display_file, "w") as display:
        start(["Xvfb", "-displayfd", "3", "-noreset", "-nolisten", "tcp", "-screen", "0",
               "1280x1024x24"], pass_fds=(3,), stdout=subprocess.DEVNULL,
              stderr=subprocess.DEVNULL, preexec_fn=lambda: os.dup2(display.fileno(), 3))
    if not wait_for(lambda: open(display_file).read().strip()):
        fail("Xvfb did not start")
    environment = dict(os.environ, DISPLAY=":" + open(display_file).read().strip(),
                       HOME=os.path.join(work, "home"), XDG_CONFIG_HOME=os.path.join(work, "config"),
                       XDG_RUNTIME_DIR=os.path.join(work, "runtime"), QT_ACCESSIBILITY="1",
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", PTALVIK_LANGUAGE="en")
    environment.pop("QT_QPA_PLATFORM", None)
    environment.pop("WAYLAND_DISPLAY", None)
    os.makedirs(environment["XDG_RUNTIME_DIR"], mode=0o700)
    os.environ.update({"DISPLAY": environment["DISPLAY"]})
    start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=environment)
    time.sleep(1)
    check_dialog(environment)
    check_dialog_in_japanese(environment)
    check_results(environment)
    print("atspi_test: passed")


try:
    main()
finally:
    for process in reversed(processes):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
    shutil.rmtree(work, ignore_errors=True)
