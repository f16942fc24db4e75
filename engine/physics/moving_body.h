#pragma once
// A body the game moves itself with `sweep`, stopping at its first contact (shards, slime).
// Unlike a character body it is never pushed out of anything.
#include <string>

#include "engine/physics/physics_body.h"

namespace engine {

class MovingBody : public PhysicsBody {
public:
    /// Its own velocity, px/s; the world does not read it, the owner moves by it.
    Vec2 velocity{};

    explicit MovingBody(std::string name = "MovingBody") : PhysicsBody(Kind::MOVING, std::move(name)) {}
};

} // namespace engine
