"""Pictures of the four chapter bosses: the Queen of Hearts, the Red Queen, the cook and the flood.

Each ends a chapter, so each is cut a little richer than the cast: finer detail on the
gown or apron, and one gilt accent as the only highlight. All face right, stand with their
feet on the bottom edge and their axis on the canvas's middle (the rings the game draws
round them centre there), and keep to mid-light paper so the soaked paint reads as a tint.

The story pages crop some of them: the Queen of Hearts' shouting face lies in
(30, 60, 386, 200), the Red Queen's crowned face in (28, 4, 226, 168) and her chequered hem
with its tiny pieces in (20, 415, 242, 152).
"""
import math
from contextlib import contextmanager

import figures as F
import palette as P
from svg import Art, arc_pts, circle_d, ellipse_pts, poly, polyline, smooth, smooth_open

GILT = ("#e0b658", "#b98f35", "#f7e3a4")
DRAINED = ("#f1efec", "#cdc9c5", "#ffffff")  # the white rose, all colour gone out of it
LACE = ("#f6f1e8", "#ddd3c3", "#ffffff")
CHECK_DARK = "#8e5955"
CHECK_LIGHT = "#ead7cf"
PIECE_LIGHT = ("#efe5dc", "#cbbcb0", "#fbf6f1")
PIECE_DARK = ("#8d5f5c", "#6f4744", "#a97d79")
IRON = ("#8e9696", "#727a7a", "#aab2b2")
# The bosses are cut with a finer line than the cast, for their finer detail.
FINE = 0.72


@contextmanager
def thin(a, k):
    """Small pieces (a rose, a tiny chess piece) cut with k times the line."""
    old = getattr(a, "line_px", None), a.ink
    if old[0] is not None:
        a.line_px = old[0] * k
    a.ink = old[1] * k
    try:
        yield
    finally:
        a.ink = old[1]
        if old[0] is not None:
            a.line_px = old[0]


def _heart(cx, cy, s):
    return smooth([(cx, cy + s), (cx - s * 1.2, cy - s * 0.2), (cx - s * 0.6, cy - s), (cx, cy - s * 0.45),
                   (cx + s * 0.6, cy - s), (cx + s * 1.2, cy - s * 0.2)], tension=0.8)


def _scallops(a, x0, x1, y, r, color, n=None):
    """A row of half-round lace scallops hanging from y."""
    n = n or max(2, int((x1 - x0) / (2 * r)))
    step = (x1 - x0) / n
    for i in range(n):
        cx = x0 + step * (i + 0.5)
        a.piece(smooth(arc_pts(cx, y, step * 0.5, r, 0, math.pi, 8) + [(cx - step * 0.5, y - 1)]), color,
                ink_w=a.ink * 0.45, rim=False)


# ---- the Queen of Hearts ---------------------------------------------------------------------

def queen_of_hearts():
    """Shouting, one fist raised with a rose drained white, the other on her hip."""
    a = Art("queen_of_hearts", 446, 616, 446, 616, drawn_h=82, fig_h=600)
    a.line_px = a.ink * FINE
    ax = 223.0
    gown = F.HEART
    with F.at(a, ax, 612, 600 / F.QUEEN_H):
        # The raised arm goes behind the collar, so it is cut first.
        a.limb([(110, -585), (205, -660), (250, -790)], 46, gown[0])
        # The gown: a bell sewn with hearts, a gilt hem and a lace edge above it.
        hearts = [(_heart(hx, hy, 34), gown[2]) for hx, hy in
                  ((-180, -160), (0, -120), (180, -170), (-90, -330), (90, -320), (0, -470))]
        hearts += [(_heart(hx, hy, 16), gown[1]) for hx, hy in
                   ((-90, -220), (90, -230), (-200, -300), (200, -290), (0, -390), (-130, -430), (130, -420))]
        g = [(-330, 0), (-250, -260), (-120, -540), (-80, -610), (80, -610), (120, -540), (250, -260), (330, 0),
             (160, 14), (0, 20), (-160, 14)]
        hem = smooth_open([(-360, -40), (-160, -22), (0, -18), (160, -22), (360, -40)]) + " L360,40 L-360,40 Z"
        a.piece(smooth(g, tension=0.6), gown, shade=(30, 0), marks=hearts + [(hem, GILT[0])])
        a.line(smooth_open([(-318, -40), (-160, -22), (0, -18), (160, -22), (318, -40)]), width=a.ink * 0.5)
        # The near arm, fist on her hip.
        a.limb([(-90, -580), (-190, -500), (-110, -430)], 46, gown[0])
        a.piece(circle_d(-110, -430, 30), P.SKIN, shade=(4, 4))
        # High lace collar.
        collar = smooth([(-150, -640), (0, -590), (150, -640), (170, -760), (0, -690), (-170, -760)], tension=0.6)
        a.piece(collar, LACE, shade=(0, 10))
        for k in range(-3, 4):
            a.line(polyline([(k * 20, -622), (k * 46, -720)]), width=a.ink * 0.3, color=LACE[1])
        # The face, shouting to the right.
        F._face(a, 20, -770, 120, "angry")
        a.piece(smooth(ellipse_pts(56, -710, 30, 22, 10)), (P.INK_SOFT,) * 3, ink_w=a.ink * 0.5, rim=False,
                marks=[(smooth(ellipse_pts(56, -700, 18, 8, 8)), P.ROSE[1])])
        for k in range(3):
            y0 = -790 + k * 34
            a.line(polyline([(162, y0), (200, y0 - 14 + k * 14)]), width=a.ink * 0.6)
        a.piece(smooth([(-110, -820), (-60, -900), (40, -910), (130, -850), (150, -790), (80, -850), (-60, -850),
                        (-120, -760)], tension=0.8), P.HAIR, shade=(0, 8))
        F.crown(a, 10, -880, 150, GILT)
        for k, cx in enumerate((-40, 10, 60)):
            a.dot(cx, -896, 9, fill=P.ROSE[1] if k != 1 else P.ROSE[0])
        # The fist and the drained rose in it.
        a.limb([(258, -800), (262, -870), (276, -930)], 10, F.LEAF[1])
        with thin(a, 0.45):
            F.rose(a, 282, -950, 56, DRAINED)
        a.piece(circle_d(252, -808, 34), P.SKIN, shade=(4, 4))
        for k in range(3):
            a.line(polyline([(232, -818 + k * 12), (262, -818 + k * 12)]), width=a.ink * 0.3, color=P.SKIN[1])
    return a


