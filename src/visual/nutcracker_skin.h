#pragma once
// The nutcracker's drawing: the soldier, warmed toward caramel while jammed, with its barrel
// along its aim, a glow at the muzzle that swells and reddens as a shot charges, and a health
// bar across its chest.
#include "src/visual/enemy_skin.h"

namespace game {

class NutcrackerSkin : public EnemySkin {
public:
    static constexpr const char* TEX = "assets/enemies/nutcracker.png";
    static constexpr engine::Vec2 SRC{329.0f, 706.0f};
    static constexpr float TARGET_H = 78.0f;
    static constexpr engine::Color JAM_TINT{1.0f, 0.92f, 0.72f, 1.0f};
    static constexpr engine::Color BARREL{0.2f, 0.2f, 0.24f, 1.0f};
    static constexpr float BARREL_LEN = 30.0f;
    static constexpr float BARREL_WIDTH = 7.0f;
    static constexpr float GLOW_ALPHA = 0.9f;
    static constexpr engine::Vec2 BAR_CORNER{-17.0f, -46.0f};
    static constexpr engine::Vec2 BAR_SIZE{34.0f, 4.0f};
    static constexpr engine::Color BAR_BACK{0.1f, 0.1f, 0.1f, 0.55f};
    static constexpr engine::Color BAR_FILL{0.3f, 0.55f, 0.85f, 1.0f};

    NutcrackerSkin();

    /// The muzzle glow for a charge ratio c: radius 3 + 4c, orange turning red.
    static float glow_radius(float c) { return 3.0f + 4.0f * c; }
    static engine::Color glow_color(float c) { return {1.0f, 0.72f - 0.3f * c, 0.15f, GLOW_ALPHA}; }

protected:
    bool accepts(const EnemyBase& enemy) const override;
    engine::Color art_tint(const EnemyBase& enemy) const override;
    void draw_after_flash(engine::Canvas& canvas, const EnemyBase& enemy) override;
};

} // namespace game
