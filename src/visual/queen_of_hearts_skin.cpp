/*
 * Gives the base skin a fixed look row and lays a ring over the drawing's origin. Each
 * draw_overlays() call reads rage, calm and age from the enemy and passes the first two through
 * static ring functions, so nothing about her mood is stored here and the ring can't lag behind
 * her.
 */
#include "src/visual/queen_of_hearts_skin.h"

#include <cmath>
#include <numbers>

#include "engine/render/canvas.h"
#include "src/enemies/queen_of_hearts.h"

namespace game {

using engine::Color;
using engine::Vec2;

const EnemyLook& QueenOfHeartsSkin::look_row() {
    static const EnemyLook row = [] {
        EnemyLook l;
        l.skin = "QueenOfHeartsSkin";
        l.tex = TEX;
        l.src = SRC;
        l.target_h = TARGET_H;
        l.shadow_size = {34.0f, 13.0f};
        l.shadow_drop = 30.0f;
        l.sway = 1.0f;
        l.marks = MarksPlace::OVER_ART;
        return l;
    }();
    return row;
}

// Rage 0.5 gives 30 + 10 × 0.5 = 35; calm drops the rage term, so the radius is 30 whatever the
// rage.
float QueenOfHeartsSkin::ring_radius(float rage, bool calm) {
    return calm ? RING_R : RING_R + RING_RAGE_R * rage;
}

Color QueenOfHeartsSkin::ring_color(float rage, bool calm) {
    if (calm) return CALM_BLUE;
    return {0.95f, 0.15f + 0.25f * rage, 0.18f, 0.55f + 0.35f * rage};
}

QueenOfHeartsSkin::QueenOfHeartsSkin()
    : EnemySkin("QueenOfHeartsSkin", look_row(), source_of<QueenOfHeartsSkin>()) {}

bool QueenOfHeartsSkin::accepts(const EnemyBase& enemy) const {
    return dynamic_cast<const QueenOfHearts*>(&enemy) != nullptr;
}

void QueenOfHeartsSkin::draw_overlays(engine::Canvas& c, const EnemyBase& e) {
    // The cast is unchecked, so it holds only for an enemy that accepts() lets through.
    const auto& q = static_cast<const QueenOfHearts&>(e);
    constexpr float TAU = 2.0f * std::numbers::pi_v<float>;
    const bool calm = q.is_calm();
    const float r = ring_radius(q.rage_amount(), calm);
    c.arc({}, r, 0.0f, TAU, RING_POINTS, ring_color(q.rage_amount(), calm), RING_WIDTH);
    if (!calm) return;
    c.circle({}, 0.9f * r, CALM_BLUE.with_alpha(0.16f));
    const float spin = 1.6f * static_cast<float>(q.age());
    // Dots sit a quarter turn apart at 0.55 × 30 = 16.5, inside the disc's 27.
    for (int i = 0; i < 4; ++i) {
        const float a = TAU * static_cast<float>(i) / 4.0f + spin;
        c.circle(Vec2{std::cos(a), std::sin(a)} * (0.55f * r), 4.0f, CALM_DOT);
    }
}

} // namespace game