# ---- the Red Queen ---------------------------------------------------------------------------

def _tiny_pawn(a, x, y, h, colors):
    with F.at(a, x, y, h / 100.0):
        a.piece(smooth([(-30, 0), (-28, -12), (-14, -20), (-12, -60), (-22, -66), (22, -66), (12, -60), (14, -20),
                        (28, -12), (30, 0)], tension=0.4), colors, ink_w=a.ink * 0.8)
        a.piece(circle_d(0, -80, 16), colors, ink_w=a.ink * 0.8)


def _tiny_rook(a, x, y, h, colors):
    with F.at(a, x, y, h / 100.0):
        a.piece(poly([(-30, 0), (-28, -14), (-18, -20), (-18, -70), (-26, -74), (-26, -100), (-14, -100),
                      (-14, -88), (-4, -88), (-4, -100), (4, -100), (4, -88), (14, -88), (14, -100), (26, -100),
                      (26, -74), (18, -70), (18, -20), (28, -14), (30, 0)]), colors, ink_w=a.ink * 0.8)


def red_queen():
    """Straight as her chess piece, hands folded, a crown of points, a chequered hem and the
    small pieces of her board standing round it."""
    a = Art("red_queen", 282, 570, 282, 570, drawn_h=64, fig_h=560)
    a.line_px = a.ink * FINE
    ax = 141.0
    gown = F.RQUEEN
    s = 0.56
    with F.at(a, ax, 566, s):
        # Gown: a slim column that flares into a wide chequered hem.
        body = [(-220, 0), (-196, -90), (-130, -150), (-90, -520), (-130, -600), (130, -600), (90, -520),
                (130, -150), (196, -90), (220, 0)]
        checks = []
        rows = [(-250, -190), (-190, -130), (-130, -70), (-70, -10)]
        for r, (y0, y1) in enumerate(rows):
            for c in range(-6, 6):
                if (r + c) % 2 == 0:
                    checks.append((poly([(c * 40, y0), (c * 40 + 40, y0), (c * 40 + 40, y1), (c * 40, y1)]),
                                   CHECK_DARK))
                else:
                    checks.append((poly([(c * 40, y0), (c * 40 + 40, y0), (c * 40 + 40, y1), (c * 40, y1)]),
                                   CHECK_LIGHT))
        checks.append((poly([(-240, -262), (240, -262), (240, -250), (-240, -250)]), GILT[0]))
        a.piece(smooth(body, tension=0.4), gown, shade=(22, 0), marks=checks)
        # Seams of the column and its belt.
        a.line(smooth_open([(0, -560), (4, -400), (0, -262)]), width=a.ink * 0.35, color=gown[1])
        # Folded hands at the waist.
        a.piece(smooth([(-70, -360), (70, -360), (58, -300), (-58, -300)], tension=0.6), P.SKIN, ink_w=a.ink * 0.7)
        for k in (-1, 1):
            a.limb([(k * 100, -560), (k * 110, -450), (k * 50, -340)], 40, gown[0])
        # The stiff collar and the face, looking right.
        a.piece(smooth([(-150, -600), (150, -600), (120, -664), (-120, -664)], tension=0.3), LACE, shade=(0, 8))
        F._face(a, 10, -760, 104, "plain")
        a.piece(smooth([(-100, -800), (-40, -868), (60, -868), (118, -810), (70, -830), (-80, -830)], tension=0.7),
                P.HAIR, shade=(0, 6))
        # The crown of points, gilt, one ball atop.
        pts = []
        for i in range(11):
            xx = -104 + i * 20.8
            pts.append((xx, -872 - (64 if i % 2 == 0 else 8)))
        with thin(a, 0.6):
            a.piece(poly([(-104, -856)] + pts + [(104, -856)]), GILT, shade=(0, 6))
            a.piece(circle_d(0, -962, 14), GILT, ink_w=a.ink * 0.7)
    # The small pieces of her board, standing at her hem.
    with thin(a, 0.5):
        _tiny_pawn(a, 34, 566, 50, PIECE_LIGHT)
        F.chess_queen(a, 64, 566, 74, PIECE_DARK)
        _tiny_rook(a, 222, 566, 56, PIECE_DARK)
        _tiny_pawn(a, 252, 566, 44, PIECE_LIGHT)
    return a


