# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The magnify keys on the keyboards French pupils use, as real key presses
(XTEST) with the X server's layout set as theirs: Ctrl with "=", "+",
Shift+"=" magnify, Ctrl with "-" or the keypad's minus reduce, and Ctrl with
the top row's 0 key resets, whatever that key gives ("à" on AZERTY). Each
step is read from the menu window's size."""

import math
import subprocess

import pytest

from bremora_e2e import until

MENU_TWIPS = (6510, 2925)

# The layout as setxkbmap takes it, and what the top row's 0 key gives without Shift.
LAYOUTS = {
    "AZERTY France": (["fr"], "agrave"),
    "AZERTY Belgium": (["be"], "agrave"),
    "Swiss French": (["ch", "fr"], "0"),
    "Canadian French": (["ca", "fr"], "0"),
}


def size_at(percent):
    return tuple(math.floor(t * percent / 100 / 15 + 0.5) for t in MENU_TWIPS)


@pytest.fixture
def layout(request, screen):
    """The screen's keyboard layout for one test, back to US after it."""
    def choose(args):
        subprocess.run(["setxkbmap", *args], check=True)

    yield choose
    subprocess.run(["setxkbmap", "us"], check=True)


@pytest.mark.parametrize("name", LAYOUTS)
def test_magnify_keys_follow_the_keys_not_the_layout(name, layout, launch):
    args, zero_key = LAYOUTS[name]
    layout(args)
    program = launch()
    menu = program.window("Bremora")
    steps = [
        ("ctrl+equal", 125),
        ("ctrl+plus", 150),
        ("ctrl+shift+equal", 175),
        ("ctrl+minus", 150),
        ("ctrl+KP_Subtract", 125),
        (f"ctrl+{zero_key}", 100),
        ("ctrl+equal", 125),
        ("ctrl+0", 100),
    ]
    for key, percent in steps:
        program.key(menu, key)
        until(lambda: program.geometry(menu)[2:] == size_at(percent),
              f"the menu at {percent} % after {key} on the {name} layout "
              f"(it is {program.geometry(menu)[2:]})", 30)
