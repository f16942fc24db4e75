"""The storybook pages, the drained rose bush, and the two bosses as they bow out.

Pages are 1600 x 1000, shown in an 800 x 500 window under their own caption box, so
they are composed full-frame and carry no lettering. The world on them is faded; only
paint is vivid, and on the victory pages the chapter's own colour seeps back. Every
figure is one of the shared parts in figures.py, cut with the same ink line on every
page.
"""
import math

import palette as P
import figures as F
from pictures_title import splash
from svg import Art, circle_d, ellipse_pts, fmt, poly, polyline, rotate, smooth, smooth_open

W, H = 1600, 1000
LINE = 4.4

# Grounds: (wall or sky, floor) for each place, drained; and the tone each chapter's
# colour comes back in after its victory.
TEA = ("#e3dfd0", "#c9cbb5")
ROSEG = ("#e6dcd6", "#d0bdb8")
KITCHEN = ("#ddd3c2", "#c9c2b2")
POND = ("#dde3df", "#b9c7c4")
CHESS = ("#dcd8e0", "#cfc9d2")
DARKROOM = ("#4a4150", "#3a3140")
SEEP = {2: ("#ecd6d2", "#dcaeae"), 3: ("#efdcbf", "#dcc19a"), 4: ("#d6ebe8", "#a8cfcb"), 5: ("#e7dcec", "#cdb8d8")}


def _rect(x, y, w, h):
    return poly([(x, y), (x + w, y), (x + w, y + h), (x, y + h)])


def page(name, ground=None, horizon=640):
    a = Art(name, W, H, W, H, drawn_h=500, fig_h=500)
    a.line_px = LINE
    a.ink, a.rim = LINE, LINE * 0.75
    a.flat(_rect(0, 0, W, H), P.PAPER)
    if ground:
        wall, floor = ground
        a.flat(_rect(0, 0, W, H), wall)
        a.flat(smooth_open([(-40, horizon), (400, horizon - 12), (800, horizon + 6), (1200, horizon - 10),
                            (1640, horizon)]) + " L1640,1040 L-40,1040 Z", floor)
        a.line(smooth_open([(-40, horizon), (400, horizon - 12), (800, horizon + 6), (1200, horizon - 10),
                            (1640, horizon)]), width=LINE * 0.5, color=P.INK_SOFT, opacity=0.5)
    a.layer()
    return a


def shadow(a, x, y, rx, ry=None, opacity=0.22):
    a.flat(smooth(ellipse_pts(x, y, rx, rx * 0.22 if ry is None else ry, 14)), P.INK, opacity)


def checker(a, horizon, colors, lit=None, s=160, rows=4):
    """A chessboard in perspective from the horizon down to the page's foot."""
    lit = lit or {}
    vx = W / 2
    ys = [horizon + (H - horizon) * (t / rows) ** 1.25 for t in range(rows + 1)]
    for j in range(rows):
        for i in range(-6, 7):
            def px(ix, y):
                f = (y - horizon + 30) / (H - horizon + 30)
                return vx + (ix * s) * (0.35 + 0.9 * f)
            q = [(px(i, ys[j]), ys[j]), (px(i + 1, ys[j]), ys[j]), (px(i + 1, ys[j + 1]), ys[j + 1]),
                 (px(i, ys[j + 1]), ys[j + 1])]
            c = lit.get((i, j), colors[(i + j) % 2])
            if c:
                a.flat(poly(q), c)


def frame_lines(a, box, color=P.INK_SOFT, opacity=0.5):
    x0, y0, x1, y1 = box
    a.line(poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)]), width=LINE * 0.5, color=color, opacity=opacity)


def arm_in(a, pts, t):
    """Her arm reaching into a close-up from the page's edge: sleeve, cuff, hand."""
    a.limb(pts, t, P.SKIN[0])
    (x0, y0), (x1, y1) = pts[0], pts[1]
    a.limb([(x0, y0), (x0 + (x1 - x0) * 0.8, y0 + (y1 - y0) * 0.8)], t * 1.5, F.pictures_player.DRESS[0])
    ex, ey = x0 + (x1 - x0) * 0.8, y0 + (y1 - y0) * 0.8
    a.piece(smooth(a.blob(ex, ey, t * 0.35, t * 0.85, n=10, wobble=0.03)), P.CREAM, shade=(0, 6))
    hx, hy = pts[-1]
    a.piece(smooth(a.blob(hx - t * 0.4, hy, t * 0.7, t * 0.56, n=10, wobble=0.04)), P.SKIN, shade=(8, 8))
    for k in range(3):
        a.line(smooth_open([(hx - t * 0.6, hy - t * 0.3 + k * t * 0.25), (hx - t * 1.05, hy - t * 0.2 + k * t * 0.3)]),
               width=LINE * 0.5, color=P.SKIN[1])


