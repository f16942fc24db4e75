"""Pictures of the walkers, the twins, the baby, the bird, the pawn and the piglet.

All stand on the bottom edge of their canvas (the twins are centred instead) and are cut
from muted, mid-light paper, so the paint the game soaks into them reads as a tint. The
parts the game draws over (the baby's face, the candle's wick, the twins' bodies) are
left where the drawings expect them.
"""
import math

import figures as F
import palette as P
from svg import Art, circle_d, ellipse_pts, poly, smooth, smooth_open

WAX = ("#efe6d6", "#d3c6ae", "#fffaf0")
FLAME_CUP = ("#d8cdb8", "#b6a98f", "#f1e9da")
APRON = ("#dfe3e0", "#b9c0bc", "#f7f9f8")
TUB = ("#d9c7ab", "#b9a688", "#efe3cf")
TIN = ("#c6cbcc", "#9ea6a8", "#eef1f2")
BRASS = ("#d6c08e", "#b29e6c", "#efe1bb")
BONNET = ("#efe4e6", "#cfbfc3", "#fffafa")
FOLD = ("#f1ede6", "#d1c9bb", "#ffffff")
PAWN = ("#e4e0da", "#bfb9b1", "#f8f6f2")
STRAW = ("#e2cf9c", "#bfa975", "#f4e8c4")
STRAW_DARK = "#a98e58"
PINK = ("#e8c6bd", "#c9a298", "#f7e1da")


def card_painter():
    """The card painter of the story pages on its own: a heart card on legs with its bucket
    of red, the body's axis a little left of the middle so the bucket fits."""
    a = Art("card_painter", 453, 473, 453, 473, drawn_h=58, fig_h=450)
    F.painter(a, 200, 470, 410)
    # The brush in the raised hand, dipped in red.
    a.limb([(362, 186), (398, 112)], 14, P.WOOD[0])
    a.piece(smooth(ellipse_pts(404, 96, 16, 24, 10)), P.PAINT_RED, shade=(2, 3))
    return a


def candle_man():
    """A walking candle on a wide saucer of spilt wax: the wick at the top middle, two arms
    of dripping wax out to the sides, the feet on the bottom edge."""
    a = Art("candle_man", 1256, 710, 1256, 710, drawn_h=52, fig_h=700)
    cx = 628.0
    # The saucer of spilt wax the candle walks in, wide and flat.
    a.piece(smooth(a.blob(cx, 650, 560, 52, n=22, wobble=0.05)), FLAME_CUP, shade=(0, 10))
    for dx in (-420, -250, 230, 400):
        a.piece(smooth(a.blob(cx + dx, 640, 60, 20, n=10, wobble=0.1)), WAX, shade=(0, 4))
    # Feet.
    for dx in (-70, 70):
        a.piece(smooth(ellipse_pts(cx + dx, 684, 62, 24, 12)), FLAME_CUP, shade=(0, 5))
    # Arms: long drips of wax held out to both sides.
    a.limb([(cx - 130, 300), (cx - 300, 330), (cx - 420, 420)], 58, WAX[1])
    a.limb([(cx + 130, 300), (cx + 300, 330), (cx + 420, 420)], 58, WAX[1])
    for dx in (-430, 430):
        a.piece(smooth(a.blob(cx + dx, 440, 40, 46, n=10, wobble=0.05)), WAX, shade=(3, 4))
    # The candle's body with its running drips.
    body = smooth([(cx - 150, 92), (cx - 60, 70), (cx + 40, 84), (cx + 150, 74), (cx + 158, 640),
                   (cx - 158, 640)], tension=0.2)
    drips = [(smooth([(cx + 60, 80), (cx + 96, 80), (cx + 92, 220), (cx + 78, 250), (cx + 64, 220)],
                     tension=0.6), WAX[2]),
             (smooth([(cx - 120, 84), (cx - 86, 84), (cx - 90, 300), (cx - 104, 330), (cx - 118, 300)],
                     tension=0.6), WAX[2])]
    a.piece(body, WAX, shade=(16, 0), marks=drips)
    # A sleepy face low on the body.
    for ex in (cx - 50, cx + 40):
        a.line(smooth_open([(ex - 22, 330), (ex, 342), (ex + 22, 330)]), width=a.ink * 0.6)
    a.line(smooth_open([(cx - 20, 410), (cx, 420), (cx + 20, 410)]), width=a.ink * 0.6)
    # The wick at the very top middle, where the glow sits.
    a.limb([(cx, 86), (cx + 4, 40), (cx - 2, 14)], 16, P.INK_SOFT, rim=True)
    return a


