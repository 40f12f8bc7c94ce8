# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page builder refuses a module folder that does not match its list,
since a module left out only shows when the page breaks in a browser."""

import importlib
import pathlib
import sys

import pytest

WEB = pathlib.Path(__file__).resolve().parents[2] / "web"


def make_page():
    if str(WEB) not in sys.path:
        sys.path.insert(0, str(WEB))
    return importlib.import_module("make_page")


def folder_of(tmp_path, names):
    for name in names:
        (tmp_path / name).write_text("// a module\n", encoding="utf-8")
    return tmp_path


def test_the_page_modules_match_the_list():
    make_page().check_modules(WEB / "page")


@pytest.mark.parametrize("change, message", [
    ("unlisted", "not in MODULES"),
    ("missing", "MODULES lists"),
])
def test_a_module_folder_that_differs_from_the_list_stops_the_build(tmp_path, change, message):
    builder = make_page()
    names = list(builder.MODULES)
    if change == "unlisted":
        names.append("forgotten.js")
    else:
        names.remove("zoom.js")
    with pytest.raises(SystemExit, match=message):
        builder.check_modules(folder_of(tmp_path, names))
