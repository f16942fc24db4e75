/*
 * Animates rings from a single phase that update() advances and wraps. draw() asks ring_at() for
 * each centre's ring and paints two arcs and the dots from the result. ring_at() depends on its
 * arguments alone, so a ring can be worked out without a node.
 */
#include "src/visual/ink_bloom.h"

#include "engine/render/canvas.h"

#include <cmath>
#include <numbers>

namespace game {

InkBloom::InkBloom() : engine::PlacedNode("InkBloom") {}

// Keeps only the fraction, so the phase stays in 0..1 and -0.25 becomes 0.75.
void InkBloom::set_phase(double p) { _phase = p - std::floor(p); }

InkBloom::Ring InkBloom::ring_at(double phase, int i, int n, engine::Vec2 center) {
    Ring r{};
    // Four rings at phase 0.5 stand at 0.5, 0.75, 0 and 0.25. An n of zero or less counts as 1 to
    // avoid dividing by zero.
    const double shifted = phase + static_cast<double>(i) / static_cast<double>(n > 0 ? n : 1);
    r.t = static_cast<float>(shifted - std::floor(shifted));
    r.radius = START_R + (END_R - START_R) * r.t;
    r.alpha = MAX_ALPHA * std::pow(1.0f - r.t, FADE_POW);
    r.dot_radius = 2.0f + 4.0f * r.t;
    for (int k = 0; k < CAPILLARY; ++k) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(k) / CAPILLARY + DOT_TURN * static_cast<float>(i);
        r.dots[k] = center + engine::Vec2{std::cos(a), std::sin(a)} * (DOT_SHARE * r.radius);
    }
    return r;
}

void InkBloom::update(double dt) { set_phase(_phase + dt / PERIOD); }

void InkBloom::draw(engine::Canvas& canvas) {
    const int n = static_cast<int>(centers.size());
    constexpr float TAU = 2.0f * std::numbers::pi_v<float>;
    for (int i = 0; i < n; ++i) {
        const engine::Vec2 c = centers[static_cast<std::size_t>(i)];
        // A centre without a colour of its own is drawn in black.
        const engine::Color col = i < static_cast<int>(colors.size()) ? colors[static_cast<std::size_t>(i)] : engine::Color{0, 0, 0, 1};
        const Ring r = ring_at(_phase, i, n, c);
        canvas.arc(c, r.radius, 0.0f, TAU, 48, col.with_alpha(r.alpha), RING_W);
        canvas.arc(c, INNER_SHARE * r.radius, 0.0f, TAU, 32, col.with_alpha(r.alpha * 0.5f), INNER_W);
        for (const engine::Vec2 d : r.dots) canvas.circle(d, r.dot_radius, col.with_alpha(0.8f * r.alpha));
    }
}

} // namespace game
