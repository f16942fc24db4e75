#pragma once
// The chess pawn's drawing: a pawn on a pale halo that lifts during each hop, its landing square
// shrinking on the floor ahead, four red squares and a pulsing ring while it staggers, and pips
// over its head counting the landings found blocked at its last choice.
#include "src/visual/enemy_skin.h"

namespace game {

class ChessPawn;

class ChessPawnSkin : public EnemySkin {
public:
    static constexpr const char* TEX = "assets/enemies/chess_pawn.png";
    static constexpr engine::Vec2 SRC{834.0f, 1108.0f};
    static constexpr float TARGET_H = 54.0f;
    static constexpr engine::Color PAWN_INK{0.16f, 0.15f, 0.18f, 1.0f};
    static constexpr engine::Color HALO{0.95f, 0.93f, 0.88f, 1.0f};
    static constexpr engine::Color BLOCKED_RED{0.78f, 0.22f, 0.2f, 1.0f};
    static constexpr float LIFT_PX = 7.0f;

    ChessPawnSkin();

    /// How far the art is raised at hop progress `p`.
    static float lift_at(float p);
    /// Where the world point `world` lies in the drawing's space (its square sits there).
    engine::Vec2 ground_point(engine::Vec2 world) const;

protected:
    bool accepts(const EnemyBase& enemy) const override;
    engine::Vec2 art_offset(const EnemyBase& enemy) const override;
    void draw_under_art(engine::Canvas& canvas, const EnemyBase& enemy) override;
    void draw_overlays(engine::Canvas& canvas, const EnemyBase& enemy) override;

private:
    void square_mark(engine::Canvas& canvas, engine::Vec2 center, float half, engine::Color outline) const;
};

} // namespace game
