#pragma once
// The walk of the enemies that never chase: a heading at a random angle that now and then turns
// a little, followed with the body's steering, and turned back off whatever the heading runs
// into. The painter, the candle man and the water servant walk this way.
#include <string>

#include "src/enemies/enemy_base.h"

namespace engine {
class Rng;
}

namespace game {

class Wanderer : public EnemyBase {
public:
    /// How long a heading turned off a contact is kept, s.
    static constexpr double BOUNCE_HOLD = 1.2;

    /// The turn rules of a walker.
    struct Turns {
        float chance = 0.4f;  ///< chance per step of a turn once the timer has run out
        double hold = 1.6;    ///< timer after a turn, s
        float largest = 0.9f; ///< largest turn either way, radians
    };

    Wanderer(std::string name, Turns turns);

    engine::Vec2 patrol_dir() const { return _patrol_dir; }
    double patrol_time() const { return _patrol_t; }
    /// Test seam: the heading (normalised) and its timer.
    void set_patrol(engine::Vec2 dir, double t = 0.0);

    void on_ready() override;

protected:
    /// Turns now and then, and follows the heading at the walk speed.
    void _ai_move(float delta) override;
    /// After an active step: a heading that ran into a contact is reflected off it and held 1.2 s;
    /// any other contact only renews the hold. Nothing after a step the body sat out.
    void _patrol_bounce();
    /// The death sequence has begun or the body is queued to be freed.
    bool _gone() const { return is_dead() || is_freeing(); }

    engine::Vec2 _patrol_dir{1.0f, 0.0f};
    double _patrol_t = 0.0;

private:
    Turns _turns;
};

} // namespace game
