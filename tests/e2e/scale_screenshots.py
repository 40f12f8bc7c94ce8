# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Pictures of every window at the screen scales of school laptops and
projectors (100, 125, 150, 175, 200 and 300 %), for the documentation:

    xvfb-run -a -s "-screen 0 2400x1800x24" /usr/bin/python3 \\
        tests/e2e/scale_screenshots.py build/bremora docs

Not a test: it only drives the program and saves what it shows, as
docs/scale-<percent>-<window>.png."""

import os
import sys
import time

from bremora_e2e import Program, px

SCALES = (1, 1.25, 1.5, 1.75, 2, 3)
DOCUMENT1 = "document 1 - injecter divers sérums et agents pathogènes"
DOCUMENT2 = "document 2 - Injections séparées dans le temps"
COMMAND1 = (105, 1425, 3930, 660)
COMMAND2 = (105, 2145, 4650, 600)
CMDSERUM = (2850, 0, 2850, 700)
DOC2 = {"mode": (1230, 6930, 2880, 570), ">>": (9165, 6045, 480, 300), "go": (6435, 6480, 3285, 1020)}


def click(program, window, scale, box):
    left, top, width, height = box
    program.click(window, round(px(left + width / 2) * scale), round(px(top + height / 2) * scale))


def finished(shot, scale):
    r, g, b = shot.getpixel((round((px(9195) + 8) * scale), round((px(5055) - 2) * scale)))
    return r > 150 and g < 80 and b < 80


def pictures(binary, out, scale):
    name = f"scale-{round(scale * 100)}"
    program = Program(binary, env={"QT_SCALE_FACTOR": str(scale)})
    try:
        menu = program.window("Bremora")
        program.screenshot(name + "-menu", menu).save(os.path.join(out, name + "-menu.png"))

        click(program, menu, scale, COMMAND1)
        document = program.window(DOCUMENT1)
        click(program, document, scale, CMDSERUM)
        time.sleep(0.3)
        program.screenshot(name + "-document1", document).save(os.path.join(out, name + "-document1.png"))
        program.key(document, "Escape")
        program.window_gone(DOCUMENT1)

        click(program, menu, scale, COMMAND2)
        document = program.window(DOCUMENT2)
        for button in ("mode", ">>", ">>", "go"):
            click(program, document, scale, DOC2[button])
        deadline = time.monotonic() + 40
        while not finished(program.screenshot(name + "-document2", document), scale):
            if time.monotonic() > deadline:
                raise SystemExit(f"{name}: the run did not finish")
            time.sleep(0.5)
        program.screenshot(name + "-document2", document).save(os.path.join(out, name + "-document2.png"))
    finally:
        _, err = program.stop()
        if program.process.returncode not in (0, -9):
            sys.stderr.write(err)


def main():
    binary, out = sys.argv[1], sys.argv[2]
    scales = [float(s) for s in sys.argv[3:]] or SCALES
    for scale in scales:
        pictures(binary, out, scale)
        print(f"scale-{round(scale * 100)}: menu, document1, document2")


if __name__ == "__main__":
    main()
