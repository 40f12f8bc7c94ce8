# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the page's screen tests share: where an element is, the buttons by
name, key and touch input through the browser, the tab order, and the grid of
document 2 as drawn."""

import io

from PIL import Image
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from line_crossings import line_widths
from web_e2e import wait_for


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


def button(form, control, index=None):
    css = '[data-form="%s"] [data-control="%s"]' % (form, control)
    return css + ('[data-index="%d"]' % index if index is not None else "")


def press_ctrl(page, key):
    ActionChains(page.driver).key_down(Keys.CONTROL).send_keys(key).key_up(Keys.CONTROL).perform()


def enable_touch(page):
    page.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})


def tap(page, css):
    r = rect(page, css)
    assert r, "nothing at %s" % css
    point = {"x": r["left"] + r["width"] / 2, "y": r["top"] + r["height"] / 2}
    page.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [point]})
    page.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


def touch(page, kind, points):
    page.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
        "type": kind, "touchPoints": [{"x": x, "y": y, "id": i} for i, (x, y) in enumerate(points)]})


COUNT_CLICKS = """
    window.clicks = [];
    document.addEventListener('click', (event) => {
        const c = event.target.closest('[data-control], .close');
        window.clicks.push(c ? (c.dataset.control || 'close') + (c.dataset.index ?? '') : event.target.tagName);
    }, {capture: true});"""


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


def grid_exact(page):
    wait_for(lambda: page.js("return document.querySelector('[data-control=quadrillage]')"
                             ".dataset.exact === 'yes'"), 30, "the grid was never drawn for its size")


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


def assert_grid_sharp(page, scale, line, seen):
    """Every grid line of document 2 as drawn, across one row and down one
    column of its first `seen` (width, height) pixels: black, exactly `line`
    pixels wide (its axes twice), the background right after it, near its
    place in the picture."""
    page.js("document.querySelectorAll('[data-form=Form2] [data-control]').forEach(e => {"
            " if (e.dataset.control !== 'quadrillage') e.style.visibility = 'hidden'; })")
    shot = Image.open(io.BytesIO(page.element("Form2", "quadrillage").screenshot_as_png)).convert("RGB")
    page.js("document.querySelectorAll('[data-form=Form2] [data-control]').forEach(e => {"
            " e.style.visibility = ''; })")
    width, height = min(shot.width, seen[0]), min(shot.height, seen[1])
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


def seen_height(page):
    """How much of the grid's height shows in the window, scrolled to its top."""
    return page.js("const r = document.querySelector('[data-control=quadrillage]').getBoundingClientRect();"
                   "const w = document.querySelector('.window').getBoundingClientRect();"
                   "return Math.floor(Math.min(r.bottom, w.bottom - 20, innerHeight) - r.top)")
