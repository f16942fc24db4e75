"""Products of the paint and the props of the rooms."""
import math

import palette as P
from svg import (Art, arc_pts, circle_d, ellipse_pts, fmt, move, poly, polyline, rotate, smooth,
                 smooth_open)


def caramel_bomb():
    """A ball of hot caramel with a sugar-twist wick; stands on its own puddle."""
    a = Art("caramel_bomb", 492, 638, 77.1, 100, drawn_h=48)
    cx = 38.55
    # The puddle it sits in, and a drip running down into it.
    a.piece(smooth(a.blob(cx, 93.5, 33, 5.2, n=12, wobble=0.05)), P.CARAMEL, shade=(0, 2.2))
    body = a.blob(cx, 62, 30.5, 29.5, n=16, wobble=0.025)
    # A drip on the right side is part of the cut.
    body = body[:1] + [(cx + 31, 70), (cx + 29.5, 84), (cx + 26, 86), (cx + 24.5, 80)] + body[2:]
    swirl = smooth([(cx - 26, 54), (cx - 8, 44), (cx + 10, 47), (cx + 28, 60), (cx + 27, 66), (cx + 10, 55),
                    (cx - 8, 52), (cx - 25, 61)], tension=0.8)
    a.piece(smooth(body), P.CARAMEL, shade=(4.5, 5),
            hi=smooth(a.blob(cx - 13, 47, 7, 4.4, n=9, wobble=0.06, start=-0.5)),
            marks=[(swirl, P.CARAMEL[2])])
    # Sugar twist on top: a little wrapped knot, then the wick.
    a.piece(smooth([(cx - 7, 34), (cx - 3, 26), (cx + 4, 26), (cx + 8, 34), (cx, 36.5)]), P.GOLD, shade=(1.5, 1.5))
    a.line(smooth_open([(cx + 1, 27), (cx + 2, 18), (cx + 9, 11), (cx + 15, 10)]), width=a.ink * 1.35, rim=True)
    # The spark: the only hot colour, a small star.
    star = []
    for i in range(10):
        r = 7.5 if i % 2 == 0 else 3.2
        ang = -math.pi / 2 + i * math.pi / 5 + 0.2
        star.append((cx + 17 + r * math.cos(ang), 8.5 + r * math.sin(ang)))
    a.piece(poly(star), P.FIRE, ink_w=a.ink * 0.7, hi=circle_d(cx + 17, 8.5, 2.2))
    return a


def ceramic_shard():
    """A chip of a broken cup: one curved rim, jagged breaks."""
    a = Art("ceramic_shard", 1505, 1284, 117.2, 100, drawn_h=8.53)
    pts = [(10, 74), (30, 30), (50, 12), (66, 24), (82, 16), (108, 40), (96, 58), (104, 76), (70, 90), (40, 84)]
    a.piece(poly(a.jitter(pts, 2)), P.NEUTRAL, shade=(7, 9),
            hi=poly([(34, 34), (50, 20), (56, 30), (40, 46)]))
    return a


def vine_segment():
    """One piece of stem, 32 x 24 at 1x; drawn end to end every 30 px, so its ends stay open."""
    a = Art("vine_segment", 32, 24, 32, 24, drawn_h=24, fig_h=24)
    a.ink = 1.3
    a.rim = 0.9

    def edge(y0):
        return [(x, y0 + 0.7 * math.sin(2 * math.pi * x / 32)) for x in range(-1, 35, 3)]

    def band(upper, lower):
        return "M" + " L".join("%s,%s" % (fmt(x), fmt(y)) for x, y in upper + lower[::-1]) + " Z"
    top, bot = edge(6.5), edge(17.5)
    a._rim.append('<path d="%s" fill="%s"/>' % (band(move(top, 0, -1.5), move(bot, 0, 1.5)), P.RIM))
    a.flat(band(top, bot), P.NEUTRAL[0])
    a.flat(band(move(bot, 0, -3.4), bot), P.NEUTRAL[1])
    a.line(polyline(move(top, 0, 2.0)), width=1.1, color=P.NEUTRAL[2])
    # Joints of the stalk, and a tendril curling off the top.
    for x in (9, 23):
        a.line(smooth_open([(x - 1.2, 7.6), (x + 0.6, 12), (x - 0.6, 16.4)]), width=0.8, color=P.INK_SOFT)
    a.line(smooth_open([(16, 6.6), (17.4, 3.4), (20.4, 1.8), (22.6, 3), (21.6, 5), (19.9, 4.1)]),
           width=1.1, rim=True)
    # A thorn on the underside.
    a.piece(poly([(26.5, 17.8), (30.5, 17.6), (29.8, 21.6)]), P.NEUTRAL, ink_w=0.9, rim=False)
    a.line(polyline(top), width=a.ink, rim=False)
    a.line(polyline(bot), width=a.ink, rim=False)
    return a


