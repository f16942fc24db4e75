/*
 * Moves one enemy body that carries two collision circles at opposite ends of a rotating arm. A
 * step runs the base class first, then turns the arm, adds what remains of a dash and places the
 * circles. apply_knockback sets the dash direction and timers that fixed_update counts down.
 */
#include "src/enemies/tinker_twins.h"

#include <algorithm>
#include <cmath>

#include "src/audio/sfx.h"
#include "src/visual/tinker_twins_skin.h"

namespace game {

using engine::Vec2;

TinkerTwins::TinkerTwins() : EnemyBase("TinkerTwins") {
    move_speed = MOVE_SPEED;
    max_hp = MAX_HP;
    hp = MAX_HP;
    paint_attach_rate = ATTACH_RATE;
    set_mass(MASS);
}

void TinkerTwins::on_ready() {
    EnemyBase::on_ready();
    // Leaves the two circles as shapes 0 and 1, the indices _place_twins relies on.
    clear_shapes();
    add_circle(TWIN_RADIUS, {-TETHER, 0.0f});
    add_circle(TWIN_RADIUS, {TETHER, 0.0f});
}

void TinkerTwins::_place_twins() {
    const Vec2 arm = Vec2::from_angle(_swing) * TETHER;
    set_shape_offset(0, -arm);
    set_shape_offset(1, arm);
}

void TinkerTwins::apply_knockback(Vec2 impulse) {
    EnemyBase::apply_knockback(impulse);
    if (!std::isfinite(impulse.x) || !std::isfinite(impulse.y)) return;
    if (_avenge_cd > 0.0 || impulse.length_squared() <= 0.0f) return;
    // The 0.9 s cooldown starts with the 0.55 s dash, so about 0.35 s pass between dashes.
    _avenge_cd = AVENGE_CD;
    _avenge_dir = (-impulse).normalized();
    _avenge_t = AVENGE_TIME;
    Sfx::play("crack");
}

void TinkerTwins::fixed_update(double dt) {
    EnemyBase::fixed_update(dt);
    if (is_dead() || is_freeing()) return;
    const float step = static_cast<float>(dt);
    _swing += SWING_RATE * step;
    _avenge_cd = std::max(0.0, _avenge_cd - dt);
    if (_avenge_t > 0.0) {
        _avenge_t = std::max(0.0, _avenge_t - dt);
        sweep(_avenge_dir * (AVENGE_SPEED * step));
    }
    _place_twins();
}

std::unique_ptr<EntitySkin> TinkerTwins::_create_skin() {
    return std::make_unique<TinkerTwinsSkin>();
}

} // namespace game
