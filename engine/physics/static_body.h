#pragma once
// A body that never moves by itself: walls, props, grown vines. Character bodies that start a
// physics step inside one are pushed out of it.
#include <string>

#include "engine/physics/physics_body.h"

namespace engine {

class StaticBody : public PhysicsBody {
public:
    explicit StaticBody(std::string name = "StaticBody") : PhysicsBody(Kind::STATIC, std::move(name)) {}
};

} // namespace engine
