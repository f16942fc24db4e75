"""The book's recurring figures as parts that any picture places: the heroine, her
bottles, the book, the tree, the grin and its paw prints, the queens, the card painter,
the cook, the flood, the ladle and pot, the rabbit and the roses.

Every part draws in its own design box with its feet (or base) at the local origin, and
is placed by `at(a, x, y, h)`: foot point (x, y) in the picture, h the figure's height
in the picture's pixels. A page sets `a.line_px`, so every figure on it is cut with the
same ink line however large it is drawn; a picture without it keeps the Art's own line.
"""
import math
from contextlib import contextmanager

import palette as P
import pictures_items
import pictures_player
from svg import circle_d, ellipse_pts, fmt, poly, polyline, rotate, smooth, smooth_open

# Tones only the figures use, kin to the palette's faded world.
HEART = ("#c98584", "#a86766", "#e6b5b2")
RQUEEN = ("#bd7f7c", "#9b625f", "#dcaaa5")
COOK_DRESS = ("#b3a08c", "#927f6c", "#cfc0ae")
WATER = ("#9fbdbf", "#7c9ea1", "#c8dcdc")
CARD = ("#f3eee4", "#d6ccbb", "#ffffff")
BARK = ("#a78c73", "#836b55", "#c4ab92")
LEAF = ("#aab69b", "#87947a", "#c9d2bb")
DARK = ("#3a3140", "#2b2331", "#544a5c")


@contextmanager
def at(a, x, y, s, flip=False, rot=0.0, ox=0.0, oy=0.0):
    """Draws the body of the with-block with its local (ox, oy) at (x, y), scaled by s."""
    ink, rim = a.ink, a.rim
    base_ink = getattr(a, "line_px", None)
    if base_ink is not None:
        a.ink, a.rim = base_ink / s, base_ink * 0.75 / s
    a.group("translate(%s,%s) rotate(%s) scale(%s,%s) translate(%s,%s)" % (
        fmt(x), fmt(y), fmt(rot), fmt(-s if flip else s), fmt(s), fmt(-ox), fmt(-oy)))
    try:
        yield
    finally:
        a.end()
        a.ink, a.rim = ink, rim


# ---- the heroine and what she carries ----------------------------------------------

HEROINE_H = 410.0


def heroine(a, x, y, h, pose="idle", flip=False, rot=0.0, apron_paint=True):
    with at(a, x, y, h / HEROINE_H, flip, rot, 240, 414):
        pictures_player.draw(a, pose, apron_paint)


def bottle(a, x, y, h, paint, rot=0.0):
    """One of her paint bottles standing at (x, y)."""
    with at(a, x, y, h / 140.0, rot=rot, ox=60, oy=144):
        pictures_items.draw_bottle(a, paint)


def book(a, x, y, w, pages=("#f8f4ea", "#e2dac9"), cover=P.ROSE, marks=True):
    """An open picture book lying with its spine's foot at (x, y), w wide."""
    with at(a, x, y, w / 400.0, ox=0, oy=0):
        a.piece(smooth([(-200, -10), (-6, 4), (6, 4), (200, -10), (196, -150), (0, -138), (-196, -150)],
                       tension=0.5), cover, shade=(0, 6))
        for sgn in (-1, 1):
            page = [(0, -6), (sgn * 186, -20), (sgn * 184, -156), (sgn * 100, -166), (0, -146)]
            a.piece(smooth(page, tension=0.45), (pages[0], pages[1], "#ffffff"), shade=(sgn * 8, 0))
            for k in range(4):
                yy = -120 + k * 24
                a.line(polyline([(sgn * 30, yy), (sgn * 150, yy - 4)]), width=a.ink * 0.35, color=P.INK_SOFT,
                       opacity=0.5)
        if marks:
            # The book's own heroine and her three colours on the right-hand page.
            for k, c in enumerate((P.PAINT_RED, P.PAINT_YELLOW, P.PAINT_BLUE)):
                a.dot(60 + k * 36, -46, 11, fill=c[0])


