#pragma once
// A wind vent's drawing, flat on the floor: the grill laid across the blow direction, five flow
// streaks running out along it and the two faint edges of the air stream. In a lull the streaks
// keep moving at a quarter of their strength.
#include <memory>

#include "engine/math/color.h"
#include "src/visual/entity_skin.h"

namespace engine {
class Texture;
} // namespace engine

namespace game {

class WindVentSkin : public EntitySkin {
public:
    static constexpr const char* GRILL_TEX = "assets/environment/wind_vent_grill.png";
    static constexpr const char* FLOW_TEX = "assets/environment/wind_vent_flow.png";
    static constexpr int LINES = 5;
    static constexpr float GRILL_H = 14.0f;
    static constexpr engine::Color GRILL_TINT{0.92f, 0.92f, 0.94f, 1.0f};
    static constexpr engine::Color FLOW_COLOR{0.4f, 0.38f, 0.48f, 1.0f};
    static constexpr engine::Color EDGE_COLOR{0.42f, 0.4f, 0.5f, 1.0f};
    static constexpr float LULL_BREATHE = 0.25f;
    static constexpr float EDGE_LEN = 320.0f;

    WindVentSkin();

    void on_enter() override;
    void draw(engine::Canvas& canvas) override;

private:
    std::shared_ptr<engine::Texture> _grill;
    std::shared_ptr<engine::Texture> _flow;
    bool _looked = false;
};

} // namespace game
