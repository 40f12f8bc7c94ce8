#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draw every picture used by Bremora.

Run from the repository root:

    /usr/bin/python3 assets/draw_pictures.py

The files are written into assets/pictures/.  Only Pillow is needed.  The
output is deterministic (fixed random seeds, no timestamps): running the
script twice gives byte-identical files.

Drawing method: every shape is drawn on a canvas SS times larger than the
final picture, in final-pixel coordinates, then reduced with a box filter,
which gives clean anti-aliased edges.  GIF pictures have 1-bit transparency,
so their edge pixels are blended against the colour of the window they will
be shown on before the alpha is cut at one half.
"""

import json
import math
import os
import random
import struct
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.join(HERE, "pictures")
SS = 8  # supersampling factor

# Screen pixels per picture pixel of the drawing being made: 1 for the files
# the layouts are sized from, 2 and 3 for denser screens. The same drawing is
# made again at each density, so its lines stay as crisp as at 1x.
DENSITY = 1
# Supersampling per picture pixel at each density: a whole number of canvas
# pixels for each screen pixel, and a canvas of a sensible size.
SS_AT = {1: 8, 2: 8, 3: 9}

# Colours of the windows the pictures are shown on.
PALE_YELLOW = (255, 255, 192)   # document 2 window
LIGHT_GREY = (224, 224, 224)    # document 1 frames
WHITE = (255, 255, 255)         # result frame of document 1

# Liquid colour of each Index (4 reuses the pictures of 0).
LIQUIDS = {
    0: (0xC6, 0xC6, 0xC6),  # light grey
    1: (0x00, 0xBD, 0xBD),  # turquoise
    2: (0xBD, 0x73, 0x00),  # ochre orange-brown
    3: (0x21, 0x39, 0x9C),  # dark blue
    5: (0x8C, 0x9C, 0x21),  # olive green
    6: (0xAD, 0x10, 0x10),  # dark red
    7: (0x84, 0x21, 0x9C),  # purple
}

BOLD_FONTS = (
    os.path.join(HERE, "fonts", "LiberationSans-Bold.ttf"),  # bundled copy
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
)


# ---------------------------------------------------------------------------
# Small geometry helpers
# ---------------------------------------------------------------------------

def lerp(a, b, t):
    return a + (b - a) * t


def mix(c1, c2, t):
    """Colour between c1 (t = 0) and c2 (t = 1)."""
    return tuple(int(round(lerp(a, b, t))) for a, b in zip(c1, c2))


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def smoothstep(e0, e1, x):
    t = clamp((x - e0) / (e1 - e0))
    return t * t * (3 - 2 * t)


def spline(points, closed=True, steps=12):
    """Catmull-Rom curve through the given points, as a list of points."""
    pts = list(points)
    n = len(pts)
    out = []
    last = n if closed else n - 1
    for i in range(last):
        if closed:
            p0, p1, p2, p3 = (pts[(i - 1) % n], pts[i],
                              pts[(i + 1) % n], pts[(i + 2) % n])
        else:
            p0, p1, p2, p3 = (pts[max(i - 1, 0)], pts[i],
                              pts[i + 1], pts[min(i + 2, n - 1)])
        for s in range(steps):
            t = s / steps
            t2, t3 = t * t, t * t * t
            out.append(tuple(
                0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t2
                       + (3 * b - a - 3 * c + d) * t3)
                for a, b, c, d in zip(p0, p1, p2, p3)))
    if not closed:
        out.append(pts[-1])
    return out


def ribbon(points, w_start, w_end):
    """Polygon around an open polyline whose width goes from w_start to w_end."""
    n = len(points)
    lengths = [0.0]
    for i in range(1, n):
        lengths.append(lengths[-1] + math.dist(points[i - 1], points[i]))
    total = lengths[-1] or 1.0
    left, right = [], []
    for i, (x, y) in enumerate(points):
        ax, ay = points[max(i - 1, 0)]
        bx, by = points[min(i + 1, n - 1)]
        dx, dy = bx - ax, by - ay
        d = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / d, dx / d
        w = lerp(w_start, w_end, lengths[i] / total) / 2
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    return left + right[::-1]


def ellipse_points(cx, cy, rx, ry, angle_deg=0.0, steps=48, a0=0.0, a1=360.0):
    """Points of a (possibly rotated) ellipse, or of an arc of it."""
    ca, sa = math.cos(math.radians(angle_deg)), math.sin(math.radians(angle_deg))
    pts = []
    for i in range(steps + 1 if a1 - a0 < 360 else steps):
        t = math.radians(lerp(a0, a1, i / steps))
        x, y = rx * math.cos(t), ry * math.sin(t)
        pts.append((cx + x * ca - y * sa, cy + x * sa + y * ca))
    return pts


class Frame:
    """Local coordinates along an object lying on a slant.

    u runs along the axis from `origin` towards `target`, v across it
    (positive v is on the right-hand side when looking along the axis
    on screen, i.e. rotated +90 degrees in image coordinates).
    """

    def __init__(self, origin, target):
        self.ox, self.oy = origin
        dx, dy = target[0] - origin[0], target[1] - origin[1]
        self.length = math.hypot(dx, dy)
        self.dx, self.dy = dx / self.length, dy / self.length
        self.nx, self.ny = -self.dy, self.dx

    def pt(self, u, v):
        return (self.ox + u * self.dx + v * self.nx,
                self.oy + u * self.dy + v * self.ny)

    def poly(self, uv_points):
        return [self.pt(u, v) for u, v in uv_points]

    def rect(self, u0, u1, v0, v1):
        return self.poly([(u0, v0), (u1, v0), (u1, v1), (u0, v1)])

    def rounded_rect(self, u0, u1, v0, v1, r, steps=6):
        """Rectangle with rounded corners, in local coordinates."""
        pts = []
        corners = ((u1 - r, v0 + r, -90), (u1 - r, v1 - r, 0),
                   (u0 + r, v1 - r, 90), (u0 + r, v0 + r, 180))
        for cu, cv, start in corners:
            for i in range(steps + 1):
                a = math.radians(start + 90 * i / steps)
                pts.append((cu + r * math.cos(a), cv + r * math.sin(a)))
        return self.poly(pts)


# ---------------------------------------------------------------------------
# Supersampled canvas
# ---------------------------------------------------------------------------

def _fill(colour):
    if isinstance(colour, int):
        return colour
    return tuple(colour) + (255,) if len(colour) == 3 else tuple(colour)


class Sketch:
    """An RGBA canvas drawn `ss` times larger than the final picture.

    All coordinates are given in final pixels (floats allowed); pixel i
    covers [i, i + 1).  Every drawing call can target the picture itself or
    an "L" mask made with new_mask().
    """

    def __init__(self, width, height, ss=None):
        # Coordinates stay in picture pixels; the result has DENSITY screen
        # pixels for each of them.
        self.w, self.h = width * DENSITY, height * DENSITY
        self.ss = ss or SS_AT[DENSITY]
        self.size = (width * self.ss, height * self.ss)
        self.img = Image.new("RGBA", self.size, (0, 0, 0, 0))
        self.draw = ImageDraw.Draw(self.img)

    def sc(self, pts):
        s = self.ss
        return [(x * s, y * s) for x, y in pts]

    def new_mask(self):
        m = Image.new("L", self.size, 0)
        return m, ImageDraw.Draw(m)

    def polygon(self, pts, fill, d=None):
        (d or self.draw).polygon(self.sc(pts), fill=_fill(fill))

    def ellipse(self, cx, cy, rx, ry, fill, d=None):
        s = self.ss
        (d or self.draw).ellipse(
            [(cx - rx) * s, (cy - ry) * s, (cx + rx) * s, (cy + ry) * s],
            fill=_fill(fill))

    def dot(self, x, y, r, fill, d=None):
        self.ellipse(x, y, r, r, fill, d)

    def line(self, pts, width, fill, d=None, caps=True):
        """Polyline with round joints (and round ends unless caps=False)."""
        s = self.ss
        w = max(1, int(round(width * s)))
        (d or self.draw).line(self.sc(pts), fill=_fill(fill), width=w,
                              joint="curve")
        if caps:
            for x, y in (pts[0], pts[-1]):
                self.dot(x, y, w / s / 2, fill, d)

    def outline(self, pts, width, fill, d=None):
        """Stroke the border of a closed polygon."""
        self.line(list(pts) + [pts[0], pts[1]], width, fill, d, caps=False)

    def shape(self, pts, fill, outline=None, width=1.0, d=None):
        self.polygon(pts, fill, d)
        if outline is not None:
            self.outline(pts, width, outline, d)

    def stroke(self, points, w_start, w_end, fill, d=None):
        """Tapered stroke along an open polyline, with round ends."""
        self.polygon(ribbon(points, w_start, w_end), fill, d)
        self.dot(points[0][0], points[0][1], w_start / 2, fill, d)
        self.dot(points[-1][0], points[-1][1], w_end / 2, fill, d)

    def mask_of(self, pts):
        m, md = self.new_mask()
        self.polygon(pts, 255, md)
        return m

    def glaze(self, colour, alpha, opacity=1.0, blur=0.0, clip=None):
        """Lay a flat colour over the picture through an alpha mask.

        The mask may be blurred (radius in final pixels) and clipped by
        another mask, which is how the soft shading is painted.
        """
        a = alpha
        if blur:
            a = a.filter(ImageFilter.GaussianBlur(blur * self.ss))
        if clip is not None:
            a = ImageChops.multiply(a, clip)
        if opacity != 1.0:
            a = a.point(lambda v: int(round(v * opacity)))
        layer = Image.new("RGBA", self.size, tuple(colour) + (0,))
        layer.putalpha(a)
        self.img = Image.alpha_composite(self.img, layer)
        self.draw = ImageDraw.Draw(self.img)

    def paste_pixels(self, mask1x, colour):
        """Paint whole final pixels (a 1x mask) with one exact colour."""
        big = mask1x.resize(self.size, Image.NEAREST)
        self.img.paste(_fill(colour), (0, 0), big)
        self.draw = ImageDraw.Draw(self.img)

    def coverage(self, mask):
        """Reduce a supersampled mask to final pixels (coverage 0..255)."""
        return mask.resize((self.w, self.h), Image.BOX)

    def result(self, size=None):
        return self.img.resize(size or (self.w, self.h), Image.BOX)


def threshold(mask, level=128):
    return mask.point(lambda v: 255 if v >= level else 0)


# ---------------------------------------------------------------------------
# Writers
# ---------------------------------------------------------------------------

def nearest_colour(colour, palette):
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


def flatten(rgba, background):
    """Blend an RGBA picture over a background colour, dropping the alpha."""
    base = Image.new("RGBA", rgba.size, tuple(background) + (255,))
    return Image.alpha_composite(base, rgba).convert("RGB")


def save_gif(path, rgba, background, fixed=(), opaque=None):
    """Write a single-frame GIF89a, 256-entry colour table, index 0 transparent.

    rgba        the picture (its alpha decides what is transparent)
    background  colour the picture will be shown on; semi-transparent edge
                pixels are blended against it, and it is the colour stored
                in the transparent palette slot
    fixed       (mask, colour) pairs: the pixels of each 1x mask get their
                own palette slot holding exactly that colour.  The other
                slots do not depend on these colours, so pictures that only
                differ by them share all other pixels.
    opaque      optional 1x mask of opaque pixels (default: alpha >= 128)
    """
    w, h = rgba.size
    n = w * h
    colours = list(flatten(rgba, background).getdata())
    if opaque is None:
        opaque = threshold(rgba.getchannel("A"))
    solid = list(opaque.getdata())
    slot = [None] * n
    for k, (mask, _) in enumerate(fixed):
        for i, v in enumerate(mask.getdata()):
            if v:
                slot[i] = 1 + k
    free_pixels = [colours[i] for i in range(n) if solid[i] and slot[i] is None]
    first = 1 + len(fixed)
    palette = choose_palette(free_pixels, 256 - first)
    lookup = {}
    data = bytearray(n)
    for i in range(n):
        if slot[i] is not None:
            data[i] = slot[i]
        elif solid[i]:
            c = colours[i]
            if c not in lookup:
                lookup[c] = first + nearest_colour(c, palette)
            data[i] = lookup[c]
    entries = [tuple(background)] + [tuple(c) for _, c in fixed] + palette
    entries += [(0, 0, 0)] * (256 - len(entries))
    im = Image.frombytes("P", (w, h), bytes(data))
    im.putpalette([v for c in entries for v in c])
    im.save(path, "GIF", transparency=0, optimize=False)


def save_ico(path, rgba):
    """Write a 32x32, 8 bits per pixel Windows icon with a 1-bit AND mask."""
    w, h = rgba.size
    colours = list(rgba.convert("RGB").getdata())
    solid = [a >= 128 for a in rgba.getchannel("A").getdata()]
    # Slot 0 is black: transparent pixels use it so that (screen AND 1)
    # XOR 0 leaves the screen untouched.
    palette = [(0, 0, 0)] + choose_palette(
        [c for c, s in zip(colours, solid) if s], 255)
    palette += [(0, 0, 0)] * (256 - len(palette))
    lookup = {}
    index = []
    for c, s in zip(colours, solid):
        if not s:
            index.append(0)
            continue
        if c not in lookup:
            lookup[c] = nearest_colour(c, palette)
        index.append(lookup[c])

    xor_row = (w + 3) // 4 * 4
    and_row = ((w + 31) // 32) * 4
    xor = bytearray()
    mask = bytearray()
    for y in range(h - 1, -1, -1):  # bottom-up
        row = index[y * w:(y + 1) * w]
        xor += bytes(row) + bytes(xor_row - w)
        bits = bytearray(and_row)
        for x in range(w):
            if not solid[y * w + x]:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    pal = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 8, 0,
                         len(xor) + len(mask), 0, 0, 256, 0)
    image = header + pal + bytes(xor) + bytes(mask)
    icondir = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 8,
                        len(image), 6 + 16)
    with open(path, "wb") as f:
        f.write(icondir + entry + image)

    # The same pixels as an RGBA picture (hard edges, palette colours).
    out = Image.new("RGBA", (w, h))
    out.putdata([palette[i] + ((255,) if s else (0,))
                 if s else (0, 0, 0, 0) for i, s in zip(index, solid)])
    return out


def save_png(path, im):
    im.save(path, "PNG", optimize=False, compress_level=9)


# ---------------------------------------------------------------------------
# Picture 1: the program icon
# ---------------------------------------------------------------------------

def draw_icon_master(glints=True):
    """The ball-shaped creature, on a 32-unit grid drawn at 1024 pixels.

    The eyes sit on whole pixels of the 32 x 32 grid so that they stay
    crisp at the smallest size, where the glints are left out.
    """
    sk = Sketch(32, 32, ss=32)
    cx, cy, r = 16.0, 16.0, 15.4
    outline_w = 1.25
    green = (96, 196, 56)
    dark_green = (44, 128, 30)
    light_green = (176, 236, 112)
    ink = (18, 46, 12)

    ball = ellipse_points(cx, cy, r, r, steps=160)
    body = sk.mask_of(ball)
    sk.polygon(ball, green)
    # Soft shading: darker towards the lower right, light towards the top.
    shade, sd = sk.new_mask()
    sk.ellipse(cx + 7, cy + 8, 17, 17, 255, sd)
    sk.glaze(dark_green, shade, opacity=0.85, blur=4, clip=body)
    light, ld = sk.new_mask()
    sk.ellipse(cx - 4.5, cy - 9.5, 7.5, 3.6, 255, ld)
    sk.glaze(light_green, light, opacity=0.9, blur=1.6, clip=body)

    # Mouth: the lower two thirds, flat-ish upper lip, round lower jaw.
    top = 12.2
    upper_lip = [(lerp(3.0, 29.0, i / 20),
                  top + 1.1 * math.sin(math.pi * i / 20)) for i in range(21)]
    jaw = ellipse_points(16, top, 13.0, 16.6, steps=60, a0=0, a1=180)
    mouth = upper_lip + jaw
    sk.polygon(mouth, (8, 8, 10))
    mouth_mask = sk.mask_of(mouth)
    # Dark red glow at the back of the throat.
    throat, tdraw = sk.new_mask()
    sk.ellipse(16, 22.5, 7, 4.5, 255, tdraw)
    sk.glaze((120, 10, 24), throat, opacity=0.5, blur=2.2, clip=mouth_mask)

    fang_white = (255, 255, 255)
    fang_shade = (196, 200, 214)

    def fang(base_l, base_r, tip):
        mid = ((base_l[0] + base_r[0]) / 2, (base_l[1] + base_r[1]) / 2)
        sk.polygon([base_l, base_r, tip], fang_white)
        sk.polygon([mid, base_r, tip], fang_shade)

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
        sk.ellipse(ex, 6.5, 1.3, 1.95, ink)
        if glints:
            sk.dot(ex - 0.4, 5.9, 0.45, (235, 255, 220))

    sk.outline(ball, outline_w, ink)
    return sk


def icon_pictures():
    big = draw_icon_master(glints=True)
    small = draw_icon_master(glints=False)
    pictures = {size: big.result((size, size)) for size in (64, 128, 256)}
    pictures[32] = small.result((32, 32))
    return pictures


# ---------------------------------------------------------------------------
# Picture 2: the micrograph
# ---------------------------------------------------------------------------

def value_noise(w, h, cells_x, cells_y, rng):
    """Smooth noise in 0..255: random cells enlarged with bicubic filtering."""
    small = Image.new("L", (cells_x, cells_y))
    small.putdata([rng.randrange(256) for _ in range(cells_x * cells_y)])
    return small.resize((w, h), Image.BICUBIC)


def seg_dist(px, py, ax, ay, bx, by):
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


def render_rod(under, a, b, radius, grain, inclusions, light, stops, s=1):
    """Shade a capsule-shaped cell, lit from `light`, over the picture `under`.

    grain       "L" picture modulating the brightness of the cytoplasm
    inclusions  (x, y, radius, strength) dark granules inside the cell
    stops       colour ramp from the dark side to the highlight
    s           pixels of `under` per unit of the geometry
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
            px, py = (x + 0.5) / s, (y + 0.5) / s
            d, ox, oy, _ = seg_dist(px, py, a[0], a[1], b[0], b[1])
            if d > radius + 5 / s:
                continue
            base = list(src[x, y])
            if d > radius - 1:
                # Faint bright halo just outside the wall (phase contrast).
                halo = 0.3 * (1 - smoothstep(0, 5, d - radius))
                base = [lerp(c, t, halo) for c, t in zip(base, (205, 60, 84))]
            cover = clamp((radius - d) * s + 0.5)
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


