/*
 * Measures gaps and first-touch times between circles and turned rectangles. separation and
 * time_of_impact choose a routine by the two forms; circle against rectangle is written once, and
 * the reversed pair goes through it with the normal, and for a motion also the motion, negated.
 * Both report a normal that points from the second shape to the first. The functions that build a
 * Placed also fill its bounding box, which callers can test before asking for exact geometry.
 */
#include "engine/physics/geometry.h"

#include <algorithm>
#include <cmath>

namespace engine::geom {
namespace {

// Below this a motion component counts as none; px.
constexpr float TINY = 1e-9f;

float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
Vec2 add(Vec2 a, Vec2 b) {
    return Vec2{a.x + b.x, a.y + b.y};
}
Vec2 sub(Vec2 a, Vec2 b) {
    return Vec2{a.x - b.x, a.y - b.y};
}
Vec2 mul(Vec2 a, float s) {
    return Vec2{a.x * s, a.y * s};
}
Vec2 neg(Vec2 a) {
    return Vec2{-a.x, -a.y};
}

// Into the rectangle's own frame and back.
Vec2 to_local(const Placed& r, Vec2 world) {
    const Vec2 d = sub(world, r.center);
    return Vec2{dot(d, r.axis_x), dot(d, r.axis_y)};
}
Vec2 dir_to_local(const Placed& r, Vec2 dir) {
    return Vec2{dot(dir, r.axis_x), dot(dir, r.axis_y)};
}
Vec2 dir_to_world(const Placed& r, Vec2 local) {
    return add(mul(r.axis_x, local.x), mul(r.axis_y, local.y));
}

// Half the length of a rectangle's shadow on a unit axis.
float extent_on(const Placed& r, Vec2 axis) {
    // For half sizes 3 and 4 on unturned axes and the axis (0.6, 0.8) this is 3 * 0.6 + 4 * 0.8 =
    // 5. The absolute values pick the farthest corner whichever way the axis points.
    return r.half.x * std::fabs(dot(r.axis_x, axis)) + r.half.y * std::fabs(dot(r.axis_y, axis));
}

void corners(const Placed& r, Vec2 out[4]) {
    const Vec2 ex = mul(r.axis_x, r.half.x);
    const Vec2 ey = mul(r.axis_y, r.half.y);
    // The corners go round the rectangle in order, so neighbours in the array share an edge.
    out[0] = sub(sub(r.center, ex), ey);
    out[1] = sub(add(r.center, ex), ey);
    out[2] = add(add(r.center, ex), ey);
    out[3] = add(sub(r.center, ex), ey);
}

float circle_circle(const Placed& a, const Placed& b, Vec2& normal) {
    const Vec2 d = sub(a.center, b.center);
    const float len = std::sqrt(dot(d, d));
    // Two circles on the same centre part straight up: any fixed choice keeps runs repeatable.
    normal = len > TINY ? mul(d, 1.0f / len) : Vec2{0.0f, -1.0f};
    // Radii 4 and 3 with centres 10 apart leave a gap of 3; with centres 5 apart the result is -2,
    // the depth of the overlap.
    return len - a.radius - b.radius;
}

// Distance from the circle `c` to the rectangle `r`, normal from the rectangle to the circle.
float circle_rect(const Placed& c, const Placed& r, Vec2& normal) {
    const Vec2 q = to_local(r, c.center);
    // The rectangle's nearest point to the centre. With half sizes 10 and 5 and a centre at (13,
    // 9) it is (10, 5), so the offset is (3, 4) and the distance 5; a radius of 2 leaves a gap of
    // 3.
    const Vec2 clamped{std::clamp(q.x, -r.half.x, r.half.x), std::clamp(q.y, -r.half.y, r.half.y)};
    const Vec2 d = sub(q, clamped);
    const float len2 = dot(d, d);
    // A centre inside is left unchanged by the clamp, so the offset is exactly zero there and
    // gives no direction to normalise.
    if (len2 > 0.0f) {
        const float len = std::sqrt(len2);
        normal = dir_to_world(r, mul(d, 1.0f / len));
        return len - c.radius;
    }
    // Centre inside: leave through the nearest face.
    const float dx = r.half.x - std::fabs(q.x);
    const float dy = r.half.y - std::fabs(q.y);
    // With half sizes 10 and 5 and the centre at (8, 1), the x face is 2 away and the y face 4, so
    // the way out is along x and the depth is 2 plus the radius. Equal distances go to the y face.
    if (dx < dy) {
        normal = dir_to_world(r, Vec2{q.x < 0.0f ? -1.0f : 1.0f, 0.0f});
        return -dx - c.radius;
    }
    normal = dir_to_world(r, Vec2{0.0f, q.y < 0.0f ? -1.0f : 1.0f});
    return -dy - c.radius;
}

// Tests the four face directions as separating axes. The largest gap wins: for overlapping
// rectangles that is the shallowest overlap, so gaps of -6 and -2 give -2 and the shortest push.
float rect_rect(const Placed& a, const Placed& b, Vec2& normal) {
    const Vec2 axes[4] = {a.axis_x, a.axis_y, b.axis_x, b.axis_y};
    const Vec2 d = sub(a.center, b.center);
    float best = -INFINITY;
    for (const Vec2& n : axes) {
        const float s = dot(d, n);
        const float gap = std::fabs(s) - extent_on(a, n) - extent_on(b, n);
        // The strict comparison keeps the earlier axis on a tie, so the axes of `a` go before
        // those of `b`.
        if (gap > best) {
            best = gap;
            // Turned round when `a` lies on the negative side, so that the normal leads from `b`
            // to `a`.
            normal = s < 0.0f ? neg(n) : n;
        }
    }
    return best;
}

// A point moving from `p` by `m` against a circle of radius `r` at `c`.
std::optional<float> ray_circle(Vec2 p, Vec2 m, Vec2 c, float r) {
    // Solves |f + m * t| = r, a quadratic in t with b standing for half the usual middle term.
    // From (-10, 0) with motion (20, 0) and a circle of radius 5 at the origin: a = 400, b = -200,
    // cc = 75, disc = 10000, t = (200 - 100) / 400 = 0.25.
    const Vec2 f = sub(p, c);
    const float a = dot(m, m);
    // `a` is a squared length, so motions shorter than about 0.00003 px count as none. This also
    // guards the division below.
    if (a <= TINY) return std::nullopt;
    const float b = dot(f, m);
    const float cc = dot(f, f) - r * r;
    // Already on or in the circle (a rounding hair away from where the caller saw it): a touch
    // now if it moves deeper.
    if (cc <= 0.0f) return b < 0.0f ? std::optional<float>(0.0f) : std::nullopt;
    const float disc = b * b - a * cc;
    if (disc < 0.0f) return std::nullopt;
    // The smaller root is the way in. The start is outside here, so both roots have the same sign,
    // and a negative one means the circle lies behind.
    const float t = (-b - std::sqrt(disc)) / a;
    if (t < 0.0f || t > 1.0f) return std::nullopt;
    return t;
}

std::optional<Hit> toi_circle_circle(const Placed& a, Vec2 m, const Placed& b) {
    // Shrinks the mover to a point and grows the other circle by its radius, which leaves the time
    // of contact unchanged.
    const auto t = ray_circle(a.center, m, b.center, a.radius + b.radius);
    if (!t) return std::nullopt;
    Hit hit;
    hit.t = *t;
    const Vec2 at = add(a.center, mul(m, *t));
    Vec2 d = sub(at, b.center);
    const float len = std::sqrt(dot(d, d));
    hit.normal = len > TINY ? mul(d, 1.0f / len) : neg(m);
    hit.point = add(b.center, mul(hit.normal, b.radius));
    return hit;
}

// The circle `c` moved by `m` against the rectangle `r`: a point against the rectangle
// grown by the radius, with round corners.
std::optional<Hit> toi_circle_rect(const Placed& c, Vec2 m, const Placed& r) {
    // In the rectangle's own frame its faces line up with the axes, so each axis can be handled
    // alone. The motion is turned but not shifted.
    const Vec2 q = to_local(r, c.center);
    const Vec2 ml = dir_to_local(r, m);
    const float ex[2] = {r.half.x + c.radius, r.half.y + c.radius};
    const float qs[2] = {q.x, q.y};
    const float ms[2] = {ml.x, ml.y};
    float enter = -INFINITY;
    float leave = INFINITY;
    int axis = -1;
    float side = 0.0f;
    for (int i = 0; i < 2; ++i) {
        // Without motion on this axis the point stays where it is between the two faces: outside
        // them it can never hit, inside them the axis sets no limit. Skipping it also avoids a
        // division by almost zero.
        if (std::fabs(ms[i]) <= TINY) {
            if (qs[i] < -ex[i] || qs[i] > ex[i]) return std::nullopt;
            continue;
        }
        // Times at which the point crosses the two grown faces. With half size 10, radius 2, start
        // -20 and motion 16 they are (-12 + 20) / 16 = 0.5 and (12 + 20) / 16 = 2. The swap for
        // motion toward the negative side also flips the side whose normal is reported.
        float t0 = (-ex[i] - qs[i]) / ms[i];
        float t1 = (ex[i] - qs[i]) / ms[i];
        float s = -1.0f;
        if (t0 > t1) {
            std::swap(t0, t1);
            s = 1.0f;
        }
        // The point is in the box once it is between the faces on both axes, so the latest entry
        // counts, and its axis supplies the normal.
        if (t0 > enter) {
            enter = t0;
            axis = i;
            side = s;
        }
        leave = std::min(leave, t1);
    }
    // A miss if it leaves one axis before entering the other, arrives after the motion ends, or
    // has the box wholly behind it.
    if (enter > leave || enter > 1.0f || leave < 0.0f) return std::nullopt;
    const float t_box = std::max(enter, 0.0f);
    const Vec2 at = add(q, mul(ml, t_box));
    Vec2 local_normal{};
    float t = t_box;
    if (std::fabs(at.x) > r.half.x && std::fabs(at.y) > r.half.y) {
        // Entering through a corner square: only the corner's circle can be met.
        const Vec2 corner{at.x < 0.0f ? -r.half.x : r.half.x, at.y < 0.0f ? -r.half.y : r.half.y};
        const auto tc = ray_circle(q, ml, corner, c.radius);
        // A path from the corner square to a flat side must cross this circle, so missing it means
        // missing the whole rectangle.
        if (!tc) return std::nullopt;
        t = *tc;
        const Vec2 d = sub(add(q, mul(ml, t)), corner);
        const float len = std::sqrt(dot(d, d));
        local_normal = len > TINY ? mul(d, 1.0f / len) : neg(ml);
    } else {
        // No axis was recorded because neither motion component counted, so a resting circle
        // touches nothing new.
        if (axis < 0) return std::nullopt;
        if (enter < 0.0f) {
            // Starting a rounding hair inside: a touch now if it moves deeper, by the nearest face.
            Vec2 n{};
            circle_rect(c, r, n);
            // Moving away or along the face is no hit, which lets a touching circle leave. The Hit
            // below keeps its default t of 0.
            if (!(dot(m, n) < 0.0f)) return std::nullopt;
            Hit hit;
            hit.normal = n;
            hit.point = sub(c.center, mul(n, c.radius));
            return hit;
        }
        local_normal = axis == 0 ? Vec2{side, 0.0f} : Vec2{0.0f, side};
    }
    Hit hit;
    hit.t = t;
    hit.normal = dir_to_world(r, local_normal);
    hit.point = sub(add(c.center, mul(m, t)), mul(hit.normal, c.radius));
    return hit;
}

// Two rectangles, one moving: separating axes swept over the motion.
std::optional<Hit> toi_rect_rect(const Placed& a, Vec2 m, const Placed& b) {
    const Vec2 axes[4] = {a.axis_x, a.axis_y, b.axis_x, b.axis_y};
    const Vec2 d = sub(a.center, b.center);
    float enter = -INFINITY;
    float leave = INFINITY;
    Vec2 normal{};
    for (const Vec2& n : axes) {
        const float s = dot(d, n);
        // The distance between centres at which the two shadows on this axis just touch.
        const float reach = extent_on(a, n) + extent_on(b, n);
        const float v = dot(m, n);
        if (std::fabs(v) <= TINY) {
            // Motion along these faces cannot close the gap. Equality counts as a miss, so a
            // rectangle lying exactly against a face can slide along it.
            if (std::fabs(s) >= reach) return std::nullopt;
            continue;
        }
        // With reach 15, centre offset -25 and motion 20 on the axis, the shadows meet at (-15 +
        // 25) / 20 = 0.5 and part at (15 + 25) / 20 = 2.
        float t0 = (-reach - s) / v;
        float t1 = (reach - s) / v;
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            // The normal opposes the motion on the axis where the shadows meet last.
            normal = v < 0.0f ? n : neg(n);
        }
        leave = std::min(leave, t1);
    }
    if (enter > leave || enter > 1.0f || leave < 0.0f) return std::nullopt;
    if (enter < 0.0f) {
        // Starting a rounding hair inside: a touch now if it moves deeper, by the nearest face.
        rect_rect(a, b, normal);
        if (!(dot(m, normal) < 0.0f)) return std::nullopt;
        enter = 0.0f;
    }
    Hit hit;
    hit.t = enter;
    hit.normal = normal;
    // Contact point: the middle of where the two facing features meet along the face.
    const Placed am = moved(a, mul(m, enter));
    const Vec2 tangent{-normal.y, normal.x};
    Vec2 ca[4];
    Vec2 cb[4];
    corners(am, ca);
    corners(b, cb);
    float a_min = INFINITY;
    float b_max = -INFINITY;
    for (int i = 0; i < 4; ++i) {
        // The normal leads from `b` to `a`, so the corners of `a` facing `b` have the lowest
        // values and the facing corners of `b` the highest.
        a_min = std::min(a_min, dot(ca[i], normal));
        b_max = std::max(b_max, dot(cb[i], normal));
    }
    // Grows with the sizes so that rounding does not drop one end of a flat face: half sizes
    // adding up to 99 allow 0.1 px.
    const float eps = 1e-3f * (1.0f + a.half.x + a.half.y + b.half.x + b.half.y);
    float a0 = INFINITY, a1 = -INFINITY, b0 = INFINITY, b1 = -INFINITY;
    for (int i = 0; i < 4; ++i) {
        // Two corners within the tolerance give the span of a face; a single one gives a span of
        // zero length, a corner.
        if (dot(ca[i], normal) <= a_min + eps) {
            const float u = dot(ca[i], tangent);
            a0 = std::min(a0, u);
            a1 = std::max(a1, u);
        }
        if (dot(cb[i], normal) >= b_max - eps) {
            const float u = dot(cb[i], tangent);
            b0 = std::min(b0, u);
            b1 = std::max(b1, u);
        }
    }
    const float lo = std::max(a0, b0);
    const float hi = std::min(a1, b1);
    // Spans 0..10 and 6..30 share 6..10, so the contact is at 8. Spans that miss each other, such
    // as 0..2 and 5..9, use the middle of the space between them, 3.5.
    const float u = lo <= hi ? 0.5f * (lo + hi) : 0.5f * (a0 > b1 ? a0 + b1 : a1 + b0);
    hit.point = add(mul(normal, b_max), mul(tangent, u));
    return hit;
}

Box bounds_of(const Placed& s) {
    // A turned rectangle's box is its shadow on the world axes: half sizes 10 and 2 turned a
    // quarter give 2 and 10.
    const Vec2 e = s.form == Form::CIRCLE
                       ? Vec2{s.radius, s.radius}
                       : Vec2{s.half.x * std::fabs(s.axis_x.x) + s.half.y * std::fabs(s.axis_y.x),
                              s.half.x * std::fabs(s.axis_x.y) + s.half.y * std::fabs(s.axis_y.y)};
    return Box{sub(s.center, e), add(s.center, e)};
}

} // namespace

