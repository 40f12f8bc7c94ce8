# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Firefox opens the same file: a headless screenshot of the page shows the
menu, its dark blue panel and its light blue buttons.

    firefox_test.py PAGE [SCREENSHOT]"""

import os
import shutil
import subprocess
import sys
import tempfile

from PIL import Image

NAVY = (0, 0, 128)
LIGHT_BLUE = (128, 128, 255)


def count(picture, colour):
    return sum(1 for p in picture.getdata() if all(abs(a - b) <= 2 for a, b in zip(p, colour)))


def main():
    page = os.path.abspath(sys.argv[1])
    keep = sys.argv[2] if len(sys.argv) > 2 else None
    firefox = shutil.which("firefox-esr") or shutil.which("firefox")
    if not firefox:
        print("FAIL: no Firefox (apt-get install firefox-esr)")
        sys.exit(1)
    with tempfile.TemporaryDirectory() as home:
        shot = os.path.join(home, "menu.png")
        env = dict(os.environ, HOME=home, MOZ_HEADLESS="1")
        subprocess.run([firefox, "--headless", "--no-remote", "--profile", home, "--window-size=800,600",
                        "--screenshot", shot, "file://" + page],
                       env=env, timeout=150, check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not os.path.exists(shot):
            print("FAIL: Firefox made no screenshot")
            sys.exit(1)
        picture = Image.open(shot).convert("RGB")
        if keep:
            picture.save(keep)
    navy, buttons = count(picture, NAVY), count(picture, LIGHT_BLUE)
    # The panel is 434 x 195 pixels, partly covered by the photograph and buttons.
    if navy < 20000 or buttons < 10000:
        print("FAIL: the menu is not in Firefox's picture (%d navy, %d light blue pixels)" % (navy, buttons))
        sys.exit(1)
    print("ok: the menu in Firefox (%d navy, %d light blue pixels)" % (navy, buttons))


if __name__ == "__main__":
    main()
