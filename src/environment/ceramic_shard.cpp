/*
 * Moves a splinter by casting its circle along the step's motion and ends it at the first hit or
 * when its age runs out. Entering the tree queues _arm for later, and until that has run the shard
 * moves without testing for hits. Wind shifts the motion for as long as its time stamp is fresh,
 * and _strike passes damage and push to a player or enemy.
 */
#include "src/environment/ceramic_shard.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/physics_world.h"
#include "src/core/body_protocol.h"
#include "src/visual/ceramic_shard_skin.h"

namespace game {

CeramicShard::CeramicShard() : engine::MovingBody("CeramicShard") {
    // Nothing meets it and it meets nothing until it is armed.
    collision_layer = 0;
    collision_mask = 0;
}

void CeramicShard::launch(engine::Vec2 from, float angle, float spd) {
    // Non-finite input is replaced by zero so that it cannot spread into the position and
    // velocity.
    if (!std::isfinite(from.x) || !std::isfinite(from.y)) from = {};
    if (!std::isfinite(angle)) angle = 0.0f;
    if (!std::isfinite(spd)) spd = 0.0f;
    if (is_inside_tree()) engine::PhysicsWorld::move_by(*this, from - global_position());
    else position = from;
    speed = spd;
    velocity = engine::Vec2{std::cos(angle), std::sin(angle)} * spd;
}

void CeramicShard::apply_wind(engine::Vec2 v) {
    _wind = v;
    _wind_stamp = engine::Clock::now_ms();
}

void CeramicShard::on_enter() {
    engine::MovingBody::on_enter();
    join_group("product");
    join_group("shard");
    if (!find_child("CeramicShardSkin")) add_child(std::make_unique<CeramicShardSkin>());
    // Armed at the end of the step it was thrown in, so the cup or rose that broke is gone first.
    if (!_armed && !_arming) {
        // Stays set after arming is queued, so entering the tree again does not queue it twice.
        _arming = true;
        if (engine::SceneTree* t = tree()) t->defer(this, [this] { _arm(); });
    }
}

void CeramicShard::_arm() {
    if (!is_inside_tree() || _armed) return;
    _armed = true;
    collision_layer = 0;
    collision_mask = HIT_MASK;
    if (shape_count() == 0) add_circle(RADIUS);
}

void CeramicShard::fixed_update(double dt) {
    if (_done) return;
    _age += dt;
    _spin += SPIN_RATE * static_cast<float>(dt);
    if (_age >= lifetime) {
        _done = true;
        free_later();
        return;
    }
    if (engine::Clock::now_ms() - _wind_stamp > WIND_TTL_MS) _wind = {};
    // Wind goes into the motion and not into velocity, so the push in _strike still follows the
    // launch direction.
    const engine::Vec2 motion = (velocity + _wind) * static_cast<float>(dt);
    engine::PhysicsWorld* world = physics_world();
    if (!world || !_armed) {
        if (world) engine::PhysicsWorld::move_by(*this, motion);
        else position += motion;
        return;
    }
    // A cast rather than a sweep: a body or wall the shard already overlaps is met at once.
    const engine::Vec2 from = global_position();
    const std::optional<engine::Collision> hit =
        world->cast_circle(from, from + motion, RADIUS, collision_mask, {this});
    if (!hit) {
        engine::PhysicsWorld::move_by(*this, motion);
        return;
    }
    engine::PhysicsWorld::move_by(*this, hit->travel);
    // The free is deferred, so this flag makes a further physics step return at once instead of
    // striking again.
    _done = true;
    _strike(hit->collider.get());
    free_later();
}

void CeramicShard::_strike(engine::Node* target) {
    if (!target || target->is_freeing()) return;
    if (!target->in_group("player") && !target->in_group("enemy")) return;
    auto* body = dynamic_cast<Damageable*>(target);
    if (!body) return;
    body->take_damage(damage);
    const float v = velocity.length();
    // Guards the division: a shard with no velocity deals its damage without a push. At (300, 0)
    // the push is (90, 0).
    if (v > 0.0f) body->apply_knockback(velocity / v * knockback);
}

} // namespace game
