# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program icon: a ball-shaped green creature with fangs."""

import math

from .canvas import Canvas
from .geometry import ellipse_points, lerp

DESKTOP_SIZES = (32, 64, 128, 256)


def draw_icon_master(glints=True):
    """The creature on a 32-unit grid, drawn on a 1024-pixel canvas.

    The eyes sit on whole pixels of the 32 x 32 grid so that they stay
    crisp at the smallest size, where the glints are left out.
    """
    canvas = Canvas(32, 32, density=1, supersampling=32)
    cx, cy, r = 16.0, 16.0, 15.4
    outline_w = 1.25
    green = (96, 196, 56)
    dark_green = (44, 128, 30)
    light_green = (176, 236, 112)
    ink = (18, 46, 12)

    ball = ellipse_points(cx, cy, r, r, steps=160)
    body = canvas.mask_of(ball)
    canvas.polygon(ball, green)
    # Soft shading: darker towards the lower right, light towards the top.
    shade, shade_pen = canvas.new_mask()
    canvas.ellipse(cx + 7, cy + 8, 17, 17, 255, shade_pen)
    canvas.glaze(dark_green, shade, opacity=0.85, blur=4, clip=body)
    light, light_pen = canvas.new_mask()
    canvas.ellipse(cx - 4.5, cy - 9.5, 7.5, 3.6, 255, light_pen)
    canvas.glaze(light_green, light, opacity=0.9, blur=1.6, clip=body)

    # Mouth: the lower two thirds, flat-ish upper lip, round lower jaw.
    top = 12.2
    upper_lip = [(lerp(3.0, 29.0, i / 20),
                  top + 1.1 * math.sin(math.pi * i / 20)) for i in range(21)]
    jaw = ellipse_points(16, top, 13.0, 16.6, steps=60, a0=0, a1=180)
    mouth = upper_lip + jaw
    canvas.polygon(mouth, (8, 8, 10))
    mouth_mask = canvas.mask_of(mouth)
    # Dark red glow at the back of the throat.
    throat, throat_pen = canvas.new_mask()
    canvas.ellipse(16, 22.5, 7, 4.5, 255, throat_pen)
    canvas.glaze((120, 10, 24), throat, opacity=0.5, blur=2.2, clip=mouth_mask)

    fang_white = (255, 255, 255)
    fang_shade = (196, 200, 214)

    def fang(base_l, base_r, tip):
        mid = ((base_l[0] + base_r[0]) / 2, (base_l[1] + base_r[1]) / 2)
        canvas.polygon([base_l, base_r, tip], fang_white)
        canvas.polygon([mid, base_r, tip], fang_shade)

    def lip_y(x):
        return top + 1.1 * math.sin(math.pi * (x - 3.0) / 26.0) - 0.6

    for x0, x1, length in ((4.6, 10.2, 9.4), (10.6, 15.4, 6.8),
                           (16.6, 21.4, 6.8), (21.8, 27.4, 9.4)):
        tipx = (x0 + x1) / 2 + (0.8 if x0 < 16 else -0.8) * (length > 8)
        fang((x0, lip_y(x0)), (x1, lip_y(x1)),
             (tipx, lip_y((x0 + x1) / 2) + length))

    def jaw_y(x):
        return top + 16.6 * math.sqrt(max(0.0, 1 - ((x - 16) / 13.0) ** 2)) + 0.6

    for x0, x1, length in ((8.0, 13.2, 7.4), (13.6, 18.4, 6.6),
                           (18.8, 24.0, 7.4)):
        fang((x1, jaw_y(x1)), (x0, jaw_y(x0)),
             ((x0 + x1) / 2, jaw_y((x0 + x1) / 2) - length))

    # Eyes.
    for ex in (11.0, 21.0):
        canvas.ellipse(ex, 6.5, 1.3, 1.95, ink)
        if glints:
            canvas.dot(ex - 0.4, 5.9, 0.45, (235, 255, 220))

    canvas.outline(ball, outline_w, ink)
    return canvas


def icon_pictures():
    """The icon at each desktop size, by size; the 32-pixel one without glints."""
    big = draw_icon_master(glints=True)
    small = draw_icon_master(glints=False)
    pictures = {size: big.result((size, size)) for size in DESKTOP_SIZES if size != 32}
    pictures[32] = small.result((32, 32))
    return pictures
