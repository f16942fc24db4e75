#pragma once
// A wind vent: a grill in the floor that blows a gusting air stream along `dir`. In gusts and
// lulls alike it carries tea fogs and ceramic shards; only while it gusts does it push the
// heroine and light enemies. Vents at different places gust out of step.
#include "engine/math/rect.h"
#include "engine/math/vec2.h"
#include "engine/render/placed_node.h"

namespace game {

class WindVent : public engine::PlacedNode {
public:
    /// Heaviest enemy the gusts move.
    static constexpr float LIGHT_MASS = 1.5f;
    /// Half-length of the drawn grill, px.
    static constexpr float VENT_R = 20.0f;
    /// Half-width of the air stream, px.
    static constexpr float HALF_WIDTH = 110.0f;
    /// Gust and lull of each cycle, s.
    static constexpr double GUST_ON = 2.0;
    static constexpr double GUST_OFF = 1.6;
    static constexpr double CYCLE = GUST_ON + GUST_OFF;
    /// Shares of the force given to the heroine, light enemies and shards.
    static constexpr float DRAG_PLAYER = 0.3f;
    static constexpr float DRAG_ENEMY = 0.6f;
    static constexpr float DRAG_SHARD = 1.7f;
    static constexpr float DEFAULT_FORCE = 210.0f;

    WindVent();

    // Set by the creator before it enters the scene.
    /// Blow direction; made unit length on entering the scene (a zero vector blows +x).
    engine::Vec2 dir{1.0f, 0.0f};
    /// Wind speed, px/s.
    float force = DEFAULT_FORCE;
    /// World rectangle bounding the air stream; zero size means no bound.
    engine::Rect room_rect{};

    /// The vent's clock, s (started from its position).
    double age() const { return _clock; }
    /// True while it gusts (true until its first step decides).
    bool is_gusting() const { return _gusting; }
    float half_width() const { return HALF_WIDTH; }
    float vent_radius() const { return VENT_R; }
    /// World point p lies in the air stream: inside `room_rect` (right and bottom edges out) when
    /// it has a size, strictly ahead of the vent, and within HALF_WIDTH of its axis.
    bool in_stream(engine::Vec2 p) const;
    /// Where the clock of a vent at world point p starts: fmod(|0.013 x + 0.007 y|, CYCLE).
    static double start_clock(engine::Vec2 p);

    void on_enter() override;
    /// Per physics step: advances the clock and blows on what stands in the air stream.
    void fixed_update(double dt) override;

private:
    double _clock = 0.0;
    bool _gusting = true;
    bool _started = false;
};

} // namespace game
