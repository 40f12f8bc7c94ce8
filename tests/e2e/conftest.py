# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Fixtures of the end-to-end tests: a private virtual screen for the whole
session, and the program under test started on it, stopped after each test
whatever the outcome, with what it wrote on stderr shown when a test fails.

    /usr/bin/python3 -m pytest tests/e2e/menu_test.py --program build/bremora [--screen 2048x1536x24]
"""

import os
import sys

import pytest

# The helpers the program's tests share with the page's (line_crossings).
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))

from bremora_e2e import Program, VirtualScreen  # noqa: E402


def pytest_addoption(parser):
    parser.addoption("--program", required=True, help="the bremora binary (or bremora_fatal) to drive")
    parser.addoption("--screen", default="1024x768x24", help="size and depth of the virtual screen")


@pytest.fixture(scope="session")
def screen(request):
    """The virtual screen every window of the session opens on; the tests
    find their windows with xdotool there."""
    virtual = VirtualScreen(request.config.getoption("--screen"))
    previous = os.environ.get("DISPLAY")
    os.environ["DISPLAY"] = virtual.display
    # Accented window titles are matched by xdotool in a UTF-8 locale only.
    os.environ.setdefault("LC_ALL", "C.UTF-8")
    yield virtual
    if previous is None:
        os.environ.pop("DISPLAY", None)
    else:
        os.environ["DISPLAY"] = previous
    virtual.close()


@pytest.fixture
def launch(request, screen):
    """Starts the program on the screen: launch(env=..., stdin=...) may be
    called more than once in a test (one run per call); every run still going
    at the end of the test is ended."""
    binary = request.config.getoption("--program")
    runs = []

    def start(env=None, stdin=False):
        if not screen.alive():
            # Lost to something else on the machine, not to the program: a new one.
            screen.restart()
            os.environ["DISPLAY"] = screen.display
        program = Program(binary, env=env, stdin=stdin)
        runs.append(program)
        return program

    yield start
    for program in runs:
        _, err = program.stop()
        if err.strip():
            # Shown by pytest with the report of a failing test.
            print("program stderr:\n" + err)


@pytest.fixture
def program(launch):
    """The program started as a pupil starts it."""
    return launch()
