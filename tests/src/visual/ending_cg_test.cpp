// The ending on a tree stepped at 1/60 s with the game's own input map: how long pages hold,
// how long the whole ending lasts, which presses skip it and which do not, that it runs behind a
// pause, that a skip leaves the page where it stood, and that it is built once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "src/app/default_actions.h"
#include "src/visual/ending_cg.h"
#include "src/visual/skip_button.h"
#include "src/visual/storybook_panel.h"
#include "tests/support/headless_tree.h"

namespace game {
namespace {

using engine::GamepadButton;
using engine::InputEvent;
using engine::Key;
using engine::MouseButton;
using engine::Vec2;

// Drives an ending node one frame at a time and judges it by its finished signal, page index,
// panel reveal and skip flag. Two tests need no tree and check only the static parts, the hold
// time of a caption and the page list. The others share a fixture that spawns the ending and
// counts its signal. They call start(), pass presses in through feed() and run frames with step(),
// which also keeps the clock that the finish time is read from.
constexpr double FRAME = test_support::HeadlessTree::FRAME;

// Appends whole strings, so a character of several bytes is repeated intact: 57 copies of a
// three-byte character give 171 bytes.
std::string repeat(const std::string& piece, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += piece;
    return s;
}

// The expected holds follow 0.085 s a character, kept within 3.4 and 6.8 s. 57 characters give
// 4.845 s whichever script they are in, 120 would give 10.2 s and are cut to 6.8, and an empty
// caption still gets 3.4.
TEST(EndingHold, GrowsWithTheCaptionByCharactersNotBytes) {
    const struct {
        std::string text;
        double hold;
    } rows[] = {
        {repeat("书", 31), 3.4},   // 2.635 s by the rate: the least hold
        {repeat("书", 57), 4.845}, // 171 bytes, 57 characters
        {repeat("a", 57), 4.845},
        {repeat("书", 80), 6.8},   // the longest hold
        {repeat("书", 120), 6.8},
        {"", 3.4},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text.size());
        EXPECT_NEAR(EndingCG::hold_for(r.text), r.hold, 1e-9);
    }
    // Five letters, a space and two three-byte characters: 8 characters in 12 bytes, so a byte
    // count would fail here.
    EXPECT_EQ(EndingCG::char_count("Roduv 伸手"), 8);
}

TEST(EndingPages, FourCaptionedCoverPagesOfOurOwnArt) {
    const auto& pages = EndingCG::pages();
    ASSERT_EQ(pages.size(), 4u);
    for (const StoryPage& p : pages) {
        EXPECT_EQ(p.fit_or("contain"), "cover");
        // rfind with start position 0 can match only at the beginning, which makes this a prefix
        // test.
        EXPECT_EQ(p.art.rfind("assets/story/", 0), 0u);
        EXPECT_GT(EndingCG::char_count(p.text), 0);
        // At 0.085 s a character, 76 characters hold for 6.46 s, so a caption within this limit
        // stays below the 6.8 s cap.
        EXPECT_LE(EndingCG::char_count(p.text), 76) << p.text << ": two caption lines at most";
    }
}

class EndingTest : public test_support::TreeTest {
protected:
    void SetUp() override {
        load_default_actions(tree.service<engine::Input>().action_map());
        ending = h.spawn<EndingCG>();
        // The signal fires inside h.frames(), before step() adds that frame to the clock, so
        // finished_at is the time at which the finishing frame began.
        ending->finished.connect(nullptr, [this] {
            ++finished;
            finished_at = clock;
        });
    }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            h.frames(1);
            clock += FRAME;
        }
    }
    void feed(InputEvent e) { tree.service<engine::Input>().feed_event(std::move(e)); }
    // Four reveals but only three hides, because the last page stays on screen when the ending
    // finishes.
    static double total_length() {
        double t = 4 * EndingCG::FADE_IN + 3 * EndingCG::FADE_OUT;
        for (const StoryPage& p : EndingCG::pages()) t += EndingCG::hold_for(p.text);
        return t;
    }
    // Works out to (1181, 44) in a view 1280 wide: the left edge is 174 in from the right, then
    // half the width (75) and half the height (22) are added. It must follow the button's layout,
    // or the click and tap rows miss.
    static Vec2 button_centre() { return {1280.0f - 174.0f + 75.0f, 22.0f + 22.0f}; }

    EndingCG* ending = nullptr;
    int finished = 0;
    double finished_at = -1.0;
    double clock = 0.0;
};

