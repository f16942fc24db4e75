/*
 * Steers a body along a stored heading that changes by chance or by contact. _ai_move counts the
 * hold timer down and follows the heading, while _patrol_bounce, called by the subclass after its
 * step, turns the heading off contacts and renews that timer.
 */
#include "src/enemies/wanderer.h"

#include <numbers>

#include "engine/core/rng.h"

namespace game {

using engine::Vec2;

Wanderer::Wanderer(std::string name, Turns turns) : EnemyBase(std::move(name)), _turns(turns) {}

void Wanderer::set_patrol(Vec2 dir, double t) {
    _patrol_dir = dir.safe_normalized({1.0f, 0.0f});
    _patrol_t = t;
}

void Wanderer::on_ready() {
    EnemyBase::on_ready();
    _patrol_dir =
        Vec2::from_angle(engine::Rng::global().uniform_range(0.0f, 2.0f * std::numbers::pi_v<float>));
}

void Wanderer::_ai_move(float delta) {
    _patrol_t -= delta;
    if (_patrol_t <= 0.0) {
        engine::Rng& rng = engine::Rng::global();
        // A failed roll leaves the timer run out, so the next step rolls again: at 0.4 that
        // averages 2.5 steps.
        if (rng.chance(_turns.chance)) {
            _patrol_t = _turns.hold;
            _patrol_dir = _patrol_dir.rotated(rng.uniform_range(-_turns.largest, _turns.largest));
        }
    }
    _steer_toward(_patrol_dir * (move_speed * _speed_mult), _turn_rate(), delta);
}

void Wanderer::_patrol_bounce() {
    if (!was_active()) return;
    for (const engine::Collision& c : contacts()) {
        if (c.normal.length_squared() <= 0.0f) continue;
        _patrol_t = BOUNCE_HOLD;
        const float into = _patrol_dir.dot(c.normal);
        // A heading already leaving the contact keeps its way: sending it back at the wall would
        // only meet the wall again next step.
        if (into >= 0.0f) continue;
        // Heading (1, 0) against normal (-1, 0) gives into = -1 and reflects to (-1, 0).
        _patrol_dir = (_patrol_dir - c.normal * (2.0f * into)).safe_normalized(c.normal);
    }
}

} // namespace game