def draw_photograph(scale=1):
    """The micrograph, rendered with `scale` pixels to each of its own."""
    w1, h1 = 220, 179
    w, h = w1 * scale, h1 * scale
    rng = random.Random(1971)

    # Background: dark red, unevenly lit, with out-of-focus motes.
    light = value_noise(w, h, 5, 4, rng)
    bg = Image.new("RGB", (w, h))
    lp = light.load()
    bp = bg.load()
    for y in range(h):
        for x in range(w):
            t = lp[x, y] / 255.0
            bp[x, y] = mix((58, 5, 14), (104, 12, 28), t)
    motes = Image.new("L", (w, h), 0)
    sd = ImageDraw.Draw(motes)
    for _ in range(30):
        x, y = rng.uniform(0, w1) * scale, rng.uniform(0, h1) * scale
        r = rng.uniform(1.2, 5.0) * scale
        sd.ellipse([x - r, y - r, x + r, y + r], fill=rng.randrange(30, 100))
    motes = motes.filter(ImageFilter.GaussianBlur(2.0 * scale))
    bg = Image.composite(Image.new("RGB", (w, h), (160, 34, 54)), bg, motes)

    # Second cell, partly out of the picture at the top, out of focus.
    grain2 = value_noise(w, h, 40, 32, rng)
    second = [(0.2, 1, 3.0, 0.45), (0.45, -3, 2.2, 0.4), (0.7, 2, 2.8, 0.45)]
    a2, b2 = (20, -14), (104, 6)
    bg = render_rod(bg, a2, b2, 18.5, grain2,
                    inclusions_along(a2, b2, second),
                    (-0.45, -0.6, 0.66), CELL_STOPS_FAR, scale)
    bg = bg.filter(ImageFilter.GaussianBlur(1.5 * scale))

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
    photo = render_rod(bg, a, b, 21.5, grain, inclusions_along(a, b, granules),
                       (-0.5, -0.62, 0.6), CELL_STOPS, scale)
    photo = photo.filter(ImageFilter.GaussianBlur(0.5 * scale))

    # Vignetting and sensor grain.
    pp = photo.load()
    noise = random.Random(4242)
    for y in range(h):
        for x in range(w):
            dx, dy = (x + 0.5 - w / 2) / (w / 2), (y + 0.5 - h / 2) / (h / 2)
            v = 1 - 0.45 * smoothstep(0.3, 1.45, math.hypot(dx, dy))
            n = noise.gauss(0, 6.5)
            r, g, b_ = pp[x, y]
            pp[x, y] = (int(clamp(r * v + n, 0, 255)),
                        int(clamp(g * v + n * 0.4, 0, 255)),
                        int(clamp(b_ * v + n * 0.5, 0, 255)))
    return photo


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