def vine_leaf():
    """A leaf, 12 x 14 at 1x, standing up from the stem."""
    a = Art("vine_leaf", 12, 14, 12, 14, drawn_h=14, fig_h=14)
    a.ink = 1.1
    a.rim = 0.8
    a.piece(smooth([(9.2, 0.9), (10.9, 4.6), (9.9, 9.2), (6.2, 12.4), (2.4, 10.6), (1.3, 6.8), (3.6, 3.4)],
                   tension=0.85), P.NEUTRAL,
            shade=smooth([(7.4, 4), (10.9, 4.6), (9.9, 9.2), (6.2, 12.4), (6.2, 8.6)]))
    a.line(smooth_open([(5.4, 13.4), (6.2, 9), (8.4, 3.2)]), width=0.8)
    return a


def vine_fire():
    """A flame on a burning point, 18 x 20 at 1x, in its own colours."""
    a = Art("vine_fire", 18, 20, 18, 20, drawn_h=20, fig_h=20)
    a.ink = 1.2
    a.rim = 0.8
    outer = [(9, 1.2), (11.5, 6), (14.2, 4.2), (15.6, 10), (16.4, 14.5), (13.5, 18.6), (9, 19.2),
             (4.5, 18.6), (1.8, 14.6), (2.6, 9.5), (4.6, 6.8), (6.2, 8.6)]
    a.piece(smooth(outer, tension=0.8), P.FIRE, shade=(1.2, 1.6))
    inner = [(9, 8), (11.4, 12.5), (12, 16), (9, 17.6), (6, 16), (6.8, 12.4)]
    a.piece(smooth(inner), ("#ffe07a", "#f7c24a", "#fff6c8"), ink_w=0.7, rim=False)
    return a


def void_hole():
    """A hole torn through the page: the dark between the pages, a curled paper lip.

    The painted hole is a circle of radius 1350 / 2 px about the centre of the 2048 canvas;
    the drawing sizes the picture so that this circle is the hole's own radius.
    """
    a = Art("void_hole", 2048, 2048, 100, 100, drawn_h=100)
    c = 50.0
    r = 1350 / 2048 * 100 / 2
    n = 72
    inner = []
    outer = []
    for i in range(n):
        ang = 2 * math.pi * i / n
        ri = r * (1.0 + (0.035 if i % 2 else -0.005) + a.rng.uniform(-0.012, 0.012))
        ro = r * (1.13 + (0.05 if i % 3 == 0 else 0.0) + a.rng.uniform(-0.02, 0.03))
        inner.append((c + ri * math.cos(ang), c + ri * math.sin(ang)))
        ro_ang = ang + a.rng.uniform(-0.02, 0.02)
        outer.append((c + ro * math.cos(ro_ang), c + ro * math.sin(ro_ang)))
    # Scraps of paper on their way in.
    for k in range(5):
        ang = 2 * math.pi * k / 5 + 0.4
        dist = r * (1.27 + 0.13 * ((k * 3) % 4) / 3)
        x, y = c + dist * math.cos(ang), c + dist * math.sin(ang)
        s = 1.8 + (k % 3) * 0.6
        scrap = rotate([(x - s, y - s * 0.6), (x + s, y - s * 0.8), (x + s * 0.7, y + s * 0.7), (x - s * 0.8, y + s * 0.5)],
                       math.degrees(ang) + 30 * k, x, y)
        a.piece(poly(scrap), P.CREAM, ink_w=a.ink * 0.4, rim=False)
    # The torn lip: paper curling over into the dark.
    lip = poly(outer) + " " + poly(inner[::-1])
    a.piece(lip, P.CREAM, shade=poly(scale_ring(inner, c, 1.06)) + " " + poly(inner[::-1]))
    # The dark itself, with a slow lilac swirl and a few specks of lost colour.
    swirl = []
    for arm in range(3):
        pts = []
        for j in range(14):
            t = j / 13
            ang = arm * 2 * math.pi / 3 + t * 4.2
            rr = r * (0.95 - 0.85 * t)
            pts.append((c + rr * math.cos(ang), c + rr * math.sin(ang)))
        swirl.append(pts)
    a.piece(poly(inner), P.VOID, ink_w=a.ink * 0.6, rim=False,
            marks=[(smooth(ellipse_pts(c, c, r * 0.55, r * 0.55, 12)), P.VOID[1])])
    for pts in swirl:
        a.line(smooth_open(pts), width=1.4, color=P.LILAC[1], opacity=0.7)
    for k, (dx, dy) in enumerate([(-9, -12), (12, -5), (4, 14), (-14, 8), (2, -3)]):
        a.dot(c + dx, c + dy, 0.9 if k % 2 else 0.6, fill=P.LILAC[2], opacity=0.8)
    return a


