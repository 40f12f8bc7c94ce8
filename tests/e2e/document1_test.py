# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Document 1 as a pupil uses it: open it from the menu, take a serum and a
culture from the banks, inject them and watch the mouse. With the tetanus
serum the diphtheria bacillus kills the mouse on day 4; with the diphtheria
serum the same culture leaves it alive. The clock stops on day 6."""

import os
import time

from PIL import Image

from bremora_e2e import close_enough, px, until

TITLE = "document 1 - injecter divers sérums et agents pathogènes"
PICTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "pictures")
GREY = (224, 224, 224)

# Layout positions in twips: (left, top, width, height), and frame origins.
CMDMALADIE = (0, 0, 2850, 700)
CMDSERUM = (2850, 0, 2850, 700)
CMDEXP = (5940, 0, 2850, 700)
COMMAND1 = (105, 1425, 3930, 660)
BANKS = (555, 735)
UTILISER_TETANOS = (1830, 5160, 1000, 495)  # cmdtub(2), serum bank
UTILISER_DIPHTERIE = (270, 5160, 1000, 495)  # cmdtub(1), serum bank
UTILISER_DIPHTERIQUE = (150, 4980, 1440, 540)  # cmdtub(5), culture bank
FRMEXP = (150, 735)
CMDINJECTER = (1155, 1395, 2610, 555)
# imgresult inside FrmResult inside Frmexp.
IMGRESULT = (150 + 3990 + 240, 735 + 1650 + 585)
COMPTEUR = (150 + 3990 + 1635, 735 + 1650 + 150, 420, 450)


def drawing(name):
    return Image.open(os.path.join(PICTURES, name)).convert("RGBA")


def shows(shot, picture, at):
    """The share of the picture's opaque pixels that the screenshot shows in place."""
    left, top = px(at[0]), px(at[1])
    opaque = same = 0
    for y in range(picture.height):
        for x in range(picture.width):
            r, g, b, a = picture.getpixel((x, y))
            if a < 255:
                continue
            opaque += 1
            same += close_enough(shot.getpixel((left + x, top + y)), (r, g, b), 3)
    return same / opaque


def region(shot, box):
    left, top, width, height = box
    return shot.crop((px(left), px(top), px(left + width), px(top + height))).tobytes()


def choose(program, window, bank, utiliser, name):
    program.click_twips(window, *bank)
    # Once the bank's panel covers the grey window.
    shot = program.screenshot_when(name, window, lambda s: not close_enough(s.getpixel((300, 300)), GREY))
    program.click_twips(window, *utiliser, container=BANKS)
    return shot


def watch(program, window, name, healthy, dead):
    """Runs one injection to its end; returns (day-4 picture, last screenshot)."""
    program.click_twips(window, *CMDEXP)
    program.click_twips(window, *CMDINJECTER, container=FRMEXP)
    injected = time.monotonic()
    # Wait for the clock to stop: the counter the same on three screenshots
    # over more than two days of the clock, so that a program held up for a
    # moment by a busy machine is not taken for a stopped one.
    seen = []

    def stopped():
        shot = program.screenshot(name, window)
        seen.append((time.monotonic(), region(shot, COMPTEUR)))
        recent = [entry for entry in seen if entry[0] >= seen[-1][0] - 2.5]
        steady = all(entry[1] == seen[-1][1] for entry in recent)
        return shot if steady and seen[-1][0] - recent[0][0] >= 2.0 and len(recent) >= 3 else None

    shot = until(stopped, "the day counter stopped", timeout=120, pause=0.5)
    # Six one-second days cannot be over sooner, however fast the machine.
    assert time.monotonic() - injected >= 5.5, "the counter stopped before day 6"
    if shows(shot, dead, IMGRESULT) > 0.98:
        return "dead", shot
    if shows(shot, healthy, IMGRESULT) > 0.98:
        return "healthy", shot
    return "neither", shot


def test_one_serum_lets_the_mouse_die_another_saves_it(program):
    healthy = drawing("form1_imgdepart.gif")
    dead = drawing("form1_imgdead.gif")

    menu = program.window("Bremora")
    program.click_twips(menu, *COMMAND1)
    window = program.window(TITLE)
    x, y, width, height = program.geometry(window)
    assert (width, height) == (586, 443), f"document 1 is {width} x {height}, expected 586 x 443"
    assert abs(x - (1024 - 586) // 2) <= 1 and abs(y - (768 - 443) // 2) <= 1, (
        f"document 1 at {x},{y} is not centred")
    shot = program.screenshot("document1-load", window)
    assert close_enough(shot.getpixel((300, 300)), GREY), "panels shown at load"
    assert close_enough(shot.getpixel((5, 40)), (192, 192, 255)), "top buttons not lavender"

    # Serum bank: "Utiliser" under "Animal guéri du tétanos".
    shot = choose(program, window, CMDSERUM, UTILISER_TETANOS, "document1-serums")
    orange = shot.getpixel((px(BANKS[0] + UTILISER_TETANOS[0]) + 4, px(BANKS[1] + 5160 + 247)))
    assert close_enough(orange, (255, 128, 0)), "the tetanus serum's button is not orange"
    assert shows(shot, drawing("form1_tube2.gif"), (BANKS[0] + 2040, BANKS[1] + 1140)) > 0.98, (
        "the tetanus serum's tube is not shown")
    # Culture bank: "Utiliser" under "Bacille diphtérique".
    shot = choose(program, window, CMDMALADIE, UTILISER_DIPHTERIQUE, "document1-cultures")
    assert shows(shot, drawing("form1_tube5.gif"), (BANKS[0] + 510, BANKS[1] + 915)) > 0.98, (
        "the diphtheria bacillus tube is not shown")
    shot = program.screenshot_when("document1-chosen", window,
                                   lambda s: close_enough(s.getpixel((300, 300)), GREY))
    assert close_enough(shot.getpixel((300, 300)), GREY), "a bank is still shown after Utiliser"

    outcome, shot = watch(program, window, "document1-dies", healthy, dead)
    assert outcome == "dead", f"tetanus serum with diphtheria bacillus: the mouse is {outcome}, expected dead"
    assert shows(shot, drawing("form1_seringue2.gif"), (FRMEXP[0] + 1665, FRMEXP[1] + 345)) > 0.98, (
        "the tetanus serum syringe is not shown in front")

    # The same culture with the diphtheria serum: a new run, the mouse lives.
    choose(program, window, CMDSERUM, UTILISER_DIPHTERIE, "document1-serums-again")
    outcome, shot = watch(program, window, "document1-lives", healthy, dead)
    assert outcome == "healthy", (
        f"diphtheria serum with diphtheria bacillus: the mouse is {outcome}, expected alive")

    # Esc closes the document (no window manager, hence no close box); X ends.
    program.key(window, "Escape")
    program.window_gone(TITLE)
    program.click_twips(menu, 6210, 30, 270, 255)
    status = program.wait_exit()
    assert status == 0, f"exit status {status} after X"

