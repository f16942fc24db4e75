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
                 near_arm=[(280, 208), (298, 248), (322, 222)],
                 far_leg=((220, 338), (214, 402), 0), near_leg=((262, 338), (266, 402), 0),
                 brush=True),
    "walk": dict(lean=5, bunch=-22, hem=-10, face="smile",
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
                 far_arm=[(206, 206), (166, 200), (140, 172)],
                 near_arm=[(280, 206), (328, 198), (368, 170)],
                 far_leg=((222, 336), (204, 402), 0), near_leg=((262, 336), (290, 392), 14),
                 brush=False, stars=True),
    # Poses only the storybook pages use.
    "read": dict(lean=0, bunch=0, hem=0, face="smile",
                 far_arm=[(206, 206), (226, 252), (282, 268)],
                 near_arm=[(280, 208), (300, 252), (338, 262)],
                 far_leg=((220, 338), (214, 402), 0), near_leg=((262, 338), (266, 402), 0),
                 brush=False),
    "reach": dict(lean=4, bunch=-12, hem=-6, face="smile",
                  far_arm=[(206, 206), (196, 250), (188, 290)],
                  near_arm=[(282, 206), (334, 196), (384, 178)],
                  far_leg=((222, 336), (200, 400), 8), near_leg=((262, 336), (290, 402), 0),
                  brush=False),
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
    a.limb([hip, knee, ankle], 32, SOCK[0])
    _shoe(a, foot, lift)


def _arm(a, pts, sleeve=True):
    a.limb(pts, 32, P.SKIN[0])
    hx, hy = pts[-1]
    a.piece(circle_d(hx, hy, 17), P.SKIN, shade=(2, 3))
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
    fx, fy = 258, 114
    face = smooth(a.blob(fx, fy, 68, 67, n=16, wobble=0.012))
    blush = [(smooth(ellipse_pts(270, 148, 12, 7, 10)), P.ROSE[2]), (smooth(ellipse_pts(322, 144, 7, 6, 10)), P.ROSE[2])]
    a.piece(face, P.SKIN, shade=smooth([(190, 150), (250, 175), (310, 160), (330, 190), (180, 200)]), marks=blush)
    if kind == "ouch":
        for ex, ey, s in ((280, 122, 1), (314, 120, -1)):
            a.line(polyline([(ex - 9 * s, ey - 9), (ex + 2 * s, ey), (ex - 9 * s, ey + 9)]), width=a.ink * 0.75)
        a.piece(smooth([(280, 158), (290, 150), (300, 157), (296, 168), (284, 168)]), (P.INK_SOFT,) * 3,
                ink_w=a.ink * 0.5, rim=False, marks=[(circle_d(290, 168, 6), P.ROSE[0])])
        return
    for ex, ey, r in ((280, 122, 9.5), (314, 120, 8.5)):
        a.dot(ex, ey, r)
        a.dot(ex - 2.8, ey - 3.4, 2.7, fill="#ffffff")
    if kind == "smile":
        a.line(smooth_open([(279, 152), (284, 158), (291, 160), (298, 157), (302, 151)]), width=a.ink * 0.6)
    elif kind == "shout":
        a.piece(smooth(ellipse_pts(290, 158, 6.5, 8, 10)), (P.INK_SOFT,) * 3, ink_w=a.ink * 0.5, rim=False)
        # Determined brows.
        a.line(polyline([(264, 101), (282, 105)]), width=a.ink * 0.6)
        a.line(polyline([(302, 103), (317, 100)]), width=a.ink * 0.6)


def _hair_cap(a):
    """The hair as one sheet over the face: its outer edge is the head's outline, its
    inner edge the fringe and the hairline, so only one ink line parts hair and face.
    The fringe is cut in rounded locks that end in points between them."""
    gaps = [(328, 92), (300, 68), (270, 72), (240, 68), (214, 80)]
    d = "M%s,%s" % (fmt(gaps[0][0]), fmt(gaps[0][1]))
    for (x0, y0), (x1, y1) in zip(gaps, gaps[1:]):
        # Each lock bulges down between two gaps.
        d += " Q%s,%s %s,%s" % (fmt((x0 + x1) / 2), fmt(max(y0, y1) + 34), fmt(x1), fmt(y1))
    side_and_back = [(214, 86), (206, 122), (212, 156), (222, 184), (188, 196), (160, 180), (144, 148),
                     (140, 104), (154, 60), (188, 26), (236, 10), (284, 13), (318, 36), (336, 66), (328, 96)]
    d += " " + smooth_open(side_and_back, tension=0.85).split(" ", 1)[1] + " Z"
    a.piece(d, P.HAIR, shade=(-8, 8), hi=smooth(a.blob(238, 34, 26, 8, n=8, wobble=0.05, start=-0.2)))
    a.line(smooth_open([(172, 70), (166, 110), (176, 150)]), width=a.ink * 0.45, color=P.HAIR[1])


