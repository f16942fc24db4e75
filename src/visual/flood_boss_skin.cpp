/*
 * Hands the flood's fixed look to the EnemySkin base and paints on top what depends on the live
 * enemy: rings while it surges, a bar while it is dammed. The constructor passes the look row on,
 * and accepts() names the one enemy class this skin fits. draw_overlays() casts without a check of
 * its own, so it must only be given an enemy that accepts() would pass.
 */
#include "src/visual/flood_boss_skin.h"

#include <numbers>

#include "engine/render/canvas.h"
#include "src/enemies/flood_boss.h"

namespace game {

using engine::Vec2;

const EnemyLook& FloodBossSkin::look_row() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const EnemyLook row = [] {
        EnemyLook l;
        l.skin = "FloodBossSkin";
        l.tex = TEX;
        l.src = SRC;
        l.target_h = TARGET_H;
        l.shadow_size = {42.0f, 16.0f};
        l.shadow_drop = 34.0f;
        l.sway = 1.4f;
        l.marks = MarksPlace::OVER_OVERLAYS;
        return l;
    }();
    return row;
}

FloodBossSkin::FloodBossSkin() : EnemySkin("FloodBossSkin", look_row(), source_of<FloodBossSkin>()) {}

bool FloodBossSkin::accepts(const EnemyBase& enemy) const {
    return dynamic_cast<const FloodBoss*>(&enemy) != nullptr;
}

void FloodBossSkin::draw_overlays(engine::Canvas& c, const EnemyBase& e) {
    const auto& flood = static_cast<const FloodBoss&>(e);
    constexpr float TAU = 2.0f * std::numbers::pi_v<float>;
    // Up is negative y: 0.42 of 60 puts the centre 25.2 above the foot.
    const Vec2 center{0.0f, -CENTER_AT * TARGET_H};
    if (flood.is_surging()) {
        const float r = foam_radius(flood.age());
        c.arc(center, r, 0.0f, TAU, 40, FOAM.with_alpha(0.5f), 3.0f);
        c.arc(center, 0.7f * r, 0.0f, TAU, 32, FOAM.with_alpha(0.26f), 2.0f);
    }
    if (flood.is_dammed()) {
        const Vec2 d = draw_dir(FloodBoss::front_of(flood.velocity));
        const Vec2 f = center + d * DAM_AHEAD;
        c.line(f - Vec2{0.0f, 16.0f}, f + Vec2{0.0f, 16.0f}, DAM_BROWN.with_alpha(0.85f), 3.0f);
        c.line(f, f + d * 10.0f, DAM_BROWN.with_alpha(0.7f), 2.6f);
    }
}

} // namespace game