def water_servant():
    """A stout servant in an apron, bent over a wide tub of water, arms on its rim."""
    a = Art("water_servant", 1272, 717, 1272, 717, drawn_h=42, fig_h=700)
    cx = 636.0
    # Legs behind the tub.
    for dx in (-90, 90):
        a.limb([(cx + dx, 520), (cx + dx, 690)], 70, P.TEAL[1])
        a.piece(smooth(ellipse_pts(cx + dx, 692, 70, 24, 12)), F.DARK, shade=(0, 4))
    # Body and head.
    a.piece(smooth(a.blob(cx, 330, 210, 230, n=18, wobble=0.03)), P.TEAL, shade=(18, 10))
    a.piece(smooth([(cx - 160, 260), (cx + 160, 260), (cx + 180, 520), (cx - 180, 520)], tension=0.3), APRON,
            shade=(0, 10))
    hx, hy, r = cx, 110.0, 96.0
    a.piece(smooth(a.blob(hx, hy, r, r, n=14, wobble=0.02)), P.SKIN, shade=(10, 10),
            marks=[(circle_d(hx + 50, hy + 36, 16), P.ROSE[2])])
    a.dot(hx + 8, hy - 4, 9)
    a.dot(hx + 52, hy - 4, 9)
    a.line(smooth_open([(hx + 14, hy + 44), (hx + 30, hy + 52), (hx + 46, hy + 44)]), width=a.ink * 0.6)
    a.piece(smooth([(hx - 110, hy - 20), (hx - 40, hy - 110), (hx + 60, hy - 112), (hx + 112, hy - 30),
                    (hx, hy - 60)], tension=0.7), APRON, shade=(0, 8))
    # The tub: wide, banded, with water standing in it.
    tub = poly([(cx - 600, 430), (cx + 600, 430), (cx + 520, 700), (cx - 520, 700)])
    bands = [(poly([(cx - 590, 470), (cx + 590, 470), (cx + 584, 500), (cx - 584, 500)]), TUB[1]),
             (poly([(cx - 548, 620), (cx + 548, 620), (cx + 540, 650), (cx - 540, 650)]), TUB[1])]
    a.piece(tub, TUB, shade=(0, 14), marks=bands)
    a.piece(smooth(ellipse_pts(cx, 432, 590, 34, 20)), F.WATER, shade=(0, 8))
    # Hands on the rim.
    for dx in (-260, 260):
        a.limb([(cx + dx * 0.6, 300), (cx + dx, 380), (cx + dx * 1.1, 430)], 56, P.TEAL[0])
        a.piece(circle_d(cx + dx * 1.1, 432, 34), P.SKIN, shade=(3, 3))
    return a


def _tinker(a, cx, cy, r, flip):
    """One little tinker: a round tin body with a key in its back and a bolt of a head."""
    s = -1 if flip else 1
    a.limb([(cx - 30, cy + r * 0.7), (cx - 34, cy + r * 1.5)], 26, TIN[1])
    a.limb([(cx + 30, cy + r * 0.7), (cx + 34, cy + r * 1.5)], 26, TIN[1])
    a.piece(smooth(ellipse_pts(cx + s * 30, cy - r * 0.1, 12, r * 0.5, 8)), BRASS, shade=(0, 3))
    a.piece(smooth(a.blob(cx, cy, r, r * 0.92, n=14, wobble=0.02)), TIN, shade=(s * 8, 8),
            marks=[(poly([(cx - r, cy + r * 0.1), (cx + r, cy + r * 0.1), (cx + r, cy + r * 0.26),
                          (cx - r, cy + r * 0.26)]), BRASS[0])])
    ex = cx + s * r * 0.3
    a.dot(ex - 16, cy - r * 0.3, 9)
    a.dot(ex + 16, cy - r * 0.3, 9)
    a.piece(smooth(ellipse_pts(cx, cy - r * 1.06, r * 0.4, r * 0.2, 10)), BRASS, shade=(0, 4))


