#pragma once
// What bodies answer when something hurts, pushes or lifts them. The heroine, every enemy and
// the products and props that strike them talk through these, after a capability check
// (`dynamic_cast`), so a caller never needs to know which kind of body it met. Facing is the
// drawing base's `Facing` (src/visual/entity_skin.h).
#include <string_view>

#include "engine/math/vec2.h"

namespace game {

/// A body that takes hits and pushes: the heroine and every enemy.
class Damageable {
public:
    virtual ~Damageable() = default;
    /// Loses `amount` hit points (the body decides armour and death); callers may deal damage per
    /// second times the frame time every frame.
    virtual void take_damage(float amount) = 0;
    /// Adds `impulse` (px/s) to a knockback velocity that moves the body until it meets something
    /// and decays at 900 px/s².
    virtual void apply_knockback(engine::Vec2 impulse) = 0;
    /// An outside velocity (px/s) acting until 120 ms after the last call; sources repeat it every
    /// physics step, and a later call replaces an earlier one.
    virtual void set_external_vel(engine::Vec2 v) = 0;
};

/// An enemy as winds, fogs and cries see it.
class EnemyBody : public Damageable {
public:
    /// Confused for at least `duration` seconds (the longer of the running and the new time).
    virtual void apply_confuse(double duration) = 0;
    /// Drifts toward the top of the screen at `speed` px/s for at least `duration` seconds.
    virtual void apply_lift(float speed, double duration) = 0;
    /// How heavy the body is (1 for most kinds): light bodies, up to 1.5, are blown about.
    virtual float mass() const = 0;
};

/// A body that can hold relics and page powers: only the heroine.
class RelicHolder {
public:
    virtual ~RelicHolder() = default;
    /// Applies a relic kind's effect and grants it for the run.
    virtual void activate_relic(std::string_view kind) = 0;
    /// Applies a page power (or a relic's effect) for this scene only, without a grant.
    virtual void activate_page_power(std::string_view kind) = 0;
};

} // namespace game
