#pragma once
// The prologue's fall into the book: the heroine hovers at the mouth of a paper well, drops
// 2600 px along an accelerating curve, tumbles on landing in the middle of the first room, lies
// a moment and gets up. One clock on the frame (it stops while the game is paused) places her
// and the camera every frame and starts her "fall", "tumble" and "getup" actions once each;
// nothing the player presses shortens it. The well itself is its child `DropShaft`. At the end
// it asks to be freed, then calls `on_done`.
#include <functional>

#include "engine/core/handle.h"
#include "engine/core/node.h"
#include "engine/math/vec2.h"

namespace engine {
class Camera;
class PlacedNode;
} // namespace engine

namespace game {

class DropIntro : public engine::Node {
public:
    static constexpr float FALL_DIST = 2600.0f;
    static constexpr double T_FADE = 0.55;
    static constexpr double T_FALL = 2.4;
    static constexpr double T_LAND = 0.45;
    static constexpr double T_SIT = 0.6;
    static constexpr double T_STAND = 0.7;
    static constexpr float DROP_EXP = 1.7f;
    static constexpr float BG_FADE_DIST = 360.0f;
    static constexpr float HOVER_AMP = 2.0f;
    static constexpr float HOVER_FREQ = 5.0f;
    static constexpr double T_FADE_END = T_FADE;
    static constexpr double T_FALL_END = T_FADE_END + T_FALL;
    static constexpr double T_LAND_END = T_FALL_END + T_LAND;
    static constexpr double T_SIT_END = T_LAND_END + T_SIT;
    static constexpr double TOTAL_TIME = T_SIT_END + T_STAND;
    static constexpr engine::Vec2 LAND_DEFAULT{576.0f, 324.0f};

    /// The heroine: placed by position, acted on when she can act.
    engine::Handle<engine::PlacedNode> player;
    /// The game camera, placed by position.
    engine::Handle<engine::Camera> cam;
    /// The landing point in world px.
    engine::Vec2 land = LAND_DEFAULT;
    /// Called once at the end, after the node has asked to be freed.
    std::function<void()> on_done;

    DropIntro();

    /// Adds the well, places the heroine and the camera at once and starts the clock.
    void start();

    /// World y of the well's top: 2600 px above the landing point.
    float top_y() const { return land.y - FALL_DIST; }
    engine::Vec2 land_point() const { return land; }
    /// The heroine's world y at the current time.
    float body_y() const;
    /// How far she has fallen from the well's top, px.
    float fallen() const { return body_y() - top_y(); }
    /// Her falling speed, px/s (0 outside the fall).
    float fall_speed() const;
    /// The well's opacity: 1 until 360 px above the landing point, then down to 0 on landing.
    float bg_alpha() const;
    /// The dark fill over the view: 1 at the start, gone by 0.55 s.
    float blackout() const;
    /// Seconds since the start.
    double time() const { return _t; }
    bool started() const { return _started; }
    bool done() const { return _done; }

    void update(double dt) override;

private:
    void _pose();
    void _place();
    void _finish();

    double _t = 0.0;
    bool _started = false;
    bool _done = false;
    bool _fall_given = false;
    bool _tumble_given = false;
    bool _getup_given = false;
};

} // namespace game
