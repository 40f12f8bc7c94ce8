# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Fixtures of the kit's checks: the documents run headless now (guide_data),
the committed files turned back into PDF by LibreOffice, and the worksheets
printed by Chromium, each made once per run."""

import json
import os
import shutil
import subprocess
import sys
import tempfile

import pytest

KIT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, KIT)

import editable  # noqa: E402
import layout  # noqa: E402
from odt import fonts  # noqa: E402

DOCS = editable.DOCS


@pytest.fixture(scope="session")
def artifacts():
    folder = os.environ.get("KIT_ARTIFACTS") or tempfile.mkdtemp(prefix="kit-")
    os.makedirs(folder, exist_ok=True)
    return folder


@pytest.fixture(scope="session")
def program_data():
    """What the documents give today, run headless by guide_data."""
    tool = os.environ.get("KIT_GUIDE_DATA")
    if not tool:
        pytest.fail("KIT_GUIDE_DATA must name the guide_data program of a build")
    out = subprocess.run([tool], capture_output=True, text=True, check=True)
    return json.loads(out.stdout)


@pytest.fixture(scope="session")
def round_trip(artifacts):
    """Every committed .odt, .docx and .odp turned into PDF by LibreOffice, in
    one start: {file name: pdf path}."""
    names = [os.path.splitext(n)[0] + kind for n in editable.worksheets() for kind in (".odt", ".docx")]
    names.append("diaporama.odp")
    folder = os.path.join(artifacts, "libreoffice")
    os.makedirs(folder, exist_ok=True)
    copies = []
    for name in names:
        # .odt and .docx of one worksheet would give the same PDF name.
        stem, kind = os.path.splitext(name)
        copy = os.path.join(folder, f"{stem}-{kind[1:]}{kind}")
        shutil.copy(os.path.join(DOCS, name), copy)
        copies.append(copy)
    editable.convert(copies, "pdf", folder)
    return {name: os.path.splitext(copy)[0] + ".pdf" for name, copy in zip(names, copies)}


@pytest.fixture(scope="session")
def printed(artifacts):
    """Each worksheet printed on A4 by Chromium: {page name: pdf path}."""
    found = {}
    for name in editable.worksheets():
        pdf = os.path.join(artifacts, os.path.splitext(name)[0] + "-chromium.pdf")
        with tempfile.TemporaryDirectory() as profile:
            subprocess.run([layout.chromium(), "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                            f"--user-data-dir={profile}", "--no-pdf-header-footer", f"--print-to-pdf={pdf}",
                            "file://" + os.path.join(DOCS, name)], capture_output=True, timeout=180, check=True,
                           env=fonts.environment())
        found[name] = pdf
    return found
