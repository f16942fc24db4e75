#pragma once
// Named actions, each bound to keys, mouse buttons, gamepad buttons and gamepad axes.
// Bindings are input events used as patterns, so they can be listed, added and removed
// while the game runs.
#include "engine/input/input_event.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ActionMap {
public:
    static constexpr float DEFAULT_DEADZONE = 0.5f;

    /// Adds an action with no events (keeps an existing one, setting its deadzone).
    void add_action(std::string_view name, float deadzone = DEFAULT_DEADZONE);
    /// Removes an action and its events; false when there was none.
    bool erase_action(std::string_view name);
    /// True when the action exists.
    bool has_action(std::string_view name) const;
    /// The action names in the order they were added.
    std::vector<std::string> actions() const;
    /// Removes every action.
    void clear();

    /// Binds an event to an action (adding the action when missing); an equal binding is not added twice.
    void add_event(std::string_view name, const InputEvent& binding);
    /// Unbinds an event equal to `binding`; false when it was not bound.
    bool remove_event(std::string_view name, const InputEvent& binding);
    /// Unbinds every event of an action, keeping the action.
    void clear_events(std::string_view name);
    /// The events bound to an action, in the order they were added (empty for an unknown action).
    const std::vector<InputEvent>& events(std::string_view name) const;
    /// The axis deadzone of an action (DEFAULT_DEADZONE for an unknown action).
    float deadzone(std::string_view name) const;
    /// Sets the axis deadzone of an existing action (0..1).
    void set_deadzone(std::string_view name, float deadzone);

    /// How `event` stands to one action: pressed or released and its strength; empty when it is none of its
    /// events.
    std::optional<ActionHit> match(std::string_view name, const InputEvent& event) const;
    /// Every action `event` presses or releases, in action order.
    std::vector<ActionHit> matches(const InputEvent& event) const;

    /// Binding patterns: a key code, a key by position, a mouse button, a gamepad button, a gamepad
    /// axis direction (`direction` -1 or +1).
    static InputEvent key(Key k);
    static InputEvent physical_key(Key k);
    static InputEvent mouse_button(MouseButton b);
    static InputEvent gamepad_button(GamepadButton b);
    static InputEvent gamepad_axis(GamepadAxis a, float direction);

    /// True when two bindings name the same input (the fields a binding matches on).
    static bool same_binding(const InputEvent& a, const InputEvent& b);

private:
    struct Action {
        std::string name;
        float deadzone = DEFAULT_DEADZONE;
        std::vector<InputEvent> events;
    };
    Action* find(std::string_view name);
    const Action* find(std::string_view name) const;
    static std::optional<ActionHit> match_binding(const InputEvent& binding, const InputEvent& event,
                                                  float deadzone);

    std::vector<Action> _actions;
};

} // namespace engine
