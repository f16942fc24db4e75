/*
 * Flies a body in a straight line by sweeping it a step at a time and hands what it hits to _meet,
 * which either deals damage, reflects the velocity or ends the flight. start_clear_of feeds the
 * same _meet from a cast, so it belongs after launch, once the velocity is set. _spend is the
 * common end of the flight.
 */
#include "src/enemies/windup_shell.h"

#include "engine/physics/physics_world.h"
#include "src/core/body_protocol.h"
#include "src/visual/windup_shell_skin.h"

namespace game {

using engine::Vec2;

WindupShell::WindupShell() : engine::MovingBody("WindupShell") {
    collision_layer = 0;
    collision_mask = MASK;
}

void WindupShell::on_enter() {
    engine::MovingBody::on_enter();
    if (shape_count() == 0) add_circle(RADIUS);
}

void WindupShell::on_ready() {
    join_group("product");
    add_child(std::make_unique<WindupShellSkin>());
}

void WindupShell::launch(Vec2 dir, float spd) {
    speed = spd;
    velocity = dir.normalized() * spd;
}

void WindupShell::start_clear_of(Vec2 from, const engine::PhysicsBody* exclude) {
    engine::PhysicsWorld* world = physics_world();
    if (!world || _spent) return;
    const std::vector<const engine::PhysicsBody*> skip{this, exclude};
    const std::optional<engine::Collision> hit =
        world->cast_circle(from, global_position(), RADIUS, collision_mask, skip);
    if (!hit) return;
    // Stops at the point of contact first, so a glance continues from the near side of the
    // obstacle.
    set_global_position(from + hit->travel);
    _meet(*hit);
}

void WindupShell::fixed_update(double dt) {
    // Two physics steps in one frame: a shell spent in the first stays spent in the second.
    if (_spent) return;
    _t += dt;
    _spin += SPIN_RATE * static_cast<float>(dt);
    if (_t >= lifetime) {
        _spend();
        return;
    }
    const std::optional<engine::Collision> hit = sweep(velocity * static_cast<float>(dt));
    if (hit) _meet(*hit);
}

void WindupShell::_meet(const engine::Collision& c) {
    engine::PhysicsBody* body = c.collider.get();
    if (body && (body->in_group("player") || body->in_group("enemy"))) {
        if (auto* d = dynamic_cast<Damageable*>(body)) {
            d->take_damage(damage);
            // The push takes its direction from the velocity, so it has to come before _spend
            // zeroes it.
            d->apply_knockback(velocity.normalized() * knockback);
        }
        _spend();
        return;
    }
    if (_bounces <= 0) {
        _spend();
        return;
    }
    --_bounces;
    // Velocity (380, 0) on normal (-1, 0) has dot -380 and becomes (-380, 0); speed is kept for a
    // unit normal.
    velocity = velocity - c.normal * (2.0f * velocity.dot(c.normal));
}

void WindupShell::_spend() {
    _spent = true;
    velocity = {};
    collision_mask = 0;
    free_later();
}

} // namespace game
