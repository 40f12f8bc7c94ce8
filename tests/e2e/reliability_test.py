# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Windows closed in the middle of things, under Xvfb: document 2 closed while
its curve is growing and document 1 closed before day 4 of a run (with a
bacillus that kills the mouse on day 4). Each window is opened again: it shows
exactly what it showed when first opened and stays still, since no tick of the
earlier run reaches it. Both are then run to the end. The program says nothing
on stderr throughout and ends with status 0 from "X"."""

import os
import time

import pytest
from PIL import Image, ImageChops

from bremora_e2e import close_enough, px, until

PICTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "pictures")
TITLE1 = "document 1 - injecter divers sérums et agents pathogènes"
TITLE2 = "document 2 - Injections séparées dans le temps"

# Layout positions in twips: (left, top, width, height), and frame origins.
MENU_COMMAND1 = (105, 1425, 3930, 660)
MENU_COMMAND2 = (105, 2145, 4650, 600)
MENU_COMMAND3 = (6210, 30, 270, 255)

CMDMALADIE = (0, 0, 2850, 700)
CMDEXP = (5940, 0, 2850, 700)
BANKS = (555, 735)
UTILISER_DIPHTERIQUE = (150, 4980, 1440, 540)  # cmdtub(5), culture bank
FRMEXP = (150, 735)
CMDINJECTER = (1155, 1395, 2610, 555)
IMGRESULT = (150 + 3990 + 240, 735 + 1650 + 585)

CMDGO = (6435, 6480, 3285, 1020)
GRID = (300, 45, 9180, 5010)
LAST_BAR = (px(9195) + 8, px(5055) - 2)  # inside the bar of day 38

# How often a scenario that must act at a moment is tried before the machine
# is deemed too slow for it.
ATTEMPTS = 5

# Lines the platform prints on its own, not the program.
PLATFORM_NOISE = ("QStandardPaths: XDG_RUNTIME_DIR not set",)


def is_red(p):
    return p[0] > 150 and p[1] < 80 and p[2] < 80


def bars_shown(shot):
    """How many columns of the grid hold a red bar pixel on the bottom row."""
    left, top, width, height = GRID
    row = px(top + height) - 2
    return sum(1 for x in range(px(left), px(left + width)) if is_red(shot.getpixel((x, row))))


def shows(shot, picture, at):
    """The share of the picture's opaque pixels that the screenshot shows in place."""
    drawing = Image.open(os.path.join(PICTURES, picture)).convert("RGBA")
    left, top = px(at[0]), px(at[1])
    opaque = same = 0
    for y in range(drawing.height):
        for x in range(drawing.width):
            r, g, b, a = drawing.getpixel((x, y))
            if a < 255:
                continue
            opaque += 1
            same += close_enough(shot.getpixel((left + x, top + y)), (r, g, b), 3)
    return same / opaque


def differing(a, b):
    """Pixels that differ between two screenshots of the same window."""
    if a.size != b.size:
        return a.size[0] * a.size[1]
    diff = ImageChops.difference(a, b).convert("L")
    return sum(1 for v in diff.getdata() if v)


def escape(program, window, title):
    # No window manager under bare Xvfb, hence no close box: Esc closes a
    # document the same way.
    program.key(window, "Escape")
    program.window_gone(title)


def open_document(program, menu, button, title):
    program.click_twips(menu, *button)
    return program.window(title)


