"""Roduv, the heroine: a paper puppet in four frames on one 480 x 420 canvas.

Every frame has her head top at row 4 and her soles on the bottom edge, centred on
x = 240, so one scale and one anchor fit all four. She is drawn facing right; the walk
and throw frames are mirrored to face left.
"""
import math

import palette as P
from svg import Art, circle_d, ellipse_pts, fmt, move, poly, polyline, rotate, smooth, smooth_open

W, H = 480, 420
DRAWN_H = H * 96 / 414.5
FIG_H = 416

DRESS = P.TEAL
APRON = P.CREAM
SOCK = ("#f6f1e7", "#dcd3c3", "#ffffff")
SHOE = ("#9a7458", "#7a5a43", "#bf9c80")
RIBBON = P.ROSE

POSES = {
    # lean: degrees about the feet; arms: (shoulder, elbow, hand) of the far and near arm;
    # legs: (hip, foot, heel lift) of the far and near leg; face: eyes and mouth.
    "idle": dict(lean=0, bunch=0, hem=0, face="smile",
                 far_arm=[(206, 206), (196, 250), (188, 290)],
                 near_arm=[(280, 208), (296, 258), (330, 236)],
                 far_leg=((220, 338), (214, 402), 0), near_leg=((262, 338), (266, 402), 0),
                 brush=True),
    "walk": dict(lean=5, bunch=-22, hem=-10, face="open",
                 far_arm=[(208, 206), (232, 246), (270, 262)],
                 near_arm=[(278, 208), (256, 254), (226, 284)],
                 far_leg=((222, 336), (176, 396), 18), near_leg=((262, 336), (300, 402), 0),
                 brush=False),
    "throw": dict(lean=7, bunch=-30, hem=-14, face="shout",
                  far_arm=[(206, 208), (176, 232), (150, 214)],
                  near_arm=[(282, 206), (326, 186), (366, 158)],
                  far_leg=((222, 336), (186, 400), 10), near_leg=((262, 336), (296, 402), 0),
                  brush=False, swoosh=True),
    "hurt": dict(lean=-9, bunch=28, hem=12, face="ouch",
                 far_arm=[(206, 206), (170, 180), (158, 138)],
                 near_arm=[(280, 206), (318, 178), (332, 136)],
                 far_leg=((222, 336), (204, 402), 0), near_leg=((262, 336), (290, 392), 14),
                 brush=False, stars=True),
}


def _shoe(a, foot, lift, toe_dir=1):
    x, y = foot
    pts = [(x - 20, y - 8), (x - 6, y - 14), (x + 14, y - 12), (x + 27, y - 4), (x + 26, y + 6),
           (x + 6, y + 9), (x - 18, y + 8), (x - 23, y + 1)]
    pts = rotate(pts, -lift, x + 26, y + 6) if lift else pts
    a.piece(smooth(pts), SHOE, shade=(0, 4), hi=smooth(a.blob(x + 8, y - 7, 6, 2.6, n=8, wobble=0.05)))
    # Mary-Jane strap.
    strap = rotate([(x - 4, y - 13), (x + 8, y - 12)], -lift, x + 26, y + 6) if lift else [(x - 4, y - 13), (x + 8, y - 12)]
    a.line(polyline(strap), width=a.ink * 0.7)


def _leg(a, hip, foot, lift):
    ankle = (foot[0] - 2, foot[1] - 8)
    knee = ((hip[0] + ankle[0]) / 2 + (6 if lift else 0), (hip[1] + ankle[1]) / 2)
    a.limb([hip, knee, ankle], 26, SOCK[0])
    _shoe(a, foot, lift)


def _arm(a, pts, sleeve=True):
    a.limb(pts, 24, P.SKIN[0])
    hx, hy = pts[-1]
    a.piece(circle_d(hx, hy, 15), P.SKIN, shade=(2, 3))
    if sleeve:
        sx, sy = pts[0]
        a.piece(smooth(a.blob(sx, sy + 4, 26, 24, n=10, wobble=0.04)), DRESS, shade=(3, 5))


def _bunch(a, cx, cy, rot, rx=34, ry=46):
    pts = rotate(a.blob(cx, cy, rx, ry, n=12, wobble=0.05), rot, cx, cy)
    a.piece(smooth(pts), P.HAIR, shade=(5, 6))
    # Curl lines in the hair.
    c1 = rotate([(cx - 10, cy - 18), (cx - 2, cy), (cx - 8, cy + 20)], rot, cx, cy)
    a.line(smooth_open(c1), width=a.ink * 0.45)


