/*
 * Answers overlap queries by passing them to the physics world; an area without a world gets an
 * empty list.
 */
#include "engine/physics/area.h"

#include "engine/physics/physics_world.h"

namespace engine {

std::vector<PhysicsBody*> Area::bodies_inside() const {
    if (PhysicsWorld* world = physics_world()) return world->bodies_inside(*this);
    return {};
}

std::vector<Area*> Area::areas_inside() const {
    if (PhysicsWorld* world = physics_world()) return world->areas_inside(*this);
    return {};
}

} // namespace engine