# ---- the cook --------------------------------------------------------------------------------

def cook_boss_enemy():
    """The cook towering in her kitchen clothes, pepper pot raised, ladle at her side. Her head
    sits high (85-92 % of her height), where the wind-up ring and the stun dots are drawn."""
    a = Art("cook_boss_enemy", 671, 958, 671, 958, drawn_h=72, fig_h=950)
    a.ink *= FINE
    ax = 335.5
    foot = 954.0
    k = a.ink
    # Shoes.
    for sgn in (-1, 1):
        a.piece(smooth(a.blob(ax + sgn * 80, foot - 18, 62, 26, n=10, wobble=0.03)), P.WOOD, shade=(0, 6))
    # Far arm with the ladle hanging, cut behind the body.
    a.limb([(ax - 170, 360), (ax - 250, 500), (ax - 230, 620)], 80, F.COOK_DRESS[0])
    a.piece(circle_d(ax - 230, 610, 40), P.SKIN, shade=(6, 6))
    # The round body, an apron with a pocket and a row of buttons.
    body = [(ax - 250, foot - 40), (ax - 280, 620), (ax - 230, 400), (ax - 140, 300), (ax + 140, 300),
            (ax + 230, 400), (ax + 280, 620), (ax + 250, foot - 40), (ax, foot - 12)]
    stripes = [(poly([(ax - 300, y), (ax + 300, y), (ax + 300, y + 14), (ax - 300, y + 14)]), F.COOK_DRESS[1])
               for y in range(440, 900, 70)]
    a.piece(smooth(body, tension=0.7), F.COOK_DRESS, shade=(30, 0), marks=stripes)
    apron = smooth([(ax - 140, 350), (ax + 150, 350), (ax + 190, 860), (ax, 900), (ax - 170, 860)], tension=0.5)
    a.piece(apron, P.CREAM, shade=(10, 10),
            marks=[(poly([(ax - 60, 620), (ax + 80, 620), (ax + 80, 720), (ax - 60, 720)]), P.CREAM[1])])
    a.line(smooth_open([(ax - 60, 620), (ax + 10, 632), (ax + 80, 620)]), width=k * 0.5)
    _scallops(a, ax - 166, ax + 186, 862, 14, LACE, n=9)
    for y in (390, 450, 510):
        a.dot(ax + 4, y, 9, fill=GILT[0])
    # Collar and a short neck.
    a.piece(smooth(a.blob(ax, 300, 130, 34, n=16, wobble=0.05)), LACE, shade=(0, 6))
    # The head, high and round, with rosy cheeks and a sneeze coming.
    hx, hy, r = ax + 14, 152.0, 96.0
    F._face(a, hx, hy, r, "angry")
    for sgn in (-1, 1):
        a.dot(hx + r * 0.28 + sgn * 10, hy + r * 0.2, 5, fill=P.INK_SOFT)
    # The cap: a puffed cook's cap tied with a band.
    cap = [(hx - r * 0.98, hy - r * 0.5), (hx - r * 1.15, hy - r * 1.0), (hx - r * 0.7, hy - r * 1.45),
           (hx, hy - r * 1.52), (hx + r * 0.7, hy - r * 1.45), (hx + r * 1.15, hy - r * 1.0),
           (hx + r * 0.98, hy - r * 0.5)]
    a.piece(smooth(cap, tension=0.8), P.CREAM, shade=(0, 10))
    a.piece(poly([(hx - r * 1.0, hy - r * 0.66), (hx + r * 1.0, hy - r * 0.66), (hx + r * 0.96, hy - r * 0.48),
                  (hx - r * 0.96, hy - r * 0.48)]), LACE, ink_w=k * 0.6)
    for sx in (-0.4, 0.1, 0.55):
        a.line(smooth_open([(hx + r * sx, hy - r * 0.72), (hx + r * (sx + 0.05), hy - r * 1.3)]), width=k * 0.35,
               color=P.CREAM[1])
    # Near arm raised, the pepper pot in her fist, pepper flying off to the right.
    a.limb([(ax + 180, 360), (ax + 270, 300), (ax + 282, 200)], 80, F.COOK_DRESS[0])
    px, py = ax + 284, 150.0
    a.piece(smooth([(px - 28, py + 40), (px + 28, py + 40), (px + 32, py - 30), (px + 16, py - 52),
                    (px - 16, py - 52), (px - 32, py - 30)], tension=0.5), IRON, shade=(6, 0),
            marks=[(poly([(px - 40, py - 6), (px + 40, py - 6), (px + 40, py + 6), (px - 40, py + 6)]), GILT[0])])
    for dx in (-8, 6):
        a.dot(px + dx, py - 48, 3.5)
    a.piece(circle_d(px, py + 34, 40), P.SKIN, shade=(6, 6))
    F.pepper(a, (px - 30, py - 130, px + 50, py - 64), 14, r=(3, 6))
    return a


