#pragma once
// An oven's drawing: a dark stove with its chimney, a breathing fire in its mouth, heat rising
// above it and a faint ring showing how far its heat reaches.
#include "engine/math/color.h"
#include "src/visual/entity_skin.h"

namespace game {

class OvenStoveSkin : public EntitySkin {
public:
    static constexpr engine::Color BODY{0.13f, 0.11f, 0.1f, 1.0f};
    static constexpr engine::Color OUTLINE{0.95f, 0.92f, 0.85f, 1.0f};
    static constexpr engine::Color HEAT_ARC{1.0f, 0.6f, 0.2f, 1.0f};
    static constexpr engine::Color HEAT_RING{0.95f, 0.35f, 0.1f, 0.1f};

    OvenStoveSkin();

    void draw(engine::Canvas& canvas) override;
};

} // namespace game