# ---- the prologue --------------------------------------------------------------------

def intro2_p1_tree_reading():
    a = page("intro2_p1_tree_reading", TEA, horizon=700)
    a.flat(smooth(a.blob(1320, 190, 80, 80, n=12, wobble=0.02)), "#eedfb0", 0.9)
    F.tree(a, 420, 900, 980)
    a.layer()
    shadow(a, 900, 905, 170)
    F.heroine(a, 900, 905, 480, "read")
    with F.at(a, 985, 790, 1.0, rot=-6):
        F.book(a, 0, 0, 230)
    for x, y in ((1240, 860), (1380, 770), (1480, 900), (150, 960)):
        a.line(polyline([(x, y), (x - 8, y - 30)]), width=LINE * 0.6, color="#a9ae93")
        a.line(polyline([(x + 10, y), (x + 16, y - 26)]), width=LINE * 0.6, color="#a9ae93")
    return a


def _line_art_spread(a, blank=True, color=None):
    """The picture book open across the page, its pictures drained to ink lines."""
    pages = ("#fbf8f0", "#e6dfcf")
    a.flat(_rect(0, 0, W, H), "#d9d1c2")
    a.layer()
    for sgn in (-1, 1):
        pg = [(800, 950), (800 + sgn * 760, 920), (800 + sgn * 770, 70), (800 + sgn * 400, 40), (800, 80)]
        a.piece(smooth(pg, tension=0.35), (pages[0], pages[1], "#ffffff"), shade=(sgn * 20, 0))
    a.line(polyline([(800, 80), (800, 950)]), width=LINE * 0.7)
    a.layer()
    ink = P.INK_SOFT
    # Line art: a tree, a teacup, roses, a hill line, drawn with no colour left in them.
    a.line(smooth_open([(80, 760), (300, 700), (520, 740), (760, 690)]), width=LINE * 0.6, color=ink)
    a.line(smooth_open([(840, 720), (1100, 680), (1350, 730), (1540, 700)]), width=LINE * 0.6, color=ink)
    for cx, cy, r in ((230, 330, 120), (340, 260, 110), (420, 360, 100)):
        a.line(smooth(a.blob(cx, cy, r, r * 0.86, n=12, wobble=0.06)), width=LINE * 0.6, color=ink)
    a.line(smooth_open([(300, 720), (310, 560), (290, 430)]), width=LINE * 0.6, color=ink)
    a.line(smooth_open([(350, 720), (345, 560), (360, 440)]), width=LINE * 0.6, color=ink)
    for k in range(3):
        x = 1000 + k * 170
        a.line(smooth(a.blob(x, 430 + (k % 2) * 40, 46, 40, n=10, wobble=0.08)), width=LINE * 0.6, color=ink)
        cy = 430 + (k % 2) * 40
        a.line(smooth_open([(x + 18 * (1 - t) * math.cos(t * 9), cy + 15 * (1 - t) * math.sin(t * 9))
                            for t in [j / 11 for j in range(12)]]), width=LINE * 0.4, color=ink)
    # A teacup on its saucer.
    a.line(smooth_open([(1110, 770), (1120, 830), (1160, 850), (1200, 830), (1210, 770)]), width=LINE * 0.6, color=ink)
    a.line(smooth(ellipse_pts(1160, 770, 50, 10, 12)), width=LINE * 0.6, color=ink)
    a.line(smooth(ellipse_pts(1160, 856, 90, 14, 12)), width=LINE * 0.6, color=ink)
    a.line(smooth(ellipse_pts(1226, 796, 18, 22, 10)), width=LINE * 0.5, color=ink)
    if blank:
        # Where the book's heroine stood: a girl-shaped blank in the drawing.
        _girl_outline(a, 600, 880, 560, fill="#ffffff")
    return a


def intro2_p2_faded():
    a = page("intro2_p2_faded")
    _line_art_spread(a)
    # Three last flecks of colour, the only ones left in the book.
    for k, c in enumerate((P.PAINT_RED, P.PAINT_YELLOW, P.PAINT_BLUE)):
        a.dot(1380 + k * 46, 900 - (k % 2) * 20, 10, fill=c[0], opacity=0.85)
    return a


