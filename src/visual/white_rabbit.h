#pragma once
// The White Rabbit as a paper puppet: fixed art, a steering step toward a point that never
// overshoots it, and three gestures (looking back, knocking at the page's edge, stamping). The
// escape run's guide and the chapters' fleeting glimpse of it. A drawing only: no body.
#include "engine/math/vec2.h"
#include "src/visual/stage_actor.h"

namespace game {

class WhiteRabbit : public StageActor {
public:
    static constexpr const char* ART = "assets/environment/white_rabbit.png";
    static constexpr float SRC_W = 1064.0f;
    static constexpr float SRC_H = 1919.0f;
    static constexpr float TARGET_H = 58.0f;
    /// The picture is loaded scaled to this many px on its longer side: room for the zoom.
    static constexpr int LOAD_SIZE = 160;
    static constexpr int GEST_NONE = 0;
    static constexpr int GEST_WAVE = 1;
    static constexpr int GEST_KNOCK = 2;
    static constexpr int GEST_STOMP = 3;
    static constexpr float GEST_DUR = 0.7f;
    static constexpr float DEFAULT_CHASE = 210.0f;
    /// It turns only toward a point more than this far to a side, px.
    static constexpr float TURN_DEADBAND = 6.0f;

    WhiteRabbit();

    /// Moves straight toward world point `to` by at most max_speed × delta, never past it; turns
    /// toward it when it lies more than 6 px to a side. Nothing when it is within 1 px.
    void chase_target(engine::Vec2 to, float delta, float max_speed = DEFAULT_CHASE);
    /// Starts gesture g for `dur` s, or renews the running one once less than half of `dur` is left;
    /// 0 is ignored.
    void set_gesture(int g, float dur = GEST_DUR);
    int gesture() const { return _gesture; }
    float gesture_left() const { return _gesture_left; }
    /// Drawn width, px.
    static constexpr float art_w() { return SRC_W / SRC_H * TARGET_H; }

    /// The body's transform this frame in its own frame (feet at the origin).
    engine::Affine2 rabbit_transform() const;

    void on_enter() override;
    void draw(engine::Canvas& canvas) override;

protected:
    void puppet_step(float delta) override;

private:
    int _gesture = GEST_NONE;
    float _gesture_left = 0.0f;
};

} // namespace game
