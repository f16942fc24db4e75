/*
 * Static state shared between requesters and the camera: shakes merge by maximum until taken,
 * while a newer focus simply overwrites the last.
 */
#include "src/fx/camera_fx.h"

#include <algorithm>
#include <utility>

namespace game {

void CameraFx::shake(float amp) {
    _pending_shake = std::max(_pending_shake, amp);
}

float CameraFx::take() {
    return std::exchange(_pending_shake, 0.0f);
}

void CameraFx::focus_on(engine::Vec2 point, double dur) {
    _focus_point = point;
    _focus_left = dur;
    // The floor keeps `focus_weight` from dividing by zero when the requested duration is zero or
    // negative.
    _focus_duration = std::max(dur, MIN_FOCUS_DURATION);
}

float CameraFx::focus_weight() {
    return static_cast<float>(std::clamp(_focus_left / _focus_duration, 0.0, 1.0));
}

void CameraFx::tick_focus(double delta) {
    _focus_left = std::max(0.0, _focus_left - delta);
}

void CameraFx::reset() {
    _pending_shake = 0.0f;
    _focus_left = 0.0;
    _focus_point = engine::Vec2{};
}

} // namespace game
