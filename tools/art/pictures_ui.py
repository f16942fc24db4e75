"""The relic cards: the paper card the choice overlay lays each relic on, and one small
cut-paper emblem per relic kind, drawn in the icon slot at 120 x 120."""
import math

import palette as P
from svg import Art, circle_d, ellipse_pts, poly, polyline, rotate, smooth, smooth_open

# The card background fills the card inset by 3 px: 294 x 316 drawn, rasterised at twice that.
CARD_W, CARD_H = 294, 316
ICON = 120  # design units of an emblem; rasterised at 240 px


def card_bg():
    """A sheet of cream card with a deckled edge, a faint ruled frame and corner sprigs."""
    a = Art("card_bg", CARD_W * 2, CARD_H * 2, CARD_W, CARD_H, drawn_h=CARD_H, fig_h=120)
    w, h, r = CARD_W, CARD_H, 11
    edge = []
    # A rounded rectangle traced with small hand-cut wobbles.
    corners = [(w - r, r, -90), (w - r, h - r, 0), (r, h - r, 90), (r, r, 180)]
    for cx, cy, a0 in corners:
        for i in range(5):
            ang = math.radians(a0 + 90 * i / 4)
            edge.append((cx + r * math.cos(ang), cy + r * math.sin(ang)))
        # the straight run to the next corner
    edge = _with_edges(edge, a)
    # One shade: the lower edge of the card curls away from the light a little.
    shade = smooth_open([(-4, h - 12), (w * 0.3, h - 15), (w * 0.7, h - 11), (w + 4, h - 14)]) + \
        " L%d,%d L%d,%d Z" % (w + 4, h + 4, -4, h + 4)
    a.piece(poly(edge), P.CREAM, shade=shade, ink=False, rim=False)
    # The ruled frame, pressed lightly into the card.
    inset = 12
    frame = [(inset, inset + 6), (inset + 6, inset), (w - inset - 6, inset), (w - inset, inset + 6),
             (w - inset, h - inset - 6), (w - inset - 6, h - inset), (inset + 6, h - inset), (inset, h - inset - 6)]
    a.line(poly(frame), width=1.1, color=P.SEPIA[1], opacity=0.55)
    # Sprigs in the lower corners (the card's number sits in the upper left): a leaf pair and a dot.
    for cx, cy, ang in [(w - inset - 12, h - inset - 12, 180), (inset + 12, h - inset - 12, 270)]:
        leaf = rotate([(0, 0), (10, -4), (18, 0), (10, 4)], ang + 45, 0, 0)
        leaf2 = rotate([(0, 0), (10, -4), (18, 0), (10, 4)], ang + 45 + 50, 0, 0)
        a.flat(smooth([(cx + x * 0.8, cy + y * 0.8) for x, y in leaf], tension=0.7), P.SEPIA[0], opacity=0.5)
        a.flat(smooth([(cx + x * 0.6, cy + y * 0.6) for x, y in leaf2], tension=0.7), P.ROSE[0], opacity=0.45)
        a.dot(cx, cy, 2.2, P.SEPIA[1], opacity=0.6)
    return a


def _with_edges(corner_pts, a):
    """Joins the corner arcs with slightly wavering straight runs."""
    out = []
    n = len(corner_pts)
    per = 5
    for c in range(4):
        arc = corner_pts[c * per:(c + 1) * per]
        out.extend(arc)
        x0, y0 = arc[-1]
        x1, y1 = corner_pts[((c + 1) * per) % n]
        for i in range(1, 8):
            t = i / 8
            out.append((x0 + (x1 - x0) * t + a.rng.uniform(-0.6, 0.6), y0 + (y1 - y0) * t + a.rng.uniform(-0.6, 0.6)))
    return out


# ---- emblems ----------------------------------------------------------------------

def _art(name):
    return Art(name, ICON * 2, ICON * 2, ICON, ICON, drawn_h=ICON, fig_h=86)


