// The chapter map: the hover follows the heroine's feet, a choice takes 0.55 s, the signals,
// a right press mid-hop, the labels a save gives, the pointer on leaving, steering by keys.
#include "src/ui/chapter_map.h"

#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/render/canvas.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "src/app/default_actions.h"
#include "src/game/page_plan.h"
#include "src/game/save.h"
#include "src/visual/map_board.h"
#include "src/visual/puppet_cursor.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>

namespace game {
namespace {

using engine::InputEvent;
using engine::Vec2;

constexpr double FRAME = 1.0 / 60.0;

// Runs a ChapterMap inside a live scene tree and records its three signals, so a test can check
// both which signal fired and how often. Input goes through the engine's Input service.
class ChapterMapTest : public testing::Test {
protected:
    void SetUp() override {
        _path = test_env::scratch_path("chapter-map-test-save.json");
        // A save left behind by an earlier run would mark labels as reached, so each test starts
        // with no file at the scratch path.
        std::remove(_path.c_str());
        Save::set_path_for_test(_path);
        Save::set_inert_for_test(false);
        load_default_actions(tree.service<engine::Input>().action_map());
        tree.service<engine::Gui>();
        map = tree.root()->add_child(std::make_unique<ChapterMap>());
        map->picked.connect(nullptr, [this](int page) { picks.push_back(page); });
        map->picked_escape.connect(nullptr, [this] { ++escapes; });
        map->closed.connect(nullptr, [this] { ++closes; });
        // A pass of zero length lets the tree take in the new node before a test opens the map,
        // without using up any time.
        tree.advance(0.0);
    }
    void TearDown() override {
        std::remove(_path.c_str());
        Save::set_path_for_test({});
        Save::set_inert_for_test(std::nullopt);
    }
    // Only feeds the event. A caller has to advance the tree afterwards before it checks the
    // result.
    void send(InputEvent e) { tree.service<engine::Input>().feed_event(std::move(e)); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) tree.advance(FRAME);
    }
    void point_at(Vec2 p) {
        send(InputEvent::make_mouse_motion(p, {}));
        tree.advance(FRAME);
    }
    // Press and release are both fed before the single frame runs, so a whole click costs exactly
    // one frame. Tests that count frames must include it.
    void left_press(Vec2 p) {
        send(InputEvent::make_mouse_button(engine::MouseButton::LEFT, true, p));
        send(InputEvent::make_mouse_button(engine::MouseButton::LEFT, false, p));
        tree.advance(FRAME);
    }

