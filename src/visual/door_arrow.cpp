/*
 * Sums frame time into a clock and derives the arrow's place from it, so drawing changes no state
 * and bob_base() gives the same point that draw() uses.
 */
#include "src/visual/door_arrow.h"

#include <cmath>
#include <numbers>

#include "engine/render/canvas.h"

namespace game {

using engine::Vec2;

DoorArrow::DoorArrow() : engine::PlacedNode("DoorArrow") {}

Vec2 DoorArrow::bob_base() const {
    // A zero dir falls back to the zero vector, leaving base_offset unmoved.
    const Vec2 d = dir.safe_normalized(Vec2{});
    const float phase = static_cast<float>(_clock * 2.0 * std::numbers::pi * BOB_HZ);
    return base_offset + d * (std::sin(phase) * BOB);
}

void DoorArrow::update(double dt) {
    _clock += dt;
}

void DoorArrow::draw(engine::Canvas& canvas) {
    // Returns before normalized(), which has no fallback for a zero vector.
    if (dir.length_squared() <= 0.0f) return;
    const Vec2 d = dir.normalized();
    const Vec2 n = d.orthogonal();
    const Vec2 base = bob_base();
    const Vec2 tail = base - d * (LEN * 0.5f);
    const Vec2 tip = base + d * (LEN * 0.5f);
    const float spread = HEAD * HEAD_SPREAD;
    canvas.line(tail, tip, INK, WIDTH);
    canvas.line(tip, tip - d * HEAD + n * spread, INK, WIDTH);
    canvas.line(tip, tip - d * HEAD - n * spread, INK, WIDTH);
}

} // namespace game
