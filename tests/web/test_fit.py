# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page fitted to every classroom screen, in headless Chromium from
file://: every window in sight at the largest scale that fits document 2
beside or above the strip, without a scroll bar, and document 2's grid
drawn for that scale."""

import pytest
from selenium.webdriver.common.keys import Keys

from screen_support import grid_lines, inside, no_page_scroll, rect
from web_e2e import wait_for

# Each viewport, the scale the windows fit at and the menu's width there (6510
# twips). Document 2's whole window is 651 x 529 pixels at scale 1, kept 8
# pixels from the edges, beside or above the 48-pixel strip: from 1 up the fit
# is whole quarters, so that the pictures' lines keep one width; below 1, the
# hundredth.
FITS = [
    ((1920, 1080), 2.0, 868),    # a projector: the height binds, 2.01 down to 2
    ((1366, 768), 1.25, 543),    # a laptop: 1.42 down to 1.25
    ((1024, 768), 1.25, 543),    # a tablet across
    ((768, 1024), 1.0, 434),     # a tablet upright, the strip below: 1.15 down to 1
    ((360, 640), 0.52, 226),     # a phone upright, strip below: 344 / 651
    ((412, 915), 0.60, 260),     # a tall phone: 396 / 651
    ((640, 360), 0.65, 282),     # a phone across, strip beside: 344 / 529
    ((320, 568), 0.46, 200),     # the smallest phone: 304 / 651
]


@pytest.mark.quiet_seconds(35)
@pytest.mark.parametrize("size, fit, menu_width", FITS, ids=["%dx%d" % row[0] for row in FITS])
def test_every_window_fits_the_screen(open_page, size, fit, menu_width):
    width, height = size
    with open_page(size=size) as page:
        scale = page.scale()
        assert abs(scale - fit) < 1e-9, "scale %g at %s, not %g" % (scale, size, fit)
        menu = rect(page, "[data-form=Form3]")
        assert inside(menu, width, height), "the menu is cut off: %s" % menu
        assert no_page_scroll(page), "the page scrolls with the menu"
        assert menu["width"] == menu_width, "the menu is %s wide at %g, not %d" % (menu["width"], scale, menu_width)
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
