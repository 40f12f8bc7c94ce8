# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The supersampled canvas every drawing is made on.

Every shape is drawn on a canvas several times larger than the final
picture, in picture-pixel coordinates, then reduced with a box filter,
which gives clean anti-aliased edges.
"""

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from .geometry import ribbon

# Canvas pixels per picture pixel at each density: a whole number of canvas
# pixels for each screen pixel, and a canvas of a sensible size.
SUPERSAMPLING_AT_DENSITY = {1: 8, 2: 8, 3: 9}


def rgba(colour):
    """Pillow's fill for an RGB or RGBA colour, or a mask level (an int)."""
    if isinstance(colour, int):
        return colour
    return tuple(colour) + (255,) if len(colour) == 3 else tuple(colour)


def threshold(mask, level=128):
    """The mask cut to fully on (255) or off (0) at `level`."""
    return mask.point(lambda v: 255 if v >= level else 0)


class Canvas:
    """An RGBA canvas drawn `supersampling` times larger than the picture.

    Coordinates are given in picture pixels (floats allowed); pixel i
    covers [i, i + 1).  The result has `density` screen pixels for each
    picture pixel: a denser drawing is the same drawing made again, so its
    lines stay as crisp as at 1x.  Every drawing call can target the
    picture itself or an "L" mask made with new_mask(), through its pen.
    """

    def __init__(self, width, height, density, supersampling=None):
        self.density = density
        self.screen_size = (width * density, height * density)
        self.supersampling = supersampling or SUPERSAMPLING_AT_DENSITY[density]
        self.canvas_size = (width * self.supersampling, height * self.supersampling)
        self.image = Image.new("RGBA", self.canvas_size, (0, 0, 0, 0))
        self.draw = ImageDraw.Draw(self.image)

    def to_canvas(self, pts):
        """Picture-pixel points as canvas pixels."""
        s = self.supersampling
        return [(x * s, y * s) for x, y in pts]

    def new_mask(self):
        """An empty "L" mask of the canvas's size and the pen that draws on it."""
        m = Image.new("L", self.canvas_size, 0)
        return m, ImageDraw.Draw(m)

    def polygon(self, pts, fill, pen=None):
        (pen or self.draw).polygon(self.to_canvas(pts), fill=rgba(fill))

    def ellipse(self, cx, cy, rx, ry, fill, pen=None):
        s = self.supersampling
        (pen or self.draw).ellipse(
            [(cx - rx) * s, (cy - ry) * s, (cx + rx) * s, (cy + ry) * s],
            fill=rgba(fill))

    def dot(self, x, y, r, fill, pen=None):
        self.ellipse(x, y, r, r, fill, pen)

    def line(self, pts, width, fill, pen=None, caps=True):
        """Polyline with round joints (and round ends unless caps=False)."""
        s = self.supersampling
        w = max(1, int(round(width * s)))
        (pen or self.draw).line(self.to_canvas(pts), fill=rgba(fill), width=w,
                                joint="curve")
        if caps:
            for x, y in (pts[0], pts[-1]):
                self.dot(x, y, w / s / 2, fill, pen)

    def outline(self, pts, width, fill, pen=None):
        """Stroke the border of a closed polygon."""
        self.line(list(pts) + [pts[0], pts[1]], width, fill, pen, caps=False)

    def shape(self, pts, fill, outline=None, width=1.0, pen=None):
        """A filled polygon, outlined when `outline` is a colour."""
        self.polygon(pts, fill, pen)
        if outline is not None:
            self.outline(pts, width, outline, pen)

    def stroke(self, points, w_start, w_end, fill, pen=None):
        """Tapered stroke along an open polyline, with round ends."""
        self.polygon(ribbon(points, w_start, w_end), fill, pen)
        self.dot(points[0][0], points[0][1], w_start / 2, fill, pen)
        self.dot(points[-1][0], points[-1][1], w_end / 2, fill, pen)

    def mask_of(self, pts):
        """A new mask holding the filled polygon."""
        m, pen = self.new_mask()
        self.polygon(pts, 255, pen)
        return m

    def glaze(self, colour, alpha, opacity=1.0, blur=0.0, clip=None):
        """Lay a flat colour over the picture through an alpha mask.

        The mask may be blurred (radius in picture pixels) and clipped by
        another mask, which is how the soft shading is painted.
        """
        a = alpha
        if blur:
            a = a.filter(ImageFilter.GaussianBlur(blur * self.supersampling))
        if clip is not None:
            a = ImageChops.multiply(a, clip)
        if opacity != 1.0:
            a = a.point(lambda v: int(round(v * opacity)))
        layer = Image.new("RGBA", self.canvas_size, tuple(colour) + (0,))
        layer.putalpha(a)
        self.image = Image.alpha_composite(self.image, layer)
        self.draw = ImageDraw.Draw(self.image)

    def paste_pixels(self, screen_mask, colour):
        """Paint whole screen pixels (a mask of the result's size) one exact colour."""
        big = screen_mask.resize(self.canvas_size, Image.NEAREST)
        self.image.paste(rgba(colour), (0, 0), big)
        self.draw = ImageDraw.Draw(self.image)

    def coverage(self, mask):
        """Reduce a canvas mask to screen pixels (coverage 0..255)."""
        return mask.resize(self.screen_size, Image.BOX)

    def result(self, size=None):
        """The picture at its density, or at `size` when given."""
        return self.image.resize(size or self.screen_size, Image.BOX)
