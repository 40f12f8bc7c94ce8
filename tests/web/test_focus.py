# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The keyboard focus in the page as on the desktop: the first tab stop on
opening, the next one when the focused button hides, the opener on closing,
kept inside a document without a native modal dialog, a fresh document after
Esc and Enter at once, and a focus ring that stands out under high contrast."""

import pytest
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from screen_support import button, lowest_tab_stop, next_tab_stop_after, rect
from web_e2e import wait_for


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
