// The title screen: how each way in sets the run-wide state against each kind of save, which
// buttons and captions a save gives, and what every input does with the chapter map closed or
// open.
#include "src/ui/title.h"

#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "src/app/default_actions.h"
#include "src/environment/rabbit_foreshadow.h"
#include "src/game/boss_cutscene.h"
#include "src/game/codex.h"
#include "src/game/page_plan.h"
#include "src/game/run_state.h"
#include "src/game/save.h"
#include "src/ui/chapter_map.h"
#include "src/visual/ink_bloom.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::GamepadButton;
using engine::InputEvent;
using engine::Key;

// The fullest save: its cutscenes list "intro", so a new game started over it goes without the
// prologue, and its two lists give the continue case something to restore.
constexpr const char* SAVE_8_INTRO =
    R"({"version":1,"page":8,"total":15,"owned":["funnel","recoil"],"codex":["caramel","tea"],"cutscenes":["intro","c1"]})";
// The same page 8, but "intro" is not among the cutscenes, so starting at page 1 over this save
// must still show the prologue.
constexpr const char* SAVE_8_BARE = R"({"version":1,"page":8,"total":15,"owned":["funnel"],"codex":["vine"],"cutscenes":["c1"]})";
// The text stops after a comma, so it does not parse; the title must act as if there were no save,
// with no continue button.
constexpr const char* SAVE_BROKEN = R"({"version":1,"page":8,)";
// Well-formed and it even lists "intro", yet the version number alone rules it out: no continue is
// offered and the prologue plays.
constexpr const char* SAVE_V2 = R"({"version":2,"page":8,"total":15,"cutscenes":["intro"]})";
// A usable save that lacks both numbers; the continue caption then falls back to page 1 of 15.
constexpr const char* SAVE_NO_PAGE = R"({"version":1,"cutscenes":["intro"]})";

// Notes every input event nobody took before it (it sits under the title in input order).
struct Leftovers : engine::Node {
    int count = 0;
    Leftovers() : engine::Node("leftovers") {}
    // Counts the event and does nothing else, so a difference of 0 across one event means the
    // title, its map or the Gui took it, and 1 means nobody did.
    void on_unhandled_input(const InputEvent&) override { ++count; }
};

// The state under test is static (RunState, Codex, BossCutscene, RabbitForeshadow, PagePlan,
// Save), so it outlives any tree. SetUp fills it with leftovers and TearDown clears it. The table
// tests call the two again for each case and build a tree of their own, so neither a node nor a
// static value passes from one case to the next.
class TitleTest : public testing::Test {
protected:
    // The overrides come before any title exists, since a title reads the save and the touch
    // setting for itself. The file is removed first so that a case without a save really finds
    // none.
    void SetUp() override {
        _path = test_env::scratch_path("title-test-save.json");
        std::remove(_path.c_str());
        Save::set_path_for_test(_path);
        Save::set_inert_for_test(false);
        Title::set_touch_for_test(false);
        load_default_actions(tree.service<engine::Input>().action_map());
        tree.service<engine::Gui>();
        // What a previous run left behind.
        RunState::reset();
        // Each leftover differs from what a fresh start expects. A new game must end with nothing
        // owned, an empty codex and page 1, so a surviving "drip", "void" or page 11 fails the
        // comparison in EveryWayInSetsTheRunState.
        RunState::grant("drip");
        Codex::reset();
        Codex::mark("void");
        BossCutscene::reset();
        BossCutscene::mark(4);
        RabbitForeshadow::reset_all();
        RabbitForeshadow::mark_shown(3);
        PagePlan::reset();
        PagePlan::page = 11;
        PagePlan::chapter = 4;
    }
    // Also called by hand at the top of each table case, and once more by gtest at the end, so it
    // must stay harmless when repeated. The empty path and the nullopts take the test's overrides
    // off again, so later suites do not inherit them.
    void TearDown() override {
        std::remove(_path.c_str());
        Save::set_path_for_test({});
        Save::set_inert_for_test(std::nullopt);
        Title::set_touch_for_test(std::nullopt);
        RunState::reset();
        Codex::reset();
        BossCutscene::reset();
        RabbitForeshadow::reset_all();
        PagePlan::reset();
    }

