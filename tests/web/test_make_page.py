# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page builder refuses a module folder that does not match its list,
since a module left out only shows when the page breaks in a browser, and a
core enum that Dom.h names but the core's headers lack."""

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


DOM = """
enum class Kind { Button = 0 };
enum class Align { Left = 0 };
enum class Role { Button = 0 };
using KeyPlace = bremora::KeyPlace;
namespace page {
} // namespace page
"""


def test_a_core_enum_named_in_dom_reaches_the_script_with_the_cores_values():
    core = "enum class KeyPlace { Unknown = 0, TopRowZero = 2, Keypad = 5 };"
    script = make_page().constants_from(DOM, core)
    assert "const KeyPlace = Object.freeze({Unknown: 0, TopRowZero: 2, Keypad: 5});" in script


def test_a_core_enum_missing_from_the_cores_headers_stops_the_build():
    with pytest.raises(SystemExit, match="no enum class KeyPlace"):
        make_page().constants_from(DOM, "enum class Other { A = 0 };")


@pytest.mark.parametrize("css, carried", [
    ("a { color: red; }\n", "a{color:red}"),
    ("#zoom :not(.run) + .run { margin-top: 10px; }", "#zoom :not(.run) + .run{margin-top:10px}"),
    ("b { width: calc(100vw - var(--strip)); }", "b{width:calc(100vw - var(--strip))}"),
    ("c,\n  d { box-shadow: 0 0 0 1px #000,\n  0 8px 32px rgba(0, 0, 0, 0.6); }",
     "c,d{box-shadow:0 0 0 1px #000,0 8px 32px rgba(0,0,0,0.6)}"),
    ("e {\n  border: 1px\n  solid; }", "e{border:1px solid}"),
    ("/* a comment; { } */ f { font: 15px \"Bremora Sans\", sans-serif; }",
     "f{font:15px \"Bremora Sans\",sans-serif}"),
    ("@media (prefers-contrast: more) {\n  g:focus::after { border: 2px solid; }\n}",
     "@media (prefers-contrast:more){g:focus::after{border:2px solid}}"),
], ids=["rule", "descendant before a colon", "calc", "lists over lines", "value over lines", "comment and font",
        "media query"])
def test_the_styles_lose_only_blanks_that_mean_nothing(tmp_path, css, carried):
    path = tmp_path / "page.css"
    path.write_text(css, encoding="utf-8")
    assert make_page().style_text(path) == carried + "\n"
