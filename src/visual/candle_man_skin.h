#pragma once
// The candle man's drawing: a candle that burns down with its hit points, jumps a little at each
// drip over a steady tremble, and carries a flickering glow on its wick. Its dissolve copy is as
// tall as the wax it has left.
#include "src/visual/enemy_skin.h"

namespace engine {
class Sprite;
}

namespace game {

class CandleMan;

class CandleManSkin : public EnemySkin {
public:
    static constexpr const char* TEX = "assets/enemies/candle_man.png";
    static constexpr engine::Vec2 SRC{1256.0f, 710.0f};
    static constexpr float TARGET_H = 52.0f;
    /// Share of the full height left when the wax is spent.
    static constexpr float SPENT = 0.38f;
    static constexpr float GLOW_SIZE = 96.0f;
    /// The glow sits this far below the art's top edge.
    static constexpr float GLOW_DROP = 4.0f;
    static constexpr float DRIP_JUMP = 2.0f;
    static constexpr float TREMBLE_PX = 1.2f;
    static constexpr float TREMBLE_RATE = 11.0f;
    static constexpr const char* GLOW_SHADER = "flame_glow";

    CandleManSkin();

    /// The art's height for a wax share of `wax` (0..1).
    static float wax_height(float wax);
    /// The glow's intensity for `sputter` and `wax`.
    static float glow_intensity(float sputter, float wax);

    /// The glow sprite (nullptr before entering the tree).
    engine::Sprite* glow() const { return _glow; }
    /// Seconds since the drawing was made, as the glow sees them.
    double clock() const { return _clock; }
    /// The glow's centre in the drawing's space.
    engine::Vec2 glow_center() const;

    void on_ready() override;
    void update(double dt) override;
    SkinSnapshot snapshot() const override;

protected:
    bool accepts(const EnemyBase& enemy) const override;
    float art_height(const EnemyBase& enemy) const override;
    engine::Vec2 art_offset(const EnemyBase& enemy) const override;

private:
    const CandleMan* candle() const;

    engine::Sprite* _glow = nullptr; // own child
    double _clock = 0.0;
};

} // namespace game
