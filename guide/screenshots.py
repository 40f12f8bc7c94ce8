# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The pictures of the teacher's guide, taken from the real program on a
virtual screen and clicked from outside as a pupil would, with the shared
steps of the end-to-end tests. The program runs at twice its size, the
density at which a window printed about as wide as a page stays sharp
(about 200 to 300 pixels per inch on paper).

    xvfb-run -a -s "-screen 0 2400x1800x24" /usr/bin/python3 \\
        guide/screenshots.py build-guide/bremora guide/screens [document1|document2 ...]

Not a test: it drives the program and keeps what it shows. regenerate.sh runs it."""

import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))

from bremora_e2e import Failure, Program  # noqa: E402
from PIL import Image, PngImagePlugin  # noqa: E402

# Accented window titles are matched by xdotool in a UTF-8 locale only.
os.environ.setdefault("LC_ALL", "C.UTF-8")

# The program's own scale while it is photographed.
SCALE = 2
MENU = "Bremora"
DOCUMENT1 = "document 1 - injecter divers sérums et agents pathogènes"
DOCUMENT2 = "document 2 - Injections séparées dans le temps"

# Layout positions in twips: (left, top, width, height); controls inside a
# frame are given with the frame's origin as container.
MENU_BUTTONS = {"document 1": (105, 1425, 3930, 660), "document 2": (105, 2145, 4650, 600)}
DOC1 = {
    "cultures": (0, 0, 2850, 700),
    "sérums": (2850, 0, 2850, 700),
    "manipulation": (5940, 0, 2850, 700),
}
BANKS = (555, 735)
UTILISER = {
    "Animal guéri du tétanos": (1830, 5160, 1000, 495),
    "Bacille tétanique": (1815, 4980, 1440, 540),
    "Bacille diphtérique": (150, 4980, 1440, 540),
}
FRMEXP = (150, 735)
INJECTER = (1155, 1395, 2610, 555)
# The result frame FrmResult, "Observation du résultat", inside Frmexp, with
# a few twips around it.
RESULT = (150 + 3990 - 30, 735 + 1650 - 30, 4335 + 60, 3180 + 60)
# The day counter inside FrmResult inside Frmexp.
COMPTEUR = (150 + 3990 + 1635, 735 + 1650 + 150, 420, 450)
DOC2 = {
    "mode": (1230, 6930, 2880, 570),
    ">>": (9165, 6045, 480, 300),
    "go": (6435, 6480, 3285, 1020),
    "restart": (7275, 6915, 2415, 570),
}


def px(twips):
    """Twips to pixels of the program at SCALE."""
    return round(twips / 15 * SCALE)


def click(program, window, left, top, width, height, container=(0, 0)):
    """Clicks the centre of a control given by its layout position in twips."""
    program.click(window, px(container[0] + left + width / 2), px(container[1] + top + height / 2))


class Shooter:
    def __init__(self, binary, out):
        self.binary = binary
        self.out = out

    def keep(self, program, window, name, part=None):
        """Saves the window, or the part of it given in twips (left, top,
        width, height), with the scale it was taken at written in the file
        for the guide's generator."""
        shot = program.screenshot("guide-" + name, window)
        if part:
            left, top, width, height = part
            shot = shot.crop((px(left), px(top), px(left + width), px(top + height)))
        # 256 colours show these windows as they are (flat colours and a
        # little anti-aliasing) in a fraction of the bytes of full colour.
        shot = shot.quantize(256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
        info = PngImagePlugin.PngInfo()
        info.add_text("Scale", str(SCALE))
        shot.save(os.path.join(self.out, name + ".png"), optimize=True, pnginfo=info)
        print(name + ".png")

    def open(self, button, title, menu_picture=None):
        """Starts the program and opens a document from the menu."""
        program = Program(self.binary, env={"QT_SCALE_FACTOR": str(SCALE)})
        try:
            menu = program.window(MENU)
            if menu_picture:
                self.keep(program, menu, menu_picture)
            click(program, menu, *MENU_BUTTONS[button])
            return program, program.window(title)
        except Failure as failure:
            out, err = program.stop()
            raise Failure(f"{failure}\nprogram stderr:\n{err}")


def counter(shot):
    left, top, width, height = COMPTEUR
    return shot.crop((px(left), px(top), px(left + width), px(top + height))).tobytes()


def until_the_counter_stops(program, window):
    """Waits for day 6: the counter no longer changes over 1.5 s."""
    previous = None
    deadline = time.monotonic() + 30
    while True:
        if time.monotonic() > deadline:
            raise Failure("the day counter never stopped")
        now = counter(program.screenshot("guide-counter", window))
        if now == previous:
            return
        previous = now
        time.sleep(1.5)


def until_the_curve_ends(program, window):
    """Waits for the bar of day 38, the last one."""
    deadline = time.monotonic() + 40
    while True:
        r, g, b = program.screenshot("guide-curve", window).getpixel((px(9195 + 120), px(5055) - 2 * SCALE))
        if r > 150 and g < 80 and b < 80:
            return
        if time.monotonic() > deadline:
            raise Failure("the run of document 2 did not finish")
        time.sleep(0.5)


def document1(shooter):
    program, window = shooter.open("document 1", DOCUMENT1, menu_picture="menu")
    try:
        click(program, window, *DOC1["sérums"])
        shooter.keep(program, window, "doc1-serums")
        click(program, window, *UTILISER["Animal guéri du tétanos"], container=BANKS)
        click(program, window, *DOC1["cultures"])
        click(program, window, *UTILISER["Bacille tétanique"], container=BANKS)
        click(program, window, *DOC1["manipulation"])
        click(program, window, *INJECTER, container=FRMEXP)
        time.sleep(2.5)
        shooter.keep(program, window, "doc1-en-cours")
        until_the_counter_stops(program, window)
        shooter.keep(program, window, "doc1-vivante", RESULT)
        # The same serum against another bacillus.
        click(program, window, *DOC1["cultures"])
        click(program, window, *UTILISER["Bacille diphtérique"], container=BANKS)
        click(program, window, *DOC1["manipulation"])
        click(program, window, *INJECTER, container=FRMEXP)
        time.sleep(1.5)
        until_the_counter_stops(program, window)
        shooter.keep(program, window, "doc1-morte", RESULT)
    finally:
        program.stop()


def document2(shooter):
    program, window = shooter.open("document 2", DOCUMENT2)
    try:
        click(program, window, *DOC2["mode"])
        shooter.keep(program, window, "doc2-deux-injections")
        # C: two injections, the second moved two steps on, to day 16.
        click(program, window, *DOC2[">>"])
        click(program, window, *DOC2[">>"])
        click(program, window, *DOC2["go"])
        until_the_curve_ends(program, window)
        shooter.keep(program, window, "doc2-C")
    finally:
        program.stop()


def main():
    binary, out = sys.argv[1], sys.argv[2]
    # Optionally only some documents: "document1", "document2".
    wanted = sys.argv[3:] or ["document1", "document2"]
    os.makedirs(out, exist_ok=True)
    shooter = Shooter(binary, out)
    try:
        for name in wanted:
            {"document1": document1, "document2": document2}[name](shooter)
    except Failure as failure:
        raise SystemExit(f"screenshots: {failure}")


if __name__ == "__main__":
    main()
