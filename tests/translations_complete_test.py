"""Every text of the sources has its Japanese: lupdate over the sources the
update_translations target reads, into copies of the .ts files, leaves no
entry of ptalvik_ja.ts unfinished, and ptalvik_en.ts has the forms of each
text that counts (numerus). Fails naming the texts left, to be translated
after `cmake --build build --target update_translations`.
Usage: translations_complete_test.py LUPDATE SOURCES.lst ptalvik_en.ts ptalvik_ja.ts"""

import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def unfinished(ts, only_numerus=False):
    left = []
    for context in ElementTree.parse(ts).getroot().iter("context"):
        for message in context.iter("message"):
            if only_numerus and message.get("numerus") != "yes":
                continue
            if message.find("translation").get("type") == "unfinished":
                left.append(f"{context.findtext('name')}: {message.findtext('source')!r}")
    return left


def main():
    lupdate, sources, english, japanese = sys.argv[1:5]
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        copies = [shutil.copy(ts, folder) for ts in (english, japanese)]
        done = subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none",
                               "@" + sources, "-ts", *copies], capture_output=True, text=True)
        if done.returncode != 0:
            failures.append(f"lupdate failed: {done.stderr}")
        elif not any(c.findtext("name") == "UTalvik"
                     for c in ElementTree.parse(copies[1]).getroot().iter("context")):
            # The window's own texts are always there: without them lupdate
            # read none of the sources.
            failures.append(f"lupdate found none of the window's texts in {sources}")
        else:
            failures += [f"ptalvik_ja.ts: no Japanese for {m}" for m in unfinished(copies[1])]
            failures += [f"ptalvik_en.ts: no plural forms for {m}"
                         for m in unfinished(copies[0], only_numerus=True)]
    for failure in failures:
        print("translations_complete_test:", failure, file=sys.stderr)
    print(f"translations_complete_test: {'failed' if failures else 'passed'}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