def document2(program, menu):
    window = open_document(program, menu, MENU_COMMAND2, TITLE2)
    at_load = program.screenshot("reliability-document2-load", window)

    # A run, closed part way through the curve: read from the bars on the
    # screen, eight days drawn and the last not yet. A machine so slow that
    # the run was over by then closes an idle window, which proves nothing:
    # that attempt is made again.
    for attempt in range(1, ATTEMPTS + 1):
        program.click_twips(window, *CMDGO)

        def grown():
            shot = program.screenshot("reliability-document2-closing", window)
            return shot if bars_shown(shot) >= px(8 * 232.5) else None  # 232.5 twips a day

        shot = until(grown, "the curve growing", timeout=60, pause=0.3)
        under_way = not is_red(shot.getpixel(LAST_BAR))
        escape(program, window, TITLE2)
        if under_way:
            break
        print(f"attempt {attempt}: the run was over before the close; again")
        window = open_document(program, menu, MENU_COMMAND2, TITLE2)
    else:
        pytest.fail(f"the run was over before the close in all {ATTEMPTS} attempts")
    # Ticks of the closed run would fall here, had its clock survived.
    time.sleep(1.0)

    window = open_document(program, menu, MENU_COMMAND2, TITLE2)
    reopened_as_at_load(program, window, at_load, "reliability-document2")

    # Run to the end.
    program.click_twips(window, *CMDGO)
    until(lambda: is_red(program.screenshot("reliability-document2-end", window).getpixel(LAST_BAR)),
          "the bar of day 38", timeout=120, pause=0.5)
    escape(program, window, TITLE2)


def reopened_as_at_load(program, window, at_load, name):
    """The window opened again looks as when first opened (once painted), and
    stays so: no tick of the closed run reaches it."""
    again = program.screenshot_when(name + "-reopened", window, lambda shot: differing(shot, at_load) == 0)
    assert differing(again, at_load) == 0, f"{name}: reopened, the window does not look as when first opened"
    time.sleep(1.5)
    still = program.screenshot(name + "-still", window)
    assert differing(still, at_load) == 0, f"{name}: the window changed on its own after reopening"


def inject_a_deadly_culture(program, window):
    """The diphtheria bacillus without serum: the mouse dies on day 4."""
    program.click_twips(window, *CMDMALADIE)
    program.click_twips(window, *UTILISER_DIPHTERIQUE, container=BANKS)
    program.click_twips(window, *CMDEXP)
    program.click_twips(window, *CMDINJECTER, container=FRMEXP)


def document1(program, menu):
    window = open_document(program, menu, MENU_COMMAND1, TITLE1)
    at_load = program.screenshot("reliability-document1-load", window)

    # The window is closed on day 2 or 3, while the mouse lives and its death
    # is still to come. Where the run stands is read from the screen just
    # before the close: the result panel up, the mouse alive. A machine too
    # slow to close before day 4 makes that attempt again.
    for attempt in range(1, ATTEMPTS + 1):
        inject_a_deadly_culture(program, window)
        until(lambda: shows(program.screenshot("reliability-document1-injected", window),
                            "form1_imgdepart.gif", IMGRESULT) > 0.98,
              "the result panel with the mouse", timeout=60, pause=0.2)
        time.sleep(2.2)
        shot = program.screenshot("reliability-document1-closing", window)
        alive = shows(shot, "form1_imgdepart.gif", IMGRESULT) > 0.98
        escape(program, window, TITLE1)
        if alive:
            break
        print(f"attempt {attempt}: the mouse had died before the close; again")
        window = open_document(program, menu, MENU_COMMAND1, TITLE1)
    else:
        pytest.fail(f"the mouse had died before the close in all {ATTEMPTS} attempts")
    # Day 4 would fall here, had the clock survived.
    time.sleep(1.5)

    window = open_document(program, menu, MENU_COMMAND1, TITLE1)
    reopened_as_at_load(program, window, at_load, "reliability-document1")

    # Run to the end: the choice went with the closed window, so choose again.
    inject_a_deadly_culture(program, window)
    until(lambda: shows(program.screenshot("reliability-document1-end", window), "form1_imgdead.gif", IMGRESULT) > 0.98,
          "the dead mouse", timeout=60, pause=0.5)
    escape(program, window, TITLE1)


def test_windows_closed_mid_run_open_again_as_new(program):
    menu = program.window("Bremora")
    document2(program, menu)
    document1(program, menu)

    program.click_twips(menu, *MENU_COMMAND3)
    status = program.wait_exit()
    assert status == 0, f"exit status {status} after X"
    _, err = program.stop()
    noise = [line for line in err.splitlines()
             if line.strip() and not line.startswith(PLATFORM_NOISE)]
    assert not noise, "the program wrote on stderr:\n" + "\n".join(noise)

