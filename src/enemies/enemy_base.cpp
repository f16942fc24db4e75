#include "src/enemies/enemy_base.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/rng.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/static_body.h"
#include "src/audio/sfx.h"
#include "src/fx/death_fade.h"
#include "src/game/run_state.h"
#include "src/main/music_sync.h"
#include "src/paint/paint_renderer.h"
#include "src/paint/paint_util.h"
#include "src/player/player.h"

namespace game {

using engine::Vec2;

namespace {

// Share of the way from just present (0.3) to full (1) of one channel of the body paint.
float past_thresh(float v) {
    return std::clamp((v - PaintColor::THRESH) / (1.0f - PaintColor::THRESH), 0.0f, 1.0f);
}

bool finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// One axis of the room clamp: a room too narrow for the inset holds the body on its middle line.
float clamp_axis(float v, float lo, float hi) {
    if (lo > hi) return (lo + hi) * 0.5f;
    return std::clamp(v, lo, hi);
}

} // namespace

EnemyBase::EnemyBase(std::string name) : engine::CharacterBody(std::move(name)) {
    collision_layer = LAYER;
    collision_mask = MASK;
    // Far enough back that a body never starts pushed.
    _ext_stamp = std::numeric_limits<std::int64_t>::min() / 2;
}

EnemyBase::~EnemyBase() = default;

void EnemyBase::on_ready() {
    hp = max_hp;
    join_group("enemy");
    collision_layer = LAYER;
    collision_mask = MASK;
    add_circle(BODY_RADIUS);
    if (std::unique_ptr<EntitySkin> made = _create_skin())
        _skin = engine::Handle<EntitySkin>(add_child(std::move(made)));
}

std::unique_ptr<EntitySkin> EnemyBase::_create_skin() {
    return nullptr;
}

// --- the protocol -----------------------------------------------------------------------------

bool EnemyBase::_finite_or_log(bool ok, const char* what) {
    if (ok) return true;
    if (!_logged_bad_input) {
        _logged_bad_input = true;
        engine::log_line(std::string("[敌人] ") + name() + " 忽略了非有限的 " + what);
    }
    return false;
}

void EnemyBase::take_damage(float amount) {
    if (!_finite_or_log(std::isfinite(amount), "伤害")) return;
    const float factor = _armor_broken ? ARMOR_BROKEN_MULT : 1.0f - std::clamp(armor, 0.0f, ARMOR_MAX);
    hp -= amount * factor;
    _hit_flash = 1.0f;
    Sfx::play_throttled(HIT_SOUND, HIT_SOUND_GAP, engine::Rng::global().uniform_range(0.9f, 1.1f), HIT_DB);
}

void EnemyBase::apply_knockback(Vec2 impulse) {
    if (!_finite_or_log(finite(impulse), "击退")) return;
    _knockback += impulse;
}

void EnemyBase::set_external_vel(Vec2 v) {
    if (!_finite_or_log(finite(v), "外力")) return;
    external_vel = v;
    _ext_stamp = engine::Clock::now_ms();
}

void EnemyBase::apply_confuse(double duration) {
    if (!_finite_or_log(std::isfinite(duration), "混乱时间")) return;
    _confuse_time = std::max(_confuse_time, duration);
}

void EnemyBase::apply_lift(float speed, double duration) {
    if (!_finite_or_log(std::isfinite(speed) && std::isfinite(duration), "托举")) return;
    if (_lift_time <= 0.0 || speed > _lift_speed) _lift_speed = speed;
    _lift_time = std::max(_lift_time, duration);
}

void EnemyBase::set_room(int index, engine::Rect rect, float wall) {
    room_index = index;
    room_rect = rect;
    room_wall = wall;
}

void EnemyBase::shatter_armor() {
    if (_armor_broken) return;
    _armor_broken = true;
    armor = 0.0f;
}

bool EnemyBase::square_blocked(Vec2 p) const {
    if (floor_probe.terrain) {
        if (floor_probe.terrain(p).stuck > 0.0f) return true;
    } else {
        PaintRenderer* r = _renderer.get();
        if (!r && tree()) r = PaintUtil::renderer_at(*tree(), global_position());
        if (r && r->terrain_at(p).stuck > 0.0f) return true;
    }
    engine::PhysicsWorld* world = physics_world();
    if (!tree() || !world) return false;
    return !world->query_point(p, SOLID_LAYER).empty();
}

// --- the physics step -------------------------------------------------------------------------

void EnemyBase::_look_up() {
    engine::SceneTree& t = *tree();
    if (!_player.alive())
        _player =
            engine::Handle<engine::PlacedNode>(dynamic_cast<engine::PlacedNode*>(t.first_in_group("player")));
    if (!_renderer.alive() && !floor_probe.sample)
        _renderer = engine::Handle<PaintRenderer>(PaintUtil::renderer_at(t, global_position()));
}

bool EnemyBase::_knows_floor() const {
    return floor_probe.sample || _renderer.alive();
}

PaintValue EnemyBase::_sample_floor(Vec2 p) const {
    if (floor_probe.sample) return floor_probe.sample(p);
    if (PaintRenderer* r = _renderer.get()) return r->sample(p);
    return {};
}

TerrainVector EnemyBase::_terrain_at(Vec2 p) const {
    if (floor_probe.terrain) return floor_probe.terrain(p);
    if (PaintRenderer* r = _renderer.get()) return r->terrain_at(p);
    return {};
}

void EnemyBase::fixed_update(double dt) {
    if (_dead || !tree()) return;
    const float step = static_cast<float>(dt);
    _active_step = false;
    _age += dt;
    _look_up();
    // Paint that wakes a sleeper in this soak lets it act from the next step on.
    const bool asleep = dormant;
    _soak(step);
    if (asleep || RunState::intro_lock_count() > 0) {
        _slide_contacts.clear();
        return;
    }
    _active_step = true;
    _update_status(step);
    _confuse_time = std::max(0.0, _confuse_time - dt);
    _confuse_cd = std::max(0.0, _confuse_cd - dt);
    _impact_cd = std::max(0.0, _impact_cd - dt);
    if (hp <= 0.0f) {
        _slide_contacts.clear();
        _die();
        return;
    }

    _movement(step);

    Vec2 push = external_vel;
    if (engine::Clock::now_ms() - _ext_stamp > EXT_VEL_TTL_MS) {
        external_vel = {};
        push = {};
    }
    if (_lift_time > 0.0) {
        push += Vec2{0.0f, -_lift_speed};
        _lift_time = std::max(0.0, _lift_time - dt);
    }

    _slide_velocity = velocity;
    slide(dt);
    _slide_contacts = contacts();
    if (std::abs(velocity.x) > FACE_MIN_SPEED) _face = velocity.x > 0.0f ? 1 : -1;
    if (_bounce_time > 0.0) _bounce_impact();
    if (push.length_squared() > 0.0f) sweep(push * step);
    _knockback_step(step);
    _touch_player(step);
    if (is_confused()) {
        _brawl();
        if (hp <= 0.0f) {
            _die();
            return;
        }
    }
    _room_clamp();
}

void EnemyBase::update(double dt) {
    _hit_flash = std::max(0.0f, _hit_flash - static_cast<float>(dt) / HIT_FLASH_TIME);
}

void EnemyBase::_soak(float delta) {
    if (!_knows_floor()) return;
    const PaintValue cell = _sample_floor(global_position());
    paint = (paint + cell * (paint_attach_rate * delta)).clamped();
    // The decay shortens the paint as a vector, so the channels keep their balance as they fade.
    const float len = paint.length();
    if (len > 0.0f) paint = paint * (std::max(0.0f, len - PAINT_DECAY * delta) / len);
    if (dormant && cell.red + cell.yellow + cell.blue > PaintColor::THRESH) dormant = false;
}

void EnemyBase::_update_status(float delta) {
    _speed_mult = 1.0f;
    _rooted = false;
    _burning = false;
    _slip = 0.0f;
    _bounce_power = PaintColor::terrain_of(paint).bounce;
    _bouncy = _bounce_power > 0.0f;
    if (_knows_floor()) {
        const TerrainVector t = _terrain_at(global_position());
        _rooted = t.stuck > 0.5f;
        if (t.bounce > _bounce_power) {
            _bounce_power = t.bounce;
            _bouncy = true;
        }
        _slip = t.slip;
    }
    const float red_k = past_thresh(paint.red);
    if (red_k > 0.0f) {
        _speed_mult *= std::lerp(1.0f, RED_HASTE, red_k);
        if (!burn_immune) {
            // Burning skips the armour, the flash and the sound.
            hp -= std::lerp(BURN_DPS_MIN, BURN_DPS_MAX, red_k) * delta;
            _burning = true;
        }
    }
    const float blue_k = past_thresh(paint.blue);
    if (blue_k > 0.0f) _speed_mult *= std::lerp(1.0f, BLUE_SLOW, blue_k);
}

void EnemyBase::_movement(float delta) {
    _bounce_time = std::max(0.0, _bounce_time - static_cast<double>(delta));
    const float bounce_speed = move_speed * _speed_mult * std::lerp(1.0f, BOUNCE_BOOST, _bounce_power);
    if (_bounce_time > 0.0) {
        velocity = _bounce_dir * bounce_speed;
        return;
    }
    if (_rooted) {
        // Braking takes back what steering adds, so caramel drags rather than stops.
        _ai_move(delta);
        _brake(delta);
        return;
    }
    if (!_player.alive() && !is_confused()) {
        _brake(delta);
        return;
    }
    _ai_move(delta);
    if (!_bouncy) return;
    for (const engine::Collision& c : _slide_contacts) {
        // Only side faces throw it back; the top and bottom faces of walls and props are slid along.
        if (!is_wall_normal(c.normal)) continue;
        const float into = _slide_velocity.dot(c.normal);
        if (into >= -BOUNCE_MIN_INTO) continue;
        _bounce_dir = (_slide_velocity - c.normal * (2.0f * into)).normalized();
        _bounce_time = BOUNCE_TIME;
        velocity = _bounce_dir * bounce_speed;
        break;
    }
}

float EnemyBase::_turn_rate() const {
    return std::lerp(TURN_RATE, SLIP_TURN_RATE, std::clamp(_slip, 0.0f, 1.0f));
}

void EnemyBase::_steer_toward(Vec2 desired, float rate, float delta) {
    velocity = velocity.move_toward(desired, rate * delta);
}

void EnemyBase::_brake(float delta) {
    velocity = velocity.move_toward({}, TURN_RATE * delta);
}

void EnemyBase::_ai_move(float delta) {
    const engine::PlacedNode* target = _current_target();
    if (!target) {
        _brake(delta);
        return;
    }
    // On the target's own point the direction is zero and so is the wish: it steers to a stop.
    const Vec2 dir = (target->global_position() - global_position()).normalized();
    _steer_toward(dir * (move_speed * _speed_mult), _turn_rate(), delta);
}

engine::PlacedNode* EnemyBase::_current_target() const {
    if (!is_confused()) return _player.get();
    const Vec2 here = global_position();
    engine::PlacedNode* best = nullptr;
    float best_d = std::numeric_limits<float>::infinity();
    for (engine::Node* n : tree()->group_members("enemy")) {
        if (n == this) continue;
        auto* other = dynamic_cast<engine::PlacedNode*>(n);
        if (!other) continue;
        const float d = here.distance_squared_to(other->global_position());
        if (d < best_d) {
            best_d = d;
            best = other;
        }
    }
    return best;
}

void EnemyBase::_bounce_impact() {
    if (_impact_cd > 0.0) return;
    const float speed = velocity.length();
    const float dmg = std::clamp(speed * BOUNCE_DMG_PER_SPEED, BOUNCE_DMG_MIN, BOUNCE_DMG_MAX);
    for (const engine::Collision& c : _slide_contacts) {
        auto* other = dynamic_cast<EnemyBase*>(c.collider.get());
        if (!other || other == this) continue;
        other->take_damage(dmg);
        other->apply_knockback(velocity.safe_normalized(_bounce_dir) * BOUNCE_KNOCK);
        _impact_cd = BOUNCE_IMPACT_CD;
        return;
    }
}

void EnemyBase::_knockback_step(float delta) {
    if (_knockback.length_squared() <= 0.0f) return;
    if (sweep(_knockback * delta))
        _knockback = {};
    else
        _knockback = _knockback.move_toward({}, KNOCKBACK_DECAY * delta);
}

void EnemyBase::_touch_player(float delta) {
    engine::PlacedNode* p = _player.get();
    if (!p || is_confused()) return;
    auto* body = dynamic_cast<Damageable*>(p);
    if (!body || global_position().distance_to(p->global_position()) > CONTACT_REACH) return;
    float dmg = CONTACT_DPS * delta;
    if (_bounce_time > 0.0 && _impact_cd <= 0.0) {
        dmg += BOUNCE_PLAYER_DMG;
        _impact_cd = BOUNCE_IMPACT_CD;
    }
    body->take_damage(dmg);
}

void EnemyBase::_brawl() {
    if (_confuse_cd > 0.0) return;
    const Vec2 here = global_position();
    for (engine::Node* n : tree()->group_members("enemy")) {
        auto* other = dynamic_cast<EnemyBase*>(n);
        if (!other || other == this) continue;
        const Vec2 line = other->global_position() - here;
        if (line.length() > CONFUSE_REACH) continue;
        // Two bodies on one point strike without a push: there is no line between them.
        const Vec2 dir = line.normalized();
        other->take_damage(CONFUSE_DMG);
        other->apply_knockback(dir * CONFUSE_KNOCK);
        apply_knockback(dir * (-CONFUSE_KNOCK * CONFUSE_RECOIL));
        _confuse_cd = CONFUSE_HIT_CD;
        return;
    }
}

void EnemyBase::_room_clamp() {
    if (room_index < 0 || room_rect.size.x <= 0.0f) return;
    const float limit = room_wall + ROOM_INSET;
    const Vec2 lo = room_rect.position + Vec2{limit, limit};
    const Vec2 hi = room_rect.end() - Vec2{limit, limit};
    const Vec2 at = global_position();
    const Vec2 to{clamp_axis(at.x, lo.x, hi.x), clamp_axis(at.y, lo.y, hi.y)};
    if (to == at) return;
    if (to.x != at.x) {
        velocity.x = 0.0f;
        _bounce_dir.x = 0.0f;
    }
    if (to.y != at.y) {
        velocity.y = 0.0f;
        _bounce_dir.y = 0.0f;
    }
    set_global_position(to);
}

// --- death ------------------------------------------------------------------------------------

void EnemyBase::_ember_burst() {
    if (!_burning || !tree()) return;
    const auto* heroine = dynamic_cast<const Player*>(tree()->first_in_group("player"));
    if (!heroine || !heroine->_relic_ember) return;
    if (paint.red + paint.yellow + paint.blue <= EMBER_MIN_SUM) return;
    PaintRenderer* r = PaintUtil::renderer_at(*tree(), global_position());
    if (!r) return;
    const PaintValue color{std::min(1.0f, paint.red + EMBER_RAISE),
                           std::min(1.0f, paint.yellow + EMBER_RAISE),
                           std::min(1.0f, paint.blue + EMBER_RAISE)};
    r->throw_paint(global_position(), color, EMBER_RADIUS, EMBER_AMOUNT);
}

void EnemyBase::_die() {
    if (_dead) return;
    _dead = true;
    // Out of the count at once: the room may clear in this very frame.
    leave_group("enemy");
    _ember_burst();
    set_fixed_updating(false);
    set_updating(false);
    collision_layer = 0;
    collision_mask = 0;
    on_death();
    Sfx::play(DIE_SOUND, engine::Rng::global().uniform_range(0.92f, 1.08f), DIE_DB);
    if (meta_get("is_boss").as_bool() && tree()) {
        if (auto* scene = dynamic_cast<MusicSync*>(tree()->current_scene())) scene->_sync_music();
    }
    if (EntitySkin* s = _skin.get()) {
        DeathFade::spawn_at(get_parent(), _skin, _burning ? DeathFade::MODE_BURN : DeathFade::MODE_ERASE);
        s->visible = false;
    }
    free_later();
}

} // namespace game
