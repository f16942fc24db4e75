"""A small builder for cut-paper pictures: self-contained SVG with the shared outline.

Every piece of a figure is a sheet of paper: a flat fill, one shade tone, at most one
highlight, an ink outline of about 3 % of the figure's height, and behind the whole
figure a thin light paper rim, as if it had been cut out with a margin. Edges are
slightly irregular (seeded jitter), so the same source always gives the same picture.
"""
import math
import random
import zlib

import palette as P


def fmt(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts_str(points):
    return " ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in points)


# ---- point lists -----------------------------------------------------------------

def ellipse_pts(cx, cy, rx, ry, n=16, start=0.0):
    return [(cx + rx * math.cos(start + 2 * math.pi * i / n), cy + ry * math.sin(start + 2 * math.pi * i / n))
            for i in range(n)]


def arc_pts(cx, cy, rx, ry, a0, a1, n=8):
    return [(cx + rx * math.cos(a0 + (a1 - a0) * i / (n - 1)), cy + ry * math.sin(a0 + (a1 - a0) * i / (n - 1)))
            for i in range(n)]


def rotate(points, angle_deg, cx=0.0, cy=0.0):
    a = math.radians(angle_deg)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in points]


def move(points, dx, dy):
    return [(x + dx, y + dy) for x, y in points]


def scale_pts(points, sx, sy=None, cx=0.0, cy=0.0):
    sy = sx if sy is None else sy
    return [(cx + (x - cx) * sx, cy + (y - cy) * sy) for x, y in points]


def mirror_x(points, cx):
    return [(2 * cx - x, y) for x, y in points]


# ---- paths -----------------------------------------------------------------------

def poly(points):
    """A closed polygon: straight scissor cuts."""
    return "M" + " L".join("%s,%s" % (fmt(x), fmt(y)) for x, y in points) + " Z"


def polyline(points):
    return "M" + " L".join("%s,%s" % (fmt(x), fmt(y)) for x, y in points)


