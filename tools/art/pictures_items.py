"""Things the heroine carries and picks up: the paint bottles and the relic drop."""
import math

import palette as P
from svg import Art, circle_d, ellipse_pts, fmt, poly, polyline, rotate, smooth, smooth_open

# The three bottles share one canvas so the game draws them all alike.
BOTTLE_W, BOTTLE_H = 120, 150


def paint_bottle(name, paint):
    """A round glass bottle brimming with one paint, a cork, a ribbon and a paper label."""
    a = Art(name, BOTTLE_W, BOTTLE_H, BOTTLE_W, BOTTLE_H, drawn_h=26, fig_h=146)
    draw_bottle(a, paint)
    return a


def draw_bottle(a, paint):
    """Draws the bottle into a on its own 120 x 150 canvas (base at y 144, centred on x 60)."""
    cx = 60
    # Cork.
    a.piece(smooth([(cx - 11, 8), (cx + 11, 6.5), (cx + 13, 26), (cx - 13, 27)], tension=0.5), P.WOOD,
            shade=(3, 0), hi=poly([(cx - 7, 10), (cx - 3, 10), (cx - 4, 22), (cx - 8, 22)]))
    glass = [(cx - 13, 24), (cx + 13, 24), (cx + 14, 44), (cx + 34, 56), (cx + 46, 80), (cx + 46, 110),
             (cx + 34, 134), (cx, 144), (cx - 34, 134), (cx - 46, 110), (cx - 46, 80), (cx - 34, 56),
             (cx - 14, 44)]
    surface = [(-10, 62)] + [(cx - 50 + 10 * i, 62 + 3.2 * math.sin(i * 1.3)) for i in range(11)] + [(130, 62)]
    paint_d = poly(surface + [(130, 160), (-10, 160)])
    shade_d = smooth([(cx + 20, 60), (cx + 60, 70), (cx + 60, 150), (cx - 10, 150), (cx + 24, 130),
                      (cx + 36, 100)])
    a.piece(smooth(glass, tension=0.85), P.GLASS,
            marks=[(paint_d, paint[0]), (shade_d, paint[1])],
            hi=smooth([(cx - 36, 82), (cx - 30, 70), (cx - 24, 72), (cx - 30, 100), (cx - 36, 104)]))
    # The paint's meniscus line inside the glass.
    a.line(smooth_open([(cx - 38, 62), (cx - 20, 63.5), (cx, 61), (cx + 20, 63), (cx + 38, 62)]),
           width=a.ink * 0.45)
    # Ribbon round the neck.
    a.piece(poly([(cx - 15, 33), (cx + 15, 33), (cx + 15.5, 41), (cx - 15.5, 41)]), P.ROSE, ink_w=a.ink * 0.7)
    a.piece(smooth([(cx + 14, 37), (cx + 27, 30), (cx + 29, 40), (cx + 14, 38)], tension=0.6), P.ROSE,
            ink_w=a.ink * 0.7)
    # Paper label with a dab of the paint.
    lab = poly([(cx - 20, 92), (cx + 21, 90), (cx + 22, 118), (cx - 21, 120)])
    a.piece(lab, P.CREAM, shade=(0, 3), ink_w=a.ink * 0.75)
    blot = []
    for i in range(10):
        r = 8 if i % 2 == 0 else 5.4
        ang = 2 * math.pi * i / 10 + 0.3
        blot.append((cx + r * math.cos(ang), 105 + r * math.sin(ang)))
    a.piece(smooth(blot, tension=0.7), paint, ink=False, rim=False)


def paint_bottle_red():
    return paint_bottle("paint_bottle_red", P.PAINT_RED)


def paint_bottle_yellow():
    return paint_bottle("paint_bottle_yellow", P.PAINT_YELLOW)


def paint_bottle_blue():
    return paint_bottle("paint_bottle_blue", P.PAINT_BLUE)


def relic_drop():
    """A drop of gilded paint on two paper wings; the game tints it by the relic's kind."""
    a = Art("relic_drop", 1276, 670, 190.4, 100, drawn_h=32, fig_h=100)
    cx = 95.2
    wing = ("#f8f7f5", "#d2cfcc", "#ffffff")
    for sgn in (-1, 1):
        pts = [(cx + sgn * 16, 58), (cx + sgn * 30, 30), (cx + sgn * 58, 14), (cx + sgn * 88, 12),
               (cx + sgn * 84, 26), (cx + sgn * 90, 34), (cx + sgn * 78, 44), (cx + sgn * 80, 54),
               (cx + sgn * 62, 60), (cx + sgn * 56, 70), (cx + sgn * 36, 70)]
        a.piece(smooth(pts, tension=0.8), wing, shade=(0, 5))
        for k in range(3):
            a.line(smooth_open([(cx + sgn * (26 + 4 * k), 58 - 3 * k), (cx + sgn * (48 + 8 * k), 40 - 10 * k + 6),
                                (cx + sgn * (66 + 8 * k), 30 - 6 * k + 8)]), width=a.ink * 0.5)
    drop = [(cx, 8), (cx + 10, 26), (cx + 22, 48), (cx + 24, 66), (cx + 16, 84), (cx, 92), (cx - 16, 84),
            (cx - 24, 66), (cx - 22, 48), (cx - 10, 26)]
    a.piece(smooth(drop, tension=0.9), ("#e9e6e2", "#bfbbb7", "#ffffff"), shade=(6, 6),
            hi=smooth(a.blob(cx - 9, 58, 4.4, 9, n=9, wobble=0.05)))
    return a


PICTURES = [
    ("items/paint_bottle_red.svg", paint_bottle_red, 0, 26, None),
    ("items/paint_bottle_yellow.svg", paint_bottle_yellow, 0, 26, None),
    ("items/paint_bottle_blue.svg", paint_bottle_blue, 0, 26, None),
    ("items/relic_drop.svg", relic_drop, 0, 32, "0.9,0.68,0.1"),
]
