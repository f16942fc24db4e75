/*
 * Fills an input map in one pass, working only on the map it is handed and keeping nothing of its
 * own. Each action is registered under a name first, and its keys, buttons and axes are then
 * attached through that same name. The four walking directions share one shape and so come from a
 * table, while the other actions are written out one by one.
 */
#include "src/app/default_actions.h"

namespace game {

using engine::ActionMap;
using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Key;
using engine::MouseButton;

namespace {
// The stick rests a little off centre on worn pads; below this it does not walk.
constexpr float MOVE_DEADZONE = 0.2f;
// Used for throw and dash, the two actions bound to a trigger. The actions bound only to keys and
// buttons are registered without a deadzone argument.
constexpr float TRIGGER_DEADZONE = 0.3f;
} // namespace

void load_default_actions(ActionMap& map) {
    // Starting from an empty map makes a repeated call give the same bindings again. It also drops
    // earlier changes, so custom bindings have to be applied after this call.
    map.clear();
    struct Move {
        const char* name;
        Key letter;
        Key arrow;
        GamepadAxis axis;
        // Picks the half of the axis: left and right both use LEFT_X and differ only in -1 and +1.
        // Up is the negative half of LEFT_Y.
        float direction;
    };
    const Move moves[] = {
        {"move_left", Key::A, Key::LEFT, GamepadAxis::LEFT_X, -1.0f},
        {"move_right", Key::D, Key::RIGHT, GamepadAxis::LEFT_X, 1.0f},
        {"move_up", Key::W, Key::UP, GamepadAxis::LEFT_Y, -1.0f},
        {"move_down", Key::S, Key::DOWN, GamepadAxis::LEFT_Y, 1.0f},
    };
    for (const Move& m : moves) {
        map.add_action(m.name, MOVE_DEADZONE);
        map.add_event(m.name, ActionMap::key(m.letter));
        map.add_event(m.name, ActionMap::key(m.arrow));
        map.add_event(m.name, ActionMap::gamepad_axis(m.axis, m.direction));
    }

    map.add_action("throw", TRIGGER_DEADZONE);
    map.add_event("throw", ActionMap::mouse_button(MouseButton::LEFT));
    map.add_event("throw", ActionMap::gamepad_axis(GamepadAxis::TRIGGER_RIGHT, 1.0f));

    map.add_action("dash", TRIGGER_DEADZONE);
    map.add_event("dash", ActionMap::key(Key::LEFT_SHIFT));
    map.add_event("dash", ActionMap::key(Key::RIGHT_SHIFT));
    // Space is bound to ui_accept as well, so the same key appears under two actions.
    map.add_event("dash", ActionMap::key(Key::SPACE));
    map.add_event("dash", ActionMap::gamepad_axis(GamepadAxis::TRIGGER_LEFT, 1.0f));

    map.add_action("color_1");
    map.add_event("color_1", ActionMap::key(Key::NUM_1));
    map.add_action("color_2");
    map.add_event("color_2", ActionMap::key(Key::NUM_2));
    map.add_action("color_3");
    map.add_event("color_3", ActionMap::key(Key::NUM_3));

    map.add_action("color_next");
    map.add_event("color_next", ActionMap::mouse_button(MouseButton::WHEEL_DOWN));
    map.add_event("color_next", ActionMap::gamepad_button(GamepadButton::RIGHT_SHOULDER));
    map.add_action("color_prev");
    map.add_event("color_prev", ActionMap::mouse_button(MouseButton::WHEEL_UP));
    map.add_event("color_prev", ActionMap::gamepad_button(GamepadButton::LEFT_SHOULDER));

    map.add_action("ui_accept");
    map.add_event("ui_accept", ActionMap::key(Key::RETURN));
    map.add_event("ui_accept", ActionMap::key(Key::KP_ENTER));
    map.add_event("ui_accept", ActionMap::key(Key::SPACE));
    map.add_event("ui_accept", ActionMap::gamepad_button(GamepadButton::A));

    map.add_action("ui_cancel");
    map.add_event("ui_cancel", ActionMap::key(Key::ESCAPE));
    map.add_event("ui_cancel", ActionMap::gamepad_button(GamepadButton::B));
    map.add_event("ui_cancel", ActionMap::gamepad_button(GamepadButton::START));
}

} // namespace game
