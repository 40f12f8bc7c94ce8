# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The micrograph: a rod-shaped bacillus on a dark red ground, as under a
phase-contrast microscope.  Rendered pixel by pixel from fixed random seeds."""

import math
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from .geometry import clamp, lerp, mix, smoothstep

SIZE = (220, 179)
# The densest file is rendered; the others in between are resampled from it.
DENSEST = 3


def value_noise(w, h, cells_x, cells_y, rng):
    """Smooth noise in 0..255: random cells enlarged with bicubic filtering."""
    small = Image.new("L", (cells_x, cells_y))
    small.putdata([rng.randrange(256) for _ in range(cells_x * cells_y)])
    return small.resize((w, h), Image.BICUBIC)


def distance_to_segment(px, py, ax, ay, bx, by):
    """Distance from p to segment ab and the vector from the axis to p."""
    vx, vy = bx - ax, by - ay
    t = clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy))
    qx, qy = ax + t * vx, ay + t * vy
    return math.hypot(px - qx, py - qy), px - qx, py - qy, t


def ramp(stops, t):
    """Colour at t along a list of (position, colour) stops."""
    if t <= stops[0][0]:
        return stops[0][1]
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if t <= t1:
            k = (t - t0) / (t1 - t0)
            return tuple(lerp(a, b, k) for a, b in zip(c0, c1))
    return stops[-1][1]


def render_rod(under, a, b, radius, grain, inclusions, light, stops, density=1):
    """Shade a capsule-shaped cell, lit from `light`, over the picture `under`.

    grain       "L" picture modulating the brightness of the cytoplasm
    inclusions  (x, y, radius, strength) dark granules inside the cell
    stops       colour ramp from the dark side to the highlight
    density     pixels of `under` per unit of the geometry
    """
    w, h = under.size
    lx, ly, lz = light
    ln = math.sqrt(lx * lx + ly * ly + lz * lz)
    lx, ly, lz = lx / ln, ly / ln, lz / ln
    hx, hy, hz = lx, ly, lz + 1.0
    hn = math.sqrt(hx * hx + hy * hy + hz * hz)
    hx, hy, hz = hx / hn, hy / hn, hz / hn
    src = under.load()
    g = grain.load()
    out = under.copy()
    dst = out.load()
    for y in range(h):
        for x in range(w):
            px, py = (x + 0.5) / density, (y + 0.5) / density
            d, ox, oy, _ = distance_to_segment(px, py, a[0], a[1], b[0], b[1])
            if d > radius + 5 / density:
                continue
            base = list(src[x, y])
            if d > radius - 1:
                # Faint bright halo just outside the wall (phase contrast).
                halo = 0.3 * (1 - smoothstep(0, 5, d - radius))
                base = [lerp(c, t, halo) for c, t in zip(base, (205, 60, 84))]
            cover = clamp((radius - d) * density + 0.5)
            if cover <= 0:
                dst[x, y] = tuple(int(round(c)) for c in base)
                continue
            k = min(d / radius, 1.0)
            nz = math.sqrt(max(0.0, 1 - k * k))
            nx, ny = ox / radius, oy / radius
            diff = max(0.0, nx * lx + ny * ly + nz * lz)
            gloss = max(0.0, nx * hx + ny * hy + nz * hz) ** 18
            n = g[x, y] / 255.0
            shade = (0.12 + 0.92 * diff ** 1.3) * (0.8 + 0.4 * n)
            shade *= 1 - 0.5 * smoothstep(0.8, 1.0, k)   # darker wall
            for ix, iy, ir, strength in inclusions:
                di = math.hypot(px - ix, py - iy)
                if di < ir + 2:
                    shade *= 1 - strength * (1 - smoothstep(ir * 0.3, ir + 1.6, di))
            col = ramp(stops, shade + 0.22 * gloss)
            dst[x, y] = tuple(int(round(lerp(c0, c, cover)))
                              for c0, c in zip(base, col))
    return out


CELL_STOPS = [(0.0, (46, 0, 12)), (0.28, (112, 4, 28)), (0.62, (192, 18, 50)),
              (0.9, (230, 44, 74)), (1.12, (250, 112, 134))]
CELL_STOPS_FAR = [(0.0, (84, 6, 22)), (0.4, (150, 16, 42)),
                  (0.9, (204, 40, 68)), (1.2, (232, 100, 120))]


def inclusions_along(a, b, items):
    """Place granules given as (position along the axis, offset across it)."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    d = math.hypot(dx, dy)
    return [(lerp(a[0], b[0], t) - dy / d * off, lerp(a[1], b[1], t) + dx / d * off,
             r, s) for t, off, r, s in items]


