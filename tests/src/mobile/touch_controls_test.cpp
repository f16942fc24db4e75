// Touch mode and the on-screen controls, driven by injected touch events: the button hit radius,
// the layout on a wider view, the move stick's curve, the fire pad's aim, the heroine's buttons
// and their refusals, releasing everything on a pause, the deferred pause press, the diagnostic
// lines, and the set-up of touch mode itself.
#include "src/mobile/touch_controls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/platform/app.h"
#include "engine/render/viewport.h"
#include "src/mobile/mobile_env.h"
#include "src/mobile/touch_operable.h"
#include "tests/support/headless_tree.h"
#include "tests/support/log_capture.h"

namespace game {
namespace {

using engine::InputEvent;
using engine::Vec2;

/// A heroine that answers only what a test gives it.
class StubHero : public engine::Node, public TouchOperable {
public:
    StubHero() : engine::Node("Hero") {}
    // No test hands the stub to the controls; joining the group on entering the tree is how she
    // makes herself known there.
    void on_enter() override { join_group("player"); }
    std::optional<int> touch_color_index() const override { return color; }
    // Indexes the array unchecked, so i must be 0, 1 or 2.
    std::optional<bool> touch_color_unlocked(int i) const override {
        return unlocked[static_cast<size_t>(i)];
    }
    std::optional<int> touch_weapon_count() const override { return weapons; }
    // Counts calls as well as storing the colour, so a test can tell a refused press from one that
    // picks the colour she already has.
    bool touch_choose_color(int i) override {
        color = i;
        ++chosen;
        return true;
    }
    // Returning false stands for a heroine without this operation, which the controls log as 玩家无方法
    // cycle_weapon.
    bool touch_cycle_weapon() override {
        if (!answers_cycle) return false;
        ++cycled;
        return true;
    }
    int color = 0;
    std::array<bool, 3> unlocked{true, true, true};
    int weapons = 1;
    bool answers_cycle = true;
    int chosen = 0;
    int cycled = 0;
};

/// Records the action events that reach the tree.
class ActionProbe : public engine::Node {
public:
    // Runs under any pause state, so a press sent while the tree is paused would be recorded too.
    ActionProbe() : engine::Node("Probe") { set_pause_rule(engine::PauseRule::Always); }
    void on_unhandled_input(const InputEvent& e) override {
        // The suffix tells press from release, so one list shows both the events and their order.
        if (e.kind == engine::InputEventKind::ACTION) seen.push_back(e.action + (e.pressed ? "+" : "-"));
    }
    std::vector<std::string> seen;
};

class TouchTest : public test_support::TreeTest {
protected:
    // The stick and aim state is static and outlives the node, so it is reset before and after
    // each test. Otherwise a finger left down in one test would still steer in the next.
    void SetUp() override {
        TouchControls::reset();
        engine::ActionMap& map = input().action_map();
        for (const char* a : {"throw", "dash", "ui_cancel"})
            map.add_action(a);
    }
    void TearDown() override { TouchControls::reset(); }
    engine::Input& input() { return tree.service<engine::Input>(); }
    // The view is set up before the controls are spawned. With a window 720 high the view is as
    // wide as the window, so 1280 gives the layout as BUTTONS states it. The frame lets the new
    // node settle before the first touch.
    TouchControls* controls(float view_w = 1280.0f) {
        engine::Viewport& vp = tree.service<engine::Viewport>();
        vp.set_stretch_expand(true);
        vp.set_window_size(static_cast<int>(view_w), 720);
        auto* t = h.spawn<TouchControls>();
        h.frames(1);
        return t;
    }
    void down(int f, Vec2 p) { send(InputEvent::make_touch(f, true, p)); }
    void up(int f, Vec2 p = {}) { send(InputEvent::make_touch(f, false, p)); }
    // The relative motion is left at zero, so stick and pad have to work from positions alone.
    void drag(int f, Vec2 p) { send(InputEvent::make_drag(f, p, {})); }
    // A frame runs after each event, so a test looks at the state the event led to.
    void send(InputEvent e) {
        input().feed_event(std::move(e));
        h.frames(1);
    }
};

// The fire button sits at (1100, 578) and its limit falls between 93 and 94 px. One pixel more
// turns the same touch into one on empty ground, which only gets a hint in the log.
TEST_F(TouchTest, AButtonTakesTouchesWithinItsRadiusTimesOnePointTwo) {
    controls();
    test_support::LogCapture log;
    down(0, {1100.0f + 93.0f, 578.0f});
    EXPECT_TRUE(TouchControls::aim_held());
    EXPECT_TRUE(input().is_held("throw"));
    up(0);
    EXPECT_FALSE(input().is_held("throw"));
    down(1, {1100.0f + 94.0f, 578.0f});
    EXPECT_FALSE(TouchControls::aim_held());
    EXPECT_TRUE(log.contains("[TOUCH] down id=1 pos=(1194,578) → 右半屏空白（瞄准请用开火摇杆）"));
}

// The view is 200 px wider than the base, yet the buttons move by 110 px and keep their height.
// The painter must get the moved positions too, or the buttons would be drawn away from where they
// answer: the first goes from 1100 to 1210.
TEST_F(TouchTest, AWiderViewShiftsEveryButtonRight) {
    TouchControls* t = controls(1480.0f);
    ASSERT_EQ(t->buttons().size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_NEAR(t->buttons()[i].center.x, TouchControls::BUTTONS[i].center.x + 110.0f, 1e-3f);
        EXPECT_EQ(t->buttons()[i].center.y, TouchControls::BUTTONS[i].center.y);
    }
    EXPECT_EQ(t->painter()->buttons.size(), 7u);
    EXPECT_NEAR(t->painter()->buttons[0].center.x, 1210.0f, 1e-3f);
}

// 3 px is still inside the dead zone, and from 25.2 px on the length stays at 1. In between the
// curve rises faster than a straight line: 12 px is 0.476 of 25.2 but gives 0.5561.
TEST_F(TouchTest, TheMoveStickCurve) {
    struct Case {
        float px;
        float length;
    };
    const Case cases[] = {{3.0f, 0.0f}, {12.0f, 0.5561f}, {25.2f, 1.0f}, {200.0f, 1.0f}};
    controls();
    for (const Case& c : cases) {
        // Each case starts a new touch, and the stick is centred where that finger lands.
        down(0, {300.0f, 400.0f});
        EXPECT_TRUE(TouchControls::move_active());
        drag(0, {300.0f - c.px, 400.0f});
        EXPECT_NEAR(TouchControls::move_vector().length(), c.length, 1e-3f) << c.px;
        // Inside the dead zone the vector is zero and has no direction to check.
        if (c.length > 0.0f) {
            EXPECT_LT(TouchControls::move_vector().x, 0.0f);
        }
        up(0);
        EXPECT_FALSE(TouchControls::move_active());
        EXPECT_EQ(TouchControls::move_vector(), Vec2{});
    }
}

// The finger lands at x = 300. Drags to 320 and 330 both point right and share one line; 280 lies
// left of the landing point, so the direction turns and a second line follows.
TEST_F(TouchTest, TheFirstMoveDragOfARunAlwaysLogsItsDirection) {
    controls();
    test_support::LogCapture log;
    down(0, {300.0f, 400.0f});
    drag(0, {320.0f, 400.0f});
    drag(0, {330.0f, 400.0f});
    EXPECT_EQ(log.count_containing("[TOUCH] move 换向"), 1u);
    drag(0, {280.0f, 400.0f});
    EXPECT_EQ(log.count_containing("[TOUCH] move 换向"), 2u);
}

TEST_F(TouchTest, TheFirePadAimsAndKeepsItsAimAfterTheFingerLifts) {
    TouchControls* t = controls();
    down(0, {1100.0f, 578.0f});
    drag(0, {1100.0f + 5.0f, 578.0f}); // inside 9 px: unchanged
    EXPECT_EQ(TouchControls::aim_stick(), Vec2{});
    // 75 px right and 300 px up is far off the pad; the aim keeps the direction, and its length is
    // cut to 1.
    drag(0, {1100.0f + 75.0f, 578.0f - 300.0f});
    const Vec2 aim = TouchControls::aim_stick();
    EXPECT_NEAR(aim.length(), 1.0f, 1e-4f);
    EXPECT_TRUE(t->painter()->aim.shown);
    // Lifting the finger ends the throw but leaves the aim vector, so only aim_held tells whether
    // the pad is in use.
    up(0);
    EXPECT_FALSE(TouchControls::aim_held());
    EXPECT_FALSE(input().is_held("throw"));
    EXPECT_EQ(TouchControls::aim_stick(), aim);
    down(1, {1100.0f, 578.0f});
    EXPECT_TRUE(TouchControls::aim_held());
    EXPECT_EQ(TouchControls::aim_stick(), aim) << "touching the pad again aims there without a drag";
}

// Button #2 picks colour index 1, and the line ends with the index read back from her, hence 当前色
// 1. The weapon button leaves the colour alone and reports 0.
TEST_F(TouchTest, HeroineButtonsCallHerAndSayWhyWhenTheyCannot) {
    struct Case {
        const char* what;
        bool hero;
        bool yellow_locked;
        bool answers_cycle;
        Vec2 at;
        const char* line_end;
    };
    const Case cases[] = {
        {"yellow", true, false, true, {1100.0f, 421.0f}, "按钮#2 c2 → 当前色 1"},
        {"locked yellow", true, true, true, {1100.0f, 421.0f}, "按钮#2 c2 ✗第2色还没解锁"},
        {"no heroine", false, false, true, {980.0f, 477.0f}, "按钮#1 c1 ✗找不到玩家"},
        {"no weapon operation",
         true,
         false,
         false,
         {930.0f, 360.0f},
         "按钮#5 weapon ✗玩家无方法 cycle_weapon"},
        {"weapon", true, false, true, {930.0f, 360.0f}, "按钮#5 weapon → 当前色 0"},
    };
    for (const Case& c : cases) {
        // A tree of its own for each case, so the heroine of one row cannot be found in the row
        // without one.
        test_support::HeadlessTree local;
        StubHero* hero = nullptr;
        if (c.hero) {
            hero = local.spawn<StubHero>();
            hero->unlocked[1] = !c.yellow_locked;
            hero->answers_cycle = c.answers_cycle;
        }
        auto* t = local.spawn<TouchControls>();
        local.frames(1);
        // Opened after the set-up frame, so that the one line counted below comes from the touch.
        test_support::LogCapture log;
        local.tree().service<engine::Input>().feed_event(InputEvent::make_touch(0, true, c.at));
        local.frames(1);
        ASSERT_EQ(log.infos().size(), 1u) << c.what;
        const std::string line = log.infos().front();
        // Only the end of the line is compared; what precedes the button's name is not part of
        // this test.
        EXPECT_EQ(line.substr(line.size() - std::string(c.line_end).size()), c.line_end) << c.what;
        // The lock is checked before she is called, so chosen stays 0, and the painter shows the
        // colour as locked.
        if (hero && c.yellow_locked) {
            EXPECT_EQ(hero->chosen, 0) << "a locked colour calls nothing";
            EXPECT_FALSE(t->painter()->unlocked[1]);
        }
    }
}

// One weapon leaves nothing to switch to, so the weapon button is ready only from two on. Her
// changes reach the painter with the next frame, without any call from her side.
TEST_F(TouchTest, ThePainterFollowsHerColourAndWeapons) {
    auto* hero = h.spawn<StubHero>();
    TouchControls* t = controls();
    EXPECT_FALSE(t->painter()->weapon_ready);
    hero->weapons = 2;
    hero->color = 2;
    h.frames(1);
    EXPECT_TRUE(t->painter()->weapon_ready);
    EXPECT_EQ(t->painter()->color_index, 2);
    down(0, {960.0f, 658.0f});
    EXPECT_TRUE(input().is_held("dash"));
    EXPECT_EQ(t->painter()->held.count(TouchControls::DASH), 1u);
}

// Three fingers hold throw, dash and the stick at once, so a release that handles only one of them
// shows up. Unlike a lifted finger, a pause also clears the kept aim.
TEST_F(TouchTest, APauseReleasesEverythingAndHidesTheControls) {
    TouchControls* t = controls();
    down(0, {1100.0f, 578.0f});
    drag(0, {1200.0f, 578.0f});
    down(1, {960.0f, 658.0f});
    down(2, {300.0f, 400.0f});
    drag(2, {350.0f, 400.0f});
    ASSERT_TRUE(input().is_held("throw") && input().is_held("dash") && TouchControls::move_active());
    tree.set_paused(true);
    h.frames(1);
    EXPECT_FALSE(input().is_held("throw"));
    EXPECT_FALSE(input().is_held("dash"));
    EXPECT_FALSE(TouchControls::move_active());
    EXPECT_FALSE(TouchControls::aim_held());
    EXPECT_EQ(TouchControls::aim_stick(), Vec2{});
    EXPECT_FALSE(t->painter()->visible);
    down(3, {300.0f, 400.0f});
    EXPECT_FALSE(TouchControls::move_active()) << "touches are ignored while paused";
    tree.set_paused(false);
    h.frames(1);
    EXPECT_TRUE(t->painter()->visible);

    // Losing focus, the app being paused and the node leaving the tree must each release dash as
    // well. It is pressed anew before each of them.
    down(0, {960.0f, 658.0f});
    // No frame runs between the notice and the check, so the release has to happen inside the
    // notice itself.
    tree.notify_all(engine::Node::NOTICE_FOCUS_OUT);
    EXPECT_FALSE(input().is_held("dash"));
    down(0, {960.0f, 658.0f});
    tree.notify_all(engine::Node::NOTICE_APP_PAUSED);
    EXPECT_FALSE(input().is_held("dash"));
    down(0, {960.0f, 658.0f});
    // free_later only marks the node, so a frame has to pass before it leaves the tree and lets
    // go.
    t->free_later();
    h.frames(1);
    EXPECT_FALSE(input().is_held("dash"));
}

TEST_F(TouchTest, ThePauseButtonSendsUiCancelAfterTheTouch) {
    TouchControls* t = controls();
    auto* probe = h.spawn<ActionProbe>();
    // Calls the handler directly instead of feeding the event, so no frame runs and the probe
    // shows that the press was put off. The frames after it deliver press and release in order.
    t->handle_touch(InputEvent::make_touch(0, true, {1215.0f, 55.0f}));
    EXPECT_TRUE(probe->seen.empty()) << "never inside the touch";
    h.frames(2);
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"ui_cancel+", "ui_cancel-"}));
}

