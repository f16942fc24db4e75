// The sandbox's paper stage driven by injected input: a key, a click, a tap and the pad's A move
// on one beat; Esc, the pad's B and the skip button skip to the next group; releases, key repeats
// and other pad buttons do nothing.
#include "src/main/sandbox_stage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/input.h"
#include "engine/render/viewport.h"
#include "src/player/player.h"
#include "src/visual/skip_button.h"
#include "tests/support/headless_tree.h"

namespace game {
namespace {

using engine::InputEvent;

class StageShow : public test_support::TreeTest {
protected:
    SandboxStage* show() {
        auto* s = h.add(std::make_unique<SandboxStage>(engine::Handle<Player>{}));
        h.frames(1);
        return s;
    }
    void send(InputEvent e) {
        tree.service<engine::Input>().feed_event(std::move(e));
        h.frames(1);
    }
    static size_t first_of(const std::string& group) {
        const auto beats = SandboxStage::beats();
        for (size_t i = 0; i < beats.size(); ++i)
            if (beats[i].group == group) return i;
        return beats.size();
    }
};

TEST_F(StageShow, EveryInputMovesOnOrSkips) {
    struct Case {
        const char* what;
        InputEvent event;
        int beats; // moved on by this many beats, or -1 for the next group
    };
    const engine::Vec2 floor{400.0f, 500.0f};
    const Case cases[] = {
        {"a key", InputEvent::make_key(engine::Key::SPACE, true), 1},
        {"its repeat", InputEvent::make_key(engine::Key::SPACE, true, true), 0},
        {"its release", InputEvent::make_key(engine::Key::SPACE, false), 0},
        {"a click", InputEvent::make_mouse_button(engine::MouseButton::LEFT, true, floor), 1},
        {"a tap", InputEvent::make_touch(0, true, floor), 1},
        {"the tap's lift", InputEvent::make_touch(0, false, floor), 0},
        {"the pad's A", InputEvent::make_gamepad_button(engine::GamepadButton::A, true), 1},
        {"the pad's X", InputEvent::make_gamepad_button(engine::GamepadButton::X, true), 0},
        {"Esc", InputEvent::make_key(engine::Key::ESCAPE, true), -1},
        {"the pad's B", InputEvent::make_gamepad_button(engine::GamepadButton::B, true), -1},
    };
    SandboxStage* s = show();
    for (const Case& c : cases) {
        const size_t before = s->beat_index();
        const std::string group = s->beat().group;
        send(c.event);
        if (c.beats >= 0) {
            EXPECT_EQ(s->beat_index(), before + static_cast<size_t>(c.beats)) << c.what;
        } else {
            EXPECT_NE(s->beat().group, group) << c.what;
            EXPECT_EQ(s->beat_index(), first_of(s->beat().group)) << "the first beat of the next group, " << c.what;
        }
    }
    EXPECT_EQ(s->beat().group, "page") << "actions, glyphs, then the page";
}

TEST_F(StageShow, TheSkipButtonOnThePageSkipsToTheNumerals) {
    SandboxStage* s = show();
    send(InputEvent::make_key(engine::Key::ESCAPE, true));
    send(InputEvent::make_key(engine::Key::ESCAPE, true));
    ASSERT_EQ(s->beat().group, "page");
    const float view_w = tree.service<engine::Viewport>().view_rect().size.x;
    const engine::Vec2 on_button{view_w - SkipButton::RIGHT_INSET + 40.0f, SkipButton::TOP + 20.0f};
    send(InputEvent::make_mouse_button(engine::MouseButton::LEFT, true, on_button));
    send(InputEvent::make_mouse_button(engine::MouseButton::LEFT, false, on_button));
    EXPECT_EQ(s->beat().group, "numeral") << "skipped once, not also moved on by the click";
    EXPECT_EQ(s->beat().chapter, 1);
    h.run_for(2.0);
    send(InputEvent::make_key(engine::Key::ESCAPE, true));
    EXPECT_EQ(s->beat_index(), 0u) << "after the numerals the show starts again";

    // A tap on the button skips too, and is not also taken as a tap on the stage.
    send(InputEvent::make_key(engine::Key::ESCAPE, true));
    send(InputEvent::make_key(engine::Key::ESCAPE, true));
    ASSERT_EQ(s->beat().group, "page");
    send(InputEvent::make_touch(0, true, on_button));
    send(InputEvent::make_touch(0, false, on_button));
    EXPECT_EQ(s->beat().group, "numeral");
    EXPECT_EQ(s->beat().chapter, 1);
}

} // namespace
} // namespace game
