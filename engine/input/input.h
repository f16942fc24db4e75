#pragma once
// The state of the player's input: actions held, just pressed and just released, their
// strength, the mouse and the first gamepad. Events are queued by feed_event and taken in
// order at the start of the next frame (or at flush_events), so every reader in a frame
// sees the same state.
#include "engine/input/action_map.h"
#include "engine/input/input_event.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneTree;

class Input {
public:
    /// Receives every event after Input has taken it (the tree's dispatch).
    using Dispatcher = std::function<void(const InputEvent&)>;

    /// An input state on its own (tests, tools): the caller runs the phase hooks and flushes.
    Input() = default;
    /// The tree's input (made by `tree.service<Input>()`): queued events are taken at the start of
    /// every frame and dispatched through the tree's InputRouter, and the phase hooks follow its steps.
    explicit Input(SceneTree& tree);
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    /// The bindings the events are read against; edits apply to the next event.
    ActionMap& action_map() { return _map; }
    const ActionMap& action_map() const { return _map; }

    /// True while the action is held by any of its inputs (or an injected press).
    bool is_held(std::string_view action) const;
    /// True in the one physics step (read in fixed_update) or the one frame (read in update)
    /// after the action went down; outside both, true from the press until the next frame reads it.
    bool was_pressed(std::string_view action) const;
    /// Like was_pressed, for the action going up.
    bool was_released(std::string_view action) const;
    /// The action's strength 0..1 (the strongest of its held inputs); 0 when not held.
    float strength(std::string_view action) const;
    /// strength(pos) - strength(neg).
    float axis(std::string_view neg, std::string_view pos) const;
    /// A movement vector from four actions, shortened to length 1 when longer.
    Vec2 stick_vector(std::string_view neg_x, std::string_view pos_x, std::string_view neg_y,
                      std::string_view pos_y) const;
    /// Cancels a pending just-pressed of the action for the rest of this step and frame and the next ones.
    void consume(std::string_view action);

    /// Presses an action as if by an input of its own (strength 0..1); no event is dispatched.
    void press(std::string_view action, float strength = 1.0f);
    /// Releases an action whatever holds it; no event is dispatched.
    void release(std::string_view action);
    /// Releases every action, key, button and axis (focus lost); the releases read as just released.
    void release_all();
    /// Queues an event: its state change and dispatch happen at the next flush_events.
    void feed_event(InputEvent event);
    /// Takes the queued events in order: each updates the state, then goes to the dispatcher. Runs of
    /// mouse motions (or drags of one finger) merge into one: the last position, the summed movement.
    void flush_events();
    /// Updates the state from one event now and returns it with its actions filled in (no dispatch).
    InputEvent apply(InputEvent event);
    /// Sets who receives events after they are taken (empty: nobody).
    void set_dispatcher(Dispatcher dispatcher) { _dispatcher = std::move(dispatcher); }

    /// True while the key (by key code) is held.
    bool is_key_held(Key key) const;
    /// True while the key at this US-keyboard position is held.
    bool is_physical_key_held(Key key) const;
    /// True while the mouse button is held.
    bool is_mouse_button_held(MouseButton button) const;
    /// The pointer's last position in viewport coordinates.
    Vec2 mouse_position() const { return _mouse_position; }
    /// Shows or hides the pointer (applied to the window by the platform layer).
    void set_mouse_visible(bool visible);
    bool is_mouse_visible() const { return _mouse_visible; }
    /// Called when the pointer's visibility changes (the platform layer shows or hides the cursor).
    void set_mouse_visibility_hook(std::function<void(bool)> hook) {
        _mouse_visibility_hook = std::move(hook);
    }
    /// With it on, the left mouse button also acts as finger 0 (touch and drag events follow the mouse ones).
    void set_mouse_as_touch(bool on) { _mouse_as_touch = on; }
    bool is_mouse_as_touch() const { return _mouse_as_touch; }

    /// True while a gamepad is connected. Events of pads not (or no longer) connected still
    /// press and release actions, but the pad state below reads connected pads only.
    bool has_gamepad() const { return !_pads.empty(); }
    /// An axis of the first gamepad (0 without one).
    float gamepad_axis(GamepadAxis axis) const;
    /// A button of the first gamepad.
    bool is_gamepad_button_held(GamepadButton button) const;
    /// A gamepad arrived; the first one connected is the one read.
    void gamepad_connected(int device);
    /// A gamepad left: whatever it held is released.
    void gamepad_disconnected(int device);
    /// The ids of the connected gamepads, the first one first.
    std::vector<int> gamepads() const;

    /// Phase hooks, called by the tree: a frame begins (after its events are taken), a physics step
    /// begins and ends inside it, the frame ends. Presses seen by a step or frame are spent for it.
    void begin_physics_step();
    void end_physics_step();
    void begin_frame();
    void end_frame();

private:
    struct ActionState {
        std::map<uint64_t, float> sources; // what holds the action, and how strongly
        bool held = false;
        float strength = 0.0f;
        bool step_press_pending = false, step_release_pending = false;
        bool frame_press_pending = false, frame_release_pending = false;
        bool step_pressed = false, step_released = false;
        bool frame_pressed = false, frame_released = false;
    };
    struct Pad {
        int device = 0;
        float axes[static_cast<int>(GamepadAxis::COUNT)] = {};
        bool buttons[static_cast<int>(GamepadButton::COUNT)] = {};
    };
    enum class Phase { OUTSIDE, STEP, FRAME };

    const ActionState* state(std::string_view action) const;
    ActionState& state_for(std::string_view action);
    void set_source(std::string_view action, uint64_t source, bool held, float strength);
    void refresh(ActionState& s);
    Pad* pad(int device, bool add);
    void dispatch(const InputEvent& e);

    ActionMap _map;
    std::map<std::string, ActionState, std::less<>> _actions;
    std::deque<InputEvent> _queue;
    Dispatcher _dispatcher;
    Phase _phase = Phase::OUTSIDE;
    bool _in_frame = false;
    std::vector<int32_t> _keys_held, _physical_held;
    std::vector<MouseButton> _mouse_held;
    std::vector<Pad> _pads;
    Vec2 _mouse_position;
    bool _mouse_visible = true;
    bool _mouse_as_touch = false;
    bool _mouse_finger_down = false;
    std::function<void(bool)> _mouse_visibility_hook;
};

} // namespace engine
