/*
 * Adds the wind-up drawing to what the base skin provides: a ladle whose height follows the
 * wind-up ratio, and a reticle at the aim point. The two have separate conditions, the ratio's
 * sign for the ladle and is_winding_up() for the reticle.
 */
#include "src/visual/soup_ladle_skin.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/canvas.h"
#include "src/enemies/soup_ladle.h"

namespace game {

using engine::Vec2;

SoupLadleSkin::SoupLadleSkin()
    : EnemySkin("SoupLadleSkin", *look_of("SoupLadleSkin"), source_of<SoupLadleSkin>()) {}

float SoupLadleSkin::lift_of(float w) {
    // The ladle starts partly raised: w = 0.5 gives 0.675.
    return std::lerp(0.35f, 1.0f, std::clamp(w, 0.0f, 1.0f));
}

bool SoupLadleSkin::accepts(const EnemyBase& enemy) const {
    // draw_overlays casts to SoupLadle without a test of its own, so it relies on this one having
    // passed.
    return dynamic_cast<const SoupLadle*>(&enemy) != nullptr;
}

void SoupLadleSkin::_pot(engine::Canvas& c, Vec2 at, float r, engine::Color fill) const {
    c.circle(at, r, fill);
    c.arc(at, r, 0.0f, 2.0f * std::numbers::pi_v<float>, 16, INK, 1.8f);
}

void SoupLadleSkin::draw_overlays(engine::Canvas& c, const EnemyBase& e) {
    const auto& l = static_cast<const SoupLadle&>(e);
    const float w = l.windup_ratio();
    if (w >= 0.0f) {
        const float lift = lift_of(w);
        // The tip travels from (2.1, -31.1) at the start to (6, -48) at the full lift.
        const Vec2 tip = LADLE_BASE + LADLE_REACH * lift;
        c.line(LADLE_BASE, tip, INK, 3.0f);
        _pot(c, tip, POT_R, POT_GREY);
        // A lift above 0.85 means a ratio above about 0.77, so the second pot shows for the last
        // quarter or so.
        if (lift > HEAD_POT_LIFT) _pot(c, HEAD_POT_AT, HEAD_POT_R, HEAD_POT);
    }
    if (!l.is_winding_up()) return;
    // The reticle lies on the landing point itself, whatever the drawing's scale and mirror.
    const Vec2 a = to_local(l.aim_at());
    if (a.length() <= RETICLE_MIN) return;
    constexpr float TAU = 2.0f * std::numbers::pi_v<float>;
    for (int i = 0; i < 10; ++i) {
        // Ten dashes start 36 degrees apart and cover 15 each, which leaves gaps of 21.
        const float from = TAU * static_cast<float>(i) / 10.0f;
        c.arc(a, RETICLE_R, from, from + TAU / 24.0f, 4, AIM_RED.with_alpha(0.55f), 2.0f);
    }
    c.line(a - Vec2{5.0f, 0.0f}, a + Vec2{5.0f, 0.0f}, AIM_RED.with_alpha(0.6f), 1.5f);
    c.line(a - Vec2{0.0f, 5.0f}, a + Vec2{0.0f, 5.0f}, AIM_RED.with_alpha(0.6f), 1.5f);
}

} // namespace game