// The first 1.5 s stay under the limit, and the next 1.5 s reach 3.0 and write a line. If the
// extra second were carried over, 1.9 s more would make 2.9 and write again; counting from zero,
// it takes the last 0.1 s to reach 2.0.
TEST_F(TouchTest, PerfLinesComeAtLeastTwoSecondsApart) {
    controls();
    test_support::LogCapture log;
    h.frames(1, 1.5);
    EXPECT_EQ(log.count_containing("[PERF] fps="), 0u);
    h.frames(1, 1.5);
    EXPECT_EQ(log.count_containing("[PERF] fps="), 1u);
    h.frames(1, 1.9); // the excess over 2 s was dropped
    EXPECT_EQ(log.count_containing("[PERF] fps="), 1u);
    h.frames(1, 0.1);
    EXPECT_EQ(log.count_containing("[PERF] fps="), 2u);
}

// --- touch mode --------------------------------------------------------------------------------

TEST(MobileEnv, ForcedByEitherArgumentAnywhere) {
    // The argument may stand at any place in the list, but it has to match as a whole: a longer
    // word, a missing dash or no dashes at all does not count.
    EXPECT_TRUE(MobileEnv::forced({"--scene", "sandbox", "--touch"}));
    EXPECT_TRUE(MobileEnv::forced({"--mobile"}));
    EXPECT_FALSE(MobileEnv::forced({"--touchy", "touch", "-touch"}));
    EXPECT_FALSE(MobileEnv::forced(std::vector<std::string>{}));
}

