/*
 * Builds input events and answers questions about them. Each make function starts from a default
 * event and sets the fields of its own kind, so the others keep their neutral values. The action
 * queries take one of two routes: an ACTION event answers from its own name, pressed flag and
 * strength, while other kinds search the actions list. That list is empty on a newly made event,
 * so these queries find nothing until it has been filled in.
 */
#include "engine/input/input_event.h"

namespace engine {

InputEvent InputEvent::make_key(Key k, bool is_pressed, bool is_echo, Key physical) {
    InputEvent e;
    e.kind = InputEventKind::KEY;
    e.key = k;
    // Without a known position the key code stands in, so bindings by position still have a key to
    // compare.
    e.physical_key = physical == Key::NONE ? k : physical;
    e.pressed = is_pressed;
    // A release never counts as a repeat, whatever the caller passed.
    e.echo = is_echo && is_pressed;
    return e;
}

InputEvent InputEvent::make_mouse_button(MouseButton b, bool is_pressed, Vec2 at) {
    InputEvent e;
    e.kind = InputEventKind::MOUSE_BUTTON;
    e.button = b;
    e.pressed = is_pressed;
    e.position = at;
    return e;
}

InputEvent InputEvent::make_mouse_motion(Vec2 at, Vec2 moved) {
    InputEvent e;
    e.kind = InputEventKind::MOUSE_MOTION;
    e.position = at;
    e.relative = moved;
    return e;
}

InputEvent InputEvent::make_gamepad_button(GamepadButton b, bool is_pressed, int dev) {
    InputEvent e;
    e.kind = InputEventKind::GAMEPAD_BUTTON;
    e.gamepad_button = b;
    e.pressed = is_pressed;
    e.device = dev;
    return e;
}

InputEvent InputEvent::make_gamepad_axis(GamepadAxis a, float value, int dev) {
    InputEvent e;
    e.kind = InputEventKind::GAMEPAD_AXIS;
    e.axis = a;
    e.axis_value = value;
    e.device = dev;
    return e;
}

InputEvent InputEvent::make_touch(int index, bool is_pressed, Vec2 at) {
    InputEvent e;
    e.kind = InputEventKind::TOUCH;
    e.finger = index;
    e.pressed = is_pressed;
    e.position = at;
    return e;
}

InputEvent InputEvent::make_drag(int index, Vec2 at, Vec2 moved) {
    InputEvent e;
    e.kind = InputEventKind::DRAG;
    e.finger = index;
    e.position = at;
    e.relative = moved;
    return e;
}

InputEvent InputEvent::make_action(std::string_view name, bool is_pressed, float s) {
    InputEvent e;
    e.kind = InputEventKind::ACTION;
    e.action = std::string(name);
    e.pressed = is_pressed;
    // A release carries strength 0 even though the parameter defaults to 1.
    e.strength = is_pressed ? s : 0.0f;
    return e;
}

InputEvent InputEvent::make_back_request() {
    InputEvent e;
    e.kind = InputEventKind::BACK_REQUEST;
    e.pressed = true;
    return e;
}

bool InputEvent::is_action(std::string_view name) const {
    if (kind == InputEventKind::ACTION) return action == name;
    for (const ActionHit& h : actions)
        if (h.action == name) return true;
    return false;
}

bool InputEvent::is_action_pressed(std::string_view name, bool allow_echo) const {
    // Repeats are turned away before either route, so holding a key does not trigger the action
    // again.
    if (echo && !allow_echo) return false;
    if (kind == InputEventKind::ACTION) return action == name && pressed;
    for (const ActionHit& h : actions)
        if (h.action == name) return h.pressed;
    return false;
}

bool InputEvent::is_action_released(std::string_view name) const {
    if (kind == InputEventKind::ACTION) return action == name && !pressed;
    // An action missing from the list gives false: not touched by this event is different from
    // released.
    for (const ActionHit& h : actions)
        if (h.action == name) return !h.pressed;
    return false;
}

float InputEvent::action_strength(std::string_view name) const {
    if (kind == InputEventKind::ACTION) return action == name ? strength : 0.0f;
    for (const ActionHit& h : actions)
        if (h.action == name) return h.strength;
    return 0.0f;
}

bool InputEvent::is_fresh_press() const {
    switch (kind) {
    case InputEventKind::KEY:
        return pressed && !echo;
    case InputEventKind::MOUSE_BUTTON:
    case InputEventKind::GAMEPAD_BUTTON:
        return pressed;
    // Axes, touches, action events and back requests are not fresh presses, even with pressed set.
    default:
        return false;
    }
}

bool InputEvent::is_key_press(Key k) const {
    return kind == InputEventKind::KEY && pressed && !echo && key == k;
}

bool InputEvent::has_position() const {
    return kind == InputEventKind::MOUSE_BUTTON || kind == InputEventKind::MOUSE_MOTION ||
           kind == InputEventKind::TOUCH || kind == InputEventKind::DRAG;
}

} // namespace engine
