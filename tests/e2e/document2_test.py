# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Document 2 as a pupil uses it: open it from the menu, move injection 1 to
day 4 with ">", switch to two injections (injection 2 ten days later, day 14)
and press "Commencer". The curve grows for about ten seconds up to day 38; its
highest bars are the weak secondary response on days 16 and 17. "Recommencer"
clears the curve and brings the injections back; Esc closes the window and
"X" ends the program."""

import os
import time

from bremora_e2e import close_enough, px, until

TITLE = "document 2 - Injections séparées dans le temps"
PALE_YELLOW = (255, 255, 192)
LIGHT_GREEN = (128, 255, 128)
LIGHT_YELLOW = (255, 255, 128)

# Layout positions in twips: (left, top, width, height).
COMMAND2 = (105, 2145, 4650, 600)  # the menu's "document 2"
COMMAND3 = (6210, 30, 270, 255)  # the menu's "X"
CMDDROITE = (9165, 5745, 480, 300)
COMMAND1 = (1230, 6930, 2880, 570)
CMDGO = (6435, 6480, 3285, 1020)
RECOMMENCER = (7275, 6915, 2415, 570)
GRID = (300, 45, 9180, 5010)
MARKERS_TOP = 5415


def is_red(p):
    return p[0] > 150 and p[1] < 80 and p[2] < 80


def grid_box():
    left, top, width, height = GRID
    return px(left), px(top), px(left + width), px(top + height)


def red_top(shot):
    """The highest row holding a bar on the grid, and a column where it is."""
    x0, y0, x1, y1 = grid_box()
    for y in range(y0, y1):
        for x in range(x0, x1):
            if is_red(shot.getpixel((x, y))):
                return y, x
    return None, None


def marker_left(shot, blue):
    """Leftmost column of the barrel of the blue (injection 1) or red
    (injection 2) syringe, between the "<" and ">" buttons."""
    top = px(MARKERS_TOP)
    for x in range(px(15 + 480), px(9165)):
        for y in range(top, top + 78):
            r, g, b = shot.getpixel((x, y))
            if (blue and b > 200 and r < 60) or (not blue and r > 200 and g < 60 and b < 80):
                return x
    return None


def inside(shot, box):
    left, top, width, height = box
    return shot.getpixel((px(left) + 6, px(top) + 6))


def test_two_injections_draw_their_curve_and_recommencer_clears_it(program):
    menu = program.window("Bremora")
    program.click_twips(menu, *COMMAND2)
    document = program.window(TITLE)
    x, y, width, height = program.geometry(document)
    assert (width, height) == (649, 501), f"document 2 is {width} x {height}, expected 649 x 501"

    shot = program.screenshot("document2-load", document)
    assert red_top(shot)[0] is None, "a bar is shown before the run"
    assert close_enough(inside(shot, CMDGO), LIGHT_GREEN), f"Commencer is {inside(shot, CMDGO)}"
    assert close_enough(shot.getpixel((px(RECOMMENCER[0] + 1200), px(RECOMMENCER[1] + 285))), LIGHT_GREEN), (
        "Recommencer shows through Commencer")
    first_at_load = marker_left(shot, blue=True)
    assert marker_left(shot, blue=False) is None, "the second syringe is shown in one-injection mode"

    program.click_twips(document, *CMDDROITE)
    program.click_twips(document, *COMMAND1)
    shot = program.screenshot_when("document2-set-up", document,
                                   lambda s: marker_left(s, blue=False) is not None
                                   and marker_left(s, blue=True) != first_at_load)
    first = marker_left(shot, blue=True)
    second = marker_left(shot, blue=False)
    # Markers stand at 465 p + 325 twips: 780 in the layout, then 1255 (p = 2) and 3580 (p = 7).
    assert first is not None and first - first_at_load == px(1255) - px(780), (
        f"the first syringe moved from {first_at_load} to {first}, expected one column")
    assert second is not None and second - first == px(3580) - px(1255), (
        f"the second syringe stands at {second}, expected five columns after the first at {first}")

    program.click_twips(document, *CMDGO)
    # The bar of day 38, 60 twips high, shows when the run is over.
    last_bar = (px(9195) + 8, px(5055) - 2)

    def finished():
        shot = program.screenshot("document2-run", document)
        return shot if is_red(shot.getpixel(last_bar)) else None

    shot = until(finished, "the bar of day 38", timeout=120, pause=0.5)
    started = time.monotonic()

    top, column = red_top(shot)
    # Q peaks at 1070 on days 16 and 17: bars 1100 twips high from the 5055 line.
    assert top == px(5055 - 1100), f"the highest bar starts at row {top}, expected {px(5055 - 1100)}"
    assert px(4080) <= column < px(4312 + 240), f"the highest bar is at column {column}, not on days 16-17"
    assert close_enough(inside(shot, RECOMMENCER), LIGHT_YELLOW), f"Recommencer is {inside(shot, RECOMMENCER)}"

    # Nothing moves once the run is over.
    time.sleep(max(0.0, 1.0 - (time.monotonic() - started)))
    later = program.screenshot("document2-finished", document)
    assert red_top(later) == (top, column), "the curve changed after day 38"

    program.click_twips(document, *RECOMMENCER)
    shot = program.screenshot_when("document2-restarted", document, lambda s: red_top(s)[0] is None)
    assert red_top(shot)[0] is None, "Recommencer left bars on the grid"
    assert close_enough(inside(shot, CMDGO), LIGHT_GREEN), "Commencer did not come back"
    # Back on day 2 (790, ten twips right of the layout's 780) and day 12 (3115).
    assert marker_left(shot, blue=True) == first_at_load + px(790) - px(780), (
        "the first syringe is not back on day 2")
    assert marker_left(shot, blue=False) == first_at_load + px(3115) - px(780), (
        "the second syringe is not back on day 12")

    # Esc closes the document (no window manager, hence no close box).
    program.key(document, "Escape")
    program.window_gone(TITLE)
    program.click_twips(menu, *COMMAND3)
    status = program.wait_exit()
    assert status == 0, f"exit status {status} after X"

