# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The mice of document 1: alive and standing, or dead on its back."""

import math

from .canvas import Canvas
from .geometry import ellipse_points, mix, spline

ALIVE_SIZE = (250, 136)
DEAD_SIZE = (249, 102)


def draw_paw(canvas, heel, toe, width, fill, ink, toes=3, layer=None):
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
        canvas.stroke(pts, width + 2.2, width * 0.75 + 2.2, ink)
        for x, y in dots:
            canvas.dot(x, y, width * 0.3 + 1.0, ink)
    if layer in (None, "fill"):
        canvas.stroke(pts, width, width * 0.75, fill)
        for x, y in dots:
            canvas.dot(x, y, width * 0.3, fill)


def draw_limb(canvas, pts, w0, w1, fill, ink, layer=None):
    """An outlined limb; its upper end is hidden later under the body.

    layer "ink" draws only the outline and "fill" only the inside, so that
    a limb and its paw can be outlined as one shape.
    """
    line = spline(pts, closed=False, steps=8)
    if layer in (None, "ink"):
        canvas.stroke(line, w0 + 2.6, w1 + 2.6, ink)
    if layer in (None, "fill"):
        canvas.stroke(line, w0, w1, fill)


def draw_mouse_alive(density):
    w, h = ALIVE_SIZE
    canvas = Canvas(w, h, density)
    fur = (238, 243, 255)
    fur_shadow = (190, 203, 232)
    fur_far = (206, 216, 238)
    ink = (100, 110, 142)
    pink = (250, 168, 186)
    pink_far = (232, 142, 162)
    pink_dark = (222, 118, 142)
    pink_ink = (176, 84, 108)
    outline_width = 1.5

    # Tail, behind the body.
    tail = spline([(186, 92), (206, 96), (222, 104), (230, 116),
                   (236, 126), (247, 131)], closed=False, steps=14)
    canvas.stroke(tail, 8.5, 3.4, pink_ink)
    canvas.stroke(tail, 6.2, 1.6, pink)
    tail_mask, tail_pen = canvas.new_mask()
    canvas.stroke(tail, 6.2, 1.6, 255, tail_pen)
    shade, shade_pen = canvas.new_mask()
    canvas.stroke([(x + 0.0, y + 1.8) for x, y in tail], 4, 2, 255, shade_pen)
    canvas.glaze(pink_dark, shade, opacity=0.7, blur=0.8, clip=tail_mask)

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
                draw_limb(canvas, limb, w0, w1, skin, ink, layer)
                draw_paw(canvas, heel, toe, pw, sole, pink_ink, layer=layer)

    # Whiskers, coming out from behind the snout.
    whisker = (112, 120, 150)
    for end, mid in (((2.5, 58), (12, 66)), ((1.0, 70), (10, 73)),
                     ((1.5, 84), (10, 81)), ((6, 96), (12, 88))):
        pts = spline([(20, 77), mid, end], closed=False, steps=8)
        canvas.stroke(pts, 1.1, 0.45, whisker)

    body_pts = spline([
        (10, 79), (16, 70), (28, 61), (44, 50), (60, 41), (80, 33),
        (106, 25), (134, 21), (160, 23), (182, 33), (197, 50), (203, 70),
        (199, 90), (186, 105), (164, 113), (136, 116), (108, 115),
        (84, 111), (64, 104), (46, 97), (30, 90), (17, 85)], steps=12)
    body = canvas.mask_of(body_pts)
    canvas.polygon(body_pts, fur)
    lower, lower_pen = canvas.new_mask()
    canvas.polygon([(0, 96), (60, 88), (120, 96), (210, 80), (210, 136), (0, 136)],
                   255, lower_pen)
    canvas.glaze(fur_shadow, lower, opacity=0.95, blur=9, clip=body)
    back, back_pen = canvas.new_mask()
    canvas.ellipse(128, 34, 52, 11, 255, back_pen)
    canvas.ellipse(60, 52, 20, 7, 255, back_pen)
    canvas.glaze((255, 255, 255), back, opacity=0.9, blur=6, clip=body)
    # Haunch and shoulder.
    canvas.glaze(fur_shadow, canvas.mask_of(ellipse_points(172, 86, 22, 21, steps=60)),
                 opacity=0.5, blur=3, clip=body)
    canvas.line(spline([(152, 106), (151, 90), (159, 76), (175, 70)],
                       closed=False, steps=10), 1.1, mix(ink, fur, 0.4))
    canvas.line(spline([(66, 100), (72, 88), (84, 82)], closed=False, steps=10),
                1.0, mix(ink, fur, 0.5))
    canvas.outline(body_pts, outline_width, ink)

    # Ear.
    ear = ellipse_points(84, 28, 15, 17.5, angle_deg=18, steps=60)
    canvas.shape(ear, fur, ink, outline_width)
    inner = ellipse_points(85, 29, 10.5, 13, angle_deg=18, steps=60)
    canvas.shape(inner, pink, None)
    inner_mask = canvas.mask_of(inner)
    inner_shade, inner_shade_pen = canvas.new_mask()
    canvas.ellipse(92, 34, 8, 12, 255, inner_shade_pen)
    canvas.glaze(pink_dark, inner_shade, opacity=0.8, blur=2.5, clip=inner_mask)
    canvas.line(spline([(72, 40), (78, 44), (88, 44)], closed=False), 1.2,
                mix(ink, fur, 0.3))

    # Eye, nose, mouth and whiskers.
    canvas.ellipse(43, 61, 4.3, 4.8, (36, 28, 48))
    canvas.dot(41.6, 59.3, 1.4, (255, 255, 255))
    canvas.shape(ellipse_points(11.5, 78, 4.6, 4.0, steps=30), pink, pink_ink, 1.0)
    canvas.dot(10.2, 76.7, 1.2, (255, 220, 228))
    canvas.line(spline([(15, 84), (20, 87), (26, 87)], closed=False), 0.9, ink)
    return canvas.result()


