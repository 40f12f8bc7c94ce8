# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Document 2's grid in the page: at every magnified step and at fits
between the drawings the page carries, every line whole pixels of one width
and sharp, drawn in a worker or, without one, by the page itself."""

import pytest

from screen_support import assert_grid_sharp, grid_exact, grid_lines, seen_height

# The scales a pupil reaches from a 1.25 fit (1024 x 768), 100 % to 300 %,
# each with the width of a window's lines there: whole quarters, a line of
# the scale's nearest whole pixel, halves up.
STEPS_OVER_1_25 = [(1.25, 1), (1.5, 2), (2.0, 2), (2.25, 2), (2.5, 3), (2.75, 3), (3.25, 3), (3.5, 4), (3.75, 4)]

# Viewports whose fit draws the grid between the drawings the page carries,
# with the fit and the line width there.
SHARP_FITS = [((1041, 810), 1.5, 2), ((1692, 1339), 2.5, 3)]


def test_grid_even_at_every_magnified_step(open_page):
    """Over a 1.25 fit every step « A+ » reaches draws the grid's lines of one
    width, whole pixels and sharp."""
    with open_page(size=(1024, 768)) as page:
        page.click("Form3", "Command2")
        for step, (scale, line) in enumerate(STEPS_OVER_1_25):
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
            assert_grid_sharp(page, scale, line, (seen, seen_height(page)))


@pytest.mark.parametrize("size, fit, line", SHARP_FITS, ids=["fit %g" % row[1] for row in SHARP_FITS])
def test_grid_sharp_at_a_fit(open_page, size, fit, line):
    """At fits between the page's own drawings, the grid's lines are whole and sharp."""
    with open_page(size=size) as page:
        assert abs(page.scale() - fit) < 1e-9, "the fit is %g at %s" % (page.scale(), size)
        page.click("Form3", "Command2")
        grid_exact(page)
        assert_grid_sharp(page, fit, line, (size[0], seen_height(page)))


def test_grid_sharp_without_a_worker(open_page):
    """Where the engine has no canvas in a worker, the page draws the grid
    itself, by the same rule: whole and sharp at a 1.25 fit."""
    with open_page(size=(1024, 768), before_load="delete window.OffscreenCanvas;") as page:
        page.click("Form3", "Command2")
        grid_exact(page)
        source = page.js("return document.querySelector('[data-control=quadrillage]').src")
        assert source.startswith("data:"), "the grid was not drawn by the page: %s" % source[:40]
        assert_grid_sharp(page, 1.25, 1, (1024, seen_height(page)))
        assert not page.console_errors(), "errors: %s" % page.console_errors()
