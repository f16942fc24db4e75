#pragma once
// The flood's drawing: its wave on its foot with the soak tint; while it surges two pale foam
// rings breathing round its body; while dammed a brown bar across its front with a short stroke
// pointing ahead; the status marks over all of it.
#include <cmath>

#include "src/visual/enemy_skin.h"

namespace game {

class FloodBossSkin : public EnemySkin {
public:
    static constexpr const char* TEX = "assets/enemies/flood_boss_enemy.png";
    static constexpr engine::Vec2 SRC{1190.0f, 852.0f};
    static constexpr float TARGET_H = 60.0f;
    static constexpr engine::Color FOAM{0.84f, 0.92f, 0.98f, 1.0f};
    static constexpr engine::Color DAM_BROWN{0.55f, 0.34f, 0.14f, 1.0f};
    /// The overlays' centre, as a share of its drawn height above the foot.
    static constexpr float CENTER_AT = 0.42f;
    static constexpr float DAM_AHEAD = 46.0f;

    static const EnemyLook& look_row();
    /// The outer foam ring's radius at age `t`: 34..50, a breath every π/2 s.
    static float foam_radius(double t) { return 42.0f + 8.0f * static_cast<float>(std::sin(4.0 * t)); }

    FloodBossSkin();

protected:
    bool accepts(const EnemyBase& enemy) const override;
    void draw_overlays(engine::Canvas& canvas, const EnemyBase& enemy) override;
};

} // namespace game
