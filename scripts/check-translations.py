#!/usr/bin/env python3
"""Checks the catalogue sources in translations/: lupdate, run over the programs' sources
into copies of them, changes nothing (every marked text is in every catalogue, none that is
gone), and every text has its translation in every language.

check-translations.py LUPDATE SOURCES_LIST TS_FILE... [-- LUPDATE_OPTION...]

SOURCES_LIST names one source file a line (the build writes it). Exits 1 naming each
problem: the catalogue, and the text and its context.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def untranslated(path):
    problems = []
    root = ET.parse(path).getroot()
    for context in root.findall("context"):
        name = context.findtext("name")
        for message in context.findall("message"):
            translation = message.find("translation")
            source = message.findtext("source")
            if translation is None or translation.get("type") in ("unfinished", "vanished",
                                                                    "obsolete"):
                problems.append(f"{os.path.basename(path)}: not translated: {name}: {source!r}")
            elif not (translation.text or "").strip():
                problems.append(f"{os.path.basename(path)}: empty translation: {name}: {source!r}")
    return problems


def main(argv):
    if "--" in argv:
        split = argv.index("--")
        args, options = argv[:split], argv[split + 1:]
    else:
        args, options = argv, []
    if len(args) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    lupdate, sources_list, ts_files = args[0], args[1], args[2:]
    with open(sources_list, encoding="utf-8") as f:
        sources = [line.strip() for line in f if line.strip()]
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        copies = []
        for ts in ts_files:
            copy = os.path.join(folder, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            copies.append(copy)
        listing = os.path.join(folder, "sources.lst")
        with open(listing, "w", encoding="utf-8") as f:
            f.write("\n".join(sources) + "\n")
        run = subprocess.run([lupdate, "-silent", *options, "@" + listing, "-ts", *copies],
                             capture_output=True, text=True, timeout=90)
        if run.returncode != 0:
            print(run.stdout + run.stderr, file=sys.stderr)
            problems.append(f"lupdate failed ({run.returncode})")
        for ts, copy in zip(ts_files, copies):
            with open(ts, "rb") as a, open(copy, "rb") as b:
                if a.read() != b.read():
                    diff = subprocess.run(["diff", "-u", ts, copy], capture_output=True,
                                          text=True)
                    problems.append(f"{os.path.basename(ts)} is not current with the sources "
                                    "(cmake --build build --target update_translations):\n"
                                    + diff.stdout[:4000])
            problems += untranslated(copy)
    for problem in problems:
        print(problem)
    print(f"{len(ts_files)} catalogues checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
