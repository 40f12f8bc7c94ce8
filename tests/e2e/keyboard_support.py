# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The keyboard as a pupil uses it: real key presses (XTEST) into the window
that has the keyboard focus, checked to be the expected one first. Sending
each key to a named window instead (xdotool key --window) switches between
real and synthetic events when a key opens or closes a window, which leaves
the key held down and repeating."""

import subprocess
import time

from bremora_e2e import Failure


def focused_window():
    out = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True)
    return out.stdout.strip()


def wait_for_focus(window, timeout=10.0):
    """Waits until the X keyboard focus is on this window."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if focused_window() == window:
            return
        time.sleep(0.05)
    raise Failure(f"the keyboard focus is on window {focused_window()}, not on {window}")


def keys(window, *names, pause=0.15):
    """Presses and releases each key in turn on the focused window, which
    must be this one."""
    wait_for_focus(window)
    for name in names:
        subprocess.run(["xdotool", "key", name], check=True)
        time.sleep(pause)
