# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Fixtures of the print checks: Chromium, a folder for what is printed, and
each committed page printed once for the whole session."""

import concurrent.futures
import os
import shutil
import sys

import pytest

GUIDE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DOCS = os.path.join(os.path.dirname(GUIDE), "docs")
sys.path.insert(0, GUIDE)

import pages  # noqa: E402
import print_checks  # noqa: E402


@pytest.fixture(scope="session")
def chromium():
    path = os.environ.get("GUIDE_CHROMIUM") or shutil.which("chromium") or shutil.which("chromium-browser")
    if not path or not os.path.exists(path):
        pytest.fail("no Chromium: scripts/dev.sh installs it (or set GUIDE_CHROMIUM)")
    return path


@pytest.fixture(scope="session")
def artifacts():
    """The PDFs and page pictures, kept to be looked at."""
    folder = os.environ.get("GUIDE_PRINT_ARTIFACTS", "/tmp/bremora-guide-print")
    os.makedirs(folder, exist_ok=True)
    return folder


# Every page the guide's generator writes: the guide and each sheet.
DOCUMENT_NAMES = pages.OUTPUTS


class Printed:
    """A page as committed, its parse, and its PDF printed once by Chromium.
    What prints is a copy that marks where each element that must stay whole
    starts and ends, with tiny transparent words that move nothing: one print
    serves every check, the marks left out of what the others read."""

    def __init__(self, name, chromium, artifacts):
        self.name = name
        self.path = os.path.join(DOCS, name)
        self.page = print_checks.read_page(self.path)
        self.pdf = os.path.join(artifacts, name.replace(".html", ".pdf"))
        copy = os.path.join(artifacts, name)
        with open(copy, "w", encoding="utf-8") as f:
            f.write(print_checks.marked(self.page))
        self.requests = print_checks.render(chromium, copy, self.pdf)
        self.marked_text = print_checks.pdf_text(self.pdf)
        self.text = print_checks.without_marks(self.marked_text)
        self.pages = print_checks.page_count(self.pdf)
        self.pictures = print_checks.page_pictures(self.pdf, artifacts, name.replace(".html", ""))
        self.layout = print_checks.printed_layout(self.pdf)


@pytest.fixture(scope="session")
def printed(chromium, artifacts):
    """printed[name]: every page of the kit, printed once for the whole run,
    two at a time."""
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        done = pool.map(lambda name: Printed(name, chromium, artifacts), DOCUMENT_NAMES)
        return {p.name: p for p in done}


@pytest.fixture
def print_copy(chromium, tmp_path):
    """print_copy(source): a page given as text, printed; returns the PDF's
    path."""
    def run(source, name="copie.html"):
        path = tmp_path / name
        path.write_text(source, encoding="utf-8")
        pdf = str(tmp_path / name.replace(".html", ".pdf"))
        print_checks.render(chromium, str(path), pdf)
        return pdf
    return run


class PrintedWithMachineFonts:
    """A page as committed, printed by Chromium with every font of the
    machine as well as the kit's own: a teacher's machine with Arial's
    metric twin Liberation Sans."""

    def __init__(self, name, chromium, artifacts):
        folder = os.path.join(artifacts, "polices-du-poste")
        os.makedirs(folder, exist_ok=True)
        self.name = name
        self.pdf = os.path.join(folder, name.replace(".html", ".pdf"))
        # The same marked copy as the first print, so that the two texts
        # read alike.
        copy = os.path.join(folder, name)
        with open(copy, "w", encoding="utf-8") as f:
            f.write(print_checks.marked(print_checks.read_page(os.path.join(DOCS, name))))
        print_checks.render(chromium, copy, self.pdf, system_fonts=True)
        self.text = print_checks.pdf_text(self.pdf)
        self.pictures = print_checks.page_pictures(self.pdf, folder, name.replace(".html", ""))


@pytest.fixture(scope="session")
def printed_with_machine_fonts(chromium, artifacts):
    """printed_with_machine_fonts[name]: every page printed once more, with
    the machine's fonts; only on a machine that has Liberation Sans, the
    font whose presence changed the pages when they named it."""
    import fonts
    if "Liberation Sans" not in fonts.families(system=True):
        pytest.fail("this machine has no Liberation Sans: scripts/dev.sh installs fonts-liberation2")
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        done = pool.map(lambda name: PrintedWithMachineFonts(name, chromium, artifacts), DOCUMENT_NAMES)
        return {p.name: p for p in done}
