# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The teacher enlarges the program for a projector: Ctrl+= twice on the menu
gives a menu at 150 %, centred; document 2 then opens at 150 % with its grid
lines all of one width; Ctrl+0 in the document brings every window back to
100 %. On a 1920 x 1080 screen, as a projector's."""

import math

from bremora_e2e import until
from line_crossings import line_widths

SCREEN = (1920, 1080)
MENU_TWIPS = (6510, 2925)
DOCUMENT2_TWIPS = (9735, 7515)
DOCUMENT2 = "document 2 - Injections séparées dans le temps"
# The grid picture's place in document 2, and its own lines (picture pixels).
GRID_TWIPS = (300, 45)
GRID_SIZE = (612, 334)


def px(twips, scale=1.0):
    """Twips to pixels at a scale, halves rounded up (an independent figure)."""
    return math.floor(twips * scale / 15 + 0.5)


def size_at(twips, scale):
    return px(twips[0], scale), px(twips[1], scale)


def centred(geometry):
    x, y, width, height = geometry
    return abs(x - (SCREEN[0] - width) // 2) <= 1 and abs(y - (SCREEN[1] - height) // 2) <= 1



def test_two_steps_in_give_150_percent_then_ctrl_0_gives_100(program):
    menu = program.window("Form3")
    assert program.geometry(menu)[2:] == size_at(MENU_TWIPS, 1)

    program.key(menu, "ctrl+equal", "ctrl+equal")
    geometry = until(lambda: (lambda g: g if g[2:] == size_at(MENU_TWIPS, 1.5) else None)(program.geometry(menu)),
                     "the menu at 150 %", 30)
    assert centred(geometry), f"menu at {geometry} is not centred on {SCREEN}"

    # "document 2" where it now stands on the enlarged menu.
    program.click(menu, px(105 + 4650 / 2, 1.5), px(2145 + 600 / 2, 1.5))
    document = program.window(DOCUMENT2)
    geometry = program.geometry(document)
    assert geometry[2:] == size_at(DOCUMENT2_TWIPS, 1.5), f"document 2 is {geometry[2:]}"
    assert centred(geometry), f"document 2 at {geometry} is not centred on {SCREEN}"

    shot = program.screenshot("zoom-document2-150", document)
    left, top = px(GRID_TWIPS[0], 1.5), px(GRID_TWIPS[1], 1.5)

    def darkness(x, y):
        return (255 - shot.getpixel((x, y))[0]) / 255.0

    across = [darkness(x, top + round(150 * 1.5)) for x in range(left + 30, left + round(GRID_SIZE[0] * 1.5))]
    verticals = line_widths(across)
    assert len(verticals) == 19, f"vertical lines {verticals}"
    assert max(verticals) - min(verticals) <= 0.2, f"vertical lines of unequal widths {verticals}"
    down = [darkness(left + round((34 + 31 * 5 + 15) * 1.5), y)
            for y in range(top + round(28 * 1.5), top + round(320 * 1.5))]
    horizontals = line_widths(down)
    assert len(horizontals) == 9, f"horizontal lines {horizontals}"
    assert max(horizontals) - min(horizontals) <= 0.2, f"horizontal lines of unequal widths {horizontals}"

    program.key(document, "ctrl+0")
    geometry = until(lambda: (lambda g: g if g[2:] == size_at(DOCUMENT2_TWIPS, 1) else None)(
        program.geometry(document)), "document 2 back at 100 %", 30)
    assert centred(geometry), f"document 2 at {geometry} is not centred"
    assert program.geometry(menu)[2:] == size_at(MENU_TWIPS, 1)
    program.screenshot("zoom-document2-100", document)

    program.key(document, "Escape")
    program.window_gone(DOCUMENT2)