def _drop(a, cx, cy, s, colors, tilt=0):
    pts = [(0, -1.25), (0.55, -0.2), (0.7, 0.35), (0.4, 0.85), (0, 1.0), (-0.4, 0.85), (-0.7, 0.35), (-0.55, -0.2)]
    pts = rotate([(cx + x * s, cy + y * s) for x, y in pts], tilt, cx, cy)
    a.piece(smooth(pts, tension=0.8), colors, shade=(s * 0.18, -s * 0.12),
            hi=circle_d(cx - s * 0.25, cy + s * 0.1, s * 0.16))


def _blob(a, cx, cy, rx, ry, colors, wobble=0.05):
    a.piece(smooth(a.blob(cx, cy, rx, ry, wobble=wobble)), colors, shade=(rx * 0.12, -ry * 0.12))


def drip():
    a = _art("drip")
    # A running shoe's sole sweeping right, dropping paint behind it.
    a.piece(smooth([(44, 40), (88, 44), (100, 56), (96, 66), (48, 66), (38, 56)], tension=0.7), P.ROSE, shade=(0, -4))
    a.line(smooth_open([(48, 58), (92, 60)]), color=P.INK_SOFT)
    for x0 in (16, 22, 28):
        a.line(polyline([(x0, 44 + (x0 - 16)), (x0 + 14, 44 + (x0 - 16))]), color=P.INK_SOFT)
    _drop(a, 40, 88, 9, P.PAINT_RED)
    _drop(a, 62, 96, 8, P.PAINT_YELLOW)
    _drop(a, 84, 88, 9, P.PAINT_BLUE)
    return a


def tension():
    a = _art("tension")
    # A wobbling slime drop with a shine and a kick mark.
    a.piece(smooth([(30, 86), (36, 58), (60, 36), (84, 58), (90, 86), (60, 96)], tension=0.9), P.PAINT_BLUE,
            shade=(6, -5), hi=smooth([(44, 56), (52, 48), (56, 52), (48, 62)]))
    a.dot(52, 72, 3.2)
    a.dot(68, 72, 3.2)
    a.line(smooth_open([(54, 82), (60, 85), (66, 82)]))
    for y in (40, 54, 68):
        a.line(polyline([(100, y), (112, y - 6)]), color=P.INK_SOFT)
    return a


def overflow():
    a = _art("overflow")
    # A palette brimming over, two colours meeting in mid-air.
    a.piece(smooth(a.blob(56, 70, 42, 28, wobble=0.03)), P.WOOD, shade=(4, -4))
    a.piece(circle_d(40, 72, 7), P.CREAM, ink_w=a.ink * 0.6)
    _blob(a, 56, 60, 9, 7, P.PAINT_RED)
    _blob(a, 76, 66, 9, 7, P.PAINT_YELLOW)
    _drop(a, 74, 24, 9, P.PAINT_RED, tilt=30)
    _drop(a, 96, 30, 9, P.PAINT_YELLOW, tilt=-30)
    a.piece(poly([(84, 14), (88, 22), (97, 20), (90, 27), (94, 35), (85, 30), (78, 36), (80, 27), (72, 22), (81, 21)]),
            P.CARAMEL)
    return a


def spray():
    a = _art("spray")
    # A nozzle fanning five thin streaks.
    a.piece(poly([(12, 52), (36, 50), (40, 60), (36, 70), (12, 68)]), P.SILVER, shade=(0, -4))
    for i, ang in enumerate((-32, -16, 0, 16, 32)):
        end = rotate([(104, 60)], ang, 40, 60)[0]
        a.line(polyline([(42, 60), end]), width=3.4, color=[P.PAINT_RED, P.PAINT_YELLOW, P.PAINT_BLUE][i % 3][0])
        a.dot(end[0], end[1], 4.4, [P.PAINT_RED, P.PAINT_YELLOW, P.PAINT_BLUE][i % 3][0])
    return a