def _bow(a, cx, cy, s=1.0):
    for sgn in (-1, 1):
        loop = [(cx, cy), (cx + sgn * 22 * s, cy - 16 * s), (cx + sgn * 28 * s, cy + 2 * s),
                (cx + sgn * 20 * s, cy + 14 * s)]
        a.piece(smooth(loop, tension=0.8), RIBBON, shade=(0, 3))
    a.piece(circle_d(cx, cy, 8 * s), RIBBON, ink_w=a.ink * 0.8)


def _face(a, kind):
    fx, fy = 250, 112
    face = smooth(a.blob(fx, fy, 71, 69, n=16, wobble=0.012))
    blush = [(smooth(ellipse_pts(264, 148, 12, 7, 10)), P.ROSE[2]), (smooth(ellipse_pts(318, 144, 7, 6, 10)), P.ROSE[2])]
    a.piece(face, P.SKIN, shade=smooth([(190, 150), (250, 175), (310, 160), (330, 190), (180, 200)]), marks=blush)
    if kind == "ouch":
        for ex, ey, s in ((274, 122, 1), (310, 120, -1)):
            a.line(polyline([(ex - 9 * s, ey - 9), (ex + 2 * s, ey), (ex - 9 * s, ey + 9)]), width=a.ink * 0.75)
        a.piece(smooth([(286, 158), (296, 150), (306, 157), (302, 168), (290, 168)]), (P.INK_SOFT,) * 3,
                ink_w=a.ink * 0.5, rim=False, marks=[(circle_d(296, 168, 6), P.ROSE[0])])
        return
    for ex, ey, r in ((274, 122, 9.5), (310, 120, 8.5)):
        a.dot(ex, ey, r)
        a.dot(ex - 2.8, ey - 3.4, 2.7, fill="#ffffff")
    if kind == "smile":
        a.line(smooth_open([(286, 154), (295, 160), (304, 154)]), width=a.ink * 0.55)
    elif kind == "open":
        a.piece(smooth([(286, 153), (304, 152), (300, 163), (290, 163)]), (P.INK_SOFT,) * 3, ink_w=a.ink * 0.5,
                rim=False, marks=[(circle_d(295, 166, 5), P.ROSE[0])])
    elif kind == "shout":
        a.piece(smooth(ellipse_pts(296, 158, 6.5, 8, 10)), (P.INK_SOFT,) * 3, ink_w=a.ink * 0.5, rim=False)
        # Determined brows.
        a.line(polyline([(264, 101), (282, 105)]), width=a.ink * 0.6)
        a.line(polyline([(302, 103), (317, 100)]), width=a.ink * 0.6)


def _hair_front(a):
    top = [(172, 100), (176, 62), (204, 30), (248, 17), (296, 28), (322, 58), (328, 100)]
    # The fringe's lower edge, cut in soft scallops.
    fringe = [(316, 92), (304, 76), (292, 90), (278, 72), (262, 88), (246, 70), (230, 86), (214, 72), (198, 92),
              (186, 84)]
    a.piece(smooth(top + fringe, tension=0.75), P.HAIR, shade=(0, -6),
            hi=smooth(a.blob(226, 40, 20, 7, n=8, wobble=0.05, start=-0.3)))


def _dress(a, hem_shift, apron_paint=True):
    hs = hem_shift
    body = [(204, 190), (246, 184), (282, 192), (296, 240), (316 + hs, 300), (332 + hs, 346)]
    hem = []
    for i in range(7):
        x0 = 332 + hs - i * 30
        hem += [(x0 - 8, 354), (x0 - 15, 346)]
    body += hem + [(148 + hs, 346), (166 + hs, 298), (188, 240)]
    a.piece(smooth(body, tension=0.7), DRESS, shade=smooth([(150 + hs, 320), (340 + hs, 320), (340, 360), (150, 360)]),
            marks=[])
    # Folds.
    for x in (206, 246, 288):
        a.line(smooth_open([(x + 4, 260), (x + hs * 0.5, 310), (x + hs - 4, 340)]), width=a.ink * 0.4,
               color=DRESS[1])
    # Apron, turned a little toward her facing.
    apron = [(222, 212), (298, 212), (304, 280), (312 + hs * 0.8, 330), (290 + hs * 0.8, 342),
             (236 + hs * 0.8, 342), (204 + hs * 0.8, 330), (214, 280)]
    marks = []
    if apron_paint:
        marks = [(circle_d(232, 300, 5.5), P.PAINT_RED[0]), (circle_d(246, 312, 3.6), P.PAINT_YELLOW[0]),
                 (circle_d(292, 262, 4.6), P.PAINT_BLUE[0])]
    a.piece(smooth(apron, tension=0.6), APRON, shade=(4, 5), marks=marks)
    a.piece(smooth([(258, 266), (288, 264), (290, 292), (260, 294)], tension=0.4), APRON, ink_w=a.ink * 0.6,
            rim=False)
    # Collar.
    for sgn, cx in ((-1, 228), (1, 266)):
        flap = [(cx - 22, 184), (cx + 22, 184), (cx + 18 * sgn + 4, 204), (cx, 210), (cx - 18 * sgn - 4, 202)]
        a.piece(smooth(flap, tension=0.7), P.CREAM, shade=(0, 3), ink_w=a.ink * 0.8)


