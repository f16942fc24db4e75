"""Pictures of the enemies that fight from afar and of the first boss: the nutcracker, the soup
ladle, the pot it throws, the nutcracker's wind-up shell and the Cheshire phantom.

The two soldiers stand on the bottom edge and face right; the phantom faces left with its grin
low on the left of its smoke. All are cut from light, muted paper so the paint the game soaks into
them reads as a tint; the phantom is paler still, since the game draws it through smoke.
"""
import math

import figures as F
import palette as P
from svg import Art, circle_d, ellipse_pts, poly, smooth, smooth_open

COAT = ("#cf9a92", "#ad7c75", "#ecc4bd")     # faded soldier's red
TROUSER = ("#efe9df", "#cdc4b6", "#ffffff")
BOOT = ("#5d5560", "#463f49", "#7a717d")
SHAKO = ("#6b6170", "#524957", "#8c8391")
BRAID = ("#e2cb8f", "#c2aa6e", "#f6e8bf")
WOODFACE = ("#efd9bd", "#d6bb9a", "#fff0dc")
BOWL = ("#d3d8da", "#aab2b6", "#f3f6f7")
SOUP = ("#dcb98a", "#bf9867", "#f1dbb6")
SMOKE = ("#d9d2e2", "#b8adc8", "#f2eef6")
SMOKE_DEEP = ("#c6bdd3", "#a79bbb", "#e5dfed")
SHELL = ("#dcc79a", "#b8a070", "#f3e7c6")


def nutcracker():
    """A tall wooden soldier: shako, great square jaw, braided coat, white trousers, boots;
    it looks to the right, its lever jutting from its back on the left."""
    a = Art("nutcracker", 329, 706, 329, 706, drawn_h=78, fig_h=700)
    cx = 160.0
    # Boots and trousers.
    for dx in (-42, 40):
        a.limb([(cx + dx, 470), (cx + dx, 640)], 62, TROUSER[0])
        a.piece(smooth([(cx + dx - 36, 630), (cx + dx + 44, 630), (cx + dx + 52, 700), (cx + dx - 38, 700)],
                       tension=0.3), BOOT, shade=(0, 6))
    # The jaw lever on its back.
    a.limb([(cx - 70, 300), (cx - 128, 360), (cx - 138, 450)], 22, P.WOOD[0])
    # Coat with its braid and belt.
    coat = smooth([(cx - 92, 260), (cx + 92, 260), (cx + 104, 490), (cx - 104, 490)], tension=0.25)
    marks = [(poly([(cx - 104, 440), (cx + 104, 440), (cx + 104, 466), (cx - 104, 466)]), BOOT[0])]
    for i in range(4):
        y = 296 + i * 36
        marks.append((poly([(cx - 46, y), (cx + 46, y), (cx + 46, y + 10), (cx - 46, y + 10)]), BRAID[0]))
    a.piece(coat, COAT, shade=(-10, 0), marks=marks)
    # Arms at its sides, the front one a little forward.
    a.limb([(cx - 92, 282), (cx - 104, 380), (cx - 96, 440)], 40, COAT[1])
    a.limb([(cx + 92, 282), (cx + 116, 370), (cx + 128, 420)], 40, COAT[0])
    a.piece(circle_d(cx + 130, 430, 22), P.SKIN, shade=(2, 3))
    # Head: a block of wood with a big jaw and a moustache, facing right.
    head = smooth([(cx - 64, 118), (cx + 70, 118), (cx + 76, 230), (cx + 64, 262), (cx - 60, 262),
                   (cx - 70, 230)], tension=0.3)
    a.piece(head, WOODFACE, shade=(-8, 0))
    a.line(smooth_open([(cx - 50, 214), (cx + 72, 214)]), width=a.ink * 0.7)
    for k in range(5):
        x = cx - 34 + k * 22
        a.line(smooth_open([(x, 222), (x, 250)]), width=a.ink * 0.35)
    a.piece(smooth([(cx + 8, 196), (cx + 40, 186), (cx + 76, 198), (cx + 44, 206)], tension=0.8), TROUSER,
            ink_w=a.ink * 0.6)
    a.dot(cx + 36, 160, 9)
    a.dot(cx + 64, 160, 8)
    a.piece(circle_d(cx + 74, 184, 10), COAT, ink_w=a.ink * 0.5)
    # Tall shako with a plume and a brass plate.
    shako = poly([(cx - 70, 124), (cx + 74, 124), (cx + 64, 20), (cx - 60, 20)])
    a.piece(shako, SHAKO, shade=(-8, 0),
            marks=[(poly([(cx - 70, 108), (cx + 74, 108), (cx + 74, 126), (cx - 70, 126)]), BRAID[1])])
    a.piece(smooth(ellipse_pts(cx + 10, 70, 24, 28, 10)), BRAID, ink_w=a.ink * 0.6)
    a.piece(smooth([(cx - 20, 24), (cx - 6, -0), (cx + 14, 4), (cx + 8, 26)], tension=0.6), P.CREAM,
            ink_w=a.ink * 0.6)
    return a


