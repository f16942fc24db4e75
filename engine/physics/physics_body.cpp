/*
 * Hands the move to the world's sweep, or shifts the body unchecked when it has no world.
 */
#include "engine/physics/physics_body.h"

#include "engine/physics/physics_world.h"

namespace engine {

std::optional<Collision> PhysicsBody::sweep(Vec2 motion) {
    if (PhysicsWorld* world = physics_world()) return world->sweep(*this, motion);
    PhysicsWorld::move_by(*this, motion);
    return std::nullopt;
}

} // namespace engine
