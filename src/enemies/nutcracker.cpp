/*
 * Steering, aiming and the firing cycle all run in _ai_move, which counts a cooldown down, then
 * fills a charge and calls _fire when it is full. _fire resets both, so an unhindered cycle takes
 * about 3.3 s: 2.2 of cooldown and 1.1 of wind-up. A jam or a missing target returns before the
 * timers, which pauses the cycle without resetting it.
 */
#include "src/enemies/nutcracker.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "src/enemies/windup_shell.h"
#include "src/game/codex.h"
#include "src/visual/nutcracker_skin.h"

namespace game {

using engine::Vec2;

Nutcracker::Nutcracker() : EnemyBase("Nutcracker") {
    move_speed = MOVE_SPEED;
    max_hp = MAX_HP;
    hp = MAX_HP;
    armor = ARMOR;
    paint_attach_rate = ATTACH;
    set_mass(MASS);
}

// The angle is counted in eighths of a turn and rounded by adding a half and flooring. For (1, 3)
// it is 1.249 rad, or 1.59 eighths; 2.09 floors to 2, which gives straight down, (0, 1).
Vec2 Nutcracker::snap_aim(Vec2 to) {
    if (to.length_squared() <= 0.0f) return {1.0f, 0.0f};
    constexpr double EIGHTH = std::numbers::pi / 4.0;
    // A hair over a half lets an angle computed a rounding error short of halfway still round up.
    const double n = std::floor(std::atan2(to.y, to.x) / EIGHTH + 0.5 + 1e-6);
    const double a = n * EIGHTH;
    return {static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))};
}

float Nutcracker::charge_ratio() const {
    return static_cast<float>(std::clamp(_charge / FIRE_WINDUP, 0.0, 1.0));
}

void Nutcracker::_ai_move(float delta) {
    if (_rooted) {
        // _jammed lets the log line through once per jam, while _ever_jammed limits the armour
        // break and the codex mark to the first.
        if (!_jammed) {
            _jammed = true;
            if (!_ever_jammed) {
                _ever_jammed = true;
                shatter_armor();
                Codex::mark("jam");
            }
            engine::log_line("[涌现] 胡桃夹子齿轮被焦糖卡死，护甲崩解");
        }
        // Caramel holds it: no steering, no charging, no shots.
        _brake(delta);
        return;
    }
    _jammed = false;
    const engine::PlacedNode* target = _current_target();
    if (!target) {
        _brake(delta);
        return;
    }
    const Vec2 to = target->global_position() - global_position();
    const float dist = to.length();
    _aim = snap_aim(to);
    // Beyond 300 px it closes in, under 170 px it backs off, and between them the wanted speed is
    // zero.
    const float radial = dist > KEEP_MAX ? 1.0f : (dist < KEEP_MIN ? -1.0f : 0.0f);
    _steer_toward(to.normalized() * (MOVE_SPEED * _speed_mult * radial), _turn_rate(), delta);
    _cool -= delta;
    if (_cool > 0.0) {
        _charge = 0.0;
        return;
    }
    // Blue over the threshold counts half the time, so a full wind-up takes 2.2 s.
    _charge += paint.blue > PaintColor::THRESH ? delta * 0.5 : delta;
    if (_charge >= FIRE_WINDUP) _fire();
}

void Nutcracker::_fire() {
    _charge = 0.0;
    _cool = FIRE_COOLDOWN;
    ++_shots;
    const Vec2 here = global_position();
    if (engine::Node* parent = get_parent()) {
        auto made = std::make_unique<WindupShell>();
        made->position = here + _aim * MUZZLE;
        WindupShell* shell = parent->add_child(std::move(made));
        // position is relative to the parent, so the world position is set again once the shell is
        // attached.
        shell->set_global_position(here + _aim * MUZZLE);
        shell->launch(_aim, SHELL_SPEED);
        shell->start_clear_of(here, this);
    }
    // The kick runs against the aim: 330 normally, 627 when soaked yellow.
    const float mult = paint.yellow > PaintColor::THRESH ? RECOIL_YELLOW_MULT : 1.0f;
    apply_knockback(_aim * (-RECOIL * mult));
}

std::unique_ptr<EntitySkin> Nutcracker::_create_skin() {
    return std::make_unique<NutcrackerSkin>();
}

} // namespace game
