#pragma once
// A silver mirror standing on the floor: a solid bar that turns flying paint bottles aside. A
// bottle entering its sensor leaves reflected about the mirror's normal with its reach cut to
// 72 %; the mirror flashes and rings, then ignores bottles for 0.12 s.
#include <cstdint>

#include "engine/core/handle.h"
#include "engine/math/vec2.h"
#include "engine/physics/static_body.h"

namespace engine {
class Area;
}

namespace game {

class SilverMirror : public engine::StaticBody {
public:
    static constexpr float HALF_LEN = 54.0f;
    static constexpr float THICK = 8.0f;
    static constexpr float SENSOR_THICK = 18.0f;
    static constexpr float BOUNCE_KEEP = 0.72f;
    /// A reflected bottle flies on at least this far, px.
    static constexpr float MIN_DISTANCE = 48.0f;
    static constexpr double BOUNCE_SFX_CD = 0.12;
    static constexpr float FLASH_DECAY = 3.0f;
    static constexpr float DEFAULT_ANGLE = 0.7853982f;
    /// The sensor watches flying paint bottles (layer 8).
    static constexpr std::uint32_t BOTTLE_MASK = 8;

    SilverMirror();

    /// The mirror's angle, radians: its bar runs along it. Set before it enters the scene.
    float reflect_angle = DEFAULT_ANGLE;

    float half_len() const { return HALF_LEN; }
    /// The unit normal, at reflect_angle + π/2.
    engine::Vec2 normal() const;
    /// 0..1, 1 right after a reflection.
    float flash() const { return _flash; }
    double cooldown() const { return _cooldown; }
    /// `d` reflected about the unit normal `n`, normalised; straight back when the reflection
    /// comes out (nearly) zero.
    static engine::Vec2 reflect(engine::Vec2 d, engine::Vec2 n);
    /// Turns whatever entered the sensor when it is something in flight and the cooldown is over.
    void reflect_area(engine::Node* area);

    void on_enter() override;
    void update(double dt) override;

private:
    engine::Handle<engine::Area> _sensor;
    double _cooldown = 0.0;
    float _flash = 0.0f;
    bool _built = false;
};

} // namespace game
