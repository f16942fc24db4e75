#pragma once
// The Queen of Hearts' drawing: her figure on its foot, the soak tint, the status marks, and a
// ring at her foot that reddens and widens with her rage, or turns pale blue with a cool disc and
// four turning dots while she is calm.
#include "src/visual/enemy_skin.h"

namespace game {

class QueenOfHeartsSkin : public EnemySkin {
public:
    static constexpr const char* TEX = "assets/enemies/queen_of_hearts.png";
    static constexpr engine::Vec2 SRC{446.0f, 616.0f};
    static constexpr float TARGET_H = 82.0f;
    static constexpr engine::Color CALM_BLUE{0.62f, 0.86f, 1.0f, 1.0f};
    static constexpr engine::Color CALM_DOT{0.92f, 0.98f, 1.0f, 0.55f};
    static constexpr float RING_R = 30.0f;
    static constexpr float RING_RAGE_R = 10.0f;
    static constexpr float RING_WIDTH = 3.0f;
    static constexpr int RING_POINTS = 40;

    /// Her row of the boss drawings.
    static const EnemyLook& look_row();
    /// The ring's radius and colour at `rage`, or calm.
    static float ring_radius(float rage, bool calm);
    static engine::Color ring_color(float rage, bool calm);

    QueenOfHeartsSkin();

protected:
    bool accepts(const EnemyBase& enemy) const override;
    void draw_overlays(engine::Canvas& canvas, const EnemyBase& enemy) override;
};

} // namespace game
