# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The teacher enlarges the program for a projector: Ctrl+= twice on the menu
gives a menu at 150 %, centred; document 2 then opens at 150 % with its grid
lines all of one width; Ctrl+0 in the document brings every window back to
100 %. Ctrl+= stops at the largest step at which document 2, the largest
window, still fits the screen: both documents are then whole on it. On a
1920 x 1080 screen, as a projector's."""

import math
import time

from bremora_e2e import until
from line_crossings import line_widths

SCREEN = (1920, 1080)
MENU_TWIPS = (6510, 2925)
DOCUMENT2_TWIPS = (9735, 7515)
DOCUMENT2 = "document 2 - Injections séparées dans le temps"
DOCUMENT1 = "document 1 - injecter divers sérums et agents pathogènes"
DOCUMENT1_TWIPS = (8790, 6645)
# The menu's buttons, and document 2's "Commencer": (left, top, width, height).
COMMAND1 = (105, 1425, 3930, 660)
COMMAND2 = (105, 2145, 4650, 600)
CMDGO = (6435, 6480, 3285, 1020)
# 225 % would make document 2 1127 px high.
LARGEST_PERCENT = 200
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
    menu = program.window("Bremora")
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


def sized(program, window, twips, scale, what):
    return until(lambda: (lambda g: g if g[2:] == size_at(twips, scale) else None)(program.geometry(window)),
                 what, 30)


def whole_on_screen(geometry):
    x, y, width, height = geometry
    return x >= 0 and y >= 0 and x + width <= SCREEN[0] and y + height <= SCREEN[1]


def click_button(program, window, box, scale):
    left, top, width, height = box
    program.click(window, px(left + width / 2, scale), px(top + height / 2, scale))


def test_ctrl_equal_stops_where_the_largest_window_still_fits_the_screen(program):
    menu = program.window("Bremora")
    program.key(menu, *["ctrl+equal"] * 8)
    largest = LARGEST_PERCENT / 100
    sized(program, menu, MENU_TWIPS, largest, f"the menu at {LARGEST_PERCENT} %")
    # The keys past the largest step change nothing, however late they arrive.
    time.sleep(1)
    assert program.geometry(menu)[2:] == size_at(MENU_TWIPS, largest)

    click_button(program, menu, COMMAND2, largest)
    document = program.window(DOCUMENT2)
    geometry = program.geometry(document)
    assert geometry[2:] == size_at(DOCUMENT2_TWIPS, largest), f"document 2 is {geometry[2:]}"
    assert whole_on_screen(geometry), f"document 2 at {geometry} leaves the {SCREEN} screen"
    assert centred(geometry), f"document 2 at {geometry} is not centred"
    # "Commencer", at the window's bottom right, on the screen.
    left, top, width, height = CMDGO
    assert geometry[1] + px(top + height, largest) <= SCREEN[1]
    assert geometry[0] + px(left + width, largest) <= SCREEN[0]
    program.key(document, "ctrl+equal")
    time.sleep(1)
    assert program.geometry(document)[2:] == size_at(DOCUMENT2_TWIPS, largest)
    program.screenshot("zoom-largest-document2")
    program.key(document, "Escape")
    program.window_gone(DOCUMENT2)

    click_button(program, menu, COMMAND1, largest)
    document = program.window(DOCUMENT1)
    geometry = program.geometry(document)
    assert geometry[2:] == size_at(DOCUMENT1_TWIPS, largest), f"document 1 is {geometry[2:]}"
    assert whole_on_screen(geometry), f"document 1 at {geometry} leaves the {SCREEN} screen"
    assert centred(geometry), f"document 1 at {geometry} is not centred"
    program.screenshot("zoom-largest-document1")
    program.key(document, "Escape")
    program.window_gone(DOCUMENT1)
