#pragma once
// The colour bottle's drawing: a bobbing bottle of its colour over a small contact shadow.
#include <memory>
#include <string>

#include "src/visual/entity_skin.h"

namespace game {

class PaintBottlePickupSkin : public EntitySkin {
public:
    static constexpr const char* RED_TEX = "assets/items/paint_bottle_red.png";
    static constexpr const char* YELLOW_TEX = "assets/items/paint_bottle_yellow.png";
    static constexpr const char* BLUE_TEX = "assets/items/paint_bottle_blue.png";
    static constexpr float TARGET_H = 26.0f;
    static constexpr engine::Vec2 SHADOW{18.0f, 8.0f};
    static constexpr float SHADOW_DROP = 4.0f;
    static constexpr float BOB_PX = 2.0f;
    static constexpr float BOB_RATE = 3.0f;

    PaintBottlePickupSkin();

    /// The bottle picture for a colour index; red for anything but 1 and 2.
    static const char* texture_for(int color_index);
    /// The bob for an age, px.
    static float bob_at(double age);

    void draw(engine::Canvas& canvas) override;
    SkinSnapshot snapshot() const override;

private:
    int _owner_color() const;
    double _owner_age() const;
};

} // namespace game