def intro2_p3_voice():
    a = page("intro2_p3_voice", ("#d9d1c2", "#cfc6b5"), horizon=820)
    F.book(a, 800, 900, 1300, pages=("#f6f1e6", "#ddd4c2"), marks=False)
    a.layer()
    # The dark between the pages, and a grin speaking out of it.
    a.piece(smooth([(785, 880), (815, 880), (840, 560), (800, 480), (760, 560)], tension=0.6), F.DARK,
            ink_w=LINE * 0.6)
    F.grin(a, 800, 330, 420, faint=True, color=P.LILAC[1])
    for k in range(3):
        r = 120 + k * 70
        a.line(smooth_open([(800 - r, 560 - r * 0.6), (800 - r * 1.1, 560), (800 - r, 560 + r * 0.4)]),
               width=LINE * 0.5, color=P.LILAC[1], opacity=0.7 - k * 0.15)
        a.line(smooth_open([(800 + r, 560 - r * 0.6), (800 + r * 1.1, 560), (800 + r, 560 + r * 0.4)]),
               width=LINE * 0.5, color=P.LILAC[1], opacity=0.7 - k * 0.15)
    F.heroine(a, 1380, 980, 420, "idle", flip=True, apron_paint=False)
    return a


def intro2_p4_bottle():
    a = page("intro2_p4_bottle", TEA, horizon=760)
    # A school satchel's paint box open on the grass, her three bottles out of it.
    a.piece(poly([(260, 860), (700, 860), (720, 960), (240, 960)]), P.WOOD, shade=(0, 12))
    shadow(a, 950, 960, 150)
    a.layer()
    for k, c in enumerate((P.PAINT_RED, P.PAINT_YELLOW)):
        F.bottle(a, 370 + k * 150, 880, 230, c, rot=-6 + k * 6)
    a.layer()
    # She lifts the blue out of the box, the first of her three colours.
    F.heroine(a, 1050, 965, 620, "reach", flip=True)
    F.bottle(a, 800, 660, 200, P.PAINT_BLUE, rot=-12)
    return a


def intro2_finale_treehole():
    a = page("intro2_finale_treehole", ("#3f3646", "#3a3140"))
    # Inside the hollow: rings of bark round the dark, the heroine tumbling down it.
    for k in range(4):
        r = 900 - k * 170
        a.piece(smooth(a.blob(800, 500, r, r * 0.7, n=18, wobble=0.04)),
                (F.BARK if k % 2 == 0 else (F.BARK[1], F.BARK[1], F.BARK[0])), ink_w=LINE * 0.7, rim=False)
    a.piece(smooth(a.blob(800, 520, 420, 300, n=16, wobble=0.05)), F.DARK, ink_w=LINE * 0.8, rim=False)
    a.layer()
    F.heroine(a, 760, 700, 380, "hurt", rot=-35, apron_paint=True)
    for k, c in enumerate((P.PAINT_RED, P.PAINT_YELLOW, P.PAINT_BLUE)):
        F.bottle(a, 520 + k * 260, 360 + (k % 2) * 300, 120, c, rot=30 - k * 40)
    for x, y in ((1000, 300), (560, 720), (1100, 640)):
        a.piece(poly([(x, y), (x + 30, y - 10), (x + 24, y + 18)]), F.LEAF, ink_w=LINE * 0.5, rim=False)
    return a


# ---- chapter 1: the grin ----------------------------------------------------------------

def c1_p1_footprints():
    a = page("c1_p1_footprints", TEA, horizon=330)
    for i in range(8):
        x = i * 220 - 60
        a.flat(poly([(x, 330), (x + 110, 330), (x + 60, 1000), (x - 80, 1000)]), "#ced1bc")
    F.paw_trail(a, (180, 960), (1420, 420), 12, 1.4)
    return a


def c1_p2_turn():
    a = page("c1_p2_turn", TEA, horizon=330)
    shadow(a, 1200, 930, 150)
    F.heroine(a, 1200, 935, 560, "idle", flip=True)
    F.paw_trail(a, (150, 980), (1000, 820), 8, 1.3)
    F.paw_trail(a, (300, 520), (950, 640), 6, 1.0, fade=(0.5, 0.85))
    return a


def ch1_cheshire_intro():
    a = page("ch1_cheshire_intro", DARKROOM, horizon=760)
    F.grin(a, 800, 520, 760)
    return a


# ---- chapter 2: the queen ----------------------------------------------------------------

def _roses(a, y, n, x0=-60, x1=1660, r=60, colors=P.NEUTRAL):
    for i in range(n):
        x = x0 + (x1 - x0) * i / (n - 1)
        a.piece(smooth(a.blob(x, y + 60, r * 1.6, r * 1.1, n=12, wobble=0.08)), ("#c3c5bb", "#a0a398", "#dcddd5"),
                shade=(0, 10))
    a.layer()
    for i in range(n):
        x = x0 + (x1 - x0) * i / (n - 1)
        F.rose(a, x + a.rng.uniform(-30, 30), y + a.rng.uniform(-20, 20), r, colors)