def soup_ladle():
    """A living soup ladle: its bowl is a round belly of soup on two stubby legs, with a face
    on the right; its handle climbs from its back and hooks over to the right. The body's axis
    stands at x = 268."""
    a = Art("soup_ladle", 659, 796, 659, 796, drawn_h=40, fig_h=780)
    cx = 268.0
    # Legs.
    for dx in (-70, 70):
        a.limb([(cx + dx, 640), (cx + dx, 760)], 46, BOWL[1])
        a.piece(smooth(ellipse_pts(cx + dx + 14, 770, 56, 22, 12)), BOOT, shade=(0, 4))
    # The handle, up from its back and over to the right, ending in a hook.
    a.limb([(cx - 150, 420), (cx - 170, 200), (cx - 60, 60), (cx + 140, 40), (cx + 300, 110), (cx + 330, 210)],
           44, P.WOOD[0])
    a.piece(circle_d(cx + 330, 226, 26), P.WOOD, shade=(3, 4))
    # The bowl body, brimming with soup.
    bowl = smooth([(cx - 240, 380), (cx + 240, 380), (cx + 226, 520), (cx + 160, 630), (cx, 670),
                   (cx - 160, 630), (cx - 226, 520)], tension=0.7)
    a.piece(bowl, BOWL, shade=(-14, 10), hi=smooth(ellipse_pts(cx - 150, 470, 24, 50, 10)))
    a.piece(smooth(ellipse_pts(cx, 382, 240, 46, 18)), SOUP, ink_w=a.ink * 0.8)
    for bx, by, r in ((cx - 80, 372, 14), (cx + 40, 388, 10), (cx + 130, 370, 12)):
        a.piece(circle_d(bx, by, r), SOUP, ink_w=a.ink * 0.4, rim=False)
    # A face on the right of the bowl, and a stubby arm reaching forward.
    a.dot(cx + 90, 500, 14)
    a.dot(cx + 160, 496, 12)
    a.line(smooth_open([(cx + 100, 560), (cx + 128, 574), (cx + 158, 558)]), width=a.ink * 0.7)
    a.limb([(cx + 210, 470), (cx + 290, 440), (cx + 340, 400)], 34, BOWL[0])
    a.piece(circle_d(cx + 344, 394, 24), BOWL, shade=(2, 3))
    return a


def thrown_pot():
    """The pot the ladle lobs: a round soup pot seen from the side, brimming, without its lid."""
    a = Art("thrown_pot", 1444, 936, 1444, 936, drawn_h=40, fig_h=900)
    F.pot(a, 722, 860, 1100, contents=SOUP, lid=False, steam=False)
    # A splash of soup slopping over the rim.
    a.piece(smooth(a.blob(560, 180, 90, 50, n=10, wobble=0.15)), SOUP, ink_w=a.ink * 0.7)
    a.piece(smooth(a.blob(900, 170, 60, 36, n=9, wobble=0.15)), SOUP, ink_w=a.ink * 0.7)
    return a


