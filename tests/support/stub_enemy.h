#pragma once
// Recording stand-ins for the bodies that products and props act on: an enemy (group `enemy`) or
// the heroine (group `player`) that keeps every hit, push, outside velocity, confusion and lift it
// is given, with a mass of its choosing. As a character body on the enemy or heroine layer with
// the usual 14-px circle, shards and walls meet it like the real thing; it moves only when told.
#include <string>
#include <utility>
#include <vector>

#include "engine/math/vec2.h"
#include "engine/physics/character_body.h"
#include "src/core/body_protocol.h"

namespace test_support {

class StubEnemy : public engine::CharacterBody, public game::EnemyBody {
public:
    static constexpr float BODY_RADIUS = 14.0f;

    /// An enemy of `mass` (group `enemy`, layer 4); `as_player` makes it the heroine (group `player`, layer 2).
    explicit StubEnemy(float mass = 1.0f, bool as_player = false)
        : engine::CharacterBody(as_player ? "StubHeroine" : "StubEnemy"), _mass(mass), _player(as_player) {
        collision_layer = as_player ? 2u : 4u;
        collision_mask = 1;
    }

    void on_enter() override {
        engine::CharacterBody::on_enter();
        join_group(_player ? "player" : "enemy");
        if (shape_count() == 0) add_circle(BODY_RADIUS);
    }
    /// Slides by its own velocity when `moves` is set (so static shapes push it out).
    void fixed_update(double dt) override {
        if (moves) slide(dt);
    }

    void take_damage(float amount) override {
        damage += amount;
        ++hits;
    }
    void apply_knockback(engine::Vec2 impulse) override {
        knockback += impulse;
        ++pushes;
    }
    void set_external_vel(engine::Vec2 v) override {
        external = v;
        ++external_calls;
    }
    void apply_confuse(double duration) override {
        if (duration > confuse) confuse = duration;
        ++confusions;
    }
    void apply_lift(float speed, double duration) override {
        lift_speed = speed;
        lift_time = duration;
        ++lifts;
    }
    float mass() const override { return _mass; }

    /// Forgets what it has taken so far.
    void clear() {
        damage = 0.0f;
        hits = pushes = external_calls = confusions = lifts = 0;
        knockback = external = {};
        confuse = lift_time = 0.0;
        lift_speed = 0.0f;
    }

    bool moves = false;
    float damage = 0.0f;
    int hits = 0;
    engine::Vec2 knockback{};
    int pushes = 0;
    engine::Vec2 external{};
    int external_calls = 0;
    double confuse = 0.0;
    int confusions = 0;
    float lift_speed = 0.0f;
    double lift_time = 0.0;
    int lifts = 0;

private:
    float _mass;
    bool _player;
};

} // namespace test_support
