/*
 * Builds the void from four lines sampled at the same heights, fills the bands between them with
 * triangles, then adds the crest stroke and bubbles. The waves are pure functions of height, clock
 * and pulse, so the shape depends only on the front, side, pulse and clock.
 */
#include "src/visual/void_front.h"

#include <cmath>
#include <numbers>

namespace game {

using engine::Vec2;

namespace {
constexpr float TAU = 2.0f * std::numbers::pi_v<float>;
// A triangle whose doubled area is below this is a sliver where two lines cross: left out.
constexpr float MIN_DOUBLE_AREA = 1.0f;
} // namespace

VoidFront::VoidFront() : engine::PlacedNode("VoidFront") {}

float VoidFront::crest_wave(float y, double t, float p) {
    // At pulse 1 the amplitude grows from 30 to 40.5 px and the wave runs 1.9 times as fast.
    const double phase = TAU * y / LEN_A + SPD_A * t * (1.0 + 0.9 * p);
    return AMP_A * (1.0f + 0.35f * p) * static_cast<float>(std::sin(phase));
}

float VoidFront::shadow_wave(float y, double t, float p) {
    const double phase = TAU * y / LEN_B + SPD_B * t * (1.0 + 0.9 * p) + PHASE_B;
    return AMP_B * (1.0f + 0.5f * p) * static_cast<float>(std::sin(phase));
}

float VoidFront::bubble_radius(double t, int i) {
    // Swings between 0.6 and 5.4 px, so it stays positive; the index term puts neighbouring
    // bubbles out of step.
    return 3.0f + 2.4f * static_cast<float>(std::sin(3.1 * t + 0.7 * i));
}

void VoidFront::update(double dt) {
    _t += dt;
}

void VoidFront::_band(const Line& a, const Line& b, engine::Color c) {
    _tris.clear();
    auto tri = [this, c](Vec2 p, Vec2 q, Vec2 r) {
        const Vec2 e1 = q - p, e2 = r - p;
        // Rows are 21.875 px apart, so a triangle goes when the lines are less than about 0.046 px
        // apart at its level edge.
        if (std::fabs(e1.x * e2.y - e1.y * e2.x) < MIN_DOUBLE_AREA) return;
        for (Vec2 v : {p, q, r})
            _tris.push_back({v, {}, c});
    };
    for (int i = 0; i < ROWS; ++i) {
        tri(a[i], a[i + 1], b[i]);
        tri(a[i + 1], b[i + 1], b[i]);
    }
    if (!_tris.empty() && _canvas) _canvas->triangles(_tris);
}

void VoidFront::draw(engine::Canvas& canvas) {
    _canvas = &canvas;
    // Only the sign counts; zero puts the void on the right.
    const float u = upstream < 0.0f ? -1.0f : 1.0f;
    const float p = pulse;
    Line far{}, half{}, shadow{}, crest{};
    for (int i = 0; i <= ROWS; ++i) {
        const float y = -SPAN * 0.5f + SPAN * static_cast<float>(i) / ROWS;
        far[i] = {_front_x + DEPTH * u, y};
        half[i] = {_front_x + DEPTH * 0.5f * u, y};
        shadow[i] = {_front_x + u * shadow_wave(y, _t, p), y};
        crest[i] = {_front_x + u * crest_wave(y, _t, p), y};
    }
    // Order matters, as these colours are opaque: the last band covers the edge colour wherever
    // the shadow line lies deeper in the void than the crest, leaving it visible only where the
    // crest is deeper.
    _band(far, shadow, COL_WALL);
    _band(crest, shadow, COL_EDGE);
    _band(half, crest, COL_WALL_A);
    canvas.polyline(crest, COL_CREST, CREST_W);
    for (int i = 0; i <= ROWS; i += BUBBLE_EVERY) {
        const float r = bubble_radius(_t, i);
        canvas.circle(crest[i], r, COL_BUBBLE);
        canvas.circle(crest[i], 0.45f * r, COL_BUBBLE_CORE);
    }
    _canvas = nullptr;
}

} // namespace game
