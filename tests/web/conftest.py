# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Fixtures of the page's tests: the page file, the headless model of
document 2's curve, and Chromium opening the page at a viewport.

    /usr/bin/python3 -m pytest tests/web --page build-web/bremora.html --model build-web/tests/web/curve_model.json"""

import json
import os
import sys

import pytest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
# The helpers the page's tests share with the program's (line_crossings).
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))

from web_e2e import Page  # noqa: E402


def pytest_addoption(parser):
    parser.addoption("--page", help="bremora.html")
    parser.addoption("--fatal-page", help="the test page that can spoil a caption")
    parser.addoption("--model", help="the JSON of the headless curve model (curve_model)")
    parser.addoption("--list-for-ctest", action="store_true",
                     help="with --collect-only: each test function and its quiet time, for ctest")


def pytest_configure(config):
    config.addinivalue_line("markers", "quiet_seconds(n): how long the test takes on a quiet machine, "
                                       "from which ctest sets its time limit (25 s without it)")
    config.addinivalue_line("markers", "case_by_case: each parameter of the test is a ctest test of its own, "
                                       "so that long cases run side by side")


def pytest_collection_finish(session):
    """One line per test function (its parameters run together, unless it is
    marked case_by_case) for cmake/PytestDiscover.cmake, which makes each a
    ctest test."""
    if not session.config.getoption("--list-for-ctest"):
        return
    listed = set()
    for item in session.items:
        function = item.originalname if hasattr(item, "originalname") else item.name
        if item.get_closest_marker("case_by_case"):
            function = item.name
        key = (os.path.basename(str(item.path)), function)
        if key in listed:
            continue
        listed.add(key)
        marker = item.get_closest_marker("quiet_seconds")
        quiet = marker.args[0] if marker else 25
        print("\nctest-test %s %s %d" % (key[0], key[1], quiet))


def _option(request, name):
    # A missing page is an error, not a skip: a run that tests nothing must not pass.
    value = request.config.getoption(name)
    if not value:
        pytest.fail("needs %s (see the fixtures' docstring at the top of conftest.py)" % name, pytrace=False)
    return os.path.abspath(value)


@pytest.fixture
def page_file(request):
    return _option(request, "--page")


@pytest.fixture
def model(request):
    with open(_option(request, "--model"), encoding="utf-8") as f:
        return json.load(f)


@pytest.fixture
def open_page(page_file):
    """Opens the page in a fresh headless Chromium: open_page(size=(w, h),
    scale=density, before_load=script, ...); each is closed after the test."""
    opened = []

    def opener(path=None, **options):
        page = Page(path or page_file, **options)
        opened.append(page)
        return page

    yield opener
    for page in opened:
        page.close()


@pytest.fixture
def open_fatal_page(request, open_page):
    path = _option(request, "--fatal-page")
    return lambda **options: open_page(path, **options)
