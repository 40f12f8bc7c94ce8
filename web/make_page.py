#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the page shell of bremora.html: the template with its styles, its
script, the program's pictures and the bundled font, all inline, so that the
one file loads nothing else. The pictures are the ones the manifest lists; the
font is cut down to the characters French text needs and compressed as WOFF2.
emscripten later puts the program itself where the shell says {{{ SCRIPT }}}."""

import argparse
import base64
import io
import json
import pathlib
import re
import subprocess

from page_constants import drawing_rules_from, shared_script

# Latin-1 and the typographic signs French uses beyond it: apostrophe and
# quotes, dashes, ellipsis, the no-break spaces, oe ligatures, euro.
FRENCH_UNICODES = (
    list(range(0x20, 0x7F)) + list(range(0xA0, 0x100)) +
    [0x152, 0x153, 0x178, 0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D,
     0x2026, 0x202F, 0x20AC]
)

# The faces the windows use: regular, bold and the menu title's bold italic.
FACES = [
    ("LiberationSans-Regular.ttf", "normal", "normal"),
    ("LiberationSans-Bold.ttf", "bold", "normal"),
    ("LiberationSans-BoldItalic.ttf", "bold", "italic"),
]

MIME = {"gif": "image/gif", "jpeg": "image/jpeg", "png": "image/png", "ico": "image/x-icon"}


def woff2(path: pathlib.Path) -> bytes:
    # Imported here, so that reading the shared constants needs only the
    # standard library.
    from fontTools import subset
    from fontTools.ttLib import TTFont

    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["kern"]
    options.hinting = False
    # Its copyright and licence stay with the font, as its licence asks.
    options.name_IDs = [0, 1, 2, 3, 4, 6, 13, 14]
    options.drop_tables = options.drop_tables + ["FFTM"]
    options.notdef_outline = True
    # The original's time stamp stays, so that the same sources make the same page.
    font = TTFont(str(path), recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=FRENCH_UNICODES)
    subsetter.subset(font)
    # A cut-down font is a modified version, which the licence forbids to
    # carry the original's reserved names ("Liberation", "Arimo").
    names = font["name"]
    style = names.getDebugName(2) or "Regular"
    family = "Bremora Sans"
    renamed = {
        1: family,
        3: "%s %s; Bremora" % (family, style),
        4: "%s %s" % (family, style),
        6: "BremoraSans-" + style.replace(" ", ""),
    }
    for record in list(names.names):
        if record.nameID in renamed:
            names.setName(renamed[record.nameID], record.nameID, record.platformID, record.platEncID,
                          record.langID)
    out = io.BytesIO()
    font.flavor = "woff2"
    font.save(out)
    return out.getvalue()


# The page's modules, in the order each needs the ones before it.
MODULES = ["clocks.js", "resample.js", "drawings.js", "reach.js", "measure.js", "windows.js", "boxes.js",
           "captions.js", "pictures.js", "tapareas.js", "spoken.js", "controls.js", "zoom.js", "run.js", "input.js",
           "endings.js", "main.js"]


def drawing_style(rules: list) -> str:
    """The same constants as custom properties of the page's root, so that the
    styles compute with them: FocusMarkLines becomes --focus-mark-lines."""
    def property_name(name: str) -> str:
        return "--" + re.sub(r"(?<!^)(?=[A-Z])", "-", name).lower()
    return ":root { %s }\n" % " ".join("%s: %s;" % (property_name(name), value) for name, value in rules)


def module_text(path: pathlib.Path) -> str:
    """A module as the page carries it, before terser makes the whole script
    small: without its own "use strict" (the script has one) and without the
    export that only Node's test runner uses."""
    kept = []
    for line in path.read_text(encoding="utf-8").splitlines():
        stripped = line.strip()
        if stripped.startswith('if (typeof module === "object")') or stripped == '"use strict";':
            continue
        kept.append(line)
    return "\n".join(kept) + "\n"


def style_text(path: pathlib.Path) -> str:
    """The styles as the page carries them: without comments, and without the
    blanks around braces, semicolons and commas, after colons and between
    lines, none of which means anything there (a blank before a colon may be
    a selector's descendant combinator, and is kept)."""
    text = re.sub(r"/\*.*?\*/", "", path.read_text(encoding="utf-8"), flags=re.S)
    text = " ".join(line.strip() for line in text.splitlines() if line.strip())
    text = re.sub(r"\s*([{};,])\s*", r"\1", text)
    text = re.sub(r":\s+", ":", text)
    return text.replace(";}", "}") + "\n"