def draw_photograph(density):
    """The micrograph, rendered with `density` pixels to each of its own."""
    w1, h1 = SIZE
    w, h = w1 * density, h1 * density
    rng = random.Random(1971)

    # Background: dark red, unevenly lit, with out-of-focus motes.
    light = value_noise(w, h, 5, 4, rng)
    ground = Image.new("RGB", (w, h))
    light_pixels = light.load()
    ground_pixels = ground.load()
    for y in range(h):
        for x in range(w):
            t = light_pixels[x, y] / 255.0
            ground_pixels[x, y] = mix((58, 5, 14), (104, 12, 28), t)
    motes = Image.new("L", (w, h), 0)
    motes_pen = ImageDraw.Draw(motes)
    for _ in range(30):
        x, y = rng.uniform(0, w1) * density, rng.uniform(0, h1) * density
        r = rng.uniform(1.2, 5.0) * density
        motes_pen.ellipse([x - r, y - r, x + r, y + r], fill=rng.randrange(30, 100))
    motes = motes.filter(ImageFilter.GaussianBlur(2.0 * density))
    ground = Image.composite(Image.new("RGB", (w, h), (160, 34, 54)), ground, motes)

    # Second cell, partly out of the picture at the top, out of focus.
    grain2 = value_noise(w, h, 40, 32, rng)
    second = [(0.2, 1, 3.0, 0.45), (0.45, -3, 2.2, 0.4), (0.7, 2, 2.8, 0.45)]
    a2, b2 = (20, -14), (104, 6)
    ground = render_rod(ground, a2, b2, 18.5, grain2,
                        inclusions_along(a2, b2, second),
                        (-0.45, -0.6, 0.66), CELL_STOPS_FAR, density)
    ground = ground.filter(ImageFilter.GaussianBlur(1.5 * density))

    # Main cell, lying from upper left to lower right.
    grain = ImageChops.add(
        value_noise(w, h, 110, 90, rng).point(lambda v: v // 2),
        value_noise(w, h, 28, 23, rng).point(lambda v: v // 2))
    a, b = (44, 54), (174, 134)
    granules = []
    for t, off, r, s in ((0.02, -5, 3.2, 0.5), (0.06, 3, 1.8, 0.4),
                         (0.17, 6, 2.6, 0.5), (0.21, 2, 1.6, 0.35),
                         (0.34, -4, 3.6, 0.55), (0.37, -1, 2.4, 0.45),
                         (0.49, 7, 1.8, 0.4), (0.56, -6, 2.6, 0.5),
                         (0.66, 3, 3.4, 0.55), (0.69, 6, 2.0, 0.4),
                         (0.81, -3, 2.2, 0.45), (0.94, 5, 2.8, 0.5),
                         (0.97, -5, 1.6, 0.35)):
        granules.append((t, off, r, s))
    for _ in range(26):   # fine granules
        granules.append((rng.uniform(-0.1, 1.1), rng.uniform(-12, 12),
                         rng.uniform(0.6, 1.2), rng.uniform(0.15, 0.3)))
    photo = render_rod(ground, a, b, 21.5, grain, inclusions_along(a, b, granules),
                       (-0.5, -0.62, 0.6), CELL_STOPS, density)
    photo = photo.filter(ImageFilter.GaussianBlur(0.5 * density))

    # Vignetting and sensor grain.
    photo_pixels = photo.load()
    noise = random.Random(4242)
    for y in range(h):
        for x in range(w):
            dx, dy = (x + 0.5 - w / 2) / (w / 2), (y + 0.5 - h / 2) / (h / 2)
            v = 1 - 0.45 * smoothstep(0.3, 1.45, math.hypot(dx, dy))
            n = noise.gauss(0, 6.5)
            r, g, b_ = photo_pixels[x, y]
            photo_pixels[x, y] = (int(clamp(r * v + n, 0, 255)),
                                  int(clamp(g * v + n * 0.4, 0, 255)),
                                  int(clamp(b_ * v + n * 0.5, 0, 255)))
    return photo


class Photographs:
    """The micrograph at each density.

    The 1x file is its own rendering, as it always was; the denser files
    come from one rendering at DENSEST, made once and resampled.
    """

    def __init__(self):
        self._densest = None

    def at(self, density):
        if density == 1:
            return draw_photograph(1)
        if self._densest is None:
            self._densest = draw_photograph(DENSEST)
        if density == DENSEST:
            return self._densest
        return self._densest.resize((SIZE[0] * density, SIZE[1] * density),
                                    Image.LANCZOS)
