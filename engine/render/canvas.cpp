/*
 * Turns drawing calls into a list of commands plus one vertex array of triangles already placed in
 * target pixels. A drawing call runs begin(), which snapshots the current transform, tint,
 * material and clip, then appends its vertices, then runs end(), which counts them. These pairs
 * must not overlap, because a command owns one contiguous run of the array. begin_item() sets the
 * state that later calls inherit, and the set_ and reset_ methods vary it within the item.
 * stroke() and fill_convex_aa() overwrite the same _points and _normals buffers, so what those
 * hold lasts only until the next such call.
 */
#include "engine/render/canvas.h"

#include "engine/text/font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float TAU = 2.0f * std::numbers::pi_v<float>;
// Caps how far a sharp corner is pushed out: at most four times the requested offset.
constexpr float MITER_LIMIT = 4.0f;

// Shoelace sum, with the last point wrapping to the first. The unit square (0,0), (1,0), (1,1),
// (0,1) gives +1 and the reverse order -1; vertex_normals and triangulate use only the sign, to
// learn the winding.
float signed_area(std::span<const Vec2> p) {
    float a = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i) a += p[i].cross(p[i + 1 < p.size() ? i + 1 : 0]);
    return a * 0.5f;
}

// Drops points that repeat their predecessor (and a closing duplicate), which would have no direction.
void dedupe(std::vector<Vec2>& pts, bool closed) {
    // Compacts in place: `kept` is both the write position and the count so far. The limit is on
    // squared distance, so 1e-8 means points closer than 0.0001 units merge. Each point is
    // compared with the last one kept, not with its original neighbour.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < pts.size(); ++i)
        if (kept == 0 || pts[kept - 1].distance_squared_to(pts[i]) > 1e-8f) pts[kept++] = pts[i];
    pts.resize(kept);
    if (closed && kept > 1 && pts.front().distance_squared_to(pts.back()) <= 1e-8f) pts.pop_back();
}

// Outward vertex normals of a closed contour, scaled for mitred offsets.
void vertex_normals(std::span<const Vec2> p, bool closed, std::vector<Vec2>& normals) {
    const std::size_t n = p.size();
    normals.assign(n, Vec2{});
    // Returning here also protects n - 1 below, which would wrap to a huge value for an empty open
    // path.
    if (n == 0) return;
    float flip = closed && signed_area(p) < 0.0f ? -1.0f : 1.0f;
    auto edge_normal = [&](std::size_t i, std::size_t j) {
        // Turns the edge direction by a quarter. On the unit square (0,0), (1,0), (1,1), (0,1) the
        // first edge (1,0) gives (0,-1), away from the interior; the opposite winding would point
        // inwards, which `flip` corrects. Open paths have no outside and keep the unflipped side.
        Vec2 d = (p[j] - p[i]).normalized();
        return Vec2{d.y, -d.x} * flip;
    };
    // Each edge's normal is found once: slot i holds edge i → i+1 until vertex i takes its own.
    const std::size_t edges = closed ? n : n - 1;
    for (std::size_t i = 0; i < edges; ++i) normals[i] = edge_normal(i, i + 1 < n ? i + 1 : 0);
    // The loop overwrites normals[i] with a vertex normal, so the edge normal the next vertex
    // needs is carried in prev_edge. A closed contour starts from its last edge, read here before
    // its slot is replaced.
    Vec2 prev_edge = closed ? normals[n - 1] : Vec2{};
    for (std::size_t i = 0; i < n; ++i) {
        bool has_prev = closed || i > 0;
        bool has_next = closed || i + 1 < n;
        Vec2 np = has_prev ? prev_edge : Vec2{};
        Vec2 nn = has_next ? normals[i] : Vec2{};
        prev_edge = nn;
        // A repeated point has no edge on one side: it takes the other side's normal unmitred.
        if (!has_prev || np.length_squared() == 0.0f) {
            normals[i] = nn;
        } else if (!has_next || nn.length_squared() == 0.0f) {
            normals[i] = np;
        } else {
            Vec2 m = (np + nn).normalized();
            // d is the cosine of half the turn, and dividing by it keeps the offset edges parallel
            // to the originals. A right-angle corner has d = 0.707, so its normal is 1.414 long.
            // When the path doubles back the two normals cancel and m has no length, so the next
            // edge's normal is used instead.
            float d = m.dot(nn);
            if (d < 1.0f / MITER_LIMIT) d = 1.0f / MITER_LIMIT;
            normals[i] = m.length_squared() > 0.0f ? m / d : nn;
        }
    }
}