def scale_ring(points, c, f):
    return [(c + (x - c) * f, c + (y - c) * f) for x, y in points]


def teacup():
    """A tea-party cup on its saucer, handle to the right, steam curling up."""
    a = Art("teacup", 2017, 2002, 100, 99.26, drawn_h=54, fig_h=92)
    cx = 48
    # Saucer.
    a.piece(smooth(a.blob(cx + 2, 89.5, 46, 7.4, n=14, wobble=0.02)), P.CREAM, shade=(0, 2.6),
            marks=[(smooth(ellipse_pts(cx + 2, 87.6, 30, 3.6, 12)), P.CREAM[1])])
    # Handle, behind the cup: a ring cut from one sheet.
    hx, hy = cx + 36, 55
    ring = smooth(a.blob(hx, hy, 13, 14.5, n=12, wobble=0.02)) + " " + smooth(
        ellipse_pts(hx - 1, hy, 6.2, 7.6, 10)[::-1])
    a.piece(ring, P.CREAM, shade=(2, 2.5))
    # Foot.
    a.piece(poly([(cx - 12, 80), (cx + 12, 80), (cx + 14, 87), (cx - 14, 87)]), P.CREAM, shade=(0, 2))
    # The cup: a rose band with cream dots, a gold lip.
    body = [(cx - 36, 36), (cx - 18, 38.5), (cx, 39.2), (cx + 18, 38.5), (cx + 36, 36), (cx + 35, 50),
            (cx + 28, 67), (cx + 14, 80), (cx - 14, 80), (cx - 28, 67), (cx - 35, 50)]
    band = poly([(0, 49), (100, 49), (100, 58), (0, 58)])
    dots = [(circle_d(cx + dx, 53.5, 1.7), P.CREAM[0]) for dx in (-27, -18, -9, 0, 9, 18, 27)]
    a.piece(smooth(body, tension=0.9), P.CREAM, shade=(5, 3),
            hi=smooth(a.blob(cx - 24, 62, 3.2, 8, n=8, wobble=0.05)),
            marks=[(band, P.ROSE[0])] + dots)
    # The opening, tea inside, and the gold lip round it.
    a.piece(smooth(ellipse_pts(cx, 36, 36, 7.2, 16)), P.GOLD, ink_w=a.ink)
    a.piece(smooth(ellipse_pts(cx, 36.6, 31.5, 5.2, 16)), P.SEPIA, rim=False, ink_w=a.ink * 0.6,
            shade=(0, -1.6))
    # Steam.
    for sx, h in ((cx - 10, 0), (cx + 8, 3)):
        a.line(smooth_open([(sx, 28 - h), (sx - 4, 21 - h), (sx + 2, 14 - h), (sx - 2, 7 - h)]),
               width=a.ink * 0.9, color=P.SILVER[1], opacity=0.85)
    return a


