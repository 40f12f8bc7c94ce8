# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Pictures of a finished run of document 2 for the documentation, one per
set-up: A one injection on day 2; B two injections, days 2 and 12 (as the
switch places them); C two injections, days 2 and 16.

    xvfb-run -a -s "-screen 0 1024x768x24" /usr/bin/python3 \\
        tests/e2e/document2_screenshots.py build/bremora docs

Not a test: it only drives the program and saves what it shows."""

import os
import sys
import time

from bremora_e2e import Program, px

os.environ.setdefault("LC_ALL", "C.UTF-8")

TITLE = "document 2 - Injections séparées dans le temps"
COMMAND2 = (105, 2145, 4650, 600)
BUTTONS = {
    "mode": (1230, 6930, 2880, 570),
    ">>": (9165, 6045, 480, 300),
    "go": (6435, 6480, 3285, 1020),
}
SET_UPS = {"A": [], "B": ["mode"], "C": ["mode", ">>", ">>"]}


def finished(shot):
    r, g, b = shot.getpixel((px(9195) + 8, px(5055) - 2))
    return r > 150 and g < 80 and b < 80


def picture(binary, out, name, clicks):
    program = Program(binary)
    try:
        menu = program.window("Form3")
        program.click_twips(menu, *COMMAND2)
        document = program.window(TITLE)
        for button in clicks + ["go"]:
            program.click_twips(document, *BUTTONS[button])
        deadline = time.monotonic() + 40
        while not finished(program.screenshot("document2-" + name, document)):
            if time.monotonic() > deadline:
                raise SystemExit(f"set-up {name}: the run did not finish")
            time.sleep(0.5)
        program.screenshot("document2-" + name, document).save(os.path.join(out, f"document2-{name}.png"))
    finally:
        program.stop()


def main():
    binary, out = sys.argv[1], sys.argv[2]
    for name, clicks in SET_UPS.items():
        picture(binary, out, name, clicks)
        print(f"document2-{name}.png")


if __name__ == "__main__":
    main()