def tinker_twins():
    """Two tin tinkers on a chain, one at each end of the picture (about 12 % and 88 % of
    its width), where the game places their two bodies."""
    a = Art("tinker_twins", 672, 329, 672, 329, drawn_h=44, fig_h=320)
    y = 160.0
    lx, rx = 0.12 * 672, 0.88 * 672
    # The tether, a chain of links between them.
    n = 9
    for i in range(n):
        x = lx + (rx - lx) * (i + 0.5) / n
        a.piece(smooth(ellipse_pts(x, y + 6 * math.sin(i * 1.3), 22, 12, 10)), BRASS, ink_w=a.ink * 0.6)
    _tinker(a, lx, y, 74, flip=True)
    _tinker(a, rx, y, 74, flip=False)
    return a


def nursery_baby():
    """A baby in a long nightgown and bonnet, standing; its face is left blank, for the
    drawing gives it eyes by mood."""
    a = Art("nursery_baby", 521, 868, 521, 868, drawn_h=45, fig_h=860)
    cx = 260.0
    # Feet.
    for dx in (-60, 60):
        a.piece(smooth(ellipse_pts(cx + dx, 846, 56, 22, 12)), PINK, shade=(0, 4))
    # The gown, a long bell.
    gown = smooth([(cx - 110, 300), (cx + 110, 300), (cx + 200, 830), (cx, 846), (cx - 200, 830)], tension=0.5)
    a.piece(gown, BONNET, shade=(16, 0),
            marks=[(poly([(cx - 190, 760), (cx + 190, 760), (cx + 196, 790), (cx - 196, 790)]), PINK[0])])
    # Stubby arms.
    for sgn in (-1, 1):
        a.limb([(cx + sgn * 100, 340), (cx + sgn * 170, 450), (cx + sgn * 160, 520)], 62, BONNET[1])
        a.piece(circle_d(cx + sgn * 160, 530, 32), P.SKIN, shade=(3, 3))
    # The head: a round, blank face inside a bonnet.
    hy, r = 180.0, 150.0
    a.piece(smooth(a.blob(cx, hy, r * 1.12, r * 1.1, n=16, wobble=0.03)), BONNET, shade=(0, 10))
    a.piece(smooth(a.blob(cx, hy + 14, r * 0.86, r * 0.84, n=14, wobble=0.01)), P.SKIN, shade=(8, 10),
            marks=[(circle_d(cx - 90, hy + 70, 22), P.ROSE[2]), (circle_d(cx + 90, hy + 70, 22), P.ROSE[2])])
    a.piece(smooth(ellipse_pts(cx, hy - r * 1.1, 40, 24, 10)), PINK, shade=(0, 4))
    return a


def paper_bird():
    """A folded paper bird, wings raised, standing on two thin legs."""
    a = Art("paper_bird", 790, 648, 790, 648, drawn_h=40, fig_h=640)
    for dx in (-40, 40):
        a.line(smooth_open([(395 + dx, 520), (395 + dx * 1.2, 640)]), width=a.ink * 0.9)
        a.line(smooth_open([(395 + dx * 1.2 - 30, 640), (395 + dx * 1.2 + 30, 640)]), width=a.ink * 0.9)
    # The far wing, then the body, then the near wing.
    a.piece(poly([(360, 300), (150, 40), (470, 280)]), FOLD, shade=(0, 12))
    body = poly([(120, 400), (360, 300), (600, 330), (760, 200), (700, 420), (520, 530), (300, 520)])
    a.piece(body, FOLD, shade=(0, 16), marks=[(poly([(300, 520), (360, 300), (520, 530)]), FOLD[1])])
    a.piece(poly([(380, 330), (560, 20), (600, 340)]), FOLD, shade=(8, 8))
    a.line(smooth_open([(360, 300), (520, 530)]), width=a.ink * 0.45, color=FOLD[1])
    a.dot(700, 250, 11)
    return a


