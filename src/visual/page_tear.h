#pragma once
// The full-screen paper transition: a sheet in two halves with a ragged torn seam across the
// middle, over a dark ground. `TEAR` shows the whole sheet, holds it a moment, then rips it open
// until only the dark ground is left; `CLOSE` slides the two halves in from above and below and
// shuts them. It starts the moment it enters the tree (its `mode` is read then), runs with the
// game (a pause holds it), calls `on_done` once when its motion ends and never frees itself: its
// owner frees the screen layer that holds it. It covers whatever the screen shows, read afresh
// every frame.
#include <functional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vec2.h"
#include "engine/render/placed_node.h"

namespace game {

class PageTear : public engine::PlacedNode {
public:
    enum class Mode { TEAR, CLOSE };

    static constexpr engine::Color PAPER{0.93f, 0.91f, 0.87f, 1.0f};
    static constexpr engine::Color PAPER_EDGE{0.72f, 0.69f, 0.64f, 1.0f};
    static constexpr engine::Color BENEATH{0.1f, 0.08f, 0.09f, 1.0f};
    static constexpr int TEETH = 130;
    static constexpr float TOOTH_H = 9.0f;
    static constexpr double HOLD = 0.16;
    static constexpr double DURATION = 0.72;
    static constexpr double CLOSE_HOLD = 0.05;
    static constexpr double CLOSE_DURATION = 0.42;
    /// How far past half the screen each half travels when open, px.
    static constexpr float OVERSHOOT = 46.0f;
    static constexpr float EDGE_W = 2.0f;
    static constexpr int LAYER = 50;

    /// Read when the node enters the tree; later changes do nothing.
    Mode mode = Mode::TEAR;
    /// Called once when the motion ends; may be left empty.
    std::function<void()> on_done;

    PageTear();

    /// The opening: 0 closed (the sheet covers the screen), 1 open (the halves are off screen).
    float opening() const { return _t; }
    /// Seconds since entering, counted from minus the still time.
    double running_time() const { return _e; }
    /// True once the motion has ended.
    bool finished() const { return _finished; }
    /// The mode that was read on entering.
    Mode started_mode() const { return _mode; }

    /// The torn edge's wobble at point i (0..130) and running time e, px.
    static float wobble(int i, double e);
    /// The upper (false) or lower (true) half's edge points over a view rectangle, for opening t.
    static std::vector<engine::Vec2> edge_points(const engine::Rect& view, float t, double e, bool lower);

    void on_enter() override;
    void update(double dt) override;
    void draw(engine::Canvas& canvas) override;

private:
    void _done();

    Mode _mode = Mode::TEAR;
    float _t = 0.0f;
    double _e = 0.0;
    bool _entered = false;
    bool _finished = false;
    std::vector<engine::Vec2> _upper;
    std::vector<engine::Vec2> _lower;
};

} // namespace game