def tree(a, x, y, h, hollow=True, leaves=LEAF):
    """The reading tree: a broad old trunk with the hollow at its foot, a round crown."""
    with at(a, x, y, h / 1000.0, ox=0, oy=0):
        for cx, cy, r in ((-260, -700, 230), (230, -720, 240), (0, -860, 260), (-120, -560, 200),
                          (160, -560, 210)):
            a.piece(smooth(a.blob(cx, cy, r, r * 0.86, n=14, wobble=0.06)), leaves, shade=(14, 18))
        trunk = [(-170, 0), (-120, -90), (-90, -330), (-140, -520), (-40, -470), (0, -600), (50, -480),
                 (150, -540), (90, -330), (120, -90), (190, 0)]
        a.piece(smooth(trunk, tension=0.7), BARK, shade=(22, 0))
        for dx in (-60, 40):
            a.line(smooth_open([(dx, -40), (dx + 10, -200), (dx - 6, -360)]), width=a.ink * 0.5, color=BARK[1])
        if hollow:
            a.piece(smooth(a.blob(10, -120, 70, 100, n=14, wobble=0.05)), DARK, shade=(0, 10))
            a.line(smooth_open([(-60, -150), (-40, -215), (10, -226), (62, -206)]), width=a.ink * 0.6,
                   color=BARK[2])


# ---- the grin and its prints --------------------------------------------------------

def grin(a, x, y, w, faint=False, eyes=True, color=P.CREAM):
    """A grin without a cat: a wide moon of teeth, and two half-moon eyes over it."""
    with at(a, x, y, w / 300.0):
        mouth = [(-150, -20), (-80, 10), (0, 24), (80, 10), (150, -20), (100, 40), (0, 70), (-100, 40)]
        if faint:
            a.line(smooth(mouth, tension=0.8), width=a.ink * 0.8, color=color, opacity=0.7)
            for k in range(-3, 4):
                a.line(polyline([(k * 34, 18 - abs(k) * 4), (k * 32, 58 - abs(k) * 9)]), width=a.ink * 0.45,
                       color=color, opacity=0.55)
        else:
            teeth = [(polyline([(k * 34, 0), (k * 32, 80)]), P.CREAM[1]) for k in range(-3, 4)]
            a.piece(smooth(mouth, tension=0.8), (color, P.CREAM[1], "#ffffff"), shade=(0, -8))
            for k in range(-3, 4):
                a.line(polyline([(k * 34, 18 - abs(k) * 4), (k * 32, 58 - abs(k) * 9)]), width=a.ink * 0.45)
        if eyes:
            for ex in (-80, 80):
                e = [(ex - 34, -120), (ex, -140), (ex + 34, -120), (ex, -104)]
                if faint:
                    a.line(smooth(e), width=a.ink * 0.6, color=color, opacity=0.6)
                else:
                    a.piece(smooth(e), ("#e9e19a", "#c9c070", "#fff8c8"), ink_w=a.ink * 0.7)
                    a.flat(smooth([(ex - 5, -136), (ex + 5, -136), (ex + 4, -106), (ex - 4, -106)]), P.INK)


def paw(a, x, y, s, rot=0.0, color=P.SEPIA[1], opacity=0.8):
    """One paw print, toes pointing up before rotation."""
    with at(a, x, y, s, rot=rot):
        d = smooth(ellipse_pts(0, 0, 18, 15, 10)) + "".join(
            " " + smooth(ellipse_pts(dx, dy, 6.5, 8, 8)) for dx, dy in ((-19, -20), (-7, -29), (7, -29), (19, -20)))
        a.flat(d, color, opacity)