    engine::SceneTree tree;
    // Not owned here: the root holds the node, and the pointer must not be used once free_later()
    // has taken effect.
    ChapterMap* map = nullptr;
    std::vector<int> picks;
    int escapes = 0;
    int closes = 0;
    std::string _path;
};

TEST_F(ChapterMapTest, HoverFollowsTheFeetAndAChoiceTakesItsTime) {
    map->open();
    EXPECT_FALSE(tree.service<engine::Input>().is_mouse_visible());
    EXPECT_EQ(map->cursor()->tip_pos(), PuppetCursor::INITIAL_TIP);
    const Vec2 ch3 = map->region_center(2);
    point_at(ch3);
    // The pointer is on the region; the feet are not yet.
    EXPECT_EQ(map->hovered(), -1);
    left_press(ch3);
    EXPECT_FALSE(map->confirming()) << "a press before the feet arrive chooses nothing";
    // The guard ends the wait after 120 frames, so a hover that never arrives fails at the ASSERT
    // below and does not hang the run.
    int guard = 0;
    while (map->hovered() != 2 && guard++ < 120) tree.advance(FRAME);
    ASSERT_EQ(map->hovered(), 2);
    EXPECT_EQ(map->banner()->text, PagePlan::chapter_name(3));
    EXPECT_TRUE(map->banner()->visible);

    // Sent without a frame of its own, so that n counts from the very frame that takes the press.
    send(InputEvent::make_mouse_button(engine::MouseButton::LEFT, true, ch3));
    int n = 0;
    while (picks.empty() && n < 120) {
        tree.advance(FRAME);
        ++n;
        // left_press() advances a frame itself, hence the extra ++n. Had this press restarted the
        // hop, the pick would come at least two frames late, outside the one-frame tolerance
        // below.
        if (n == 2) left_press(ch3), ++n; // a further press during the hop is ignored
    }
    // 0.55 s is 33 frames, so 32 to 34 pass. The 1e-9 keeps rounding from failing a count that is
    // off by exactly one frame.
    EXPECT_NEAR(n * FRAME, ChapterMap::CONFIRM_TIME, FRAME + 1e-9);
    // Region 2 is chapter 3, which starts at page 3 * 2 + 1 = 7. Comparing the whole vector also
    // proves that the pick was sent only once.
    EXPECT_EQ(picks, std::vector<int>{7});
    EXPECT_EQ(escapes, 0);
    EXPECT_TRUE(map->is_open()) << "the map stays open; the title leaves";
}

TEST_F(ChapterMapTest, EscapeRegionAndARightPressMidHop) {
    struct Case {
        const char* name;
        int region;
        bool right_mid_hop;
        std::vector<int> picks;
        int escapes, closes;
    };
    // A chapter region i must emit page 3 * i + 1, so region 4 gives 13. Region 5 is the escape:
    // it has a signal of its own and adds nothing to picks.
    const std::vector<Case> cases = {
        {"chapter 1", 0, false, {1}, 0, 0},
        {"chapter 5", 4, false, {13}, 0, 0},
        {"escape", 5, false, {}, 1, 0},
        {"right press mid-hop", 3, true, {}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorders belong to the fixture and live through the whole loop, so each case has to
        // clear what the one before it left.
        picks.clear();
        escapes = closes = 0;
        map->open();
        const Vec2 at = map->region_center(c.region);
        point_at(at);
        frames(40);
        ASSERT_EQ(map->hovered(), c.region);
        left_press(at);
        ASSERT_TRUE(map->confirming());
        if (c.right_mid_hop) {
            send(InputEvent::make_mouse_button(engine::MouseButton::RIGHT, true, at));
            tree.advance(FRAME);
        }
        // A full second is longer than the hop, so a choice that the right press had failed to
        // cancel would have fired by now.
        frames(60);
        EXPECT_EQ(picks, c.picks);
        EXPECT_EQ(escapes, c.escapes);
        EXPECT_EQ(closes, c.closes);
        if (c.right_mid_hop) {
            EXPECT_TRUE(tree.service<engine::Input>().is_mouse_visible());
            map->open(); // reopening starts idle
            EXPECT_FALSE(map->confirming());
            EXPECT_EQ(map->hovered(), -1);
            EXPECT_FALSE(map->banner()->visible);
            EXPECT_EQ(map->cursor()->tip_pos(), PuppetCursor::INITIAL_TIP);
        }
        // A choice leaves the map open and the right-press case has just reopened it, so it is
        // closed here for the next case. The count is cleared because close() may itself be
        // counted.
        map->close();
        closes = 0;
    }
}

TEST_F(ChapterMapTest, LabelsMarkTheChaptersTheSaveReached) {
    struct Case {
        const char* save;
        int reached; // chapters marked
        bool escape_marked;
    };
    // Chapters are three pages long: page 8 lies in 7 to 9, so chapters 1 to 3 are marked. Page 13
    // opens chapter 5 and marks the escape too. The last row is JSON cut off in the middle, which
    // must read like no save at all.
    const Case cases[] = {
        {nullptr, 0, false},
        {R"({"version":1,"page":8,"total":15})", 3, false},
        {R"({"version":1,"page":13,"total":15})", 5, true},
        {R"({"version":1,"page":8,)", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.save ? c.save : "none");
        std::remove(_path.c_str());
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before open() comes to read it.
        if (c.save) std::ofstream(_path) << c.save;
        map->open();
        for (int i = 0; i < 5; ++i) {
            const std::string text = map->label(i)->text;
            char want[256];
            std::snprintf(want, sizeof want, "%s（第 %d 页起）%s", PagePlan::chapter_name(i + 1).c_str(), 3 * i + 1,
                          i + 1 <= c.reached ? " · 已到达" : "");
            EXPECT_EQ(text, want);
        }
        // The label carries a third part that region_name(5) leaves out, as the check after the
        // loop shows.
        EXPECT_EQ(map->label(5)->text, std::string("终章 · 逃出绘本 · 走廊追逐") + (c.escape_marked ? " · 已到达" : ""));
        map->close();
    }
    EXPECT_EQ(ChapterMap::region_name(5), "终章 · 逃出绘本");
    // Both neighbours of the valid range are refused. The -1 matters most, since hovered() returns
    // it when she stands on no region.
    EXPECT_FALSE(ChapterMap::is_escape(6));
    EXPECT_FALSE(ChapterMap::is_escape(-1));
}

TEST_F(ChapterMapTest, KeysStepHerFeetUntilThePointerMoves) {
    map->open();
    point_at({640.0f, 600.0f});
    // With no region under her feet, the first step to the right lands on region 0 and not on
    // region 1.
    send(InputEvent::make_key(engine::Key::RIGHT, true));
    frames(40);
    EXPECT_EQ(map->hovered(), 0);
    send(InputEvent::make_gamepad_button(engine::GamepadButton::DPAD_RIGHT, true));
    frames(40);
    EXPECT_EQ(map->hovered(), 1);
    // Accept confirms as a left press would.
    send(InputEvent::make_key(engine::Key::RETURN, true));
    tree.advance(FRAME);
    EXPECT_TRUE(map->confirming());
    frames(40);
    EXPECT_EQ(picks, std::vector<int>{4});
    map->close();
    map->open();
    // Five frames are too few to finish the walk, so the pointer takes over while a key step is
    // still under way. Left alone, that step would end on region 0, as it did above.
    send(InputEvent::make_key(engine::Key::RIGHT, true));
    frames(5);
    point_at({640.0f, 650.0f});
    frames(60);
    EXPECT_EQ(map->hovered(), -1) << "the pointer leads again once it moves";
}

TEST_F(ChapterMapTest, OneTapWalksHerThereASecondSendsHer) {
    map->open();
    const Vec2 at = map->region_center(4);
    send(InputEvent::make_touch(0, true, at));
    send(InputEvent::make_touch(0, false, at));
    tree.advance(FRAME);
    EXPECT_FALSE(map->confirming()) << "the first tap only moves her";
    frames(40);
    ASSERT_EQ(map->hovered(), 4);
    // The press alone confirms, because her feet already stand on the tapped region. No release is
    // needed.
    send(InputEvent::make_touch(0, true, at));
    tree.advance(FRAME);
    EXPECT_TRUE(map->confirming());
    frames(40);
    EXPECT_EQ(picks, std::vector<int>{13});
    // A tap on the footer row closes the map.
    map->open();
    send(InputEvent::make_touch(0, true, map->footer_rect().center()));
    tree.advance(FRAME);
    EXPECT_FALSE(map->is_open());
}

TEST_F(ChapterMapTest, AClickOnTheFooterClosesAndLeavingShowsThePointer) {
    map->open();
    left_press(map->footer_rect().center());
    EXPECT_FALSE(map->is_open());
    EXPECT_EQ(closes, 1);
    map->open();
    EXPECT_FALSE(tree.service<engine::Input>().is_mouse_visible());
    // The map is freed while open and close() is never called, so leaving the tree has to bring
    // the pointer back by itself.
    map->free_later();
    tree.advance(FRAME);
    EXPECT_TRUE(tree.service<engine::Input>().is_mouse_visible());
}

TEST(MapBoardTest, PathsShowAtMostOneDotAndHoverInksItsRing) {
    // The 104-px insets leave very short paths: at most one dot each, and only at some phases.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        int most = 0;
        // A step of 0.25 is exact in binary, so the float counter gathers no error over its 60
        // samples.
        for (float phase = 0.0f; phase < 15.0f; phase += 0.25f) {
            // There is room for four dots, so a path that showed more than one would be counted
            // and fail the check below.
            Vec2 dots[4];
            most = std::max(most, MapBoard::path_dots(i, phase, dots, 4));
        }
        EXPECT_EQ(most, 1);
    }
    Vec2 dots[4];
    EXPECT_EQ(MapBoard::path_dots(5, 0.0f, dots, 4), 0);

    engine::SceneTree tree;
    auto* map = tree.root()->add_child(std::make_unique<ChapterMap>());
    tree.advance(0.0);
    tree.service<engine::Input>().feed_event(InputEvent::make_mouse_motion(map->region_center(0), {}));
    map->open();
    // Tip and target are set together, which puts her feet on region 0 at once and saves the test
    // the walk.
    map->cursor()->tip = map->region_center(0);
    map->cursor()->target = map->region_center(0);
    tree.advance(FRAME);
    ASSERT_EQ(map->hovered(), 0);
    engine::Canvas canvas;
    canvas.begin_item(map->board(), engine::Affine2::identity(), engine::Color::white(), nullptr);
    map->board()->draw(canvas);
    int hover_discs = 0, dashes = 0, inked = 0;
    // The canvas keeps its draw commands as a list, so the picture can be checked by counting
    // kinds and colours, with no pixels read.
    for (const engine::DrawCommand& cmd : canvas.commands()) {
        if (cmd.kind == engine::DrawKind::CIRCLE && cmd.color == MapBoard::HOVER_FILL) ++hover_discs;
        if (cmd.kind == engine::DrawKind::ARC && cmd.color == MapBoard::DASH) ++dashes;
        if (cmd.kind == engine::DrawKind::ARC && cmd.color == MapBoard::HOVER_LINE) ++inked;
    }
    EXPECT_EQ(hover_discs, 1);
    EXPECT_EQ(inked, 1);
    // A dashed ring is made of 13 short arcs, so five of them give 65. The hovered ring is a
    // single arc in another colour.
    EXPECT_EQ(dashes, 5 * 13) << "the other five rings are dashed";
    // The board asks for a picture on a change of hover or half a pixel of marching, not every frame.
    const auto before = map->board()->redraws();
    tree.advance(FRAME);
    EXPECT_EQ(map->board()->redraws(), before);
}

} // namespace
} // namespace game
