# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The 256-colour tables of the GIF and ICO files."""

import math

from PIL import Image


def nearest_colour(colour, palette):
    """Index of the palette colour closest to `colour`, green weighing most."""
    r, g, b = colour
    best, best_d = 0, None
    for i, (pr, pg, pb) in enumerate(palette):
        d = 2 * (r - pr) ** 2 + 4 * (g - pg) ** 2 + 3 * (b - pb) ** 2
        if best_d is None or d < best_d:
            best, best_d = i, d
    return best


def choose_palette(pixels, count):
    """At most `count` colours representing `pixels` (exact when possible).

    Each distinct colour is weighted by the square root of its pixel count,
    so the few pixels of anti-aliased edges, eyes and highlights keep
    colours close to their own instead of borrowing one from a big area.
    """
    counts = {}
    for c in pixels:
        counts[c] = counts.get(c, 0) + 1
    unique = sorted(counts)
    if len(unique) <= count:
        return unique
    weighted = [c for c in unique
                for _ in range(max(1, int(round(math.sqrt(counts[c])))))]
    strip = Image.new("RGB", (len(weighted), 1))
    strip.putdata(weighted)
    q = strip.quantize(count, method=Image.Quantize.MAXCOVERAGE,
                       dither=Image.Dither.NONE)
    flat = q.getpalette()
    used = sorted(i for _, i in q.getcolors(256))
    return sorted(set(tuple(flat[3 * i:3 * i + 3]) for i in used))