def paw_trail(a, p0, p1, n, s, color=P.SEPIA[1], fade=(0.85, 0.85)):
    """n prints walking from p0 to p1, left and right feet offset."""
    ang = math.degrees(math.atan2(p1[1] - p0[1], p1[0] - p0[0])) + 90
    nx, ny = -(p1[1] - p0[1]), p1[0] - p0[0]
    ln = math.hypot(nx, ny) or 1
    for i in range(n):
        t = i / max(1, n - 1)
        side = 1 if i % 2 else -1
        x = p0[0] + (p1[0] - p0[0]) * t + side * nx / ln * 16 * s
        y = p0[1] + (p1[1] - p0[1]) * t + side * ny / ln * 16 * s
        paw(a, x, y, s, ang, color, fade[0] + (fade[1] - fade[0]) * t)


# ---- the queens and the painter ------------------------------------------------------

def crown(a, cx, cy, w, colors=P.GOLD):
    pts = [(cx - w / 2, cy), (cx - w / 2 - 4, cy - w * 0.5), (cx - w / 4, cy - w * 0.24), (cx, cy - w * 0.62),
           (cx + w / 4, cy - w * 0.24), (cx + w / 2 + 4, cy - w * 0.5), (cx + w / 2, cy)]
    a.piece(poly(pts), colors, shade=(0, 4))


def _face(a, cx, cy, r, mood, skin=P.SKIN):
    a.piece(smooth(a.blob(cx, cy, r, r * 1.02, n=14, wobble=0.015)), skin, shade=(r * 0.12, r * 0.14),
            marks=[(circle_d(cx + r * 0.5, cy + r * 0.35, r * 0.16), P.ROSE[2])])
    ey = cy - r * 0.12
    for ex in (cx + r * 0.05, cx + r * 0.5):
        if mood == "sleep":
            a.line(smooth_open([(ex - r * 0.13, ey), (ex, ey + r * 0.08), (ex + r * 0.13, ey)]), width=a.ink * 0.6)
        elif mood == "dizzy":
            a.line(polyline([(ex - r * 0.1, ey - r * 0.1), (ex + r * 0.1, ey + r * 0.1)]), width=a.ink * 0.6)
            a.line(polyline([(ex + r * 0.1, ey - r * 0.1), (ex - r * 0.1, ey + r * 0.1)]), width=a.ink * 0.6)
        else:
            a.dot(ex, ey, r * 0.085)
    if mood == "angry":
        a.line(polyline([(cx - r * 0.1, ey - r * 0.3), (cx + r * 0.18, ey - r * 0.16)]), width=a.ink * 0.7)
        a.line(polyline([(cx + r * 0.36, ey - r * 0.16), (cx + r * 0.66, ey - r * 0.3)]), width=a.ink * 0.7)
        a.piece(smooth(ellipse_pts(cx + r * 0.3, cy + r * 0.42, r * 0.2, r * 0.14, 10)), (P.INK_SOFT,) * 3,
                ink_w=a.ink * 0.5, rim=False)
    elif mood in ("yawn", "dizzy"):
        a.piece(smooth(ellipse_pts(cx + r * 0.3, cy + r * 0.45, r * 0.12, r * 0.2, 10)), (P.INK_SOFT,) * 3,
                ink_w=a.ink * 0.5, rim=False)
    else:
        a.line(smooth_open([(cx + r * 0.12, cy + r * 0.4), (cx + r * 0.3, cy + r * 0.5),
                            (cx + r * 0.48, cy + r * 0.4)]), width=a.ink * 0.6)


QUEEN_H = 1000.0


