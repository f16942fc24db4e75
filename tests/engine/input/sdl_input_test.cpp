// SDL's events as the game sees them: fingers, the wheel, the back gesture, key positions,
// SDL's own touch-to-mouse copies, and a virtual game controller plugged in and out.
#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/input/input_router.h"
#include "engine/input/sdl_input.h"
#include "tests/support/virtual_gamepad.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// Positions and movements are fractions of the window, as SDL reports touches. The device id is
// the same for each finger made here; a test that needs another one overwrites it.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, float dx = 0, float dy = 0) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 77;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.dx = dx;
    e.tfinger.dy = dy;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym, SDL_Scancode sc, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = sc;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// The device in which tells a real click from one SDL made out of a touch, which carries
// SDL_TOUCH_MOUSEID.
SDL_Event mouse_button(Uint32 type, Uint32 which, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The steps run on one SdlInput, so their order matters: 1001 takes index 0 and 2002 takes 1,
// lifting 1001 frees 0, and 3003 gets that 0 while 2002 keeps its 1. An index belongs to a finger
// only from its press to its release.
TEST(SdlInput, FingersGetTheLowestFreeIndexAndViewportPositions) {
    Input input;
    SdlInput sdl(input);
    // Fractions are scaled by this size and then by the mapping: x 0.5 is 640 of 1280, which
    // becomes 320 in the viewport.
    sdl.set_window_size(1280, 720);
    // A window twice the viewport's size: positions halve.
    sdl.set_mapping([](Vec2 p) { return p * 0.5f; });
    struct Step {
        SDL_Event event;
        InputEventKind kind;
        int index; // -1: no event comes out
        bool pressed;
    };
    // Fingers 9009 and 4004 never went down, so their motion and release have no index to carry
    // and must yield nothing. The kind in those two rows is not compared.
    const Step steps[] = {
        {finger(SDL_FINGERDOWN, 1001, 0.5f, 0.25f), InputEventKind::TOUCH, 0, true},
        {finger(SDL_FINGERDOWN, 2002, 0.1f, 0.1f), InputEventKind::TOUCH, 1, true},
        {finger(SDL_FINGERUP, 1001, 0.5f, 0.25f), InputEventKind::TOUCH, 0, false},
        {finger(SDL_FINGERDOWN, 3003, 0.2f, 0.2f), InputEventKind::TOUCH, 0, true},
        {finger(SDL_FINGERMOTION, 2002, 0.2f, 0.1f, 0.1f, 0.0f), InputEventKind::DRAG, 1, false},
        {finger(SDL_FINGERMOTION, 9009, 0.2f, 0.1f), InputEventKind::DRAG, -1, false},
        {finger(SDL_FINGERUP, 2002, 0.2f, 0.1f), InputEventKind::TOUCH, 1, false},
        {finger(SDL_FINGERUP, 3003, 0.2f, 0.2f), InputEventKind::TOUCH, 0, false},
        {finger(SDL_FINGERUP, 4004, 0.2f, 0.2f), InputEventKind::TOUCH, -1, false},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        std::vector<InputEvent> out;
        EXPECT_TRUE(sdl.translate(steps[i].event, out));
        if (steps[i].index < 0) {
            EXPECT_TRUE(out.empty()) << "step " << i;
            continue;
        }
        ASSERT_EQ(out.size(), 1u) << "step " << i;
        EXPECT_EQ(out[0].kind, steps[i].kind) << "step " << i;
        EXPECT_EQ(out[0].finger, steps[i].index) << "step " << i;
        if (steps[i].kind == InputEventKind::TOUCH) {
            EXPECT_EQ(out[0].pressed, steps[i].pressed) << "step " << i;
        }
    }
    // The earlier fingers are all up again, so 5005 is the only touch counted at the end.
    // translate appends to the vector, which is why the drag is found at index 1 and the press
    // stays at 0.
    std::vector<InputEvent> out;
    sdl.translate(finger(SDL_FINGERDOWN, 5005, 0.5f, 0.25f), out);
    EXPECT_EQ(out.at(0).position, (Vec2{320, 90}));
    sdl.translate(finger(SDL_FINGERMOTION, 5005, 0.75f, 0.25f, 0.25f, 0.0f), out);
    EXPECT_EQ(out.at(1).position, (Vec2{480, 90}));
    EXPECT_EQ(out.at(1).relative, (Vec2{160, 0}));
    EXPECT_EQ(sdl.touch_count(), 1);
}

// SDL copies each touch into mouse events and can copy mouse events into touches; only the
// real ones come through, so a tap presses the GUI once.
TEST(SdlInput, SdlsOwnCopiesOfTouchesAndClicksAreDropped) {
    SceneTree tree;
    int gui_presses = 0;
    tree.service<InputRouter>().set_gui_handler([&](const InputEvent& e) {
        gui_presses += e.kind == InputEventKind::MOUSE_BUTTON && e.pressed;
        return false;
    });
    Input& input = tree.service<Input>();
    SdlInput sdl(input);
    std::vector<InputEvent> out;
    sdl.translate(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), out);
    sdl.translate(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 640, 360), out);
    sdl.translate(mouse_button(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, 640, 360), out);
    sdl.translate(finger(SDL_FINGERUP, 1, 0.5f, 0.5f), out);
    // The opposite copy: a finger event whose device is SDL_MOUSE_TOUCHID was made by SDL from a
    // mouse.
    SDL_Event copy = finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f);
    copy.tfinger.touchId = SDL_MOUSE_TOUCHID;
    sdl.translate(copy, out);
    // Five events went in and two touches remain. With no mouse event among them, the single press
    // counted below has to come from the engine's own handling of the touch.
    ASSERT_EQ(out.size(), 2u);
    for (InputEvent& e : out)
        input.feed_event(e);
    tree.advance(0.0);
    EXPECT_EQ(gui_presses, 1);
}