def check_modules(modules: pathlib.Path) -> None:
    """Every module in the folder is in the list and every listed one exists:
    a module left out would only be noticed when the page breaks."""
    present = {path.name for path in modules.glob("*.js")}
    unlisted = sorted(present - set(MODULES))
    missing = sorted(set(MODULES) - present)
    if unlisted:
        raise SystemExit("make_page.py: %s in %s but not in MODULES" % (", ".join(unlisted), modules))
    if missing:
        raise SystemExit("make_page.py: MODULES lists %s, not in %s" % (", ".join(missing), modules))


def page_script(modules: pathlib.Path, header: pathlib.Path, rules: list, shared: list) -> str:
    check_modules(modules)
    return ('"use strict";\n' + shared_script(header, rules, shared) +
            "".join(module_text(modules / name) for name in MODULES))


def minified(script: str, node: str) -> str:
    """The script as terser makes it, through minify_script.js beside this file."""
    done = subprocess.run([node, str(pathlib.Path(__file__).with_name("minify_script.js"))],
                          input=script, capture_output=True, text=True, encoding="utf-8")
    if done.returncode != 0:
        raise SystemExit("make_page.py: the script could not be made small: %s" % done.stderr.strip())
    return done.stdout


def main() -> None:
    parser = argparse.ArgumentParser()
    parser.add_argument("--manifest", required=True)
    parser.add_argument("--pictures", required=True)
    parser.add_argument("--fonts", required=True)
    parser.add_argument("--template", required=True)
    parser.add_argument("--style", required=True)
    parser.add_argument("--modules", required=True, help="the folder of the page's script modules")
    parser.add_argument("--constants", required=True, help="Dom.h, whose enums the script shares")
    parser.add_argument("--rules", required=True, help="the core's DrawingRules.h, whose measures both share")
    parser.add_argument("--shared", action="append", default=[],
                        help="a core header whose constants Dom.h names")
    parser.add_argument("--node", required=True, help="Node.js, which runs terser on the page's script")
    parser.add_argument("--output", required=True)
    args = parser.parse_args()

    manifest = json.loads(pathlib.Path(args.manifest).read_text(encoding="utf-8"))
    pictures = {}
    dense = {}
    redrawn = []
    for picture in manifest["pictures"]:
        data = (pathlib.Path(args.pictures) / picture["file"]).read_bytes()
        pictures[picture["file"]] = "data:%s;base64,%s" % (
            MIME[picture["format"]], base64.b64encode(data).decode("ascii"))
        # A picture whose lines matter is redrawn at the exact screen size;
        # its drawing for screens of twice the density goes in where the
        # manifest gives the page room for one.
        if "browserDensities" in picture:
            redrawn.append(picture["file"])
        if 2 in picture.get("browserDensities", []):
            stem, dot, ext = picture["file"].rpartition(".")
            data = (pathlib.Path(args.pictures) / ("%s@2x.%s" % (stem, ext))).read_bytes()
            dense[picture["file"]] = "data:%s;base64,%s" % (
                MIME[picture["format"]], base64.b64encode(data).decode("ascii"))

    fonts = []
    for file, weight, style in FACES:
        data = woff2(pathlib.Path(args.fonts) / file)
        fonts.append({"weight": weight, "style": style,
                      "data": base64.b64encode(data).decode("ascii")})

    assets = "var BremoraAssets = %s;" % json.dumps(
        {"pictures": pictures, "dense": dense, "redrawn": redrawn, "fonts": fonts}, separators=(",", ":"))
    page = pathlib.Path(args.template).read_text(encoding="utf-8")
    rules = drawing_rules_from(pathlib.Path(args.rules).read_text(encoding="utf-8"))
    page = page.replace("/*STYLE*/", drawing_style(rules) + style_text(pathlib.Path(args.style)))
    page = page.replace("/*ASSETS*/", assets)
    script = page_script(pathlib.Path(args.modules), pathlib.Path(args.constants), rules,
                         [pathlib.Path(p) for p in args.shared])
    page = page.replace("/*PAGE*/", minified(script, args.node))
    page = page.replace("ICON_DATA", pictures["icon.ico"])
    pathlib.Path(args.output).write_text(page, encoding="utf-8")


if __name__ == "__main__":
    main()
