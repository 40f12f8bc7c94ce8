# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Fixtures of the screen-reader scenarios: a private desktop with Orca
listening (screen_reader.Session) for each scenario, closed after it whatever
the outcome, with what Orca said kept as a transcript and shown when the
scenario fails.

    python3 -m pytest tests/screenreader/desktop_test.py --program build/bremora
    python3 -m pytest tests/screenreader/page_test.py --page build-web/bremora.html
"""

import os
import sys

import pytest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from screen_reader import Session  # noqa: E402


def pytest_addoption(parser):
    parser.addoption("--program", help="the bremora program the desktop scenarios start")
    parser.addoption("--page", help="the bremora.html the page scenarios open")


def _option(request, name):
    # A missing program is an error, not a skip: a run that tests nothing must not pass.
    value = request.config.getoption(name)
    if not value:
        pytest.fail(f"needs {name} (see the docstring at the top of conftest.py)", pytrace=False)
    return os.path.abspath(value)


@pytest.fixture
def program(request):
    return _option(request, "--program")


@pytest.fixture
def page(request):
    return _option(request, "--page")


@pytest.fixture
def session(request):
    root = os.environ.get("SCREEN_READER_ARTIFACTS", "/tmp/bremora-screen-reader")
    desktop = Session(os.path.join(root, request.node.name))
    yield desktop
    try:
        path = desktop.save_transcript("transcript.txt")
        # Shown by pytest with the report of a failing scenario.
        print(f"What Orca said ({path}):\n" + desktop.speech.transcript())
    finally:
        desktop.close()
