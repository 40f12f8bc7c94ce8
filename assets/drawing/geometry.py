# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plane geometry and colour blending shared by the drawings.

Points are (x, y) in picture pixels, y downwards; colours are RGB tuples.
"""

import math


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


class AxisFrame:
    """Local coordinates along an object lying on a slant, such as a syringe.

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

    def at(self, u, v):
        """The picture point u along the axis and v across it."""
        return (self.ox + u * self.dx + v * self.nx,
                self.oy + u * self.dy + v * self.ny)

    def polygon(self, uv_points):
        return [self.at(u, v) for u, v in uv_points]

    def rect(self, u0, u1, v0, v1):
        return self.polygon([(u0, v0), (u1, v0), (u1, v1), (u0, v1)])

    def rounded_rect(self, u0, u1, v0, v1, r, steps=6):
        """Rectangle with rounded corners, in local coordinates."""
        pts = []
        corners = ((u1 - r, v0 + r, -90), (u1 - r, v1 - r, 0),
                   (u0 + r, v1 - r, 90), (u0 + r, v0 + r, 180))
        for cu, cv, start in corners:
            for i in range(steps + 1):
                a = math.radians(start + 90 * i / steps)
                pts.append((cu + r * math.cos(a), cv + r * math.sin(a)))
        return self.polygon(pts)
