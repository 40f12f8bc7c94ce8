# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page builder refuses a module folder that does not match its list,
since a module left out only shows when the page breaks in a browser, and a
shared constant or enum it cannot read exactly: the values it gives the page
are the compiler's."""

import importlib
import os
import pathlib
import re
import subprocess
import sys

import pytest

ROOT = pathlib.Path(__file__).resolve().parents[2]
WEB = ROOT / "web"


def web_module(name):
    if str(WEB) not in sys.path:
        sys.path.insert(0, str(WEB))
    return importlib.import_module(name)


def make_page():
    return web_module("make_page")


def page_constants():
    return web_module("page_constants")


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
    script = page_constants().constants_from(DOM, core)
    assert "const KeyPlace = Object.freeze({Unknown: 0, TopRowZero: 2, Keypad: 5});" in script


def test_a_core_enum_missing_from_the_cores_headers_stops_the_build():
    with pytest.raises(SystemExit, match="no enum class KeyPlace"):
        page_constants().constants_from(DOM, "enum class Other { A = 0 };")


SCALE = "constexpr int MagnifyStepPercent = 25;\nconstexpr int MagnifyMostPercent = 300;\n"


def dom_with_page(lines):
    return DOM.replace("namespace page {\n", "namespace page {\n" + lines + "\n")


def test_the_page_constants_reach_the_script_with_the_cores_values():
    script = page_constants().constants_from(dom_with_page(
        "// the title bar\nconstexpr int TitleBarHeight = 26;\n"
        "constexpr int MagnifyMostPercent = bremora::MagnifyMostPercent;"),
        "enum class KeyPlace { Unknown = 0 };\n" + SCALE)
    assert "const Page = Object.freeze({TitleBarHeight: 26, MagnifyMostPercent: 300});" in script


@pytest.mark.parametrize("page, core, message", [
    pytest.param("constexpr int MagnifyMostPercent = bremora::MagnifyMostPercent;",
                 SCALE.replace("= 300", "= 3 * 100"), "the core's MagnifyMostPercent is `3 \\* 100`",
                 id="a core constant written as an expression"),
    pytest.param("constexpr int MagnifyMostPercent = bremora::MagnifyMostPercent;",
                 SCALE.replace("= 300", "= 0x12C"), "MagnifyMostPercent is `0x12C`, not a plain whole number",
                 id="a core constant in hexadecimal"),
    pytest.param("constexpr int Most = bremora::MagnifyMostPercent;",
                 SCALE + "constexpr int MagnifyMostPercent = 300;", "defined 2 times",
                 id="a core constant defined twice"),
    pytest.param("constexpr int Least = bremora::MagnifyLeastPercent;", SCALE,
                 "no constexpr int MagnifyLeastPercent", id="a core constant that is not there"),
    pytest.param("constexpr int FitMargin = 4 + 4;", SCALE, "`constexpr int FitMargin = 4 \\+ 4;`",
                 id="a page constant written as an expression"),
    pytest.param("constexpr double FitMargin = 8;", SCALE, "`constexpr double FitMargin = 8;`",
                 id="a page constant that is not an int"),
])
def test_a_shared_constant_read_other_than_exactly_stops_the_build(page, core, message):
    with pytest.raises(SystemExit, match=message):
        page_constants().constants_from(dom_with_page(page), "enum class KeyPlace { Unknown = 0 };\n" + core)


@pytest.mark.parametrize("enum, message", [
    pytest.param("enum class KeyPlace { Unknown = 0, Keypad };", "member `Keypad`", id="a member without value"),
    pytest.param("enum class KeyPlace { Unknown = 0, Keypad = 1 << 2 };", "member `Keypad = 1 << 2`",
                 id="a member written as an expression"),
])
def test_a_shared_enum_member_read_other_than_exactly_stops_the_build(enum, message):
    with pytest.raises(SystemExit, match=message):
        page_constants().constants_from(DOM, enum)


def test_a_drawing_rule_written_as_an_expression_stops_the_build():
    header = "namespace drawing {\nconstexpr int BevelLines = 2;\nconstexpr int FocusMarkLines = BevelLines - 1;\n" \
             "} // namespace drawing\n"
    with pytest.raises(SystemExit, match="FocusMarkLines = BevelLines - 1"):
        page_constants().drawing_rules_from(header)


def test_the_compiler_agrees_with_every_value_the_page_is_given(tmp_path):
    """Each constant the page's script gets, checked by the compiler against
    the C++ it was read from."""
    reader = page_constants()
    headers = [ROOT / "core" / "Scale.h", ROOT / "core" / "MagnifyKeys.h"]
    rules = reader.drawing_rules_from((ROOT / "core" / "DrawingRules.h").read_text(encoding="utf-8"))
    script = reader.shared_script(WEB / "Dom.h", rules, headers)
    checks = ['#include "Dom.h"', '#include "DrawingRules.h"']
    scopes = {"Page": "bremora::dom::page::%s", "Drawing": "bremora::drawing::%s",
              "Kind": "static_cast<int>(bremora::dom::Kind::%s)", "Role": "static_cast<int>(bremora::dom::Role::%s)",
              "KeyPlace": "static_cast<int>(bremora::KeyPlace::%s)"}
    found = re.findall(r"const (\w+) = Object.freeze\(\{([^}]*)\}\);", script)
    assert {name for name, _ in found} == set(scopes)
    for name, members in found:
        for member in members.split(", "):
            key, value = member.split(": ")
            checks.append("static_assert(%s == %s, \"%s.%s\");" % (scopes[name] % key, value, name, key))
    source = tmp_path / "shared_constants.cpp"
    source.write_text("\n".join(checks) + "\n", encoding="utf-8")
    compiler = os.environ.get("BREMORA_CXX", "c++")
    done = subprocess.run([compiler, "-std=c++20", "-fsyntax-only", "-I", str(ROOT / "core"), "-I", str(WEB),
                           str(source)], capture_output=True, text=True)
    assert done.returncode == 0, done.stderr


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
