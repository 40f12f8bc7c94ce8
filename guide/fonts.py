# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The kit's one font, carried inside every document it writes, so that a
page prints and a worksheet opens the same on any machine whatever fonts it
has: Liberation Sans, the program's own font (assets/fonts), cut down to the
characters the kit and a teacher's edits need and renamed "Bremora Sans", as
the font's licence asks of a modified version. Its widths are those of
Arial, so that a program that cannot use the carried font and takes Arial
instead still lays the text out alike.

The generators and their checks run LibreOffice and Chromium on a private
font set (environment()): the carried font and nothing else, unless
BREMORA_KIT_FONTS=system asks for the machine's own fonts as well, which is
how the checks show that these change nothing."""

import base64
import functools
import io
import os
import re
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
SOURCES = os.path.join(ROOT, "assets", "fonts")
FAMILY = "Bremora Sans"
# The CSS that names it: the carried font first, a generic family for a
# character it lacks (there is none in the kit's own text, see missing()).
CSS_FAMILY = f'"{FAMILY}", sans-serif'

# Each face: its file in assets/fonts, its name, its CSS weight and style.
FACES = [
    ("LiberationSans-Regular.ttf", "Regular", 400, "normal"),
    ("LiberationSans-Bold.ttf", "Bold", 700, "normal"),
    ("LiberationSans-Italic.ttf", "Italic", 400, "italic"),
    ("LiberationSans-BoldItalic.ttf", "Bold Italic", 700, "italic"),
]

# What French text and a science teacher's edits need: Latin with its
# accents, Greek letters, the typographic signs (no-break spaces, quotes,
# dashes, ellipsis), super- and subscripts, the euro, arrows, mathematical
# signs and the squares of a box to tick.
UNICODES = sorted(set(
    list(range(0x20, 0x7F)) + list(range(0xA0, 0x180)) + list(range(0x2B0, 0x300))
    + list(range(0x391, 0x3CA)) + list(range(0x2010, 0x2050)) + list(range(0x2070, 0x20A0))
    + [0x20AC, 0x2116, 0x2122, 0x1D49] + list(range(0x2190, 0x219A)) + list(range(0x2200, 0x2270))
    + list(range(0x25A0, 0x25D0))))


def _source(file):
    from fontTools.ttLib import TTFont
    return TTFont(os.path.join(SOURCES, file), recalcTimestamp=False)


@functools.lru_cache(maxsize=None)
def face(style_name, flavor=None, unicodes=None):
    """One face of the carried font as bytes: TrueType, or WOFF2 with
    flavor="woff2"; cut down to `unicodes` (a tuple) or UNICODES."""
    from fontTools import subset
    file = next(f for f, name, _, _ in FACES if name == style_name)
    options = subset.Options()
    options.layout_features = ["kern", "liga"]
    # Hinting serves screens at small sizes on Windows: kept in the
    # TrueType a word processor embeds, left out of a page's WOFF2.
    options.hinting = flavor is None
    # Its copyright and licence stay with the font, as its licence asks.
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]
    options.drop_tables = options.drop_tables + ["FFTM"]
    options.notdef_outline = True
    # The original's time stamp stays, so that the same sources give the same bytes.
    font = _source(file)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=list(unicodes or UNICODES))
    subsetter.subset(font)
    # A cut-down font is a modified version, which the licence forbids to
    # carry the original's reserved names ("Liberation", "Arimo").
    compact = style_name.replace(" ", "")
    renamed = {1: FAMILY, 3: f"{FAMILY} {style_name}; Bremora",
               4: FAMILY if style_name == "Regular" else f"{FAMILY} {style_name}", 6: f"BremoraSans-{compact}"}
    names = font["name"]
    for record in list(names.names):
        if record.nameID in renamed:
            names.setName(renamed[record.nameID], record.nameID, record.platformID, record.platEncID,
                          record.langID)
    out = io.BytesIO()
    if flavor:
        font.flavor = flavor
    font.save(out)
    return out.getvalue()


def covers():
    """The characters the carried font draws."""
    from fontTools.ttLib import TTFont
    return set(chr(c) for c in TTFont(io.BytesIO(face("Regular"))).getBestCmap())


def missing(text):
    """The characters of text that the carried font lacks (blanks and line
    ends left out): a browser would draw them in whatever font the machine
    has."""
    drawn = covers()
    return sorted({c for c in text if c not in drawn and c not in "\n\r\t\f"})


def font_face_css(unicodes=None):
    """@font-face rules for the four faces, the font inside them (WOFF2)."""
    rules = []
    for _, name, weight, style in FACES:
        data = base64.b64encode(face(name, "woff2", unicodes)).decode("ascii")
        rules.append(f'@font-face {{ font-family: "{FAMILY}"; font-weight: {weight}; font-style: {style}; '
                     f'src: url(data:font/woff2;base64,{data}) format("woff2"); }}')
    return "\n".join(rules)


def svg_with_font(svg):
    """An SVG drawing (a plot) whose text names the carried font, with the
    faces it uses carried inside it, cut down to the characters it shows: a
    picture shown by <img> sees none of its page's fonts."""
    shown = set(re.sub(r"<[^>]*>", "", re.sub(r"<(style|defs)\b.*?</\1>", "", svg, flags=re.S)))
    unicodes = tuple(sorted({ord(c) for c in shown if ord(c) >= 0x20} | {0x20}))
    bold = re.search(r"font: ?(bold|700) |font-weight: ?(bold|700)", svg) is not None
    rules = []
    for _, name, weight, style in FACES:
        if style != "normal" or (weight == 700 and not bold):
            continue
        data = base64.b64encode(face(name, "woff2", unicodes)).decode("ascii")
        rules.append(f'@font-face {{ font-family: "{FAMILY}"; font-weight: {weight}; '
                     f'src: url(data:font/woff2;base64,{data}) format("woff2"); }}')
    # Glyphs placed where the font puts them, not moved to whole pixels by
    # the machine's hinting, which would change from machine to machine.
    rules.append("text { text-rendering: geometricPrecision; }")
    style = '<style type="text/css">' + " ".join(rules) + "</style>"
    return re.sub(r"(<svg\b[^>]*>)", lambda m: m.group(1) + "\n" + style, svg, count=1)