Placed circle(Vec2 center, float radius) {
    Placed s;
    s.form = Form::CIRCLE;
    s.center = center;
    s.radius = radius;
    s.bounds = bounds_of(s);
    return s;
}

Placed rect(Vec2 center, Vec2 half, float angle) {
    Placed s;
    s.form = Form::RECT;
    s.center = center;
    s.half = half;
    if (angle != 0.0f) {
        const float c = std::cos(angle);
        const float sn = std::sin(angle);
        s.axis_x = Vec2{c, sn};
        s.axis_y = Vec2{-sn, c};
    }
    // Comes last because bounds_of reads the form, centre, half size and axes set above.
    s.bounds = bounds_of(s);
    return s;
}

Placed rect(Vec2 center, Vec2 half, Vec2 axis_x) {
    Placed s;
    s.form = Form::RECT;
    s.center = center;
    s.half = half;
    s.axis_x = axis_x;
    // Built at a right angle to axis_x, which must be a unit vector or the half sizes would be
    // scaled twice.
    s.axis_y = Vec2{-axis_x.y, axis_x.x};
    s.bounds = bounds_of(s);
    return s;
}

Placed moved(const Placed& shape, Vec2 delta) {
    Placed s = shape;
    s.center = add(s.center, delta);
    // A plain shift keeps the box exact since the shape does not turn, so nothing has to be
    // rebuilt.
    s.bounds.lo = add(s.bounds.lo, delta);
    s.bounds.hi = add(s.bounds.hi, delta);
    return s;
}

