#pragma once
// The water servant: a heavy wanderer with a bucket that washes the floor around it every few
// seconds and, when it falls, washes a wide disc clean.
#include "src/enemies/wanderer.h"

namespace game {

class WaterServant : public Wanderer {
public:
    static constexpr float MOVE_SPEED = 38.0f;
    static constexpr float PATROL_SPEED = MOVE_SPEED;
    static constexpr float MAX_HP = 44.0f;
    static constexpr float MASS = 1.6f;
    static constexpr float ARMOR = 0.15f;
    static constexpr float ATTACH_RATE = 0.5f;
    static constexpr double SPLASH_INTERVAL = 2.4;
    static constexpr float WASH_RADIUS = 68.0f;
    static constexpr float WASH_STRENGTH = 0.42f;
    static constexpr float DEATH_RADIUS = 112.0f;
    static constexpr float DEATH_STRENGTH = 0.7f;
    /// How fast the wash ring fades, per second.
    static constexpr float RING_FALL = 1.4f;

    WaterServant();

    /// 1 right after a wash, falling to 0.
    float ring() const { return _ring; }

    void fixed_update(double dt) override;

protected:
    std::unique_ptr<EntitySkin> _create_skin() override;
    void on_death() override;

    double _splash_t = 0.0;
    float _ring = 0.0f;
};

} // namespace game
