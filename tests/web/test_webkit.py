# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""WebKitGTK, the engine of Safari and of every browser on an iPad, opens the
page from file:// and runs document 2: WebKitWebDriver drives MiniBrowser,
which needs a display (the test command runs it under Xvfb)."""

import glob
import os
import time

import pytest
from PIL import Image
from selenium import webdriver
from selenium.webdriver.webkitgtk.options import Options

from web_e2e import USABLE, selector, twips_box, wait_for


def open_webkit(geometry):
    browsers = glob.glob("/usr/lib/*/webkit2gtk-4.*/MiniBrowser")
    assert browsers, "no MiniBrowser (apt-get install webkit2gtk-driver)"
    options = Options()
    options.binary_location = browsers[0]
    options.add_argument("--automation")
    options.add_argument("--geometry=" + geometry)
    return webdriver.WebKitGTK(executable_path="/usr/bin/WebKitWebDriver", options=options)


@pytest.fixture
def webkit():
    driver = open_webkit("1024x768")
    yield driver
    driver.quit()


def test_phone_in_webkit(webkit, page_file, tmp_path):
    """In a phone's 360 x 640 (an iframe of that size: the browser's window
    cannot shrink so far) document 2 fills the side that binds, but for the
    margins and the strip, and is whole."""
    frame = tmp_path / "phone.html"
    frame.write_text('<!doctype html><body style="margin:0"><iframe src="file://%s" width="360" height="640" '
                     'style="border:0"></iframe>' % page_file, encoding="utf-8")
    webkit.get("file://%s" % frame)
    webkit.switch_to.frame(webkit.find_element("css selector", "iframe"))
    js = webkit.execute_script
    wait_for(lambda: js("return !!document.querySelector(arguments[0])", selector("Form3")), 10,
             "the menu never appeared")
    webkit.find_element("css selector", selector("Form3", "Command2")).click()
    wait_for(lambda: js("return !!document.querySelector('.window ' + arguments[0])", selector("Form2")), 5,
             "document 2 did not open")
    got = js("""
        const r = document.querySelector('.window').getBoundingClientRect();
        const w = document.documentElement.clientWidth, h = document.documentElement.clientHeight;
        return {left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: w, height: h};""")
    assert (got["width"], got["height"]) == (360, 640), "the viewport is not a phone's: %s" % got
    cover = max((got["right"] - got["left"]) / got["width"], (got["bottom"] - got["top"]) / got["height"])
    assert cover >= 0.8, "document 2 covers %.0f %% in WebKit: %s" % (cover * 100, got)
    assert got["left"] >= 0 and got["top"] >= 0 and got["right"] <= got["width"] and got["bottom"] <= got["height"]
    # Title bar, client area and frame, with no band between or under them.
    parts = js("""
        const w = document.querySelector('.window').getBoundingClientRect();
        const t = document.querySelector('.window .titlebar').getBoundingClientRect();
        const c = document.querySelector('.window .client').getBoundingClientRect();
        return [w.top, t.top, t.bottom, c.top, c.bottom, w.bottom];""")
    assert abs(parts[2] - parts[3]) < 0.5 and parts[5] - parts[4] <= 2 and parts[1] - parts[0] <= 2, (
        "the window has room besides its title bar and client area: %s" % parts)


def test_document2_in_webkit(webkit, page_file, model):
    webkit.get("file://" + page_file)
    js = webkit.execute_script
    wait_for(lambda: js("return !!document.querySelector(arguments[0])", selector("Form3")), 10,
             "the menu never appeared")
    webkit.find_element("css selector", selector("Form3", "Command2")).click()
    wait_for(lambda: js("return !!document.querySelector('.window ' + arguments[0])", selector("Form2")), 5,
             "document 2 did not open")
    webkit.find_element("css selector", selector("Form2", "cmdGO")).click()
    last = selector("Form2", "Shape1", 38)
    wait_for(lambda: js("return !document.querySelector(arguments[0]).hidden", last), 20,
             "the bar of day 38 never came")
    time.sleep(0.5)
    scale = js("return BremoraPage.scale()")
    got = js("""
        return Array.from({length: 39}, (_, i) => {
            const el = document.querySelector('[data-form=Form2] [data-control=Shape1][data-index="' + i + '"]');
            return {x: parseFloat(el.style.left), y: parseFloat(el.style.top), w: parseFloat(el.style.width),
                    h: parseFloat(el.style.height), visible: !el.hidden};
        });""")
    expected = [dict(twips_box(b["left"], b["top"], b["width"], b["height"], scale), visible=b["visible"])
                for b in model["A"]]
    assert got == expected, "WebKit's curve differs from the model"



# Where the strip's buttons and the grid's time axis (its picture's last
# row) are on the screen.
DRAWN_PLACES = """
    const grid = document.querySelector('[data-form=Form2] [data-control=quadrillage]').getBoundingClientRect();
    const strip = Array.from(document.querySelectorAll('#zoom button')).map(b => {
        const r = b.getBoundingClientRect();
        return [b.getAttribute('aria-label'), r.left, r.top, r.right, r.bottom];
    });
    return {axis: [grid.left, grid.right, grid.bottom], strip: strip};"""


def undrawn(webkit, path):
    """What of the strip and the time axis the screen does not show: WebKit's
    own picture of the page, read where the page says they are."""
    webkit.save_screenshot(str(path))
    places = webkit.execute_script(DRAWN_PLACES)
    picture = Image.open(path).convert("RGB")
    missing = []
    for name, left, top, right, bottom in places["strip"]:
        # A face, a border and a caption over the dark backdrop; a button
        # that is not drawn leaves the backdrop alone.
        light = sum(1 for y in range(int(top) + 1, int(bottom) - 1) for x in range(int(left) + 1, int(right) - 1)
                    if sum(picture.getpixel((x, y))) > 250)
        if light < 10:
            missing.append(name)
    left, right, bottom = places["axis"]
    xs = range(int(left) + 2, int(right) - 2)
    # The axis is the picture's last row, on one of the screen rows round its bottom edge.
    drawn = max(sum(1 for x in xs if sum(picture.getpixel((x, y))) < 150) for y in range(int(bottom) - 2,
                                                                                        int(bottom) + 2))
    if drawn < 0.95 * len(xs):
        missing.append("the time axis (%d of %d pixels)" % (drawn, len(xs)))
    return missing


def test_full_screen_keeps_the_document(webkit, page_file, tmp_path):
    """« Plein écran » with document 2 open, and back: the document and the
    strip stay on top, drawn whole, and take clicks."""
    webkit.get("file://" + page_file)
    js = webkit.execute_script
    wait_for(lambda: js("return !!document.querySelector(arguments[0])", selector("Form3")), 10,
             "the menu never appeared")
    webkit.find_element("css selector", selector("Form3", "Command2")).click()
    wait_for(lambda: js("return !!document.querySelector('dialog.window[open] ' + arguments[0])", selector("Form2")),
             5, "document 2 did not open")
    full = "#zoom button.full"
    assert js("return !!document.querySelector(arguments[0])", full), "no full-screen button in WebKit"
    shown = "return !!(document.fullscreenElement || document.webkitFullscreenElement)"
    for state, wanted in (("in full screen", True), ("after full screen", False)):
        webkit.find_element("css selector", full).click()
        wait_for(lambda: js(shown) == wanted, 5, "full screen did not %s" % ("start" if wanted else "end"))
        wait_for(lambda: js(USABLE) == "ok", 5, "%s: %s" % (state, js(USABLE)))
        picture = tmp_path / ("webkit-%s.png" % state.replace(" ", "-"))
        # Drawn once the page has settled after the change, however late.
        wait_for(lambda: not undrawn(webkit, picture), 10,
                 "%s, not drawn: %s" % (state, ", ".join(undrawn(webkit, picture))))
        # The document still takes a click: the first injection.
        webkit.find_element("css selector", selector("Form2", "Command1")).click()
        js("document.querySelector(arguments[0]).click()", selector("Form2", "BtnRecommencer"))
    assert js("return document.activeElement && !!document.activeElement.closest('dialog.window[open], #zoom')"), (
        "the keyboard was left behind the document")