def heroine(name, pose):
    p = POSES[pose]
    a = Art(name, W, H, W, H, drawn_h=DRAWN_H, fig_h=FIG_H)
    mirrored = pose in ("walk", "throw")
    if mirrored:
        a.group("translate(%d,0) scale(-1,1)" % W)
    a.group("rotate(%s 240 414)" % fmt(p["lean"]))
    bunch = p["bunch"]
    # Behind everything: her far tuft and the big bunch at the back of her head.
    _bunch(a, 322, 82 - bunch * 0.3, 30 + bunch, rx=20, ry=30)
    _bunch(a, 138 + bunch * 0.2, 150 - abs(bunch) * 0.6, -22 + bunch)
    _bow(a, 162, 114 - abs(bunch) * 0.3, 0.8)
    _arm(a, p["far_arm"])
    for hip, foot, lift in (p["far_leg"], p["near_leg"]):
        _leg(a, hip, foot, lift)
    # A sash bow at the back of her waist.
    _bow(a, 192, 238, 1.0)
    _dress(a, p["hem"])
    # Head: the bob behind, the face, the fringe.
    a.piece(smooth(a.blob(234, 100, 90, 87, n=16, wobble=0.02)), P.HAIR, shade=(-6, 8))
    _face(a, p["face"])
    _hair_front(a)
    if p.get("brush"):
        hand = p["near_arm"][-1]
        a.limb([(hand[0] - 10, hand[1] + 22), (hand[0] + 24, hand[1] - 72)], 9, P.WOOD[0])
        fer = rotate([(-6, -6), (6, -6), (6, 8), (-6, 8)], 20, 0, 0)
        bx, by = hand[0] + 24, hand[1] - 72
        a.piece(poly(move(fer, bx, by)), P.SILVER, ink_w=a.ink * 0.7)
        tuft = rotate([(-6, -6), (6, -6), (4, -22), (0, -32), (-4, -22)], 20, 0, 0)
        a.piece(smooth(move(tuft, bx, by), tension=0.7), P.PAINT_RED, ink_w=a.ink * 0.7)
    _arm(a, p["near_arm"])
    if p.get("swoosh"):
        hx, hy = p["near_arm"][-1]
        for k in range(3):
            a.line(smooth_open([(hx - 34 - 8 * k, hy + 34 + 14 * k), (hx - 6 - 6 * k, hy + 30 + 12 * k),
                                (hx + 16 - 4 * k, hy + 18 + 10 * k)]), width=a.ink * 0.45)
    a.end()
    if p.get("stars"):
        for x, y, ang in ((356, 88, -30), (372, 124, 0), (352, 54, -60)):
            seg = rotate([(x, y), (x + 22, y)], ang, x, y)
            a.line(polyline(seg), width=a.ink * 0.55)
    if mirrored:
        a.end()
    return a


PICTURES = [
    ("player/roduv_idle.svg", lambda: heroine("roduv_idle", "idle"), 0, DRAWN_H, None),
    ("player/roduv_walk.svg", lambda: heroine("roduv_walk", "walk"), 0, DRAWN_H, None),
    ("player/roduv_throw.svg", lambda: heroine("roduv_throw", "throw"), 0, DRAWN_H, None),
    ("player/roduv_hurt.svg", lambda: heroine("roduv_hurt", "hurt"), 0, DRAWN_H, "1,0.28,0.22"),
]