def queen(a, x, y, h, mood="angry", flip=False, rot=0.0, gown=HEART, face_skin=P.SKIN):
    """The Queen of Hearts: a bell of a gown sewn with hearts, a high collar, a crown."""
    with at(a, x, y, h / QUEEN_H, flip, rot):
        hearts = []
        for i, (hx, hy) in enumerate(((-180, -160), (0, -120), (180, -170), (-90, -330), (90, -320), (0, -470))):
            hs = 34
            hearts.append((smooth([(hx, hy + hs), (hx - hs * 1.2, hy - hs * 0.2), (hx - hs * 0.6, hy - hs),
                                   (hx, hy - hs * 0.45), (hx + hs * 0.6, hy - hs), (hx + hs * 1.2, hy - hs * 0.2)],
                                  tension=0.8), gown[2]))
        g = [(-330, 0), (-250, -260), (-120, -540), (-80, -610), (80, -610), (120, -540), (250, -260), (330, 0),
             (160, 14), (0, 20), (-160, 14)]
        a.piece(smooth(g, tension=0.6), gown, shade=(30, 0), marks=hearts)
        # Arms akimbo.
        for sgn in (-1, 1):
            a.limb([(sgn * 90, -580), (sgn * 190, -500), (sgn * 110, -430)], 46, gown[0])
        a.piece(smooth([(-150, -640), (0, -590), (150, -640), (170, -760), (0, -690), (-170, -760)], tension=0.6),
                P.CREAM, shade=(0, 10))
        _face(a, 20, -770, 120, mood, skin=face_skin)
        a.piece(smooth([(-110, -820), (-60, -900), (40, -910), (130, -850), (150, -790), (80, -850), (-60, -850),
                        (-120, -760)], tension=0.8), P.HAIR, shade=(0, 8))
        crown(a, 10, -880, 150)


def painter(a, x, y, h, flip=False, rot=0.0, bucket=True):
    """A card painter: a playing card on legs, a brush and a bucket of red."""
    with at(a, x, y, h / 600.0, flip, rot):
        for sgn in (-1, 1):
            a.limb([(sgn * 50, -200), (sgn * 60, -90), (sgn * 70, -14)], 26, P.SILVER[1])
        a.piece(smooth([(-130, -520), (130, -520), (134, -190), (-134, -190)], tension=0.15), CARD,
                shade=(10, 10), marks=[(smooth([(0, -300), (-50, -360), (-30, -400), (0, -380), (30, -400),
                                                (50, -360)], tension=0.8), HEART[0])])
        a.piece(circle_d(0, -590, 70), P.SKIN, shade=(8, 8))
        a.dot(-20, -600, 7)
        a.dot(24, -600, 7)
        a.line(smooth_open([(-14, -560), (0, -570), (14, -560)]), width=a.ink * 0.6)
        a.limb([(120, -420), (200, -360), (240, -420)], 24, P.SKIN[0])
        if bucket:
            a.piece(poly([(170, -110), (290, -110), (276, 0), (184, 0)]), P.SILVER, shade=(8, 0),
                    marks=[(poly([(160, -110), (300, -110), (300, -84), (160, -84)]), P.PAINT_RED[0])])


def red_queen(a, x, y, h, flip=False, rot=0.0, gown=RQUEEN, mood="still"):
    """The Red Queen: tall and straight as her chess piece, crown of points, hands folded."""
    with at(a, x, y, h / 1000.0, flip, rot):
        a.piece(smooth([(-200, 0), (-170, -80), (-120, -120), (-90, -520), (-130, -600), (130, -600), (90, -520),
                        (120, -120), (170, -80), (200, 0)], tension=0.4), gown, shade=(24, 0),
                marks=[(poly([(-220, -60), (220, -60), (220, -30), (-220, -30)]), gown[1])])
        a.piece(smooth([(-150, -600), (150, -600), (110, -660), (-110, -660)], tension=0.3), P.CREAM, shade=(0, 8))
        a.piece(smooth([(-60, -330), (60, -330), (50, -270), (-50, -270)], tension=0.6), P.SKIN, ink_w=a.ink * 0.7)
        _face(a, 10, -770, 110, "sleep" if mood == "sleep" else "plain")
        pts = []
        for i in range(11):
            xx = -110 + i * 22
            pts.append((xx, -850 - (60 if i % 2 == 0 else 0)))
        a.piece(poly([(-110, -840)] + pts + [(110, -840)]), P.GOLD, shade=(0, 6))
        a.piece(circle_d(0, -930, 18), P.GOLD, ink_w=a.ink * 0.7)


