/*
 * Moves a character by sweeping its motion, recording each hit and redirecting the rest along the
 * surface. The contact list is rebuilt by every slide, and the wall test reads it afterwards, so
 * contacts must be used before the next slide.
 */
#include "engine/physics/character_body.h"

#include <cmath>
#include <numbers>

#include "engine/core/assert.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {
// Motion shorter than this is done with, px.
constexpr float REST_PX = 1e-4f;
} // namespace

bool CharacterBody::slide(double dt) {
    _contacts.clear();
    PhysicsWorld* world = physics_world();
    if (world) world->push_out(*this);
    Vec2 motion = velocity * static_cast<float>(dt);
    for (int i = 0; i < PhysicsWorld::SLIDE_ITERATIONS; ++i) {
        if (motion.length_squared() <= REST_PX * REST_PX) break;
        const auto hit = sweep(motion);
        if (!hit) break;
        _contacts.push_back(*hit);
        const Vec2 n = hit->normal;
        const float into = velocity.dot(n);
        // Only the inward part goes: velocity (60, 60) on a floor with normal (0, -1) has `into` =
        // -60 and becomes (60, 0). A velocity already leaving the surface is kept.
        if (into < 0.0f) velocity -= n * into;
        motion = hit->remainder;
        const float left = motion.dot(n);
        if (left < 0.0f) motion -= n * left;
    }
    return !_contacts.empty();
}

const Collision& CharacterBody::contact(int index) const {
    ENGINE_ASSERT(index >= 0 && index < contact_count(), "contact index out of range");
    return _contacts[static_cast<size_t>(index)];
}

bool CharacterBody::touches_wall() const {
    for (const Collision& c : _contacts)
        if (is_wall_normal(c.normal)) return true;
    return false;
}

bool CharacterBody::is_wall_normal(Vec2 normal) {
    // A face exactly at the limit (a float normal a hair off 45°) counts as floor or ceiling.
    constexpr float LIMIT = std::numbers::pi_v<float> / 4.0f + 1e-4f;
    const Vec2 n = normal.normalized();
    // Without this a zero normal would measure as 90° from vertical and pass for a wall.
    if (n == Vec2{}) return false;
    // `fmin` keeps rounding from pushing the value above 1, where acos gives NaN.
    const float from_vertical = std::acos(std::fmin(1.0f, std::fabs(n.y)));
    return from_vertical > LIMIT;
}

} // namespace engine
