"""Pictures of the enemies: cut-paper figures standing on their feet.

The game tints an enemy's picture by the paint soaked into it, so the parts that should
show the soak (the card's face above all) are cut from near-white paper.
"""
import palette as P
from svg import Art, circle_d, ellipse_pts, poly, smooth, smooth_open

CARD = ("#f6f2ea", "#d9d0c0", "#ffffff")
SPADE = ("#4a4250", "#372f3c", "#6a6070")
SHAFT = ("#a98463", "#86664b", "#c9a988")
BOOT = ("#5b5160", "#463e4b", "#756b7a")


def _spade(cx, cy, s):
    """A spade of height about 2.2 s, its middle at (cx, cy)."""
    return smooth([(cx, cy - 1.1 * s), (cx + 0.55 * s, cy - 0.35 * s), (cx + 0.8 * s, cy + 0.15 * s),
                   (cx + 0.45 * s, cy + 0.5 * s), (cx + 0.12 * s, cy + 0.32 * s), (cx + 0.3 * s, cy + 1.05 * s),
                   (cx - 0.3 * s, cy + 1.05 * s), (cx - 0.12 * s, cy + 0.32 * s), (cx - 0.45 * s, cy + 0.5 * s),
                   (cx - 0.8 * s, cy + 0.15 * s), (cx - 0.55 * s, cy - 0.35 * s)], tension=0.55)


def card_guard():
    """A spade card on two legs with a pike, looking left. Its feet stand on x = 332, and the
    whole figure keeps to x 150..538, the part the controls card shows of it."""
    a = Art("card_guard", 538, 703, 538, 703, drawn_h=64, fig_h=660)
    ax = 332.0  # the body's axis: the feet and the shadow's middle

    # Far arm, reaching back behind the card.
    a.limb([(ax + 70, 300), (ax + 118, 380), (ax + 104, 446)], 44, CARD[1])
    a.piece(circle_d(ax + 104, 456, 24), P.SKIN, shade=(3, 3))

    # Legs and boots.
    for dx in (-30, 30):
        a.limb([(ax + dx, 520), (ax + dx * 1.08, 600), (ax + dx * 1.15, 668)], 44, SPADE[2])
        bx = ax + dx * 1.15 - 14
        a.piece(smooth(ellipse_pts(bx, 676, 34, 16, 12)), BOOT, shade=(0, 4))

    # The pike, held upright in front of the card.
    px = 214.0
    a.limb([(px, 150), (px, 420), (px, 690)], 30, SHAFT[0])
    a.piece(smooth([(px, 36), (px + 26, 98), (px + 14, 146), (px - 14, 146), (px - 26, 98)], tension=0.45),
            P.SILVER, shade=(5, 4))
    a.piece(poly([(px - 30, 150), (px + 30, 150), (px + 24, 166), (px - 24, 166)]), P.GOLD, shade=(0, 3))

    # The card: plain face in the middle, a spade in two corners and one low on the belly.
    w, top, bot = 86.0, 228.0, 540.0
    body = smooth([(ax - w, top + 8), (ax - w + 8, top), (ax + w - 8, top), (ax + w, top + 8),
                   (ax + w, bot - 8), (ax + w - 8, bot), (ax - w + 8, bot), (ax - w, bot - 8)], tension=0.15)
    a.piece(body, CARD, shade=(10, 8),
            marks=[(_spade(ax + w - 26, top + 40, 13), SPADE[0]), (_spade(ax - w + 26, bot - 36, 13), SPADE[0]),
                   (_spade(ax, 452, 34), SPADE[0])])
    a.line(smooth_open([(ax - w + 14, top + 62), (ax - w + 14, bot - 60)]), width=a.ink * 0.35, color=CARD[1])

    # Ruff, head and cap; the face looks left.
    a.piece(smooth(a.blob(ax, 226, 70, 20, n=16, wobble=0.06)), P.CREAM, shade=(0, 5))
    hx, hy, r = ax - 6, 160.0, 60.0
    a.piece(smooth(a.blob(hx, hy, r, r * 1.03, n=14, wobble=0.015)), P.SKIN, shade=(-r * 0.12, r * 0.12),
            marks=[(circle_d(hx - r * 0.5, hy + r * 0.35, r * 0.16), P.ROSE[2])])
    for ex in (hx - r * 0.55, hx - r * 0.08):
        a.dot(ex, hy - r * 0.08, r * 0.09)
    a.line(smooth_open([(hx - r * 0.5, hy - r * 0.34), (hx - r * 0.3, hy - r * 0.42)]), width=a.ink * 0.55)
    a.line(smooth_open([(hx - r * 0.5, hy + r * 0.42), (hx - r * 0.32, hy + r * 0.5), (hx - r * 0.14, hy + r * 0.44)]),
           width=a.ink * 0.55)
    a.piece(smooth([(hx - r * 1.02, hy - r * 0.3), (hx - r * 0.7, hy - r * 0.95), (hx, hy - r * 1.22),
                    (hx + r * 0.7, hy - r * 0.95), (hx + r * 1.05, hy - r * 0.28), (hx + r * 0.4, hy - r * 0.56),
                    (hx - r * 0.4, hy - r * 0.56)], tension=0.6), SPADE, shade=(0, 6))
    a.dot(hx, hy - r * 1.2, r * 0.16, fill=P.GOLD[0])

    # Near arm, from the card's shoulder to the pike.
    a.limb([(ax - w + 12, 270), (ax - 126, 332), (px + 16, 350)], 44, CARD[0])
    a.piece(circle_d(px + 4, 350, 26), P.SKIN, shade=(3, 3))
    return a


PICTURES = [
    ("enemies/card_guard.svg", card_guard, 0, 64, None),
]