def _catmull(points, closed, tension=1.0):
    n = len(points)
    segs = []
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = points[(i - 1) % n] if closed or i > 0 else points[i]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else points[(i + 1) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        segs.append("C%s,%s %s,%s %s,%s" % (fmt(c1[0]), fmt(c1[1]), fmt(c2[0]), fmt(c2[1]), fmt(p2[0]), fmt(p2[1])))
    return segs


def smooth(points, tension=1.0):
    """A closed curve through the points: a shape cut in one sweep of the scissors."""
    return "M%s,%s " % (fmt(points[0][0]), fmt(points[0][1])) + " ".join(_catmull(points, True, tension)) + " Z"


def smooth_open(points, tension=1.0):
    return "M%s,%s " % (fmt(points[0][0]), fmt(points[0][1])) + " ".join(_catmull(points, False, tension))


def circle_d(cx, cy, r):
    return "M%s,%s a%s,%s 0 1,0 %s,0 a%s,%s 0 1,0 %s,0 Z" % (
        fmt(cx - r), fmt(cy), fmt(r), fmt(r), fmt(2 * r), fmt(r), fmt(r), fmt(-2 * r))


# ---- the picture -----------------------------------------------------------------

class Art:
    """One picture: a canvas of W x H pixels designed in a box of dw x dh units.

    drawn_h is the height in screen pixels the game draws the canvas at; fig_h is the
    figure's height in design units. They fix the ink and rim widths.
    """

    def __init__(self, name, W, H, dw, dh, drawn_h, fig_h=None):
        self.name = name
        self.W, self.H = W, H
        self.dw, self.dh = dw, dh
        self.k = W / dw
        fig_h = dh if fig_h is None else fig_h
        per_drawn_px = dh / drawn_h
        self.ink = max(P.INK_FRAC * fig_h, P.MIN_INK_PX * per_drawn_px)
        self.rim = max(P.RIM_FRAC * fig_h, P.MIN_RIM_PX * per_drawn_px)
        self.rng = random.Random(zlib.crc32(name.encode()))
        self._defs = []
        self._rim = []
        self._body = []
        self._ids = 0
        self._layers = []

    # -- randomness of the hand-cut edge --
    def jitter(self, points, amount):
        return [(x + self.rng.uniform(-amount, amount), y + self.rng.uniform(-amount, amount)) for x, y in points]

    def blob(self, cx, cy, rx, ry, n=14, wobble=0.04, start=0.0):
        """A hand-cut oval: radii vary a little around the rim."""
        out = []
        for i in range(n):
            a = start + 2 * math.pi * i / n
            f = 1 + self.rng.uniform(-wobble, wobble)
            out.append((cx + rx * f * math.cos(a), cy + ry * f * math.sin(a)))
        return out

    def _id(self, prefix):
        self._ids += 1
        return "%s%d" % (prefix, self._ids)

    # -- groups: a transform applied to both the rim and the body --
    def group(self, transform):
        self._rim.append('<g transform="%s">' % transform)
        self._body.append('<g transform="%s">' % transform)

    def end(self):
        self._rim.append("</g>")
        self._body.append("</g>")

    def layer(self):
        """Closes the sheets cut so far: the rims of later pieces lie over them, so a
        picture can be built back to front (a page's ground, then its figures)."""
        self._layers.append((self._rim, self._body))
        self._rim, self._body = [], []

    # -- pieces --
    def piece(self, d, colors, shade=None, hi=None, ink=True, rim=True, ink_w=None, opacity=None, marks=()):
        """A cut-paper piece. colors = (fill, shade, highlight).

        shade: an (dx, dy) offset — the piece shifted by it leaves a crescent of shade on
        the opposite side — or a path string filled with the shade tone.
        hi: a path string filled with the highlight tone. marks: (path, colour) pairs
        painted on the piece (bands, patterns). All of them are clipped to the piece.
        """
        w = self.ink if ink_w is None else ink_w
        if rim:
            self._rim.append('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (
                d, P.RIM, P.RIM, fmt(w + 2 * self.rim)))
        op = ' opacity="%s"' % fmt(opacity) if opacity is not None else ""
        parts = ['<g%s>' % op, '<path d="%s" fill="%s"/>' % (d, colors[0])]
        if shade is not None or hi is not None or marks:
            cid = self._id("c")
            self._defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
            inner = []
            if isinstance(shade, tuple):
                inner.append('<path d="%s" fill="%s"/>' % (d, colors[1]))
                inner.append('<path d="%s" fill="%s" transform="translate(%s,%s)"/>' % (
                    d, colors[0], fmt(-shade[0]), fmt(-shade[1])))
            elif shade is not None:
                inner.append('<path d="%s" fill="%s"/>' % (shade, colors[1]))
            for md, mc in marks:
                inner.append('<path d="%s" fill="%s"/>' % (md, mc))
            if hi is not None:
                inner.append('<path d="%s" fill="%s"/>' % (hi, colors[2]))
            parts.append('<g clip-path="url(#%s)">%s</g>' % (cid, "".join(inner)))
        if ink and w > 0:
            parts.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (
                d, P.INK, fmt(w)))
        parts.append("</g>")
        self._body.append("".join(parts))

    def flat(self, d, fill, opacity=None):
        """A plain fill with no outline (markings painted on a piece)."""
        op = ' opacity="%s"' % fmt(opacity) if opacity is not None else ""
        self._body.append('<path d="%s" fill="%s"%s/>' % (d, fill, op))

    def line(self, d, width=None, color=P.INK, rim=False, cap="round", opacity=None):
        """An ink stroke: a fold, a seam, a stem, a face line."""
        w = self.ink * 0.55 if width is None else width
        if rim:
            self._rim.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="%s" '
                             'stroke-linejoin="round"/>' % (d, P.RIM, fmt(w + 2 * self.rim), cap))
        op = ' opacity="%s"' % fmt(opacity) if opacity is not None else ""
        self._body.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="%s" '
                          'stroke-linejoin="round"%s/>' % (d, color, fmt(w), cap, op))

    def limb(self, points, thickness, color, rim=True):
        """A rounded strip of paper along a polyline (an arm, a leg, a stalk), outlined."""
        d = smooth_open(points) if len(points) > 2 else polyline(points)
        if rim:
            self._rim.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                             'stroke-linejoin="round"/>' % (d, P.RIM, fmt(thickness + self.ink + 2 * self.rim)))
        self._body.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                          'stroke-linejoin="round"/>' % (d, P.INK, fmt(thickness + self.ink)))
        self._body.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                          'stroke-linejoin="round"/>' % (d, color, fmt(max(0.5, thickness - self.ink))))

    def dot(self, cx, cy, r, fill=P.INK, opacity=None):
        self.flat(circle_d(cx, cy, r), fill, opacity)

    def svg(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                % (self.W, self.H, self.W, self.H))
        out = [head, "<!-- paintbook: %s, generated by tools/art/gen_art.py; edit the generator, not this file -->\n"
               % self.name]
        if self._defs:
            out.append("<defs>\n" + "\n".join(self._defs) + "\n</defs>\n")
        out.append('<g transform="scale(%s)">\n' % fmt(self.k) if abs(self.k - 1) > 1e-9 else "<g>\n")
        for rim, body in self._layers:
            out.append("<g>\n" + "\n".join(rim + body) + "\n</g>\n")
        out.append('<g id="rim">\n' + "\n".join(self._rim) + "\n</g>\n")
        out.append('<g id="figure">\n' + "\n".join(self._body) + "\n</g>\n")
        out.append("</g>\n</svg>\n")
        return "".join(out)
