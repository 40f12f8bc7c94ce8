# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The small injection markers of document 2: a coloured syringe on a
slant with its numeral in the lower left corner."""

import os

from PIL import ImageFont

from .canvas import Canvas
from .geometry import AxisFrame

SIZE = (38, 78)

ASSETS_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BOLD_FONTS = (
    os.path.join(ASSETS_DIR, "fonts", "LiberationSans-Bold.ttf"),  # bundled copy
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
)

MARKER_BLUE = {"body": (22, 118, 255), "light": (150, 200, 255),
               "ink": (8, 36, 128), "rod": (206, 226, 255),
               "digit": (10, 30, 120)}
MARKER_RED = {"body": (232, 40, 56), "light": (255, 176, 196),
              "ink": (112, 8, 28), "rod": (255, 214, 224),
              "digit": (112, 10, 36)}


def bold_font(size):
    for path in BOLD_FONTS:
        if os.path.exists(path):
            return ImageFont.truetype(path, size)
    raise SystemExit("no bold TrueType font found (looked for %s)"
                     % ", ".join(BOLD_FONTS))


def draw_marker(numeral, colours, density):
    w, h = SIZE
    canvas = Canvas(w, h, density)
    axis = AxisFrame((3.2, 2.6), (31.6, 50.6))
    body, light, ink, rod, digit = (colours[k] for k in
                                    ("body", "light", "ink", "rod", "digit"))
    outline_width = 1.1
    # Needle and hub.
    canvas.line([axis.at(0.4, 0), axis.at(15, 0)], 1.4, (64, 70, 82))
    canvas.line([axis.at(2.5, -0.25), axis.at(14, -0.25)], 0.45, (200, 206, 216),
                caps=False)
    hub = axis.polygon([(14, -1.6), (18.5, -3.2), (18.5, 3.2), (14, 1.6)])
    canvas.shape(hub, light, ink, outline_width)
    # Plunger rod and thumb rest (behind the barrel end).
    canvas.shape(axis.rect(40, 55.5, -2.0, 2.0), rod, ink, outline_width)
    canvas.shape(axis.rounded_rect(54.5, 58, -5.8, 5.8, 1.2), ink, ink, outline_width * 0.6)
    # Barrel.
    barrel = axis.rounded_rect(18, 43, -5.2, 5.2, 1.4)
    canvas.shape(barrel, body, ink, outline_width)
    canvas.line([axis.at(20, -2.9), axis.at(40.5, -2.9)], 1.25, (255, 255, 255))
    canvas.line([axis.at(21, -1.3), axis.at(35, -1.3)], 0.55, light, caps=False)
    for i, u in enumerate(range(22, 41, 4)):
        canvas.line([axis.at(u, 5.0), axis.at(u, 2.2 if i % 2 == 0 else 3.4)],
                    0.7, ink, caps=False)
    # Finger grip.
    canvas.shape(axis.rounded_rect(42, 44.8, -8.6, 8.6, 1.0), body, ink, outline_width)
    canvas.line([axis.at(42.9, -7.4), axis.at(42.9, 6.8)], 0.6, light, caps=False)

    # The numeral, in the lower left corner.
    s = canvas.supersampling
    font = bold_font(34 * s)
    left, top, right, bottom = font.getbbox(numeral)
    x = 1.0 * s - left
    y = (h - 1.0) * s - bottom
    canvas.draw.text((x, y), numeral, font=font, fill=digit + (255,))
    return canvas.result()
