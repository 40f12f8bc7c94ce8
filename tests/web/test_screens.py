# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page on every classroom screen, in headless Chromium from file://: it
fits the viewport, magnifies and pans, answers touch with one click a tap,
works without a native modal dialog, keeps the keyboard focus where a desktop
would, and reopens a window closed a moment before."""

import io
import math
import time

import pytest
from PIL import Image
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from line_crossings import line_widths
from web_e2e import pixels, wait_for

# Document 2's whole window at scale 1 (client 649 x 501, a 26-pixel title bar,
# a 1-pixel border), and the room the page keeps round it: the test's own figures.
WINDOW = (651, 529)
MARGIN = 8
STRIP = 48

VIEWPORTS = [(1920, 1080), (1366, 768), (1024, 768), (768, 1024), (360, 640), (412, 915), (640, 360),
             (320, 568)]


def expected_scale(width, height):
    """The largest scale at which document 2 fits beside or above the strip:
    quarters from 1 up, hundredths below."""
    beside = min((width - 2 * MARGIN - STRIP) / WINDOW[0], (height - 2 * MARGIN) / WINDOW[1])
    under = min((width - 2 * MARGIN) / WINDOW[0], (height - 2 * MARGIN - STRIP) / WINDOW[1])
    fit = max(beside, under)
    return math.floor(fit * 4) / 4 if fit >= 1 else math.floor(fit * 100) / 100


# The scales a pupil reaches from a 1.25 fit (1024 x 768), 100 % to 300 %:
# whole quarters, so that the grid's lines stay of one width.
STEPS_OVER_1_25 = [1.25, 1.5, 2.0, 2.25, 2.5, 2.75, 3.25, 3.5, 3.75]


def rect(page, css):
    return page.js("const e = document.querySelector(arguments[0]);"
                   "if (!e) return null; const r = e.getBoundingClientRect();"
                   "return {left: r.left, top: r.top, right: r.right, bottom: r.bottom,"
                   "        width: r.width, height: r.height};", css)


def inside(r, width, height):
    return r["left"] >= 0 and r["top"] >= 0 and r["right"] <= width and r["bottom"] <= height


def no_page_scroll(page):
    return page.js("const e = document.scrollingElement;"
                   "return e.scrollWidth <= innerWidth && e.scrollHeight <= innerHeight;")


def grid_lines(page, scale, visible=None):
    """The widths of the grid's vertical lines along one row, as drawn, in
    its first `visible` pixels if given."""
    page.js("document.querySelectorAll('[data-form=Form2] [data-control]').forEach(e => {"
            " if (e.dataset.control !== 'quadrillage') e.style.visibility = 'hidden'; })")
    shot = Image.open(io.BytesIO(page.element("Form2", "quadrillage").screenshot_as_png)).convert("L")
    page.js("document.querySelectorAll('[data-form=Form2] [data-control]').forEach(e => {"
            " e.style.visibility = ''; })")
    y = round(150 * scale)
    width = min(shot.width, visible) if visible else shot.width
    darkness = [(255 - shot.getpixel((x, y))) / 255 for x in range(round(20 * scale), width - 2)]
    widths = line_widths(darkness)
    if visible and widths and darkness[-1] >= 0.05:  # a line cut by the edge of what shows
        widths.pop()
    return widths


@pytest.mark.quiet_seconds(35)
@pytest.mark.parametrize("size", VIEWPORTS, ids=["%dx%d" % s for s in VIEWPORTS])
def test_every_window_fits_the_screen(open_page, size):
    width, height = size
    with open_page(size=size) as page:
        scale = page.scale()
        assert abs(scale - expected_scale(width, height)) < 1e-9, "scale %g at %s" % (scale, size)
        menu = rect(page, "[data-form=Form3]")
        assert inside(menu, width, height), "the menu is cut off: %s" % menu
        assert no_page_scroll(page), "the page scrolls with the menu"
        assert menu["width"] == pixels(6510, scale), "the menu is %s wide at %g" % (menu["width"], scale)
        for opener, form in (("Command1", "Form1"), ("Command2", "Form2")):
            page.click("Form3", opener)
            window = rect(page, ".window")
            assert inside(window, width, height), "%s is cut off at %s: %s" % (form, size, window)
            assert page.js("const w = document.querySelector('.window');"
                           "return w.scrollWidth <= w.clientWidth && w.scrollHeight <= w.clientHeight;"), (
                "%s scrolls at its fitted scale" % form)
            if form == "Form2":
                # Along the side that binds, document 2 fills the screen but for the margins and strip.
                cover = max(window["width"] / width, window["height"] / height)
                assert cover >= 0.8, "document 2 covers %.0f %% at %s" % (cover * 100, size)
                wait_for(lambda: page.js("return document.querySelector('[data-control=quadrillage]')"
                                         ".dataset.exact === 'yes'"), 15, "the grid was never drawn for its size")
                widths = grid_lines(page, scale)
                assert len(widths) == 19, "the grid shows %d vertical lines at %g" % (len(widths), scale)
                assert max(widths) - min(widths) <= 0.25, "the grid's lines differ at %g: %s" % (scale, widths)
            page.keys(Keys.ESCAPE)
            wait_for(lambda: page.open_dialog() is None, 2, "Esc did not close %s" % form)
        assert not page.console_errors(), "errors: %s" % page.console_errors()


def press_ctrl(page, key):
    ActionChains(page.driver).key_down(Keys.CONTROL).send_keys(key).key_up(Keys.CONTROL).perform()


def test_magnify_to_300_and_back_with_the_keys(open_page):
    with open_page(size=(1024, 768)) as page:
        fitted = page.scale()
        # The menu magnified scrolls in the page, to its left edge and its X as well.
        for _ in range(8):
            press_ctrl(page, "=")
        page.js("document.getElementById('desk').scrollTo(0, 0)")
        menu = rect(page, "[data-form=Form3]")
        assert menu["left"] >= 0 and menu["top"] >= 0, "the menu's corner cannot be reached: %s" % menu
        page.js("document.getElementById('desk').scrollTo(1e6, 0)")
        x = rect(page, button("Form3", "Command3"))
        assert inside(x, 1024, 768), "the menu's X cannot be reached: %s" % x
        press_ctrl(page, "0")
        page.click("Form3", "Command2")
        for _ in range(10):  # two more than it takes: it stops at 300 %
            press_ctrl(page, "=")
        assert abs(page.scale() - STEPS_OVER_1_25[-1]) < 1e-9, "Ctrl+= reached %g, fitted %g" % (
            page.scale(), fitted)
        assert page.element("Form2").size["width"] == pixels(9735, STEPS_OVER_1_25[-1])
        # The window scrolls as a whole: its title bar and close box can be reached.
        page.js("document.querySelector('.window').scrollTo(0, 0)")
        bar = rect(page, ".window .titlebar")
        assert bar["top"] >= 0 and bar["left"] >= 0, "the title bar is off screen: %s" % bar
        # The title bar spans the whole window, its close box at the far right.
        client = rect(page, ".window .client")
        assert abs(bar["width"] - client["width"]) < 1, "the title bar is %g wide, the window %g" % (
            bar["width"], client["width"])
        close_right = page.js("const w = document.querySelector('.window');"
                              "const c = w.querySelector('.close').getBoundingClientRect();"
                              "return c.right - w.querySelector('.client').getBoundingClientRect().left;")
        assert client["width"] - 6 * page.scale() <= close_right <= client["width"], (
            "the close box ends at %g of %g" % (close_right, client["width"]))
        page.js("document.querySelector('.window .close').scrollIntoView({block: 'nearest', inline: 'nearest'})")
        close = rect(page, ".window .close")
        hit = page.js("const r = document.querySelector('.window .close').getBoundingClientRect();"
                      "return document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2)"
                      "  === document.querySelector('.window .close');")
        assert hit and inside(close, 1024, 768), "the close box cannot be reached: %s" % close
        press_ctrl(page, "-")
        assert abs(page.scale() - STEPS_OVER_1_25[-2]) < 1e-9, "Ctrl+- gave %g" % page.scale()
        press_ctrl(page, "0")
        assert page.scale() == fitted, "Ctrl+0 gave %g, fitted %g" % (page.scale(), fitted)
        assert page.js("const w = document.querySelector('.window');"
                       "return w.scrollWidth <= w.clientWidth && w.scrollHeight <= w.clientHeight;")
        # The strip does the same by mouse, and says what it does.
        labels = page.js("return Array.from(document.querySelectorAll('#zoom button'))"
                         ".map(b => b.getAttribute('aria-label'))")
        assert labels[:2] == ["A− : réduire les fenêtres", "A+ : agrandir les fenêtres"], labels
        page.driver.find_element("css selector", "#zoom button:nth-child(2)").click()
        assert abs(page.scale() - STEPS_OVER_1_25[1]) < 1e-9, "A+ gave %g" % page.scale()
        page.driver.find_element("css selector", "#zoom button:nth-child(1)").click()
        assert page.scale() == fitted


def grid_exact(page):
    wait_for(lambda: page.js("return document.querySelector('[data-control=quadrillage]')"
                             ".dataset.exact === 'yes'"), 30, "the grid was never drawn for its size")


def line_width_at(scale):
    """The width of a window's lines at a scale, as the program draws them:
    whole pixels, at least one."""
    return max(1, math.floor(scale + 0.5))


def sharp_lines(pixels, background):
    """The lines met along a run of screenshot pixels, as (start, width):
    black runs on the background. Any other colour is a grey, blurred edge."""
    lines = []
    for at, colour in enumerate(pixels):
        assert colour in (background, (0, 0, 0)), "a grey pixel %s at %d" % (colour, at)
        if colour == (0, 0, 0):
            if lines and lines[-1][0] + lines[-1][1] == at:
                lines[-1] = (lines[-1][0], lines[-1][1] + 1)
            else:
                lines.append((at, 1))
    return lines


def assert_grid_sharp(page, scale, seen):
    """Every grid line of document 2 as drawn, across one row and down one
    column of its first `seen` (width, height) pixels: black, exactly as wide
    as a window's lines at the scale (its axes twice), the background right
    after it, near its place in the picture."""
    page.js("document.querySelectorAll('[data-form=Form2] [data-control]').forEach(e => {"
            " if (e.dataset.control !== 'quadrillage') e.style.visibility = 'hidden'; })")
    shot = Image.open(io.BytesIO(page.element("Form2", "quadrillage").screenshot_as_png)).convert("RGB")
    page.js("document.querySelectorAll('[data-form=Form2] [data-control]').forEach(e => {"
            " e.style.visibility = ''; })")
    width, height = min(shot.width, seen[0]), min(shot.height, seen[1])
    line = line_width_at(scale)
    # Between the axis and the first line, and between two rows of the grid.
    y, x = round(150 * scale), round((34 + 31 * 5 + 15) * scale)
    background = shot.getpixel((round(20 * scale), y))
    for name, pixels, places, axis_first in (
            ("across", [shot.getpixel((i, y)) for i in range(width)], [2] + [34 + 31 * k for k in range(19)], True),
            ("down", [shot.getpixel((x, i)) for i in range(height)], [32, 65, 100, 133, 166, 200, 233, 266, 299, 332],
             False)):
        lines = sharp_lines(pixels, background)
        if lines and lines[-1][0] + lines[-1][1] == len(pixels):  # cut by the edge of what shows
            lines.pop()
        assert len(lines) >= 5, "%d lines %s at %g" % (len(lines), name, scale)
        for k, (start, drawn) in enumerate(lines):
            axis = (k == 0) if axis_first else (k == len(places) - 1)
            assert drawn == (2 * line if axis else line), "line %d %s is %d px at %g: %s" % (
                k, name, drawn, scale, lines)
            assert abs(start - places[k] * scale) <= 1, "line %d %s at %d, not %g" % (
                k, name, start, places[k] * scale)


def test_grid_even_at_every_magnified_step(open_page):
    """Over a 1.25 fit every step « A+ » reaches draws the grid's lines of one
    width, whole pixels and sharp."""
    with open_page(size=(1024, 768)) as page:
        page.click("Form3", "Command2")
        for step, scale in enumerate(STEPS_OVER_1_25):
            if step:
                page.driver.find_element("css selector", "#zoom button:nth-child(2)").click()
            assert abs(page.scale() - scale) < 1e-9, "step %d gave %g" % (step, page.scale())
            grid_exact(page)
            # Between the drawings the page carries (1 and 2), drawn by the
            # worker (a blob), not on the page's own thread (a data URL).
            source = page.js("return document.querySelector('[data-control=quadrillage]').src")
            assert scale in (1, 2) or source.startswith("blob:"), (
                "the grid was not drawn in a worker at %g: %s" % (scale, source[:40]))
            # Magnified past the viewport, the grid shows in part.
            page.js("document.querySelector('.window').scrollTo(0, 0)")
            seen = page.js("const r = document.querySelector('[data-control=quadrillage]').getBoundingClientRect();"
                           "const w = document.querySelector('.window').getBoundingClientRect();"
                           "return Math.floor(Math.min(r.right, w.right - 20) - r.left)")
            widths = grid_lines(page, scale, seen)
            assert len(widths) >= 5, "the grid shows %d vertical lines at %g" % (len(widths), scale)
            assert max(widths) - min(widths) <= 0.25, "the grid's lines differ at %g: %s" % (scale, widths)
            assert_grid_sharp(page, scale, (seen, seen_height(page)))


def seen_height(page):
    """How much of the grid's height shows in the window, scrolled to its top."""
    return page.js("const r = document.querySelector('[data-control=quadrillage]').getBoundingClientRect();"
                   "const w = document.querySelector('.window').getBoundingClientRect();"
                   "return Math.floor(Math.min(r.bottom, w.bottom - 20, innerHeight) - r.top)")