def c2_p3_charge():
    a = page("c2_p3_charge", ROSEG, horizon=520)
    _roses(a, 480, 9)
    a.layer()
    # Her outline trembles with every shout: two ghosts of it behind her.
    for dx, op in ((-70, 0.25), (-36, 0.45)):
        a.group("translate(0,0)")
        a._rim[-1] = a._body[-1] = '<g opacity="%s">' % fmt(op)
        F.queen(a, 820 + dx, 960, 820, "angry", rot=8)
        a.end()
    F.queen(a, 820, 960, 820, "angry", rot=8)
    for k in range(4):
        a.line(polyline([(300 - k * 40, 500 + k * 90), (420 - k * 40, 520 + k * 90)]), width=LINE, color=P.INK_SOFT)
    return a


def c2_finale_bottle():
    a = page("c2_finale_bottle", ROSEG, horizon=780)
    shadow(a, 800, 930, 260, 50)
    F.bottle(a, 800, 940, 760, P.PAINT_BLUE)
    # Her hand round its neck.
    arm_in(a, [(1660, 300), (1200, 320), (960, 330)], 120)
    return a


# ---- chapter 3: the cook -------------------------------------------------------------------

def _kitchen(a, seep=None):
    wall, floor = seep or KITCHEN
    a.flat(_rect(0, 0, W, H), wall)
    tiles = " ".join(_rect(i * 100, j * 100, 96, 96) for i in range(17) for j in range(7) if (i + j) % 2 == 0)
    a.flat(tiles, "#d3c9b7" if not seep else floor, 0.6)
    a.flat(_rect(0, 700, W, 300), floor)
    a.line(polyline([(0, 700), (W, 700)]), width=LINE * 0.5, color=P.INK_SOFT)
    a.layer()


def c3_p1_cook():
    a = page("c3_p1_cook")
    _kitchen(a)
    F.stove(a, 500, 900, 700)
    F.pot(a, 500, 520, 300)
    a.layer()
    F.cook(a, 1080, 980, 900, mood="plain", arm="out", flip=True)
    F.heroine(a, 200, 980, 240, "idle")
    return a


def c3_p2_pepper():
    a = page("c3_p2_pepper")
    _kitchen(a)
    F.stove(a, 800, 1160, 1200)
    soup = ("#c9a27a", "#a88058", "#e2c49e")
    F.pot(a, 500, 470, 400, contents=soup, lid=False, steam=False)
    F.pot(a, 1100, 470, 400, contents=soup, lid=False, steam=False)
    # The lids jump off the boil.
    for x, y, r in ((470, 110, -18), (1140, 70, 22)):
        a.piece(smooth(rotate(ellipse_pts(x, y, 160, 30, 14), r, x, y)), P.SILVER, shade=(0, 6))
        a.piece(smooth(ellipse_pts(x, y - 30, 24, 16, 10)), P.WOOD, ink_w=LINE * 0.7)
        for k in (-1, 0, 1):
            a.line(polyline([(x + k * 70, y + 70), (x + k * 80, y + 130)]), width=LINE * 0.7, color=P.INK_SOFT)
    F.pepper(a, (200, 40, 1400, 500), 120)
    return a


def c3_p3_ladles():
    a = page("c3_p3_ladles")
    _kitchen(a)
    for k in range(5):
        x = 220 + k * 290
        hgt = 120 + (k % 2) * 90 + k * 20
        shadow(a, x, 880 - (k % 2) * 30, 70 + k * 8, 22 + k * 3, opacity=0.3)
        a.line(smooth(ellipse_pts(x, 880 - (k % 2) * 30, 86 + k * 8, 28 + k * 3, 16)), width=LINE * 0.5,
               color=P.INK_SOFT, opacity=0.8)
        F.ladle(a, x, 760 - hgt - 280, 330, rot=0)
        for dx in (-30, 0, 30):
            a.line(polyline([(x + dx, 760 - hgt + 40), (x + dx, 760 - hgt + 90 - abs(dx))]), width=LINE * 0.6,
                   color=P.INK_SOFT, opacity=0.8)
    return a


def c3_finale_cook():
    a = page("c3_finale_cook")
    _kitchen(a)
    F.pepper(a, (0, 0, W, 1000), 260, opacity=0.6)
    F.cook(a, 800, 1010, 980, mood="angry", ladle_up=True)
    a.layer()
    F.pepper(a, (0, 0, W, 1000), 160, opacity=0.8, r=(4, 9))
    return a


# ---- chapter 4: the flood ------------------------------------------------------------------