def windup_shell():
    """The nutcracker's shell: a brass walnut with its wind-up key, seen from above, so it reads
    whichever way it spins."""
    a = Art("windup_shell", 208, 208, 208, 208, drawn_h=52, fig_h=180)
    c = 104.0
    # Key fins.
    for ang in (0, 180):
        r = math.radians(ang)
        x, y = c + 70 * math.cos(r), c + 70 * math.sin(r)
        a.piece(smooth(ellipse_pts(x, y, 22, 34, 10)), P.SILVER, shade=(0, 3))
    a.limb([(c - 60, c), (c + 60, c)], 14, P.SILVER[1])
    a.piece(smooth(a.blob(c, c, 60, 64, n=14, wobble=0.04)), SHELL, shade=(6, 6),
            hi=smooth(ellipse_pts(c - 24, c - 26, 12, 18, 8)))
    # The walnut's seam and wrinkles.
    a.line(smooth_open([(c, c - 62), (c - 8, c - 20), (c + 6, c + 20), (c, c + 62)]), width=a.ink * 0.8)
    for sgn in (-1, 1):
        a.line(smooth_open([(c + sgn * 22, c - 40), (c + sgn * 34, c), (c + sgn * 22, c + 40)]), width=a.ink * 0.45)
    return a


def cheshire_phantom():
    """The phantom: a low, crouching cat of lilac smoke, head on the left with a wide grin
    (inside the story pages' crop of it), body stretched out to the right and a tail of smoke
    curling up at the far end. Its ears come up to just under where the drawing puts its health
    bar (about 39 px of its 66 above the foot); its smoke runs down to the bottom edge, where it stands."""
    a = Art("cheshire_phantom", 1404, 1271, 1404, 1271, drawn_h=66, fig_h=800)
    # The tail, behind the body, curling up on the right.
    a.limb([(1000, 1010), (1180, 930), (1280, 760), (1250, 560), (1150, 470)], 86, SMOKE_DEEP[0])
    a.piece(smooth(a.blob(1138, 462, 66, 56, n=10, wobble=0.12)), SMOKE_DEEP, shade=(4, 6))
    # The body: one soft silhouette, the head high on the left, the back low to the right, the
    # smoke gathering to a foot in the middle; paler and deeper puffs lie in it without outlines.
    body = [(700, 1268), (520, 1240), (380, 1170), (250, 1050), (200, 910), (230, 760), (300, 630),
            (420, 570), (560, 570), (700, 640), (820, 750), (960, 780), (1080, 830), (1130, 920),
            (1080, 1040), (940, 1150), (830, 1225)]
    a.piece(smooth(a.jitter(body, 10), tension=0.9), SMOKE, shade=(14, 12))
    for (x, y, rx, ry, tone, op) in ((500, 760, 190, 120, SMOKE[2], 0.7), (900, 900, 170, 110, SMOKE_DEEP[0], 0.55),
                                     (660, 1080, 200, 110, SMOKE_DEEP[0], 0.5), (980, 810, 110, 60, SMOKE[2], 0.6),
                                     (360, 1000, 110, 80, SMOKE[2], 0.5)):
        a.flat(smooth(a.blob(x, y, rx, ry, n=12, wobble=0.12)), tone, opacity=op)
    # Ears, their tips at about y = 520.
    for ex, lean in ((330, -1), (590, 1)):
        ear = smooth([(ex - 76, 640), (ex + lean * 24, 520), (ex + 76, 640)], tension=0.4)
        a.piece(ear, SMOKE, shade=(-lean * 6, 8), marks=[(smooth([(ex - 34, 632), (ex + lean * 16, 556),
                                                                   (ex + 34, 632)], tension=0.4), P.ROSE[2])])
    # Wisps curling off its edge.
    for pts in ([(220, 820), (150, 780), (140, 710)], [(1060, 760), (1130, 700), (1140, 640)],
                [(330, 1110), (250, 1160), (260, 1230)]):
        a.line(smooth_open(pts), width=a.ink * 1.6, color=SMOKE_DEEP[1], opacity=0.8)
    # The grin and its eyes, looking left, cut with a finer line than the smoke so the teeth stay
    # white at the drawn size.
    a.line_px = a.ink * 0.5
    F.grin(a, 470, 775, 300, color=P.CREAM[0])
    del a.line_px
    return a


PICTURES = [
    ("enemies/nutcracker.svg", nutcracker, 0, 78, None),
    ("enemies/soup_ladle.svg", soup_ladle, 0, 40, None),
    ("enemies/thrown_pot.svg", thrown_pot, 0, 40, None),
    ("enemies/windup_shell.svg", windup_shell, 52, 52, None),
    ("enemies/cheshire_phantom.svg", cheshire_phantom, 0, 66, None),
]
