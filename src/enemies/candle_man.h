#pragma once
// The candle man: a walking candle that wanders, drips a little red wax where it goes and spills
// its whole wax when it burns down. Red hastens it but never burns it.
#include "src/enemies/wanderer.h"

namespace game {

class CandleMan : public Wanderer {
public:
    static constexpr float MOVE_SPEED = 52.0f;
    static constexpr float PATROL_SPEED = MOVE_SPEED;
    static constexpr float MAX_HP = 32.0f;
    static constexpr float MASS = 0.8f;
    static constexpr float ATTACH_RATE = 0.8f;
    static constexpr float START_RED = 0.2f;
    static constexpr double DRIP_INTERVAL = 1.5;
    static constexpr float DRIP_RADIUS = 40.0f;
    static constexpr float DRIP_AMOUNT = 0.5f;
    static constexpr float DEATH_RADIUS = 84.0f;
    static constexpr float DEATH_AMOUNT = 1.0f;
    /// How fast the jump of a drip settles, per second.
    static constexpr float SPUTTER_FALL = 2.0f;

    CandleMan();

    /// 1 right after a drip, falling to 0.
    float sputter() const { return _sputter; }
    /// Wax left: hit points over the maximum, 0..1; 0 once dead.
    float wax_ratio() const;

    void on_ready() override;
    void fixed_update(double dt) override;

protected:
    std::unique_ptr<EntitySkin> _create_skin() override;
    void on_death() override;

    double _drip_t = 0.0;
    float _sputter = 0.0f;
};

} // namespace game
