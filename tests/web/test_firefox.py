# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Firefox opens the same file: a headless screenshot of the page shows the
menu, its dark blue panel and its light blue buttons; driven through its own
remote protocol, it reaches every button on a phone from a finger's square
and keeps the open document in full screen."""

import os
import shutil
import subprocess

from PIL import Image

from marionette import Firefox
from test_reach import HIT_SQUARES, TAP_BOXES, overlapping_taps
from web_e2e import USABLE, selector, wait_for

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


def test_full_screen_keeps_the_document_in_firefox(page_file, tmp_path):
    """« Plein écran » with document 2 open, by a real click, and back by the
    button and by Esc, in Firefox driven through Marionette: the document
    stays open, on top and clickable, and the strip stays in view."""
    with Firefox(size=(1024, 768)) as firefox:
        firefox.navigate("file://" + page_file)
        js = firefox.js
        wait_for(lambda: js("return !!document.querySelector(arguments[0])", selector("Form3")), 60,
                 "the menu never appeared")
        firefox.click(selector("Form3", "Command2"))
        wait_for(lambda: js("return !!document.querySelector('dialog.window[open] ' + arguments[0])",
                            selector("Form2")), 10, "document 2 did not open")
        shown = "return !!document.fullscreenElement"
        pressed = "return document.querySelector('#zoom button.full').getAttribute('aria-pressed')"
        second = "return !!document.querySelector('[data-form=Form2] [data-control=cmddroite2]:not([hidden])')"

        def clickable(when):
            # « 1 injection » / « 2 injections » shows or hides the second
            # injection's arrows: the program answered the click.
            before = js(second)
            firefox.click(selector("Form2", "Command1"))
            wait_for(lambda: js(second) != before, 5, "the click on « 1 injection » did nothing %s" % when)

        for state, leave in (("by the button", lambda: firefox.click("#zoom button.full")),
                             ("by Esc", lambda: firefox.keys("\ue00c"))):
            firefox.click("#zoom button.full")
            wait_for(lambda: js(shown), 10, "full screen did not start (to leave %s)" % state)
            wait_for(lambda: js(USABLE) == "ok", 10, "in full screen: %s" % js(USABLE))
            wait_for(lambda: js(pressed) == "true", 10, "the button does not show full screen: %s" % js(pressed))
            firefox.screenshot(tmp_path / ("firefox-full-screen-%s.png" % state.replace(" ", "-")))
            clickable("in full screen")
            leave()
            wait_for(lambda: not js(shown), 10, "full screen did not end %s" % state)
            wait_for(lambda: js(USABLE) == "ok", 10, "after full screen %s: %s" % (state, js(USABLE)))
            wait_for(lambda: js(pressed) == "false", 10, "the button still shows full screen %s" % state)
            clickable("after full screen ended " + state)
        assert js("return document.activeElement && !!document.activeElement.closest('dialog.window[open], #zoom')"), (
            "the keyboard was left behind the document")


def test_hit_areas_on_a_phone_in_firefox(page_file, tmp_path):
    """In a phone's 360 x 640 (an iframe of that size: Firefox's window does
    not shrink so far), every button of the menu and of document 2 with its
    second injection is reached from 24 x 24 pixels, and no tap area lies
    over another button's: Firefox clips the areas by their outline."""
    frame = tmp_path / "phone.html"
    frame.write_text('<!doctype html><body style="margin:0"><iframe src="file://%s" width="360" height="640" '
                     'style="border:0"></iframe>' % page_file, encoding="utf-8")
    with Firefox(size=(800, 700)) as firefox:
        firefox.navigate("file://%s" % frame)
        firefox.switch_to_frame("iframe")
        js = firefox.js
        wait_for(lambda: js("return !!document.querySelector(arguments[0])", selector("Form3")), 60,
                 "the menu never appeared")
        assert js("return [innerWidth, innerHeight]") == [360, 640]
        states = {"menu": js(HIT_SQUARES)}
        firefox.click(selector("Form3", "Command2"))
        wait_for(lambda: js("return !!document.querySelector('dialog.window[open] ' + arguments[0])",
                            selector("Form2")), 10, "document 2 did not open")
        firefox.click(selector("Form2", "Command1"))
        wait_for(lambda: js("return !document.querySelector(arguments[0]).hidden", selector("Form2", "cmddroite2")),
                 5, "no second injection")
        states["document 2"] = js(HIT_SQUARES)
        boxes = js(TAP_BOXES)
        assert any(box["tap"] for box in boxes) and not overlapping_taps(boxes), overlapping_taps(boxes)
        small = {state + ": " + name: side for state, sides in states.items() for name, side in sides.items()
                 if side < 24}
        assert "cmddroite2" in states["document 2"] and not small, "reached from less than 24 x 24: %s" % small


def test_keyboard_round_and_opening_in_firefox(page_file):
    """In Firefox, by real keys: Tab goes round every stop of the window, the
    serum bank's together, before the strip; opening a document says its title and
    the button given the keyboard."""
    focused = ("const e = document.activeElement; "
               "return e && (e.dataset.control ? e.dataset.control + (e.dataset.index ? '(' + e.dataset.index + ')' : '')"
               " : e.getAttribute('aria-label'));")
    tab = "\ue004"
    with Firefox(size=(1024, 768)) as firefox:
        firefox.navigate("file://" + page_file)
        js = firefox.js
        wait_for(lambda: js("return !!document.querySelector(arguments[0])", selector("Form3")), 60,
                 "the menu never appeared")
        firefox.click(selector("Form3", "Command1"))
        wait_for(lambda: js("return document.getElementById('spoken').textContent") ==
                 "document 1 - injecter divers sérums et agents pathogènes. Banque de sérums", 10,
                 "opening document 1 said %r" % js("return document.getElementById('spoken').textContent"))
        firefox.click(selector("Form1", "cmdserum"))
        wait_for(lambda: js(focused) == "cmdserum", 5, "the serum bank's button lost the focus: %s" % js(focused))
        round_ = []
        for _ in range(10):
            firefox.keys(tab)
            round_.append(js(focused))
        assert round_ == ["cmdexp", "cmdmaladie", "cmdtub(0)", "cmdtub(3)", "cmdtub(1)", "cmdtub(2)",
                          "A+ : agrandir les fenêtres", "Plein écran", "cmdserum", "cmdexp"], round_