// The wheel counts as a mouse button, so color_next loses its only event. The action itself must
// remain, because other code may still ask for it by name.
TEST(MobileEnv, StripMouseBindingsKeepsTheOtherEventsInOrder) {
    engine::ActionMap map;
    map.add_event("throw", engine::ActionMap::key(engine::Key::J));
    map.add_event("throw", engine::ActionMap::mouse_button(engine::MouseButton::LEFT));
    map.add_event("throw", engine::ActionMap::gamepad_axis(engine::GamepadAxis::TRIGGER_RIGHT, 1.0f));
    map.add_event("dash", engine::ActionMap::key(engine::Key::SPACE));
    map.add_event("color_next", engine::ActionMap::mouse_button(engine::MouseButton::WHEEL_DOWN));
    MobileEnv::strip_mouse_bindings(map);
    ASSERT_EQ(map.events("throw").size(), 2u);
    EXPECT_EQ(map.events("throw")[0].key, engine::Key::J);
    EXPECT_EQ(map.events("throw")[1].kind, engine::InputEventKind::GAMEPAD_AXIS);
    EXPECT_EQ(map.events("dash").size(), 1u);
    EXPECT_TRUE(map.has_action("color_next"));
    EXPECT_TRUE(map.events("color_next").empty());
}

TEST(MobileEnv, ConfigureExpandsTheViewOnlyInTouchMode) {
    for (const bool touch : {false, true}) {
        test_support::HeadlessTree h;
        engine::SceneTree& tree = h.tree();
        tree.service<engine::Input>().action_map().add_event(
            "throw", engine::ActionMap::mouse_button(engine::MouseButton::LEFT));
        // The clear colour and the override belong to the whole process, so both are put back at
        // the end of each pass; otherwise later tests would start in touch mode.
        const engine::Color before = engine::App::clear_color();
        MobileEnv::set_touch_override(touch);
        MobileEnv::configure(tree);
        MobileEnv::configure(tree); // again: nothing more changes
        engine::Viewport& vp = tree.service<engine::Viewport>();
        EXPECT_EQ(vp.is_stretch_expand(), touch);
        // Scaled to a height of 720, a 2400 × 1080 window is 2400 × 720 / 1080 = 1600 wide.
        // Without the expanded view the width stays at 1280.
        vp.set_window_size(2400, 1080);
        EXPECT_NEAR(vp.view_rect().size.x, touch ? 1600.0f : 1280.0f, 1e-3f);
        EXPECT_EQ(tree.service<engine::Input>().action_map().events("throw").empty(), touch);
        if (touch) {
            EXPECT_EQ(engine::App::clear_color().r, MobileEnv::PAPER_COLOR.r);
        } else {
            EXPECT_EQ(engine::App::clear_color().r, before.r);
        }
        engine::App::set_clear_color(before);
        MobileEnv::set_touch_override(std::nullopt);
    }
}

} // namespace
} // namespace game