// Each wheel step turns into a press with its release right behind it, so two steps give four
// events.
TEST(SdlInput, WheelStepsArriveAsButtonTaps) {
    Input input;
    input.action_map().add_event("color_prev", ActionMap::mouse_button(MouseButton::WHEEL_UP));
    input.action_map().add_event("color_next", ActionMap::mouse_button(MouseButton::WHEEL_DOWN));
    SdlInput sdl(input);
    struct Case {
        int y;
        Uint32 direction;
        MouseButton button;
        int taps;
    };
    // A flipped direction means the sign of y is reversed, so y = 1 there counts as one step down.
    const Case cases[] = {
        {1, SDL_MOUSEWHEEL_NORMAL, MouseButton::WHEEL_UP, 1},
        {-2, SDL_MOUSEWHEEL_NORMAL, MouseButton::WHEEL_DOWN, 2},
        {1, SDL_MOUSEWHEEL_FLIPPED, MouseButton::WHEEL_DOWN, 1},
    };
    for (const Case& c : cases) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = c.y;
        e.wheel.direction = c.direction;
        std::vector<InputEvent> out;
        sdl.translate(e, out);
        ASSERT_EQ(out.size(), static_cast<size_t>(2 * c.taps)) << c.y;
        for (size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(out[i].button, c.button);
            EXPECT_EQ(out[i].pressed, i % 2 == 0) << "press, then release";
        }
    }
    // The loop above only translated, so input has seen nothing yet when this step is fed. The
    // direction left at zero is SDL_MOUSEWHEEL_NORMAL.
    std::vector<InputEvent> out;
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = -1;
    sdl.translate(e, out);
    for (InputEvent& ev : out)
        input.feed_event(ev);
    // Press and release are both applied before the checks, so was_pressed has to remember the
    // press on its own: the held state is already false when it is read.
    input.flush_events();
    input.begin_frame();
    EXPECT_TRUE(input.was_pressed("color_next")) << "a wheel step reads as a press within one frame";
    EXPECT_FALSE(input.is_held("color_next"));
}

TEST(SdlInput, KeysCarryTheirCodePositionAndRepeat) {
    Input input;
    SdlInput sdl(input);
    std::vector<InputEvent> out;
    // A French keyboard: the key printed A sits where a US keyboard has Q.
    sdl.translate(key(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_Q), out);
    sdl.translate(key(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_Q, true), out);
    sdl.translate(key(SDL_KEYUP, SDLK_LEFT, SDL_SCANCODE_LEFT), out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].key, Key::A);
    EXPECT_EQ(out[0].physical_key, Key::Q);
    EXPECT_FALSE(out[0].echo);
    EXPECT_TRUE(out[1].echo);
    EXPECT_EQ(out[2].key, Key::LEFT);
    EXPECT_EQ(out[2].physical_key, Key::LEFT);
    EXPECT_FALSE(out[2].pressed);
}

