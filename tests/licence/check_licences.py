# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks that the source tree states its licences, and states them the same
way everywhere:

    check_licences.py lint <source folder>
        reuse lint: every file has its copyright and licence (its own SPDX
        lines, or .reuse/dep5 for the files that cannot carry them), and
        LICENSES/ holds the text of every licence used, and only those.

    check_licences.py agreement <source folder>
        packaging/copyright (what the Debian package tells its users) gives
        every file the licence that reuse finds for it; each licence named
        there has its text in LICENSES/, word for word where the copyright
        file holds it whole; the AppStream metadata names the same licences.

Needs Debian's reuse and python3-debian (which reuse brings); run with the
system's /usr/bin/python3."""

import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from debian import copyright as debian_copyright

METAINFO = "packaging/org.bremora.Bremora.metainfo.xml"
# Licences whose whole text Debian ships itself; the copyright file points to it.
COMMON_LICENSES = {"GPL-3.0-or-later": "/usr/share/common-licenses/GPL-3",
                   "CC0-1.0": "/usr/share/common-licenses/CC0-1.0"}


def reuse(source, *command):
    return subprocess.run(["reuse", "--root", str(source), *command], capture_output=True, text=True)


def lint(source):
    out = reuse(source, "lint")
    if out.returncode != 0:
        return [f"reuse lint fails:\n{out.stdout}{out.stderr}"]
    return []


def licences_found_by_reuse(source):
    """Each file of the tree, with the set of licences reuse reads for it."""
    out = reuse(source, "spdx")
    if out.returncode != 0:
        raise SystemExit(f"reuse spdx failed:\n{out.stderr}")
    files, name = {}, None
    for line in out.stdout.splitlines():
        if line.startswith("FileName: "):
            name = line[len("FileName: "):].removeprefix("./")
            files[name] = set()
        elif line.startswith("LicenseInfoInFile: ") and name is not None:
            files[name].add(line[len("LicenseInfoInFile: "):].strip())
    return files


def expression_ids(expression):
    return set(re.split(r"\s+(?:AND|OR)\s+", expression.strip())) - {""}


def words(text):
    return " ".join(text.split())


def agreement(source):
    faults = []
    with open(source / "packaging/copyright", encoding="utf-8") as stream:
        statement = debian_copyright.Copyright(stream, strict=True)
    files = licences_found_by_reuse(source)

    for name, found in sorted(files.items()):
        paragraph = statement.find_files_paragraph(name)
        stated = expression_ids(paragraph.license.synopsis) if paragraph else set()
        if stated != found:
            faults.append(f"{name}: packaging/copyright says {sorted(stated) or 'nothing'}, "
                          f"the file itself or .reuse/dep5 says {sorted(found) or 'nothing'}")

    texts = {paragraph.license.synopsis: paragraph.license.text
             for paragraph in statement.all_license_paragraphs()}
    named = set()
    for paragraph in statement.all_files_paragraphs():
        named |= expression_ids(paragraph.license.synopsis)
    for licence in sorted(named):
        full_text = source / "LICENSES" / f"{licence}.txt"
        if not full_text.is_file():
            faults.append(f"packaging/copyright names {licence}, which has no text in LICENSES/")
            continue
        if licence not in texts:
            faults.append(f"packaging/copyright names {licence} but has no License paragraph for it")
        elif licence in COMMON_LICENSES:
            if COMMON_LICENSES[licence] not in texts[licence]:
                faults.append(f"packaging/copyright does not point to {COMMON_LICENSES[licence]} for {licence}")
        elif words(texts[licence]) != words(full_text.read_text(encoding="utf-8")):
            faults.append(f"packaging/copyright's text of {licence} differs from LICENSES/{licence}.txt")

    metainfo = ElementTree.parse(source / METAINFO).getroot()
    metadata_licence = metainfo.findtext("metadata_license", "").strip()
    if {metadata_licence} != files.get(METAINFO, set()):
        faults.append(f"{METAINFO}: metadata_license {metadata_licence!r}, "
                      f"the file is under {sorted(files.get(METAINFO, set()))}")
    project = expression_ids(metainfo.findtext("project_license", ""))
    everything_else = set().union(*(found for name, found in files.items() if name != METAINFO))
    if project != everything_else:
        faults.append(f"{METAINFO}: project_license names {sorted(project)}, "
                      f"the tree is under {sorted(everything_else)}")
    return faults


def main():
    check, source = sys.argv[1], Path(sys.argv[2]).resolve()
    faults = {"lint": lint, "agreement": agreement}[check](source)
    for fault in faults:
        print(f"FAILED: {fault}")
    if faults:
        sys.exit(1)
    print(f"{check}: passed")


if __name__ == "__main__":
    main()
