// Editing bindings while the game runs, and which events a binding matches.
#include "engine/input/action_map.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(ActionMap, BindingsAreListedAddedOnceAndRemoved) {
    ActionMap map;
    map.add_event("throw", ActionMap::mouse_button(MouseButton::LEFT));
    map.add_event("throw", ActionMap::key(Key::J));
    // Repeats the first binding exactly, so four calls leave three events.
    map.add_event("throw", ActionMap::mouse_button(MouseButton::LEFT));
    map.add_event("throw", ActionMap::gamepad_axis(GamepadAxis::TRIGGER_RIGHT, 1.0f));
    EXPECT_EQ(map.actions(), (std::vector<std::string>{"throw"}));
    ASSERT_EQ(map.events("throw").size(), 3u) << "an equal binding is kept once";

    // Taking the mouse away and putting the rest back keeps their order.
    std::vector<InputEvent> kept;
    for (const InputEvent& e : map.events("throw"))
        if (e.kind != InputEventKind::MOUSE_BUTTON) kept.push_back(e);
    // Clears the bindings so that the kept ones can be added again. Of three events the key and
    // the trigger remain, with the key first.
    map.clear_events("throw");
    for (const InputEvent& e : kept)
        map.add_event("throw", e);
    ASSERT_EQ(map.events("throw").size(), 2u);
    EXPECT_EQ(map.events("throw")[0].key, Key::J);
    EXPECT_FALSE(map.match("throw", InputEvent::make_mouse_button(MouseButton::LEFT, true)));
    EXPECT_TRUE(map.match("throw", InputEvent::make_key(Key::J, true)));

    EXPECT_TRUE(map.remove_event("throw", ActionMap::key(Key::J)));
    // Removing an absent binding reports false and is otherwise harmless, since the erase below
    // still finds the action.
    EXPECT_FALSE(map.remove_event("throw", ActionMap::key(Key::J)));
    EXPECT_TRUE(map.erase_action("throw"));
    // Asking for the events of an unknown action gives an empty list.
    EXPECT_TRUE(map.events("throw").empty());
    EXPECT_FALSE(map.has_action("throw"));
}

TEST(ActionMap, BindingsMatchTheirOwnInputOnly) {
    ActionMap map;
    map.add_event("code", ActionMap::key(Key::Q));
    // The two Q bindings differ in what they compare: key looks at the printed letter,
    // physical_key at the position on the board. Each of the first two rows below therefore
    // matches just one of them.
    map.add_event("place", ActionMap::physical_key(Key::Q));
    // The X row below comes from pad 3, so a button binding made without naming a pad accepts any
    // pad.
    map.add_event("west", ActionMap::gamepad_button(GamepadButton::X));
    // Sets the deadzone to 0.5: an axis value of -0.8 presses the action and -0.4 does not.
    map.add_action("up", 0.5f);
    // The sign is the direction that counts, here the negative half of the axis.
    map.add_event("up", ActionMap::gamepad_axis(GamepadAxis::LEFT_Y, -1.0f));
    struct Case {
        InputEvent event;
        std::vector<std::string> pressed;
    };
    // On a French keyboard the key printed A sits where a US keyboard has Q.
    const Case cases[] = {
        {InputEvent::make_key(Key::A, true, false, Key::Q), {"place"}},
        {InputEvent::make_key(Key::Q, true, false, Key::A), {"code"}},
        {InputEvent::make_gamepad_button(GamepadButton::X, true, 3), {"west"}},
        {InputEvent::make_gamepad_button(GamepadButton::Y, true), {}},
        {InputEvent::make_gamepad_axis(GamepadAxis::LEFT_Y, -0.8f), {"up"}},
        {InputEvent::make_gamepad_axis(GamepadAxis::LEFT_Y, -0.4f), {}},
        {InputEvent::make_gamepad_axis(GamepadAxis::LEFT_X, -0.9f), {}},
        {InputEvent::make_mouse_motion({1, 1}, {1, 1}), {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> pressed;
        // An event may hit several actions, and a hit may also be a release, so only the pressed
        // ones are gathered.
        for (const ActionHit& h : map.matches(c.event))
            if (h.pressed) pressed.push_back(h.action);
        EXPECT_EQ(pressed, c.pressed) << static_cast<int>(c.event.kind);
    }
    auto hit = map.match("up", InputEvent::make_gamepad_axis(GamepadAxis::LEFT_Y, -0.75f));
    ASSERT_TRUE(hit);
    // Strength is rescaled from the deadzone to full deflection: (0.75 - 0.5) / (1 - 0.5) = 0.5.
    EXPECT_NEAR(hit->strength, 0.5f, 1e-5f);
}

} // namespace
