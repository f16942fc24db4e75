#pragma once
// A teacup standing on the floor. Yellow paint (the rubber colour) soaking it charges it; held
// for 0.3 s the charge bursts the cup into nine ceramic shards. When the yellow goes the charge
// drains away.
#include "engine/core/handle.h"
#include "engine/physics/static_body.h"

namespace game {

class PaintRenderer;
class TeacupSkin;

class Teacup : public engine::StaticBody {
public:
    static constexpr float RADIUS = 22.0f;
    /// Seconds of yellow that burst it.
    static constexpr double CHARGE_TIME = 0.3;
    /// Seconds of charge lost per second without yellow.
    static constexpr double CHARGE_DECAY = 1.6;
    static constexpr int SHARD_COUNT = 9;
    static constexpr float SHARD_SPEED_MIN = 220.0f;
    static constexpr float SHARD_SPEED_MAX = 330.0f;
    /// Each shard flies within this many radians of its even slot.
    static constexpr float SHARD_JITTER = 0.22f;
    static constexpr double FADE_TIME = 0.24;

    Teacup();

    /// charge / CHARGE_TIME, 0..1.
    float charge_ratio() const;
    float body_radius() const { return RADIUS; }
    /// Seconds of charge held.
    double charge() const { return _charge; }
    bool is_burst() const { return _burst; }
    /// Bursts now (once): sound, codex, dissolve, shards, log; freed at the end of the frame.
    void burst();

    void on_enter() override;
    void fixed_update(double dt) override;

private:
    engine::Handle<PaintRenderer> _renderer;
    engine::Handle<TeacupSkin> _skin;
    double _charge = 0.0;
    bool _burst = false;
};

} // namespace game
