# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The graph grid of document 2: axes and grid lines, one pixel wide."""

from PIL import Image, ImageDraw

SIZE = (612, 334)
VERTICALS = [34 + 31 * k for k in range(19)]
HORIZONTALS = [32, 65, 100, 133, 166, 200, 233, 266, 299]


def draw_grid(density):
    """Whole pixels only: at density n a one-pixel line is n pixels wide."""
    n = density
    w, h = SIZE
    im = Image.new("RGBA", (w * n, h * n), (0, 0, 0, 0))
    pen = ImageDraw.Draw(im)
    black = (0, 0, 0, 255)

    def block(x0, y0, x1, y1):
        """Fill picture pixels x0..x1, y0..y1 (inclusive)."""
        pen.rectangle([x0 * n, y0 * n, (x1 + 1) * n - 1, (y1 + 1) * n - 1], fill=black)

    block(2, 10, 3, h - 1)        # vertical axis
    block(2, 332, 608, 333)       # horizontal axis
    for x in VERTICALS:
        block(x, 26, x, 331)
    for y in HORIZONTALS:
        block(2, y, 608, y)
    return im
