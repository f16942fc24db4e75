#include "src/enemies/flood_boss.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/scene_tree.h"
#include "src/audio/sfx.h"
#include "src/game/codex.h"
#include "src/paint/paint_renderer.h"
#include "src/visual/flood_boss_skin.h"

namespace game {

using engine::Vec2;

namespace {

// Clocks summed step by step fall a hair short of their marks; this keeps each beat on its step.
constexpr double CLOCK_EPS = 1e-9;

} // namespace

BossSpec FloodBoss::spec_of() {
    BossSpec s;
    s.name = "FloodBoss";
    s.move_speed = 26.0f;
    s.max_hp = 300.0f;
    s.armor = 0.2f;
    s.mass = 4.0f;
    s.radius = 24.0f;
    s.intro_time = INTRO_TIME;
    // It stands through its entrance by its own speed factor, at its own steering rate.
    s.stands_still = false;
    s.shake = 6.0f;
    s.sounds = {BossSound{"boss", 0.9f, 2.0f}, BossSound{"splash_b", 0.8f, -1.0f}};
    s.track = "boss_flood";
    return s;
}

Vec2 FloodBoss::front_of(Vec2 v) {
    return v.length() > REST_SPEED ? v.normalized() : Vec2{1.0f, 0.0f};
}

float FloodBoss::speed_factor(bool entering, bool dammed, double dam_t) {
    if (dam_t > DAM_STOP) return BACK_FACTOR;
    return entering || dammed ? SLOW_FACTOR : 1.0f;
}

std::array<Vec2, 3> FloodBoss::wash_points(Vec2 at) {
    constexpr float THIRD = 2.0f * std::numbers::pi_v<float> / 3.0f;
    const float d = OUTER_WASH_AT * SURGE_RADIUS;
    std::array<Vec2, 3> out{};
    for (int i = 0; i < 3; ++i) {
        const float a = THIRD * static_cast<float>(i);
        out[static_cast<std::size_t>(i)] = at + Vec2{std::cos(a), std::sin(a)} * d;
    }
    return out;
}

FloodBoss::FloodBoss() : BossBase(spec_of()) {}

std::unique_ptr<EntitySkin> FloodBoss::_create_skin() {
    return std::make_unique<FloodBossSkin>();
}

void FloodBoss::_ai_move(float delta) {
    const engine::PlacedNode* target = _current_target();
    if (!target) {
        velocity = velocity.move_toward({}, BRAKE_RATE * delta);
        return;
    }
    const float factor = speed_factor(in_intro(), _dammed, _dam_t);
    const Vec2 dir = (target->global_position() - global_position()).normalized();
    // The water turns at one rate, slippery floor or not.
    velocity = velocity.move_toward(dir * (move_speed * _speed_mult * factor), STEER_RATE * delta);
}

void FloodBoss::_boss_step(double dt) {
    _tick_intro(dt);
    _tide(dt);
    _dam_test(dt);
}

void FloodBoss::_tide(double dt) {
    _tide_t += dt;
    if (_surge_on) {
        _surge_t -= dt;
        _surge_tick_t += dt;
        if (_surge_tick_t >= SURGE_TICK - CLOCK_EPS) {
            _surge_tick_t = 0.0;
            _wash();
        }
        if (_surge_t <= CLOCK_EPS) {
            _surge_on = false;
            _tide_t = 0.0;
        }
        return;
    }
    if (_tide_t >= REST_TIME - CLOCK_EPS) {
        // The wash clock keeps what was left of the last surge: the beats run on across surges.
        _tide_t = 0.0;
        _surge_on = true;
        _surge_t = SURGE_TIME;
        Sfx::play("splash_b", 0.7f, -1.0f);
    }
}

void FloodBoss::_wash() {
    ++_washes;
    const Vec2 here = global_position();
    if (PaintRenderer* r = _renderer.get()) {
        for (const Vec2 p : wash_points(here))
            r->wash(p, OUTER_WASH_R * SURGE_RADIUS, SURGE_STRENGTH);
        r->wash(here, CENTER_WASH_R * SURGE_RADIUS, SURGE_STRENGTH);
    }
    engine::SceneTree* t = tree();
    if (!t) return;
    for (engine::Node* n : t->group_members("player")) {
        auto* body = dynamic_cast<Damageable*>(n);
        auto* placed = dynamic_cast<engine::PlacedNode*>(n);
        if (!body || !placed) continue;
        const Vec2 line = placed->global_position() - here;
        // One on its very centre has no way to be pushed.
        if (line.length() > SURGE_RADIUS || line.length_squared() <= 0.0f) continue;
        body->apply_knockback(line.normalized() * SURGE_PUSH);
    }
}

bool FloodBoss::_dam_test(double dt) {
    const Vec2 ahead = global_position() + front_of(velocity) * DAM_AHEAD;
    _dammed = square_blocked(ahead);
    if (!_dammed) {
        _dam_t = std::max(0.0, _dam_t - dt);
        return true;
    }
    Codex::mark("dyke");
    _dam_t += dt;
    // The dam drains past the armour, without flash or sound.
    hp -= DAM_DPS * static_cast<float>(dt);
    if (hp <= 0.0f) {
        _die();
        return false;
    }
    return true;
}

} // namespace game
