# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the teacher's guide and the kit's sheets, docs/guide-enseignant.html,
docs/fiche-eleve.html and every other page pages.OUTPUTS lists, from the
templates in templates/, the numbers
that guide_data prints (kept in data.json), the screenshots in screens/ and
plots drawn with matplotlib.

    generate.py [--data-tool BUILD/guide/guide_data]
        regenerates the pages; with the tool, data.json is refreshed first
    generate.py --check --data-tool BUILD/guide/guide_data
        fails unless data.json and the committed pages are what the
        program computes today (the pictures themselves are not compared)

regenerate.sh runs the whole chain, screenshots included."""

import argparse
import json
import os
import subprocess
import sys

from facts import GuideError
from pages import DATA, ROOT, load_data, pages, without_pictures


def run_tool(tool):
    out = subprocess.run([tool], capture_output=True, text=True)
    if out.returncode != 0:
        raise GuideError(f"{tool} failed:\n{out.stderr}")
    return out.stdout


def differences(fresh, committed, path="data"):
    if type(fresh) is not type(committed):
        return [f"{path}: {committed!r} in the guide, {fresh!r} in the program"]
    if isinstance(fresh, dict):
        found = []
        for key in sorted(set(fresh) | set(committed)):
            found += differences(fresh.get(key), committed.get(key), f"{path}.{key}")
        return found
    if isinstance(fresh, list):
        if len(fresh) != len(committed):
            return [f"{path}: {len(committed)} entries in the guide, {len(fresh)} in the program"]
        if all(isinstance(x, (int, float)) for x in fresh + committed):
            # A run of numbers, such as a curve: where it starts to differ.
            changed = [i for i, (f, c) in enumerate(zip(fresh, committed)) if f != c]
            if not changed:
                return []
            i = changed[0]
            return [f"{path}: {len(changed)} values differ, from [{i}]: "
                    f"{committed[i]!r} in the guide, {fresh[i]!r} in the program"]
        found = []
        for i, (f, c) in enumerate(zip(fresh, committed)):
            found += differences(f, c, f"{path}[{i}]")
        return found
    return [] if fresh == committed else [f"{path}: {committed!r} in the guide, {fresh!r} in the program"]


def check(tool):
    fresh = json.loads(run_tool(tool))
    committed = load_data()
    problems = differences(fresh, committed)
    if problems:
        print("The guide's numbers differ from the program's:")
        for line in problems[:20]:
            print("  " + line)
        print("Regenerate the guide: bash guide/regenerate.sh")
        return 1
    for output, page in pages(fresh).items():
        path = os.path.join(ROOT, "docs", output)
        try:
            with open(path, encoding="utf-8") as f:
                written = f.read()
        except FileNotFoundError:
            written = ""
        if without_pictures(written) != without_pictures(page):
            print(f"docs/{output} is not what its sources and the program give today.")
            print("Regenerate the guide: bash guide/regenerate.sh")
            return 1
    print(f"guide up to date: document 1's table, document 2's curves and delays, all {len(pages(fresh))} pages")
    return 0


def write(tool):
    if tool:
        text = run_tool(tool)
        json.loads(text)
        with open(DATA, "w", encoding="utf-8") as f:
            f.write(text)
    for output, page in pages(load_data()).items():
        with open(os.path.join(ROOT, "docs", output), "w", encoding="utf-8") as f:
            f.write(page)
        print(f"docs/{output}: {len(page.encode()) // 1024} Ko")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data-tool", help="the guide_data program of a build")
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    args = parser.parse_args()
    try:
        if args.check:
            if not args.data_tool:
                parser.error("--check needs --data-tool")
            return check(args.data_tool)
        return write(args.data_tool)
    except GuideError as error:
        print(f"generate.py: {error}")
        return 1


if __name__ == "__main__":
    sys.exit(main())
