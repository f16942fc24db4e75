#pragma once
// A paper wall across the escape corridor: a barrier, a rose hedge or a curtain. Red paint under
// it burns any of them away; a rose that blue paint has frozen also breaks when the heroine runs
// into it; a curtain tears as soon as she comes close. Once broken it is gone for the run.
#include <array>
#include <string>

#include "engine/core/handle.h"
#include "engine/physics/static_body.h"
#include "engine/render/placed_node.h"

namespace game {

class PaintRenderer;

class EscapeObstacle : public engine::PlacedNode {
public:
    static constexpr const char* KIND_BARRIER = "barrier";
    static constexpr const char* KIND_ROSE = "rose";
    static constexpr const char* KIND_CURTAIN = "curtain";
    static constexpr float BURN_THRESH = 0.3f;
    static constexpr float ICE_THRESH = 0.3f;
    static constexpr int SAMPLES = 5;
    static constexpr float TOUCH_PAD = 40.0f;
    static constexpr float TOUCH_SPAN_PAD = 8.0f;
    static constexpr float TOUCH_SPEED = 60.0f;
    static constexpr double BREAK_TIME = 0.34;
    static constexpr int DRAW_ORDER = 6;
    static constexpr std::uint32_t LAYER = 1;

    EscapeObstacle();

    // Set before it enters the scene.
    std::string kind = KIND_BARRIER;
    /// Length across the corridor (along y), px.
    float width = 300.0f;
    /// Thickness along x, px.
    float height = 26.0f;
    engine::Handle<PaintRenderer> renderer;
    engine::Handle<engine::PlacedNode> chaser;
    bool break_on_touch = false;

    bool is_broken() const { return _broken; }
    float break_progress() const { return _progress; }
    float heat() const { return _heat; }
    float ice() const { return _ice; }
    /// The watched body's smoothed horizontal speed, px/s.
    float chaser_speed() const { return _speed; }
    /// The wall's solid body while it stands (nullptr once broken and gone).
    engine::StaticBody* body() const { return _body.get(); }
    /// Offsets of the five paint samples along the wall, as shares of its width.
    static std::array<float, SAMPLES> sample_shares();
    /// The largest red (burn) and blue (slip) under the samples; both 0 without a renderer.
    float red_level() const;
    float blue_level() const;
    /// Whether a body at world point p is within touch range.
    bool in_touch_range(engine::Vec2 p) const;
    /// Breaks it once: "crack", and its body goes at the end of the frame.
    void shatter();

    void on_enter() override;
    void update(double dt) override;

private:
    float _level(bool red) const;

    engine::Handle<engine::StaticBody> _body;
    bool _broken = false;
    float _progress = 0.0f;
    float _heat = 0.0f;
    float _ice = 0.0f;
    bool _seen = false;
    float _prev_x = 0.0f;
    float _speed = 0.0f;
};

} // namespace game
