"""The title picture and the chapter map's own pictures.

The title picture is 1920 x 1080 and shown fitted to the screen, so at about 2/3. The
ink rings bloom over its upper left (x 140-910, y 50-430) and the buttons stand in its
lower middle (x 645-1095, y 600-1050): both stay quiet paper; the tree, the heroine and
the book keep to the right and the lower left, and every edge fades into the paper.
"""
import palette as P
import figures as F
from svg import Art, circle_d, ellipse_pts, poly, polyline, smooth, smooth_open


def _rect(x, y, w, h):
    return poly([(x, y), (x + w, y), (x + w, y + h), (x, y + h)])


def splash(a, x, y, r, color, n=9, opacity=None):
    """A dab of thrown paint: a round heart with a few drops flung off it."""
    pts = []
    for i in range(n * 2):
        ang = 6.2832 * i / (n * 2)
        rr = r * (1.0 if i % 2 == 0 else 0.78) * (1 + a.rng.uniform(-0.08, 0.08))
        pts.append((x + rr * __import__("math").cos(ang), y + rr * __import__("math").sin(ang)))
    a.flat(smooth(pts, tension=0.9), color, opacity)
    for k in range(4):
        ang = a.rng.uniform(0, 6.28)
        d = r * a.rng.uniform(1.25, 1.7)
        a.dot(x + d * __import__("math").cos(ang), y + d * __import__("math").sin(ang), r * a.rng.uniform(0.08, 0.16),
              fill=color, opacity=opacity)


def paper_vignette(a, W, H, inner=0.62):
    """Every edge of a picture fades into the paper."""
    a._defs.append('<radialGradient id="vig" cx="0.5" cy="0.5" r="0.72">'
                   '<stop offset="%s" stop-color="%s" stop-opacity="0"/>'
                   '<stop offset="1" stop-color="%s" stop-opacity="1"/></radialGradient>' % (inner, P.PAPER, P.PAPER))
    a.flat(_rect(0, 0, W, H), "url(#vig)")


def bg_menu():
    W, H = 1920, 1080
    a = Art("bg_menu", W, H, W, H, drawn_h=720, fig_h=720)
    a.line_px = 4.2
    a.ink = 4.2
    a.rim = 3.2
    a.flat(_rect(0, 0, W, H), P.PAPER)
    # A low hill of faded grass along the bottom, under the buttons too (quiet there).
    a.flat(smooth_open([(-40, 880), (400, 820), (900, 850), (1400, 800), (1960, 830)]) + " L1960,1120 L-40,1120 Z",
           "#d6d8c6")
    a.flat(smooth_open([(-40, 950), (500, 920), (1100, 940), (1960, 900)]) + " L1960,1120 L-40,1120 Z", "#ccd0bb")
    a.layer()
    F.tree(a, 1560, 900, 860)
    a.layer()
    F.heroine(a, 1390, 905, 300, "read")
    F.book(a, 1440, 790, 150)
    a.layer()
    # The prologue's picture book lies open at the lower left, paint spilling from it.
    F.book(a, 330, 960, 420)
    for k, c in enumerate((P.PAINT_RED, P.PAINT_YELLOW, P.PAINT_BLUE)):
        F.bottle(a, 110 + k * 70, 1010 - (k % 2) * 16, 120, c, rot=-8 + k * 8)
    splash(a, 560, 1010, 30, P.PAINT_RED[0])
    splash(a, 1250, 960, 24, P.PAINT_BLUE[0])
    splash(a, 1700, 980, 20, P.PAINT_YELLOW[0])
    a.layer()
    paper_vignette(a, W, H)
    return a


def chapter_map_kitchen():
    """The pepper kitchen: a steaming pot with a ladle in it."""
    a = Art("chapter_map_kitchen", 240, 192, 240, 192, drawn_h=96, fig_h=180)
    a.line_px = a.ink
    F.ladle(a, 160, 20, 110, rot=-25)
    F.pot(a, 120, 186, 190, contents=("#c9a27a", "#a88058", "#e2c49e"), lid=False, steam=False)
    for sx in (70, 120, 170):
        a.line(smooth_open([(sx, 50), (sx - 8, 34), (sx + 4, 18), (sx - 4, 6)]), width=a.ink * 0.8,
               color=P.SILVER[1], opacity=0.9)
    F.pepper(a, (40, 40, 200, 80), 10, r=(2, 3.5))
    return a


def chapter_map_tear():
    """The pool of tears: one big tear over the rings of its pond."""
    a = Art("chapter_map_tear", 220, 192, 220, 192, drawn_h=96, fig_h=180)
    a.line_px = a.ink
    a.piece(smooth(a.blob(110, 166, 96, 22, n=14, wobble=0.03)), F.WATER, shade=(0, 5),
            marks=[(smooth(ellipse_pts(110, 166, 56, 11, 12)), F.WATER[2])])
    a.line(smooth(ellipse_pts(110, 166, 30, 6, 12)), width=a.ink * 0.5, color=F.WATER[1])
    F.tear(a, 110, 104, 44, colors=F.WATER)
    a.piece(smooth(a.blob(96, 92, 9, 14, n=8)), (F.WATER[2],) * 3, ink=False, rim=False)
    return a


def chapter_map_rabbit():
    """The White Rabbit running for it, the void behind him."""
    a = Art("chapter_map_rabbit", 288, 192, 288, 192, drawn_h=96, fig_h=180)
    a.line_px = a.ink
    for k in range(3):
        a.line(polyline([(20 + k * 10, 70 + k * 30), (70 + k * 6, 70 + k * 30)]), width=a.ink * 0.6, color=P.INK_SOFT)
    F.rabbit(a, 150, 186, 178, rot=-6)
    return a


PICTURES = [
    ("title/bg_menu.svg", bg_menu, 640, 360, None),
    ("environment/chapter_map_kitchen.svg", chapter_map_kitchen, 0, 96, None),
    ("environment/chapter_map_tear.svg", chapter_map_tear, 0, 96, None),
    ("environment/chapter_map_rabbit.svg", chapter_map_rabbit, 0, 96, None),
]
