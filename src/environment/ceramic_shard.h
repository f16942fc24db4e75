#pragma once
// A ceramic shard: a splinter thrown out of a breaking teacup, a shattering rose or a brittle
// caramel bomb. It flies straight, hurts and pushes the first heroine or enemy it meets and
// breaks on anything else; one that meets nothing is gone after 2.2 s. Vents blow it aside.
#include <cstdint>

#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "engine/physics/moving_body.h"
#include "src/environment/reaction_product.h"

namespace game {

class CeramicShard : public engine::MovingBody, public ShardProduct {
public:
    /// Its collision circle, px.
    static constexpr float RADIUS = 5.0f;
    /// A wind acts this long after its last call, ms.
    static constexpr std::int64_t WIND_TTL_MS = 120;
    /// What it meets once armed: world and solid things, the heroine, enemies.
    static constexpr std::uint32_t HIT_MASK = 7;
    /// Turning speed of its drawing, rad/s.
    static constexpr float SPIN_RATE = 14.0f;
    static constexpr engine::Color DEFAULT_TINT{0.94f, 0.93f, 0.9f, 1.0f};

    CeramicShard();

    /// Flight speed, px/s (replaced by `launch`).
    float speed = 300.0f;
    /// Damage to the body it hits.
    float damage = 8.0f;
    /// Push given to the body it hits, px/s.
    float knockback = 90.0f;
    /// Age at which it goes, s.
    double lifetime = 2.2;
    /// Colour of its drawing.
    engine::Color shard_tint = DEFAULT_TINT;

    void set_shard_tint(engine::Color tint) override { shard_tint = tint; }
    void set_damage(float d) override { damage = d; }
    /// Places it at world point `from` and sends it along `angle` (radians) at `spd` px/s.
    void launch(engine::Vec2 from, float angle, float spd) override;
    /// A wind of `v` px/s added to its flight until WIND_TTL_MS after the last call.
    void apply_wind(engine::Vec2 v);

    /// Turning angle of its drawing, radians.
    float spin() const { return _spin; }
    float shard_radius() const { return RADIUS; }
    /// Time since it entered the scene, s.
    double age() const { return _age; }
    /// It meets things (from the end of the step it was thrown in).
    bool is_armed() const { return _armed; }

    void on_enter() override;
    void fixed_update(double dt) override;

private:
    void _arm();
    void _strike(engine::Node* target);

    double _age = 0.0;
    float _spin = 0.0f;
    engine::Vec2 _wind{};
    std::int64_t _wind_stamp = 0;
    bool _armed = false;
    bool _arming = false;
    bool _done = false;
};

} // namespace game
