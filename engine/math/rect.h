#pragma once
// An axis-aligned rectangle: top-left position and size.
#include <algorithm>

#include "engine/math/vec2.h"

namespace engine {

struct Rect {
    Vec2 position;
    Vec2 size;

    /// The rectangle spanning x, y, w, h.
    static constexpr Rect from_xywh(float x, float y, float w, float h) { return {{x, y}, {w, h}}; }
    /// The smallest rectangle holding both corners.
    static Rect from_corners(Vec2 a, Vec2 b) {
        const Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)};
        const Vec2 hi{std::max(a.x, b.x), std::max(a.y, b.y)};
        return {lo, hi - lo};
    }

    /// Bottom-right corner (position + size).
    constexpr Vec2 end() const { return position + size; }
    constexpr Vec2 center() const { return position + size * 0.5f; }
    constexpr float area() const { return size.x * size.y; }
    constexpr bool has_area() const { return size.x > 0.0f && size.y > 0.0f; }
    /// True when p lies inside, with the left and top edges in and the right and bottom edges out.
    constexpr bool has_point(Vec2 p) const {
        return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x && p.y < position.y + size.y;
    }
    /// True when the two rectangles share an area of positive size (touching edges and empty rectangles do not count).
    constexpr bool intersects(const Rect& o) const {
        return has_area() && o.has_area() && position.x < o.position.x + o.size.x && o.position.x < position.x + size.x &&
               position.y < o.position.y + o.size.y && o.position.y < position.y + size.y;
    }
    /// True when `o` lies wholly inside this rectangle.
    constexpr bool encloses(const Rect& o) const {
        return o.position.x >= position.x && o.position.y >= position.y && o.end().x <= end().x &&
               o.end().y <= end().y;
    }
    /// The overlap of both rectangles (zero size when they do not overlap).
    Rect intersection(const Rect& o) const {
        const Vec2 lo{std::max(position.x, o.position.x), std::max(position.y, o.position.y)};
        const Vec2 hi{std::min(end().x, o.end().x), std::min(end().y, o.end().y)};
        if (hi.x <= lo.x || hi.y <= lo.y) return {lo, {}};
        return {lo, hi - lo};
    }
    /// This rectangle enlarged by `by` on every side (negative shrinks).
    constexpr Rect grow(float by) const { return {position - Vec2{by, by}, size + Vec2{by * 2.0f, by * 2.0f}}; }
    /// The smallest rectangle holding both.
    Rect merge(const Rect& o) const {
        const Vec2 lo{std::min(position.x, o.position.x), std::min(position.y, o.position.y)};
        const Vec2 hi{std::max(end().x, o.end().x), std::max(end().y, o.end().y)};
        return {lo, hi - lo};
    }
    /// The smallest rectangle holding this one and `p`.
    Rect expand(Vec2 p) const { return merge({p, {}}); }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace engine