def white_rose():
    """A round white bloom with two leaves: reads as a rose squeezed square or not."""
    a = Art("white_rose", 614, 495, 124.04, 100, drawn_h=52, fig_h=100)
    cx, cy = 62, 48
    leaf_c = ("#c8c5c0", "#a4a09b", "#e4e2de")
    for sgn in (-1, 1):
        tip = (cx + sgn * 58, cy + 34)
        leaf = [(cx + sgn * 20, cy + 30), (cx + sgn * 38, cy + 22), tip, (cx + sgn * 36, cy + 44),
                (cx + sgn * 18, cy + 42)]
        a.piece(smooth(leaf), leaf_c, shade=(0, 3))
        a.line(smooth_open([(cx + sgn * 20, cy + 36), (cx + sgn * 38, cy + 34), (tip[0] - sgn * 4, tip[1])]),
               width=a.ink * 0.5)
    # Outer petals, then a middle ring, then the cupped heart with its spiral.
    R = 40
    for i in range(6):
        ang = math.radians(-90 + i * 60 + 15)
        px, py = cx + math.cos(ang) * R * 0.48, cy + math.sin(ang) * R * 0.44
        pts = rotate(a.blob(px, py, R * 0.58, R * 0.43, n=12, wobble=0.04), math.degrees(ang), px, py)
        a.piece(smooth(pts), P.NEUTRAL, shade=(0, 3.2))
    for i in range(4):
        ang = math.radians(-45 + i * 90)
        px, py = cx + math.cos(ang) * R * 0.26, cy + math.sin(ang) * R * 0.24
        pts = rotate(a.blob(px, py, R * 0.4, R * 0.33, n=12, wobble=0.04), math.degrees(ang), px, py)
        a.piece(smooth(pts), P.NEUTRAL, shade=(0, 2.6))
    a.piece(smooth(a.blob(cx, cy - 1, R * 0.36, R * 0.32, n=12, wobble=0.03)), P.NEUTRAL, shade=(0, 2.4),
            hi=smooth(a.blob(cx - 5, cy - 7, 5, 3, n=8, wobble=0.05)))
    spiral = []
    for j in range(16):
        t = j / 15
        ang = t * 2 * math.pi * 1.55
        rr = R * 0.3 * (1 - 0.85 * t)
        spiral.append((cx + rr * math.cos(ang), cy - 1 + rr * 0.85 * math.sin(ang)))
    a.line(smooth_open(spiral), width=a.ink * 0.7)
    return a


def silver_mirror():
    """An oval looking-glass in a silver frame with a small crown: the chess gallery's mirror."""
    a = Art("silver_mirror", 424, 559, 75.85, 100, drawn_h=108, fig_h=100)
    cx, cy = 37.9, 52
    # Crown on top and a knob below.
    crown = [(cx - 9, 13), (cx - 10, 4.5), (cx - 4.5, 8.5), (cx, 2.5), (cx + 4.5, 8.5), (cx + 10, 4.5), (cx + 9, 13)]
    a.piece(poly(crown), P.GOLD, shade=(0, 2))
    a.piece(smooth(ellipse_pts(cx, 95.5, 5.5, 3.6, 10)), P.GOLD, shade=(0, 1.4))
    frame = smooth(a.blob(cx, cy, 33.5, 42, n=18, wobble=0.008))
    a.piece(frame, P.SILVER, shade=(3, 3.5))
    for ang in (0, 90, 180, 270):
        x = cx + 30 * math.cos(math.radians(ang))
        y = cy + 38.3 * math.sin(math.radians(ang))
        a.piece(circle_d(x, y, 2.6), P.GOLD, ink_w=a.ink * 0.6, rim=False)
    glass = smooth(ellipse_pts(cx, cy, 25, 33, 18))
    sheen1 = poly([(cx - 20, cy - 2), (cx + 2, cy - 30), (cx + 9, cy - 26), (cx - 14, cy + 6)])
    sheen2 = poly([(cx - 9, cy + 16), (cx + 14, cy - 14), (cx + 17, cy - 10), (cx - 6, cy + 20)])
    a.piece(glass, P.GLASS, shade=(-2.5, -3.5), hi=sheen1 + " " + sheen2, rim=False)
    return a


