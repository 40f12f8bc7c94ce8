#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every include runs one way, downward: fails if a folder includes a header
of a folder above it (core of Qt, a document or the menu; a toolkit of a window)."""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
# What each folder may include from the project, besides its own headers.
allowed = {
    "core": set(),
    "document1": {"core"},
    "document2": {"core"},
    "menu": {"core", "document1", "document2"},
    "qt": {"core"},
    "web": {"core"},
}
headers = {}
for folder in ["core", "document1", "document2", "menu", "qt", "web", "app"]:
    for path in (root / folder).glob("*.h"):
        headers[path.name] = folder

include = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')
problems = []
for folder, may in allowed.items():
    for path in sorted((root / folder).glob("*.[ch]*")):
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = include.match(line)
            if not match:
                continue
            name = match.group(1)
            if folder == "core" and (name.startswith("Q") or name.startswith("emscripten")):
                problems.append(f"{path.relative_to(root)}:{number}: the core includes {name}")
            owner = headers.get(pathlib.PurePath(name).name)
            if owner and owner != folder and owner not in may:
                problems.append(f"{path.relative_to(root)}:{number}: {folder}/ includes {owner}/{name}")
for problem in problems:
    print(problem)
print(f"{len(problems)} wrong-way includes")
sys.exit(1 if problems else 0)