def aerosol():
    a = _art("aerosol")
    # A spray can breathing out a cone of mist.
    a.piece(smooth([(22, 44), (46, 44), (48, 104), (20, 104)], tension=0.3), P.TEAL, shade=(5, 0),
            hi=poly([(26, 50), (31, 50), (31, 98), (26, 98)]))
    a.piece(poly([(28, 32), (40, 32), (42, 44), (26, 44)]), P.SILVER)
    a.piece(poly([(40, 30), (50, 30), (50, 36), (40, 36)]), P.SILVER, ink_w=a.ink * 0.6)
    a.piece(poly([(52, 33), (108, 8), (112, 58)]), P.NEUTRAL, ink=False, rim=False, opacity=0.9)
    for x, y, r, c in [(72, 26, 5, P.PAINT_BLUE), (88, 20, 6, P.PAINT_RED), (92, 40, 5, P.PAINT_YELLOW),
                       (104, 28, 4, P.PAINT_BLUE), (78, 38, 3.5, P.PAINT_RED)]:
        a.dot(x, y, r, c[0])
    return a


def roller():
    a = _art("roller")
    # A paint roller leaving a thick stripe.
    a.piece(poly([(10, 82), (110, 74), (110, 104), (10, 110)]), P.PAINT_RED, ink=False, rim=False, opacity=0.85)
    a.piece(smooth([(30, 30), (96, 30), (100, 40), (96, 52), (30, 52), (26, 40)], tension=0.5), P.PAINT_RED,
            shade=(0, -5), hi=poly([(34, 33), (90, 33), (90, 37), (34, 37)]))
    a.limb([(96, 42), (108, 42), (108, 66), (62, 66), (62, 80)], 4, P.SILVER)
    a.piece(smooth([(56, 78), (68, 78), (70, 110), (54, 110)], tension=0.4), P.WOOD, shade=(3, 0))
    return a


def crystal():
    a = _art("crystal")
    # Three shards of set paint standing together.
    a.piece(poly([(56, 14), (74, 40), (70, 100), (46, 100), (42, 40)]), P.LILAC, shade=poly([(58, 14), (74, 40), (70, 100), (58, 100)]),
            hi=poly([(50, 40), (55, 24), (56, 90), (50, 90)]))
    a.piece(poly([(26, 46), (40, 60), (40, 102), (22, 102), (18, 62)]), P.TEAL, shade=poly([(30, 50), (40, 60), (40, 102), (30, 102)]))
    a.piece(poly([(88, 40), (102, 58), (98, 102), (78, 102), (76, 58)]), P.GLASS, shade=poly([(90, 44), (102, 58), (98, 102), (90, 102)]))
    a.line(polyline([(14, 104), (106, 104)]), width=2)
    return a


def _brush(a, tip_colors, angle=-35):
    handle = rotate([(18, 56), (70, 52), (70, 64), (18, 62)], angle, 60, 60)
    ferrule = rotate([(70, 50), (82, 49), (82, 67), (70, 66)], angle, 60, 60)
    a.piece(smooth(handle, tension=0.4), P.WOOD, shade=(0, -3))
    a.piece(poly(ferrule), P.SILVER)
    tip = rotate([(82, 49), (100, 52), (112, 58), (100, 64), (82, 67)], angle, 60, 60)
    if len(tip_colors) == 1:
        a.piece(smooth(tip, tension=0.7), tip_colors[0], shade=(0, -3))
    else:
        upper = rotate([(82, 49), (100, 52), (112, 58), (82, 58)], angle, 60, 60)
        lower = rotate([(82, 58), (112, 58), (100, 64), (82, 67)], angle, 60, 60)
        a.piece(smooth(tip, tension=0.7), tip_colors[0], marks=[(poly(lower), tip_colors[1][0])],
                hi=poly(upper) if False else None)


def catalyst():
    a = _art("catalyst")
    _brush(a, [P.PAINT_YELLOW])
    # Sparks of a quickened reaction.
    for cx, cy, s in [(30, 28, 9), (94, 82, 7), (26, 84, 6)]:
        star = []
        for i in range(8):
            r = s if i % 2 == 0 else s * 0.38
            ang = math.pi * i / 4
            star.append((cx + r * math.cos(ang), cy + r * math.sin(ang)))
        a.piece(poly(star), P.GOLD, ink_w=a.ink * 0.6)
    return a


