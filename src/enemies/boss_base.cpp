/*
 * Runs the parts of a boss that its spec describes: stats, collision circle and a timed entrance.
 * The clock `_intro_t` ties them together: `intro_act` sets it to 0, `_boss_step` advances it
 * after the body's step, and `_ai_move` brakes a stand-still boss until it turns negative again.
 */
#include "src/enemies/boss_base.h"

#include "engine/physics/shape.h"
#include "src/audio/music.h"
#include "src/audio/sfx.h"
#include "src/fx/camera_fx.h"

namespace game {

BossBase::BossBase(const BossSpec& spec) : EnemyBase(spec.name), _spec(spec) {
    move_speed = spec.move_speed;
    max_hp = spec.max_hp;
    hp = spec.max_hp;
    armor = spec.armor;
    set_mass(spec.mass);
}

void BossBase::on_ready() {
    EnemyBase::on_ready();
    meta_set("is_boss", true);
    if (shape_count() > 0) set_shape(0, engine::Shape::circle(_spec.radius));
}

void BossBase::intro_act() {
    _intro_t = 0.0;
    if (_spec.shake > 0.0f) CameraFx::shake(_spec.shake);
    for (const BossSound& s : _spec.sounds)
        if (s.name) Sfx::play(s.name, s.pitch, s.db);
    if (_spec.track) Music::play_track(_spec.track);
}

void BossBase::fixed_update(double dt) {
    EnemyBase::fixed_update(dt);
    if (_dead || is_freeing() || !tree()) return;
    _boss_step(dt);
}

void BossBase::_ai_move(float delta) {
    if (_spec.stands_still && in_intro()) {
        _steer_toward({}, _turn_rate(), delta);
        return;
    }
    _boss_move(delta);
}

void BossBase::_boss_move(float delta) {
    EnemyBase::_ai_move(delta);
}

void BossBase::_boss_step(double dt) {
    _tick_intro(dt);
}

// With a length of 1.0 and steps of 0.25, the clock still runs at exactly 1.0 and ends at 1.25,
// where -1 marks it idle.
bool BossBase::_tick_intro(double dt) {
    if (_intro_t < 0.0) return false;
    _intro_t += dt;
    if (_intro_t > _spec.intro_time) _intro_t = -1.0;
    return _intro_t >= 0.0;
}

} // namespace game