def chess_queen(a, x, y, h, colors=RQUEEN):
    """A chess queen: a round foot, a slender waist, a collar and a coronet of five balls."""
    with at(a, x, y, h / 300.0):
        a.piece(smooth([(-78, 0), (-74, -26), (-44, -44), (-22, -120), (-20, -170), (-40, -196), (-56, -246),
                        (56, -246), (40, -196), (20, -170), (22, -120), (44, -44), (74, -26), (78, 0)],
                       tension=0.5), colors, shade=(10, 0), hi=smooth(ellipse_pts(-8, -110, 5, 40, 8)))
        a.piece(smooth(ellipse_pts(0, -172, 34, 9, 10)), colors, ink_w=a.ink * 0.7)
        a.piece(smooth(ellipse_pts(0, -30, 66, 12, 12)), colors, ink_w=a.ink * 0.7)
        for i in range(5):
            a.piece(circle_d(-56 + i * 28, -252 - 8 * math.sin(math.pi * i / 4), 10), colors, ink_w=a.ink * 0.7)
        a.piece(circle_d(0, -284, 14), colors, ink_w=a.ink * 0.7)


# ---- the cook and her kitchen ------------------------------------------------------------

def cook(a, x, y, h, apron=True, mood="plain", arm="down", flip=False, rot=0.0, ladle_up=False):
    """The cook: towering, round, a cap and a ladle. Drawn facing right; 958 tall."""
    with at(a, x, y, h / 958.0, flip, rot):
        for sgn in (-1, 1):
            a.piece(smooth(a.blob(sgn * 90, -20, 70, 30, n=10, wobble=0.03)), P.WOOD, shade=(0, 6))
        body = [(-270, -40), (-300, -300), (-250, -520), (-150, -620), (150, -620), (250, -520), (300, -300),
                (270, -40), (0, -10)]
        a.piece(smooth(body, tension=0.7), COOK_DRESS, shade=(34, 0))
        if apron:
            a.piece(smooth([(-150, -560), (170, -560), (200, -120), (0, -70), (-180, -120)], tension=0.5), P.CREAM,
                    shade=(12, 12), marks=[(poly([(-60, -360), (80, -360), (80, -250), (-60, -250)]), P.CREAM[1])])
        else:
            # Where the apron hung: a paler patch of the dress, its ties loose.
            a.line(smooth_open([(-150, -560), (-60, -500), (100, -500), (170, -560)]), width=a.ink * 0.5,
                   color=COOK_DRESS[1])
        # Far arm, then the head, then the near arm with the ladle.
        a.limb([(-200, -560), (-290, -420), (-230, -300)], 90, COOK_DRESS[0])
        a.piece(circle_d(-230, -290, 46), P.SKIN, shade=(6, 6))
        _face(a, 30, -730, 150, mood)
        a.piece(smooth([(-150, -800), (-170, -900), (-80, -960), (60, -958), (160, -920), (180, -820),
                        (120, -840), (-100, -840)], tension=0.8), P.CREAM, shade=(0, 10))
        if ladle_up:
            a.limb([(200, -560), (300, -680), (330, -820)], 90, COOK_DRESS[0])
            ladle(a, 330, -820, 380, rot=20)
            a.piece(circle_d(330, -830, 46), P.SKIN, shade=(6, 6))
        elif arm == "down":
            a.limb([(200, -560), (290, -420), (250, -300)], 90, COOK_DRESS[0])
            a.piece(circle_d(250, -290, 46), P.SKIN, shade=(6, 6))
        else:
            a.limb([(200, -560), (320, -470), (380, -440)], 90, COOK_DRESS[0])
            a.piece(circle_d(390, -440, 46), P.SKIN, shade=(6, 6))


