#pragma once
// The water servant's drawing: the servant with its bucket, and under it the ring of each wash
// spreading out from its feet as it fades.
#include "src/visual/enemy_skin.h"

namespace game {

class WaterServantSkin : public EnemySkin {
public:
    static constexpr const char* TEX = "assets/enemies/water_servant.png";
    static constexpr engine::Vec2 SRC{1272.0f, 717.0f};
    static constexpr float TARGET_H = 42.0f;
    static constexpr engine::Color WATER{0.36f, 0.62f, 0.86f, 1.0f};
    static constexpr engine::Vec2 RING_CENTER{0.0f, 10.0f};
    static constexpr float RING_MIN = 14.0f;
    static constexpr float RING_GROW = 60.0f;

    WaterServantSkin();

protected:
    bool accepts(const EnemyBase& enemy) const override;
    void draw_under_art(engine::Canvas& canvas, const EnemyBase& enemy) override;
};

} // namespace game