def chess_pawn():
    """A wooden chess pawn with a round head, standing on its wide foot."""
    a = Art("chess_pawn", 834, 1108, 834, 1108, drawn_h=54, fig_h=1100)
    cx = 417.0
    a.piece(smooth([(cx - 400, 1100), (cx - 380, 990), (cx + 380, 990), (cx + 400, 1100)], tension=0.2), PAWN,
            shade=(0, 16))
    a.piece(smooth([(cx - 300, 1000), (cx - 150, 560), (cx + 150, 560), (cx + 300, 1000)], tension=0.35), PAWN,
            shade=(24, 0))
    a.piece(smooth(ellipse_pts(cx, 560, 250, 56, 18)), PAWN, shade=(0, 10))
    r = 230.0
    a.piece(smooth(a.blob(cx, 300, r, r, n=18, wobble=0.01)), PAWN, shade=(22, 16),
            hi=circle_d(cx - 80, 220, 50))
    a.dot(cx + 50, 300, 20)
    a.dot(cx + 140, 300, 20)
    a.line(smooth_open([(cx + 60, 380), (cx + 95, 400), (cx + 130, 380)]), width=a.ink * 0.6)
    return a


def straw_piglet():
    """A piglet of bound straw on four stubby legs, looking left, its body's axis at x 311."""
    a = Art("straw_piglet", 749, 694, 749, 694, drawn_h=56, fig_h=680)
    ax = 311.0
    for dx in (-150, -60, 80, 170):
        a.limb([(ax + dx, 520), (ax + dx, 660)], 56, STRAW[1])
        a.piece(smooth(ellipse_pts(ax + dx, 670, 36, 20, 10)), PINK, shade=(0, 4))
    # Tail, curled at the back.
    a.line(smooth_open([(ax + 300, 360), (ax + 360, 320), (ax + 350, 270), (ax + 310, 290)]), width=a.ink * 1.3)
    # Body of straw with its binding bands.
    body = smooth(a.blob(ax + 40, 400, 300, 190, n=18, wobble=0.03))
    a.piece(body, STRAW, shade=(16, 14), marks=[(poly([(ax - 40, 200), (ax, 200), (ax, 620), (ax - 40, 620)]), STRAW[1]),
             (poly([(ax + 150, 200), (ax + 190, 200), (ax + 190, 620), (ax + 150, 620)]), STRAW[1])])
    for i in range(7):
        x = ax - 180 + i * 60
        a.line(smooth_open([(x, 300 + (i % 2) * 20), (x + 30, 360 + (i % 3) * 10)]), width=a.ink * 0.4,
               color=STRAW_DARK)
    # Head to the left with ear, eye and snout.
    hx, hy = ax - 210, 330.0
    a.piece(poly([(hx + 40, hy - 120), (hx + 110, hy - 200), (hx + 120, hy - 80)]), PINK, shade=(4, 4))
    a.piece(smooth(a.blob(hx, hy, 150, 130, n=16, wobble=0.03)), STRAW, shade=(10, 10))
    a.piece(smooth(ellipse_pts(hx - 120, hy + 30, 60, 50, 12)), PINK, shade=(6, 4))
    a.dot(hx - 134, hy + 22, 10)
    a.dot(hx - 104, hy + 22, 10)
    a.dot(hx - 30, hy - 30, 14)
    return a


PICTURES = [
    ("enemies/card_painter.svg", card_painter, 0, 58, None),
    ("enemies/candle_man.svg", candle_man, 0, 52, None),
    ("enemies/water_servant.svg", water_servant, 0, 42, None),
    ("enemies/tinker_twins.svg", tinker_twins, 90, 0, None),
    ("enemies/nursery_baby.svg", nursery_baby, 0, 45, None),
    ("enemies/paper_bird.svg", paper_bird, 0, 40, None),
    ("enemies/chess_pawn.svg", chess_pawn, 0, 54, None),
    ("enemies/straw_piglet.svg", straw_piglet, 0, 56, None),
]