    // Null means that no file is written at all, which is not the same as an empty one. The stream
    // is a temporary, closed at the end of the statement, so the text is on disk before a title
    // looks for it.
    void write_save(const char* text) {
        if (!text) return;
        std::ofstream(_path) << text;
    }
    // Leftovers goes in before the title, which puts it behind the title for input. switch_to is
    // replaced before the first advance so that a start is noted in switches instead of changing
    // the scene. The advance has zero length: the title is set up, but none of MAP_BUILD_DELAY is
    // used up.
    Title* make_title() {
        leftovers = tree.root()->add_child(std::make_unique<Leftovers>());
        title = tree.root()->add_child(std::make_unique<Title>());
        title->switch_to = [this](const std::string& path) { switches.push_back(path); };
        tree.advance(0.0);
        return title;
    }
    // Runs one frame after feeding the event, so its effect can be checked as soon as this
    // returns.
    void send(InputEvent e) {
        tree.service<engine::Input>().feed_event(std::move(e));
        tree.advance(1.0 / 60.0);
    }
    // Aims at the middle of the widget in global coordinates. The pointer moves there first, so
    // the press lands on a widget already under it, and press and release fall in separate frames;
    // a click therefore takes three frames.
    void click(engine::Widget* w) {
        const engine::Vec2 at = w->global_transform().xform(w->local_rect().center());
        send(InputEvent::make_mouse_motion(at, {}));
        send(InputEvent::make_mouse_button(engine::MouseButton::LEFT, true, at));
        send(InputEvent::make_mouse_button(engine::MouseButton::LEFT, false, at));
    }
    std::vector<std::string> captions() const {
        std::vector<std::string> out;
        for (engine::Button* b : title->buttons()) out.push_back(b->text);
        return out;
    }

    engine::SceneTree tree;
    // Owned by the tree it was added to. CaptionsAndFirstButtonFollowTheSave points it at a title
    // in its own short-lived tree so that captions() can read that one, so it must not be used
    // after that tree is gone.
    Title* title = nullptr;
    Leftovers* leftovers = nullptr;
    std::vector<std::string> switches;
    std::string _path;
};

