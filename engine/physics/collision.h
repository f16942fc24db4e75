#pragma once
// What a moving body met: where, facing which way, and whom.
#include "engine/core/handle.h"
#include "engine/math/vec2.h"

namespace engine {

class PhysicsBody;

/// One contact of a move or a cast.
struct Collision {
    Vec2 normal{};                ///< unit, from the collider's surface toward the mover
    Vec2 position{};              ///< the contact point in world space, px
    Handle<PhysicsBody> collider; ///< the body met (null once it is freed)
    int collider_shape = 0;       ///< index of the collider's shape that was met
    float fraction = 0.0f;        ///< share of the motion made before the contact, 0..1
    Vec2 travel{};                ///< motion made before the contact, px
    Vec2 remainder{};             ///< motion left over at the contact, px
};

} // namespace engine
