#pragma once
// The relic drop's drawing: a bobbing token tinted by its kind over a contact shadow.
#include "src/visual/entity_skin.h"

namespace game {

class RelicDropSkin : public EntitySkin {
public:
    static constexpr const char* TEX = "assets/items/relic_drop.png";
    static constexpr engine::Vec2 SRC{1276.0f, 670.0f};
    static constexpr float TARGET_H = 32.0f;
    static constexpr engine::Vec2 SHADOW{22.0f, 9.0f};
    static constexpr float SHADOW_DROP = 14.0f;

    RelicDropSkin();

    void draw(engine::Canvas& canvas) override;
};

} // namespace game
