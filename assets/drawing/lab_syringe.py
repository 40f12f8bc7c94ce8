# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The glass syringe of document 1, one file per liquid colour."""

from PIL import Image, ImageChops, ImageDraw

from .canvas import Canvas, threshold
from .geometry import AxisFrame, mix

SIZE = (115, 176)


def draw_lab_syringe(density):
    """The syringe without its liquid, and the mask of its liquid pixels.

    The liquid is painted afterwards on whole pixels, so that every syringe
    shares all its other pixels exactly.
    """
    w, h = SIZE
    canvas = Canvas(w, h, density)
    axis = AxisFrame((8.0, 169.5), (100.5, 14.0))
    ink = (52, 58, 70)
    glass = (238, 245, 250)
    glass_shade = (204, 216, 228)
    metal = (150, 158, 170)
    rod = (246, 246, 248)
    rod_shade = (196, 200, 210)
    black = (22, 22, 24)
    outline_width = 1.3

    # Needle.
    canvas.line([axis.at(0.6, 0), axis.at(44, 0)], 2.4, mix(ink, metal, 0.2))
    canvas.line([axis.at(1.2, 0), axis.at(44, 0)], 1.2, metal, caps=False)
    canvas.line([axis.at(3, -0.45), axis.at(43, -0.45)], 0.5, (232, 236, 242), caps=False)
    canvas.polygon(axis.polygon([(0.0, 0.2), (3.0, -1.2), (3.0, 1.2)]), ink)
    # Hub.
    hub = axis.polygon([(40, -2.6), (48, -4.6), (52, -5.6), (52, 5.6), (48, 4.6),
                        (40, 2.6)])
    canvas.shape(hub, glass_shade, ink, outline_width)
    canvas.line([axis.at(43, -1.8), axis.at(50, -3.4)], 0.8, (255, 255, 255))

    # Plunger rod outside the barrel and the thumb rest.
    canvas.shape(axis.rect(118, 166, -4.6, 4.6), rod, ink, outline_width)
    canvas.polygon(axis.rect(118, 165.3, 1.2, 4.0), rod_shade)
    canvas.line([axis.at(119, 0.4), axis.at(165, 0.4)], 0.9, mix(rod_shade, ink, 0.3),
                caps=False)
    canvas.shape(axis.rounded_rect(165, 171.5, -15.5, 15.5, 2.2), black, black, 0.8)
    canvas.line([axis.at(166.6, -13.5), axis.at(166.6, 12.5)], 1.1, (92, 94, 100))

    # Barrel (glass), with its conical shoulder towards the needle.
    outer = axis.polygon([(50, -5.6), (56, -12), (124, -12), (124, 12), (56, 12),
                          (50, 5.6)])
    canvas.shape(outer, glass, None)
    inside = canvas.mask_of(axis.polygon([(52, -5), (57.4, -10.6), (124, -10.6),
                                          (124, 10.6), (57.4, 10.6), (52, 5)]))
    shade, shade_pen = canvas.new_mask()
    canvas.polygon(axis.rect(40, 130, 5, 14), 255, shade_pen)
    canvas.glaze(glass_shade, shade, opacity=0.9, blur=2.5, clip=inside)
    # Plunger inside the glass, seen through it, and the rubber stopper.
    canvas.polygon(axis.rect(96, 124, -4.6, 4.6), mix(rod, glass_shade, 0.35))
    canvas.outline(axis.rect(96, 124, -4.6, 4.6), 0.9, mix(ink, glass, 0.45))
    stopper = axis.rounded_rect(89, 97, -10.6, 10.6, 1.2)
    canvas.polygon(stopper, black)
    canvas.line([axis.at(93, -10), axis.at(93, 10)], 0.9, (80, 82, 88), caps=False)
    canvas.line([axis.at(90.2, -9.6), axis.at(95.8, -9.6)], 1.0, (110, 112, 120))
    # Glass highlight on the empty part.
    canvas.line([axis.at(99, -7.6), axis.at(121, -7.6)], 1.6, (255, 255, 255))

    # Liquid: whole pixels inside the barrel, between shoulder and stopper.
    liquid_shape = axis.polygon([(52.6, -4.6), (57.8, -10.0), (89.4, -10.0),
                                 (89.4, 10.0), (57.8, 10.0), (52.6, 4.6)])
    liquid_cover = canvas.coverage(canvas.mask_of(liquid_shape))
    liquid = threshold(liquid_cover, 112)
    # Under the liquid, paint a dark tone: pixels only partly inside read
    # as part of the glass wall.
    canvas.polygon(liquid_shape, mix(ink, glass, 0.35))

    # Barrel outline, finger grip, graduations.
    canvas.outline(outer, outline_width, ink)
    grip = axis.rounded_rect(123, 128, -23, 23, 2.0)
    canvas.shape(grip, mix(glass, glass_shade, 0.5), ink, outline_width)
    canvas.line([axis.at(124.2, -21), axis.at(124.2, 20)], 0.8, (255, 255, 255))

    ticks = Image.new("L", (w, h), 0)
    ticks_pen = ImageDraw.Draw(ticks)
    for i, u in enumerate(range(62, 122, 6)):
        v_end = 4.0 if i % 2 == 0 else 7.0
        a = axis.at(u, 10.4)
        b = axis.at(u, v_end)
        ticks_pen.line([a, b], fill=255, width=1)
    # Graduations are whole pixels: at a higher density, blocks of them.
    ticks = ticks.resize(canvas.screen_size, Image.NEAREST)
    canvas.paste_pixels(liquid, (0, 0, 0))  # placeholder, replaced per Index
    canvas.paste_pixels(ticks, ink)
    liquid = ImageChops.subtract(liquid, ticks)
    return canvas.result(), liquid
