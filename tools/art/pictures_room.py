"""The floors under play: one per chapter and three for the escape corridor.

A floor is 2730 x 1536 and drawn 1280 wide, centred on the room, so the room itself is
the middle (136.5, 77)-(2593.5, 1459); the neighbouring rooms overlap the margin, which
stays quiet paper. The floor's cut edge is firm along the top and the bottom and fades
into the paper left and right, as the corridor runs on. Floors are mid-light and
low-saturation, with nothing on them that could be taken for a prop, a puddle, a door or
a footprint: paint must be the brightest thing in the room.
"""
import math

import palette as P
from svg import Art, fmt, poly, polyline, smooth, smooth_open

W, H = 2730, 1536
X0, Y0, X1, Y1 = 136.5, 77.0, 2593.5, 1459.0
# One drawn pixel in source pixels.
PX = W / 1280

# The kitchen's walls in source pixels: the panel across the top, the back wall over the
# stove, and the stove's top, left and right rims (open at the bottom).
KITCHEN_WALLS = [
    (0.0, 0.0, 1152.0, 86.0),
    (308.0, 0.0, 538.0, 229.0),
    (308.0, 229.0, 538.0, 20.0),
    (308.0, 249.0, 20.0, 336.0),
    (826.0, 249.0, 20.0, 336.0),
]


def room_to_source(x, y, w, h):
    """A rectangle in room pixels as source pixels of the floor picture."""
    return (X0 + x * PX, Y0 + y * PX, w * PX, h * PX)


def _rect(x, y, w, h):
    return poly([(x, y), (x + w, y), (x + w, y + h), (x, y + h)])


def _edge(a, y, amp=3.0, step=60):
    return [(x, y + a.rng.uniform(-amp, amp)) for x in range(-40, W + 80, step)]


class Floor:
    """The floor sheet: a paper page, the floor cut with firm top and bottom edges, and
    paper washes that let it fade out to the left and right."""

    def __init__(self, name, base, line):
        self.a = Art(name, W, H, W, H, drawn_h=720, fig_h=720)
        self.a.ink = 2.2 * PX
        self.a.rim = 1.6 * PX
        self.base, self.line = base, line
        a = self.a
        a._defs.append(
            '<linearGradient id="fadeL" x1="0" x2="1" y1="0" y2="0">'
            '<stop offset="0" stop-color="%s" stop-opacity="1"/>'
            '<stop offset="0.45" stop-color="%s" stop-opacity="0.72"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="0"/></linearGradient>' % (P.PAPER, P.PAPER, P.PAPER))
        a._defs.append('<clipPath id="floor"><path d="%s"/></clipPath>' % self.outline())
        a.flat(_rect(0, 0, W, H), P.PAPER)
        a.flat(self.outline(), base)
        a._body.append('<g clip-path="url(#floor)">')

    def outline(self):
        if not hasattr(self, "_outline"):
            top = _edge(self.a, Y0 - 6)
            bot = _edge(self.a, Y1 + 6)
            self._outline = poly(top + bot[::-1])
        return self._outline

    def finish(self):
        a = self.a
        a._body.append("</g>")
        # The cut edge: a darker lip along the top and bottom, a fine ink line on it.
        for y in (Y0 - 6, Y1 + 6):
            a.line(polyline(_edge(a, y, amp=2.5, step=90)), width=1.6 * PX, color=self.line, opacity=0.55)
        # The corridor runs on: the floor fades into the page at both sides.
        a.flat(_rect(-2, 0, 300, H), "url(#fadeL)")
        a._body.append('<path d="%s" fill="url(#fadeL)" transform="translate(%s,0) scale(-1,1)"/>'
                       % (_rect(-2, 0, 300, H), fmt(W)))
        return a


def _scatter(a, n, box, seed_pts=None):
    x0, y0, x1, y1 = box
    return [(a.rng.uniform(x0, x1), a.rng.uniform(y0, y1)) for _ in range(n)]


def bg_teagarden():
    """A mown lawn of pale sage: broad stripes, a few blades and clover, nothing more."""
    f = Floor("bg_teagarden", "#c7cbb2", "#8d9279")
    a = f.a
    for i in range(14):
        x = i * 200 - 20
        if i % 2:
            a.flat(poly([(x, 0), (x + 200, 0), (x + 170, H), (x - 30, H)]), "#cdd1ba")
    for x, y in _scatter(a, 170, (0, Y0, W, Y1)):
        s = a.rng.uniform(8, 14)
        for k in (-1, 0, 1):
            a.line(polyline([(x + k * s * 0.5, y), (x + k * s * 0.9 + a.rng.uniform(-2, 2), y - s * 1.4)]),
                   width=2.4, color="#b3b79d")
    for x, y in _scatter(a, 36, (0, Y0 + 40, W, Y1 - 40)):
        for k in range(3):
            ang = k * 2.1 + a.rng.uniform(0, 0.5)
            a.dot(x + 7 * math.cos(ang), y + 7 * math.sin(ang), 6.5, fill="#d5d8c3")
    return f.finish()