# ---------------------------------------------------------------------------
# Pictures 3 and 4: the small injection markers of document 2
# ---------------------------------------------------------------------------

def bold_font(size):
    for path in BOLD_FONTS:
        if os.path.exists(path):
            return ImageFont.truetype(path, size)
    raise SystemExit("no bold TrueType font found (looked for %s)"
                     % ", ".join(BOLD_FONTS))


def draw_marker(numeral, colours):
    w, h = 38, 78
    sk = Sketch(w, h)
    f = Frame((3.2, 2.6), (31.6, 50.6))
    body, light, ink, rod, digit = (colours[k] for k in
                                    ("body", "light", "ink", "rod", "digit"))
    ow = 1.1
    # Needle and hub.
    sk.line([f.pt(0.4, 0), f.pt(15, 0)], 1.4, (64, 70, 82))
    sk.line([f.pt(2.5, -0.25), f.pt(14, -0.25)], 0.45, (200, 206, 216),
            caps=False)
    hub = f.poly([(14, -1.6), (18.5, -3.2), (18.5, 3.2), (14, 1.6)])
    sk.shape(hub, light, ink, ow)
    # Plunger rod and thumb rest (behind the barrel end).
    sk.shape(f.rect(40, 55.5, -2.0, 2.0), rod, ink, ow)
    sk.shape(f.rounded_rect(54.5, 58, -5.8, 5.8, 1.2), ink, ink, ow * 0.6)
    # Barrel.
    barrel = f.rounded_rect(18, 43, -5.2, 5.2, 1.4)
    sk.shape(barrel, body, ink, ow)
    sk.line([f.pt(20, -2.9), f.pt(40.5, -2.9)], 1.25, (255, 255, 255))
    sk.line([f.pt(21, -1.3), f.pt(35, -1.3)], 0.55, light, caps=False)
    for i, u in enumerate(range(22, 41, 4)):
        sk.line([f.pt(u, 5.0), f.pt(u, 2.2 if i % 2 == 0 else 3.4)], 0.7, ink,
                caps=False)
    # Finger grip.
    sk.shape(f.rounded_rect(42, 44.8, -8.6, 8.6, 1.0), body, ink, ow)
    sk.line([f.pt(42.9, -7.4), f.pt(42.9, 6.8)], 0.6, light, caps=False)

    # The numeral, in the lower left corner.
    font = bold_font(34 * sk.ss)
    left, top, right, bottom = font.getbbox(numeral)
    x = 1.0 * sk.ss - left
    y = (h - 1.0) * sk.ss - bottom
    sk.draw.text((x, y), numeral, font=font, fill=digit + (255,))
    return sk.result()


