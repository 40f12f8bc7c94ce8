# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Fixtures of the package checks: the package under test, and a private
virtual screen (the same as the end-to-end tests') for starting what it
installs."""

import os
import sys

import pytest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from bremora_e2e import VirtualScreen  # noqa: E402


def pytest_addoption(parser):
    parser.addoption("--deb", required=True, help="the Debian package to check")


@pytest.fixture(scope="session")
def deb(request):
    return request.config.getoption("--deb")


@pytest.fixture(scope="session")
def screen():
    virtual = VirtualScreen()
    previous = os.environ.get("DISPLAY")
    os.environ["DISPLAY"] = virtual.display
    yield virtual
    if previous is None:
        os.environ.pop("DISPLAY", None)
    else:
        os.environ["DISPLAY"] = previous
    virtual.close()