def bg_rosegarden():
    """Gravel of dusty rose between worn flagstones laid in a loose running bond."""
    f = Floor("bg_rosegarden", "#cdb7b3", "#97807c")
    a = f.a
    # Crazy paving: a jittered grid of stones, each cut round at the corners.
    cols, rows = 14, 8
    cw, rh = W / cols, (Y1 - Y0) / rows
    grid = [[(i * cw + a.rng.uniform(-50, 50) * (0 < i < cols), Y0 + j * rh + a.rng.uniform(-36, 36) * (0 < j < rows))
             for i in range(cols + 1)] for j in range(rows + 1)]
    for j in range(rows):
        for i in range(cols):
            q = [grid[j][i], grid[j][i + 1], grid[j + 1][i + 1], grid[j + 1][i]]
            cx = sum(p[0] for p in q) / 4
            cy = sum(p[1] for p in q) / 4
            q = [(cx + (x - cx) * 0.9, cy + (y - cy) * 0.86) for x, y in q]
            a.flat(smooth(q, tension=0.55), "#d6c3bf" if (i * 7 + j * 3) % 5 else "#d2bdb8")
            a.line(smooth_open([q[3], ((q[2][0] + q[3][0]) / 2, (q[2][1] + q[3][1]) / 2 + 4), q[2]]), width=4,
                   color="#c0aba7")
    for x, y in _scatter(a, 260, (0, Y0, W, Y1)):
        a.dot(x, y, a.rng.uniform(2.5, 4.5), fill="#bfaaa6")
    return f.finish()


def bg_kitchen():
    """Cream and grey-teal tiles, and the kitchen's five walls where play expects them:
    the tiled panel along the top, the iron back wall over the stove and its three rims."""
    f = Floor("bg_kitchen", "#d3ccbd", "#938a79")
    a = f.a
    t = 64 * PX / 2
    for j in range(int((Y1 - Y0) / t) + 1):
        for i in range(int(W / t) + 1):
            if (i + j) % 2 == 0:
                a.flat(_rect(i * t - 20, Y0 + j * t, t, t), "#c3c4b5")
    for i in range(int(W / t) + 2):
        a.line(polyline([(i * t - 20, Y0), (i * t - 20, Y1)]), width=2.2, color="#bab5a7")
    f_walls = [room_to_source(*r) for r in KITCHEN_WALLS]
    (px, py, pw, ph), (bx, by, bw, bh), (rx, ry, rw, rh), (lx, ly, lw, lh), (qx, qy, qw, qh) = f_walls
    # A wall's shadow on the floor, then the wall as a raised sheet.
    shadow = "#a9a393"
    a.flat(_rect(-20, py + ph, W + 40, 22), shadow, opacity=0.6)
    a.flat(_rect(lx + 14, ly, lw + 14, lh + 18), shadow, opacity=0.6)
    a.flat(_rect(qx + 14, qy, qw + 14, qh + 18), shadow, opacity=0.6)
    a.flat(_rect(rx, ry + rh, rw + 14, 18), shadow, opacity=0.6)
    # Panel: a dado of pale tiles with a shelf edge.
    a.flat(_rect(-20, 0, W + 40, py + ph), "#c6b9a2")
    for i in range(int(W / 92) + 2):
        for j in range(2):
            a.flat(_rect(i * 92 - 30 + j * 46, Y0 + 10 + j * 76, 84, 68), "#d0c4ae")
    a.flat(_rect(-20, py + ph - 26, W + 40, 26), "#a98f72")
    a.line(polyline([(-20, py + ph), (W + 20, py + ph)]), width=a.ink, color=P.INK)
    a.line(polyline([(-20, py + ph - 26), (W + 20, py + ph - 26)]), width=a.ink * 0.5, color=P.INK_SOFT)
    # Back wall: the iron chimney breast over the stove, riveted.
    iron, iron_dk, iron_lt = "#9aa09f", "#7f8685", "#b3b9b7"
    a.flat(_rect(bx, 0, bw, by + bh), iron)
    a.flat(_rect(bx, 0, 26, by + bh), iron_lt)
    a.flat(_rect(bx + bw - 26, 0, 26, by + bh), iron_dk)
    for yy in (Y0 + 40, by + bh - 50):
        for k in range(9):
            a.dot(bx + 70 + k * (bw - 140) / 8, yy, 6, fill=iron_dk)
    a.flat(_rect(bx + bw * 0.3, Y0 + 110, bw * 0.4, 200), iron_dk, opacity=0.5)
    # The rims of the stove top: top, left, right.
    for x, y, w, h in ((rx, ry, rw, rh), (lx, ly, lw, lh), (qx, qy, qw, qh)):
        a.flat(_rect(x, y, w, h), "#8d9392")
        a.flat(_rect(x + 5, y + 5, w - 10, 8), "#b3b9b7")
    for x, y, w, h in ((bx, -10, bw, by + bh + 10), (rx, ry, rw, rh)):
        a._body.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s"/>' % (_rect(x, y, w, h), P.INK,
                                                                                      fmt(a.ink)))
    for x, y, w, h in ((lx, ly, lw, lh), (qx, qy, qw, qh)):
        a._body.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (
            polyline([(x, y), (x, y + h), (x + w, y + h), (x + w, y)]), P.INK, fmt(a.ink)))
    return f.finish()