def c4_p1_wall():
    a = page("c4_p1_wall", POND, horizon=860)
    F.flood(a, 800, 900, 820, mood="sad")
    F.heroine(a, 1380, 985, 200, "idle", flip=True)
    return a


def c4_p2_tears():
    a = page("c4_p2_tears", ("#d9d1c2", "#b9c7c4"), horizon=760)
    F.book(a, 800, 560, 900, marks=False)
    for k in range(7):
        F.tear(a, 420 + k * 130, 620 + (k % 3) * 60, 26, colors=F.WATER)
    a.flat(smooth(a.blob(800, 880, 600, 90, n=14, wobble=0.03)), F.WATER[0])
    a.flat(smooth(a.blob(800, 880, 380, 46, n=14, wobble=0.03)), F.WATER[2])
    return a


def c4_p3_tide():
    a = page("c4_p3_tide", POND, horizon=700)
    for k, op in enumerate((0.25, 0.45)):
        a.line(smooth_open([(-40, 300 + k * 140), (400, 280 + k * 140), (800, 310 + k * 140), (1200, 290 + k * 140),
                            (1640, 300 + k * 140)]), width=LINE * 0.8, color=F.WATER[1], opacity=op)
    F.flood(a, 800, 880, 780, height=0.7, mood="calm", holes=True)
    F.heroine(a, 1300, 985, 220, "idle", flip=True)
    return a


def c4_finale_hug():
    a = page("c4_finale_hug", POND, horizon=900)
    F.flood(a, 560, 1000, 860, height=1.0, lean=420, mood="sad")
    a.layer()
    F.heroine(a, 1240, 985, 220, "idle", flip=True)
    return a


# ---- chapter 5: the board ------------------------------------------------------------------

def _gallery(a, lit=None):
    a.flat(_rect(0, 0, W, H), CHESS[0])
    for i in range(6):
        x = 100 + i * 280
        a.piece(smooth(a.blob(x, 250, 70, 110, n=14, wobble=0.01)), P.SILVER, shade=(6, 8), ink_w=LINE * 0.7)
        a.flat(smooth(ellipse_pts(x, 250, 50, 88, 14)), P.GLASS[0])
    checker(a, 440, ("#b9b1c1", "#dcd6e0"), lit=lit)
    a.layer()


def c5_p1_lights():
    a = page("c5_p1_lights")
    lit = {(i, 0): "#efe0b0" for i in (-2, -1, 0, 1)}
    lit.update({(-1, 1): "#e9cdb0", (0, 1): "#efe0b0"})
    _gallery(a, lit)
    F.heroine(a, 800, 990, 230, "idle")
    return a


def v5_p1_dark():
    a = page("v5_p1_dark")
    lit = {(i, j): "#7a5a5c" for i, j in ((-2, 1), (1, 2), (-1, 3), (2, 0), (0, 0), (3, 3))}
    _gallery(a, lit)
    F.red_queen(a, 1180, 780, 380, mood="sleep")
    return a


def v5_finale_pick():
    a = page("v5_finale_pick", SEEP[5], horizon=900)
    # Close on her apron: its pocket held open, the queen piece going in.
    a.piece(smooth([(160, 1060), (200, 120), (1440, 100), (1480, 1060)], tension=0.25), F.pictures_player.APRON,
            shade=(24, 0), marks=[(circle_d(330, 300, 34), P.PAINT_RED[0]), (circle_d(1300, 260, 24), P.PAINT_BLUE[0]),
                                  (circle_d(1250, 880, 18), P.PAINT_YELLOW[0])])
    a.line(smooth_open([(200, 520), (800, 540), (1440, 520)]), width=LINE * 0.5, color=P.CREAM[1])
    a.layer()
    F.chess_queen(a, 800, 720, 460)
    a.layer()
    a.piece(smooth([(420, 640), (1180, 640), (1150, 1010), (450, 1010)], tension=0.2), P.CREAM, shade=(0, 18))
    a.line(polyline([(440, 690), (1160, 690)]), width=LINE * 0.6, color=P.CREAM[1])
    arm_in(a, [(1660, 120), (1250, 230), (930, 300)], 120)
    return a


# ---- victories: the queen of hearts --------------------------------------------------------

def v2_p1_rage():
    a = page("v2_p1_rage", ROSEG, horizon=560)
    _roses(a, 520, 9)
    a.layer()
    F.queen(a, 600, 960, 800, "angry", face_skin=("#f0b5a8", "#d99585", "#fbd3c8"))
    F.painter(a, 1220, 960, 360, flip=True, bucket=False)
    # The painter's bucket knocked over, its red running out.
    a.flat(smooth(a.blob(1300, 940, 200, 40, n=14, wobble=0.1)), P.PAINT_RED[0])
    a.piece(poly([(1380, 880), (1480, 860), (1500, 960), (1400, 980)]), P.SILVER, shade=(8, 0))
    return a


