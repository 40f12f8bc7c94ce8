# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page by touch: a tap is one click, and every button, the close box and
the strip's buttons can be hit by a finger on a tablet and on a phone."""

import time

from selenium.webdriver.common.keys import Keys

from screen_support import COUNT_CLICKS, button, enable_touch, rect, tap, touch
from web_e2e import wait_for


def test_a_tap_is_one_click(open_page):
    with open_page(size=(1024, 768)) as page:
        enable_touch(page)
        page.js(COUNT_CLICKS)
        # Nothing a tap could select or call out.
        styles = page.js("const b = document.querySelector('[data-control=Command1]');"
                         "const s = getComputedStyle(b);"
                         "return [s.userSelect, s.touchAction, s.webkitTapHighlightColor];")
        assert styles[0] == "none" and styles[1] == "manipulation" and styles[2] == "rgba(0, 0, 0, 0)", styles
        taps = [
            (button("Form3", "Command1"), "Command1"),
            (button("Form1", "cmdserum"), "cmdserum"),
            (button("Form1", "cmdtub", 2), "cmdtub2"),
            (button("Form1", "cmdmaladie"), "cmdmaladie"),
            (button("Form1", "cmdtub", 5), "cmdtub5"),
            (button("Form1", "cmdexp"), "cmdexp"),
            (button("Form1", "cmdinjecter"), "cmdinjecter"),
            (".window .close", "close"),
            (button("Form3", "Command2"), "Command2"),
            (button("Form2", "cmddroite"), "cmddroite"),
            (button("Form2", "cmdgauche"), "cmdgauche"),
            (button("Form2", "Command1"), "Command1"),
            (button("Form2", "cmddroite2"), "cmddroite2"),
            (button("Form2", "cmdgauche2"), "cmdgauche2"),
            (button("Form2", "cmdGO"), "cmdGO"),
        ]
        for css, name in taps:
            before = len(page.js("return window.clicks"))
            tap(page, css)
            clicks = wait_for(lambda: page.js("return window.clicks").__getitem__(slice(before, None)), 2,
                              "a tap on %s gave no click" % name)
            time.sleep(0.35)  # a second, late click would come by now
            clicks = page.js("return window.clicks")[before:]
            assert clicks == [name], "a tap on %s gave %s" % (name, clicks)
        wait_for(lambda: page.shown("Form2", "Shape1", 38), 15, "the run did not finish")
        before = len(page.js("return window.clicks"))
        tap(page, button("Form2", "BtnRecommencer"))
        wait_for(lambda: page.js("return window.clicks").__getitem__(slice(before, None)), 2, "no click")
        assert page.js("return window.clicks")[before:] == ["BtnRecommencer"]
        assert not page.shown("Form2", "Shape1", 38), "the tap on Recommencer did nothing"


# Each button's reach: its own box, or the tap area round it where it has one
# (an element beside it, or its own ::after).
REACH = """
    const out = {};
    for (const b of document.querySelectorAll(arguments[0])) {
        let r = b.getBoundingClientRect();
        const tap = Array.from(document.querySelectorAll('.tap')).find(t => t.button === b);
        if (tap && !tap.hidden) r = tap.getBoundingClientRect();
        const after = getComputedStyle(b, '::after');
        const size = [r.width, r.height];
        if (after.content !== 'none' && after.position === 'absolute') {
            size[0] = Math.max(size[0], parseFloat(after.width));
            size[1] = Math.max(size[1], parseFloat(after.height));
        }
        const name = (b.dataset.control || b.className || b.textContent) + (b.dataset.index ?? '');
        out[name] = size;
    }
    return out;"""


def test_hit_areas_on_a_tablet(open_page):
    """At the fitted scale of a 1024 x 768 tablet every button, the close box
    and the zoom buttons are at least 24 x 24 CSS pixels."""
    with open_page(size=(1024, 768)) as page:
        sizes = {}
        for opener in ("Command1", "Command2"):
            page.click("Form3", opener)
            page.js("document.querySelectorAll('.window [data-control]').forEach(e => e.hidden = false)")
            sizes.update(page.js(REACH, ".window button, #zoom button"))
            page.keys(Keys.ESCAPE)
            wait_for(lambda: page.open_dialog() is None, 2, "the document did not close")
        sizes.update({"menu " + k: v for k, v in page.js(REACH, "[data-form=Form3] button").items()})
        small = {name: size for name, size in sizes.items() if size[0] < 24 or size[1] < 24}
        assert not small, "below 24 x 24: %s" % small
        print("hit areas at 1024 x 768:", sorted(sizes.items(), key=lambda item: item[1][0] * item[1][1])[:4])