def bg_pond():
    """The pool of tears: pale grey-teal stone, washed smooth, lines of a slow current."""
    f = Floor("bg_pond", "#b9c7c4", "#7b8c89")
    a = f.a
    for j in range(13):
        y = Y0 + 60 + j * 108
        pts = [(x, y + 16 * math.sin(x / 230 + j * 1.7)) for x in range(-40, W + 80, 70)]
        a.line(smooth_open(pts), width=5, color="#c8d4d1")
        pts = [(x, y + 40 + 10 * math.sin(x / 190 + j)) for x in range(-40, W + 80, 70)]
        a.line(smooth_open(pts), width=2.5, color="#b0bebb")
    return f.finish()


def bg_chessboard():
    """The looking-glass board: squares of washed lilac and paper, soft with age."""
    f = Floor("bg_chessboard", "#cfc9d2", "#8c8494")
    a = f.a
    s = 96 * PX
    cols = int(math.ceil((X1 - X0) / s))
    for j in range(8):
        for i in range(-2, cols + 2):
            if (i + j) % 2 == 0:
                x, y = X0 + i * s, Y0 + j * s - 6
                a.flat(smooth(a.jitter([(x + 3, y + 3), (x + s - 3, y + 3), (x + s - 3, y + s - 3),
                                        (x + 3, y + s - 3)], 2.5), tension=0.2), "#b9b1c1")
    return f.finish()


def bg_mirror():
    """Corridor, first stretch: drained silver glass, slanting glints."""
    f = Floor("bg_mirror", "#cdcfd0", "#8f9394")
    a = f.a
    for i in range(11):
        x = i * 290 - 200
        a.flat(poly([(x, Y0 - 20), (x + 90, Y0 - 20), (x + 520, Y1 + 20), (x + 430, Y1 + 20)]), "#d8dadb")
        a.flat(poly([(x + 120, Y0 - 20), (x + 140, Y0 - 20), (x + 570, Y1 + 20), (x + 550, Y1 + 20)]), "#dfe1e2")
    return f.finish()


def bg_rain():
    """Corridor, second stretch: wet slate grey-blue, fine slanting rain marks."""
    f = Floor("bg_rain", "#c2c6ca", "#868b90")
    a = f.a
    for x, y in _scatter(a, 320, (0, Y0, W, Y1)):
        a.line(polyline([(x, y), (x - 14, y + 44)]), width=3, color="#b2b7bb")
    return f.finish()


def bg_wax():
    """Corridor, third stretch: old candle wax, ivory-grey, in slow drips."""
    f = Floor("bg_wax", "#d2cdc0", "#978f80")
    a = f.a
    for j in range(9):
        y = Y0 + 40 + j * 160
        pts = [(-40, y)]
        x = -40
        while x < W + 80:
            w = a.rng.uniform(120, 220)
            pts += [(x + w * 0.5, y + a.rng.uniform(30, 70)), (x + w, y)]
            x += w
        a.line(smooth_open(pts), width=4, color="#c5c0b2")
    return f.finish()


FLOORS = ["teagarden", "rosegarden", "kitchen", "pond", "chessboard", "mirror", "rain", "wax"]

PICTURES = [("room/bg_%s.svg" % n, globals()["bg_" + n], 640, 360, None) for n in FLOORS]
