# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Firefox opens the same file: a headless screenshot of the page shows the
menu, its dark blue panel and its light blue buttons."""

import os
import shutil
import subprocess

from PIL import Image

NAVY = (0, 0, 128)
LIGHT_BLUE = (128, 128, 255)


def count(picture, colour):
    return sum(1 for p in picture.getdata() if all(abs(a - b) <= 2 for a, b in zip(p, colour)))


def test_menu_in_firefox(page_file, tmp_path):
    firefox = shutil.which("firefox-esr") or shutil.which("firefox")
    assert firefox, "no Firefox (apt-get install firefox-esr)"
    shot = tmp_path / "menu.png"
    env = dict(os.environ, HOME=str(tmp_path), MOZ_HEADLESS="1")
    subprocess.run([firefox, "--headless", "--no-remote", "--profile", str(tmp_path), "--window-size=800,600",
                    "--screenshot", str(shot), "file://" + page_file],
                   env=env, timeout=150, check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    assert shot.exists(), "Firefox made no screenshot"
    picture = Image.open(shot).convert("RGB")
    navy, buttons = count(picture, NAVY), count(picture, LIGHT_BLUE)
    # The panel fills most of the height at the fitted scale, partly covered
    # by the photograph and the buttons.
    assert navy >= 20000 and buttons >= 10000, (
        "the menu is not in Firefox's picture (%d navy, %d light blue pixels)" % (navy, buttons))


def test_phone_in_firefox(page_file, tmp_path):
    """At a phone's 360 x 640 the menu is fitted whole, as large as the width
    allows, with the zoom buttons' strip under it."""
    firefox = shutil.which("firefox-esr") or shutil.which("firefox")
    assert firefox, "no Firefox (apt-get install firefox-esr)"
    shot = tmp_path / "phone.png"
    env = dict(os.environ, HOME=str(tmp_path), MOZ_HEADLESS="1")
    subprocess.run([firefox, "--headless", "--no-remote", "--profile", str(tmp_path), "--window-size=360,640",
                    "--screenshot", str(shot), "file://" + page_file],
                   env=env, timeout=150, check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    assert shot.exists(), "Firefox made no screenshot"
    picture = Image.open(shot).convert("RGB")
    width, height = picture.size
    navy = [(x, y) for y in range(height) for x in range(width)
            if all(abs(a - b) <= 2 for a, b in zip(picture.getpixel((x, y)), NAVY))]
    assert navy, "the menu is not in Firefox's picture"
    left, right = min(x for x, _ in navy), max(x for x, _ in navy)
    bottom = max(y for _, y in navy)
    # The menu's panel at the phone's fit: 434 pixels at scale 1, here 0.52.
    assert abs((right - left + 1) - 434 * 0.52) <= 4, "the menu's panel is %d wide" % (right - left + 1)
    assert left >= 8 and right < width - 8 and bottom < height - 48, "the menu is cut off or under the strip"
