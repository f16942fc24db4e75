// The input state: just-pressed windows across physics steps and frames, several inputs
// holding one action, axes, injection and consumption.
#include "engine/core/node.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace engine;

namespace {

// What the readers of one frame saw: per physics step and in the frame's update.
struct FrameReads {
    // One entry per physics step, in the order they ran.
    std::vector<bool> step_pressed, step_released, step_held;
    bool frame_pressed = false, frame_released = false;
};

// Runs one frame in the tree's order: queued events, frame begin, `steps` physics steps,
// then the update pass reads, frame end.
FrameReads run_frame(Input& in, int steps, const char* action) {
    FrameReads r;
    // The queue must be emptied first: a press fed before the call becomes visible to the steps
    // and the update of this same frame.
    in.flush_events();
    in.begin_frame();
    for (int i = 0; i < steps; ++i) {
        in.begin_physics_step();
        r.step_pressed.push_back(in.was_pressed(action));
        r.step_released.push_back(in.was_released(action));
        r.step_held.push_back(in.is_held(action));
        in.end_physics_step();
    }
    // Read after the last step has ended, so this is the frame's own window and does not depend on
    // how many steps ran, even if there were none.
    r.frame_pressed = in.was_pressed(action);
    r.frame_released = in.was_released(action);
    in.end_frame();
    return r;
}

// Binds a key and a pad button to the same action, which lets the tests hold it with two inputs.
// Returns its argument.
Input& with_jump(Input& in) {
    in.action_map().add_event("jump", ActionMap::key(Key::SPACE));
    in.action_map().add_event("jump", ActionMap::gamepad_button(GamepadButton::A));
    return in;
}

// One row of the parameterised test: how many physics steps each frame runs and whether the key is
// let go before the first frame.
struct StepCase {
    const char* name;
    std::vector<int> steps_per_frame;
    // True queues the release right behind the press, so both arrive in one flush and the key is
    // up by the time anyone reads it.
    bool release_in_same_frame;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.name;
}

class JustPressed : public testing::TestWithParam<StepCase> {};

// Reads the action where the game reads it: in fixed_update and in update.
struct Probe : Node {
    // Totals over the whole run. Each must end at 0 or 1, whatever the number of steps and frames.
    int step_presses = 0, step_releases = 0, frame_presses = 0, frame_releases = 0;
    int steps_seen = 0;
    bool first_step_pressed = false, first_step_held = false;
    std::vector<bool> frame_pressed;
    Input& input() { return tree()->service<Input>(); }
    void fixed_update(double) override {
        // The post-increment makes this true for the first step only, which may happen several
        // frames after the press.
        if (steps_seen++ == 0) {
            first_step_pressed = input().was_pressed("jump");
            first_step_held = input().is_held("jump");
        }
        // Adds 1 for each step that sees the press, so a window that stayed open for two steps
        // would give 2.
        step_presses += input().was_pressed("jump");
        step_releases += input().was_released("jump");
    }
    void update(double) override {
        // Kept per frame as well, because the total alone would not tell in which frame the press
        // was seen.
        frame_pressed.push_back(input().was_pressed("jump"));
        frame_presses += input().was_pressed("jump");
        frame_releases += input().was_released("jump");
    }
};

// Whatever the number of steps per frame, a press is seen by exactly one physics step (the
// first one to run after it) and by exactly one update (the frame it arrived in).
TEST_P(JustPressed, HoldsForOneStepAndOneFrame) {
    const StepCase& c = GetParam();
    SceneTree tree;
    Input& in = tree.service<Input>();
    with_jump(in);
    auto* probe = tree.root()->add_child(std::make_unique<Probe>());
    // Fed before the first advance, so the press belongs to the first frame even when that frame
    // runs no step.
    in.feed_event(InputEvent::make_key(Key::SPACE, true));
    if (c.release_in_same_frame) in.feed_event(InputEvent::make_key(Key::SPACE, false));

    int total_steps = 0;
    for (int steps : c.steps_per_frame) {
        // The tiny addition keeps rounding from leaving the time just short of a whole number of
        // steps, which would run one step too few.
        tree.advance(steps * SceneTree::PHYSICS_STEP + 1e-9);
        // The expectations below rest on the planned number of steps, so the test stops here if
        // the tree ran a different number.
        ASSERT_EQ(tree.last_frame_steps(), steps);
        total_steps += steps;
    }
    EXPECT_EQ(probe->frame_presses, 1);
    EXPECT_TRUE(probe->frame_pressed.at(0)) << "the frame the press arrived in";
    // A held key never reports a release. A tap reports press and release in the same update.
    EXPECT_EQ(probe->frame_releases, c.release_in_same_frame ? 1 : 0);
    ASSERT_EQ(probe->steps_seen, total_steps);
    // In the "no_steps" case there is no step to look at. The frame checks above still apply.
    if (total_steps > 0) {
        EXPECT_TRUE(probe->first_step_pressed);
        // For a tap the first step sees was_pressed true and is_held false, so code that polls
        // is_held alone would miss it.
        EXPECT_EQ(probe->first_step_held, !c.release_in_same_frame);
        EXPECT_EQ(probe->step_presses, 1);
        EXPECT_EQ(probe->step_releases, c.release_in_same_frame ? 1 : 0);
    }
    EXPECT_EQ(in.is_held("jump"), !c.release_in_same_frame);
}

// The "no_step_then_two" row is the hardest one: the update of frame one sees the press, frames
// one and two run no steps, and the press must still be waiting for the first step of frame three,
// then be gone in the second.
INSTANTIATE_TEST_SUITE_P(
    Steps, JustPressed,
    testing::Values(StepCase{"one_step", {1, 1, 1}, false}, StepCase{"three_steps", {3, 3}, false},
                    StepCase{"no_step_then_two", {0, 0, 2}, false}, StepCase{"no_steps", {0, 0}, false},
                    StepCase{"tap_one_step", {1, 1}, true}, StepCase{"tap_three_steps", {3, 1}, true},
                    StepCase{"tap_no_step", {0, 1}, true}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(Input, ConsumeCancelsThePendingPressEverywhere) {
    Input in;
    with_jump(in);
    in.feed_event(InputEvent::make_key(Key::SPACE, true));
    in.flush_events();
    in.begin_physics_step();
    ASSERT_TRUE(in.was_pressed("jump"));
    // Called from within a step, it must cancel both the step's reading and the later reading by
    // update. Otherwise a press used up in fixed_update would be acted on a second time.
    in.consume("jump");
    EXPECT_FALSE(in.was_pressed("jump"));
    in.end_physics_step();
    in.begin_frame();
    EXPECT_FALSE(in.was_pressed("jump")) << "the update of the same frame";
    EXPECT_TRUE(in.is_held("jump")) << "consuming a press does not let go of the key";
    in.end_frame();
    // Two further steps in a new frame confirm that the press is gone for good and was not merely
    // hidden until the step ended.
    FrameReads next = run_frame(in, 2, "jump");
    EXPECT_FALSE(next.frame_pressed);
    EXPECT_EQ(next.step_pressed, (std::vector<bool>{false, false}));
}

TEST(Input, EveryInputOfAnActionMustLetGoBeforeItIsReleased) {
    Input in;
    with_jump(in);
    in.feed_event(InputEvent::make_key(Key::SPACE, true));
    in.feed_event(InputEvent::make_gamepad_button(GamepadButton::A, true));
    // A key repeat must not count as a further hold. Once the key and the pad button have each
    // been let go once, the action is free.
    in.feed_event(InputEvent::make_key(Key::SPACE, true, /*echo=*/true));
    in.feed_event(InputEvent::make_key(Key::SPACE, false));
    // The key went up in this flush, yet no release is reported, since the action as a whole was
    // not let go.
    FrameReads r = run_frame(in, 1, "jump");
    EXPECT_TRUE(r.frame_pressed);
    EXPECT_FALSE(r.frame_released);
    EXPECT_TRUE(in.is_held("jump")) << "the pad's A still holds it";
    in.feed_event(InputEvent::make_gamepad_button(GamepadButton::A, false));
    r = run_frame(in, 1, "jump");
    EXPECT_TRUE(r.frame_released);
    EXPECT_FALSE(in.is_held("jump"));
}

TEST(Input, InjectedPressAndReleaseReadLikeKeys) {
    Input in;
    // Works at once on the action, without an event or a flush, and needs no binding for the name.
    in.press("throw", 0.7f);
    EXPECT_TRUE(in.is_held("throw"));
    EXPECT_FLOAT_EQ(in.strength("throw"), 0.7f);
    // The press was made before the frame began, and both the step and the update still see it, as
    // with a key.
    FrameReads r = run_frame(in, 1, "throw");
    EXPECT_TRUE(r.step_pressed[0]);
    EXPECT_TRUE(r.frame_pressed);
    in.release("throw");
    EXPECT_FALSE(in.is_held("throw"));
    EXPECT_EQ(in.strength("throw"), 0.0f);
    r = run_frame(in, 1, "throw");
    EXPECT_TRUE(r.step_released[0]);
    EXPECT_TRUE(r.frame_released);

    // An action event fed like any other input carries its own name and strength.
    in.feed_event(InputEvent::make_action("ui_cancel", true));
    in.feed_event(InputEvent::make_action("ui_cancel", false));
    // Press and release arrive together, so the frame reports the press although the action is no
    // longer held afterwards.
    r = run_frame(in, 1, "ui_cancel");
    EXPECT_TRUE(r.frame_pressed);
    EXPECT_FALSE(in.is_held("ui_cancel"));
}

// What one raw axis value should give for two actions bound to opposite directions of the same
// stick axis.
struct AxisCase {
    float value;
    bool right_held;
    float right_strength;
    bool left_held;
};

TEST(Input, AxisStrengthRisesFromTheDeadzone) {
    const AxisCase cases[] = {
        {0.0f, false, 0.0f, false}, {0.1f, false, 0.0f, false}, {0.2f, true, 0.0f, false},
        {0.6f, true, 0.5f, false},  {1.0f, true, 1.0f, false},  {-0.6f, false, 0.0f, true},
    };
    for (const AxisCase& c : cases) {
        // A new Input for each value, so that no earlier axis position or held action plays a
        // part.
        Input in;
        in.gamepad_connected(0);
        in.action_map().add_action("right", 0.2f);
        in.action_map().add_event("right", ActionMap::gamepad_axis(GamepadAxis::LEFT_X, 1.0f));
        in.action_map().add_action("left", 0.2f);
        in.action_map().add_event("left", ActionMap::gamepad_axis(GamepadAxis::LEFT_X, -1.0f));
        in.feed_event(InputEvent::make_gamepad_axis(GamepadAxis::LEFT_X, c.value));
        in.flush_events();
        EXPECT_EQ(in.is_held("right"), c.right_held) << c.value;
        EXPECT_NEAR(in.strength("right"), c.right_strength, 1e-5f) << c.value;
        EXPECT_EQ(in.is_held("left"), c.left_held) << c.value;
        // The raw axis is not touched by the deadzone: 0.1 reads back as 0.1 although neither
        // action is held.
        EXPECT_FLOAT_EQ(in.gamepad_axis(GamepadAxis::LEFT_X), c.value);
    }
}

TEST(Input, StickBackToCentreReleasesAndTheOtherSideTakesOver) {
    Input in;
    in.action_map().add_action("left", 0.2f);
    in.action_map().add_event("left", ActionMap::gamepad_axis(GamepadAxis::LEFT_X, -1.0f));
    in.action_map().add_event("left", ActionMap::key(Key::A));
    in.action_map().add_action("right", 0.2f);
    in.action_map().add_event("right", ActionMap::gamepad_axis(GamepadAxis::LEFT_X, 1.0f));
    in.feed_event(InputEvent::make_key(Key::A, true));
    in.feed_event(InputEvent::make_gamepad_axis(GamepadAxis::LEFT_X, -1.0f));
    // The stick jumps from one side to the other with no event for the centre. This single value
    // has to end its hold on left and begin the one on right.
    in.feed_event(InputEvent::make_gamepad_axis(GamepadAxis::LEFT_X, 0.8f));
    in.flush_events();
    EXPECT_TRUE(in.is_held("left")) << "the key still holds it";
    // With the stick gone, the strength of left comes from the key, which counts as full.
    EXPECT_FLOAT_EQ(in.strength("left"), 1.0f);
    EXPECT_TRUE(in.is_held("right"));
    // (0.8 - 0.2) / (1 - 0.2) = 0.75.
    EXPECT_NEAR(in.strength("right"), 0.75f, 1e-5f);
}

// Only vectors longer than 1 are shortened. Right and down at full give (1, 1), scaled to about
// (0.707, 0.707), while (-0.3, -0.4) has length 0.5 and stays as it is. Opposite directions at
// full strength cancel to zero.
TEST(Input, StickVectorIsClampedToLengthOne) {
    struct Case {
        float l, r, u, d;
        Vec2 expected;
    };
    const Case cases[] = {
        {0, 1, 0, 0, {1, 0}},        {0, 1, 0, 1, {0.70710678f, 0.70710678f}},
        {0.5f, 0, 0, 0, {-0.5f, 0}}, {0.3f, 0, 0.4f, 0, {-0.3f, -0.4f}},
        {1, 1, 0, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        Input in;
        const char* names[] = {"l", "r", "u", "d"};
        const float values[] = {c.l, c.r, c.u, c.d};
        // Directions with a value of 0 are not pressed at all, so this also covers actions the
        // Input has not heard of.
        for (int i = 0; i < 4; ++i)
            if (values[i] > 0) in.press(names[i], values[i]);
        // The order is negative x, positive x, negative y, positive y, so up gives a negative y.
        Vec2 v = in.stick_vector("l", "r", "u", "d");
        EXPECT_NEAR(v.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(v.y, c.expected.y, 1e-5f);
        // The small allowance is for rounding in the scaling.
        EXPECT_LE(v.length(), 1.0f + 1e-6f);
    }
}

TEST(Input, EventsCarryTheActionsTheyMatchWhenDispatched) {
    Input in;
    in.action_map().add_event("ui_cancel", ActionMap::key(Key::ESCAPE));
    std::vector<InputEvent> seen;
    // Stores copies, so the events can be examined after the flush has finished.
    in.set_dispatcher([&](const InputEvent& e) { seen.push_back(e); });
    in.feed_event(InputEvent::make_key(Key::ESCAPE, true));
    in.feed_event(InputEvent::make_key(Key::ESCAPE, true, /*echo=*/true));
    in.feed_event(InputEvent::make_key(Key::ESCAPE, false));
    in.feed_event(InputEvent::make_back_request());
    EXPECT_TRUE(seen.empty()) << "events wait for the flush";
    in.flush_events();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_TRUE(seen[0].is_action_pressed("ui_cancel"));
    EXPECT_TRUE(seen[0].is_fresh_press());
    // Repeats match the action but do not count as a press unless the caller asks for them, which
    // keeps a held key from triggering a menu again and again.
    EXPECT_FALSE(seen[1].is_action_pressed("ui_cancel"));
    EXPECT_TRUE(seen[1].is_action_pressed("ui_cancel", /*allow_echo=*/true));
    EXPECT_TRUE(seen[2].is_action_released("ui_cancel"));
    EXPECT_EQ(seen[3].kind, InputEventKind::BACK_REQUEST);
    EXPECT_FALSE(seen[3].is_action("ui_cancel")) << "the back request is never the cancel action";
}

TEST(Input, ReleaseAllAndUnpluggingLetGo) {
    Input in;
    with_jump(in);
    // Two kinds of hold are set up, one injected by name and one from a key event, as release_all
    // has to end both.
    in.press("throw");
    in.feed_event(InputEvent::make_key(Key::SPACE, true));
    in.flush_events();
    in.release_all();
    EXPECT_FALSE(in.is_held("throw"));
    EXPECT_FALSE(in.is_held("jump"));
    EXPECT_FALSE(in.is_key_held(Key::SPACE));
    // Letting go this way still leaves a release to be read in the next frame, so code waiting for
    // one is not left hanging.
    EXPECT_TRUE(run_frame(in, 1, "jump").frame_released);

    // Two pads with ids that are not indices. The one connected first answers the raw axis and
    // button queries, while actions listen to both.
    in.gamepad_connected(7);
    in.gamepad_connected(9);
    in.feed_event(InputEvent::make_gamepad_button(GamepadButton::A, true, 9));
    in.feed_event(InputEvent::make_gamepad_axis(GamepadAxis::RIGHT_X, 0.5f, 7));
    in.flush_events();
    EXPECT_TRUE(in.is_held("jump"));
    EXPECT_FLOAT_EQ(in.gamepad_axis(GamepadAxis::RIGHT_X), 0.5f) << "the first pad is read";
    EXPECT_FALSE(in.is_gamepad_button_held(GamepadButton::A)) << "A was pressed on the second pad";
    // No release event came for the button on this pad, so unplugging it must end the hold on jump
    // by itself.
    in.gamepad_disconnected(9);
    EXPECT_FALSE(in.is_held("jump"));
    in.gamepad_disconnected(7);
    EXPECT_FALSE(in.has_gamepad());
    // The 0.5 from before must not linger once the last pad is gone.
    EXPECT_EQ(in.gamepad_axis(GamepadAxis::RIGHT_X), 0.0f);
}

// Six events become four. A merged event keeps the last position and adds up the relative
// movement: {1, 1} + {2, 0} = {3, 1} for the mouse and {1, 0} + {3, 0} = {4, 0} for finger 1.
TEST(Input, RunsOfMotionMergeIntoOneEvent) {
    Input in;
    std::vector<InputEvent> seen;
    in.set_dispatcher([&](const InputEvent& e) { seen.push_back(e); });
    in.feed_event(InputEvent::make_mouse_motion({1, 1}, {1, 1}));
    in.feed_event(InputEvent::make_mouse_motion({3, 1}, {2, 0}));
    in.feed_event(InputEvent::make_drag(0, {5, 5}, {1, 0}));
    in.feed_event(InputEvent::make_drag(1, {9, 9}, {1, 0}));
    in.feed_event(InputEvent::make_drag(1, {12, 9}, {3, 0}));
    // The drags before it separate this motion from the first two, so it stays an event of its own
    // and the order of input is kept.
    in.feed_event(InputEvent::make_mouse_motion({4, 1}, {1, 0}));
    in.flush_events();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].position, (Vec2{3, 1}));
    EXPECT_EQ(seen[0].relative, (Vec2{3, 1}));
    EXPECT_EQ(seen[1].finger, 0) << "drags of other fingers stay apart";
    EXPECT_EQ(seen[2].position, (Vec2{12, 9}));
    EXPECT_EQ(seen[2].relative, (Vec2{4, 0}));
    EXPECT_EQ(seen[3].kind, InputEventKind::MOUSE_MOTION)
        << "motions are merged only when nothing lies between";
}

TEST(Input, MouseCanActAsFingerZero) {
    Input in;
    in.set_mouse_as_touch(true);
    std::vector<InputEvent> seen;
    in.set_dispatcher([&](const InputEvent& e) { seen.push_back(e); });
    // Moved with no button down, so no drag may follow from it.
    in.feed_event(InputEvent::make_mouse_motion({5, 5}, {1, 1}));
    in.feed_event(InputEvent::make_mouse_button(MouseButton::LEFT, true, {10, 20}));
    in.feed_event(InputEvent::make_mouse_motion({15, 20}, {5, 0}));
    in.feed_event(InputEvent::make_mouse_button(MouseButton::LEFT, false, {15, 20}));
    in.flush_events();
    std::vector<InputEventKind> kinds;
    for (const InputEvent& e : seen)
        kinds.push_back(e.kind);
    using K = InputEventKind;
    // Each touch or drag comes directly after the mouse event it was made from: four mouse events
    // plus press, drag and release give seven.
    EXPECT_EQ(kinds, (std::vector<K>{K::MOUSE_MOTION, K::MOUSE_BUTTON, K::TOUCH, K::MOUSE_MOTION, K::DRAG,
                                     K::MOUSE_BUTTON, K::TOUCH}));
    EXPECT_EQ(seen[2].finger, 0);
    // The emulated flag lets a receiver tell this touch from one made by a real finger.
    EXPECT_TRUE(seen[2].pressed && seen[2].emulated);
    EXPECT_EQ(seen[4].position, (Vec2{15, 20}));
    EXPECT_FALSE(seen[6].pressed);
    EXPECT_EQ(in.mouse_position(), (Vec2{15, 20}));
}

} // namespace