# Viewports whose fit draws the grid between the drawings the page carries.
SHARP_FITS = [((1041, 810), 1.5), ((1692, 1339), 2.5)]


@pytest.mark.parametrize("size,fit", SHARP_FITS, ids=["fit %g" % fit for _, fit in SHARP_FITS])
def test_grid_sharp_at_a_fit(open_page, size, fit):
    """At fits between the page's own drawings, the grid's lines are whole and sharp."""
    with open_page(size=size) as page:
        assert abs(page.scale() - fit) < 1e-9, "the fit is %g at %s" % (page.scale(), size)
        page.click("Form3", "Command2")
        grid_exact(page)
        assert_grid_sharp(page, fit, (size[0], seen_height(page)))


def test_grid_sharp_without_a_worker(open_page):
    """Where the engine has no canvas in a worker, the page draws the grid
    itself, by the same rule: whole and sharp at a 1.25 fit."""
    with open_page(size=(1024, 768), before_load="delete window.OffscreenCanvas;") as page:
        page.click("Form3", "Command2")
        grid_exact(page)
        source = page.js("return document.querySelector('[data-control=quadrillage]').src")
        assert source.startswith("data:"), "the grid was not drawn by the page: %s" % source[:40]
        assert_grid_sharp(page, 1.25, (1024, seen_height(page)))
        assert not page.console_errors(), "errors: %s" % page.console_errors()


