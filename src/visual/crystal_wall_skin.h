#pragma once
// A crystal wall's drawing, built from shapes: a translucent blue-violet block with facets and
// two spikes at its foot; it pales in the last part of its life, and when it cracks two dark
// cracks run down it while it shrinks and fades.
#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "src/visual/entity_skin.h"

namespace game {

class CrystalWallSkin : public EntitySkin {
public:
    /// Share of its life after which it pales, and how pale it gets at the end.
    static constexpr float LIFE_FADE_FROM = 0.6f;
    static constexpr float LIFE_FADE_TO = 0.45f;
    static constexpr engine::Color FACE{0.74f, 0.81f, 0.95f, 0.42f};
    static constexpr engine::Color EDGE{0.46f, 0.55f, 0.76f, 0.92f};
    static constexpr engine::Color CRACK{0.26f, 0.3f, 0.42f, 1.0f};
    static constexpr engine::Vec2 CELL_SHADOW{30.0f, 11.0f};
    static constexpr float CELL_SHADOW_ALPHA = 0.2f;
    /// While cracking the block shrinks to this share.
    static constexpr float SHRINK_TO = 0.7f;

    CrystalWallSkin();

    /// The life fade for a wall of age `age` s: 1, then down to LIFE_FADE_TO at the end of its life.
    static float life_fade(double age);

    void draw(engine::Canvas& canvas) override;
};

} // namespace game