def v2_p2_splash():
    a = page("v2_p2_splash", ROSEG, horizon=560)
    _roses(a, 520, 9)
    a.layer()
    F.queen(a, 1120, 960, 780, "angry", flip=True)
    splash(a, 1110, 330, 110, P.PAINT_BLUE[0])
    # Blue running down her ruff and gown.
    for dx, ln in ((-60, 150), (-10, 230), (50, 120), (90, 190)):
        a.line(polyline([(1110 + dx, 360), (1112 + dx, 360 + ln)]), width=22, color=P.PAINT_BLUE[0])
        a.dot(1112 + dx, 372 + ln, 16, fill=P.PAINT_BLUE[0])
    # The throw's arc from her hand.
    a.flat(smooth([(600, 630), (780, 420), (1000, 300), (1010, 340), (800, 460), (620, 650)], tension=0.7),
           P.PAINT_BLUE[0])
    for k in range(5):
        a.dot(680 + k * 80, 560 - k * 44, 16 - k * 2, fill=P.PAINT_BLUE[0])
    F.heroine(a, 360, 980, 520, "throw", flip=True)
    return a


def v2_p3_steam():
    a = page("v2_p3_steam", SEEP[2], horizon=560)
    _roses(a, 520, 9, colors=("#f2dcdc", "#d8b8b8", "#ffffff"))
    a.layer()
    F.queen(a, 800, 960, 780, "dizzy")
    for x, y in ((700, 380), (900, 300), (1000, 420)):
        splash(a, x, y, 60, P.PAINT_BLUE[0], opacity=0.9)
    for sx in (640, 800, 960):
        a.line(smooth_open([(sx, 150), (sx - 40, 90), (sx + 20, 30), (sx - 20, -30)]), width=LINE * 2.4,
               color="#ffffff", opacity=0.8)
    return a


def v2_p4_yawn():
    a = page("v2_p4_yawn", SEEP[2], horizon=600)
    # Her chair: a high back cut as a heart, two round arms; she sinks into it.
    a.piece(smooth([(800, 980), (420, 520), (440, 230), (620, 150), (800, 260), (980, 150), (1160, 230),
                    (1180, 520)], tension=0.8), F.HEART, shade=(20, 0), hi=smooth(a.blob(560, 280, 50, 30, n=8)))
    a.layer()
    F.queen(a, 800, 1060, 700, "yawn", rot=-4)
    a.layer()
    for sgn in (-1, 1):
        a.piece(smooth([(800 + sgn * 290, 850), (800 + sgn * 360, 800), (800 + sgn * 450, 820), (800 + sgn * 460, 1010),
                        (800 + sgn * 300, 1010)], tension=0.6), F.HEART, shade=(0, 12))
    for k, (x, y) in enumerate(((1130, 260), (1190, 210), (1260, 170))):
        a.line(polyline([(x, y), (x + 30 + k * 6, y), (x, y + 30 + k * 6), (x + 30 + k * 6, y + 30 + k * 6)]),
               width=LINE * 0.7, color=P.INK_SOFT)
    return a


# ---- victories: the cook ----------------------------------------------------------------------

def v3_p1_apron():
    a = page("v3_p1_apron")
    _kitchen(a, SEEP[3])
    F.pepper(a, (0, 0, W, 600), 40, opacity=0.35)
    # The apron hung on its hook: strap, bib, the wide skirt, loose ties, a dab of paint.
    a.piece(circle_d(800, 110, 18), P.SILVER, ink_w=LINE * 0.7)
    a.line(smooth_open([(700, 250), (740, 150), (800, 120), (860, 150), (900, 250)]), width=LINE * 2.2, color=P.CREAM[1])
    a.piece(smooth([(700, 240), (900, 240), (910, 420), (1060, 460), (1080, 820), (800, 850), (520, 820),
                    (540, 460), (690, 420)], tension=0.35), P.CREAM, shade=(14, 14),
            marks=[(poly([(700, 560), (900, 560), (900, 680), (700, 680)]), P.CREAM[1]),
                   (circle_d(760, 760, 20), P.PAINT_RED[0]), (circle_d(850, 330, 14), P.PAINT_YELLOW[0])])
    for sgn in (-1, 1):
        a.line(smooth_open([(800 + sgn * 250, 470), (800 + sgn * 330, 560), (800 + sgn * 300, 680)]),
               width=LINE * 2, color=P.CREAM[1])
    return a


