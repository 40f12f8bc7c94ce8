# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Pictures of bremora.html in headless Chromium for the README: the whole
page with document 2's run over on a projector, a laptop and a phone
(docs/page-WxH.png).

    /usr/bin/python3 tests/web/screenshots.py build-web/bremora.html docs

Not a test: it only drives the page and saves what it shows."""

import os
import sys

from web_e2e import Page, wait_for

# Two injections, the second moved two steps to the right.
TWO_INJECTIONS = ["Command1", "cmddroite2", "cmddroite2"]

SCREENS = [(1920, 1080), (1024, 768), (360, 640)]


def screens(html, out):
    for size in SCREENS:
        with Page(html, size=size) as page:
            page.click("Form3", "Command2")
            for button in TWO_INJECTIONS + ["cmdGO"]:
                page.click("Form2", button)
            wait_for(lambda: page.shown("Form2", "Shape1", 38), 12, "the run did not finish")
            wait_for(lambda: page.js("return document.querySelector('[data-control=quadrillage]')"
                                     ".dataset.exact === 'yes'"), 15, "the grid was not drawn for its size")
            page.js("document.activeElement.blur()")
            page.screenshot(os.path.join(out, "page-%dx%d.png" % size))


def main():
    html, out = sys.argv[1], sys.argv[2]
    screens(html, out)
    for name in sorted(os.listdir(out)):
        if name.startswith("page-"):
            print(name)


if __name__ == "__main__":
    main()