def zoom_browser(page, size, density):
    """What the browser's own zoom does to a page: more screen pixels to a
    CSS pixel, and as many fewer CSS pixels in the viewport."""
    page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                {"width": size[0], "height": size[1], "deviceScaleFactor": density,
                                 "mobile": False})
    wait_for(lambda: page.js("return devicePixelRatio") == density and page.js("return innerWidth") == size[0],
             5, "the browser's zoom did not apply")


def on_screen_width(page, css):
    """An element's width in screen pixels."""
    return page.js("return document.querySelector(arguments[0]).getBoundingClientRect().width"
                   " * devicePixelRatio", css)


def test_browser_zoom_magnifies(open_page):
    with open_page(size=(1366, 768)) as page:
        page.click("Form3", "Command2")
        at_100 = on_screen_width(page, ".window .client")
        # Zoomed in to 200 %: twice as large on the screen, the rest by panning.
        zoom_browser(page, (683, 384), 2)
        wait_for(lambda: on_screen_width(page, ".window .client") >= 1.9 * at_100, 5,
                 "at 200 %% document 2 is %g screen pixels wide, %g at 100 %%" % (
                     on_screen_width(page, ".window .client"), at_100))
        page.js("document.querySelector('.window .close').scrollIntoView({block: 'nearest', inline: 'nearest'})")
        close = rect(page, ".window .close")
        assert inside(close, 683, 384), "the close box cannot be reached at 200 %%: %s" % close
        # Zoomed out to 50 %: back to the fit, never smaller than at 100 %.
        zoom_browser(page, (2732, 1536), 0.5)
        wait_for(lambda: abs(on_screen_width(page, ".window .client") - at_100) <= 2, 5,
                 "at 50 %% document 2 is %g screen pixels wide, %g at 100 %%" % (
                     on_screen_width(page, ".window .client"), at_100))
        zoom_browser(page, (1366, 768), 1)
        wait_for(lambda: on_screen_width(page, ".window .client") == at_100, 5, "back at 100 % it differs")
        assert not page.console_errors(), "errors: %s" % page.console_errors()


