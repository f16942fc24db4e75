// The storybook page, the speech bubble and the skip button: where a picture lands in the art
// window, what each reveal shows, the shift in a wide view, bubble boxes by the font's own measure,
// a speaker that goes away, and the skip button under injected clicks and taps.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/frame_recorder.h"
#include "engine/render/screen_layer.h"
#include "engine/render/texture.h"
#include "engine/render/viewport.h"
#include "engine/text/font.h"
#include "engine/ui/label.h"
#include "src/mobile/touch_controls.h"
#include "src/visual/skip_button.h"
#include "src/visual/speech_bubble.h"
#include "src/visual/storybook_panel.h"
#include "tests/support/headless_tree.h"
#include "tests/support/recorded_frame.h"

namespace game {
namespace {

using engine::DrawCommand;
using engine::DrawKind;
using engine::InputEvent;
using engine::Rect;
using engine::Vec2;

// Each ordered comparison with NaN is false, so a clamp written with plain comparisons can let it
// through. The tests feed it to the reveal and progress setters and expect a stored 0.
constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

// Compares the four numbers of a rectangle one by one to within a thousandth of a pixel. The
// failing line is always in here, so `what` has to name the case that called it.
void expect_rect(const Rect& got, const Rect& want, const std::string& what) {
    EXPECT_NEAR(got.position.x, want.position.x, 1e-3f) << what;
    EXPECT_NEAR(got.position.y, want.position.y, 1e-3f) << what;
    EXPECT_NEAR(got.size.x, want.size.x, 1e-3f) << what;
    EXPECT_NEAR(got.size.y, want.size.y, 1e-3f) << what;
}

// The window is 800 × 500 at (240, 78). Contain takes the smaller of the two scales and cover the
// larger, and the result is centred. For 500 × 1000 under cover the scales are 1.6 and 0.5, so the
// picture becomes 800 × 1600 and its top lies at 78 + 250 - 800 = -472.
TEST(StorybookPanel, FitRectCoversOrContains) {
    const Rect art = StorybookPanel::ART;
    struct Case {
        const char* what;
        Vec2 src;
        const char* mode;
        Rect placed;
    };
    const Case cases[] = {
        {"2:1 contain fills the width, bars above and below", {1000, 500}, "contain", {{240, 128}, {800, 400}}},
        {"2:1 cover fills the height, 100 px over each side", {1000, 500}, "cover", {{140, 78}, {1000, 500}}},
        {"any other mode contains", {1000, 500}, "stretch", {{240, 128}, {800, 400}}},
        {"1:2 contain fills the height", {500, 1000}, "contain", {{515, 78}, {250, 500}}},
        {"1:2 cover fills the width", {500, 1000}, "cover", {{240, -472}, {800, 1600}}},
        {"no width gives the window itself", {0, 500}, "cover", art},
        {"negative height likewise", {500, -1}, "contain", art},
    };
    for (const Case& c : cases) {
        const StorybookPanel::Fit f = StorybookPanel::fit_rect(c.src, art, c.mode);
        expect_rect(f.placed, c.placed, c.what);
        // The fit itself cuts nothing: the source is the whole picture even when cover overhangs
        // the window. A picture with a side of zero or less has no scale, so its source is empty
        // while its place falls back to the window.
        expect_rect(f.source, c.src.x > 0 && c.src.y > 0 ? Rect{{}, c.src} : Rect{}, c.what);
    }
}

// A crop that overlaps the picture is trimmed to it: from (100, 100) in a 1000 × 800 picture at
// most 900 × 700 is left. A crop with no usable area means the whole picture, not an empty one.
TEST(StorybookPanel, ACropIsCutToThePicture) {
    const Vec2 pic{1000, 800};
    struct Case {
        const char* what;
        Rect crop;
        Rect shown;
    };
    const Case cases[] = {
        {"inside", {{100, 50}, {300, 200}}, {{100, 50}, {300, 200}}},
        {"past the right and lower edges", {{100, 100}, {2000, 2000}}, {{100, 100}, {900, 700}}},
        {"wholly outside", {{1200, 900}, {50, 50}}, {{}, pic}},
        {"zero size", {{100, 100}, {0, 0}}, {{}, pic}},
        {"negative width", {{100, 100}, {-50, 50}}, {{}, pic}},
    };
    for (const Case& c : cases)
        expect_rect(StorybookPanel::shown_source(pic, c.crop), c.shown, c.what);
}

class PageTest : public test_support::TreeTest {
protected:
    // Puts a page on its own layer in a view 720 high, so a wider `view_w` adds room at the sides
    // without scaling. The 2:1 picture has an empty crop, which stands for all of it. The tree
    // owns the page, and each test sets the reveal it needs.
    StorybookPanel* page(float view_w = 1280.0f) {
        engine::Viewport& vp = tree.service<engine::Viewport>();
        vp.set_stretch_expand(true);
        vp.set_window_size(static_cast<int>(view_w), 720);
        auto* layer = h.add(std::make_unique<engine::ScreenLayer>(55));
        auto* p = h.add(std::make_unique<StorybookPanel>(), layer);
        p->set_content(engine::Texture::create_headless(1000, 500), {}, "第一行的字\n第二行的字", "cover");
        h.frames(1);
        return p;
    }
    // Records one drawing of the tree and keeps the page's own commands. They are copied because
    // `commands_of` hands out pointers and the recorder is gone when this returns.
    std::vector<DrawCommand> drawn() {
        engine::FrameRecorder rec;
        test_support::record(tree, rec);
        std::vector<DrawCommand> out;
        for (const DrawCommand* c : test_support::commands_of(rec, "StorybookPanel"))
            out.push_back(*c);
        return out;
    }
    // Gives the earliest command of a kind, or null when none was drawn, which is how the tests
    // ask whether a layer shows. The pointer leads into `cmds`, so the caller must keep that
    // vector alive.
    static const DrawCommand* first(const std::vector<DrawCommand>& cmds, DrawKind kind) {
        for (const DrawCommand& c : cmds)
            if (c.kind == kind) return &c;
        return nullptr;
    }
};

TEST_F(PageTest, EachRevealShowsItsLayers) {
    struct Case {
        float reveal;
        float sheet_alpha; // the sheet is the third rectangle, after its two shadows
        float drop;
        bool art, ink, caption;
    };
    // The sheet's opacity here is 2.2 × reveal, capped at 1, and the drop is 14 px times what is
    // still missing. At 0.2 that gives 0.44 and 14 × 0.56 = 7.84 px; at 0.5 the product is 1.1, so
    // the sheet is solid and at rest. Ink comes first, then art, then the caption.
    const Case cases[] = {
        {0.1f, 0.22f, 14.0f * 0.78f, false, false, false},
        {0.2f, 0.44f, 14.0f * 0.56f, false, true, false},
        {0.3f, 0.66f, 14.0f * 0.34f, true, true, false},
        {0.5f, 1.0f, 0.0f, true, true, true},
        {1.0f, 1.0f, 0.0f, true, true, true},
    };
    StorybookPanel* p = page();
    for (const Case& c : cases) {
        p->set_reveal(c.reveal);
        // The frame lets the caption, a node of its own, take up the new reveal before its state
        // is read.
        h.frames(1);
        const auto cmds = drawn();
        // Stops the test before the sheet is read by index from too short a list.
        ASSERT_GE(cmds.size(), 5u);
        EXPECT_NEAR(cmds[2].color.a, c.sheet_alpha, 1e-4f) << c.reveal;
        EXPECT_NEAR(cmds[2].rect.position.y, StorybookPanel::SHEET.position.y + c.drop, 1e-3f) << c.reveal;
        EXPECT_EQ(first(cmds, DrawKind::IMAGE) != nullptr, c.art) << c.reveal;
        EXPECT_EQ(first(cmds, DrawKind::LINE) != nullptr, c.ink) << c.reveal;
        const engine::Label* cap = p->caption();
        ASSERT_NE(cap, nullptr);
        // A caption that is visible but fully transparent counts as not shown, so both are asked.
        EXPECT_EQ(cap->visible && cap->modulate.a > 0.0f, c.caption) << c.reveal;
        EXPECT_NEAR(cap->position.y, StorybookPanel::CAPTION.position.y + c.drop, 1e-3f) << "the caption drops too";
    }
    // The last case left the reveal at 1, so a 0 here shows that NaN replaces the old value
    // instead of being ignored.
    p->set_reveal(NOT_A_NUMBER);
    EXPECT_EQ(p->reveal(), 0.0f);
    h.frames(1);
    EXPECT_TRUE(drawn().empty());
    EXPECT_FALSE(p->caption()->visible);
}

// Cover places this 1000 × 500 picture at scale 1, 100 px past the window on each side. The
// overhang is taken off the source, not drawn and hidden, so the command's rectangle is exactly
// the window and its source starts at x = 100.
TEST_F(PageTest, ACoverPictureIsCutEvenlyToTheWindow) {
    StorybookPanel* p = page();
    p->set_reveal(1.0f);
    h.frames(1);
    const auto cmds = drawn();
    const DrawCommand* img = first(cmds, DrawKind::IMAGE);
    ASSERT_NE(img, nullptr);
    expect_rect(img->rect, StorybookPanel::ART, "drawn only in the window");
    expect_rect(img->source, {{100, 0}, {800, 500}}, "100 px off each side");
    EXPECT_NEAR(img->color.a, 1.0f, 1e-4f);
}

// The page stays centred: (1600 - 1280) / 2 = 160 px. The caption is checked apart from the sheet
// because it has its own position and could be left behind.
TEST_F(PageTest, AWideTouchViewShiftsThePageAndCaptionRight) {
    StorybookPanel* p = page(1600.0f);
    p->set_reveal(1.0f);
    h.frames(1);
    EXPECT_NEAR(p->shift(), 160.0f, 1e-3f);
    const auto cmds = drawn();
    ASSERT_GE(cmds.size(), 3u);
    EXPECT_NEAR(cmds[2].rect.position.x, 206.0f + 160.0f, 1e-3f);
    EXPECT_NEAR(cmds[2].rect.position.y, 44.0f, 1e-3f) << "no vertical shift";
    EXPECT_NEAR(p->caption()->position.x, 240.0f + 160.0f, 1e-3f);
}

TEST_F(PageTest, APageWithoutArtShowsSheetWindowAndCaption) {
    StorybookPanel* p = page();
    StoryPage blank;
    blank.text = "只有字";
    // The helper had already given the page a picture, so finding no image command also proves
    // that the new page cleared the old one.
    p->set_page(blank);
    p->set_reveal(1.0f);
    h.frames(1);
    const auto cmds = drawn();
    EXPECT_EQ(first(cmds, DrawKind::IMAGE), nullptr);
    EXPECT_EQ(p->caption()->text, "只有字");
    EXPECT_TRUE(p->caption()->visible);
    EXPECT_EQ(blank.fit_or("contain"), "contain");
    EXPECT_EQ(blank.fit_or("cover"), "cover") << "an absent fit is the reader's own";
}

// The box adds 24 px to the text's width and 16 px to its height. A line of 276 px just fits the
// 300 px limit; at 277 px the width stays at 300 and the wrapped height takes over, 44 + 16 = 60.
TEST(SpeechBubble, TheBoxKeepsOneLineUpTo276Px) {
    struct Case {
        float one_line;
        float wrapped_h;
        Vec2 box;
    };
    const Case cases[] = {
        {200.0f, 22.0f, {224.0f, 38.0f}},
        {276.0f, 22.0f, {300.0f, 38.0f}},
        {277.0f, 44.0f, {300.0f, 60.0f}},
    };
    for (const Case& c : cases) {
        const Vec2 b = SpeechBubble::box_size({c.one_line, 22.0f}, c.wrapped_h);
        EXPECT_NEAR(b.x, c.box.x, 1e-4f) << c.one_line;
        EXPECT_NEAR(b.y, c.box.y, 1e-4f) << c.one_line;
    }
}

TEST(SpeechBubble, BoxesFollowTheFontsOwnMeasure) {
    const auto font = engine::Font::default_font();
    if (!font) GTEST_SKIP() << "no font on this machine";
    const std::string short_line = "你好呀";
    std::string long_line;
    // The line is grown by the font's own measure until it passes the limit, so it must wrap
    // whatever font the machine has.
    while (font->measure(long_line, SpeechBubble::FONT_SIZE).x <= SpeechBubble::LINE_W)
        long_line += "我们一起走过这本书";
    const Vec2 one = font->measure(short_line, SpeechBubble::FONT_SIZE);
    // The box is relative to the speaker with y running down: its lower edge lies at -66 and its
    // centre at x = 0.
    const Rect a = SpeechBubble::layout_box(*font, short_line, 66.0f);
    EXPECT_NEAR(a.size.x, one.x + 24.0f, 1e-3f);
    EXPECT_NEAR(a.end().y, -66.0f, 1e-3f) << "its lower edge 66 px over the speaker";
    EXPECT_NEAR(a.center().x, 0.0f, 1e-3f);
    const Rect b = SpeechBubble::layout_box(*font, long_line, 66.0f);
    EXPECT_EQ(b.size.x, SpeechBubble::MAX_W);
    EXPECT_GT(b.size.y, 2.0f * one.y) << "Chinese wraps between characters onto a second line";
    // Text of nothing but white space gets no box at all, not an empty one with padding.
    EXPECT_FALSE(SpeechBubble::layout_box(*font, " \n\t", 66.0f).has_area());
}

class BubbleTest : public test_support::TreeTest {
protected:
    std::vector<DrawCommand> drawn() {
        engine::FrameRecorder rec;
        test_support::record(tree, rec);
        std::vector<DrawCommand> out;
        for (const DrawCommand* c : test_support::commands_of(rec, "SpeechBubble"))
            out.push_back(*c);
        return out;
    }
};

// The bubble holds a plain pointer to its speaker, so it must follow while the speaker lives and
// cope once it is freed.
TEST_F(BubbleTest, ItFollowsItsSpeakerAndGoesWithIt) {
    if (!engine::Font::default_font()) GTEST_SKIP() << "no font on this machine";
    auto* speaker = h.spawn<engine::PlacedNode>("Speaker");
    speaker->position = {300.0f, 400.0f};
    auto made = std::make_unique<SpeechBubble>();
    made->anchor = speaker;
    made->say("走吧！");
    SpeechBubble* b = h.add(std::move(made));
    b->set_reveal(1.0f);
    h.frames(1);
    EXPECT_TRUE(b->box().has_area()) << "text given before entering is laid out on entering";
    speaker->position.x = 500.0f;
    h.frames(1);
    EXPECT_EQ(b->position.x, 500.0f);
    EXPECT_FALSE(drawn().empty());

    // Only the speaker is freed. The bubble stays in the tree, hidden, which is why `b` can still
    // be read after the frame.
    speaker->free_later();
    h.frames(1);
    EXPECT_FALSE(b->visible);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(BubbleTest, BlankTextOrANonFiniteRevealDrawsNothing) {
    auto* speaker = h.spawn<engine::PlacedNode>("Speaker");
    SpeechBubble* b = h.spawn<SpeechBubble>();
    b->anchor = speaker;
    b->say("   ");
    b->set_reveal(1.0f);
    h.frames(1);
    EXPECT_TRUE(drawn().empty());
    // Real text this time, so an empty drawing can no longer be put down to blank text and must
    // come from the reveal.
    b->say("好");
    b->set_reveal(NOT_A_NUMBER);
    h.frames(1);
    EXPECT_EQ(b->reveal(), 0.0f);
    EXPECT_TRUE(drawn().empty());
}

class SkipTest : public test_support::TreeTest {
protected:
    // Touch state is reset before and after each test, since it is reached through a static call
    // and not through this test's tree. The actions are added before any button or touch controls
    // enter.
    void SetUp() override {
        TouchControls::reset();
        input().action_map().add_action("ui_cancel");
        input().action_map().add_action("throw");
        input().action_map().add_action("dash");
    }
    void TearDown() override { TouchControls::reset(); }
    engine::Input& input() { return tree.service<engine::Input>(); }
    // With `touch` the controls are added before the skip button's layer, and `controls` points at
    // the newest set. Each call adds another button that counts into the same `presses`, so a test
    // that calls it twice must free the first one.
    SkipButton* button(float view_w = 1280.0f, bool touch = false) {
        engine::Viewport& vp = tree.service<engine::Viewport>();
        vp.set_stretch_expand(true);
        vp.set_window_size(static_cast<int>(view_w), 720);
        if (touch) controls = h.spawn<TouchControls>();
        auto* layer = h.add(std::make_unique<engine::ScreenLayer>(55));
        SkipButton* b = h.add(std::make_unique<SkipButton>(), layer);
        b->pressed.connect(nullptr, [this] { ++presses; });
        h.frames(1);
        return b;
    }
    // Runs a frame after feeding the event, so its effect can be checked as soon as this returns.
    void send(InputEvent e) {
        input().feed_event(std::move(e));
        h.frames(1);
    }
    int presses = 0;
    TouchControls* controls = nullptr;
};

TEST_F(SkipTest, OnlyALeftPressInsideCountsPausedOrNot) {
    struct Case {
        const char* what;
        InputEvent event;
        bool paused;
        int presses;
    };
    const Vec2 inside{1180.0f, 44.0f};
    // The button starts at x = 1280 - 174 = 1106, so the press at 1090 misses it by 16 px.
    const Case cases[] = {
        {"left press", InputEvent::make_mouse_button(engine::MouseButton::LEFT, true, inside), false, 1},
        {"left release", InputEvent::make_mouse_button(engine::MouseButton::LEFT, false, inside), false, 0},
        {"right press", InputEvent::make_mouse_button(engine::MouseButton::RIGHT, true, inside), false, 0},
        {"left press beside it", InputEvent::make_mouse_button(engine::MouseButton::LEFT, true, {1090.0f, 44.0f}),
         false, 0},
        {"left press while paused", InputEvent::make_mouse_button(engine::MouseButton::LEFT, true, inside), true, 1},
        {"tap", InputEvent::make_touch(0, true, inside), false, 1},
        {"tap while paused", InputEvent::make_touch(0, true, inside), true, 1},
    };
    SkipButton* b = button();
    for (const Case& c : cases) {
        presses = 0;
        tree.set_paused(c.paused);
        send(c.event);
        // Each press is followed by its release, so the next case starts with nothing held. The
        // count is read after both, so a button that also fired on release would show 2.
        InputEvent undo = c.event;
        undo.pressed = false;
        if (c.event.pressed) send(undo);
        EXPECT_EQ(presses, c.presses) << c.what;
    }
    tree.set_paused(false);
    EXPECT_NEAR(b->rect().position.x, 1280.0f - 174.0f, 1e-3f);
}

// The skip button lies over the pause button, so a tap at the pause button's centre falls on both.
// The press must count once and go no further.
TEST_F(SkipTest, ATapOnItNeverReachesThePauseButtonBeneath) {
    const Vec2 pause = TouchControls::BUTTONS[TouchControls::PAUSE].center;
    for (const bool from_mouse : {false, true}) {
        SkipButton* b = button(1280.0f, true);
        presses = 0;
        // With the mouse acting as a finger, one click could arrive both as a click and as a
        // touch; the count of 1 below rules that out.
        input().set_mouse_as_touch(from_mouse);
        if (from_mouse)
            send(InputEvent::make_mouse_button(engine::MouseButton::LEFT, true, pause));
        else
            send(InputEvent::make_touch(0, true, pause));
        EXPECT_EQ(presses, 1) << "once, mouse as finger " << from_mouse;
        ASSERT_NE(controls, nullptr);
        EXPECT_EQ(controls->debug_text(), "") << "the touch controls never saw it, mouse as finger " << from_mouse;
        if (from_mouse)
            send(InputEvent::make_mouse_button(engine::MouseButton::LEFT, false, pause));
        else
            send(InputEvent::make_touch(0, false, pause));
        // The release must not reach the controls either, as they never saw the press it belongs
        // to.
        EXPECT_EQ(controls->debug_text(), "");
        input().set_mouse_as_touch(false);
        // Clears this pass's layer, with the button in it, and its controls before the next pass
        // builds new ones. The removal is deferred, so walking the children while marking them is
        // fine, and the frame after the loop carries it out.
        b->get_parent()->free_later();
        for (auto& c : tree.root()->children())
            if (dynamic_cast<TouchControls*>(c.get())) c->free_later();
        h.frames(1);
    }
}

// The button keeps its 174 px from the right edge in a wider view. Half progress gives 72 px, so
// the full bar is 144 px. NaN comes after a full bar, so the 0 cannot be a leftover.
TEST_F(SkipTest, ProgressClampsAndSetsTheBar) {
    SkipButton* b = button(1600.0f);
    EXPECT_NEAR(b->rect().position.x, 1600.0f - 174.0f, 1e-3f);
    b->set_progress(0.5f);
    EXPECT_NEAR(b->bar_length(), 72.0f, 1e-4f);
    b->set_progress(3.0f);
    EXPECT_EQ(b->progress(), 1.0f);
    b->set_progress(NOT_A_NUMBER);
    EXPECT_EQ(b->progress(), 0.0f);
    ASSERT_NE(b->label(), nullptr);
    EXPECT_EQ(b->label()->text, "跳过");
    EXPECT_EQ(b->label()->h_align, engine::HAlign::LEFT);
}

} // namespace
} // namespace game
