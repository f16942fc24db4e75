#pragma once
// A paper barrier's drawing: four stacked sheets taking the barrier's tint, their top edges
// inked, with two creases; it turns with the barrier. It has no picture, so a blown barrier
// leaves no dissolve.
#include "engine/math/color.h"
#include "src/visual/entity_skin.h"

namespace game {

class PaperBarrierSkin : public EntitySkin {
public:
    static constexpr engine::Color SHEET{0.9f, 0.88f, 0.83f, 1.0f};
    static constexpr engine::Color EDGE{0.62f, 0.58f, 0.52f, 1.0f};
    static constexpr engine::Color CREASE{0.55f, 0.52f, 0.47f, 0.5f};
    static constexpr float SIDE_ALPHA = 0.4f;

    PaperBarrierSkin();

    void draw(engine::Canvas& canvas) override;
};

} // namespace game