MARKER_BLUE = {"body": (22, 118, 255), "light": (150, 200, 255),
               "ink": (8, 36, 128), "rod": (206, 226, 255),
               "digit": (10, 30, 120)}
MARKER_RED = {"body": (232, 40, 56), "light": (255, 176, 196),
              "ink": (112, 8, 28), "rod": (255, 214, 224),
              "digit": (112, 10, 36)}


# ---------------------------------------------------------------------------
# Picture 5: the graph grid
# ---------------------------------------------------------------------------

GRID_SIZE = (612, 334)
GRID_VERTICALS = [34 + 31 * k for k in range(19)]
GRID_HORIZONTALS = [32, 65, 100, 133, 166, 200, 233, 266, 299]


def draw_grid():
    """Whole pixels only: at DENSITY n a one-pixel line is n pixels wide."""
    n = DENSITY
    w, h = GRID_SIZE
    im = Image.new("RGBA", (w * n, h * n), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    black = (0, 0, 0, 255)

    def block(x0, y0, x1, y1):
        d.rectangle([x0 * n, y0 * n, (x1 + 1) * n - 1, (y1 + 1) * n - 1], fill=black)

    block(2, 10, 3, h - 1)        # vertical axis
    block(2, 332, 608, 333)       # horizontal axis
    for x in GRID_VERTICALS:
        block(x, 26, x, 331)
    for y in GRID_HORIZONTALS:
        block(2, y, 608, y)
    return im


# ---------------------------------------------------------------------------
# Pictures 6 and 7: the mice
# ---------------------------------------------------------------------------

def draw_paw(sk, heel, toe, width, fill, ink, toes=3, layer=None):
    """A foot from heel to toe, with small round toes across its front end."""
    dx, dy = toe[0] - heel[0], toe[1] - heel[1]
    d = math.hypot(dx, dy)
    dx, dy = dx / d, dy / d
    px, py = -dy, dx
    pts = spline([heel, ((heel[0] + toe[0]) / 2 + 0.4 * px,
                         (heel[1] + toe[1]) / 2 + 0.4 * py), toe],
                 closed=False, steps=8)
    spread = [(i - (toes - 1) / 2) * width * 0.42 for i in range(toes)]
    dots = [(toe[0] - dx + px * o, toe[1] - dy + py * o) for o in spread]
    if layer in (None, "ink"):
        sk.stroke(pts, width + 2.2, width * 0.75 + 2.2, ink)
        for x, y in dots:
            sk.dot(x, y, width * 0.3 + 1.0, ink)
    if layer in (None, "fill"):
        sk.stroke(pts, width, width * 0.75, fill)
        for x, y in dots:
            sk.dot(x, y, width * 0.3, fill)


def draw_limb(sk, pts, w0, w1, fill, ink, layer=None):
    """An outlined limb; its upper end is hidden later under the body.

    layer "ink" draws only the outline and "fill" only the inside, so that
    a limb and its paw can be outlined as one shape.
    """
    line = spline(pts, closed=False, steps=8)
    if layer in (None, "ink"):
        sk.stroke(line, w0 + 2.6, w1 + 2.6, ink)
    if layer in (None, "fill"):
        sk.stroke(line, w0, w1, fill)


def draw_mouse_alive():
    w, h = 250, 136
    sk = Sketch(w, h)
    fur = (238, 243, 255)
    fur_shadow = (190, 203, 232)
    fur_far = (206, 216, 238)
    ink = (100, 110, 142)
    pink = (250, 168, 186)
    pink_far = (232, 142, 162)
    pink_dark = (222, 118, 142)
    pink_ink = (176, 84, 108)
    ow = 1.5

    # Tail, behind the body.
    tail = spline([(186, 92), (206, 96), (222, 104), (230, 116),
                   (236, 126), (247, 131)], closed=False, steps=14)
    sk.stroke(tail, 8.5, 3.4, pink_ink)
    sk.stroke(tail, 6.2, 1.6, pink)
    tail_m, td = sk.new_mask()
    sk.stroke(tail, 6.2, 1.6, 255, td)
    shade, sd = sk.new_mask()
    sk.stroke([(x + 0.0, y + 1.8) for x, y in tail], 4, 2, 255, sd)
    sk.glaze(pink_dark, shade, opacity=0.7, blur=0.8, clip=tail_m)

    # Legs: the far pair first, then the near pair, all under the body.
    # Each leg is (limb points, limb widths, heel, toe, paw width).
    far_legs = (([(92, 104), (92, 114), (90, 121)], (8, 5.5),
                 (92, 123.6), (81, 124.4), 4.6),
                ([(188, 98), (194, 112), (193, 121)], (9, 5.5),
                 (196, 123.2), (181, 123.8), 4.8))
    near_legs = (([(70, 100), (66, 112), (62, 121)], (9.5, 6),
                  (66, 124.2), (53, 125.2), 5.0),
                 ([(168, 104), (170, 116), (168, 122)], (10, 6),
                  (172, 124.4), (150, 125.6), 5.4))
    for legs, skin, sole in ((far_legs, fur_far, pink_far),
                             (near_legs, fur, pink)):
        for layer in ("ink", "fill"):
            for limb, (w0, w1), heel, toe, pw in legs:
                draw_limb(sk, limb, w0, w1, skin, ink, layer)
                draw_paw(sk, heel, toe, pw, sole, pink_ink, layer=layer)

    # Whiskers, coming out from behind the snout.
    whisker = (112, 120, 150)
    for end, mid in (((2.5, 58), (12, 66)), ((1.0, 70), (10, 73)),
                     ((1.5, 84), (10, 81)), ((6, 96), (12, 88))):
        pts = spline([(20, 77), mid, end], closed=False, steps=8)
        sk.stroke(pts, 1.1, 0.45, whisker)

    body_pts = spline([
        (10, 79), (16, 70), (28, 61), (44, 50), (60, 41), (80, 33),
        (106, 25), (134, 21), (160, 23), (182, 33), (197, 50), (203, 70),
        (199, 90), (186, 105), (164, 113), (136, 116), (108, 115),
        (84, 111), (64, 104), (46, 97), (30, 90), (17, 85)], steps=12)
    body = sk.mask_of(body_pts)
    sk.polygon(body_pts, fur)
    lower, ld = sk.new_mask()
    sk.polygon([(0, 96), (60, 88), (120, 96), (210, 80), (210, 136), (0, 136)],
               255, ld)
    sk.glaze(fur_shadow, lower, opacity=0.95, blur=9, clip=body)
    back, bd = sk.new_mask()
    sk.ellipse(128, 34, 52, 11, 255, bd)
    sk.ellipse(60, 52, 20, 7, 255, bd)
    sk.glaze((255, 255, 255), back, opacity=0.9, blur=6, clip=body)
    # Haunch and shoulder.
    sk.glaze(fur_shadow, sk.mask_of(ellipse_points(172, 86, 22, 21, steps=60)),
             opacity=0.5, blur=3, clip=body)
    sk.line(spline([(152, 106), (151, 90), (159, 76), (175, 70)],
                   closed=False, steps=10), 1.1, mix(ink, fur, 0.4))
    sk.line(spline([(66, 100), (72, 88), (84, 82)], closed=False, steps=10),
            1.0, mix(ink, fur, 0.5))
    sk.outline(body_pts, ow, ink)

    # Ear.
    ear = ellipse_points(84, 28, 15, 17.5, angle_deg=18, steps=60)
    sk.shape(ear, fur, ink, ow)
    inner = ellipse_points(85, 29, 10.5, 13, angle_deg=18, steps=60)
    sk.shape(inner, pink, None)
    inner_m = sk.mask_of(inner)
    ish, isd = sk.new_mask()
    sk.ellipse(92, 34, 8, 12, 255, isd)
    sk.glaze(pink_dark, ish, opacity=0.8, blur=2.5, clip=inner_m)
    sk.line(spline([(72, 40), (78, 44), (88, 44)], closed=False), 1.2,
            mix(ink, fur, 0.3))

    # Eye, nose, mouth and whiskers.
    sk.ellipse(43, 61, 4.3, 4.8, (36, 28, 48))
    sk.dot(41.6, 59.3, 1.4, (255, 255, 255))
    sk.shape(ellipse_points(11.5, 78, 4.6, 4.0, steps=30), pink, pink_ink, 1.0)
    sk.dot(10.2, 76.7, 1.2, (255, 220, 228))
    sk.line(spline([(15, 84), (20, 87), (26, 87)], closed=False), 0.9, ink)
    return sk.result()


def draw_mouse_dead():
    w, h = 249, 102
    sk = Sketch(w, h)
    fur = (204, 204, 204)
    belly = (234, 234, 234)
    shadow = (158, 158, 158)
    ink = (76, 76, 76)
    limb = (184, 184, 184)
    paw = (170, 170, 170)
    ow = 1.5

    # Tail, curling back at the right.
    tail = spline([(192, 68), (210, 70), (226, 66), (238, 56), (242, 44),
                   (236, 33), (225, 30), (216, 35), (216, 44), (224, 48)],
                  closed=False, steps=14)
    sk.stroke(tail, 8.0, 3.2, ink)
    sk.stroke(tail, 5.6, 1.4, limb)

    # Legs sticking up: hip (hidden in the body), knee, ankle, toes.
    legs = (((60, 50), (56, 32), (53, 16), (51, 5), 6.5, 4.6),
            ((82, 46), (88, 30), (88, 16), (90, 5), 6.5, 4.6),
            ((146, 44), (141, 26), (139, 16), (135, 4), 9.0, 5.2),
            ((174, 48), (182, 30), (183, 17), (187, 5), 9.0, 5.2))
    for layer in ("ink", "fill"):
        for hip, knee, ankle, toe, w0, w1 in legs:
            draw_limb(sk, [hip, knee, ankle], w0, w1, limb, ink, layer)
            draw_paw(sk, ankle, toe, w1 - 0.6, paw, ink, toes=4, layer=layer)

    # Whiskers, coming out from behind the snout.
    whisker = (96, 96, 96)
    for end, mid in (((1.5, 56), (10, 62)), ((0.8, 68), (9, 69)),
                     ((1.5, 80), (10, 76)), ((6, 90), (12, 80))):
        pts = spline([(18, 70), mid, end], closed=False, steps=8)
        sk.stroke(pts, 1.1, 0.45, whisker)

    # Ear, hanging from the back of the head (which is underneath).
    ear = ellipse_points(48, 89, 11, 8.5, angle_deg=-12, steps=50)
    sk.shape(ear, mix(fur, shadow, 0.5), ink, ow)
    sk.shape(ellipse_points(48.5, 91, 7, 5, angle_deg=-12, steps=40),
             mix(shadow, ink, 0.25), None)

    body_pts = spline([
        (7, 70), (12, 61), (22, 55), (36, 52), (50, 50), (66, 45), (92, 39),
        (124, 36), (156, 37), (182, 42), (198, 52), (203, 65), (198, 78),
        (184, 88), (158, 95), (124, 97), (92, 95), (68, 90), (52, 86),
        (36, 84), (22, 80), (13, 76)], steps=12)
    body = sk.mask_of(body_pts)
    sk.polygon(body_pts, fur)
    top, td = sk.new_mask()
    sk.ellipse(122, 42, 78, 13, 255, td)
    sk.ellipse(32, 58, 22, 6, 255, td)
    sk.glaze(belly, top, opacity=1.0, blur=6, clip=body)
    low, lwd = sk.new_mask()
    sk.polygon([(0, 86), (80, 88), (200, 76), (210, 102), (0, 102)], 255, lwd)
    sk.glaze(shadow, low, opacity=0.8, blur=7, clip=body)
    sk.outline(body_pts, ow, ink)
    # Neck fold.
    sk.line(spline([(58, 54), (56, 64), (58, 74)], closed=False), 1.0,
            mix(ink, fur, 0.55))

    # Eye drawn as a cross "+", nose and mouth.
    ex, ey = 29, 68
    sk.line([(ex - 3.6, ey), (ex + 3.6, ey)], 1.5, (38, 38, 38))
    sk.line([(ex, ey - 3.6), (ex, ey + 3.6)], 1.5, (38, 38, 38))
    sk.shape(ellipse_points(8.5, 70, 4.0, 3.4, steps=30), (112, 112, 112),
             ink, 1.0)
    sk.line(spline([(12, 76), (17, 79), (23, 79)], closed=False), 0.9, ink)
    return sk.result()


# ---------------------------------------------------------------------------
# Pictures 8 to 15: the syringes of document 1
# ---------------------------------------------------------------------------

SYRINGE_SIZE = (115, 176)


def draw_lab_syringe():
    """The syringe without its liquid, and the 1x mask of the liquid pixels.

    The liquid is painted afterwards on whole pixels, so that every syringe
    shares all its other pixels exactly.
    """
    w, h = SYRINGE_SIZE
    sk = Sketch(w, h)
    f = Frame((8.0, 169.5), (100.5, 14.0))
    ink = (52, 58, 70)
    glass = (238, 245, 250)
    glass_shade = (204, 216, 228)
    metal = (150, 158, 170)
    rod = (246, 246, 248)
    rod_shade = (196, 200, 210)
    black = (22, 22, 24)
    ow = 1.3

    # Needle.
    sk.line([f.pt(0.6, 0), f.pt(44, 0)], 2.4, mix(ink, metal, 0.2))
    sk.line([f.pt(1.2, 0), f.pt(44, 0)], 1.2, metal, caps=False)
    sk.line([f.pt(3, -0.45), f.pt(43, -0.45)], 0.5, (232, 236, 242), caps=False)
    sk.polygon(f.poly([(0.0, 0.2), (3.0, -1.2), (3.0, 1.2)]), ink)
    # Hub.
    hub = f.poly([(40, -2.6), (48, -4.6), (52, -5.6), (52, 5.6), (48, 4.6),
                  (40, 2.6)])
    sk.shape(hub, glass_shade, ink, ow)
    sk.line([f.pt(43, -1.8), f.pt(50, -3.4)], 0.8, (255, 255, 255))

    # Plunger rod outside the barrel and the thumb rest.
    sk.shape(f.rect(118, 166, -4.6, 4.6), rod, ink, ow)
    sk.polygon(f.rect(118, 165.3, 1.2, 4.0), rod_shade)
    sk.line([f.pt(119, 0.4), f.pt(165, 0.4)], 0.9, mix(rod_shade, ink, 0.3),
            caps=False)
    sk.shape(f.rounded_rect(165, 171.5, -15.5, 15.5, 2.2), black, black, 0.8)
    sk.line([f.pt(166.6, -13.5), f.pt(166.6, 12.5)], 1.1, (92, 94, 100))

    # Barrel (glass), with its conical shoulder towards the needle.
    outer = f.poly([(50, -5.6), (56, -12), (124, -12), (124, 12), (56, 12),
                    (50, 5.6)])
    sk.shape(outer, glass, None)
    inside = sk.mask_of(f.poly([(52, -5), (57.4, -10.6), (124, -10.6),
                                (124, 10.6), (57.4, 10.6), (52, 5)]))
    shade, sd = sk.new_mask()
    sk.polygon(f.rect(40, 130, 5, 14), 255, sd)
    sk.glaze(glass_shade, shade, opacity=0.9, blur=2.5, clip=inside)
    # Plunger inside the glass, seen through it, and the rubber stopper.
    sk.polygon(f.rect(96, 124, -4.6, 4.6), mix(rod, glass_shade, 0.35))
    sk.outline(f.rect(96, 124, -4.6, 4.6), 0.9, mix(ink, glass, 0.45))
    stopper = f.rounded_rect(89, 97, -10.6, 10.6, 1.2)
    sk.polygon(stopper, black)
    sk.line([f.pt(93, -10), f.pt(93, 10)], 0.9, (80, 82, 88), caps=False)
    sk.line([f.pt(90.2, -9.6), f.pt(95.8, -9.6)], 1.0, (110, 112, 120))
    # Glass highlight on the empty part.
    sk.line([f.pt(99, -7.6), f.pt(121, -7.6)], 1.6, (255, 255, 255))

    # Liquid: whole pixels inside the barrel, between shoulder and stopper.
    liquid_shape = f.poly([(52.6, -4.6), (57.8, -10.0), (89.4, -10.0),
                           (89.4, 10.0), (57.8, 10.0), (52.6, 4.6)])
    liquid_cover = sk.coverage(sk.mask_of(liquid_shape))
    liquid = threshold(liquid_cover, 112)
    # Under the liquid, paint a dark tone: pixels only partly inside read
    # as part of the glass wall.
    sk.polygon(liquid_shape, mix(ink, glass, 0.35))

    # Barrel outline, finger grip, graduations.
    sk.outline(outer, ow, ink)
    grip = f.rounded_rect(123, 128, -23, 23, 2.0)
    sk.shape(grip, mix(glass, glass_shade, 0.5), ink, ow)
    sk.line([f.pt(124.2, -21), f.pt(124.2, 20)], 0.8, (255, 255, 255))

    ticks = Image.new("L", (w, h), 0)
    tdraw = ImageDraw.Draw(ticks)
    for i, u in enumerate(range(62, 122, 6)):
        v_end = 4.0 if i % 2 == 0 else 7.0
        a = f.pt(u, 10.4)
        b = f.pt(u, v_end)
        tdraw.line([a, b], fill=255, width=1)
    # Graduations are whole pixels: at a higher density, blocks of them.
    ticks = ticks.resize((sk.w, sk.h), Image.NEAREST)
    sk.paste_pixels(liquid, (0, 0, 0))  # placeholder, replaced per Index
    sk.paste_pixels(ticks, ink)
    liquid = ImageChops.subtract(liquid, ticks)
    return sk.result(), liquid


# ---------------------------------------------------------------------------
# Pictures 16 to 23: the test tubes
# ---------------------------------------------------------------------------

TUBE_SIZE = (45, 262)
TUBE_LIQUID_TOP = 167


def tube_shades(colour):
    """Five tones of the colour, from light (left) to dark (right)."""
    white, black = (255, 255, 255), (0, 0, 0)
    return [mix(colour, white, 0.5), mix(colour, white, 0.26), colour,
            mix(colour, black, 0.2), mix(colour, black, 0.38)]


def draw_tube(colour):
    w, h = TUBE_SIZE
    sk = Sketch(w, h)
    cx = w / 2
    ro = 15.5           # outer radius of the tube
    bottom = h - 0.6
    cy = bottom - ro    # centre of the rounded bottom
    ink = (60, 66, 78)
    glass = (236, 242, 247)
    glass_shade = (210, 219, 229)
    ow = 1.2

    outer = ([(cx - ro, 4.0), (cx - ro, cy)]
             + [(cx - ro * math.cos(math.radians(a)),
                 cy + ro * math.sin(math.radians(a))) for a in range(0, 181, 4)]
             + [(cx + ro, 4.0)])
    sk.polygon(outer, glass)
    ri = ro - 1.3
    inner = ([(cx - ri, 4.0), (cx - ri, cy)]
             + [(cx - ri * math.cos(math.radians(a)),
                 cy + ri * math.sin(math.radians(a))) for a in range(0, 181, 4)]
             + [(cx + ri, 4.0)])
    inner_m = sk.mask_of(inner)
    shade, sd = sk.new_mask()
    sk.polygon([(cx + 4, 0), (w, 0), (w, h), (cx + 4, h)], 255, sd)
    sk.glaze(glass_shade, shade, opacity=0.9, blur=3, clip=inner_m)

    # Liquid: vertical bands from light to dark, with a concave meniscus.
    top = TUBE_LIQUID_TOP
    liquid = ([(cx - ri, top - 1.6)]
              + [(cx - ri + 2 * ri * i / 16,
                  top - 1.6 + 1.6 * math.sin(math.pi * i / 16) ** 0.5)
                 for i in range(1, 16)]
              + [(cx + ri, top - 1.6), (cx + ri, h), (cx - ri, h)])
    liquid_m = ImageChops.multiply(sk.mask_of(liquid), inner_m)
    shades = tube_shades(colour)
    edges = [0, 0.2, 0.42, 0.66, 0.84, 1.0]
    for k, c in enumerate(shades):
        band, bd = sk.new_mask()
        x0 = cx - ri + 2 * ri * edges[k]
        x1 = cx - ri + 2 * ri * edges[k + 1]
        sk.polygon([(x0, 0), (x1, 0), (x1, h), (x0, h)], 255, bd)
        sk.glaze(c, ImageChops.multiply(band, liquid_m))
    surface = spline([(cx - ri, top - 1.4), (cx, top + 0.2), (cx + ri, top - 1.4)],
                     closed=False, steps=10)
    sk.line(surface, 1.0, mix(colour, (255, 255, 255), 0.6), caps=False)

    # Glass highlight over the whole height.
    sk.line([(cx - ri + 3.2, 10), (cx - ri + 3.2, cy + 2)], 1.6, (255, 255, 255))

    sk.outline(outer, ow, ink)
    # Rim: an oval lip seen slightly from above.
    lip = ellipse_points(cx, 3.6, ro + 3.0, 3.0, steps=48)
    sk.shape(lip, glass, ink, ow)
    sk.shape(ellipse_points(cx, 3.6, ro - 0.8, 1.7, steps=40), glass_shade,
             mix(ink, glass, 0.3), 0.8)
    return sk.result()


# ---------------------------------------------------------------------------

def at_density(path, density):
    """The file of a picture drawn at a density: "grid.gif", "grid@2x.gif"."""
    if density == 1:
        return path
    stem, ext = os.path.splitext(path)
    return "%s@%dx%s" % (stem, density, ext)


def drawings():
    """Each picture file with the function that writes it at a density."""
    table = {}

    icons = {}

    def icon(path, density):
        icons.update(icon_pictures())
        png32 = save_ico(path, icons[32])
        # The desktop's 32-pixel icon is the .ico's own picture.
        save_png(os.path.join(OUT_DIR, "icon.png"), png32)

    table["icon.ico"] = icon
    table["icon.png"] = lambda path, density: None  # written with icon.ico
    for size in (64, 128, 256):
        table["icon-%d.png" % size] = (
            lambda path, density, size=size: save_png(path, icons[size]))

    photographs = {}

    def photograph(path, density):
        # The denser files are resampled from one rendering at the highest
        # density; the 1x file is its own rendering, as it always was.
        if density == 1:
            im = draw_photograph()
        else:
            if "high" not in photographs:
                photographs["high"] = draw_photograph(3)
            high = photographs["high"]
            im = high if density == 3 else high.resize(
                (220 * density, 179 * density), Image.LANCZOS)
        im.save(path, "JPEG", quality=90, subsampling=0, optimize=False)

    table["photograph.jpg"] = photograph
    table["form2_seringue.gif"] = lambda path, density: save_gif(
        path, draw_marker("1", MARKER_BLUE), PALE_YELLOW)
    table["form2_seringue2.gif"] = lambda path, density: save_gif(
        path, draw_marker("2", MARKER_RED), PALE_YELLOW)
    table["form2_quadrillage.gif"] = lambda path, density: save_gif(
        path, draw_grid(), PALE_YELLOW)
    table["form1_imgdepart.gif"] = lambda path, density: save_gif(
        path, draw_mouse_alive(), WHITE)
    table["form1_imgdead.gif"] = lambda path, density: save_gif(
        path, draw_mouse_dead(), WHITE)

    syringes = {}

    def lab_syringe(path, colour):
        if DENSITY not in syringes:
            syringes[DENSITY] = draw_lab_syringe()
        drawn, liquid = syringes[DENSITY]
        save_gif(path, drawn, LIGHT_GREY, fixed=[(liquid, colour)])

    for index, colour in sorted(LIQUIDS.items()):
        table["form1_seringue%d.gif" % index] = (
            lambda path, density, colour=colour: lab_syringe(path, colour))
        table["form1_tube%d.gif" % index] = (
            lambda path, density, colour=colour: save_gif(
                path, draw_tube(colour), LIGHT_GREY))
    return table


def main():
    """Draws every picture the manifest lists at each of its densities, and
    checks each file's size."""
    global DENSITY
    with open(os.path.join(HERE, "pictures.json"), encoding="utf-8") as f:
        manifest = json.load(f)
    listed = [(p["file"], (p["width"], p["height"]), p.get("densities", [1]))
              for p in manifest["pictures"]]
    listed += [(p["file"], (p["size"], p["size"]), [1])
               for p in manifest["desktopIcons"]]
    table = drawings()
    unknown = [name for name, _, _ in listed if name not in table]
    unlisted = sorted(set(table) - {name for name, _, _ in listed})
    if unknown or unlisted:
        raise SystemExit("pictures.json and the drawings differ: no drawing for %s; "
                         "not in the manifest: %s" % (unknown, unlisted))
    only = set(sys.argv[1:])  # redraw only these files, when named
    os.makedirs(OUT_DIR, exist_ok=True)
    for name, (w, h), densities in listed:
        if only and name not in only:
            continue
        for density in densities:
            DENSITY = density
            path = at_density(os.path.join(OUT_DIR, name), density)
            table[name](path, density)
            with Image.open(path) as im:
                if im.size != (w * density, h * density):
                    raise SystemExit("%s is %s, the manifest says %s at %dx"
                                     % (path, im.size, (w, h), density))
    DENSITY = 1


if __name__ == "__main__":
    main()
