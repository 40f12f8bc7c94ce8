# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Pictures of bremora.html in headless Chromium for the documentation,
beside the desktop ones: each window's client area as docs/web-*.png, the
whole page with document 1 open, and the whole page with document 2's run
over on a projector, a tablet and a phone (docs/page-WxH.png).

    /usr/bin/python3 tests/web/screenshots.py build-web/bremora.html docs

Not a test: it only drives the page and saves what it shows."""

import os
import sys

from web_e2e import Page, wait_for

SET_UPS = {"A": [], "B": ["Command1"], "C": ["Command1", "cmddroite2", "cmddroite2"]}


def document1(page, out, serum, name):
    page.click("Form3", "Command1")
    page.click("Form1", "cmdserum")
    if name == "dies":
        page.screenshot(os.path.join(out, "web-document1-serums.png"), "Form1")
    page.click("Form1", "cmdtub", serum)
    page.click("Form1", "cmdmaladie")
    if name == "dies":
        page.screenshot(os.path.join(out, "web-document1-cultures.png"), "Form1")
    page.click("Form1", "cmdtub", 5)
    page.click("Form1", "cmdexp")
    page.click("Form1", "cmdinjecter")
    wait_for(lambda: page.caption("Form1", "compteur") == "6", 9, "day 6 never came")
    page.screenshot(os.path.join(out, "web-document1-%s.png" % name), "Form1")
    if name == "dies":
        page.screenshot(os.path.join(out, "web-page.png"))
    page.js("document.querySelector('dialog.window[open]').close()")
    wait_for(lambda: page.open_dialog() is None, 2, "document 1 did not close")


SCREENS = [(1920, 1080), (1024, 768), (360, 640)]


def screens(html, out):
    for size in SCREENS:
        with Page(html, size=size) as page:
            page.click("Form3", "Command2")
            for button in SET_UPS["C"] + ["cmdGO"]:
                page.click("Form2", button)
            wait_for(lambda: page.shown("Form2", "Shape1", 38), 12, "the run did not finish")
            wait_for(lambda: page.js("return document.querySelector('[data-control=quadrillage]')"
                                     ".dataset.exact === 'yes'"), 15, "the grid was not drawn for its size")
            page.js("document.activeElement.blur()")
            page.screenshot(os.path.join(out, "page-%dx%d.png" % size))


def main():
    html, out = sys.argv[1], sys.argv[2]
    screens(html, out)
    with Page(html, size=(800, 545)) as page:
        page.js("document.activeElement.blur()")
        page.screenshot(os.path.join(out, "web-menu.png"), "Form3")
        document1(page, out, 2, "dies")
        document1(page, out, 1, "lives")
        for name, clicks in SET_UPS.items():
            page.click("Form3", "Command2")
            for button in clicks + ["cmdGO"]:
                page.click("Form2", button)
            wait_for(lambda: page.shown("Form2", "Shape1", 38), 12, "the run did not finish")
            page.js("document.activeElement.blur()")
            page.screenshot(os.path.join(out, "web-document2-%s.png" % name), "Form2")
            page.js("document.querySelector('dialog.window[open]').close()")
            wait_for(lambda: page.open_dialog() is None, 2, "document 2 did not close")
    for name in sorted(os.listdir(out)):
        if name.startswith(("web-", "page-")):
            print(name)


if __name__ == "__main__":
    main()