// Press, repeat and release of the back key together give a single BACK_REQUEST, so holding it
// does not ask again.
TEST(SdlInput, TheBackGestureIsItsOwnEventNeverCancel) {
    Input input;
    // Bound to Escape so that a back key passed on as Escape would show up in the checks at the
    // end.
    input.action_map().add_event("ui_cancel", ActionMap::key(Key::ESCAPE));
    SdlInput sdl(input);
    std::vector<InputEvent> out;
    sdl.translate(key(SDL_KEYDOWN, SDLK_AC_BACK, SDL_SCANCODE_AC_BACK), out);
    sdl.translate(key(SDL_KEYDOWN, SDLK_AC_BACK, SDL_SCANCODE_AC_BACK, true), out);
    sdl.translate(key(SDL_KEYUP, SDLK_AC_BACK, SDL_SCANCODE_AC_BACK), out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, InputEventKind::BACK_REQUEST);
    input.feed_event(out[0]);
    input.flush_events();
    EXPECT_FALSE(input.is_held("ui_cancel"));
    EXPECT_FALSE(input.was_pressed("ui_cancel"));
}

TEST(SdlInput, AVirtualPadPlugsInWithPositionalButtonsAndUnplugsCleanly) {
    Input input;
    input.action_map().add_event("weapon", ActionMap::gamepad_button(GamepadButton::X));
    input.action_map().add_action("move_right", 0.2f);
    input.action_map().add_event("move_right", ActionMap::gamepad_axis(GamepadAxis::LEFT_X, 1.0f));
    SdlInput sdl(input);
    test_input::pump(sdl); // whatever earlier tests left in the queue
    // Pumps SDL, feeds what came out and flushes. A change to a pad reaches input only through
    // this, so it has to run before each group of checks.
    auto feed = [&] {
        for (InputEvent& e : test_input::pump(sdl))
            input.feed_event(e);
        input.flush_events();
    };
    {
        test_input::VirtualGamepad pad;
        ASSERT_TRUE(pad.attached()) << SDL_GetError();
        feed();
        ASSERT_EQ(sdl.gamepad_count(), 1);
        EXPECT_TRUE(input.has_gamepad());

        pad.set_button(GamepadButton::X, true);
        pad.set_axis(GamepadAxis::LEFT_X, 1.0f);
        pad.set_axis(GamepadAxis::RIGHT_Y, -0.5f);
        feed();
        EXPECT_TRUE(input.is_held("weapon")) << "X is the west button";
        EXPECT_TRUE(input.is_gamepad_button_held(GamepadButton::X));
        EXPECT_FLOAT_EQ(input.strength("move_right"), 1.0f);
        // SDL carries axes as 16-bit integers, so half a deflection does not come back exactly and
        // needs a tolerance.
        EXPECT_NEAR(input.gamepad_axis(GamepadAxis::RIGHT_Y), -0.5f, 1e-3f);

        // The button is still down and the stick still pushed over when the pad goes, so the held
        // actions must be dropped because of the unplugging itself.
        pad.detach();
        feed();
        EXPECT_EQ(sdl.gamepad_count(), 0);
        EXPECT_FALSE(input.has_gamepad());
        EXPECT_FALSE(input.is_held("weapon")) << "what the pad held goes with it";
        EXPECT_FALSE(input.is_held("move_right"));
    }
    // Uses the same SdlInput and Input as the first pad, so nothing left from that one may block a
    // new device or press.
    test_input::VirtualGamepad again;
    ASSERT_TRUE(again.attached());
    feed();
    EXPECT_EQ(sdl.gamepad_count(), 1) << "a pad plugged in later is picked up";
    again.set_button(GamepadButton::X, true);
    feed();
    EXPECT_TRUE(input.is_held("weapon"));
}

} // namespace