def enable_touch(page):
    page.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})


def tap(page, css):
    r = rect(page, css)
    assert r, "nothing at %s" % css
    point = {"x": r["left"] + r["width"] / 2, "y": r["top"] + r["height"] / 2}
    page.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [point]})
    page.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


COUNT_CLICKS = """
    window.clicks = [];
    document.addEventListener('click', (event) => {
        const c = event.target.closest('[data-control], .close');
        window.clicks.push(c ? (c.dataset.control || 'close') + (c.dataset.index ?? '') : event.target.tagName);
    }, {capture: true});"""


def button(form, control, index=None):
    css = '[data-form="%s"] [data-control="%s"]' % (form, control)
    return css + ('[data-index="%d"]' % index if index is not None else "")


def touch(page, kind, points):
    page.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
        "type": kind, "touchPoints": [{"x": x, "y": y, "id": i} for i, (x, y) in enumerate(points)]})


def test_pinch_magnifies_and_back(open_page):
    with open_page(size=(1024, 768)) as page:
        enable_touch(page)
        fitted = page.scale()
        page.click("Form3", "Command2")
        # Two fingers moving apart by half as much again: two steps up.
        touch(page, "touchStart", [(400, 400), (500, 400)])
        for spread in range(100, 160, 5):
            touch(page, "touchMove", [(450 - spread / 2, 400), (450 + spread / 2, 400)])
        touch(page, "touchEnd", [])
        assert page.scale() > fitted, "a pinch outwards left the scale at %g" % page.scale()
        magnified = page.scale()
        touch(page, "touchStart", [(300, 400), (600, 400)])
        for spread in range(300, 40, -10):
            touch(page, "touchMove", [(450 - spread / 2, 400), (450 + spread / 2, 400)])
        touch(page, "touchEnd", [])
        assert page.scale() == fitted, "a pinch inwards from %g gave %g, fitted %g" % (
            magnified, page.scale(), fitted)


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
        const edge = (b.closest('.client') || b.closest('.window, #zoom')).getBoundingClientRect();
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