bool boxes_touch(const Box& a, const Box& b) {
    return a.lo.x <= b.hi.x && b.lo.x <= a.hi.x && a.lo.y <= b.hi.y && b.lo.y <= a.hi.y;
}

Box swept(const Box& b, Vec2 motion, float margin) {
    Box out;
    // Covers start and end: a box from 0 to 10 moved by -5 with margin 1 becomes -6 to 11.
    out.lo = Vec2{std::min(b.lo.x, b.lo.x + motion.x) - margin, std::min(b.lo.y, b.lo.y + motion.y) - margin};
    out.hi = Vec2{std::max(b.hi.x, b.hi.x + motion.x) + margin, std::max(b.hi.y, b.hi.y + motion.y) + margin};
    return out;
}

float separation(const Placed& a, const Placed& b, Vec2& normal) {
    if (a.form == Form::CIRCLE && b.form == Form::CIRCLE) return circle_circle(a, b, normal);
    if (a.form == Form::CIRCLE) return circle_rect(a, b, normal);
    if (b.form == Form::CIRCLE) {
        const float d = circle_rect(b, a, normal);
        normal = neg(normal);
        return d;
    }
    return rect_rect(a, b, normal);
}

std::optional<Hit> time_of_impact(const Placed& a, Vec2 motion, const Placed& b) {
    if (a.form == Form::CIRCLE && b.form == Form::CIRCLE) return toi_circle_circle(a, motion, b);
    if (a.form == Form::CIRCLE) return toi_circle_rect(a, motion, b);
    if (b.form == Form::CIRCLE) {
        // The circle coming at the still rectangle is the same meeting seen from the other side.
        auto hit = toi_circle_rect(b, neg(motion), a);
        if (!hit) return std::nullopt;
        hit->normal = neg(hit->normal);
        // The point from the swapped call belongs to a circle that travelled, but here the circle
        // stands still, so the point is taken again from its real centre.
        hit->point = add(b.center, mul(hit->normal, b.radius));
        return hit;
    }
    return toi_rect_rect(a, motion, b);
}

bool contains(const Placed& shape, Vec2 point) {
    if (shape.form == Form::CIRCLE) {
        const Vec2 d = sub(point, shape.center);
        return dot(d, d) <= shape.radius * shape.radius;
    }
    const Vec2 q = to_local(shape, point);
    return std::fabs(q.x) <= shape.half.x && std::fabs(q.y) <= shape.half.y;
}

} // namespace engine::geom
