#pragma once
// The straw piglet's drawing: the piglet, facing left as drawn, tinted blue while soaked and
// hot red while it is a truck, with a line toward its dash target while it winds up and a fuse
// spark on its back while it is a truck.
#include "src/visual/enemy_skin.h"

namespace game {

class StrawPigletSkin : public EnemySkin {
public:
    static constexpr const char* TEX = "assets/enemies/straw_piglet.png";
    static constexpr engine::Vec2 SRC{749.0f, 694.0f};
    static constexpr float TARGET_H = 56.0f;
    static constexpr float ART_DX = 5.1f;
    static constexpr engine::Color SOAKED{0.62f, 0.76f, 0.88f, 1.0f};
    static constexpr engine::Color TRUCK{1.0f, 0.42f, 0.26f, 1.0f};
    static constexpr engine::Color WINDUP{0.95f, 0.35f, 0.15f, 1.0f};
    static constexpr engine::Color SPARK{1.0f, 0.55f, 0.12f, 1.0f};
    static constexpr engine::Color FUSE{0.95f, 0.8f, 0.25f, 1.0f};

    StrawPigletSkin();

protected:
    bool accepts(const EnemyBase& enemy) const override;
    engine::Color art_tint(const EnemyBase& enemy) const override;
    void draw_after_flash(engine::Canvas& canvas, const EnemyBase& enemy) override;
};

} // namespace game