// Runs one title for each kind of save and compares the whole list of captions in order, so a
// missing, extra or misplaced button fails.
TEST_F(TitleTest, CaptionsAndFirstButtonFollowTheSave) {
    struct Case {
        const char* name;
        const char* save;
        std::vector<std::string> captions;
    };
    const std::vector<Case> cases = {
        {"none", nullptr, {Title::NEW_GAME_TEXT, Title::CHAPTERS_TEXT, Title::QUIT_TEXT}},
        {"page 8", SAVE_8_INTRO, {"继续 · 第 8/15 页", Title::NEW_GAME_TEXT, Title::CHAPTERS_TEXT, Title::QUIT_TEXT}},
        {"no page or total", SAVE_NO_PAGE, {"继续 · 第 1/15 页", Title::NEW_GAME_TEXT, Title::CHAPTERS_TEXT, Title::QUIT_TEXT}},
        {"broken", SAVE_BROKEN, {Title::NEW_GAME_TEXT, Title::CHAPTERS_TEXT, Title::QUIT_TEXT}},
        {"version 2", SAVE_V2, {Title::NEW_GAME_TEXT, Title::CHAPTERS_TEXT, Title::QUIT_TEXT}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        write_save(c.save);
        // A new tree for each case, with its own Input and Gui, so the focus checked below cannot
        // come from an earlier title. Its action map starts without the defaults and has to be
        // loaded again.
        engine::SceneTree fresh;
        load_default_actions(fresh.service<engine::Input>().action_map());
        auto* t = fresh.root()->add_child(std::make_unique<Title>());
        fresh.advance(0.0);
        title = t;
        EXPECT_EQ(captions(), c.captions);
        ASSERT_NE(t->first_button(), nullptr);
        // The front caption is the continue button when the save is usable and the new game button
        // otherwise, and whichever it is must hold the focus without any input.
        EXPECT_EQ(t->first_button()->text, c.captions.front());
        EXPECT_TRUE(t->first_button()->has_focus());
        // The first button is inked: paper text on ink.
        EXPECT_EQ(t->first_button()->font_color, Title::PAPER_TEXT);
        EXPECT_EQ(t->buttons().back()->font_color, Title::INK);
    }
}

// Starts a run in each possible way and compares the whole static state afterwards with the row,
// so both what must be reset and what must be carried over are covered.
TEST_F(TitleTest, EveryWayInSetsTheRunState) {
    // CONTINUE_GONE differs from CONTINUE in one step: the save file is deleted after the button
    // was made and before it is pressed.
    enum class Way { NEW, CHAPTER_1, CHAPTER_3, ESCAPE, CONTINUE, CONTINUE_GONE };
    struct Case {
        const char* name;
        const char* save;
        bool inert;
        Way way;
        int page, chapter;
        bool prologue, escape;
        std::vector<std::string> owned, codex, seen;
        // Whether the mark that SetUp set for rabbit 3 is still there afterwards; of all the ways
        // in, the escape alone wipes it.
        bool rabbit_kept;
        bool save_after;
    };
    // The pages and chapters fit three pages to a chapter: page 7 and page 8 give chapter 3, page
    // 15 gives chapter 5. A fresh start over a save that lists "intro" keeps that one entry and
    // drops "c1". Chapter 3 shows no prologue even when "intro" was never seen, because the
    // prologue belongs to a start at page 1. In the last row the inert flag hides the file in both
    // directions: its "intro" does not count and it is not cleared.
    const std::vector<Case> cases = {
        {"new, no save", nullptr, false, Way::NEW, 1, 1, true, false, {}, {}, {}, true, false},
        {"new, save lists intro", SAVE_8_INTRO, false, Way::NEW, 1, 1, false, false, {}, {}, {"intro"}, true, false},
        {"new, save lacks intro", SAVE_8_BARE, false, Way::NEW, 1, 1, true, false, {}, {}, {}, true, false},
        {"new, broken save", SAVE_BROKEN, false, Way::NEW, 1, 1, true, false, {}, {}, {}, true, false},
        {"new, version 2", SAVE_V2, false, Way::NEW, 1, 1, true, false, {}, {}, {}, true, false},
        {"chapter 1, intro seen", SAVE_8_INTRO, false, Way::CHAPTER_1, 1, 1, false, false, {}, {}, {"intro"}, true, false},
        {"chapter 1, intro unseen", SAVE_8_BARE, false, Way::CHAPTER_1, 1, 1, true, false, {}, {}, {}, true, false},
        {"chapter 3", SAVE_8_BARE, false, Way::CHAPTER_3, 7, 3, false, false, {}, {}, {}, true, false},
        {"escape", SAVE_8_INTRO, false, Way::ESCAPE, 15, 5, false, true, {}, {}, {}, false, false},
        {"continue page 8", SAVE_8_INTRO, false, Way::CONTINUE, 8, 3, false, false, {"funnel", "recoil"}, {"caramel", "tea"},
         {"intro", "c1"}, true, true},
        {"continue, save gone since", SAVE_8_INTRO, false, Way::CONTINUE_GONE, 1, 1, true, false, {}, {}, {}, true, false},
        {"--script: no continue, nothing cleared", SAVE_8_INTRO, true, Way::NEW, 1, 1, true, false, {}, {}, {}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        write_save(c.save);
        // Comes after SetUp, which sets the flag to false, and before the title is made, since the
        // flag decides whether a continue button appears. write_save goes straight to the file, so
        // an inert case still has a save on disk.
        Save::set_inert_for_test(c.inert);
        engine::SceneTree fresh;
        load_default_actions(fresh.service<engine::Input>().action_map());
        auto* t = fresh.root()->add_child(std::make_unique<Title>());
        std::vector<std::string> went;
        t->switch_to = [&went](const std::string& path) { went.push_back(path); };
        fresh.advance(0.0);
        switch (c.way) {
        case Way::NEW:
            // Found by caption because its place depends on the save: index 0 without a usable
            // one, index 1 behind the continue button.
            for (engine::Button* b : t->buttons())
                if (b->text == Title::NEW_GAME_TEXT) b->press();
            break;
        case Way::CHAPTER_1:
        case Way::CHAPTER_3:
            // Builds the map at once instead of waiting for MAP_BUILD_DELAY, so its signals can be
            // emitted by hand without opening it.
            t->ensure_chapter_map();
            // The signal carries a page, not a chapter: chapter 3 is picked by its first page, 7.
            t->chapter_map()->picked.emit(c.way == Way::CHAPTER_1 ? 1 : 7);
            break;
        case Way::ESCAPE:
            t->ensure_chapter_map();
            t->chapter_map()->picked_escape.emit();
            break;
        // The button was made while the save existed, so it can still be pressed. With nothing
        // left to load, the press must act as a new game with the prologue.
        case Way::CONTINUE_GONE: std::remove(_path.c_str()); [[fallthrough]];
        case Way::CONTINUE: t->buttons()[0]->press(); break;
        }
        // Comparing the whole list also proves that the scene was switched exactly once.
        EXPECT_EQ(went, std::vector<std::string>{Title::MAIN_SCENE});
        EXPECT_EQ(PagePlan::page, c.page);
        EXPECT_EQ(PagePlan::chapter, c.chapter);
        EXPECT_EQ(PagePlan::total_pages, 15);
        EXPECT_EQ(PagePlan::prologue, c.prologue);
        EXPECT_EQ(PagePlan::escape, c.escape);
        EXPECT_EQ(RunState::owned(), c.owned);
        EXPECT_EQ(Codex::seen(), c.codex);
        EXPECT_EQ(BossCutscene::seen(), c.seen);
        EXPECT_EQ(RabbitForeshadow::was_shown(3), c.rabbit_kept);
        EXPECT_EQ(RunState::intro_lock_count(), 0);
        std::ifstream in(_path);
        const std::string on_disk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A deleted file reads as an empty string, and a file without a "page" key counts as
        // cleared too, so this checks that no page to continue from is left, not how the save was
        // removed.
        EXPECT_EQ(!on_disk.empty() && on_disk.find("\"page\"") != std::string::npos, c.save_after) << on_disk;
    }
}

// Feeds one event to a fresh title over a usable save and checks three things: what happened, that
// nothing else happened, and whether the event went on to the node behind.
TEST_F(TitleTest, InputWithTheMapClosedOrOpen) {
    enum class Effect { NOTHING, QUIT, CONTINUE, NEW_GAME, MAP_CLOSED };
    struct Case {
        const char* name;
        bool map_open;
        bool drop_focus;
        InputEvent event;
        Effect effect;
        bool consumed;
    };
    // Pad B has no effect on the bare title and goes through to the node behind, but it closes an
    // open map. Enter and Start on a map with nothing hovered change nothing and are still
    // consumed, so they cannot reach the hidden buttons or the nodes behind.
    const std::vector<Case> cases = {
        {"Enter presses the focused continue", false, false, InputEvent::make_key(Key::RETURN, true), Effect::CONTINUE, true},
        {"Enter without focus: the first button", false, true, InputEvent::make_key(Key::RETURN, true), Effect::CONTINUE, true},
        {"Esc quits", false, false, InputEvent::make_key(Key::ESCAPE, true), Effect::QUIT, true},
        {"back quits", false, false, InputEvent::make_back_request(), Effect::QUIT, true},
        {"pad A presses", false, false, InputEvent::make_gamepad_button(GamepadButton::A, true), Effect::CONTINUE, true},
        {"pad A without focus", false, true, InputEvent::make_gamepad_button(GamepadButton::A, true), Effect::CONTINUE, true},
        {"pad Start is accept", false, true, InputEvent::make_gamepad_button(GamepadButton::START, true), Effect::CONTINUE, true},
        {"pad B never quits", false, false, InputEvent::make_gamepad_button(GamepadButton::B, true), Effect::NOTHING, false},
        {"Esc closes the map", true, false, InputEvent::make_key(Key::ESCAPE, true), Effect::MAP_CLOSED, true},
        {"back closes the map", true, false, InputEvent::make_back_request(), Effect::MAP_CLOSED, true},
        {"pad B closes the map", true, false, InputEvent::make_gamepad_button(GamepadButton::B, true), Effect::MAP_CLOSED, true},
        {"Enter on the map, nothing hovered", true, false, InputEvent::make_key(Key::RETURN, true), Effect::NOTHING, true},
        {"pad Start on the map never quits", true, false, InputEvent::make_gamepad_button(GamepadButton::START, true), Effect::NOTHING, true},
        {"right press closes the map", true, false, InputEvent::make_mouse_button(engine::MouseButton::RIGHT, true, {640, 300}),
         Effect::MAP_CLOSED, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        write_save(SAVE_8_INTRO);
        engine::SceneTree fresh;
        load_default_actions(fresh.service<engine::Input>().action_map());
        auto* left = fresh.root()->add_child(std::make_unique<Leftovers>());
        auto* t = fresh.root()->add_child(std::make_unique<Title>());
        std::vector<std::string> went;
        t->switch_to = [&went](const std::string& path) { went.push_back(path); };
        fresh.advance(0.0);
        int closes = 0;
        if (c.map_open) {
            t->open_chapter_select();
            // Connected after opening, so closes counts what the fed event causes. The frame that
            // follows lets the opening finish before the focus is checked.
            t->chapter_map()->closed.connect(nullptr, [&closes] { ++closes; });
            fresh.advance(1.0 / 60.0);
            EXPECT_FALSE(t->first_button()->has_focus()) << "hidden buttons hold no focus";
        }
        if (c.drop_focus) fresh.service<engine::Gui>().set_focus(nullptr);
        // The count is taken right before the event, so the check below measures this event alone.
        const int before = left->count;
        fresh.service<engine::Input>().feed_event(c.event);
        fresh.advance(1.0 / 60.0);
        EXPECT_EQ(fresh.quit_requested(), c.effect == Effect::QUIT);
        EXPECT_EQ(closes, c.effect == Effect::MAP_CLOSED ? 1 : 0);
        // Checked in all cases, so an input that should only quit or close the map also fails if
        // it starts a run.
        EXPECT_EQ(t->way(), c.effect == Effect::CONTINUE   ? Title::Way::CONTINUE
                            : c.effect == Effect::NEW_GAME ? Title::Way::NEW_GAME
                                                           : Title::Way::NONE);
        EXPECT_EQ(left->count - before, c.consumed ? 0 : 1);
        // Closing must undo both things that opening did to the column: the buttons show again and
        // the first one takes the focus back.
        if (c.effect == Effect::MAP_CLOSED) {
            EXPECT_TRUE(t->first_button()->has_focus());
            EXPECT_TRUE(t->first_button()->visible);
        }
    }
}

// With this save the order is continue, new game, chapters, quit, and the focus starts on
// continue, so one step down ends on new game and two end on chapters.
TEST_F(TitleTest, ArrowsPadAndStickMoveAVisibleFocus) {
    using engine::GamepadAxis;
    struct Case {
        const char* name;
        bool drop_focus;
        std::vector<InputEvent> events;
        const char* focused;
    };
    // The stick has to return to rest before it counts again: 0.8 then 0.9 is a single step, while
    // 0.8, 0.0, 0.8 makes two. With the focus dropped, the first arrow press does not step; it
    // only brings the focus back to the first button.
    const std::vector<Case> cases = {
        {"down arrow", false, {InputEvent::make_key(Key::DOWN, true)}, Title::NEW_GAME_TEXT},
        {"d-pad down twice", false,
         {InputEvent::make_gamepad_button(GamepadButton::DPAD_DOWN, true),
          InputEvent::make_gamepad_button(GamepadButton::DPAD_DOWN, true)},
         Title::CHAPTERS_TEXT},
        {"one lean of the stick is one step", false,
         {InputEvent::make_gamepad_axis(GamepadAxis::LEFT_Y, 0.8f), InputEvent::make_gamepad_axis(GamepadAxis::LEFT_Y, 0.9f)},
         Title::NEW_GAME_TEXT},
        {"lean, back, lean", false,
         {InputEvent::make_gamepad_axis(GamepadAxis::LEFT_Y, 0.8f), InputEvent::make_gamepad_axis(GamepadAxis::LEFT_Y, 0.0f),
          InputEvent::make_gamepad_axis(GamepadAxis::LEFT_Y, 0.8f)},
         Title::CHAPTERS_TEXT},
        {"an arrow with nothing focused takes the first", true, {InputEvent::make_key(Key::DOWN, true)}, "继续 · 第 8/15 页"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        write_save(SAVE_8_INTRO);
        engine::SceneTree fresh;
        load_default_actions(fresh.service<engine::Input>().action_map());
        auto* t = fresh.root()->add_child(std::make_unique<Title>());
        t->switch_to = [](const std::string&) {};
        fresh.advance(0.0);
        if (c.drop_focus) fresh.service<engine::Gui>().set_focus(nullptr);
        for (const InputEvent& e : c.events) {
            // One frame for each event, so two presses of the d-pad are seen as two steps.
            fresh.service<engine::Input>().feed_event(e);
            fresh.advance(1.0 / 60.0);
        }
        // The cast gives null both when nothing is focused and when the focus is on something
        // other than a button; the assert stops the test before the text is read.
        auto* focused = dynamic_cast<engine::Button*>(fresh.service<engine::Gui>().focused());
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->text, c.focused);
        EXPECT_EQ(t->way(), Title::Way::NONE);
    }
}

TEST_F(TitleTest, AfterAStartTheTitleTakesNoInput) {
    write_save(SAVE_8_INTRO);
    make_title();
    click(title->buttons()[1]); // new game, which clears the save
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(title->way(), Title::Way::NEW_GAME);
    // The scene change is pending; a second press must not start anything again.
    std::ofstream(_path) << SAVE_8_INTRO;
    send(InputEvent::make_key(Key::RETURN, true));
    click(title->buttons()[0]);
    send(InputEvent::make_key(Key::ESCAPE, true));
    EXPECT_EQ(switches.size(), 1u);
    EXPECT_FALSE(tree.quit_requested());
    EXPECT_TRUE(Save::has_save()) << "the second press wiped the save";
}

// There is no save here, so the chapters button is at index 1, right after new game.
TEST_F(TitleTest, MapOpensOverAHiddenColumnAndAClosedMapGivesItBack) {
    make_title();
    EXPECT_EQ(title->chapter_map(), nullptr);
    tree.advance(Title::MAP_BUILD_DELAY + 0.01);
    ASSERT_NE(title->chapter_map(), nullptr) << "built after the delay";
    EXPECT_FALSE(title->chapter_map()->is_open());
    click(title->buttons()[1]); // 选择章节
    EXPECT_TRUE(title->chapter_map()->is_open());
    for (engine::Button* b : title->buttons()) EXPECT_FALSE(b->visible);
    EXPECT_FALSE(title->ink_rings()->is_updating());
    // The phase must be exactly equal after half a second, as rings that are not updating never
    // touch it.
    const double phase = title->ink_rings()->phase();
    tree.advance(0.5);
    EXPECT_EQ(title->ink_rings()->phase(), phase);
    send(InputEvent::make_key(Key::ESCAPE, true));
    EXPECT_FALSE(title->chapter_map()->is_open());
    EXPECT_FALSE(tree.quit_requested());
    // The first Escape is used up by closing the map, so quitting from an open map takes a second
    // press.
    send(InputEvent::make_key(Key::ESCAPE, true));
    EXPECT_TRUE(tree.quit_requested());
}

} // namespace
} // namespace game
