#pragma once
// The cook's drawing: her figure on its foot with the soak tint; during a wind-up an orange ring
// round her head that shrinks and darkens toward the throw; while stunned a ring of yellow dots
// over her cap that widens as the stun wears off; the status marks over all of it.
#include "src/visual/enemy_skin.h"

namespace game {

class CookBossSkin : public EnemySkin {
public:
    static constexpr const char* TEX = "assets/enemies/cook_boss_enemy.png";
    static constexpr engine::Vec2 SRC{671.0f, 958.0f};
    static constexpr float TARGET_H = 72.0f;
    static constexpr engine::Color WINDUP_ORANGE{0.96f, 0.62f, 0.24f, 1.0f};
    static constexpr engine::Color STUN_YELLOW{0.95f, 0.8f, 0.2f, 0.85f};
    /// Heights of the wind-up ring's and the stun dots' centres, as shares of her drawn height.
    static constexpr float WINDUP_AT = 0.85f;
    static constexpr float STUN_AT = 0.92f;

    static const EnemyLook& look_row();
    /// The wind-up ring's radius and alpha at wind-up share `q` (0..1).
    static float windup_radius(float q) { return 15.0f - 6.0f * q; }
    static float windup_alpha(float q) { return 0.3f + 0.5f * q; }
    /// The stun dots' circle radius at stun share `s` (1 right after the yellow).
    static float stun_radius(float s) { return 26.0f + 10.0f * (1.0f - s); }

    CookBossSkin();

protected:
    bool accepts(const EnemyBase& enemy) const override;
    void draw_overlays(engine::Canvas& canvas, const EnemyBase& enemy) override;
};

} // namespace game
