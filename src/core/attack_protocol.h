#pragma once
// What the heroine's thrown paint asks of the things it meets. A bottle that flies into a body
// lets it know it was struck (the white rose drops its petals), and a silver mirror turns a
// bottle that flies through it. Both are found by a capability check (`dynamic_cast`).
#include "engine/math/vec2.h"

namespace game {

/// A body that answers being struck by the heroine's paint (the white rose).
class AttackTarget {
public:
    virtual ~AttackTarget() = default;
    /// Called once by each bottle that enters the body, before the bottle splashes.
    virtual void hit_by_attack() = 0;
};

/// Something in flight that a mirror may turn: the mirror reads `direction`, writes the reflected
/// `direction` and a shorter `max_distance`, then calls `on_reflected`.
class Reflectable {
public:
    virtual ~Reflectable() = default;
    /// Flight direction, a unit vector.
    engine::Vec2 direction{1.0f, 0.0f};
    /// Distance flown after which it lands, px (counted from launch or the last reflection).
    float max_distance = 520.0f;
    /// Starts counting the flight distance again from where it is now.
    virtual void on_reflected() = 0;
};

} // namespace game