def v3_p2_pot():
    a = page("v3_p2_pot")
    _kitchen(a, SEEP[3])
    F.cook(a, 430, 1000, 860, apron=False, mood="plain", arm="out")
    shadow(a, 900, 960, 180)
    F.pot(a, 900, 960, 380, steam=True)
    F.heroine(a, 1320, 980, 420, "reach", flip=True)
    return a


def v3_finale_soup():
    a = page("v3_finale_soup")
    _kitchen(a, SEEP[3])
    # The pot on its side, red and yellow running out and turning to caramel where they meet.
    a.flat(smooth(a.blob(760, 860, 560, 110, n=16, wobble=0.06)), P.CARAMEL[0])
    a.flat(smooth(a.blob(520, 840, 260, 70, n=12, wobble=0.08)), P.PAINT_RED[0])
    a.flat(smooth(a.blob(1040, 880, 240, 60, n=12, wobble=0.08)), P.PAINT_YELLOW[0])
    a.flat(smooth(a.blob(780, 860, 180, 46, n=12, wobble=0.08)), P.CARAMEL[2])
    a.layer()
    with F.at(a, 180, 800, 1.1, rot=80):
        F.pot(a, 0, 0, 300, contents=P.CARAMEL, lid=False, steam=False)
    return a


# ---- victories: the flood ------------------------------------------------------------------------

def v4_p1_color():
    a = page("v4_p1_color", SEEP[4], horizon=760)
    F.flood(a, 800, 900, 500, height=0.5, mood="calm", colors=("#8fc3c3", "#6ea3a5", "#c0e0dd"))
    for k in range(4):
        a.flat(smooth(a.blob(200 + k * 400, 920, 140, 30, n=10, wobble=0.1)), "#a8d6d1", 0.8)
    return a


def v4_p2_book():
    a = page("v4_p2_book", SEEP[4], horizon=520)
    # The pond lies open like a book, its two halves calm.
    for sgn in (-1, 1):
        a.piece(smooth([(800, 920), (800 + sgn * 700, 880), (800 + sgn * 680, 600), (800 + sgn * 360, 560),
                        (800, 600)], tension=0.5), ("#a9d2cf", "#86b5b2", "#d0ebe7"), shade=(sgn * 16, 0))
        for k in range(3):
            a.line(smooth_open([(800 + sgn * 100, 680 + k * 70), (800 + sgn * 350, 660 + k * 70),
                                (800 + sgn * 600, 690 + k * 70)]), width=LINE * 0.5, color="#e4f3f1")
    a.line(polyline([(800, 600), (800, 920)]), width=LINE * 0.6)
    F.heroine(a, 1380, 540, 220, "idle", flip=True)
    return a


def v4_finale_kneel():
    a = page("v4_finale_kneel", SEEP[4], horizon=820)
    F.flood(a, 600, 940, 600, height=0.62, mood="calm", colors=("#95c4c4", "#72a5a6", "#c3e2df"))
    # Three steps between them.
    for k in range(3):
        a.flat(smooth(ellipse_pts(1000 + k * 90, 930 - (k % 2) * 12, 26, 11, 10)), P.INK_SOFT, 0.35)
    F.heroine(a, 1340, 965, 420, "idle", flip=True)
    return a


# ---- the ending ---------------------------------------------------------------------------------

def _girl_outline(a, x, y, h, fill="#fbf8f0", hint=0.0):
    """Her own figure as an empty picture: the silhouette of the heroine holding her three
    bottles, cut blank out of the page with a soft ink edge round it."""
    if not any('id="blank"' in d for d in a._defs):
        a._defs.append(
            '<filter id="blank" x="-5%%" y="-5%%" width="110%%" height="110%%">'
            '<feMorphology in="SourceAlpha" operator="dilate" radius="%s" result="big"/>'
            '<feFlood flood-color="%s" result="ink"/><feComposite in="ink" in2="big" operator="in" result="edge"/>'
            '<feFlood flood-color="%s" result="paper"/><feComposite in="paper" in2="SourceAlpha" operator="in" '
            'result="body"/><feMerge><feMergeNode in="edge"/><feMergeNode in="body"/></feMerge></filter>'
            % (fmt(LINE * 0.5), P.INK_SOFT, fill))
    a.layer()
    F.heroine(a, x, y, h, "read")
    s = h / F.HEROINE_H
    for k, c in enumerate((P.PAINT_RED, P.PAINT_YELLOW, P.PAINT_BLUE)):
        F.bottle(a, x + (40 + k * 40) * s, y - (150 - (k % 2) * 14) * s, 70 * s, c, rot=-10 + k * 10)
    a._body = ['<g filter="url(#blank)">'] + a._rim + a._body + ["</g>"]
    a._rim = []
    a.layer()
    if hint:
        # A breath of the colours the picture is waiting for, where the bottles are held.
        a.group("translate(0,0)")
        a._rim[-1] = a._body[-1] = '<g opacity="%s">' % fmt(hint)
        for k, c in enumerate((P.PAINT_RED, P.PAINT_YELLOW, P.PAINT_BLUE)):
            F.bottle(a, x + (40 + k * 40) * s, y - (150 - (k % 2) * 14) * s, 70 * s, c, rot=-10 + k * 10)
        a.end()
        a.layer()