# --- the font set LibreOffice and Chromium see ------------------------------------

SYSTEM_DIRS = ["/usr/share/fonts", "/usr/local/share/fonts", "~/.local/share/fonts", "~/.fonts"]


def system_fonts_wanted():
    return os.environ.get("BREMORA_KIT_FONTS", "") == "system"


@functools.lru_cache(maxsize=None)
def families(system=None):
    """The font families LibreOffice and Chromium find in that font set."""
    import subprocess
    out = subprocess.run(["fc-list", ":", "family"], capture_output=True, text=True, env=environment(system),
                         check=True).stdout
    return {name.strip() for line in out.splitlines() for name in line.split(",")}


def machine_fonts_checked():
    """Stops a check asked to run with the machine's fonts on a machine
    without Liberation Sans, where it would show nothing."""
    if system_fonts_wanted() and "Liberation Sans" not in families(system=True):
        raise SystemExit("BREMORA_KIT_FONTS=system: this machine has no Liberation Sans, the font whose presence "
                         "is checked (scripts/dev.sh installs fonts-liberation2)")


def _private_folder(system):
    folder = tempfile.mkdtemp(prefix="bremora-fonts-")
    fonts = os.path.join(folder, "fonts")
    os.makedirs(fonts)
    for _, name, _, _ in FACES:
        with open(os.path.join(fonts, f"BremoraSans-{name.replace(' ', '')}.ttf"), "wb") as f:
            f.write(face(name))
    dirs = [fonts] + (SYSTEM_DIRS if system else [])
    # Every generic family is the carried font: nothing else is there to
    # choose, or, with the machine's fonts, nothing else may be chosen.
    aliases = "".join(f"<alias binding=\"strong\"><family>{generic}</family><prefer><family>{FAMILY}</family>"
                      f"</prefer></alias>" for generic in ("sans-serif", "serif", "monospace"))
    system_rules = '<include ignore_missing="yes">/etc/fonts/conf.d</include>' if system else ""
    # Glyphs drawn the same whatever the machine's own settings: outlines
    # unhinted and greyscale, as a picture of a page should be everywhere.
    rendering = ('<match target="font">' + "".join(
        f'<edit name="{name}" mode="assign">{value}</edit>' for name, value in (
            ("antialias", "<bool>true</bool>"), ("hinting", "<bool>false</bool>"),
            ("hintstyle", "<const>hintnone</const>"), ("autohint", "<bool>false</bool>"),
            ("rgba", "<const>none</const>"), ("lcdfilter", "<const>lcdnone</const>"),
            ("embeddedbitmap", "<bool>false</bool>"))) + "</match>")
    # The carried font's cache is written here; the machine's fonts are read
    # from the caches the machine keeps, not scanned again at every run.
    caches = [os.path.join(folder, "cache")] + (["/var/cache/fontconfig", "~/.cache/fontconfig"] if system else [])
    conf = ('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">\n<fontconfig>\n'
            + "".join(f"<dir>{d}</dir>\n" for d in dirs)
            + "".join(f"<cachedir>{c}</cachedir>\n" for c in caches)
            + f"{system_rules}\n{aliases}\n{rendering}\n</fontconfig>\n")
    path = os.path.join(folder, "fonts.conf")
    with open(path, "w", encoding="utf-8") as f:
        f.write(conf)
    return path


def environment(system=None):
    """The environment for LibreOffice or Chromium: a font set of the carried
    font alone, or with the machine's fonts too when system is true (by
    default, when BREMORA_KIT_FONTS=system)."""
    env = dict(os.environ)
    env["FONTCONFIG_FILE"] = _private_folder(system_fonts_wanted() if system is None else system)
    env.pop("FONTCONFIG_PATH", None)
    return env