// Ear clipping: triangle indices of a simple polygon (either winding).
void triangulate(std::span<const Vec2> p, std::vector<std::uint32_t>& out) {
    const std::size_t n = p.size();
    out.clear();
    if (n < 3) return;
    std::vector<std::uint32_t> idx(n);
    for (std::size_t i = 0; i < n; ++i) idx[i] = static_cast<std::uint32_t>(i);
    // Multiplying cross products by this sign lets the tests below treat both windings as if the
    // area were positive.
    const float orient = signed_area(p) >= 0.0f ? 1.0f : -1.0f;
    // Points on the triangle's boundary count as inside, so a vertex that merely touches a
    // candidate ear blocks it.
    auto inside = [](Vec2 a, Vec2 b, Vec2 c, Vec2 q, float o) {
        return (b - a).cross(q - a) * o >= 0.0f && (c - b).cross(q - b) * o >= 0.0f && (a - c).cross(q - c) * o >= 0.0f;
    };
    std::size_t guard = 0;
    while (idx.size() > 3 && guard < n * n) {
        ++guard;
        bool clipped = false;
        for (std::size_t i = 0; i < idx.size(); ++i) {
            std::uint32_t ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
            Vec2 a = p[ia], b = p[ib], c = p[ic];
            if ((b - a).cross(c - b) * orient <= 0.0f) continue; // reflex or flat corner: not an ear
            bool empty = true;
            for (std::uint32_t k : idx) {
                if (k == ia || k == ib || k == ic) continue;
                if (inside(a, b, c, p[k], orient)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            // An ear is emitted as indices into `p` and its middle vertex leaves the outline, so
            // the remaining outline has one corner less. Five points give two ears plus the last
            // triangle from the fan below: n - 2 triangles in all, whether or not the loop stopped
            // early.
            out.insert(out.end(), {ia, ib, ic});
            idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break; // not simple: fall back to a fan for what is left
    }
    for (std::size_t i = 1; i + 1 < idx.size(); ++i) out.insert(out.end(), {idx[0], idx[i], idx[i + 1]});
}

// Walks the corners top right, bottom right, bottom left, top left, with k segments on each
// quarter turn. The result holds 4 * (k + 1) points whatever the radius, so k = 2 gives 12, and
// two contours built with the same k match index by index.
void rounded_rect_contour(const Rect& r, float radius, int k, std::vector<Vec2>& out) {
    out.clear();
    // Keeps opposite corners from overlapping: a radius of 20 on a 30 by 10 box becomes 5. The
    // size must not be negative, since std::clamp needs its upper bound to be at least the lower
    // one.
    radius = std::clamp(radius, 0.0f, std::min(r.size.x, r.size.y) * 0.5f);
    const Vec2 lo = r.position, hi = r.end();
    const Vec2 centers[4] = {{hi.x - radius, lo.y + radius}, {hi.x - radius, hi.y - radius},
                             {lo.x + radius, hi.y - radius}, {lo.x + radius, lo.y + radius}};
    for (int c = 0; c < 4; ++c) {
        float start = -std::numbers::pi_v<float> * 0.5f + c * std::numbers::pi_v<float> * 0.5f;
        for (int i = 0; i <= k; ++i) {
            float t = start + (k == 0 ? 0.0f : std::numbers::pi_v<float> * 0.5f * i / k);
            out.push_back(centers[c] + Vec2{std::cos(t), std::sin(t)} * radius);
        }
    }
}

// Directions to the points of an n-gon from +x, shared by every circle with that many points.
const std::vector<Vec2>& unit_circle(int n) {
    // Slot n holds the directions for n points and is filled on first use, separately in each
    // thread. n must be positive. Growing the outer vector can move its slots, so a returned
    // reference is good only until a call with a larger n.
    thread_local std::vector<std::vector<Vec2>> tables;
    if (tables.size() <= static_cast<std::size_t>(n)) tables.resize(static_cast<std::size_t>(n) + 1);
    std::vector<Vec2>& dirs = tables[static_cast<std::size_t>(n)];
    if (dirs.empty()) {
        const float step = TAU / static_cast<float>(n);
        dirs.resize(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            dirs[static_cast<std::size_t>(i)] = {std::cos(step * static_cast<float>(i)), std::sin(step * static_cast<float>(i))};
    }
    return dirs;
}

// Directions to an arc's points from its centre. The same few arcs (full rings, fixed sweeps) are
// drawn frame after frame, so the last several are kept rather than found again point by point.
const std::vector<Vec2>& arc_directions(float from, float to, int point_count) {
    struct Entry {
        float from = 0.0f, to = 0.0f;
        int count = 0;
        std::vector<Vec2> dirs;
    };
    // Entries are replaced in turn, so a returned reference may be refilled by a later miss; arc()
    // copies the points out at once. Unused entries have a count of 0 and cannot match a request
    // for two or more points. Angles are compared exactly, so a slowly changing sweep misses each
    // time.
    thread_local std::array<Entry, 16> kept;
    thread_local std::size_t next = 0;
    for (const Entry& e : kept)
        if (e.count == point_count && e.from == from && e.to == to) return e.dirs;
    Entry& e = kept[next];
    next = (next + 1) % kept.size();
    e.from = from;
    e.to = to;
    e.count = point_count;
    e.dirs.resize(static_cast<std::size_t>(point_count));
    for (int i = 0; i < point_count; ++i) {
        // Both ends are included: five points from 0 to pi are pi/4 apart, with the last at pi.
        // point_count must be at least 2, or this divides by zero; arc() checks that.
        float t = from + (to - from) * static_cast<float>(i) / static_cast<float>(point_count - 1);
        e.dirs[static_cast<std::size_t>(i)] = Vec2{std::cos(t), std::sin(t)};
    }
    return e.dirs;
}

// Tests only the off-diagonal terms, so scaling and mirroring pass, while a quarter turn does not
// even though its edges are still upright.
bool axis_aligned(const Affine2& t) { return std::fabs(t.x.y) < 1e-6f && std::fabs(t.y.x) < 1e-6f; }

} // namespace

Canvas::Canvas() = default;

void Canvas::clear() {
    _commands.clear();
    _vertices.clear();
    // Without this, anything drawn before the next begin_item would carry the previous item's
    // transform, tint and clip.
    begin_item(nullptr, Affine2::identity(), Color::white(), nullptr);
}

void Canvas::begin_item(const Drawable* item, const Affine2& base, Color modulate, Material* material,
                        std::optional<Rect> clip, int layer) {
    // Transform, material and clip are each stored twice: the item's own value, which the reset
    // methods return to, and the current one, which commands record.
    _item = item;
    _base = base;
    _current = base;
    _modulate = modulate;
    _item_material = material;
    _material = material;
    _item_clip = clip;
    _clip = clip;
    _layer = layer;
}

void Canvas::set_transform(Vec2 position, float rotation, Vec2 scale) {
    // Starts from _base rather than _current, so calls replace each other instead of adding up.
    // With a base shifted by 100, a position of 10 and then one of 20 leaves the origin at 120,
    // not 130.
    _current = _base * Affine2::from_trs(position, rotation, scale);
}
void Canvas::set_transform(const Affine2& t) { _current = _base * t; }
void Canvas::reset_transform() { _current = _base; }

void Canvas::set_clip(const Rect& r) {
    // The rectangle is taken through the transform in force now, so later transform changes do not
    // move the clip. A second call replaces the first instead of narrowing it, but the item's own
    // clip still limits the result.
    Rect box = _current.xform(r);
    if (_item_clip) box = box.intersection(*_item_clip);
    _clip = box;
}
void Canvas::reset_clip() { _clip = _item_clip; }
void Canvas::set_material(Material* m) { _material = m ? m : _item_material; }

// Square root of the area scale: a uniform zoom of 2 gives 2, and so does stretching by 4 on one
// axis and 1 on the other. fabs keeps mirrored transforms, whose determinant is negative, from
// yielding NaN.
float Canvas::pixel_scale() const { return std::sqrt(std::fabs(_current.determinant())); }

Color Canvas::mod(Color c) const { return c * _modulate; }

// The state is copied, so changing the transform or clip afterwards leaves this command alone.
// `color` is stored without the tint, which is kept beside it in `modulate`. The returned
// reference is meant for use before the next begin(), which may move the commands.
DrawCommand& Canvas::begin(DrawKind kind, Color color) {
    DrawCommand& c = _commands.emplace_back();
    c.kind = kind;
    c.item = _item;
    c.layer = _layer;
    c.transform = _current;
    c.color = color;
    c.modulate = _modulate;
    c.material = _material;
    c.clip = _clip;
    c.first_vertex = static_cast<std::uint32_t>(_vertices.size());
    return c;
}

void Canvas::end(DrawCommand& cmd) {
    cmd.vertex_count = static_cast<std::uint32_t>(_vertices.size()) - cmd.first_vertex;
}

// push() takes item-local points, while push_target() takes points that are already transformed;
// mixing them up would apply the transform twice or not at all. Neither applies the tint, so
// callers pass colours through mod() first.
void Canvas::push(Vec2 local, Vec2 uv, Color c) { _vertices.push_back({_current.xform(local), uv, c}); }
void Canvas::push_target(Vec2 target, Vec2 uv, Color c) { _vertices.push_back({target, uv, c}); }

// Room for `count` more vertices, appended through the returned iterator without regrowing.
std::back_insert_iterator<std::vector<CanvasVertex>> Canvas::grow(std::size_t count) {
    const std::size_t need = _vertices.size() + count;
    // Reserving just `need` could reallocate on nearly every call. With 95 vertices in a capacity
    // of 100, asking for 18 reserves 200 rather than 113, which keeps the total copying
    // proportional to the vertices added.
    if (need > _vertices.capacity()) _vertices.reserve(std::max(need, 2 * _vertices.capacity()));
    return std::back_inserter(_vertices);
}

// A band of `width` target pixels along the points, with a one-pixel soft edge on both sides.
void Canvas::stroke(std::span<const Vec2> local_points, Color color, float width, bool closed) {
    std::vector<Vec2>& p = _points;
    p.resize(local_points.size());
    // Points are transformed before anything is offset, so the soft edge stays one target pixel
    // wide under any zoom and the duplicate test also works in pixels.
    for (std::size_t i = 0; i < p.size(); ++i) p[i] = _current.xform(local_points[i]);
    dedupe(p, closed);
    if (p.size() < 2) return;
    const float w = width * pixel_scale();
    // hi is where full colour ends and ho where it reaches zero, measured from the centre line. A
    // 3 px stroke gets hi = 1 and ho = 2, so half alpha falls at 1.5, its nominal edge. At 1 px or
    // less hi is 0 and ho is 1, and only the two fading bands remain.
    const float hi = std::max(w * 0.5f - 0.5f, 0.0f);
    const float ho = std::max(w * 0.5f, 0.5f) + 0.5f;
    Color core = mod(color);
    if (w < 1.0f) core.a *= std::max(w, 0.0f); // hairlines fade rather than thin below a pixel
    Color edge = core.with_alpha(0.0f);
    std::vector<Vec2>& normals = _normals;
    vertex_normals(p, closed, normals);
    const std::size_t segments = closed ? p.size() : p.size() - 1;
    const Vec2 uv{};
    const bool middle = hi > 0.0f;
    // Each band is two triangles, six vertices: three bands make 18 per segment, two make 12.
    auto out = grow(segments * (middle ? 18 : 12));
    for (std::size_t s = 0; s < segments; ++s) {
        std::size_t i = s, j = s + 1 < p.size() ? s + 1 : 0;
        // Neighbouring segments use the same mitred normal at the vertex they share, so their
        // bands meet there without a gap.
        Vec2 a = p[i], b = p[j], na = normals[i], nb = normals[j];
        Vec2 al[4] = {a + na * ho, a + na * hi, a - na * hi, a - na * ho};
        Vec2 bl[4] = {b + nb * ho, b + nb * hi, b - nb * hi, b - nb * ho};
        const Color ca[4] = {edge, core, core, edge};
        for (int band = 0; band < 3; ++band) {
            if (band == 1 && !middle) continue;
            *out++ = CanvasVertex{al[band], uv, ca[band]};
            *out++ = CanvasVertex{bl[band], uv, ca[band]};
            *out++ = CanvasVertex{bl[band + 1], uv, ca[band + 1]};
            *out++ = CanvasVertex{al[band], uv, ca[band]};
            *out++ = CanvasVertex{bl[band + 1], uv, ca[band + 1]};
            *out++ = CanvasVertex{al[band + 1], uv, ca[band + 1]};
        }
    }
}

// A convex contour (target pixels) filled solid, with a one-pixel soft rim.
void Canvas::fill_convex_aa(std::span<const Vec2> contour, Color color) {
    std::vector<Vec2>& p = _points;
    // Copies the contour because dedupe edits it. `contour` must not view _points itself, as a
    // vector cannot be assigned from its own range.
    p.assign(contour.begin(), contour.end());
    dedupe(p, true);
    if (p.size() < 3) return;
    std::vector<Vec2>& normals = _normals;
    vertex_normals(p, true, normals);
    // The average of the corners lies inside a convex contour, so a fan around it covers the
    // inside without folding over.
    Vec2 center{};
    for (Vec2 q : p) center += q;
    center /= static_cast<float>(p.size());
    Color c = mod(color), e = c.with_alpha(0.0f);
    const Vec2 uv{};
    const std::size_t n = p.size();
    auto out = grow(n * 9);
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t j = i + 1 < n ? i + 1 : 0;
        // The rim runs from half a pixel inside the true edge to half a pixel outside, which puts
        // half alpha on the edge itself. Each edge takes nine vertices: one solid triangle to the
        // centre and two for the rim.
        Vec2 ia = p[i] - normals[i] * 0.5f, ib = p[j] - normals[j] * 0.5f;
        Vec2 oa = p[i] + normals[i] * 0.5f, ob = p[j] + normals[j] * 0.5f;
        *out++ = CanvasVertex{center, uv, c};
        *out++ = CanvasVertex{ia, uv, c};
        *out++ = CanvasVertex{ib, uv, c};
        *out++ = CanvasVertex{ia, uv, c};
        *out++ = CanvasVertex{oa, uv, e};
        *out++ = CanvasVertex{ob, uv, e};
        *out++ = CanvasVertex{ia, uv, c};
        *out++ = CanvasVertex{ob, uv, e};
        *out++ = CanvasVertex{ib, uv, c};
    }
}

// Expects target-pixel points of a convex shape, since all triangles start at contour[0]. The
// edges stay hard, and fewer than three points add nothing.
void Canvas::fill_fan(std::span<const Vec2> contour, Color color) {
    Color c = mod(color);
    for (std::size_t i = 1; i + 1 < contour.size(); ++i) {
        push_target(contour[0], {}, c);
        push_target(contour[i], {}, c);
        push_target(contour[i + 1], {}, c);
    }
}

// Pairs outer[i] with inner[i], so both contours must start at the same corner and have equally
// many points, or the band would twist.
void Canvas::ring(std::span<const Vec2> outer, std::span<const Vec2> inner, Color color) {
    Color c = mod(color);
    const std::size_t n = std::min(outer.size(), inner.size());
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t j = i + 1 < n ? i + 1 : 0;
        push_target(outer[i], {}, c);
        push_target(outer[j], {}, c);
        push_target(inner[j], {}, c);
        push_target(outer[i], {}, c);
        push_target(inner[j], {}, c);
        push_target(inner[i], {}, c);
    }
}

void Canvas::line(Vec2 a, Vec2 b, Color color, float width) {
    DrawCommand& cmd = begin(DrawKind::LINE, color);
    cmd.a = a;
    cmd.b = b;
    cmd.width = width;
    cmd.point_count = 2;
    const Vec2 pts[2] = {a, b};
    stroke(pts, color, width, false);
    end(_commands.back());
}

void Canvas::dashed_line(Vec2 a, Vec2 b, Color color, float width, float dash, float gap) {
    if (gap < 0.0f) gap = dash;
    DrawCommand& cmd = begin(DrawKind::DASHED_LINE, color);
    cmd.a = a;
    cmd.b = b;
    cmd.width = width;
    const float len = a.distance_to(b);
    // A zero length has no direction to divide out, and a dash of zero with no gap would never
    // advance the loop.
    if (len > 0.0f && dash > 0.0f) {
        const Vec2 dir = (b - a) / len;
        // Dash and gap are in local units. Over a length of 12 with dash 3 and gap 2, the dashes
        // cover 0 to 3, 5 to 8 and 10 to 12, the last one cut short by the min.
        for (float t = 0.0f; t < len; t += dash + gap) {
            const Vec2 pts[2] = {a + dir * t, a + dir * std::min(t + dash, len)};
            stroke(pts, color, width, false);
        }
    }
    end(_commands.back());
}

void Canvas::polyline(std::span<const Vec2> points, Color color, float width, bool closed) {
    DrawCommand& cmd = begin(DrawKind::POLYLINE, color);
    cmd.width = width;
    cmd.point_count = static_cast<int>(points.size());
    if (!points.empty()) cmd.a = points.front();
    stroke(points, color, width, closed);
    end(_commands.back());
}

void Canvas::arc(Vec2 center, float radius, float from, float to, int point_count, Color color, float width) {
    DrawCommand& cmd = begin(DrawKind::ARC, color);
    cmd.a = center;
    cmd.radius = radius;
    cmd.width = width;
    cmd.point_count = point_count;
    if (point_count >= 2) {
        const std::vector<Vec2>& dirs = arc_directions(from, to, point_count);
        _scratch.resize(static_cast<std::size_t>(point_count));
        for (std::size_t i = 0; i < dirs.size(); ++i) _scratch[i] = center + dirs[i] * radius;
        // A full turn ends where it began, so it is stroked closed: the seam is then joined like
        // any other vertex instead of having two loose ends.
        bool full = std::fabs(to - from) >= TAU - 1e-4f;
        stroke(_scratch, color, width, full);
    }
    end(_commands.back());
}

void Canvas::circle(Vec2 center, float radius, Color color) {
    DrawCommand& cmd = begin(DrawKind::CIRCLE, color);
    cmd.a = center;
    cmd.radius = radius;
    if (radius > 0.0f) {
        // Enough points that no chord strays a quarter pixel from the true edge.
        const float r_px = radius * pixel_scale();
        // With a radius of 100 px the acos is about 0.0707, giving 89 points; the angle between
        // points equals that acos, so chords stray by only about 0.06 px. Tiny circles still get 8
        // points, and the cap of 256 bounds the work for huge ones.
        int n = std::clamp(static_cast<int>(std::ceil(TAU / std::acos(std::max(-1.0f, 1.0f - 0.25f / std::max(r_px, 0.5f))))),
                           8, 256);
        // Rim normals point away from the centre, so no general contour pass is needed.
        const Vec2 ct = _current.xform(center);
        const Color c = mod(color), e = c.with_alpha(0.0f);
        const std::vector<Vec2>& dirs = unit_circle(n);
        auto v = grow(static_cast<std::size_t>(n) * 9);
        Vec2 prev_in, prev_out;
        // Runs one step past n and reuses direction 0 to close the circle. The first pass only
        // fills prev_in and prev_out, so n sectors of nine vertices are written.
        for (int i = 0; i <= n; ++i) {
            const Vec2 d = dirs[static_cast<std::size_t>(i < n ? i : 0)];
            const Vec2 pt = _current.xform(center + d * radius);
            const Vec2 nrm = (pt - ct).normalized();
            const Vec2 in = pt - nrm * 0.5f, out = pt + nrm * 0.5f;
            if (i > 0) {
                *v++ = CanvasVertex{ct, {}, c};
                *v++ = CanvasVertex{prev_in, {}, c};
                *v++ = CanvasVertex{in, {}, c};
                *v++ = CanvasVertex{prev_in, {}, c};
                *v++ = CanvasVertex{prev_out, {}, e};
                *v++ = CanvasVertex{out, {}, e};
                *v++ = CanvasVertex{prev_in, {}, c};
                *v++ = CanvasVertex{out, {}, e};
                *v++ = CanvasVertex{in, {}, c};
            }
            prev_in = in;
            prev_out = out;
        }
    }
    end(_commands.back());
}

void Canvas::rect(const Rect& r, Color color, bool filled, float width) {
    DrawCommand& cmd = begin(DrawKind::RECT, color);
    cmd.rect = r;
    cmd.width = filled ? 0.0f : width;
    const Vec2 corners[4] = {r.position, {r.end().x, r.position.y}, r.end(), {r.position.x, r.end().y}};
    if (!filled) {
        // The outline is centred on the rectangle's edge, so a width of 2 reaches 1 unit outside
        // it.
        stroke(corners, color, width, true);
    } else if (axis_aligned(_current)) {
        // Axis-aligned fills keep hard edges: a rectangle on whole pixels stays crisp.
        Color c = mod(color);
        push(corners[0], {}, c);
        push(corners[1], {}, c);
        push(corners[2], {}, c);
        push(corners[0], {}, c);
        push(corners[2], {}, c);
        push(corners[3], {}, c);
    } else {
        Vec2 t[4];
        for (int i = 0; i < 4; ++i) t[i] = _current.xform(corners[i]);
        fill_convex_aa(t, color);
    }
    end(_commands.back());
}

void Canvas::polygon(std::span<const Vec2> points, std::span<const Color> colors, std::span<const Vec2> uvs,
                     std::shared_ptr<Texture> texture) {
    DrawCommand& cmd = begin(DrawKind::POLYGON, colors.empty() ? Color::white() : colors[0]);
    cmd.point_count = static_cast<int>(points.size());
    cmd.texture = std::move(texture);
    std::vector<std::uint32_t> tris;
    triangulate(points, tris);
    for (std::uint32_t i : tris) {
        // Colours apply per vertex only when there is one for each point; any other non-empty list
        // uses its first colour throughout. Texture coordinates of the wrong count are ignored.
        Color c = colors.empty() ? Color::white() : colors.size() == points.size() ? colors[i] : colors[0];
        Vec2 uv = uvs.size() == points.size() ? uvs[i] : Vec2{};
        push(points[i], uv, mod(c));
    }
    end(_commands.back());
}

void Canvas::image(const std::shared_ptr<Texture>& texture, Vec2 pos, Color modulate) {
    if (!texture) return;
    image_rect(texture, Rect{pos, {static_cast<float>(texture->width()), static_cast<float>(texture->height())}},
               std::nullopt, modulate);
}

void Canvas::image_rect(const std::shared_ptr<Texture>& texture, const Rect& dst, std::optional<Rect> source,
                        Color modulate, TextureFilter filter) {
    // Leaves before begin(), so no command is recorded, and keeps an empty texture from causing a
    // division by zero below.
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return;
    DrawCommand& cmd = begin(DrawKind::IMAGE, modulate);
    cmd.texture = texture;
    cmd.filter = filter;
    cmd.rect = dst;
    const Vec2 tex_size{static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    Rect src = source.value_or(Rect{{}, tex_size});
    cmd.source = src;
    // `source` is in texels: in a 64 by 32 texture, a 16 by 16 area at (16, 0) maps to (0.25, 0)
    // through (0.5, 0.5).
    const Vec2 uv0 = src.position / tex_size, uv1 = src.end() / tex_size;
    Color c = mod(modulate);
    const Vec2 p0 = dst.position, p1 = dst.end();
    push(p0, uv0, c);
    push({p1.x, p0.y}, {uv1.x, uv0.y}, c);
    push(p1, uv1, c);
    push(p0, uv0, c);
    push(p1, uv1, c);
    push({p0.x, p1.y}, {uv0.x, uv1.y}, c);
    end(_commands.back());
}

Vec2 Canvas::text(const Font& font, Vec2 pos, std::string_view str, const TextStyle& style) {
    TextLayout lay = font.layout(str, style);
    const float ps = pixel_scale();
    // Glyphs are rasterised at the size they cover on screen, so zoomed or letterboxed text stays sharp.
    const int raster_px = std::max(1, static_cast<int>(std::lround(style.size * ps)));
    // Size 10 at a scale of 1.24 is rasterised at 12 px, so k is 1.2 and an outline of 2 units is
    // requested as 2.4 raster px.
    const float k = style.size > 0.0f ? static_cast<float>(raster_px) / style.size : 1.0f; // raster px per local unit
    const bool snap = axis_aligned(_current) && _current.x.x > 0.0f && _current.y.y > 0.0f;
    const float outline_px = style.outline_size * k;

    struct Quad {
        GlyphImage g; // a copy: the atlas may start over while this string is being laid out
        Vec2 pen;
        Color color;
    };
    auto emit = [&](bool outline) {
        // One command per atlas page; outlines of every glyph go under every fill.
        std::vector<std::shared_ptr<Texture>> pages;
        std::vector<Quad> quads;
        for (const LaidGlyph& lg : lay.glyphs) {
            // All glyphs are looked up before any command begins, and each quad keeps a shared
            // pointer to its page, so the page objects outlive any change in the atlas.
            const GlyphImage& g = font.glyph(lg.code, raster_px, outline ? outline_px : 0.0f);
            if (!g.page) continue;
            if (std::find(pages.begin(), pages.end(), g.page) == pages.end()) pages.push_back(g.page);
            quads.push_back({g, pos + lg.pen, outline ? style.outline_color : lg.color});
        }
        for (const auto& page : pages) {
            DrawCommand& cmd = begin(DrawKind::TEXT, outline ? style.outline_color : style.color);
            cmd.text = std::string(str);
            cmd.texture = page;
            cmd.rect = Rect{pos, lay.size};
            cmd.width = outline ? style.outline_size : 0.0f;
            for (const Quad& q : quads) {
                if (q.g.page != page) continue;
                Color c = mod(q.color);
                Vec2 p0, p1;
                if (snap) {
                    Vec2 t = _current.xform(q.pen);
                    // Rounding the pen to whole target pixels keeps the glyph bitmaps from being
                    // smeared across two pixels.
                    t = Vec2{std::round(t.x), std::round(t.y)};
                    const float s = _current.x.x / k; // target px per raster px (1 when unzoomed)
                    p0 = t + q.g.offset * s;
                    p1 = p0 + q.g.size * s;
                    const Vec2 uv0 = q.g.uv.position, uv1 = q.g.uv.end();
                    push_target(p0, uv0, c);
                    push_target({p1.x, p0.y}, {uv1.x, uv0.y}, c);
                    push_target(p1, uv1, c);
                    push_target(p0, uv0, c);
                    push_target(p1, uv1, c);
                    push_target({p0.x, p1.y}, {uv0.x, uv1.y}, c);
                } else {
                    // Glyph metrics are in raster pixels, so dividing by k brings them back to
                    // local units before push() transforms them.
                    p0 = q.pen + q.g.offset / k;
                    p1 = p0 + q.g.size / k;
                    const Vec2 uv0 = q.g.uv.position, uv1 = q.g.uv.end();
                    push(p0, uv0, c);
                    push({p1.x, p0.y}, {uv1.x, uv0.y}, c);
                    push(p1, uv1, c);
                    push(p0, uv0, c);
                    push(p1, uv1, c);
                    push({p0.x, p1.y}, {uv0.x, uv1.y}, c);
                }
            }
            end(_commands.back());
        }
    };
    if (style.outline_size > 0.0f && style.outline_color.a > 0.0f) emit(true);
    emit(false);
    if (lay.glyphs.empty()) {
        // Still record the call, so tests and tools see an empty string was drawn.
        DrawCommand& cmd = begin(DrawKind::TEXT, style.color);
        cmd.text = std::string(str);
        cmd.rect = Rect{pos, lay.size};
        end(_commands.back());
    }
    return lay.size;
}

void Canvas::styled_box(const Rect& r, const BoxStyle& s) {
    DrawCommand& cmd = begin(DrawKind::STYLED_BOX, s.background);
    cmd.rect = r;
    const float ps = pixel_scale();
    // Uses about one segment per two pixels of radius: 8 px gives 4 segments, hence 20 contour
    // points. Rounded corners get from 2 to 16 segments, and square ones get 0, which leaves one
    // point per corner.
    const int k = std::clamp(static_cast<int>(std::ceil(s.corner_radius * ps / 2.0f)), s.corner_radius > 0 ? 2 : 0, 16);
    std::vector<Vec2> outer, inner, tmp;
    auto to_target = [&](std::vector<Vec2>& pts) {
        for (Vec2& p : pts) p = _current.xform(p);
    };
    // A strip that fades from `color` along `solid` to nothing along `clear` (same point count):
    // the soft edge of shadows and borders alike.
    auto feather = [&](const std::vector<Vec2>& solid, const std::vector<Vec2>& clear, Color color) {
        const Color c = mod(color), e = c.with_alpha(0.0f);
        for (std::size_t i = 0; i < solid.size(); ++i) {
            std::size_t j = (i + 1) % solid.size();
            push_target(solid[i], {}, c);
            push_target(clear[i], {}, e);
            push_target(clear[j], {}, e);
            push_target(solid[i], {}, c);
            push_target(clear[j], {}, e);
            push_target(solid[j], {}, c);
        }
    };
    if (s.shadow_size > 0.0f && s.shadow_color.a > 0.0f) {
        // A solid core that fades to nothing over shadow_size px.
        Rect sr{r.position + s.shadow_offset, r.size};
        rounded_rect_contour(sr, s.corner_radius, std::max(k, 2), outer);
        to_target(outer);
        std::vector<Vec2> normals;
        vertex_normals(outer, true, normals);
        tmp.resize(outer.size());
        for (std::size_t i = 0; i < outer.size(); ++i) tmp[i] = outer[i] + normals[i] * (s.shadow_size * ps);
        fill_fan(outer, s.shadow_color);
        feather(outer, tmp, s.shadow_color);
    }
    const bool border = s.border_left > 0 || s.border_top > 0 || s.border_right > 0 || s.border_bottom > 0;
    rounded_rect_contour(r, s.corner_radius, k, outer);
    Rect ir{r.position + Vec2{s.border_left, s.border_top},
            r.size - Vec2{s.border_left + s.border_right, s.border_top + s.border_bottom}};
    // Borders wider than the box would leave a negative size: 10 wide with 6 on both sides gives
    // -2. Zero keeps the clamp in rounded_rect_contour valid.
    ir.size = Vec2{std::max(ir.size.x, 0.0f), std::max(ir.size.y, 0.0f)};
    const float inner_radius =
        std::max(0.0f, s.corner_radius - std::max({s.border_left, s.border_top, s.border_right, s.border_bottom}));
    // Must use the same k as `outer`, because ring() joins the two contours index by index.
    rounded_rect_contour(ir, inner_radius, k, inner);
    to_target(outer);
    to_target(inner);
    if (border && s.border_color.a > 0.0f) {
        // Both edges of the border are soft. With a background, the border runs half a pixel under it and the
        // background's own soft rim blends the two; without one, the border fades out inwards.
        std::vector<Vec2> n_out, n_in;
        vertex_normals(outer, true, n_out);
        vertex_normals(inner, true, n_in);
        const bool center = s.draw_center && s.background.a > 0.0f;
        tmp.resize(outer.size());
        std::vector<Vec2> inner_edge(inner.size());
        for (std::size_t i = 0; i < outer.size(); ++i) tmp[i] = outer[i] - n_out[i] * 0.5f;
        for (std::size_t i = 0; i < inner.size(); ++i) inner_edge[i] = inner[i] + n_in[i] * (center ? -0.5f : 0.5f);
        ring(tmp, inner_edge, s.border_color);
        std::vector<Vec2> clear_out(outer.size());
        for (std::size_t i = 0; i < outer.size(); ++i) clear_out[i] = outer[i] + n_out[i] * 0.5f;
        feather(tmp, clear_out, s.border_color);
        if (center) {
            fill_convex_aa(inner, s.background);
        } else {
            std::vector<Vec2> clear_in(inner.size());
            for (std::size_t i = 0; i < inner.size(); ++i) clear_in[i] = inner[i] - n_in[i] * 0.5f;
            feather(inner_edge, clear_in, s.border_color);
        }
    } else if (s.draw_center && s.background.a > 0.0f) {
        // Matches rect(): a square, upright box keeps crisp edges, and anything rounded or rotated
        // gets the soft rim.
        if (s.corner_radius <= 0.0f && axis_aligned(_current)) {
            fill_fan(outer, s.background);
        } else {
            fill_convex_aa(outer, s.background);
        }
    }
    end(_commands.back());
}

void Canvas::triangles(std::span<const CanvasVertex> vertices, std::shared_ptr<Texture> texture) {
    DrawCommand& cmd = begin(DrawKind::TRIANGLES, Color::white());
    cmd.texture = std::move(texture);
    cmd.point_count = static_cast<int>(vertices.size());
    // Drops an incomplete last triangle, so 8 vertices add only 6; point_count still records the 8
    // passed in.
    const std::size_t n = vertices.size() - vertices.size() % 3;
    // Copied whole, then placed and tinted in place: recorded drawing replayed every frame is
    // mostly under a plain transform and no tint, which leaves nothing more to do.
    const std::size_t first = _vertices.size();
    // `vertices` must not view this canvas's own array, since a vector cannot insert from itself.
    // The pointer below is taken only after the insert, which may move the storage.
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.begin() + static_cast<std::ptrdiff_t>(n));
    CanvasVertex* v = _vertices.data() + first;
    const Affine2& t = _current;
    // The comparison is exact, so a nearly plain transform simply takes the full path. A pure
    // shift needs only an addition.
    if (t.x != Vec2{1.0f, 0.0f} || t.y != Vec2{0.0f, 1.0f}) {
        for (std::size_t i = 0; i < n; ++i) v[i].position = t.xform(v[i].position);
    } else if (t.origin != Vec2{}) {
        for (std::size_t i = 0; i < n; ++i) v[i].position = v[i].position + t.origin;
    }
    if (_modulate != Color::white())
        for (std::size_t i = 0; i < n; ++i) v[i].color = mod(v[i].color);
    end(_commands.back());
}

} // namespace engine
