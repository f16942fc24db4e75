#pragma once
// The paper bird's drawing: the folded bird, with a pale ice disc and cross while blue holds it,
// and flame strokes over a heat ring while it struggles to dry a flood.
#include "src/visual/enemy_skin.h"

namespace game {

class PaperBirdSkin : public EnemySkin {
public:
    static constexpr const char* TEX = "assets/enemies/paper_bird.png";
    static constexpr engine::Vec2 SRC{790.0f, 648.0f};
    static constexpr float TARGET_H = 40.0f;
    static constexpr engine::Color ICE{0.8f, 0.92f, 1.0f, 1.0f};
    static constexpr engine::Color FLAME{0.95f, 0.6f, 0.18f, 1.0f};
    static constexpr engine::Color HEAT{0.98f, 0.86f, 0.55f, 1.0f};

    PaperBirdSkin();

protected:
    bool accepts(const EnemyBase& enemy) const override;
    void draw_overlays(engine::Canvas& canvas, const EnemyBase& enemy) override;
};

} // namespace game