TEST_F(EndingTest, WithoutSkippingItShowsEveryPageAndEndsOnce) {
    EXPECT_EQ(ending->layer, EndingCG::LAYER);
    ending->start();
    std::vector<int> pages_seen;
    // The 40 s limit turns an ending that stalls into a failed check instead of an endless loop.
    // Four longest holds of 6.8 s plus 3.55 s of fades come to 30.75 s, so a working ending fits.
    while (finished == 0 && clock < 40.0) {
        step();
        // Records the index only when it changes, so a page shown twice or out of order would
        // appear as an extra entry.
        if (pages_seen.empty() || pages_seen.back() != ending->page_index()) pages_seen.push_back(ending->page_index());
    }
    EXPECT_EQ(pages_seen, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(finished, 1);
    // 3.55 s of reveals and hides and the four holds, each step rounded up to a whole frame.
    EXPECT_GE(finished_at, total_length() - 1e-6);
    // Twelve frames, 0.2 s in all, is the room left for rounding the separate fades and holds up
    // to whole frames.
    EXPECT_LE(finished_at, total_length() + 12 * FRAME);
    EXPECT_FALSE(ending->skipped());
    EXPECT_FLOAT_EQ(ending->panel()->reveal(), 1.0f) << "the last page stays";
    EXPECT_FALSE(ending->skip_button()->visible);
    // Two more seconds, to catch a signal that is sent again after the end.
    step(120);
    EXPECT_EQ(finished, 1);
}

TEST_F(EndingTest, FreshAcceptOrCancelKeysSkipAndNothingElseDoes) {
    struct Row {
        const char* what;
        std::vector<InputEvent> events;
        bool skips;
    };
    const Row rows[] = {
        {"enter", {InputEvent::make_key(Key::RETURN, true)}, true},
        {"space", {InputEvent::make_key(Key::SPACE, true)}, true},
        {"escape", {InputEvent::make_key(Key::ESCAPE, true)}, true},
        {"keypad enter", {InputEvent::make_key(Key::KP_ENTER, true)}, true},
        {"injected accept", {InputEvent::make_action("ui_accept", true)}, true},
        {"injected cancel", {InputEvent::make_action("ui_cancel", true)}, true},
        {"enter repeat", {InputEvent::make_key(Key::RETURN, true, true)}, false},
        {"enter release", {InputEvent::make_key(Key::RETURN, false)}, false},
        {"other key", {InputEvent::make_key(Key::A, true)}, false},
        {"pad A", {InputEvent::make_gamepad_button(GamepadButton::A, true)}, false},
        {"pad B", {InputEvent::make_gamepad_button(GamepadButton::B, true)}, false},
        {"pad start", {InputEvent::make_gamepad_button(GamepadButton::START, true)}, false},
        {"stray click", {InputEvent::make_mouse_button(MouseButton::LEFT, true, {640, 360})}, false},
        {"right click on the button", {InputEvent::make_mouse_button(MouseButton::RIGHT, true, button_centre())}, false},
        {"click on the button", {InputEvent::make_mouse_button(MouseButton::LEFT, true, button_centre())}, true},
        {"tap on the button", {InputEvent::make_touch(0, true, button_centre())}, true},
        {"stray tap", {InputEvent::make_touch(0, true, {640, 360})}, false},
        {"button and key together",
         {InputEvent::make_mouse_button(MouseButton::LEFT, true, button_centre()), InputEvent::make_key(Key::RETURN, true)},
         true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Each row gets its own ending. The old one is released and a frame is run before the
        // count is cleared, so nothing it does can be counted for the new row.
        ending->free_later();
        step();
        finished = 0;
        ending = h.spawn<EndingCG>();
        ending->finished.connect(nullptr, [this] { ++finished; });
        ending->start();
        step(10); // into the first page's reveal
        const float reveal = ending->panel()->reveal();
        // The reveal has to be strictly between 0 and 1 here, or the later check that a skip
        // freezes it could not tell a frozen page from a hidden or finished one.
        ASSERT_GT(reveal, 0.0f);
        ASSERT_LT(reveal, 1.0f);
        // All events of a row go in before a single step, so the click and the key of the last row
        // meet in one frame and must still give one finish, not two.
        for (const InputEvent& e : r.events)
            feed(e);
        step();
        EXPECT_EQ(finished, r.skips ? 1 : 0);
        EXPECT_EQ(ending->skipped(), r.skips);
        if (r.skips) {
            // The page stays where its reveal stood; later presses do nothing more.
            const float held = ending->panel()->reveal();
            // A skip must not complete the reveal on its way out.
            EXPECT_LT(held, 1.0f);
            EXPECT_FALSE(ending->skip_button()->visible);
            feed(InputEvent::make_key(Key::ESCAPE, true));
            feed(InputEvent::make_mouse_button(MouseButton::LEFT, true, button_centre()));
            step(60);
            EXPECT_EQ(finished, 1);
            EXPECT_FLOAT_EQ(ending->panel()->reveal(), held);
            EXPECT_EQ(ending->page_index(), 0);
        }
    }
}

TEST_F(EndingTest, ASkipPressGoesNoFurther) {
    // A node beneath that would open a menu on the same press never sees it.
    struct Beneath : engine::Node {
        // Counts the cancel presses that are left over after the ending has had its turn.
        int seen = 0;
        void on_unhandled_input(const InputEvent& e) override {
            if (e.is_action_pressed("ui_cancel")) ++seen;
        }
    };
    auto* beneath = h.spawn<Beneath>();
    ending->start();
    step(5);
    feed(InputEvent::make_key(Key::ESCAPE, true));
    step();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(beneath->seen, 0);
    // The release comes first so that the second Escape is a fresh press and not one still held
    // down.
    feed(InputEvent::make_key(Key::ESCAPE, false));
    feed(InputEvent::make_key(Key::ESCAPE, true));
    step();
    EXPECT_EQ(beneath->seen, 1) << "after the end the ending takes nothing";
}

TEST_F(EndingTest, RunsBehindAPauseAndSkipsThere) {
    ending->start();
    tree.set_paused(true);
    // A third of a second with the tree already paused: the reveal can pass 0.3 only if the ending
    // keeps being updated during a pause.
    step(20);
    EXPECT_GT(ending->panel()->reveal(), 0.3f);
    feed(InputEvent::make_key(Key::RETURN, true));
    step();
    EXPECT_EQ(finished, 1);
}

TEST_F(EndingTest, NothingBeforeTheStartAndOneBuildHowEverOftenAsked) {
    feed(InputEvent::make_key(Key::RETURN, true));
    feed(InputEvent::make_mouse_button(MouseButton::LEFT, true, button_centre()));
    // Half a second with a key and a click already fed in: neither may finish an ending that has
    // not started, nor begin its reveal.
    step(30);
    EXPECT_EQ(finished, 0);
    EXPECT_FLOAT_EQ(ending->panel()->reveal(), 0.0f);
    ending->start();
    ending->start();
    // The second start() must not add another panel or button, so the direct children are counted
    // by type.
    int panels = 0, buttons = 0;
    for (const auto& c : ending->children()) {
        if (dynamic_cast<StorybookPanel*>(c.get())) ++panels;
        if (dynamic_cast<SkipButton*>(c.get())) ++buttons;
    }
    EXPECT_EQ(panels, 1);
    EXPECT_EQ(buttons, 1);
    step(5);
    // Still playing after five frames, so the presses made before start() were not kept back to
    // skip it later.
    EXPECT_TRUE(ending->playing());
}

} // namespace
} // namespace game
