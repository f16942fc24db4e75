/*
 * The Red Queen runs a cycle of choosing, charging and pausing, held in a few countdowns instead
 * of a state variable. _ai_move tests them in order: stun or entrance, charge, pause, and with
 * none left it chooses again. The stun runs down in _boss_step, the pause in _ai_move, and the
 * charge in _knockback_step, which starts the pause when the charge is spent.
 */
#include "src/enemies/red_queen.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/core/log.h"
#include "src/audio/sfx.h"
#include "src/fx/camera_fx.h"
#include "src/visual/red_queen_skin.h"

namespace game {

using engine::Vec2;

BossSpec RedQueen::spec_of() {
    BossSpec s;
    s.name = "RedQueen";
    s.move_speed = CHARGE_SPEED;
    s.max_hp = 360.0f;
    s.armor = 0.3f;
    s.mass = 3.4f;
    s.radius = 22.0f;
    s.intro_time = INTRO_TIME;
    // She brakes at the full rate through her entrance whatever the floor, in her own steering.
    s.stands_still = false;
    s.shake = 4.0f;
    s.sounds = {BossSound{"boss", 1.0f, 2.0f}, BossSound{}};
    s.track = "boss_redqueen";
    return s;
}

int RedQueen::choose_dir(Vec2 wanted, const std::array<bool, 8>& barred) {
    int best = -1;
    // Starting at minus infinity lets a direction pointing away from the target win when the
    // better ones are barred.
    float best_dot = -std::numeric_limits<float>::infinity();
    for (int i = 0; i < 8; ++i) {
        if (barred[static_cast<std::size_t>(i)]) continue;
        const float d = DIRS[static_cast<std::size_t>(i)].dot(wanted);
        // For a wanted (0.8, 0.6), right scores 0.8, down 0.6 and down-right about 0.99, so index
        // 4 is taken. The strict comparison keeps the earlier index on a tie.
        if (d > best_dot) {
            best_dot = d;
            best = i;
        }
    }
    return best;
}

RedQueen::RedQueen() : BossBase(spec_of()) {}

std::unique_ptr<EntitySkin> RedQueen::_create_skin() {
    return std::make_unique<RedQueenSkin>();
}

void RedQueen::_boss_step(double dt) {
    _tick_intro(dt);
    if (_stun > 0.0) _stun = std::max(0.0, _stun - dt);
}

void RedQueen::_ai_move(float delta) {
    if (_stun > 0.0 || in_intro()) {
        _brake(delta);
        return;
    }
    if (_charge_left > 0.0f) {
        // The velocity is set outright, without steering, which keeps the charge straight at full
        // speed from its first moving step.
        velocity = _charge_dir * (CHARGE_SPEED * _speed_mult);
        return;
    }
    if (_pause > 0.0) {
        _pause = std::max(0.0, _pause - static_cast<double>(delta));
        _brake(delta);
        return;
    }
    _choose();
}

void RedQueen::_choose() {
    const engine::PlacedNode* target = _current_target();
    const Vec2 here = global_position();
    const Vec2 wanted = target ? (target->global_position() - here).normalized() : Vec2{1.0f, 0.0f};
    std::array<bool, 8> barred{};
    // The test looks at the landing point 260 px away, not at the path to it; an obstacle halfway
    // does not bar a direction.
    for (std::size_t i = 0; i < DIRS.size(); ++i)
        barred[i] = square_blocked(here + DIRS[i] * STEP_LEN);
    const int pick = choose_dir(wanted, barred);
    if (pick < 0) {
        _checkmate();
        return;
    }
    _charge_dir = DIRS[static_cast<std::size_t>(pick)];
    _charge_left = STEP_LEN;
    Sfx::play("crack", 1.0f, 0.0f);
}

void RedQueen::_checkmate() {
    // No charge or pause is set here, so she chooses again as soon as the stun ends, and is
    // stunned anew if all eight directions are still barred.
    _stun = CHECKMATE_STUN;
    shatter_armor();
    Sfx::play("win", 1.0f, 0.0f);
    CameraFx::shake(CHECKMATE_SHAKE);
    char line[128];
    std::snprintf(line, sizeof line, "[Boss] 红棋后被将死——八个方向全堵，硬直 %.1fs", CHECKMATE_STUN);
    engine::log_line(line);
}

void RedQueen::_knockback_step(float delta) {
    EnemyBase::_knockback_step(delta);
    // The charge is measured by its speed, not the way covered: a wall-stopped charge ends on time.
    if (_charge_left <= 0.0f) return;
    // At a speed factor of 1 the 260 px last about 0.6 s; a lower factor slows the count along
    // with her, so the length stays the same.
    _charge_left -= CHARGE_SPEED * _speed_mult * delta;
    if (_charge_left <= 0.0f) {
        _charge_left = 0.0f;
        _pause = PAUSE;
    }
}

void RedQueen::_touch_player(float delta) {
    EnemyBase::_touch_player(delta);
    // The charge hit comes on top of the base touch, and the cooldown set below keeps one charge
    // from hitting again in each step of contact.
    if (_charge_left <= 0.0f || _impact_cd > 0.0) return;
    engine::PlacedNode* p = _player_node();
    auto* body = dynamic_cast<Damageable*>(p);
    if (!body || global_position().distance_to(p->global_position()) > CONTACT_REACH + CHARGE_REACH_EXTRA)
        return;
    body->take_damage(CHARGE_DMG);
    _impact_cd = BOUNCE_IMPACT_CD;
}

} // namespace game
