#pragma once
// The Red Queen's drawing: her figure on its foot with the soak tint; while she charges, a line to
// her landing point with a ringed, cornered mark on it; while checkmated, four gold strokes
// turning round her foot; the status marks over all of it.
#include "src/visual/enemy_skin.h"

namespace game {

class RedQueenSkin : public EnemySkin {
public:
    static constexpr const char* TEX = "assets/enemies/red_queen.png";
    static constexpr engine::Vec2 SRC{282.0f, 570.0f};
    static constexpr float TARGET_H = 64.0f;
    static constexpr engine::Color CHARGE_RED{1.0f, 0.42f, 0.38f, 1.0f};
    static constexpr engine::Color MATE_GOLD{1.0f, 0.9f, 0.4f, 0.85f};

    static const EnemyLook& look_row();

    RedQueenSkin();

    /// Where the landing mark of a charge along world direction `dir` lies in the drawing's space:
    /// on the world point a charge length ahead of her, whatever the drawing's scale and mirror.
    engine::Vec2 landing_mark(engine::Vec2 dir) const;

protected:
    bool accepts(const EnemyBase& enemy) const override;
    void draw_overlays(engine::Canvas& canvas, const EnemyBase& enemy) override;
};

} // namespace game