def ladle(a, x, y, length, rot=0.0, bowl=P.SILVER):
    """A ladle held at (x, y) by the handle's end; the bowl hangs below."""
    with at(a, x, y, length / 300.0, rot=rot):
        a.line(smooth_open([(0, -10), (-14, -40), (0, -56), (12, -40)]), width=a.ink * 1.4)
        a.limb([(0, -20), (0, 170), (20, 196)], 16, P.WOOD[0])
        a.piece(smooth([(-70, 196), (70, 196), (62, 240), (30, 272), (-30, 272), (-62, 240)], tension=0.7), bowl,
                shade=(8, 8), hi=smooth(ellipse_pts(-34, 226, 10, 16, 8)))
        a.piece(smooth(ellipse_pts(0, 196, 70, 14, 12)), (bowl[1], bowl[1], bowl[0]), ink_w=a.ink * 0.7, rim=False)


def pot(a, x, y, w, contents=None, lid=True, steam=True):
    """A round iron pot on its base at (x, y), w wide."""
    with at(a, x, y, w / 300.0):
        for sgn in (-1, 1):
            a.piece(smooth(a.blob(sgn * 160, -150, 26, 20, n=8)), P.SILVER, shade=(0, 4))
        a.piece(smooth([(-150, -200), (150, -200), (140, -60), (90, 0), (-90, 0), (-140, -60)], tension=0.6),
                ("#8e9696", "#727a7a", "#aab2b2"), shade=(14, 0), hi=poly([(-120, -170), (-100, -170), (-96, -80),
                                                                          (-114, -80)]))
        if contents:
            a.piece(smooth(ellipse_pts(0, -200, 150, 26, 14)), contents, ink_w=a.ink * 0.7)
        if lid:
            a.piece(smooth(ellipse_pts(0, -206, 156, 30, 14)), P.SILVER, shade=(0, 6))
            a.piece(smooth(ellipse_pts(0, -236, 22, 14, 10)), P.WOOD, ink_w=a.ink * 0.7)
        if steam:
            for sx in (-60, 20, 90):
                a.line(smooth_open([(sx, -250), (sx - 20, -300), (sx + 10, -350), (sx - 10, -400)]),
                       width=a.ink * 1.2, color=P.SILVER[2], opacity=0.9)


def stove(a, x, y, w):
    """The big iron range, its top at y - 0.55 w, its foot at y."""
    with at(a, x, y, w / 600.0):
        a.piece(poly([(-300, -330), (300, -330), (300, 0), (-300, 0)]), ("#8f9392", "#767b7a", "#a9adac"),
                shade=(0, -24))
        for ox in (-140, 140):
            a.piece(poly([(ox - 100, -260), (ox + 100, -260), (ox + 100, -60), (ox - 100, -60)]),
                    ("#6f7473", "#5c6160", "#888c8b"), ink_w=a.ink * 0.8, rim=False,
                    marks=[(smooth(ellipse_pts(ox, -160, 60, 40, 10)), "#e49a62")])
        a.piece(poly([(-320, -350), (320, -350), (320, -320), (-320, -320)]), P.SILVER, ink_w=a.ink * 0.8)


def pepper(a, box, n, color="#6a5f55", opacity=0.75, r=(3, 7)):
    x0, y0, x1, y1 = box
    # One path for the whole cloud: a group per speck would make the picture slow to draw.
    d = " ".join(circle_d(a.rng.uniform(x0, x1), a.rng.uniform(y0, y1), a.rng.uniform(*r)) for _ in range(n))
    a.flat(d, color, opacity)


# ---- the flood ---------------------------------------------------------------------------

