#pragma once
// Narrow phase of the physics layer: circles and rotated rectangles placed in the world,
// their signed distances, overlaps and first touch along a straight motion.
// Pure functions, no state, so every query gives the same answer bit for bit.
#include <optional>

#include "engine/math/vec2.h"

namespace engine::geom {

/// The form of a placed shape.
enum class Form { CIRCLE, RECT };

/// An axis-aligned box from `lo` to `hi` (inclusive), px.
struct Box {
    Vec2 lo{};
    Vec2 hi{};
};

/// A shape placed in the world: a circle of `radius`, or a rectangle of half size `half`
/// whose local x and y axes are the unit vectors `axis_x` and `axis_y`.
struct Placed {
    Form form = Form::CIRCLE;
    Vec2 center{};
    float radius = 0.0f;
    Vec2 half{};
    Vec2 axis_x{1.0f, 0.0f};
    Vec2 axis_y{0.0f, 1.0f};
    Box bounds{};
};

/// First touch of a moving shape: the share `t` (0..1) of the motion travelled, the
/// `normal` (unit, from the other shape toward the mover) and the contact `point`.
struct Hit {
    float t = 0.0f;
    Vec2 normal{};
    Vec2 point{};
};

/// A circle of `radius` px centred on `center`.
Placed circle(Vec2 center, float radius);
/// A rectangle of half size `half` px centred on `center`, turned by `angle` radians.
Placed rect(Vec2 center, Vec2 half, float angle);
/// A rectangle of half size `half` px centred on `center` whose local x axis is the unit `axis_x`.
Placed rect(Vec2 center, Vec2 half, Vec2 axis_x);
/// The same shape moved by `delta` px.
Placed moved(const Placed& shape, Vec2 delta);

/// True when the two boxes share a point.
bool boxes_touch(const Box& a, const Box& b);
/// The box `b` grown by `margin` px on every side and stretched along `motion`.
Box swept(const Box& b, Vec2 motion, float margin);

/// Signed distance from `b` to `a`, px: negative when they overlap (minus the depth of the
/// shortest way out). `normal` receives the unit direction that moves `a` away from `b`.
/// For two rectangles apart the distance is a lower bound (exact along a face).
float separation(const Placed& a, const Placed& b, Vec2& normal);

/// The first touch of `a` moved by `motion` against the fixed `b`, for an `a` that starts apart
/// from `b` (see `separation`); nothing when the motion never reaches it. Where rounding puts the
/// start on or inside `b`, a motion that goes deeper touches at t = 0.
std::optional<Hit> time_of_impact(const Placed& a, Vec2 motion, const Placed& b);

/// True when the point lies in the shape or on its edge.
bool contains(const Placed& shape, Vec2 point);

} // namespace engine::geom