# Each shown button's hit area as the browser finds it: from the button's
# middle, along its row and its column, how far document.elementFromPoint
# still gives the button (or the tap area that clicks it), in half pixels;
# and the room it has there: 24 pixels, or less where the middles of the gaps
# to the shown buttons on either side (or the window's edge) are nearer.
HIT_AREAS = """
    const owner = e => e && (e.button || e.closest('button'));
    const out = {};
    // Shown: laid out, and not under another button (Recommencer under Commencer).
    const shown = Array.from(document.querySelectorAll(arguments[0])).filter(b => {
        const r = b.getBoundingClientRect();
        return r.width && owner(document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2)) === b;
    });
    for (const b of shown) {
        const r = b.getBoundingClientRect();
        const cx = r.left + r.width / 2, cy = r.top + r.height / 2;
        const reach = (dx, dy) => {
            let n = 0;
            const at = n => document.elementFromPoint(cx + dx * (n + 0.5) / 2, cy + dy * (n + 0.5) / 2);
            while (n < 80 && owner(at(n)) === b) n++;
            return n / 2;
        };
        // The close box's room is its title bar.
        const edge = (b.closest('.client') || b.closest('.titlebar, #zoom')).getBoundingClientRect();
        const room = (lo, hi, start, end, across, acrossEnd) => {
            let low = Math.max(edge[lo], r[lo] - 24), high = Math.min(edge[hi], r[hi] + 24);
            for (const o of shown) {
                const q = o.getBoundingClientRect();
                if (o === b || q[across] >= r[acrossEnd] + 12 || q[acrossEnd] <= r[across] - 12) continue;
                if (q[lo] >= r[hi]) high = Math.min(high, (q[lo] + r[hi]) / 2);
                else if (q[hi] <= r[lo]) low = Math.max(low, (q[hi] + r[lo]) / 2);
            }
            return Math.min(24, high - low);
        };
        const name = (b.dataset.control || b.className || b.textContent) + (b.dataset.index ?? '');
        out[name] = [reach(-1, 0) + reach(1, 0), reach(0, -1) + reach(0, 1),
                     room('left', 'right', 0, 0, 'top', 'bottom'), room('top', 'bottom', 0, 0, 'left', 'right')];
    }
    return out;"""


def test_hit_areas_on_a_phone(open_page):
    """At 360 x 640 every button shown on the menu and the documents, in each
    state a pupil brings them to, is reached from 24 x 24 CSS pixels round
    its middle, or from all the room its neighbours leave it; a click, a pen
    and a touch beside a small button click it once."""
    with open_page(size=(360, 640)) as page:
        sizes = {"menu " + k: v for k, v in page.js(HIT_AREAS, "[data-form=Form3] button").items()}
        for opener, form, steps in (("Command1", "Form1", ["cmdserum", "cmdmaladie", "cmdexp"]),
                                    ("Command2", "Form2", ["Command1"])):
            page.click("Form3", opener)
            for step in [None] + steps:
                if step:
                    page.click(form, step)
                found = page.js(HIT_AREAS, ".window button, #zoom button")
                sizes.update({"%s %s %s" % (form, step or "", k): v for k, v in found.items()})
            if form == "Form2":
                clicks_beside(page, button("Form2", "cmdgauche2"), "cmdgauche2")
            page.keys(Keys.ESCAPE)
            wait_for(lambda: page.open_dialog() is None, 2, "the document did not close")
        print("hit areas at 360 x 640 (across, down, room):", sizes)
        # Within a pixel: half for the sampling, half for two touching buttons' rounding.
        short = {name: s for name, s in sizes.items() if s[0] < s[2] - 1 or s[1] < s[3] - 1}
        assert not short, "hit areas short of their room: %s" % short


def clicks_beside(page, css, name):
    """A mouse, a pen and a finger 2 pixels below the button each click it once."""
    r = rect(page, css)
    x, y = r["left"] + r["width"] / 2, r["bottom"] + 2
    page.js(COUNT_CLICKS)
    for kind in ("mouse", "pen"):
        for event in ("mousePressed", "mouseReleased"):
            page.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
                "type": event, "x": x, "y": y, "button": "left", "clickCount": 1, "pointerType": kind})
    enable_touch(page)
    touch(page, "touchStart", [(x, y)])
    touch(page, "touchEnd", [])
    wait_for(lambda: page.js("return window.clicks").count(name) >= 3, 2, "no click beside %s" % name)
    time.sleep(0.35)  # a second, late click would come by now
    # The tap area's own click (a SPAN) becomes one on the button.
    clicks = [c for c in page.js("return window.clicks") if c != "SPAN"]
    assert clicks == [name] * 3, "beside %s: %s" % (name, clicks)