def flood(a, x, y, h, height=1.0, lean=0.0, holes=True, mood="sad", colors=WATER, arms=False, flip=False):
    """The flood: the pond risen as a wall of water, round holes through it and a face
    near its crest. 852 tall and 1190 wide at full height; lean tips the crest forward."""
    with at(a, x, y, h / 852.0, flip):
        top = -852 * height
        # The crest: a wavy rim that rolls forward into a curl at the front.
        pts = [(-595, 0), (-570, top * 0.5), (-520, top * 0.84)]
        for i in range(9):
            xx = -460 + i * 105
            prof = 0.92 + 0.1 * math.sin(math.pi * (i + 1) / 10)
            pts.append((xx + lean * (i / 8) ** 2, top * prof + (28 if i % 2 else -10) * height))
        pts += [(540 + lean * 1.15, top * 0.84 + lean * 0.25), (560 + lean * 0.7, top * 0.66),
                (530 + lean * 0.3, top * 0.5), (570, top * 0.28), (595, 0)]
        marks = []
        for k in range(4):
            yy = top * (0.2 + 0.2 * k)
            marks.append((smooth_open([(-600, yy), (-300, yy - 20), (0, yy + 10), (300, yy - 20), (600, yy)])
                          + " L600,%s L-600,%s Z" % (fmt(yy + 10), fmt(yy + 10)), colors[2]))
        a.piece(smooth_open(pts, tension=0.7) + " Z", colors, shade=(-30, 0), marks=marks[:2])
        cx, cy = 470 + lean * 0.95, top * 0.8 + lean * 0.2
        curl = [(cx + 70 * (1 - t * 0.8) * math.cos(-1.2 + t * 5.4), cy + 60 * (1 - t * 0.8) * math.sin(-1.2 + t * 5.4))
                for t in [j / 13 for j in range(14)]]
        a.line(smooth_open(curl), width=a.ink * 0.8, color=colors[2])
        a.line(smooth_open([(x, y + 34 * height) for x, y in pts[3:11]]), width=a.ink * 0.7, color=colors[2])
        if holes:
            for hx, hy, r in ((-380, 0.35, 60), (-160, 0.22, 46), (280, 0.3, 56), (60, 0.5, 40), (-300, 0.62, 38)):
                a.piece(circle_d(hx, top * hy, r * min(1.0, height + 0.2)), (P.PAPER, P.CREAM[1], P.PAPER),
                        shade=(0, -8), ink_w=a.ink * 0.7, rim=False)
        fx, fy = 200 + lean * 0.5, top * 0.78
        for ex in (fx - 60, fx + 60):
            if mood == "calm":
                a.line(smooth_open([(ex - 24, fy), (ex, fy + 12), (ex + 24, fy)]), width=a.ink * 0.7)
            else:
                a.dot(ex, fy, 14)
                a.piece(smooth([(ex + 4, fy + 20), (ex + 16, fy + 50), (ex + 4, fy + 64), (ex - 8, fy + 50)]),
                        P.GLASS, ink_w=a.ink * 0.5, rim=False)
        if mood == "calm":
            a.line(smooth_open([(fx - 30, fy + 60), (fx, fy + 74), (fx + 30, fy + 60)]), width=a.ink * 0.6)
        else:
            a.line(smooth_open([(fx - 30, fy + 74), (fx, fy + 60), (fx + 30, fy + 74)]), width=a.ink * 0.6)
        if arms:
            # The front of the wave reaching down and round, like an arm.
            ax, ay = 540 + lean * 1.1, top * 0.7 + lean * 0.2
            a.limb([(ax - 60, ay), (ax + 90, ay + 60), (ax + 150, ay + 260), (ax + 110, ay + 420)], 120, colors[0])


def tear(a, x, y, r, colors=P.GLASS):
    a.piece(smooth([(x, y - r * 2.2), (x + r, y - r * 0.3), (x + r * 0.7, y + r * 0.7), (x, y + r),
                    (x - r * 0.7, y + r * 0.7), (x - r, y - r * 0.3)], tension=0.8), colors, shade=(r * 0.2, r * 0.2),
            ink_w=a.ink * 0.6)


# ---- the rabbit and the roses ------------------------------------------------------------

