#pragma once
// A bottle in flight: the bottle of its colour lifted along its arc over a ground shadow that
// shrinks and fades while it is high, with a glint; an aerosol puff is three soft discs that
// swell and fade as it flies.
#include "src/core/paint_color.h"
#include "src/visual/entity_skin.h"

namespace game {

class PaintBottle;

class PaintBottleSkin : public EntitySkin {
public:
    static constexpr const char* RED_TEX = "assets/items/paint_bottle_red.png";
    static constexpr const char* YELLOW_TEX = "assets/items/paint_bottle_yellow.png";
    static constexpr const char* BLUE_TEX = "assets/items/paint_bottle_blue.png";
    static constexpr float TARGET_H = 15.0f;
    static constexpr engine::Color SHADOW_INK{0.1f, 0.08f, 0.12f, 1.0f};
    static constexpr float SHADOW_RADIUS = 6.0f;
    static constexpr float GLINT_RADIUS = TARGET_H * 0.34f;
    static constexpr engine::Vec2 GLINT_AT{-1.6f, -1.8f};
    static constexpr float GLINT_ALPHA = 0.34f;
    static constexpr float PUFF_RADIUS = 7.0f;

    PaintBottleSkin();

    /// The picture for a bottle colour: yellow and blue by their exact value, red for any other.
    static const char* texture_for(const PaintValue& c);

    void draw(engine::Canvas& canvas) override;

private:
    const PaintBottle* _owner() const;
};

} // namespace game
