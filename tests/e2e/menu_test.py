# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The menu as a pupil sees it: centred, frameless, dark blue, with the
photograph; "X" ends the program with status 0."""

from bremora_e2e import close_enough, px

DARK_BLUE = (0, 0, 128)
LIGHT_BLUE = (128, 128, 255)


def test_menu_looks_as_designed_and_x_ends_the_program(program):
    menu = program.window("Bremora")
    x, y, width, height = program.geometry(menu)
    assert (width, height) == (434, 195), f"menu is {width} x {height}, expected 434 x 195"
    assert abs(x - (1024 - 434) // 2) <= 1 and abs(y - (768 - 195) // 2) <= 1, f"menu at {x},{y} is not centred"

    shot = program.screenshot("menu", menu)
    # Background between the title and the buttons.
    assert close_enough(shot.getpixel((30, 75)), DARK_BLUE), f"background {shot.getpixel((30, 75))}"
    # The light-blue face of Command2 left of its caption.
    assert close_enough(shot.getpixel((px(105) + 4, px(2145) + 20)), LIGHT_BLUE), "Command2 is not light blue"
    # The photograph: crimson, not blue, inside Image1 right of the buttons.
    r, g, b = shot.getpixel((px(3090) + 180, px(120) + 90))
    assert r > b and r > g, f"photograph pixel {(r, g, b)} is not red"

    program.click(menu, px(6210 + 135), px(30 + 127))
    status = program.wait_exit()
    assert status == 0, f"exit status {status} after X"
