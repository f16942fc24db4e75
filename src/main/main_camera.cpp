// The game camera: the run-wide shake and focus requests over the framing of the current
// room, or the escape run's own target and zoom; and the screen effects over the picture.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/scene_tree.h"
#include "engine/render/camera.h"
#include "src/fx/camera_fx.h"
#include "src/fx/heat_fx.h"
#include "src/fx/screen_fade.h"
#include "src/main/escape_camera.h"
#include "src/main/game_trace.h"
#include "src/main/main.h"

namespace game {

using engine::Vec2;

// --- the maths --------------------------------------------------------------------------------

void Main::_step_shake(float& shake, double& shake_t, float request, double dt) {
    // Requests don't stack: a shake of 4 with a request of 6 becomes 6, not 10. Decay follows in
    // the same step, so a new request has already lost one frame's worth when it is used.
    shake = std::max(shake, request);
    shake_t += dt;
    if (shake > 0.0f) shake = std::max(0.0f, shake - SHAKE_DECAY * static_cast<float>(dt));
}

// The angle swings between -pi and pi, so the offset runs back and forth along an ellipse, shake
// wide and SHAKE_ANISO * shake high. Zero shake gives zero offset.
Vec2 Main::_shake_offset(float shake, double shake_t) {
    const float a = static_cast<float>(std::sin(shake_t * SHAKE_FREQ) * std::numbers::pi);
    return Vec2{std::cos(a), SHAKE_ANISO * std::sin(a)} * shake;
}

Vec2 Main::_room_camera_pos(Vec2 base, Vec2 view, Vec2 room, float shake, bool focused, Vec2 focus_point,
                            float weight) {
    if (!focused) return base;
    // Half the space by which the view exceeds the room is what the camera may pan. The shake is
    // taken off first because it is added on top as the camera offset; if it uses up the margin,
    // the pan is zero.
    const Vec2 margin = (view - room) * 0.5f;
    const Vec2 safe = Vec2{std::max(0.0f, margin.x - shake), std::max(0.0f, margin.y - shake)} * PUSH_SAFE;
    const Vec2 want = (focus_point - base) * (FOCUS_PAN * weight);
    // One scale serves both axes, so the pan keeps its direction: want (40, 10) with safe (20, 20)
    // gives 0.5 and a pan of (20, 5). The tiny threshold avoids dividing by zero.
    float s = 1.0f;
    if (std::fabs(want.x) > 0.0001f) s = std::min(s, safe.x / std::fabs(want.x));
    if (std::fabs(want.y) > 0.0001f) s = std::min(s, safe.y / std::fabs(want.y));
    return base + want * s;
}

Vec2 Main::_escape_tremble(float gap, double shake_t) {
    // Rises from 0 at the full range to 1 at no gap; half the range gives 0.5. A negative gap is
    // held at 1.
    const float close = std::clamp(1.0f - gap / ESCAPE_TREMBLE_RANGE, 0.0f, 1.0f);
    if (!(close > 0.02f)) return {};
    const Vec2 wave{static_cast<float>(std::sin(41.0 * shake_t)),
                    SHAKE_ANISO * static_cast<float>(std::cos(53.0 * shake_t))};
    return wave * (close * ESCAPE_TREMBLE);
}

// Exponential easing keeps the pace independent of frame rate: two half steps cover as much as one
// whole step. A rate * dt of 0.1 gives about 0.095, and the result stays below 1 in exact
// arithmetic, so the follower does not overshoot.
float Main::_follow_fraction(float rate, double dt) {
    return static_cast<float>(1.0 - std::exp(-static_cast<double>(rate) * dt));
}

// --- every frame ------------------------------------------------------------------------------

void Main::_tick_camera(double dt) {
    _step_shake(_shake, _shake_t, CameraFx::take(), dt);
    engine::Camera* cam = _cam.get();
    // Shake goes into offset and never into position, so it cannot build up from frame to frame.
    if (cam) cam->offset = _shake_offset(_shake, _shake_t);
    // Focus time runs on even when the return below leaves the position to a room transition or
    // the drop intro.
    CameraFx::tick_focus(dt);
    if (!cam || _transitioning || _drop_intro.get()) return;
    cam->position = _room_camera_pos(_rooms->center(_room), VIEWPORT, ROOM, _shake, CameraFx::has_focus(),
                                     CameraFx::focus_point(), CameraFx::focus_weight());
}

void Main::_tick_escape_camera(double dt) {
    _step_shake(_shake, _shake_t, CameraFx::take(), dt);
    engine::Camera* cam = _cam.get();
    // _escape_cam is a plain pointer, so it is used only while the handle to its node still
    // resolves.
    const EscapeCamera* run = _escape_node.get() ? _escape_cam : nullptr;
    if (cam) {
        cam->offset = _shake_offset(_shake, _shake_t);
        if (run) cam->offset = cam->offset + _escape_tremble(run->gap(), _shake_t);
    }
    CameraFx::tick_focus(dt);
    if (!cam || !run) return;
    const float z = run->cam_zoom();
    const float kz = _follow_fraction(ESCAPE_ZOOM_RATE, dt);
    // Zoom and position ease from their present values, while _tick_camera sets the room position
    // outright.
    cam->zoom = cam->zoom + (Vec2{z, z} - cam->zoom) * kz;
    const float kp = _follow_fraction(ESCAPE_FOLLOW_RATE, dt);
    cam->position = cam->position + (run->cam_target() - cam->position) * kp;
}

// The camera must live as long as the node, whose handle is the only liveness test. A null node
// clears both.
void Main::set_escape_camera(engine::Node* node, EscapeCamera* cam) {
    _escape_node = node;
    _escape_cam = node ? cam : nullptr;
}

// --- screen effects ---------------------------------------------------------------------------

void Main::_build_screen_fade() {
    _fade = add_child(std::make_unique<ScreenFade>());
}

void Main::_build_heat_fx() {
    auto fx = std::make_unique<HeatFx>();
    fx->viewport_size = VIEWPORT;
    fx->paper_origin = PAPER_ORIGIN;
    fx->room_size = ROOM;
    // Reads _room at each call, so the effect follows the player from room to room without being
    // told.
    fx->current_room = [this] { return renderer_of(_room); };
    _heat = add_child(std::move(fx));
}

} // namespace game
