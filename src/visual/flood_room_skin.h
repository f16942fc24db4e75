#pragma once
// A flood's drawing: the water over the submerged strip, a wavering foam line along the water's
// edge, and the dry and ice patches that keep the tide off.
#include "engine/math/color.h"
#include "src/visual/entity_skin.h"

namespace game {

class FloodRoomSkin : public EntitySkin {
public:
    static constexpr engine::Color WATER{0.32f, 0.48f, 0.66f, 0.3f};
    static constexpr engine::Color FOAM{0.78f, 0.88f, 0.95f, 0.55f};
    static constexpr engine::Color ICE{0.8f, 0.92f, 1.0f, 1.0f};
    static constexpr engine::Color DRY{0.34f, 0.24f, 0.18f, 1.0f};
    static constexpr float FOAM_STEP = 24.0f;
    static constexpr int RIM_POINTS = 28;
    static constexpr float RIPPLE_GAP = 54.0f;
    static constexpr float RIPPLE_ALPHA = 0.28f;

    FloodRoomSkin();

    double time_s() const { return _time_s; }

    void update(double dt) override;
    void draw(engine::Canvas& canvas) override;

private:
    double _time_s = 0.0;
};

} // namespace game