def fuse():
    a = _art("fuse")
    # A caramel bomb on a long curling fuse, the spark racing along.
    _blob(a, 44, 76, 28, 26, P.CARAMEL)
    a.piece(poly([(58, 48), (70, 40), (76, 48), (64, 56)]), P.SILVER, ink_w=a.ink * 0.7)
    a.line(smooth_open([(72, 44), (86, 30), (80, 18), (96, 14), (104, 24)]), width=3, color=P.INK_SOFT)
    star = []
    for i in range(10):
        r = 11 if i % 2 == 0 else 4.5
        ang = math.pi * i / 5
        star.append((104 + r * math.cos(ang), 24 + r * math.sin(ang)))
    a.piece(poly(star), P.FIRE)
    return a


def purity():
    a = _art("purity")
    # One clear drop in a ring: a colour at its strongest.
    a.piece(circle_d(60, 62, 40), P.CREAM, ink_w=a.ink * 0.8)
    a.line(circle_d(60, 62, 32), width=1.6, color=P.PAINT_BLUE[1])
    _drop(a, 60, 64, 20, P.PAINT_BLUE)
    return a


def delay():
    a = _art("delay")
    # A pocket watch whose hand holds back.
    a.piece(circle_d(60, 66, 38), P.GOLD, shade=(4, -4))
    a.piece(circle_d(60, 66, 30), P.CREAM, ink_w=a.ink * 0.7)
    a.piece(poly([(54, 20), (66, 20), (66, 28), (54, 28)]), P.GOLD)
    for i in range(12):
        ang = 2 * math.pi * i / 12
        a.dot(60 + 25 * math.cos(ang), 66 + 25 * math.sin(ang), 1.6, P.INK_SOFT)
    a.line(polyline([(60, 66), (60, 44)]), width=3)
    a.line(polyline([(60, 66), (74, 72)]), width=3)
    a.dot(60, 66, 3)
    return a


def recoil():
    a = _art("recoil")
    # A heeled boot kicked back, arcs of the push behind it.
    a.piece(smooth([(46, 22), (70, 22), (72, 70), (96, 78), (98, 94), (44, 94), (40, 60)], tension=0.5), P.ROSE,
            shade=(5, -4))
    a.piece(poly([(44, 94), (60, 94), (60, 104), (46, 104)]), P.WOOD, ink_w=a.ink * 0.7)
    for r in (14, 22, 30):
        a.line(smooth_open([(30 - r * 0.3, 58 - r), (30 - r, 64), (30 - r * 0.3, 70 + r)]), color=P.INK_SOFT,
               width=2.2)
    return a


def trail():
    a = _art("trail")
    # Faint painted footprints walking up the page.
    for i, (cx, cy, c) in enumerate([(40, 96, P.PAINT_RED), (74, 74, P.PAINT_YELLOW), (44, 46, P.PAINT_BLUE),
                                     (78, 22, P.PAINT_RED)]):
        sole = rotate(ellipse_pts(cx, cy, 9, 14, n=12), 12 if i % 2 else -12, cx, cy)
        a.piece(smooth(sole), (c[0], c[1], c[2]), ink_w=a.ink * 0.6, opacity=0.8)
        for k in range(3):
            a.dot(cx - 6 + 6 * k, cy - 19, 2.6, c[0], opacity=0.85)
    return a


def dilute():
    a = _art("dilute")
    # A drop of clear water falling into a patch of paint and thinning it.
    a.piece(smooth(a.blob(60, 88, 44, 18, wobble=0.06)), P.PAINT_RED, ink=False, opacity=0.9)
    a.piece(smooth(a.blob(60, 88, 26, 10, wobble=0.05)), ("#f6b9b6", "#f6b9b6", "#ffffff"), ink=False, rim=False)
    a.line(smooth_open([(28, 88), (42, 80), (60, 78), (78, 80), (92, 88)]), width=1.6, color=P.INK_SOFT)
    _drop(a, 60, 38, 18, P.GLASS)
    return a


