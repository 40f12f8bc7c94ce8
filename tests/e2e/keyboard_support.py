# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The keyboard as a pupil uses it: real key presses (XTEST) into the window
that has the keyboard focus, checked to be the expected one first. Sending
each key to a named window instead (xdotool key --window) switches between
real and synthetic events when a key opens or closes a window, which leaves
the key held down and repeating."""

import subprocess
import time

from bremora_e2e import wait_for_focus


def keys(window, *names, pause=0.15):
    """Presses and releases each key in turn on the focused window, which
    must be this one."""
    wait_for_focus(window)
    for name in names:
        subprocess.run(["xdotool", "key", name], check=True)
        time.sleep(pause)
