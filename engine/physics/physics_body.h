#pragma once
// A solid collision object: others stop at it, and it can be moved until its first contact.
#include <optional>
#include <string>

#include "engine/physics/collision.h"
#include "engine/physics/collision_object.h"

namespace engine {

class PhysicsBody : public CollisionObject {
public:
    /// Moves by `motion` (world px) and stops, a hair short, at the first shape on its mask along the
    /// whole path; returns that contact, or nothing when the path was clear. A shape it already
    /// overlaps at the start does not stop it. Outside a tree it just moves.
    std::optional<Collision> sweep(Vec2 motion);

protected:
    PhysicsBody(Kind kind, std::string name) : CollisionObject(kind, std::move(name)) {}
};

} // namespace engine
