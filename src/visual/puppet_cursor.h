#pragma once
// The heroine as a paper figure on a wooden rod, standing in for the pointer on the chapter
// map. Her feet (the tip) glide after a target; she walks when moving fast, stops with a
// little hysteresis, turns round with a paper flip, leans into her motion and can hop. The
// rod rises from below the screen and follows the tip only.
#include "engine/math/affine2.h"
#include "engine/math/vec2.h"
#include "engine/render/placed_node.h"

#include <memory>

namespace engine {
class Texture;
}

namespace game {

class PuppetCursor : public engine::PlacedNode {
public:
    static constexpr float RODUV_H = 152.0f;
    static constexpr float ROD_BOTTOM_Y = 790.0f;
    static constexpr engine::Vec2 INITIAL_TIP{640.0f, 490.0f};
    static constexpr float WALK_ON = 60.0f;
    static constexpr float WALK_OFF = 18.0f;
    static constexpr float WALK_HOLD = 0.15f;
    static constexpr float VX_K = 6.0f;
    static constexpr float FLIP_VX = 45.0f;
    static constexpr float FLIP_CD = 0.3f;
    static constexpr float FOLLOW_K = 15.0f;
    static constexpr float FOLLOW_MAX_STEP = 0.3f;
    static constexpr float FLIP_DUR = 0.16f;
    static constexpr float FLIP_FLEX = 0.06f;
    static constexpr float FLIP_AIRLIFT = 1.4f;
    static constexpr float HOP_TIME = 0.35f;
    static constexpr float HOP_H = 26.0f;
    static constexpr float LEAN_PER_VX = 0.00035f;
    static constexpr float LEAN_MAX = 0.12f;
    static constexpr float LEAN_K = 14.0f;
    static constexpr float MAX_DT = 0.05f;
    static constexpr float ROD_TOP = 0.62f; ///< share of the figure's height the rod reaches up
    static constexpr float ROD_W_BOTTOM = 10.0f;
    static constexpr float ROD_W_TOP = 4.4f;
    static constexpr float KNOB_R = 4.5f;
    static constexpr engine::Color WOOD{0.35f, 0.26f, 0.19f, 1.0f};
    static constexpr engine::Color INK{0.22f, 0.16f, 0.12f, 1.0f};
    static constexpr const char* IDLE_ART = "assets/player/roduv_idle.png";
    static constexpr const char* WALK_ART = "assets/player/roduv_walk.png";
    static constexpr int DRAW_ORDER = 100;

    PuppetCursor();
    ~PuppetCursor() override;

    engine::Vec2 target = INITIAL_TIP; ///< where the feet head for
    engine::Vec2 tip = INITIAL_TIP;    ///< where the feet are
    float rod_bottom_y = ROD_BOTTOM_Y; ///< the rod's lower end, below the view's bottom edge

    /// The feet's position: the point the map tests its regions against.
    engine::Vec2 tip_pos() const { return tip; }
    /// Starts a hop (hop value 1).
    void hop() { _hop = 1.0f; }
    /// The rod's lower end: (tip x, rod_bottom_y).
    engine::Vec2 rod_bottom() const { return {tip.x, rod_bottom_y}; }

    /// One frame of motion (dt capped at MAX_DT); update() calls it.
    void step(double dt);

    // What the drawing reads, open for tests.
    bool walking() const { return _walking; }
    int facing() const { return _facing; }
    float lean() const { return _lean; }
    float hop_value() const { return _hop; }
    engine::Vec2 velocity() const { return _vel; }
    bool flipping() const { return _flip < 1.0f; }
    float flip_cooldown() const { return _flip_cd; }
    /// The figure's feet: the tip raised by the hop and the flip's lift.
    engine::Vec2 feet() const;
    /// The figure's horizontal mirror factor fx (facing, or the flip's narrowing).
    float fx() const;
    /// The figure's transform: scale (fx × b, 1 + flex), rotation lean × fx; b = -1 for the walk art.
    engine::Vec2 figure_scale() const;
    float figure_rotation() const { return _lean * fx(); }
    /// Feet, then mirror and stretch, then the lean: the figure's drawing transform.
    engine::Affine2 figure_transform() const;

    void update(double dt) override;
    void draw(engine::Canvas& canvas) override;

private:
    std::shared_ptr<engine::Texture> art(bool walk);

    float _lean = 0.0f;
    float _hop = 0.0f;
    bool _walking = false;
    float _walk_off = 0.0f;
    engine::Vec2 _vel;
    float _flip_cd = 0.0f;
    int _facing = 1;
    float _flip = 1.0f;
    int _flip_from = 1;
    int _flip_to = 1;
    float _flex = 0.0f;
    float _lift = 0.0f;
    bool _looked_up = false;
    std::shared_ptr<engine::Texture> _idle;
    std::shared_ptr<engine::Texture> _walk;
};

} // namespace game
