/*
 * Keeps a list of named actions with their bindings and tells which of them an input event presses
 * or releases. A binding is itself an input event whose kind picks the fields that count, both
 * when two bindings are compared and when an event is matched. Lookups scan the list by name, and
 * a missing name gives an empty or default answer. Pointers and references into the list last only
 * until actions are added or removed.
 */
#include "engine/input/action_map.h"

#include <algorithm>
#include <cmath>

namespace engine {

ActionMap::Action* ActionMap::find(std::string_view name) {
    for (Action& a : _actions)
        if (a.name == name) return &a;
    return nullptr;
}

const ActionMap::Action* ActionMap::find(std::string_view name) const {
    for (const Action& a : _actions)
        if (a.name == name) return &a;
    return nullptr;
}

void ActionMap::add_action(std::string_view name, float dz) {
    dz = std::clamp(dz, 0.0f, 1.0f);
    if (Action* a = find(name)) {
        a->deadzone = dz;
        return;
    }
    _actions.push_back(Action{std::string(name), dz, {}});
}

bool ActionMap::erase_action(std::string_view name) {
    auto it = std::find_if(_actions.begin(), _actions.end(), [&](const Action& a) { return a.name == name; });
    if (it == _actions.end()) return false;
    _actions.erase(it);
    return true;
}

bool ActionMap::has_action(std::string_view name) const {
    return find(name) != nullptr;
}

std::vector<std::string> ActionMap::actions() const {
    std::vector<std::string> out;
    out.reserve(_actions.size());
    for (const Action& a : _actions)
        out.push_back(a.name);
    return out;
}

void ActionMap::clear() {
    _actions.clear();
}

bool ActionMap::same_binding(const InputEvent& a, const InputEvent& b) {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
    case InputEventKind::KEY:
        // The key code decides when there is one; positions are compared only when both codes are
        // NONE.
        return a.key == b.key && (a.key != Key::NONE || a.physical_key == b.physical_key);
    case InputEventKind::MOUSE_BUTTON:
        return a.button == b.button;
    case InputEventKind::MOUSE_MOTION:
        return true;
    case InputEventKind::GAMEPAD_BUTTON:
        return a.gamepad_button == b.gamepad_button;
    case InputEventKind::GAMEPAD_AXIS:
        // Only the sign of the value counts, so -0.3 and -1 name the same direction, and 0 counts
        // as positive.
        return a.axis == b.axis && (a.axis_value < 0.0f) == (b.axis_value < 0.0f);
    default:
        return false;
    }
}

void ActionMap::add_event(std::string_view name, const InputEvent& binding) {
    Action* a = find(name);
    if (!a) {
        add_action(name);
        // find() had failed, so add_action() appended a new entry and it is the last one.
        a = &_actions.back();
    }
    for (const InputEvent& e : a->events)
        if (same_binding(e, binding)) return;
    a->events.push_back(binding);
}

bool ActionMap::remove_event(std::string_view name, const InputEvent& binding) {
    Action* a = find(name);
    if (!a) return false;
    auto it = std::find_if(a->events.begin(), a->events.end(),
                           [&](const InputEvent& e) { return same_binding(e, binding); });
    if (it == a->events.end()) return false;
    a->events.erase(it);
    return true;
}

void ActionMap::clear_events(std::string_view name) {
    if (Action* a = find(name)) a->events.clear();
}

const std::vector<InputEvent>& ActionMap::events(std::string_view name) const {
    // Static, so that an unknown action can still yield a valid reference.
    static const std::vector<InputEvent> none;
    const Action* a = find(name);
    return a ? a->events : none;
}

float ActionMap::deadzone(std::string_view name) const {
    const Action* a = find(name);
    return a ? a->deadzone : DEFAULT_DEADZONE;
}

void ActionMap::set_deadzone(std::string_view name, float dz) {
    if (Action* a = find(name)) a->deadzone = std::clamp(dz, 0.0f, 1.0f);
}

// An empty result means the event does not concern the binding. A hit with `pressed` false is a
// release and must reach the caller, or the action would stay held.
std::optional<ActionHit> ActionMap::match_binding(const InputEvent& b, const InputEvent& e, float dz) {
    if (b.kind != e.kind) return std::nullopt;
    ActionHit hit;
    switch (b.kind) {
    case InputEventKind::KEY:
        if (b.key != Key::NONE ? b.key != e.key : b.physical_key != e.physical_key) return std::nullopt;
        break;
    case InputEventKind::MOUSE_BUTTON:
        if (b.button != e.button) return std::nullopt;
        break;
    case InputEventKind::GAMEPAD_BUTTON:
        if (b.gamepad_button != e.gamepad_button) return std::nullopt;
        break;
    case InputEventKind::GAMEPAD_AXIS: {
        if (b.axis != e.axis) return std::nullopt;
        // An axis event always speaks for both directions: moving the stick right
        // releases the action bound to its left.
        float along = b.axis_value < 0.0f ? -e.axis_value : e.axis_value;
        // The second test keeps a centred stick from counting as pressed when the deadzone is 0.
        hit.pressed = along >= dz && along > 0.0f;
        // Rescales what lies beyond the deadzone to 0..1: with dz 0.5, 0.75 along gives 0.25 / 0.5
        // = 0.5. The 1e-6 floor avoids dividing by zero when dz is 1.
        hit.strength = hit.pressed ? std::clamp((along - dz) / std::max(1.0f - dz, 1e-6f), 0.0f, 1.0f) : 0.0f;
        return hit;
    }
    default:
        return std::nullopt;
    }
    hit.pressed = e.pressed;
    hit.strength = e.pressed ? 1.0f : 0.0f;
    return hit;
}

std::optional<ActionHit> ActionMap::match(std::string_view name, const InputEvent& event) const {
    const Action* a = find(name);
    if (!a) return std::nullopt;
    // The first binding that matches decides the result; later ones are not tried.
    for (const InputEvent& b : a->events) {
        if (auto hit = match_binding(b, event, a->deadzone)) {
            hit->action = a->name;
            return hit;
        }
    }
    return std::nullopt;
}

std::vector<ActionHit> ActionMap::matches(const InputEvent& event) const {
    std::vector<ActionHit> out;
    for (const Action& a : _actions) {
        if (auto hit = match(a.name, event)) out.push_back(std::move(*hit));
    }
    return out;
}

InputEvent ActionMap::key(Key k) {
    InputEvent e;
    e.kind = InputEventKind::KEY;
    e.key = k;
    return e;
}

// Leaves `key` unset: a binding with a key code is matched by that code and its position is
// ignored.
InputEvent ActionMap::physical_key(Key k) {
    InputEvent e;
    e.kind = InputEventKind::KEY;
    e.physical_key = k;
    return e;
}

InputEvent ActionMap::mouse_button(MouseButton b) {
    InputEvent e;
    e.kind = InputEventKind::MOUSE_BUTTON;
    e.button = b;
    return e;
}

InputEvent ActionMap::gamepad_button(GamepadButton b) {
    InputEvent e;
    e.kind = InputEventKind::GAMEPAD_BUTTON;
    e.gamepad_button = b;
    return e;
}

// Stores just the sign, as -1 or 1, so a direction of 0 binds the positive side.
InputEvent ActionMap::gamepad_axis(GamepadAxis a, float direction) {
    InputEvent e;
    e.kind = InputEventKind::GAMEPAD_AXIS;
    e.axis = a;
    e.axis_value = direction < 0.0f ? -1.0f : 1.0f;
    return e;
}

} // namespace engine
