// The game's default bindings: every action the game reads exists, and its keys, buttons
// and sticks press it.
#include "engine/input/input.h"
#include "src/app/default_actions.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Each row is one press run through Input::apply, and the returned event itself is asked whether
// it presses the named action, so a missing or misdirected binding fails under that action's name.
TEST(DefaultActions, EveryActionIsBoundToItsInputs) {
    Input in;
    game::load_default_actions(in.action_map());
    // Pad 0 is announced before the stick and trigger rows are applied; those rows name no device
    // themselves.
    in.gamepad_connected(0);
    struct Case {
        InputEvent event;
        const char* action;
    };
    // One stick axis serves two opposite actions, told apart by sign: LEFT_X at -1 is move_left
    // and at +1 move_right, while LEFT_Y at -1 is move_up.
    const Case cases[] = {
        {InputEvent::make_key(Key::A, true), "move_left"},
        {InputEvent::make_key(Key::LEFT, true), "move_left"},
        {InputEvent::make_gamepad_axis(GamepadAxis::LEFT_X, -1.0f), "move_left"},
        {InputEvent::make_key(Key::D, true), "move_right"},
        {InputEvent::make_key(Key::RIGHT, true), "move_right"},
        {InputEvent::make_gamepad_axis(GamepadAxis::LEFT_X, 1.0f), "move_right"},
        {InputEvent::make_key(Key::W, true), "move_up"},
        {InputEvent::make_key(Key::UP, true), "move_up"},
        {InputEvent::make_gamepad_axis(GamepadAxis::LEFT_Y, -1.0f), "move_up"},
        {InputEvent::make_key(Key::S, true), "move_down"},
        {InputEvent::make_key(Key::DOWN, true), "move_down"},
        {InputEvent::make_gamepad_axis(GamepadAxis::LEFT_Y, 1.0f), "move_down"},
        {InputEvent::make_mouse_button(MouseButton::LEFT, true), "throw"},
        {InputEvent::make_gamepad_axis(GamepadAxis::TRIGGER_RIGHT, 1.0f), "throw"},
        {InputEvent::make_key(Key::LEFT_SHIFT, true), "dash"},
        {InputEvent::make_key(Key::SPACE, true), "dash"},
        {InputEvent::make_key(Key::NUM_1, true), "color_1"},
        {InputEvent::make_key(Key::NUM_2, true), "color_2"},
        {InputEvent::make_key(Key::NUM_3, true), "color_3"},
        {InputEvent::make_mouse_button(MouseButton::WHEEL_DOWN, true), "color_next"},
        {InputEvent::make_mouse_button(MouseButton::WHEEL_UP, true), "color_prev"},
        {InputEvent::make_key(Key::RETURN, true), "ui_accept"},
        {InputEvent::make_key(Key::ESCAPE, true), "ui_cancel"},
    };
    for (const Case& c : cases) {
        InputEvent e = in.apply(c.event);
        EXPECT_TRUE(e.is_action_pressed(c.action)) << c.action;
        // Several rows press the same action, such as A and then LEFT for move_left. Releasing
        // between rows keeps a key held by one row from counting for the next.
        in.release_all();
    }
    for (const char* name : {"move_left", "move_right", "move_up", "move_down", "throw", "dash", "color_1",
                             "color_2", "color_3", "color_next", "color_prev", "ui_accept", "ui_cancel"})
        EXPECT_TRUE(in.action_map().has_action(name)) << name;
    // Loading again starts from the defaults, not on top of edits.
    in.action_map().clear_events("throw");
    game::load_default_actions(in.action_map());
    // The two events are the left mouse button and the right trigger from the table above; 0 would
    // mean that the reload left the cleared action empty.
    EXPECT_EQ(in.action_map().events("throw").size(), 2u);
}

} // namespace