def _dress(a, hem_shift, apron_paint=True):
    hs = hem_shift
    body = [(200, 190), (246, 184), (286, 192), (304, 240), (326 + hs, 300), (342 + hs, 346)]
    hem = []
    for i in range(7):
        x0 = 342 + hs - i * 32
        hem += [(x0 - 8, 354), (x0 - 15, 346)]
    body += hem + [(136 + hs, 346), (158 + hs, 298), (182, 240)]
    a.piece(smooth(body, tension=0.7), DRESS, shade=smooth([(150 + hs, 320), (340 + hs, 320), (340, 360), (150, 360)]),
            marks=[])
    # Folds.
    for x in (206, 246, 288):
        a.line(smooth_open([(x + 4, 260), (x + hs * 0.5, 310), (x + hs - 4, 340)]), width=a.ink * 0.4,
               color=DRESS[1])
    # Apron, turned a little toward her facing.
    apron = [(236, 214), (296, 214), (300, 276), (308 + hs * 0.8, 326), (290 + hs * 0.8, 338),
             (244 + hs * 0.8, 338), (220 + hs * 0.8, 326), (228, 276)]
    marks = []
    if apron_paint:
        marks = [(circle_d(244, 300, 5.5), P.PAINT_RED[0]), (circle_d(256, 314, 3.8), P.PAINT_YELLOW[0]),
                 (circle_d(290, 244, 4.8), P.PAINT_BLUE[0])]
    a.piece(smooth(apron, tension=0.6), APRON, shade=(4, 5), marks=marks)
    a.piece(smooth([(262, 268), (290, 266), (292, 292), (264, 294)], tension=0.4), APRON, ink_w=a.ink * 0.6,
            rim=False)
    # Collar.
    for sgn, cx in ((-1, 232), (1, 270)):
        flap = [(cx - 22, 184), (cx + 22, 184), (cx + 18 * sgn + 4, 204), (cx, 210), (cx - 18 * sgn - 4, 202)]
        a.piece(smooth(flap, tension=0.7), P.CREAM, shade=(0, 3), ink_w=a.ink * 0.8)


def heroine(name, pose):
    a = Art(name, W, H, W, H, drawn_h=DRAWN_H, fig_h=FIG_H)
    draw(a, pose)
    return a


def draw(a, pose, apron_paint=True):
    """Draws her into a, on her own 480 x 420 canvas (soles at y 414, centred on x 240);
    pages place her with a group round the call."""
    p = POSES[pose]
    mirrored = pose in ("walk", "throw")
    if mirrored:
        a.group("translate(%d,0) scale(-1,1)" % W)
    a.group("rotate(%s 240 414)" % fmt(p["lean"]))
    bunch = p["bunch"]
    # Behind everything: her far tuft and the big bunch at the back of her head.
    _bunch(a, 316, 84 - bunch * 0.3, 30 + bunch, rx=18, ry=27)
    _bunch(a, 140 + bunch * 0.2, 178 - abs(bunch) * 0.6, -30 + bunch, rx=26, ry=38)
    _bow(a, 156, 150 - abs(bunch) * 0.3, 0.8)
    _arm(a, p["far_arm"])
    for hip, foot, lift in (p["far_leg"], p["near_leg"]):
        _leg(a, hip, foot, lift)
    # A sash bow at the back of her waist.
    _bow(a, 192, 238, 1.0)
    _dress(a, p["hem"], apron_paint)
    # Head: the face, then the hair over it.
    _face(a, p["face"])
    _hair_cap(a)
    if p.get("brush"):
        hand = p["near_arm"][-1]
        a.limb([(hand[0] - 6, hand[1] + 22), (hand[0] + 14, hand[1] - 72)], 18, P.WOOD[0])
        fer = rotate([(-6, -6), (6, -6), (6, 8), (-6, 8)], 12, 0, 0)
        bx, by = hand[0] + 14, hand[1] - 72
        a.piece(poly(move(fer, bx, by)), P.SILVER, ink_w=a.ink * 0.7)
        tuft = rotate([(-6, -6), (6, -6), (4, -22), (0, -32), (-4, -22)], 12, 0, 0)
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


PICTURES = [
    ("player/roduv_idle.svg", lambda: heroine("roduv_idle", "idle"), 0, DRAWN_H, None),
    ("player/roduv_walk.svg", lambda: heroine("roduv_walk", "walk"), 0, DRAWN_H, None),
    ("player/roduv_throw.svg", lambda: heroine("roduv_throw", "throw"), 0, DRAWN_H, None),
    ("player/roduv_hurt.svg", lambda: heroine("roduv_hurt", "hurt"), 0, DRAWN_H, "1,0.28,0.22"),
]
