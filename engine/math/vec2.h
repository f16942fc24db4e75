#pragma once
// A 2D vector of floats: positions, velocities, sizes.
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    /// Unit vector pointing at `radians` (0 = +x, counter-clockwise towards +y).
    static Vec2 from_angle(float radians) { return {std::cos(radians), std::sin(radians)}; }

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    /// Component-wise product.
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    /// Component-wise quotient.
    constexpr Vec2 operator/(Vec2 o) const { return {x / o.x, y / o.y}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr Vec2& operator/=(float s) { x /= s; y /= s; return *this; }
    constexpr bool operator==(const Vec2&) const = default;

    /// Euclidean length.
    float length() const { return std::sqrt(x * x + y * y); }
    /// Squared length (no square root).
    constexpr float length_squared() const { return x * x + y * y; }
    /// Unit vector in the same direction; the zero vector for a zero (or non-finite length) vector, never NaN.
    Vec2 normalized() const {
        const float len = length();
        if (!(len > 0.0f) || !std::isfinite(len)) return {};
        return {x / len, y / len};
    }
    /// Unit vector in the same direction, or `fallback` when this vector has no direction.
    Vec2 safe_normalized(Vec2 fallback) const {
        const float len = length();
        if (!(len > 0.0f) || !std::isfinite(len)) return fallback;
        return {x / len, y / len};
    }
    constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
    /// The z of the 3D cross product: positive when `o` lies counter-clockwise of this vector.
    constexpr float cross(Vec2 o) const { return x * o.y - y * o.x; }
    /// Angle from +x in radians, in (-pi, pi]; 0 for the zero vector.
    float angle() const { return std::atan2(y, x); }
    /// Angle in radians from this vector to `o`, in (-pi, pi].
    float angle_to(Vec2 o) const { return std::atan2(cross(o), dot(o)); }
    /// This vector turned by `radians` counter-clockwise.
    Vec2 rotated(float radians) const {
        const float c = std::cos(radians), s = std::sin(radians);
        return {x * c - y * s, x * s + y * c};
    }
    /// Linear blend: this at t = 0, `to` at t = 1.
    constexpr Vec2 lerp(Vec2 to, float t) const { return {x + (to.x - x) * t, y + (to.y - y) * t}; }
    float distance_to(Vec2 o) const { return (o - *this).length(); }
    constexpr float distance_squared_to(Vec2 o) const { return (o - *this).length_squared(); }
    /// This vector shortened to at most `max_length` (direction kept).
    Vec2 limit_length(float max_length) const {
        const float len = length();
        if (len > max_length && len > 0.0f) return *this * (max_length / len);
        return *this;
    }
    /// Moves towards `to` by at most `delta`, landing exactly on it when closer.
    Vec2 move_toward(Vec2 to, float delta) const {
        const Vec2 d = to - *this;
        const float len = d.length();
        if (len <= delta || len <= 0.0f) return to;
        return *this + d * (delta / len);
    }
    /// Perpendicular vector (turned 90 degrees counter-clockwise).
    constexpr Vec2 orthogonal() const { return {-y, x}; }
    Vec2 abs() const { return {std::fabs(x), std::fabs(y)}; }
    bool is_finite() const { return std::isfinite(x) && std::isfinite(y); }
    /// True when both components lie within `eps` of `o`'s.
    bool is_equal_approx(Vec2 o, float eps = 1e-5f) const {
        return std::fabs(x - o.x) <= eps && std::fabs(y - o.y) <= eps;
    }
};

constexpr Vec2 operator*(float s, Vec2 v) { return {v.x * s, v.y * s}; }

} // namespace engine