# ---- the flood -------------------------------------------------------------------------------

def flood_boss_enemy():
    """The pond risen as a wave of tears, its crest rolling over to the right, tears running
    from its eyes and spray off the curl; a gilt-rimmed cup it swept up rides its flank."""
    a = Art("flood_boss_enemy", 1190, 852, 1190, 852, drawn_h=60, fig_h=820)
    a.line_px = a.ink * FINE
    # The crest: a lip of water rising off the back of the wave and rolling over to the right,
    # cut first so the wave's face lies over its root.
    lip = [(560, 250), (640, 110), (780, 30), (930, 12), (1060, 40), (1150, 110), (1178, 200), (1150, 280),
           (1090, 310), (1050, 300), (1010, 262), (960, 236), (880, 224), (790, 240), (720, 290)]
    a.piece(smooth(lip, tension=0.7), F.WATER, shade=(0, -14),
            marks=[(smooth_open([(640, 130), (780, 60), (930, 44), (1060, 70), (1140, 130)]) + " L1140,150 "
                    "L640,150 Z", F.WATER[2])])
    a.line(smooth_open([(1064, 270), (1090, 220), (1130, 214), (1140, 250), (1116, 272)]), width=a.ink * 0.5,
           color=F.WATER[2])
    a.layer()
    F.flood(a, 520, 850, 740, lean=40, mood="sad", holes=True)
    # Tear trails down the face of the wave.
    with thin(a, 0.7):
        for tx, ty, r in ((672, 380, 13), (778, 398, 11), (684, 456, 9), (790, 470, 8)):
            F.tear(a, tx, ty, r)
        # Spray thrown off the curl, running ahead to the right.
        for sx, sy, r in ((1150, 360, 15), (1120, 420, 11), (1176, 460, 9), (1060, 380, 10), (1140, 520, 8)):
            F.tear(a, sx, sy, r)
    # A swept-up teacup riding the wave's flank, the one gilt thing on it.
    cx, cy = 280.0, 600.0
    a.piece(smooth([(cx - 70, cy - 40), (cx + 70, cy - 40), (cx + 56, cy + 20), (cx + 24, cy + 46),
                    (cx - 24, cy + 46), (cx - 56, cy + 20)], tension=0.6), P.CREAM, shade=(8, 6),
            marks=[(poly([(cx - 80, cy - 44), (cx + 80, cy - 44), (cx + 80, cy - 28), (cx - 80, cy - 28)]),
                    GILT[0]), (_heart(cx, cy + 6, 12), P.ROSE[1])])
    a.line(smooth_open([(cx + 66, cy - 24), (cx + 100, cy - 14), (cx + 94, cy + 16), (cx + 56, cy + 12)]),
           width=a.ink * 0.9)
    # Foam lapping round its foot, out ahead of it under the crest.
    for k in range(8):
        fx = 90 + k * 150
        a.piece(smooth(a.blob(fx, 828, 66, 20, n=10, wobble=0.08)), F.WATER[2:] * 3, ink_w=a.ink * 0.5)
    return a


PICTURES = [
    ("enemies/queen_of_hearts.svg", queen_of_hearts, 0, 82, None),
    ("enemies/red_queen.svg", red_queen, 0, 64, None),
    ("enemies/cook_boss_enemy.svg", cook_boss_enemy, 0, 72, None),
    ("enemies/flood_boss_enemy.svg", flood_boss_enemy, 0, 60, None),
]