def wind_vent_grill():
    """The vent's grate seen from above: a silver plate with louvres and two screws."""
    a = Art("wind_vent_grill", 80, 28, 80, 28, drawn_h=14, fig_h=28)
    a.piece(smooth([(4, 4), (40, 3), (76, 4), (78, 14), (76, 24), (40, 25), (4, 24), (2, 14)], tension=0.6),
            P.SILVER, shade=(0, 2))
    for i in range(7):
        x = 14 + i * 8.7
        a.piece(poly([(x - 2.2, 8), (x + 2.2, 8), (x + 2.2, 20), (x - 2.2, 20)]), (P.INK_SOFT, P.INK, P.INK),
                ink_w=1.0, rim=False)
    for x in (7, 73):
        a.dot(x, 14, 2.1, fill=P.SILVER[1])
        a.line(polyline([(x - 1.4, 12.6), (x + 1.4, 15.4)]), width=0.8)
    return a


def wind_vent_flow():
    """One streak of moving air, tail at the left, head at the right; the drawing colours it."""
    a = Art("wind_vent_flow", 128, 8, 128, 8, drawn_h=3, fig_h=8)
    pts = [(1, 4)] + [(x, 4 - 0.4 - 2.9 * (x / 124) ** 0.6) for x in range(10, 125, 12)] + [(126, 4)] + \
          [(x, 4 + 0.4 + 2.9 * (x / 124) ** 0.6) for x in range(124, 9, -12)]
    a.flat(smooth(pts, tension=0.5), "#ffffff")
    return a


def slime_blob():
    """A round drop of paint jelly, light so the paint's tint gives it its colour."""
    a = Art("slime_blob", 1877, 1838, 102.1, 100, drawn_h=21.5, fig_h=100)
    cx, cy = 51, 55
    pts = [(cx + 2, cy - 41), (cx + 12, cy - 36), (cx + 30, cy - 30), (cx + 42, cy - 12), (cx + 46, cy + 12),
           (cx + 40, cy + 32), (cx + 20, cy + 40), (cx, cy + 41), (cx - 20, cy + 40), (cx - 40, cy + 32),
           (cx - 46, cy + 12), (cx - 42, cy - 12), (cx - 30, cy - 30), (cx - 10, cy - 36)]
    a.piece(smooth(pts), P.NEUTRAL, shade=(7, 9),
            marks=[(smooth(a.blob(cx + 22, cy + 22, 5, 3.5, n=8, wobble=0.05)), P.NEUTRAL[0])])
    return a


PICTURES = [
    # path under assets/, builder, drawn width, drawn height, tint shown on the sheet
    ("enemies/caramel_bomb.svg", caramel_bomb, 0, 48, None),
    ("environment/ceramic_shard.svg", ceramic_shard, 10, 0, "0.55,0.7,0.95"),
    ("environment/vine_segment.svg", vine_segment, 32, 24, "0.24,0.62,0.26"),
    ("environment/vine_leaf.svg", vine_leaf, 12, 14, "0.36,0.72,0.3"),
    ("environment/vine_fire.svg", vine_fire, 18, 20, None),
    ("environment/void_hole.svg", void_hole, 100, 100, None),
    ("environment/teacup.svg", teacup, 0, 54, None),
    ("environment/white_rose.svg", white_rose, 52, 52, "0.85,0.55,0.6"),
    ("environment/silver_mirror.svg", silver_mirror, 0, 108, None),
    ("environment/wind_vent_grill.svg", wind_vent_grill, 40, 14, "0.92,0.92,0.94"),
    ("environment/wind_vent_flow.svg", wind_vent_flow, 58, 3, "0.4,0.38,0.48"),
    ("environment/slime_blob.svg", slime_blob, 22, 0, "1,0.3,0.32"),
]
