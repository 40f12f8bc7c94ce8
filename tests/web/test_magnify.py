# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The pupil's magnification in the page: Ctrl+= to 300 % and back, the
strip's « A− » « A+ », a pinch, and the browser's own zoom, with every part
of a magnified window still in reach."""


from screen_support import button, enable_touch, inside, press_ctrl, rect, touch
from web_e2e import wait_for

# From the 1.25 fit of 1024 x 768: one step up (125 % of it, to the quarter
# below), 300 % (3.75) and the step below it, and document 2's width there
# (9735 twips at 3.75).
ONE_STEP_UP = 1.5
MOST = 3.75
BELOW_MOST = 3.5
MOST_WIDTH = 2434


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
        assert abs(page.scale() - MOST) < 1e-9, "Ctrl+= reached %g, fitted %g" % (
            page.scale(), fitted)
        assert page.element("Form2").size["width"] == MOST_WIDTH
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
        assert abs(page.scale() - BELOW_MOST) < 1e-9, "Ctrl+- gave %g" % page.scale()
        press_ctrl(page, "0")
        assert page.scale() == fitted, "Ctrl+0 gave %g, fitted %g" % (page.scale(), fitted)
        assert page.js("const w = document.querySelector('.window');"
                       "return w.scrollWidth <= w.clientWidth && w.scrollHeight <= w.clientHeight;")
        # The strip does the same by mouse, and says what it does.
        labels = page.js("return Array.from(document.querySelectorAll('#zoom button'))"
                         ".map(b => b.getAttribute('aria-label'))")
        assert labels[:2] == ["A− : réduire les fenêtres", "A+ : agrandir les fenêtres"], labels
        page.driver.find_element("css selector", "#zoom button:nth-child(2)").click()
        assert abs(page.scale() - ONE_STEP_UP) < 1e-9, "A+ gave %g" % page.scale()
        page.driver.find_element("css selector", "#zoom button:nth-child(1)").click()
        assert page.scale() == fitted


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
