#pragma once
// A water puddle on the floor: it blocks nothing and keeps washing away the paint inside it.
// Red paint (fire) at its centre dries it up, shrinking it to a damp ring that washes at a tenth
// of its strength; without red it fills again. It never goes away.
#include "engine/render/placed_node.h"

namespace game {

class WaterPuddle : public engine::PlacedNode {
public:
    static constexpr float DEFAULT_RADIUS = 120.0f;
    static constexpr float DEFAULT_WASH = 2.2f;
    static constexpr float DEFAULT_EVAP_RATE = 0.6f;
    static constexpr float DEFAULT_RECOVER_RATE = 0.15f;
    /// A dried-up puddle keeps this share of its radius (1 - 0.85).
    static constexpr float DRY_SHRINK = 0.85f;
    /// A dried-up puddle washes at a tenth of its strength (1 - 0.9).
    static constexpr float DRY_WASH_LOSS = 0.9f;
    /// Below this effective radius it no longer washes, px.
    static constexpr float MIN_WASH_RADIUS = 4.0f;

    WaterPuddle();

    // Set by the creator before it enters the scene.
    /// Full radius, px.
    float radius = DEFAULT_RADIUS;
    /// Paint washed per second while full.
    float wash_strength = DEFAULT_WASH;
    /// Evaporation per second per unit of red at the centre.
    float evap_rate = DEFAULT_EVAP_RATE;
    /// Evaporation regained per second.
    float recover_rate = DEFAULT_RECOVER_RATE;

    /// 0 full .. 1 dried up.
    float evap_ratio() const { return _evap; }
    /// The radius it covers now, px: radius × (1 - 0.85 × evaporation).
    float effective_radius() const;

    void on_enter() override;
    /// Per displayed frame: dries or fills by the red at its centre, then washes its disc.
    void update(double dt) override;

private:
    float _evap = 0.0f;
};

} // namespace game