def intro_finale_blank():
    a = page("intro_finale_blank")
    a.flat(_rect(0, 0, W, H), "#b79c9a")
    a.layer()
    # The book's cover, a frame of roses and leaves round a blank picture.
    a.piece(smooth([(260, 40), (1340, 40), (1360, 960), (240, 960)], tension=0.08), F.HEART, shade=(20, 20))
    a.piece(_rect(420, 150, 760, 700), ("#f6f1e6", "#ddd4c2", "#ffffff"), shade=(0, 10))
    a.layer()
    for k in range(6):
        F.rose(a, 330 + (k % 2) * 940, 150 + (k // 2) * 340, 56, P.CREAM)
    _girl_outline(a, 800, 820, 600, hint=0.3)
    return a


def intro_p2_touch():
    a = page("intro_p2_touch")
    a.flat(_rect(0, 0, W, H), "#b79c9a")
    a.layer()
    a.piece(_rect(300, 80, 1000, 900), ("#f6f1e6", "#ddd4c2", "#ffffff"), shade=(0, 10))
    a.layer()
    _girl_outline(a, 1000, 930, 720)
    F.heroine(a, 560, 980, 560, "reach")
    # Where her fingers touch, the picture starts to fill with her colours.
    for k, c in enumerate((P.PAINT_RED, P.PAINT_YELLOW, P.PAINT_BLUE)):
        splash(a, 900 + k * 60, 560 + (k % 2) * 60, 26, c[0], opacity=0.9)
    for x, y in ((860, 480), (1060, 520), (960, 640)):
        a.line(polyline([(x - 20, y), (x + 20, y)]), width=LINE * 0.6, color=P.GOLD[1])
        a.line(polyline([(x, y - 20), (x, y + 20)]), width=LINE * 0.6, color=P.GOLD[1])
    return a


# ---- cut-outs: the rose bush and the bowing bosses ---------------------------------------------

def rose_bush():
    a = Art("rose_bush", W, H, W, H, drawn_h=500, fig_h=900)
    a.line_px = LINE * 1.4
    F.rose_bush(a, 800, 980, 1400)
    return a


def cook_boss():
    """The beaten cook without her apron, facing right, on the enemies' canvas."""
    a = Art("cook_boss", 671, 958, 671, 958, drawn_h=78, fig_h=958)
    a.line_px = a.ink
    F.cook(a, 300, 958, 958 * 0.86, apron=False, mood="plain", arm="down")
    return a


def flood_boss():
    """The calmed flood, facing right, on the enemies' canvas."""
    a = Art("flood_boss", 1190, 852, 1190, 852, drawn_h=70, fig_h=852)
    a.line_px = a.ink
    F.flood(a, 595, 852, 852 * 0.9, height=1.0, mood="calm")
    return a


PAGES = ["intro2_p1_tree_reading", "intro2_p2_faded", "intro2_p3_voice", "intro2_p4_bottle",
         "intro2_finale_treehole", "c1_p1_footprints", "c1_p2_turn", "ch1_cheshire_intro", "c2_p3_charge",
         "c2_finale_bottle", "c3_p1_cook", "c3_p2_pepper", "c3_p3_ladles", "c3_finale_cook", "c4_p1_wall",
         "c4_p2_tears", "c4_p3_tide", "c4_finale_hug", "c5_p1_lights", "v2_p1_rage", "v2_p2_splash",
         "v2_p3_steam", "v2_p4_yawn", "v3_p1_apron", "v3_p2_pot", "v3_finale_soup", "v4_p1_color",
         "v4_p2_book", "v4_finale_kneel", "v5_p1_dark", "v5_finale_pick", "intro_finale_blank",
         "intro_p2_touch"]

PICTURES = ([("story/%s.svg" % n, globals()[n], 400, 250, None) for n in PAGES] + [
    ("environment/rose_bush.svg", rose_bush, 400, 250, None),
    ("enemies/cook_boss.svg", cook_boss, 0, 78, None),
    ("enemies/flood_boss.svg", flood_boss, 0, 70, None),
])
