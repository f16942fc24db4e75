#pragma once
// The soup ladle's drawing: the cook's ladle, soak-tinted, which raises its ladle with a pot on
// it as it winds up (a second pot over its head near the end), and a dashed reticle on the
// ground where the pot will come down.
#include "src/visual/enemy_skin.h"

namespace game {

class SoupLadleSkin : public EnemySkin {
public:
    static constexpr const char* TEX = "assets/enemies/soup_ladle.png";
    static constexpr engine::Vec2 SRC{659.0f, 796.0f};
    static constexpr float TARGET_H = 40.0f;
    static constexpr float ART_DX = 3.1f;
    static constexpr engine::Color INK{0.18f, 0.16f, 0.2f, 1.0f};
    static constexpr engine::Color POT_GREY{0.44f, 0.46f, 0.5f, 1.0f};
    static constexpr engine::Color HEAD_POT{0.52f, 0.54f, 0.58f, 1.0f};
    static constexpr engine::Color AIM_RED{0.72f, 0.3f, 0.26f, 1.0f};
    static constexpr engine::Vec2 LADLE_BASE{0.0f, -22.0f};
    static constexpr engine::Vec2 LADLE_REACH{6.0f, -26.0f};
    static constexpr float POT_R = 7.0f;
    static constexpr float HEAD_POT_R = 8.0f;
    static constexpr engine::Vec2 HEAD_POT_AT{0.0f, -44.0f};
    static constexpr float HEAD_POT_LIFT = 0.85f;
    static constexpr float RETICLE_R = 30.0f;
    /// A target this close to the drawing's origin shows no reticle, px.
    static constexpr float RETICLE_MIN = 6.0f;

    SoupLadleSkin();

    /// How far the ladle is raised at wind-up ratio w: 0.35 at the start, 1 at the end.
    static float lift_of(float w);

protected:
    bool accepts(const EnemyBase& enemy) const override;
    void draw_overlays(engine::Canvas& canvas, const EnemyBase& enemy) override;

private:
    void _pot(engine::Canvas& canvas, engine::Vec2 at, float r, engine::Color fill) const;
};

} // namespace game
