#pragma once
// One collision shape of a body, in the body's own space.
#include "engine/math/vec2.h"

namespace engine {

/// The form of a collision shape.
enum class ShapeKind { CIRCLE, RECT };

/// A circle or a rectangle centred on `offset` in its body's local space. It turns and moves
/// with the body (and is scaled by it); a rectangle adds its own `angle`.
struct Shape {
    ShapeKind kind = ShapeKind::CIRCLE;
    float radius = 0.0f;   ///< circle radius, px
    Vec2 size{};           ///< rectangle width and height, px
    Vec2 offset{};         ///< centre in the body's local space, px
    float angle = 0.0f;    ///< rectangle's own turn on top of the body's, radians
    bool disabled = false; ///< a disabled shape neither collides nor is seen by queries and areas

    /// A circle of `radius` px centred on `offset`.
    static Shape circle(float radius, Vec2 offset = {}) {
        Shape s;
        s.radius = radius;
        s.offset = offset;
        return s;
    }
    /// A rectangle of `size` px centred on `offset`, turned by `angle` radians.
    static Shape rect(Vec2 size, Vec2 offset = {}, float angle = 0.0f) {
        Shape s;
        s.kind = ShapeKind::RECT;
        s.size = size;
        s.offset = offset;
        s.angle = angle;
        return s;
    }
};

} // namespace engine
