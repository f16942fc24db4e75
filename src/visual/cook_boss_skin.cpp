/*
 * Supplies the cook's fixed look to the base skin and adds two effects on top, both read afresh
 * from the boss at each draw. The wind-up and stun tests are independent, so both effects can
 * appear in one frame. No state is kept here between draws.
 */
#include "src/visual/cook_boss_skin.h"

#include <cmath>
#include <numbers>

#include "engine/render/canvas.h"
#include "src/enemies/cook_boss.h"

namespace game {

using engine::Vec2;

const EnemyLook& CookBossSkin::look_row() {
    static const EnemyLook row = [] {
        EnemyLook l;
        l.skin = "CookBossSkin";
        l.tex = TEX;
        l.src = SRC;
        l.target_h = TARGET_H;
        l.shadow_size = {36.0f, 14.0f};
        l.shadow_drop = 30.0f;
        l.sway = 0.9f;
        l.marks = MarksPlace::OVER_OVERLAYS;
        return l;
    }();
    return row;
}

CookBossSkin::CookBossSkin() : EnemySkin("CookBossSkin", look_row(), source_of<CookBossSkin>()) {}

bool CookBossSkin::accepts(const EnemyBase& enemy) const {
    return dynamic_cast<const CookBoss*>(&enemy) != nullptr;
}

void CookBossSkin::draw_overlays(engine::Canvas& c, const EnemyBase& e) {
    // This unchecked cast relies on e being a CookBoss, the type accepts() tests for.
    const auto& cook = static_cast<const CookBoss&>(e);
    constexpr float TAU = 2.0f * std::numbers::pi_v<float>;
    const float q = cook.windup_ratio();
    // A negative ratio means no wind-up; 0 already draws the ring, at radius 15 and alpha 0.3.
    if (q >= 0.0f)
        c.arc({0.0f, -WINDUP_AT * TARGET_H}, windup_radius(q), 0.0f, TAU, 22,
              WINDUP_ORANGE.with_alpha(windup_alpha(q)), 2.4f);
    if (cook.is_stunned()) {
        const Vec2 center{0.0f, -STUN_AT * TARGET_H};
        const float r = stun_radius(cook.stun_ratio());
        for (int i = 0; i < 10; ++i) {
            const float a = TAU * static_cast<float>(i) / 10.0f;
            c.circle(center + Vec2{std::cos(a), std::sin(a)} * r, 2.4f, STUN_YELLOW);
        }
    }
}

} // namespace game
