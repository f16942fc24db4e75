/*
 * Turns pointer positions and key steps into a value, and draws the groove, fill and grabber from
 * that value. Dragging, keys and outside callers all go through set_value(), which alone writes
 * the value and emits the signal. Pointer mapping and drawing inset the track by the same grabber
 * radius, so the grabber's centre sits under the pointer before snapping.
 */
#include "engine/ui/slider.h"

#include "engine/render/canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

Slider::Slider(std::string name) : Widget(std::move(name)) {
    focusable = true;
}

void Slider::set_value(float v) {
    // Sorting the ends keeps std::clamp valid when min_value is above max_value.
    const float lo = std::min(min_value, max_value), hi = std::max(min_value, max_value);
    if (!std::isfinite(v)) return;
    v = std::clamp(v, lo, hi);
    // Steps count from the lower end: with 0..1 and step 0.1, 0.34 becomes 0.3. The second clamp
    // matters when the range is not a whole number of steps: with step 0.6, 1.0 rounds to 1.2 and
    // is brought back to 1.0.
    if (step > 0.0f) v = std::clamp(lo + std::round((v - lo) / step) * step, lo, hi);
    // Compared after snapping, so a drag within one step emits nothing.
    if (v == _value) return;
    _value = v;
    value_changed.emit(_value);
}

float Slider::ratio() const {
    const float span = max_value - min_value;
    // An empty range reads as 0 instead of dividing by zero.
    return span != 0.0f ? std::clamp((_value - min_value) / span, 0.0f, 1.0f) : 0.0f;
}

float Slider::key_step() const {
    return step > 0.0f ? step : (max_value - min_value) / 20.0f;
}

Vec2 Slider::content_min_size() const {
    return {160.0f, grabber_radius * 2.0f + UiTheme::FOCUS_GAP * 2.0f};
}

void Slider::set_from_x(float x) {
    const float usable = size.x - 2.0f * grabber_radius;
    // A 222 px slider with radius 11 has 200 usable px, so x = 71 gives t = 0.3. With no usable
    // width the value goes to min_value.
    const float t = usable > 0.0f ? std::clamp((x - grabber_radius) / usable, 0.0f, 1.0f) : 0.0f;
    set_value(min_value + t * (max_value - min_value));
}

void Slider::on_widget_input(const InputEvent& e) {
    if (e.kind == InputEventKind::MOUSE_BUTTON && e.button == MouseButton::LEFT) {
        if (is_disabled()) return;
        // The release is accepted too but leaves the value alone; only the press jumps to the
        // pointer.
        accept_event();
        if (e.pressed) set_from_x(e.position.x);
        return;
    }
    if (e.kind == InputEventKind::MOUSE_MOTION) {
        // Motion counts only during a held press, so hovering never changes the value.
        if (is_held() && !is_disabled()) {
            accept_event();
            set_from_x(e.position.x);
        }
        return;
    }
    if (!e.pressed || is_disabled()) return;
    const bool left =
        (e.kind == InputEventKind::KEY && e.key == Key::LEFT) ||
        (e.kind == InputEventKind::GAMEPAD_BUTTON && e.gamepad_button == GamepadButton::DPAD_LEFT) ||
        e.is_action_pressed("ui_left", true);
    const bool right =
        (e.kind == InputEventKind::KEY && e.key == Key::RIGHT) ||
        (e.kind == InputEventKind::GAMEPAD_BUTTON && e.gamepad_button == GamepadButton::DPAD_RIGHT) ||
        e.is_action_pressed("ui_right", true);
    if (left || right) {
        // Accepted even at the end of the range, where set_value() changes nothing, so the event
        // goes no further.
        accept_event();
        set_value(_value + (right ? key_step() : -key_step()));
    }
}

void Slider::draw(Canvas& canvas) {
    const float r = grabber_radius;
    const float cy = size.y * 0.5f;
    // On a slider narrower than its grabber the track collapses to one point instead of running
    // backwards.
    const float x0 = r, x1 = std::max(r, size.x - r);
    const float gx = x0 + (x1 - x0) * ratio();
    const Color faded{1.0f, 1.0f, 1.0f, is_disabled() ? 0.5f : 1.0f};

    BoxStyle groove;
    groove.background = track_color * faded;
    groove.corner_radius = track_height * 0.5f;
    canvas.styled_box(Rect::from_xywh(x0 - track_height * 0.5f, cy - track_height * 0.5f,
                                      x1 - x0 + track_height, track_height),
                      groove);
    BoxStyle filled = groove;
    filled.background = fill_color * faded;
    // The rounded end reaches half the track height past the grabber's centre, and the grabber is
    // drawn over it.
    canvas.styled_box(Rect::from_xywh(x0 - track_height * 0.5f, cy - track_height * 0.5f,
                                      gx - x0 + track_height, track_height),
                      filled);

    const bool focus = has_focus();
    if (focus) canvas.arc({gx, cy}, r + UiTheme::FOCUS_GAP, 0.0f, 6.2831853f, 48, focus_color, 3.0f);
    const float grow = (is_hovered() || is_held()) && !is_disabled() ? 1.5f : 0.0f;
    canvas.circle({gx, cy}, r + grow, grabber_border_color * faded);
    canvas.circle({gx, cy}, r + grow - 2.5f, (focus ? focus_color : grabber_color) * faded);
}

} // namespace engine
