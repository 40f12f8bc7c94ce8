# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The test tube of document 1, one file per liquid colour."""

import math

from PIL import ImageChops

from .canvas import Canvas
from .geometry import ellipse_points, mix, spline

SIZE = (45, 262)
LIQUID_TOP = 167


def tube_shades(colour):
    """Five tones of the colour, from light (left) to dark (right)."""
    white, black = (255, 255, 255), (0, 0, 0)
    return [mix(colour, white, 0.5), mix(colour, white, 0.26), colour,
            mix(colour, black, 0.2), mix(colour, black, 0.38)]


def draw_tube(colour, density):
    w, h = SIZE
    canvas = Canvas(w, h, density)
    cx = w / 2
    ro = 15.5           # outer radius of the tube
    bottom = h - 0.6
    cy = bottom - ro    # centre of the rounded bottom
    ink = (60, 66, 78)
    glass = (236, 242, 247)
    glass_shade = (210, 219, 229)
    outline_width = 1.2

    outer = ([(cx - ro, 4.0), (cx - ro, cy)]
             + [(cx - ro * math.cos(math.radians(a)),
                 cy + ro * math.sin(math.radians(a))) for a in range(0, 181, 4)]
             + [(cx + ro, 4.0)])
    canvas.polygon(outer, glass)
    ri = ro - 1.3
    inner = ([(cx - ri, 4.0), (cx - ri, cy)]
             + [(cx - ri * math.cos(math.radians(a)),
                 cy + ri * math.sin(math.radians(a))) for a in range(0, 181, 4)]
             + [(cx + ri, 4.0)])
    inner_mask = canvas.mask_of(inner)
    shade, shade_pen = canvas.new_mask()
    canvas.polygon([(cx + 4, 0), (w, 0), (w, h), (cx + 4, h)], 255, shade_pen)
    canvas.glaze(glass_shade, shade, opacity=0.9, blur=3, clip=inner_mask)

    # Liquid: vertical bands from light to dark, with a concave meniscus.
    top = LIQUID_TOP
    liquid = ([(cx - ri, top - 1.6)]
              + [(cx - ri + 2 * ri * i / 16,
                  top - 1.6 + 1.6 * math.sin(math.pi * i / 16) ** 0.5)
                 for i in range(1, 16)]
              + [(cx + ri, top - 1.6), (cx + ri, h), (cx - ri, h)])
    liquid_mask = ImageChops.multiply(canvas.mask_of(liquid), inner_mask)
    shades = tube_shades(colour)
    edges = [0, 0.2, 0.42, 0.66, 0.84, 1.0]
    for k, c in enumerate(shades):
        band, band_pen = canvas.new_mask()
        x0 = cx - ri + 2 * ri * edges[k]
        x1 = cx - ri + 2 * ri * edges[k + 1]
        canvas.polygon([(x0, 0), (x1, 0), (x1, h), (x0, h)], 255, band_pen)
        canvas.glaze(c, ImageChops.multiply(band, liquid_mask))
    surface = spline([(cx - ri, top - 1.4), (cx, top + 0.2), (cx + ri, top - 1.4)],
                     closed=False, steps=10)
    canvas.line(surface, 1.0, mix(colour, (255, 255, 255), 0.6), caps=False)

    # Glass highlight over the whole height.
    canvas.line([(cx - ri + 3.2, 10), (cx - ri + 3.2, cy + 2)], 1.6, (255, 255, 255))

    canvas.outline(outer, outline_width, ink)
    # Rim: an oval lip seen slightly from above.
    lip = ellipse_points(cx, 3.6, ro + 3.0, 3.0, steps=48)
    canvas.shape(lip, glass, ink, outline_width)
    canvas.shape(ellipse_points(cx, 3.6, ro - 0.8, 1.7, steps=40), glass_shade,
                 mix(ink, glass, 0.3), 0.8)
    return canvas.result()