NO_SHOW_MODAL = "delete HTMLDialogElement.prototype.showModal;"


def test_without_show_modal(open_page, model):
    with open_page(size=(1024, 768), before_load=NO_SHOW_MODAL) as page:
        wait_for(lambda: page.js("return document.querySelector('[data-form=Form3]')"), 10, "no menu")
        assert page.js("return BremoraPage.nativeModal") is False
        for opener, form in (("Command1", "Form1"), ("Command2", "Form2")):
            page.click("Form3", opener)
            assert page.js("return document.querySelector('.window [data-form]').dataset.form") == form
            assert page.js("return document.querySelector('.window').getAttribute('aria-modal')") == "true"
            assert page.focused() == lowest_tab_stop(page, form), "focus at %s" % page.focused()
            # The menu behind takes no click: the point of its X button is the backdrop's.
            x = rect(page, button("Form3", "Command3"))
            page.js("window.menuClicks = 0; document.querySelector('[data-control=Command3]')"
                    ".addEventListener('click', () => window.menuClicks++);")
            ActionChains(page.driver).move_by_offset(x["left"] + 3, x["top"] + 3).click().perform()
            ActionChains(page.driver).move_by_offset(-(x["left"] + 3), -(x["top"] + 3)).perform()
            assert page.js("return window.menuClicks") == 0, "the menu took a click behind %s" % form
            # Tab stays inside the window and the strip beside it.
            for _ in range(12):
                page.keys(Keys.TAB)
                assert page.js("return document.querySelector('.window').contains(document.activeElement) ||"
                               " document.getElementById('zoom').contains(document.activeElement)"), (
                    "Tab left %s" % form)
            if form == "Form2":
                page.click("Form2", "cmdGO")
                wait_for(lambda: page.shown("Form2", "Shape1", 38), 15, "the run did not finish")
                got = [page.shown("Form2", "Shape1", i) for i in range(39)]
                assert got == [b["visible"] for b in model["A"]], "the bars without a native dialog: %s" % got
            page.keys(Keys.ESCAPE)
            wait_for(lambda: page.open_dialog() is None, 2, "Esc did not close %s" % form)
            assert page.focused() == [opener, None], "the focus went to %s" % page.focused()
        assert not page.console_errors(), "errors: %s" % page.console_errors()


