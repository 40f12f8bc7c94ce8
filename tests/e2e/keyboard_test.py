# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Both documents from the keyboard alone: the real program under Xvfb, only
key presses, from the menu to a finished run of each document and back to
"X". Document 1: serum of an animal never ill, tetanus bacillus; the mouse
dies on day 4. Document 2: injection 1 on day 4, two injections (the second
on day 14), a whole curve, then "Recommencer".

Run at the screen scale given by QT_SCALE_FACTOR (1 or 2): the windows keep
their layout at every scale, and each picture is its drawing for that
density, shown pixel for pixel with no blended colour. At 200 % the screenshots of the
three windows are kept among the test's artifacts."""

import os

from PIL import Image

from bremora_e2e import close_enough, px, until
from keyboard_support import keys

SCALE = float(os.environ.get("QT_SCALE_FACTOR", "1"))
DOCUMENT1 = "document 1 - injecter divers sérums et agents pathogènes"
DOCUMENT2 = "document 2 - Injections séparées dans le temps"
PICTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "pictures")

WHITE = (255, 255, 255)
PALE_YELLOW = (255, 255, 192)
LIGHT_GREEN = (128, 255, 128)
LIGHT_GREY = (192, 192, 192)
DARK_RED = (192, 0, 0)

# Layout positions in twips, from the window's client area.
IMGRESULT = (150 + 3990 + 240, 735 + 1650 + 585)  # inside FrmResult inside Frmexp
CARRE1 = (150 + 4065, 735 + 615, 435, 315)  # the culture's swatch
CARRE2 = (150 + 4065, 735 + 1275, 435, 315)  # the serum's swatch
CMDGAUCHE = (15, 5700, 480, 300)
CMDGO = (6435, 6480, 3285, 1020)
GRID = (300, 45, 9180, 5010)
SERINGUE = (780, 5415)  # document 2's first marker at load


def dev(twips):
    """Screen pixels of a layout position at this scale."""
    return int(round(px(twips) * SCALE))


def centre(shot, box):
    left, top, width, height = box
    return shot.getpixel((dev(left + width / 2), dev(top + height / 2)))


def inside(shot, box):
    """A pixel of the face near the top-left corner, clear of any caption."""
    left, top, _, _ = box
    return shot.getpixel((dev(left) + int(6 * SCALE), dev(top) + int(6 * SCALE)))


def is_red(p):
    return p[0] > 150 and p[1] < 80 and p[2] < 80


def shown_sharply(shot, picture, at, background, skip_rows=0):
    """Compares the window's pixels with the picture's drawing for this whole
    scale (name@2x.gif at 200 %), shown pixel for pixel over its background.
    Returns the share of equal pixels and the number of colours that are in
    neither the drawing nor the background, that is colours of blending."""
    density = round(SCALE)
    if density > 1:
        stem, ext = os.path.splitext(picture)
        picture = f"{stem}@{density}x{ext}"
    drawing = Image.open(os.path.join(PICTURES, picture)).convert("RGBA")
    width, height = drawing.width, drawing.height
    expected = Image.new("RGBA", (width, height), background + (255,))
    expected.alpha_composite(drawing)
    expected = expected.convert("RGB")
    palette = {p[:3] for p in drawing.getdata() if p[3] == 255} | {background}
    left, top = dev(at[0]), dev(at[1])
    same = total = 0
    strangers = set()
    for y in range(round(skip_rows * SCALE), height):
        for x in range(width):
            actual = shot.getpixel((left + x, top + y))
            total += 1
            same += actual == expected.getpixel((x, y))
            if actual not in palette:
                strangers.add(actual)
    return same / total, len(strangers)


def focus_mark(shot, box):
    """Dark pixels along the dotted focus mark, 3 pixels inside the top edge."""
    left, top, width, _ = box
    y = int(round((px(top) + 3) * SCALE))
    return sum(1 for x in range(dev(left) + 4, dev(left + width) - 4)
               if all(c < 60 for c in shot.getpixel((x, y))))


def keep(program, name, window):
    shot = program.screenshot(name, window)
    if SCALE == 2:
        shot.save(os.path.join(program.artifacts, f"hidpi-{name}.png"))
    return shot


