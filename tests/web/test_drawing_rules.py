# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page drawn by the rules the desktop draws by. The keyboard focus mark
at the pixel: one line of face inside the bevel, dotted in the ordinary look,
solid and twice as wide where the user asks for more contrast or the system
forces its colours, and as many lines wide at every scale. And every caption
whole, from a phone to a large screen."""

import io
import os

import pytest
from PIL import Image

# Where the mark lies and how wide it is, in lines from the button's outer
# edge; its style; its colour on the menu's light face (None: the system's highlight).
FORMS = [
    ("ordinary", [], 3, 1, "dotted", (0, 0, 0)),
    ("more contrast", [{"name": "prefers-contrast", "value": "more"}], 3, 2, "solid", (0, 0, 0)),
    ("forced colours", [{"name": "forced-colors", "value": "active"}], 3, 2, "solid", None),
]

MARK = """
const button = document.activeElement;
const style = getComputedStyle(button, '::after');
const outer = button.getBoundingClientRect();
const probe = document.createElement('span');
probe.style.color = 'Highlight';
document.body.appendChild(probe);
const highlight = getComputedStyle(probe).color;
probe.remove();
return {style: style.borderTopStyle, width: parseFloat(style.borderTopWidth),
        inset: parseFloat(style.top) + parseFloat(getComputedStyle(button).borderTopWidth),
        colour: style.borderTopColor, highlight: highlight,
        line: parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--line')),
        content: style.content};
"""


def rgb(css):
    return tuple(int(float(v)) for v in css[css.index("(") + 1:css.index(")")].split(",")[:3])


@pytest.mark.parametrize("name,features,inset,width,style,colour", FORMS, ids=[f[0] for f in FORMS])
@pytest.mark.parametrize("density", [1, 2], ids=["one line", "two lines"])
def test_the_mark_lies_one_line_inside_the_bevel(open_page, name, features, inset, width, style, colour,
                                                  density):
    # On a screen twice as large the program draws at twice the size or more:
    # lines of 2 px or more.
    with open_page(scale=1, size=(1024 * density, 768 * density)) as page:
        page.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": features})
        assert page.focused() == ["Command1", None], "the menu's first button has not the focus"
        mark = page.js(MARK)
        line = mark["line"]
        assert line >= density, "lines of %g px at %g" % (line, page.scale())
        assert mark["content"] != "none", "no focus mark drawn"
        assert mark["style"] == style, "%s: the mark is %s" % (name, mark["style"])
        assert mark["width"] == width * line, "%s: the mark is %g px wide at lines of %g" % (
            name, mark["width"], line)
        assert mark["inset"] == inset * line, "%s: the mark starts %g px in" % (name, mark["inset"])
        expected = rgb(mark["highlight"]) if colour is None else colour
        assert rgb(mark["colour"]) == expected, "%s: the mark is %s" % (name, mark["colour"])
        if style != "solid" or colour is None:
            # Dots fall where the engine puts them, and under forced colours
            # the engine recolours what it shows: the styles above say it all.
            return
        # The pixels near the top left corner: the face, the ring, the face again.
        shot = Image.open(io.BytesIO(page.element("Form3", "Command1").screenshot_as_png)).convert("RGB")
        first, last = int(inset * line), int((inset + width) * line)
        face = shot.getpixel((last + 2 * int(line), first - 1))
        for along in range(last, last + 4 * int(line)):
            for across in range(first - int(line), last + int(line)):
                want = expected if first <= across < last else face
                for x, y in ((along, across), (across, along)):
                    assert shot.getpixel((x, y)) == want, "%s: at %d,%d %s, not %s" % (
                        name, x, y, shot.getpixel((x, y)), want)


# The text of every caption line, without the blanks that end it, against
# the control that shows it: a button's face inside its border, a label's box.
CUT = """
const cut = [];
for (const el of document.querySelectorAll('.ctl')) {
  if (el.closest('[hidden]') || !el.offsetParent) continue;
  const box = el.getBoundingClientRect();
  const border = parseFloat(getComputedStyle(el).borderLeftWidth) || 0;
  for (const span of el.querySelectorAll('.line')) {
    const node = span.firstChild;
    if (!node) continue;
    const inked = node.textContent.replace(/ +$/, '');
    if (!inked) continue;
    const range = document.createRange();
    range.setStart(node, 0);
    range.setEnd(node, inked.length);
    const r = range.getBoundingClientRect();
    if (r.left < box.left + border - 0.5 || r.right > box.right - border + 0.5)
      cut.push(el.dataset.control + ': ' + node.textContent + ' ' + r.left.toFixed(1) + '..' +
               r.right.toFixed(1) + ' in ' + box.left.toFixed(1) + '..' + box.right.toFixed(1));
  }
}
return cut;
"""


@pytest.mark.parametrize("size", [(360, 640), (1024, 768), (1920, 1080)], ids=["phone", "laptop", "large"])
def test_every_caption_reads_whole(open_page, size):
    with open_page(size=size) as page:
        cut = page.js(CUT)
        assert not cut, "at %g, in the menu: %s" % (page.scale(), cut)
        page.click("Form3", "Command2")
        cut = page.js(CUT)
        assert not cut, "at %g, in document 2: %s" % (page.scale(), cut)


# The menu's buttons at 1024x768, as the program breaks and places their
# captions: the blanks that end a line count only on the last one, and there
# shift the text no further than the box allows; a button's lines are
# centred in the box kept clear of its bevel.
MENU_LINES = [
    ("Command1", [["document 1  -  injecter divers serums et agents ", "20px", "12px"],
                  ["pathogènes       ", "113px", "27px"]]),
    ("Command2", [["document 2  -  faire 2 injections séparés dans le temps          ", "7px", "17px"]]),
    ("Command3", [["X", "5px", "2px"]]),
]

LINES = """
return Array.from(arguments[0].querySelectorAll('.line'),
                  span => [span.textContent, span.style.left, span.style.top]);
"""


def test_the_page_draws_caption_lines_where_the_program_placed_them(open_page):
    with open_page(size=(1024, 768)) as page:
        for name, lines in MENU_LINES:
            assert page.js(LINES, page.element("Form3", name)) == lines, name


FRAME = """
const frame = arguments[0];
const title = frame.querySelector('.title');
const edge = frame.querySelector('.edge');
return {left: parseFloat(title.style.left), padding: parseFloat(title.style.paddingLeft),
        width: parseFloat(title.style.width), text: title.textContent, top: parseFloat(edge.style.top),
        lineHeight: parseFloat(title.style.lineHeight)};
"""


@pytest.mark.parametrize("size", [(1024, 768), (1920, 1080)], ids=["1.25", "2"])
def test_a_frames_caption_sits_in_its_borders_gap_as_the_program_placed_it(open_page, size):
    """Document 1's frame (hidden as laid out) has its caption 8 window units
    from its left, in a gap 2 units wider on each side, and its border through
    the middle of the caption's line, at every scale: the core's rule."""
    with open_page(size=size) as page:
        page.click("Form3", "Command1")
        scale = page.scale()
        drawn = page.js(FRAME, page.element("Form1", "Frame1"))
        room = int(2 * scale + 0.5)
        assert drawn["text"] == "Frame1"
        assert drawn["padding"] == room, "the gap's room at %g" % scale
        assert drawn["left"] + drawn["padding"] == int(8 * scale + 0.5), "the caption's left at %g" % scale
        assert drawn["top"] == drawn["lineHeight"] // 2, "the border's top at %g" % scale
        assert drawn["width"] >= 1