def test_close_then_reopen_at_once(open_page):
    """Esc then Enter with no pause, 50 times: a fresh document every time."""
    with open_page(size=(1024, 768)) as page:
        page.keys(Keys.ENTER)
        wait_for(lambda: page.open_dialog() == "Form1", 2, "Enter did not open document 1")
        for attempt in range(50):
            page.js("document.querySelector('dialog.window[open]').dataset.old = 'yes'")
            ActionChains(page.driver).send_keys(Keys.ESCAPE).send_keys(Keys.ENTER).perform()
            state = page.js("const d = document.querySelectorAll('dialog.window');"
                            "return Array.from(d).map(w => [w.open, w.dataset.old || '']);")
            assert state == [[True, ""]], "try %d: the windows are %s" % (attempt + 1, state)
            assert page.focused() == lowest_tab_stop(page, "Form1"), "try %d: focus at %s" % (
                attempt + 1, page.focused())
        assert not page.console_errors(), "errors: %s" % page.console_errors()


def lowest_tab_stop(page, form):
    return page.js("""
        const stops = Array.from(document.querySelectorAll('[data-form="' + arguments[0] + '"] button'))
            .filter(b => { for (let e = b; e && !e.dataset.form; e = e.parentElement) if (e.hidden) return false;
                           return true; })
            .sort((a, b) => a.tabIndex - b.tabIndex);
        return stops.length ? [stops[0].dataset.control, stops[0].dataset.index ?? null] : null;""", form)


def next_tab_stop_after(page, form, control):
    return page.js("""
        const all = Array.from(document.querySelectorAll('[data-form="' + arguments[0] + '"] button'));
        const leaving = all.find(b => b.dataset.control === arguments[1]);
        const stops = all.filter(b => { for (let e = b; e && !e.dataset.form; e = e.parentElement)
                                           if (e.hidden) return false; return true; })
            .sort((a, b) => a.tabIndex - b.tabIndex);
        const next = stops.find(b => b.tabIndex > leaving.tabIndex) || stops[0];
        return [next.dataset.control, next.dataset.index ?? null];""", form, control)


def test_focus_as_on_the_desktop(open_page):
    """On opening, the lowest tab stop of the window; when the focused button
    hides itself, the next one in the tab order; on closing, the opener."""
    with open_page(size=(1024, 768)) as page:
        page.click("Form3", "Command2")
        assert page.focused() == lowest_tab_stop(page, "Form2"), "document 2 opened with %s" % page.focused()
        page.tab_to("cmdGO")
        page.keys(Keys.ENTER)
        assert not page.shown("Form2", "cmdGO")
        expected = next_tab_stop_after(page, "Form2", "cmdGO")
        assert page.focused() == expected, "after Commencer the focus is at %s, not %s" % (page.focused(), expected)
        page.keys(Keys.ESCAPE)
        wait_for(lambda: page.open_dialog() is None, 2, "Esc did not close document 2")
        assert page.focused() == ["Command2", None]

        page.click("Form3", "Command1")
        assert page.focused() == lowest_tab_stop(page, "Form1"), "document 1 opened with %s" % page.focused()
        for control, index in (("cmdserum", None), ("cmdtub", 2), ("cmdmaladie", None), ("cmdtub", 5),
                               ("cmdexp", None)):
            page.click("Form1", control, index)
        page.tab_to("cmdinjecter")
        page.keys(Keys.SPACE)
        if not page.shown("Form1", "cmdinjecter"):
            expected = next_tab_stop_after(page, "Form1", "cmdinjecter")
            assert page.focused() == expected, "after injecter ! the focus is at %s, not %s" % (
                page.focused(), expected)
        assert page.js("return document.activeElement !== document.body"), "the focus fell to the page"
        page.driver.find_element("css selector", "dialog.window[open] .close").click()
        wait_for(lambda: page.open_dialog() is None, 2, "document 1 did not close")
        assert page.focused() == ["Command1", None]