def rabbit(a, x, y, h, flip=False, rot=0.0, watch=True):
    """The White Rabbit in full flight, ears streaming back, waistcoat and watch. Faces right."""
    with at(a, x, y, h / 300.0, flip, rot):
        for ex, ang in ((-20, -30), (10, -16)):
            ear = rotate([(ex - 14, -200), (ex - 10, -290), (ex + 4, -300), (ex + 14, -200)], ang, ex, -200)
            a.piece(smooth(ear, tension=0.8), P.CREAM, shade=(4, 0),
                    marks=[(smooth(rotate([(ex - 6, -210), (ex - 4, -280), (ex + 4, -282), (ex + 6, -210)], ang,
                                          ex, -200)), P.ROSE[2])])
        a.limb([(-40, -80), (-110, -40), (-150, -20)], 34, P.CREAM[0])
        a.limb([(20, -80), (80, -30), (120, -10)], 34, P.CREAM[0])
        a.piece(smooth(a.blob(-110, -120, 30, 26, n=8)), P.CREAM, shade=(0, 4))
        a.piece(smooth([(-70, -200), (60, -200), (80, -110), (30, -60), (-60, -60), (-90, -120)], tension=0.7),
                P.CREAM, shade=(8, 8),
                marks=[(smooth([(-20, -196), (50, -196), (60, -110), (10, -90), (-30, -120)], tension=0.6),
                        P.GOLD[0])])
        a.piece(smooth(a.blob(40, -220, 56, 48, n=12, wobble=0.02)), P.CREAM, shade=(6, 6))
        a.dot(62, -232, 7)
        a.dot(92, -214, 5, fill=P.ROSE[1])
        a.limb([(30, -170), (90, -150), (130, -170)], 24, P.CREAM[0])
        if watch:
            a.piece(circle_d(140, -174, 22), P.GOLD, ink_w=a.ink * 0.7)
            a.line(polyline([(140, -174), (140, -188)]), width=a.ink * 0.4)


def rose(a, x, y, r, colors=P.NEUTRAL):
    """A round rose head centred at (x, y)."""
    for i in range(5):
        ang = math.radians(-90 + i * 72)
        px, py = x + math.cos(ang) * r * 0.45, y + math.sin(ang) * r * 0.42
        a.piece(smooth(a.blob(px, py, r * 0.55, r * 0.45, n=10, wobble=0.05)), colors, shade=(0, r * 0.08))
    a.piece(smooth(a.blob(x, y, r * 0.42, r * 0.38, n=10, wobble=0.03)), colors, shade=(0, r * 0.06))
    spiral = [(x + r * 0.3 * (1 - 0.85 * t) * math.cos(t * 9.4), y + r * 0.26 * (1 - 0.85 * t) * math.sin(t * 9.4))
              for t in [j / 13 for j in range(14)]]
    a.line(smooth_open(spiral), width=a.ink * 0.6)


def rose_bush(a, x, y, w, blooms=P.NEUTRAL, leaves=("#c3c5bb", "#a0a398", "#dcddd5")):
    """A round rose bush standing at (x, y), w wide, white blooms all over it."""
    with at(a, x, y, w / 1000.0):
        for cx, cy, r in ((-300, -260, 200), (300, -270, 210), (-150, -440, 220), (160, -450, 220),
                          (0, -260, 260), (0, -560, 180)):
            a.piece(smooth(a.blob(cx, cy, r, r * 0.85, n=14, wobble=0.07)), leaves, shade=(10, 14))
        for cx, cy in ((-140, -30), (60, -20)):
            a.limb([(cx, 0), (cx + 10, -120)], 30, P.WOOD[0])
        for cx, cy, r in ((-330, -300, 66), (-170, -480, 72), (40, -600, 66), (210, -470, 74), (350, -300, 64),
                          (-60, -320, 80), (160, -250, 70), (-250, -150, 56), (330, -130, 52), (40, -130, 60)):
            rose(a, cx, cy, r, blooms)
