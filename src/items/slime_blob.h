#pragma once
// A drop of paint the heroine throws with the relic tension: it slides over the floor, slows
// under friction, bounces off walls, can be kicked on by her, hurts the first enemy it runs into
// and lays its paint as a splash where it comes to rest (at the latest at 8 s of age). It lies on
// no layer, so nothing runs into it; it only meets what it runs into itself.
#include <cstdint>

#include "engine/math/vec2.h"
#include "engine/physics/moving_body.h"
#include "src/core/paint_color.h"
#include "src/visual/entity_skin.h"

namespace game {

class SlimeBlob : public engine::MovingBody, public Moving {
public:
    static constexpr float RADIUS = 11.0f;
    static constexpr float KICK_SPEED = 460.0f;
    static constexpr float HIT_DAMAGE = 16.0f;
    static constexpr float FRICTION = 240.0f;
    static constexpr float SETTLE_SPEED = 26.0f;
    static constexpr float SETTLE_TIME = 0.45f;
    static constexpr float LIFETIME = 8.0f;
    static constexpr float SPAWN_GRACE = 0.2f;
    /// Share of its speed kept when it bounces off something.
    static constexpr float BOUNCE_KEEP = 0.72f;
    /// Wobble phase speed, rad/s.
    static constexpr float WOBBLE_RATE = 9.0f;
    /// World and solid things (1), the heroine (2), enemies (4).
    static constexpr std::uint32_t MASK = 1 | 2 | 4;
    static constexpr std::uint32_t WORLD_LAYER = 1;

    SlimeBlob();

    PaintValue paint_color = PaintColor::RED;
    float amount = 0.9f;
    float splash_radius = 52.0f;

    /// Sets its velocity, px/s.
    void launch(engine::Vec2 v) { _vel = v; }
    /// Sends it away from `kicker` at KICK_SPEED (+x when they coincide); the still time restarts.
    void kick_from(engine::Vec2 kicker);

    engine::Vec2 velocity() const { return _vel; }
    engine::Vec2 skin_velocity() const override { return _vel; }
    /// |velocity| / KICK_SPEED, clamped to 0..1.
    float speed_ratio() const;
    float wobble() const { return _wob; }
    float blob_radius() const { return RADIUS; }
    float age() const { return _age; }
    /// It has laid its paint and waits to be freed.
    bool spent() const { return _spent; }

    void on_enter() override;
    void fixed_update(double dt) override;

private:
    void _lay_paint();

    engine::Vec2 _vel{};
    float _still = 0.0f;
    float _age = 0.0f;
    float _grace = SPAWN_GRACE;
    float _wob = 0.0f;
    bool _spent = false;
    bool _built = false;
};

} // namespace game