def test_the_shown_picture_changes_with_the_picture(open_page):
    """The result picture's drawing itself, not only its words, is the dead mouse's."""
    with open_page(size=(1024, 768)) as page:
        page.click("Form3", "Command1")
        for control, index in (("cmdserum", None), ("cmdtub", 2), ("cmdmaladie", None), ("cmdtub", 5),
                               ("cmdexp", None)):
            page.click("Form1", control, index)
        before = page.js("return document.querySelector('[data-control=imgresult]').currentSrc")
        page.click("Form1", "cmdinjecter")
        wait_for(lambda: page.picture("Form1", "imgresult")[0] == "Souris morte", 9, "the mouse never died")
        shown = page.js("const img = document.querySelector('[data-control=imgresult]');"
                        "return [img.currentSrc, img.complete, img.naturalWidth];")
        dead = page.js("return BremoraAssets.pictures['form1_imgdead.gif']")
        assert shown[0] == dead and shown[0] != before, "the picture shown is not the dead mouse's"
        assert shown[1] and shown[2] > 0, "the dead mouse's drawing is not decoded"


def contrast(a, b):
    def luminance(rgb):
        def channel(c):
            c = c / 255
            return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
        r, g, b_ = (channel(c) for c in rgb)
        return 0.2126 * r + 0.7152 * g + 0.0722 * b_
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


@pytest.mark.parametrize("feature", [("prefers-contrast", "more"), ("forced-colors", "active")],
                         ids=["more-contrast", "forced-colors"])
def test_focus_ring_under_high_contrast(open_page, feature):
    with open_page(size=(1024, 768)) as page:
        page.driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                                    {"features": [{"name": feature[0], "value": feature[1]}]})
        page.click("Form3", "Command2")
        page.tab_to("cmdGO")
        ring = page.js("""
            const s = getComputedStyle(document.activeElement, '::after');
            return [s.borderTopStyle, parseFloat(s.borderTopWidth), s.borderTopColor];""")
        assert ring[0] == "solid" and ring[1] >= 2, "the focus ring is %s" % ring
        # Against the button's face, which is what surrounds it.
        face = page.js("return getComputedStyle(document.activeElement).backgroundColor")

        def rgb(css):
            return tuple(int(float(v)) for v in css[css.index("(") + 1:css.index(")")].split(",")[:3])

        ratio = contrast(rgb(ring[2]), rgb(face))
        assert ratio >= 3, "the ring %s on %s contrasts %.1f:1" % (ring[2], face, ratio)


def test_hidden_tab_with_background_throttling(open_page, model):
    """Document 2 run while its tab is in the background, where Chromium slows
    its timers: slower, but every bar ends right."""
    with open_page(size=(1024, 768), throttled=True) as page:
        page.click("Form3", "Command2")
        page.js("window.hiddenSeen = false; document.addEventListener('visibilitychange',"
                " () => { if (document.hidden) window.hiddenSeen = true; });")
        page.click("Form2", "cmdGO")
        ours = page.driver.current_window_handle
        page.driver.switch_to.new_window("tab")
        time.sleep(12)
        page.driver.switch_to.window(ours)
        assert page.js("return window.hiddenSeen"), "the tab was never hidden"
        wait_for(lambda: page.shown("Form2", "Shape1", 38), 60, "the run never finished")
        got = [page.shown("Form2", "Shape1", i) for i in range(39)]
        assert got == [b["visible"] for b in model["A"]]
        s = page.scale()
        boxes = [page.box("Form2", "Shape1", i) for i in range(39)]
        expected = [{k: v for k, v in b.items() if k != "visible"} for b in
                    ({"x": pixels(m["left"], s), "y": pixels(m["top"], s),
                      "w": pixels(m["left"] + m["width"], s) - pixels(m["left"], s),
                      "h": pixels(m["top"] + m["height"], s) - pixels(m["top"], s), "visible": 0}
                     for m in model["A"])]
        assert boxes == expected
