// The GUI stage: mouse modes and stacking, hover on a custom control, held presses, focus moves
// and "ui_accept", and a slider driven by keys and by dragging.
#include "engine/ui/button.h"
#include "engine/ui/column.h"
#include "engine/ui/slider.h"
#include "tests/engine/ui/ui_scene.h"

#include <gtest/gtest.h>

using namespace engine;
using ui_test::ProbeWidget;

namespace {

TEST(UiGui, MouseModesDecideWhoSeesAClickAndWhetherItStops) {
    struct Case {
        const char* label;
        MouseMode back_mode;
        Vec2 at;
        const char* expected;
    };
    // "back" (0,0 400×400) lies under "pass" (100,100 200×200), under "ignore" (100,100 100×100);
    // "top" sits on a higher screen layer though it comes first in the tree.
    const Case cases[] = {
        {"through pass to a blocking back",
         MouseMode::BLOCK,
         {150, 150},
         "pass:press@50,50 back:press@150,150 pass:release@50,50 back:release@150,150"},
        {"only the back", MouseMode::BLOCK, {350, 350}, "back:press@350,350 back:release@350,350"},
        {"a passing back lets it on",
         MouseMode::PASS,
         {350, 350},
         "back:press@350,350 unhandled back:release@350,350 unhandled"},
        {"an ignored back is never hit", MouseMode::IGNORE, {350, 350}, "unhandled unhandled"},
        {"the higher layer first",
         MouseMode::BLOCK,
         {510, 10},
         "top:press@10,10 under_top:press@10,10 top:release@10,10 under_top:release@10,10"},
        {"nothing there", MouseMode::BLOCK, {900, 600}, "unhandled unhandled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ui_test::UiScene s;
        auto* high = s.tree.root()->add_child(std::make_unique<ScreenLayer>(5));
        s.tree.root()->move_child(high, 0);
        s.add(std::make_unique<ProbeWidget>("top", &s.journal, Rect::from_xywh(500, 0, 50, 50),
                                            MouseMode::PASS),
              high);
        s.add(std::make_unique<ProbeWidget>("under_top", &s.journal, Rect::from_xywh(500, 0, 50, 50),
                                            MouseMode::BLOCK));
        s.add(
            std::make_unique<ProbeWidget>("back", &s.journal, Rect::from_xywh(0, 0, 400, 400), c.back_mode));
        s.add(std::make_unique<ProbeWidget>("pass", &s.journal, Rect::from_xywh(100, 100, 200, 200),
                                            MouseMode::PASS));
        s.add(std::make_unique<ProbeWidget>("ignore", &s.journal, Rect::from_xywh(100, 100, 100, 100),
                                            MouseMode::IGNORE));
        s.tree.advance(0.0);
        s.click(c.at);
        std::string got = s.take_journal();
        // Hover lines are not this test's business.
        for (const char* h : {"pass:in ", "back:in ", "top:in "})
            if (auto p = got.find(h); p != std::string::npos) got.erase(p, std::string(h).size());
        EXPECT_EQ(got, c.expected);
    }
}

TEST(UiGui, HoverEntersAndExitsACustomControl) {
    ui_test::UiScene s;
    auto* probe = s.add(std::make_unique<ProbeWidget>("probe", &s.journal,
                                                      Rect::from_xywh(100, 100, 200, 100), MouseMode::BLOCK));
    s.add(std::make_unique<ProbeWidget>("cover", &s.journal, Rect::from_xywh(250, 100, 100, 100),
                                        MouseMode::BLOCK));
    int ins = 0, outs = 0;
    probe->hover_in.connect(nullptr, [&] { ++ins; });
    probe->hover_out.connect(nullptr, [&] { ++outs; });
    s.tree.advance(0.0);

    s.move({50, 50});
    EXPECT_EQ(s.take_journal(), "unhandled");
    s.move({150, 150});
    s.move({160, 150}); // still inside: no second enter
    EXPECT_EQ(s.take_journal(), "probe:in probe:move@50,50 probe:move@60,50");
    EXPECT_TRUE(probe->is_hovered());
    s.move({260, 150}); // onto the widget on top of it
    EXPECT_EQ(s.take_journal(), "probe:out cover:in cover:move@10,50");
    s.move({200, 150});
    EXPECT_EQ(s.take_journal(), "cover:out probe:in probe:move@100,50");
    probe->visible = false; // hiding ends the hover at the frame's end
    s.tree.advance(0.0);
    EXPECT_EQ(s.take_journal(), "probe:out");
    EXPECT_FALSE(probe->is_hovered());
    EXPECT_EQ(ins, 2);
    EXPECT_EQ(outs, 2);
}

TEST(UiGui, AHeldPressFollowsThePointerAndAButtonFiresOnlyWhenReleasedOverIt) {
    struct Case {
        const char* label;
        Vec2 release_at;
        int presses;
    };
    const Case cases[] = {{"released over it", {60, 30}, 1}, {"dragged off first", {400, 400}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ui_test::UiScene s;
        auto* b = s.add(std::make_unique<Button>("好"));
        b->set_rect(Rect::from_xywh(0, 0, 120, 60));
        int presses = 0;
        b->pressed.connect(nullptr, [&] { ++presses; });
        s.tree.advance(0.0);
        s.send(InputEvent::make_mouse_button(MouseButton::LEFT, true, {60, 30}));
        EXPECT_TRUE(b->is_held());
        EXPECT_EQ(b->state(), ButtonState::PRESSED);
        EXPECT_TRUE(b->has_focus()); // a click focuses what it presses
        s.move(c.release_at);
        s.send(InputEvent::make_mouse_button(MouseButton::LEFT, false, c.release_at));
        EXPECT_EQ(presses, c.presses);
        EXPECT_FALSE(b->is_held());
        EXPECT_EQ(s.take_journal(), ""); // the GUI took every event
    }
}

struct FocusScene : ui_test::UiScene {
    Button* b[4];
    Slider* slider;
    std::vector<int> pressed;
    FocusScene() {
        auto* col = add(std::make_unique<Column>());
        for (int i = 0; i < 4; ++i) {
            b[i] = col->add_child(std::make_unique<Button>("按钮"));
            b[i]->pressed.connect(nullptr, [this, i] { pressed.push_back(i); });
        }
        slider = col->add_child(std::make_unique<Slider>());
        tree.advance(0.0);
    }
};

TEST(UiGui, FocusMovesSkipHiddenAndDisabledControls) {
    FocusScene s;
    s.b[1]->visible = false;
    s.b[2]->set_disabled(true);
    EXPECT_FALSE(s.b[1]->take_focus());
    EXPECT_FALSE(s.b[2]->take_focus());
    EXPECT_EQ(s.gui().focused(), nullptr);
    ASSERT_TRUE(s.b[0]->take_focus());

    struct Step {
        InputEvent event;
        Widget* expected;
    };
    const Step steps[] = {
        {InputEvent::make_key(Key::DOWN, true), s.b[3]},
        {InputEvent::make_key(Key::DOWN, true, true), s.slider}, // a held key's repeats keep moving
        {InputEvent::make_key(Key::DOWN, true), s.slider},       // nothing further: focus stays
        {InputEvent::make_gamepad_button(GamepadButton::DPAD_UP, true), s.b[3]},
        {InputEvent::make_key(Key::UP, true), s.b[0]},
        {InputEvent::make_key(Key::LEFT, true), s.b[0]},
    };
    for (const Step& st : steps) {
        s.send(st.event);
        EXPECT_EQ(s.gui().focused(), st.expected);
    }
    EXPECT_EQ(s.take_journal(), ""); // focus moves are the GUI's, not the game's

    // The focused control loses focus when hidden, and when disabled.
    s.b[0]->visible = false;
    EXPECT_FALSE(s.b[0]->has_focus());
    EXPECT_EQ(s.gui().focused(), nullptr);
    ASSERT_TRUE(s.b[3]->take_focus());
    s.b[3]->set_disabled(true);
    EXPECT_EQ(s.gui().focused(), nullptr);
    // Without focus the arrows go on to the game.
    s.key(Key::DOWN);
    EXPECT_EQ(s.take_journal(), "unhandled unhandled");
}

TEST(UiGui, UiAcceptPressesTheFocusedButtonOnly) {
    FocusScene s;
    s.key(Key::RETURN);
    EXPECT_TRUE(s.pressed.empty());
    EXPECT_EQ(s.take_journal(), "unhandled unhandled"); // no focus: the game gets it
    ASSERT_TRUE(s.b[2]->take_focus());
    s.key(Key::RETURN);
    s.send(InputEvent::make_key(Key::RETURN, true, true)); // a repeat is not a second press
    EXPECT_EQ(s.pressed, std::vector<int>{2});
    s.send(InputEvent::make_action("ui_accept", true));
    EXPECT_EQ(s.pressed, (std::vector<int>{2, 2}));
    s.b[2]->set_disabled(true);
    s.key(Key::RETURN);
    EXPECT_EQ(s.pressed, (std::vector<int>{2, 2}));
}

TEST(UiGui, SliderStepsByKeysAndFollowsADrag) {
    FocusScene s;
    Slider* sl = s.slider;
    sl->min_value = 0.0f;
    sl->max_value = 10.0f;
    sl->step = 2.0f;
    sl->set_value(3.1f); // snaps to the step
    EXPECT_FLOAT_EQ(sl->value(), 4.0f);
    std::vector<float> seen;
    sl->value_changed.connect(nullptr, [&](float v) { seen.push_back(v); });
    ASSERT_TRUE(sl->take_focus());
    s.key(Key::RIGHT);
    s.key(Key::RIGHT, true);
    s.send(InputEvent::make_gamepad_button(GamepadButton::DPAD_RIGHT, true));
    s.key(Key::RIGHT); // at the end: no change, no signal
    s.key(Key::LEFT);
    EXPECT_EQ(seen, (std::vector<float>{6.0f, 8.0f, 10.0f, 8.0f}));
    EXPECT_EQ(s.gui().focused(), sl); // left and right moved the value, not the focus
    s.key(Key::UP);
    EXPECT_EQ(s.gui().focused(), s.b[3]);

    // Dragging: press on the track, then pull past its left end, outside the slider.
    seen.clear();
    const Rect r = sl->global_transform().xform(sl->local_rect());
    s.send(InputEvent::make_mouse_button(MouseButton::LEFT, true, {r.end().x - 1.0f, r.center().y}));
    s.move({r.position.x - 200.0f, r.center().y + 300.0f});
    s.send(InputEvent::make_mouse_button(MouseButton::LEFT, false,
                                         {r.position.x - 200.0f, r.center().y + 300.0f}));
    EXPECT_EQ(seen, (std::vector<float>{10.0f, 0.0f}));
    EXPECT_EQ(s.gui().focused(), sl);
}

} // namespace