def cancel():
    a = _art("cancel")
    # An eraser rubbing out two overlapping blots.
    a.piece(circle_d(42, 74, 22), P.PAINT_BLUE, ink=False, opacity=0.8)
    a.piece(circle_d(68, 80, 22), P.PAINT_YELLOW, ink=False, opacity=0.8)
    eraser = rotate([(44, 30), (96, 30), (96, 56), (44, 56)], -28, 70, 44)
    band = rotate([(44, 30), (62, 30), (62, 56), (44, 56)], -28, 70, 44)
    a.piece(poly(eraser), P.ROSE, shade=(0, -4), marks=[(poly(band), P.TEAL[0])])
    for x, y in [(30, 104), (40, 108), (50, 104)]:
        a.dot(x, y, 2.4, P.ROSE[1])
    return a


def funnel():
    a = _art("funnel")
    # A wide tin funnel pouring a broad splash.
    a.piece(poly([(18, 22), (102, 22), (68, 66), (68, 82), (52, 82), (52, 66)]), P.SILVER,
            shade=poly([(64, 22), (102, 22), (68, 66), (68, 82), (60, 82), (60, 22)]))
    a.piece(poly([(16, 18), (104, 18), (102, 26), (18, 26)]), P.SILVER, ink_w=a.ink * 0.7)
    a.piece(smooth(a.blob(60, 100, 40, 10, wobble=0.08)), P.PAINT_YELLOW, ink_w=a.ink * 0.7)
    a.line(polyline([(60, 84), (60, 92)]), width=4, color=P.PAINT_YELLOW[0])
    return a


def hourglass():
    a = _art("hourglass")
    # The kitchen sand-glass, caramel running slow.
    a.piece(poly([(28, 12), (92, 12), (92, 22), (28, 22)]), P.WOOD)
    a.piece(poly([(28, 98), (92, 98), (92, 108), (28, 108)]), P.WOOD)
    glass = [(34, 22), (86, 22), (84, 36), (64, 58), (64, 62), (84, 84), (86, 98), (34, 98), (36, 84), (56, 62),
             (56, 58), (36, 36)]
    sand_top = poly([(42, 40), (78, 40), (62, 58), (58, 58)])
    sand_bot = poly([(40, 98), (80, 98), (74, 86), (60, 78), (46, 86)])
    a.piece(poly(glass), P.GLASS, marks=[(sand_top, P.CARAMEL[0]), (sand_bot, P.CARAMEL[0])])
    a.line(polyline([(60, 60), (60, 80)]), width=1.6, color=P.CARAMEL[1])
    return a


def double_dip():
    a = _art("double_dip")
    # A brush dipped in two colours at once.
    _brush(a, [P.PAINT_RED, P.PAINT_BLUE], angle=-40)
    _drop(a, 86, 96, 8, P.PAINT_RED)
    _drop(a, 104, 84, 7, P.PAINT_BLUE)
    return a


def ember():
    a = _art("ember")
    # A glowing coal with a flame curling up from it.
    flame = [(60, 14), (74, 38), (86, 58), (82, 80), (60, 90), (38, 80), (34, 58), (48, 42)]
    a.piece(smooth(flame, tension=0.8), P.FIRE, shade=(5, -3),
            hi=smooth([(60, 46), (68, 62), (64, 78), (56, 78), (52, 62)], tension=0.8))
    a.piece(smooth(a.blob(60, 94, 30, 12, wobble=0.1)), ("#6b4b45", "#4d3431", "#8c6860"), shade=(0, -3))
    for x, y in [(44, 92), (62, 96), (76, 90)]:
        a.dot(x, y, 2.6, P.FIRE[0])
    return a


EMBLEMS = [drip, tension, overflow, spray, aerosol, roller, crystal, catalyst, fuse, purity, delay, recoil, trail,
           dilute, cancel, funnel, hourglass, double_dip, ember]

PICTURES = [("ui/card_bg.svg", card_bg, CARD_W, CARD_H, None)] + [
    ("ui/card_icons/%s.svg" % f.__name__, f, ICON, ICON, None) for f in EMBLEMS]
