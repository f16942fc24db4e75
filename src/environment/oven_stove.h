#pragma once
// An oven standing in a room: every 1.6 s it breathes red heat onto the floor round itself and
// onto every enemy and the heroine within 150 px. It covers no rectangle and is no product.
#include "engine/core/handle.h"
#include "engine/render/placed_node.h"

namespace game {

class PaintRenderer;

class OvenStove : public engine::PlacedNode {
public:
    static constexpr float HEAT_RADIUS = 150.0f;
    static constexpr double HEAT_PERIOD = 1.6;
    static constexpr float HEAT_AMOUNT = 0.5f;
    /// Its own floor: 0.55 × the heat radius at 0.6 × the amount.
    static constexpr float FLOOR_RADIUS_K = 0.55f;
    static constexpr float FLOOR_AMOUNT_K = 0.6f;
    /// The disc laid under each body it reaches, px.
    static constexpr float BODY_RADIUS = 46.0f;

    OvenStove();

    /// Breathes its heat now (what it does every HEAT_PERIOD); false without a renderer.
    bool pulse();
    double pulse_timer() const { return _timer; }

    void on_enter() override;
    void fixed_update(double dt) override;

private:
    engine::Handle<PaintRenderer> _renderer;
    double _timer = 0.0;
};

} // namespace game
