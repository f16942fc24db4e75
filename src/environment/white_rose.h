#pragma once
// A white rose. Dominant blue paint freezes it brittle for good; a brittle rose shatters into six
// pale-blue shards at the first touch of the heroine or an enemy, or at a bottle's strike.
#include "engine/core/handle.h"
#include "engine/math/color.h"
#include "engine/physics/static_body.h"
#include "src/core/attack_protocol.h"

namespace engine {
class Area;
}

namespace game {

class PaintRenderer;
class WhiteRoseSkin;

class WhiteRose : public engine::StaticBody, public AttackTarget {
public:
    static constexpr float RADIUS = 26.0f;
    static constexpr float BODY_K = 0.72f;
    static constexpr float TOUCH_K = 0.9f;
    /// Blue at or above this, and above the red, makes it brittle.
    static constexpr float BRITTLE_BLUE = 0.5f;
    static constexpr int SHARDS = 6;
    static constexpr float SHARD_SPEED = 240.0f;
    static constexpr float SHARD_JITTER = 0.2f;
    static constexpr float SHARD_DAMAGE = 6.0f;
    static constexpr engine::Color BRITTLE_TINT{0.8f, 0.92f, 1.0f, 1.0f};
    /// The touch sensor watches the heroine (2) and enemies (4).
    static constexpr std::uint32_t TOUCH_MASK = 2 | 4;
    static constexpr double FADE_TIME = 0.24;
    /// The display colour of the paint under it is blended this far toward white.
    static constexpr float TINT_WHITE = 0.35f;

    WhiteRose();

    /// Shatters it when it is brittle and not yet broken.
    void hit_by_attack() override;
    bool is_brittle() const { return _brittle; }
    bool is_broken() const { return _broken; }
    float radius() const { return RADIUS; }
    /// White without a renderer, else the paint's display colour under it blended 35 % toward white.
    engine::Color tint() const;
    /// The touch sensor (nullptr before entering the scene).
    engine::Area* touch_sensor() const;

    void on_enter() override;
    /// Per displayed frame: a brittle rose breaks under a touching body; a plain one reads the paint.
    void update(double dt) override;

private:
    void _shatter();

    engine::Handle<PaintRenderer> _renderer;
    engine::Handle<WhiteRoseSkin> _skin;
    engine::Handle<engine::Area> _touch;
    bool _brittle = false;
    bool _broken = false;
    bool _built = false;
};

} // namespace game
