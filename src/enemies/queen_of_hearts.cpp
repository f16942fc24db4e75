/*
 * Rage is worked out afresh from the hit points in each boss step, and chase speed and touch
 * damage both follow from it. Calm overrides it: while the calm timer runs, rage is held at 0 and
 * the speed factor is the calm one. Nothing of the rage is stored, so it returns in full once the
 * calm is over.
 */
#include "src/enemies/queen_of_hearts.h"

#include <algorithm>
#include <cmath>

#include "src/visual/queen_of_hearts_skin.h"

namespace game {

using engine::Vec2;

BossSpec QueenOfHearts::spec_of() {
    BossSpec s;
    s.name = "QueenOfHearts";
    s.move_speed = 58.0f;
    s.max_hp = 320.0f;
    s.armor = 0.25f;
    s.mass = 3.2f;
    s.radius = 22.0f;
    s.intro_time = INTRO_TIME;
    s.stands_still = true;
    s.shake = 5.0f;
    s.sounds = {BossSound{"boss", 1.0f, 2.0f}, BossSound{}};
    s.track = "boss_queen";
    return s;
}

float QueenOfHearts::rage_of(float hp, float max_hp) {
    // The floor of 1 keeps a zero max_hp from dividing by zero, and the clamp covers hp below 0 or
    // above the maximum. 80 of 320 hp gives 0.75.
    return std::clamp(1.0f - hp / std::max(max_hp, 1.0f), 0.0f, 1.0f);
}

float QueenOfHearts::speed_factor(bool calm, float r) {
    // Rage 0.75 gives 1.75, so her base speed of 58 becomes 101.5.
    return calm ? CALM_SPEED : std::lerp(1.0f, RAGE_MAX_SPEED, r);
}

float QueenOfHearts::touch_dps(float r) {
    return CONTACT_DPS_QUEEN * (0.7f + 0.6f * r);
}

QueenOfHearts::QueenOfHearts() : BossBase(spec_of()) {}

std::unique_ptr<EntitySkin> QueenOfHearts::_create_skin() {
    return std::make_unique<QueenOfHeartsSkin>();
}

void QueenOfHearts::_boss_step(double dt) {
    // The timer is refilled in each step with enough blue, so the 3.2 s effectively run from the
    // moment the paint drops below the mark.
    if (paint.blue >= CALM_BLUE) _calm = CALM_TIME;
    if (_calm > 0.0) {
        _calm = std::max(0.0, _calm - dt);
        rage = 0.0f;
    } else {
        rage = rage_of(hp, max_hp);
    }
    _tick_intro(dt);
}

void QueenOfHearts::_boss_move(float delta) {
    const engine::PlacedNode* target = _current_target();
    if (!target) {
        _brake(delta);
        return;
    }
    const Vec2 dir = (target->global_position() - global_position()).normalized();
    const float speed = move_speed * _speed_mult * speed_factor(is_calm(), rage);
    _steer_toward(dir * speed, _turn_rate(), delta);
}

void QueenOfHearts::_touch_player(float delta) {
    // Her touch replaces the body's and goes on while she is confused.
    engine::PlacedNode* p = _player_node();
    // Casting a null player gives null, so the one test of body also covers a missing heroine.
    auto* body = dynamic_cast<Damageable*>(p);
    if (!body || global_position().distance_to(p->global_position()) > CONTACT_REACH) return;
    body->take_damage(touch_dps(rage) * delta);
}

} // namespace game
