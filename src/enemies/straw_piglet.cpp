/*
 * The piglet walks, winds up and dashes in a loop driven by one shared timer, unless soaking or an
 * explosion takes over. _ai_move asks _soak_step first; while that returns true, the state and its
 * timer stand still and resume later. As a truck it blows up once the target is within reach,
 * whatever state it is in, and _blast then takes it out of play itself. _exploded blocks further
 * moves, touches and blasts.
 */
#include "src/enemies/straw_piglet.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "src/core/body_protocol.h"
#include "src/enemies/enemy_floor_work.h"
#include "src/fx/death_fade.h"
#include "src/game/codex.h"
#include "src/visual/straw_piglet_skin.h"

namespace game {

using engine::Vec2;

StrawPiglet::StrawPiglet() : EnemyBase("StrawPiglet") {
    move_speed = MOVE_SPEED;
    max_hp = MAX_HP;
    hp = MAX_HP;
    set_mass(MASS);
}

// Returns true while the piglet is too wet to move, which tells _ai_move to skip its own steering.
// _soaked marks the change of state, so the log lines and the codex mark come once per soaking,
// not in each step.
bool StrawPiglet::_soak_step(float delta) {
    if (paint.blue <= PaintColor::THRESH) {
        if (_soaked) {
            _soaked = false;
            engine::log_line("[涌现] 柴火小猪挤干水分，重新站起来了");
        }
        return false;
    }
    if (!_soaked) {
        _soaked = true;
        Codex::mark("soak");
        engine::log_line("[涌现] 柴火小猪吸水，原地被压垮");
    }
    _soak_t += delta;
    if (_soak_t >= SOAK_SPLASH_INTERVAL) {
        _soak_t = 0.0;
        if (PaintRenderer* r = _renderer.get())
            r->wash(global_position(), SOAK_WASH_RADIUS, SOAK_WASH_STRENGTH);
        // Each splash also drains some of its own blue, so without fresh paint the soaking ends by
        // itself once the level is back at the threshold.
        paint.blue = std::max(0.0f, paint.blue - SOAK_DRAIN);
    }
    hp -= SOAK_DPS * delta;
    _brake(delta);
    return true;
}

void StrawPiglet::_ai_move(float delta) {
    if (_exploded || _soak_step(delta)) return;
    const engine::PlacedNode* target = _current_target();
    if (!target) {
        _brake(delta);
        return;
    }
    const Vec2 to = target->global_position() - global_position();
    const float dist = to.length();
    const Vec2 dir = to.normalized();
    const float mult = _speed_mult * (is_truck() ? TRUCK_SPEED_MULT : 1.0f);
    // The timer means something different in each state: the wait before the next dash in WALK,
    // the time left in WINDUP and DASH.
    _timer -= delta;
    switch (_st) {
    case St::WALK:
        _steer_toward(dir * (MOVE_SPEED * mult), _turn_rate(), delta);
        if (dist < DASH_TRIGGER && _timer <= 0.0) {
            _st = St::WINDUP;
            _timer = WINDUP_TIME;
        }
        break;
    case St::WINDUP:
        _brake(delta);
        // The aim follows the target through the whole wind-up and then stays fixed, so a dash can
        // be sidestepped.
        _dir = dir;
        if (_timer <= 0.0) {
            _st = St::DASH;
            _timer = DASH_TIME;
        }
        break;
    case St::DASH:
        velocity = _dir * (DASH_SPEED * mult);
        if (_timer <= 0.0) {
            _st = St::WALK;
            _timer = DASH_COOLDOWN;
        }
        break;
    }
    if (is_truck() && dist <= BLAST_REACH) _blast();
}

void StrawPiglet::_blast() {
    if (_exploded || !tree()) return;
    // Set before anyone is hurt, so a call back into this piglet during the loop stops at the
    // guard above.
    _exploded = true;
    Codex::mark("truck");
    const Vec2 here = global_position();
    for (engine::Node* n : tree()->group_members("enemy")) {
        auto* other = dynamic_cast<EnemyBase*>(n);
        if (!other || other == this) continue;
        const Vec2 line = other->global_position() - here;
        // An enemy exactly on the radius is still hit, and the damage does not fall off with
        // distance.
        if (line.length() > BLAST_RADIUS) continue;
        other->take_damage(BLAST_DAMAGE);
        // One on the piglet's own centre is hurt but not pushed: there is no "away".
        other->apply_knockback(line.normalized() * BLAST_FORCE);
    }
    if (engine::PlacedNode* p = _player_node()) {
        const Vec2 line = p->global_position() - here;
        if (line.length() <= BLAST_RADIUS) {
            // The heroine takes the same damage and push as the enemies, but through the
            // Damageable interface, as she is not reached by the enemy loop.
            if (auto* body = dynamic_cast<Damageable*>(p)) {
                body->take_damage(BLAST_DAMAGE);
                body->apply_knockback(line.normalized() * BLAST_FORCE);
            }
        }
    }
    if (PaintRenderer* r = _renderer.get()) r->throw_paint(here, PaintColor::RED, BLAST_SPLASH, 1.0f);
    floor_work::log_at("[涌现] 柴火小猪自爆，留下一滩绯红", here);
    CameraFx::shake(BLAST_SHAKE);
    if (EntitySkin* s = _skin.get()) {
        DeathFade::spawn_at(get_parent(), _skin, DeathFade::MODE_BURN, BLAST_FADE);
        s->visible = false;
    }
    // Gone at once: out of the count, still for the rest of this step, and deaf to a later death.
    _dead = true;
    // The node exists until the deferred free, so it leaves the group at once and later walks over
    // the enemies no longer find it.
    leave_group("enemy");
    velocity = {};
    _knockback = {};
    external_vel = {};
    _lift_time = 0.0;
    _confuse_time = 0.0;
    set_fixed_updating(false);
    // With no layer and no mask it neither blocks others nor collides while it waits to be freed.
    collision_layer = 0;
    collision_mask = 0;
    free_later();
}

void StrawPiglet::_touch_player(float delta) {
    // A touch that comes after the blast in the same step adds no damage to it.
    if (_exploded) return;
    EnemyBase::_touch_player(delta);
}

std::unique_ptr<EntitySkin> StrawPiglet::_create_skin() {
    return std::make_unique<StrawPigletSkin>();
}

} // namespace game