def draw_mouse_dead(density):
    w, h = DEAD_SIZE
    canvas = Canvas(w, h, density)
    fur = (204, 204, 204)
    belly = (234, 234, 234)
    shadow = (158, 158, 158)
    ink = (76, 76, 76)
    limb = (184, 184, 184)
    paw = (170, 170, 170)
    outline_width = 1.5

    # Tail, curling back at the right.
    tail = spline([(192, 68), (210, 70), (226, 66), (238, 56), (242, 44),
                   (236, 33), (225, 30), (216, 35), (216, 44), (224, 48)],
                  closed=False, steps=14)
    canvas.stroke(tail, 8.0, 3.2, ink)
    canvas.stroke(tail, 5.6, 1.4, limb)

    # Legs sticking up: hip (hidden in the body), knee, ankle, toes.
    legs = (((60, 50), (56, 32), (53, 16), (51, 5), 6.5, 4.6),
            ((82, 46), (88, 30), (88, 16), (90, 5), 6.5, 4.6),
            ((146, 44), (141, 26), (139, 16), (135, 4), 9.0, 5.2),
            ((174, 48), (182, 30), (183, 17), (187, 5), 9.0, 5.2))
    for layer in ("ink", "fill"):
        for hip, knee, ankle, toe, w0, w1 in legs:
            draw_limb(canvas, [hip, knee, ankle], w0, w1, limb, ink, layer)
            draw_paw(canvas, ankle, toe, w1 - 0.6, paw, ink, toes=4, layer=layer)

    # Whiskers, coming out from behind the snout.
    whisker = (96, 96, 96)
    for end, mid in (((1.5, 56), (10, 62)), ((0.8, 68), (9, 69)),
                     ((1.5, 80), (10, 76)), ((6, 90), (12, 80))):
        pts = spline([(18, 70), mid, end], closed=False, steps=8)
        canvas.stroke(pts, 1.1, 0.45, whisker)

    # Ear, hanging from the back of the head (which is underneath).
    ear = ellipse_points(48, 89, 11, 8.5, angle_deg=-12, steps=50)
    canvas.shape(ear, mix(fur, shadow, 0.5), ink, outline_width)
    canvas.shape(ellipse_points(48.5, 91, 7, 5, angle_deg=-12, steps=40),
                 mix(shadow, ink, 0.25), None)

    body_pts = spline([
        (7, 70), (12, 61), (22, 55), (36, 52), (50, 50), (66, 45), (92, 39),
        (124, 36), (156, 37), (182, 42), (198, 52), (203, 65), (198, 78),
        (184, 88), (158, 95), (124, 97), (92, 95), (68, 90), (52, 86),
        (36, 84), (22, 80), (13, 76)], steps=12)
    body = canvas.mask_of(body_pts)
    canvas.polygon(body_pts, fur)
    top, top_pen = canvas.new_mask()
    canvas.ellipse(122, 42, 78, 13, 255, top_pen)
    canvas.ellipse(32, 58, 22, 6, 255, top_pen)
    canvas.glaze(belly, top, opacity=1.0, blur=6, clip=body)
    low, low_pen = canvas.new_mask()
    canvas.polygon([(0, 86), (80, 88), (200, 76), (210, 102), (0, 102)], 255, low_pen)
    canvas.glaze(shadow, low, opacity=0.8, blur=7, clip=body)
    canvas.outline(body_pts, outline_width, ink)
    # Neck fold.
    canvas.line(spline([(58, 54), (56, 64), (58, 74)], closed=False), 1.0,
                mix(ink, fur, 0.55))

    # Eye drawn as a cross "+", nose and mouth.
    ex, ey = 29, 68
    canvas.line([(ex - 3.6, ey), (ex + 3.6, ey)], 1.5, (38, 38, 38))
    canvas.line([(ex, ey - 3.6), (ex, ey + 3.6)], 1.5, (38, 38, 38))
    canvas.shape(ellipse_points(8.5, 70, 4.0, 3.4, steps=30), (112, 112, 112),
                 ink, 1.0)
    canvas.line(spline([(12, 76), (17, 79), (23, 79)], closed=False), 0.9, ink)
    return canvas.result()
