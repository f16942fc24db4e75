#pragma once
// The nutcracker's wind-up shell: a small spinning body that flies straight, hurts and pushes the
// first heroine or enemy it meets, and glances once off anything else before it breaks on the
// next; one that meets nothing is gone after 3.2 s.
#include <cstdint>

#include "engine/math/vec2.h"
#include "engine/physics/moving_body.h"

namespace game {

class WindupShell : public engine::MovingBody {
public:
    static constexpr float RADIUS = 7.0f;
    /// World, heroine and enemies.
    static constexpr std::uint32_t MASK = 1 | 2 | 4;
    static constexpr int MAX_BOUNCE = 1;
    static constexpr float SPIN_RATE = 9.0f;

    WindupShell();

    float speed = 380.0f;
    float damage = 14.0f;
    float knockback = 300.0f;
    double lifetime = 3.2;

    /// Sends it along `dir` (normalised) at `spd` px/s.
    void launch(engine::Vec2 dir, float spd);
    /// Casts its circle from world point `from` to where it stands, skipping `exclude`, and meets
    /// at once whatever lies between (a wall it then glances off, a body it hits): a shell fired
    /// with its muzzle behind a wall or inside a body never passes through it.
    void start_clear_of(engine::Vec2 from, const engine::PhysicsBody* exclude);

    float spin() const { return _spin; }
    float shell_radius() const { return RADIUS; }
    int bounces_left() const { return _bounces; }
    double flight_time() const { return _t; }
    /// It has hit, broken or outlived its time (and is queued for freeing).
    bool is_spent() const { return _spent; }

    void on_enter() override;
    void on_ready() override;
    void fixed_update(double dt) override;

private:
    void _meet(const engine::Collision& c);
    void _spend();

    int _bounces = MAX_BOUNCE;
    double _t = 0.0;
    float _spin = 0.0f;
    bool _spent = false;
};

} // namespace game