def test_both_documents_from_the_keyboard_alone(program):
    menu = program.window("Bremora")
    x, y, width, height = program.geometry(menu)
    assert (width, height) == (round(434 * SCALE), round(195 * SCALE)), f"menu is {width} x {height}"
    keep(program, "menu", menu)

    # Document 1: "document 1" has the focus; Return opens it with "Banque de sérums" focused.
    keys(menu, "Return")
    document = program.window(DOCUMENT1)
    x, y, width, height = program.geometry(document)
    assert (width, height) == (round(586 * SCALE), round(443 * SCALE)), f"document 1 is {width} x {height}"
    keys(document, "Return")                         # the serum bank
    keys(document, "Tab", "Tab", "Tab", "Return")    # past the top row to the never-ill animal's "Utiliser"
    keys(document, "Tab", "Tab", "Return")           # back on "Banque de sérums": the culture bank
    keys(document, "Tab", "Tab", "Tab", "Return")    # "sans maladie", diphtheria, tetanus
    keys(document, "Tab", "Return")                  # "Lancer une manipulation"
    keys(document, "Tab", "Tab", "Return")           # past the culture bank's button: "injecter !"
    shot = program.screenshot_when("keyboard-document1-injected", document,
                                   lambda s: close_enough(centre(s, CARRE1), DARK_RED))
    assert close_enough(centre(shot, CARRE2), LIGHT_GREY), f"the serum's swatch is {centre(shot, CARRE2)}"
    assert close_enough(centre(shot, CARRE1), DARK_RED), f"the culture's swatch is {centre(shot, CARRE1)}"
    # The mouse dies on day 4; the clock stops on day 6.
    until(lambda: shown_sharply(program.screenshot("keyboard-document1-run", document), "form1_imgdead.gif",
                                IMGRESULT, WHITE, skip_rows=2)[0] > 0.99, "the dead mouse", timeout=60, pause=0.5)
    shot = keep(program, "document1", document)
    equal, blends = shown_sharply(shot, "form1_imgdead.gif", IMGRESULT, WHITE, skip_rows=2)
    assert equal > 0.99 and blends == 0, (
        f"the dead mouse: {equal:.1%} of its pixels in place, {blends} blended colours")
    keys(document, "Escape")
    program.window_gone(DOCUMENT1)

    # Document 2: back in the menu on "document 1"; Tab, Return.
    keys(menu, "Tab", "Return")
    document = program.window(DOCUMENT2)
    shot = program.screenshot_when("keyboard-document2-load", document, lambda s: focus_mark(s, CMDGAUCHE) > 3)
    assert focus_mark(shot, CMDGAUCHE) > 3, "no focus mark on '<'"
    equal, blends = shown_sharply(shot, "form2_seringue.gif", SERINGUE, PALE_YELLOW)
    assert equal > 0.99 and blends == 0, (
        f"the syringe marker: {equal:.1%} of its pixels in place, {blends} blended colours")
    keys(document, "Tab", "Return")             # ">": injection 1 on day 4
    keys(document, "Tab", "Tab", "Return")      # "2 injections": the second on day 14
    keys(document, "shift+Tab", "Return")       # back to "Commencer"
    last_bar = (dev(9195) + 8, dev(5055) - 2)
    until(lambda: is_red(program.screenshot("keyboard-document2-run", document).getpixel(last_bar)),
          "the bar of day 38", timeout=120, pause=0.5)
    shot = keep(program, "document2", document)
    x0, y0, x1, y1 = dev(GRID[0]), dev(GRID[1]), dev(GRID[0] + GRID[2]), dev(GRID[1] + GRID[3])
    top = next((yy for yy in range(y0, y1) if any(is_red(shot.getpixel((xx, yy))) for xx in range(x0, x1))), None)
    # Q peaks at 1070 on days 16 and 17: bars 1100 twips high from the 5055 line.
    assert top is not None and abs(top - dev(5055 - 1100)) <= SCALE, (
        f"the highest bar starts at row {top}, expected {dev(5055 - 1100)}")

    # "Commencer" hid every set-up button: the focus is on "Recommencer".
    keys(document, "Return")
    shot = program.screenshot_when("keyboard-document2-restarted", document,
                                   lambda s: close_enough(inside(s, CMDGO), LIGHT_GREEN))
    assert not any(is_red(shot.getpixel((xx, dev(5055) - 2))) for xx in range(x0, x1, 2)), (
        "Recommencer left bars on the grid")
    assert close_enough(inside(shot, CMDGO), LIGHT_GREEN), "Commencer did not come back"
    keys(document, "Escape")
    program.window_gone(DOCUMENT2)

    # The menu again, on "document 2": Tab to "X", Return.
    keys(menu, "Tab", "Return")
    status = program.wait_exit()
    assert status == 0, f"exit status {status} after X"

