#pragma once
// A 2D affine transform (2x3 matrix): columns x and y are the basis, origin the translation.
#include <cmath>

#include "engine/math/rect.h"
#include "engine/math/vec2.h"

namespace engine {

struct Affine2 {
    Vec2 x{1.0f, 0.0f};
    Vec2 y{0.0f, 1.0f};
    Vec2 origin{0.0f, 0.0f};

    /// The identity transform.
    static constexpr Affine2 identity() { return {}; }
    /// Scales by `scale`, then rotates by `rotation` radians, then translates by `translation`.
    static Affine2 from_trs(Vec2 translation, float rotation, Vec2 scale = {1.0f, 1.0f}) {
        const float c = std::cos(rotation), s = std::sin(rotation);
        return {{c * scale.x, s * scale.x}, {-s * scale.y, c * scale.y}, translation};
    }
    static constexpr Affine2 from_translation(Vec2 t) { return {{1.0f, 0.0f}, {0.0f, 1.0f}, t}; }
    static Affine2 from_rotation(float radians) { return from_trs({}, radians); }
    static constexpr Affine2 from_scale(Vec2 s) { return {{s.x, 0.0f}, {0.0f, s.y}, {}}; }

    /// Applies the transform to a point.
    constexpr Vec2 xform(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
    /// Applies only the basis (no translation): for directions and offsets.
    constexpr Vec2 basis_xform(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    /// The axis-aligned bounds of a transformed rectangle.
    Rect xform(const Rect& r) const {
        Rect out = Rect::from_corners(xform(r.position), xform(r.position + Vec2{r.size.x, 0.0f}));
        out = out.expand(xform(r.position + Vec2{0.0f, r.size.y}));
        return out.expand(xform(r.end()));
    }
    /// Composition: (a * b).xform(p) == a.xform(b.xform(p)).
    constexpr Affine2 operator*(const Affine2& b) const { return {basis_xform(b.x), basis_xform(b.y), xform(b.origin)}; }
    constexpr Affine2& operator*=(const Affine2& b) { return *this = *this * b; }
    constexpr float determinant() const { return x.x * y.y - x.y * y.x; }
    /// The inverse transform; the identity when this one is singular.
    Affine2 inverse() const {
        const float det = determinant();
        if (det == 0.0f || !std::isfinite(det)) return {};
        const float inv = 1.0f / det;
        const Vec2 ix{y.y * inv, -x.y * inv};
        const Vec2 iy{-y.x * inv, x.x * inv};
        const Vec2 io{-(ix.x * origin.x + iy.x * origin.y), -(ix.y * origin.x + iy.y * origin.y)};
        return {ix, iy, io};
    }
    /// The translation part.
    constexpr Vec2 translation() const { return origin; }
    /// The rotation in radians (of the x axis).
    float rotation() const { return std::atan2(x.y, x.x); }
    /// The scale; y is negative when the transform mirrors.
    Vec2 scale() const {
        const float det_sign = determinant() < 0.0f ? -1.0f : 1.0f;
        return {x.length(), y.length() * det_sign};
    }
    bool is_equal_approx(const Affine2& o, float eps = 1e-5f) const {
        return x.is_equal_approx(o.x, eps) && y.is_equal_approx(o.y, eps) && origin.is_equal_approx(o.origin, eps);
    }
    constexpr bool operator==(const Affine2&) const = default;
};

} // namespace engine
