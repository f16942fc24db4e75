// The game scene's menus over a real chapter load: the pause recomputation, the two routers
// over a table of states and events, the settings' levels and cap, the pause menu's ways out,
// and what the HUD and the room counter are told.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/render/viewport.h"
#include "engine/ui/fill_rect.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "src/app/default_actions.h"
#include "src/enemies/enemy_base.h"
#include "src/game/save.h"
#include "src/game/video.h"
#include "src/ui/codex_window.h"
#include "src/ui/control_card.h"
#include "src/ui/hud_glyph.h"
#include "src/ui/menu_button.h"
#include "src/ui/pause_menu.h"
#include "src/ui/relic_choice.h"
#include "src/ui/room_counter.h"
#include "src/ui/rules_panel.h"
#include "src/ui/settings_menu.h"
#include "tests/src/main/main_fixture.h"

namespace game {
namespace {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::InputEvent;
using engine::Key;
using engine::MouseButton;

// Adds input actions, a Gui and a fake display to the shared game-scene fixture. The tests call
// Main's own handlers and then read its open flags, the tree's pause and the music's ducking,
// three things that have to agree.
class MenusTest : public main_test::MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        load_default_actions(tree.service<engine::Input>().action_map());
        tree.service<engine::Gui>();
        // Stands in for the real screen: the first callback ignores its number, the second reports
        // 60 Hz. The tests then do not depend on the machine they run on.
        Video::set_display({[](int) {}, [] { return 60.0; }});
    }
    void TearDown() override {
        MainTest::TearDown();
        // This flag, the video settings and the save overrides are static and outlive the scene.
        // Left set, they would carry one test's choices into the next.
        Main::_fps_chosen = false;
        Video::reset();
        Save::set_inert_for_test(std::nullopt);
        Save::set_path_for_test({});
    }

    /// Chapter 1, room 0 with two guards and a ladle.
    Main* chapter1() {
        Main* m = load([] {
            PagePlan::chapter = 1;
            // Three rooms are planned, but only room 0 has anyone in it: two guards and a ladle.
            // The counter test further down relies on these three enemies and on their order.
            std::vector<RoomPlan> plans(3);
            plans[0].guards = {{300, 200}, {800, 420}};
            plans[0].ladles = {{600, 300}};
            Main::plans_override = plans;
        });
        h.frames(2);
        return m;
    }

    /// Closes whatever is open, the same way the player would leave it.
    void clear_all(Main* m) {
        if (m->_card.get() && m->_card->is_open()) m->_card->close();
        // Toggles are called only when their flag is set, since toggling a closed panel would open
        // it.
        if (m->_rules_open) m->_toggle_rules();
        if (m->_codex_open) m->_close_codex();
        if (m->_settings_open) m->_close_settings();
        if (m->_pause_open) m->_toggle_pause();
        // The relic choice is left by taking its first offer, so this step ends the choice as a
        // pick would.
        if (m->_choice->is_open()) m->_choice->choose(0);
        m->_sync_paused();
        // Focus left on a button of a closed menu would change what the next pad event does.
        if (engine::Gui* g = tree.find_service<engine::Gui>()) g->set_focus(nullptr);
        // The stick's lean is remembered so that one lean counts as one press. Without this reset,
        // a later case's lean would pass for the same one.
        m->_stick_out = 0;
    }

    // Names what is open, joined in a fixed order, for example "card+pause" when the card lies
    // over the pause menu. The expected strings in the tables must use the same order, and "run"
    // means that nothing is open.
    std::string state(Main* m) const {
        std::string s;
        auto add = [&](bool on, const char* n) {
            if (!on) return;
            if (!s.empty()) s += "+";
            s += n;
        };
        add(m->_card->is_open(), "card");
        add(m->_rules_open, "rules");
        add(m->_codex_open, "codex");
        add(m->_settings_open, "settings");
        add(m->_pause_open, "pause");
        add(m->_choice->is_open(), "choice");
        return s.empty() ? "run" : s;
    }

    /// One event through the router that serves it now, with its actions filled in as Input would.
    bool route(Main* m, InputEvent e) {
        // apply() fills in the actions and hands the event back, so it reaches the router directly
        // and no frame runs. The tree's pause at this moment decides which router gets it.
        e = tree.service<engine::Input>().apply(std::move(e));
        return tree.is_paused() ? m->_route_paused_input(e) : m->_route_running_input(e);
    }
};

// --- the recomputation ---------------------------------------------------------------------------

TEST_F(MenusTest, PausedAndDuckedExactlyWhileSomethingIsOpen) {
    Main* m = chapter1();
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing and receive the
        // scene as their argument.
        void (*open)(Main*);
        bool ducked_before_recompute; // an overlay that pauses itself leaves the music alone
    };
    const Case cases[] = {
        {"pause", [](Main* x) { x->_toggle_pause(); }, true},
        {"settings", [](Main* x) { x->_toggle_pause(), x->_open_settings(); }, true},
        {"codex", [](Main* x) { x->_open_codex(); }, true},
        {"rules", [](Main* x) { x->_toggle_rules(); }, true},
        {"card", [](Main* x) { x->_open_control_card(); }, false},
        {"choice", [](Main* x) { x->_choice->open(0); }, false},
    };
    // The baseline: without it, a scene that started paused or ducked would make the loop's first
    // checks meaningless.
    EXPECT_FALSE(tree.is_paused());
    EXPECT_FALSE(Music::ducked());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(m);
        EXPECT_TRUE(tree.is_paused());
        // Read before the recomputation on purpose. The card and the choice have paused the tree
        // by now but the music still plays at full level, until _sync_paused() brings the two
        // together.
        EXPECT_EQ(Music::ducked(), c.ducked_before_recompute);
        m->_sync_paused();
        EXPECT_TRUE(tree.is_paused());
        EXPECT_TRUE(Music::ducked());
        clear_all(m);
        EXPECT_FALSE(tree.is_paused()) << "every close recomputes";
        EXPECT_FALSE(Music::ducked());
    }
    // The card over the pause menu: closing it leaves the menu and the pause.
    m->_toggle_pause();
    // Two things are open now. The pause belongs to whatever is still open, so closing the upper
    // one must not let the game run.
    m->_open_control_card();
    m->_card->close();
    EXPECT_TRUE(m->_pause_open && m->_pause->shown());
    EXPECT_TRUE(tree.is_paused());
    EXPECT_TRUE(Music::ducked());
}

TEST_F(MenusTest, NothingOpensOnceTheEscapeIsDone) {
    Main* m = chapter1();
    // Set by hand, which spares the test playing the escape through. Every way of opening a menu
    // tried below has to respect it.
    m->_escape_done = true;
    m->_toggle_pause();
    m->_open_codex();
    m->_toggle_rules();
    m->_open_control_card();
    EXPECT_EQ(state(m), "run");
    EXPECT_FALSE(route(m, InputEvent::make_back_request()));
    EXPECT_FALSE(tree.is_paused());
}

// --- the routers -----------------------------------------------------------------------------------

enum class S { RUN, PAUSE, SETTINGS, CODEX, RULES, CARD, CARD_ON_PAUSE, CHOICE };

// The event is built by a function, so each case gets a fresh one that no earlier routing has
// changed.
struct Ev {
    const char* name;
    InputEvent (*make)();
};

// The order is part of the tables below: the answer at position k of a Row belongs to the event at
// position k here. A new event needs a new answer in every row, at the same place.
const Ev EVENTS[] = {
    {"H", [] { return InputEvent::make_key(Key::H, true); }},
    {"H repeat", [] { return InputEvent::make_key(Key::H, true, true); }},
    {"H release", [] { return InputEvent::make_key(Key::H, false); }},
    {"Esc", [] { return InputEvent::make_key(Key::ESCAPE, true); }},
    {"Esc repeat", [] { return InputEvent::make_key(Key::ESCAPE, true, true); }},
    {"C", [] { return InputEvent::make_key(Key::C, true); }},
    {"wheel",
     [] {
         return InputEvent::make_mouse_button(MouseButton::WHEEL_DOWN, true, {640, 360});
     }},
    {"click",
     [] {
         return InputEvent::make_mouse_button(MouseButton::LEFT, true, {20, 20});
     }},
    {"tap",
     [] {
         return InputEvent::make_touch(0, true, {20, 20});
     }},
    {"pad A", [] { return InputEvent::make_gamepad_button(GamepadButton::A, true); }},
    {"pad B", [] { return InputEvent::make_gamepad_button(GamepadButton::B, true); }},
    {"pad Start", [] { return InputEvent::make_gamepad_button(GamepadButton::START, true); }},
    {"stick", [] { return InputEvent::make_gamepad_axis(GamepadAxis::LEFT_Y, 0.9f); }},
    {"back", [] { return InputEvent::make_back_request(); }},
};

struct Row {
    S from;
    // One answer per event above: handled, and the state after.
    std::vector<std::pair<bool, const char*>> after;
};

TEST_F(MenusTest, EachRouterServesTheFirstOpenThingAndMarksWhatItUsed) {
    using P = std::pair<bool, const char*>;
    // Read a row against EVENTS. In the CARD row, H, Esc, C, the wheel, a click, a tap and the
    // pad's buttons all close the card, while repeats, releases, the stick and the back request
    // leave it. In the CHOICE row nothing is handled, so those events stay free for the choice
    // itself.
    const Row rows[] = {
        {S::RUN,
         {P{true, "rules"}, P{false, "run"}, P{false, "run"}, P{true, "pause"}, P{false, "run"},
          P{true, "codex"}, P{false, "run"}, P{false, "run"}, P{false, "run"}, P{false, "run"},
          P{false, "run"}, P{true, "pause"}, P{false, "run"}, P{true, "pause"}}},
        {S::PAUSE,
         {P{false, "pause"}, P{false, "pause"}, P{false, "pause"}, P{true, "run"}, P{false, "pause"},
          P{false, "pause"}, P{false, "pause"}, P{false, "pause"}, P{false, "pause"}, P{false, "pause"},
          P{true, "run"}, P{true, "run"}, P{true, "pause"}, P{true, "run"}}},
        {S::SETTINGS,
         {P{false, "settings+pause"}, P{false, "settings+pause"}, P{false, "settings+pause"},
          P{true, "pause"}, P{false, "settings+pause"}, P{false, "settings+pause"},
          P{false, "settings+pause"}, P{false, "settings+pause"}, P{false, "settings+pause"},
          P{false, "settings+pause"}, P{true, "pause"}, P{true, "pause"}, P{true, "settings+pause"},
          P{true, "settings"}}},
        {S::CODEX,
         {P{false, "codex"}, P{false, "codex"}, P{false, "codex"}, P{true, "run"}, P{false, "codex"},
          P{true, "run"}, P{false, "codex"}, P{false, "codex"}, P{false, "codex"}, P{false, "codex"},
          P{true, "run"}, P{true, "run"}, P{true, "codex"}, P{false, "codex"}}},
        {S::RULES,
         {P{true, "run"}, P{false, "rules"}, P{false, "rules"}, P{true, "run"}, P{false, "rules"},
          P{false, "rules"}, P{false, "rules"}, P{false, "rules"}, P{false, "rules"}, P{false, "rules"},
          P{true, "run"}, P{true, "run"}, P{false, "rules"}, P{false, "rules"}}},
        {S::CARD,
         {P{true, "run"}, P{false, "card"}, P{false, "card"}, P{true, "run"}, P{false, "card"},
          P{true, "run"}, P{true, "run"}, P{true, "run"}, P{true, "run"}, P{true, "run"}, P{true, "run"},
          P{true, "run"}, P{false, "card"}, P{false, "card"}}},
        {S::CARD_ON_PAUSE,
         {P{true, "pause"}, P{false, "card+pause"}, P{false, "card+pause"}, P{true, "pause"},
          P{false, "card+pause"}, P{true, "pause"}, P{true, "pause"}, P{true, "pause"}, P{true, "pause"},
          P{true, "pause"}, P{true, "pause"}, P{true, "pause"}, P{false, "card+pause"}, P{true, "card"}}},
        {S::CHOICE,
         {P{false, "choice"}, P{false, "choice"}, P{false, "choice"}, P{false, "choice"}, P{false, "choice"},
          P{false, "choice"}, P{false, "choice"}, P{false, "choice"}, P{false, "choice"}, P{false, "choice"},
          P{false, "choice"}, P{false, "choice"}, P{false, "choice"}, P{false, "choice"}}},
    };
    Main* m = chapter1();
    for (const Row& row : rows) {
        // The answers are a vector of free length, so a missing one would compile and then be read
        // past the end. This check stops the test first.
        ASSERT_EQ(row.after.size(), std::size(EVENTS));
        for (size_t k = 0; k < row.after.size(); ++k) {
            // The previous event may have opened or closed something, so each pair of state and
            // event starts from a clean scene.
            clear_all(m);
            switch (row.from) {
            case S::RUN:
                break;
            case S::PAUSE:
                m->_toggle_pause();
                break;
            case S::SETTINGS:
                // Settings are reached through the pause menu, so both are open and the state
                // reads "settings+pause".
                m->_toggle_pause(), m->_open_settings();
                break;
            case S::CODEX:
                m->_open_codex();
                break;
            case S::RULES:
                m->_toggle_rules();
                break;
            case S::CARD:
                m->_open_control_card();
                break;
            case S::CARD_ON_PAUSE:
                m->_toggle_pause(), m->_open_control_card();
                break;
            case S::CHOICE:
                m->_choice->open(0);
                break;
            }
            // Taken before routing, because the trace should show the state the event arrived in.
            const std::string before = state(m);
            const bool handled = route(m, EVENTS[k].make());
            SCOPED_TRACE(before + " ← " + EVENTS[k].name);
            EXPECT_EQ(handled, row.after[k].first);
            EXPECT_EQ(state(m), row.after[k].second);
            // Holds for every pair in the table, in both directions: paused when something is
            // open, running when nothing is.
            EXPECT_EQ(tree.is_paused(), state(m) != "run") << "never paused with nothing open";
        }
    }
}

TEST_F(MenusTest, ThroughTheTreeOnePressIsServedOnce) {
    Main* m = chapter1();
    engine::Input& in = tree.service<engine::Input>();
    // Unlike route(), this sends the event through Input and one whole frame, so both routers get
    // their chance at it. Closing a panel unpauses the tree in the middle of that frame, and the
    // running router must not then take the same press and open the panel again.
    auto press = [&](InputEvent e) {
        in.feed_event(std::move(e));
        h.frames(1);
        return state(m);
    };
    EXPECT_EQ(press(InputEvent::make_key(Key::H, true)), "rules");
    EXPECT_EQ(press(InputEvent::make_key(Key::H, true)), "run") << "the closing H does not reopen it";
    EXPECT_EQ(press(InputEvent::make_key(Key::ESCAPE, true)), "pause");
    // The button is pressed directly, so the card opens over the menu with no input event
    // involved.
    m->_pause->button(PauseMenu::CONTROLS)->press();
    EXPECT_EQ(state(m), "card+pause");
    EXPECT_EQ(press(InputEvent::make_key(Key::ESCAPE, true)), "pause") << "Esc closes only the card";
    EXPECT_EQ(press(InputEvent::make_key(Key::ESCAPE, true)), "run");
    EXPECT_EQ(press(InputEvent::make_key(Key::C, true)), "codex");
    EXPECT_EQ(press(InputEvent::make_key(Key::C, true)), "run");
    EXPECT_FALSE(tree.is_paused());
    EXPECT_FALSE(Music::ducked());
}

TEST_F(MenusTest, ThePadFocusesTheFirstButtonAndTheKeysStillStepTheCap) {
    Main* m = chapter1();
    m->_toggle_pause();
    engine::Gui& gui = tree.service<engine::Gui>();
    EXPECT_FALSE(route(m, InputEvent::make_key(Key::DOWN, true))) << "keys do not focus";
    EXPECT_EQ(gui.focused(), nullptr);
    // The pad has no pointer, so its first direction only gives focus to the first button and does
    // not step past it.
    EXPECT_TRUE(route(m, InputEvent::make_gamepad_button(GamepadButton::DPAD_DOWN, true)));
    EXPECT_EQ(gui.focused(), m->_pause->button(PauseMenu::RESUME));
    // Under the card the menu lets go of focus and takes none.
    m->_open_control_card();
    EXPECT_EQ(gui.focused(), nullptr);
    EXPECT_FALSE(m->_pause->focus_first());
    m->_card->close();
    // With the card gone, the menu may take focus again. The refusal just above held only while it
    // was covered.
    EXPECT_TRUE(m->_pause->focus_first());

    m->_pause->button(PauseMenu::SETTINGS)->press();
    ASSERT_TRUE(m->_settings_open);
    // The starting cap is remembered and not written as a number: one step left must change it and
    // one step right must bring it back.
    const int cap = Video::current();
    EXPECT_TRUE(route(m, InputEvent::make_key(Key::LEFT, true)));
    EXPECT_NE(Video::current(), cap);
    EXPECT_TRUE(route(m, InputEvent::make_key(Key::RIGHT, true)));
    EXPECT_EQ(Video::current(), cap);
    EXPECT_FALSE(route(m, InputEvent::make_key(Key::RIGHT, true, true))) << "a repeat steps nothing";
    // The stick, unlike the arrow keys, first gives the settings focus.
    EXPECT_TRUE(route(m, InputEvent::make_gamepad_axis(GamepadAxis::LEFT_X, -0.8f)));
    EXPECT_TRUE(m->_settings->holds_focus());
    // The stick has not returned to the centre since the last event, so leaning further is still
    // the same press.
    EXPECT_FALSE(route(m, InputEvent::make_gamepad_axis(GamepadAxis::LEFT_X, -0.9f)))
        << "one lean, one press";
}

// --- settings ---------------------------------------------------------------------------------------

TEST_F(MenusTest, ASliderPulledBelowTheServicesRangeSpringsBack) {
    Main* m = chapter1();
    m->_toggle_pause();
    m->_open_settings();
    for (const auto row : {SettingsMenu::SOUND, SettingsMenu::MUSIC}) {
        // The slider accepts -55, but the service keeps no less than -40. Slider and label must
        // then show what the service kept, or the menu would promise a level that is not playing.
        m->_settings->slider(row)->set_value(-55.0f);
        const float level = row == SettingsMenu::SOUND ? Sfx::get_bus_db() : Music::music_db();
        EXPECT_EQ(level, -40.0f);
        EXPECT_EQ(m->_settings->slider(row)->value(), -40.0f);
        EXPECT_EQ(m->_settings->value_label(row)->text, "-40 dB");
        // A value inside the range is taken as it is, which also shows that the row still works
        // after springing back.
        m->_settings->slider(row)->set_value(-12.0f);
        EXPECT_EQ(m->_settings->value_label(row)->text, "-12 dB");
    }
    // Cutting drops the fraction on both sides of zero: -0.7 becomes 0, without a minus sign, and
    // 5.9 becomes 5.
    EXPECT_EQ(SettingsMenu::db_text(-0.7f), "0 dB") << "cut toward 0";
    EXPECT_EQ(SettingsMenu::db_text(5.9f), "5 dB");
}

TEST_F(MenusTest, AChosenCapOutlastsTheReloadAndTheScreensRateOnlyFillsIn) {
    // Replaces the 60 Hz display from SetUp. It must come before chapter1(), since the cap is
    // filled in while the scene loads.
    Video::set_display({[](int) {}, [] { return 29.0; }});
    Main* m = chapter1();
    EXPECT_EQ(Video::current(), 30) << "nothing chosen yet: the cap nearest the screen";
    m->_cycle_fps(1);
    EXPECT_EQ(Video::current(), 60);
    EXPECT_EQ(m->_settings->fps_label()->text, Video::label_of(60));
    // The node is freed only when the frame runs. The fixture's pointer is then cleared so that
    // nothing touches the old scene before the next load.
    main_node->free_later();
    h.frames(1);
    main_node = nullptr;
    m = chapter1();
    // The screen still reports 29 Hz, which would give 30 again. That the cap stays at 60 shows
    // the choice wins over the screen.
    EXPECT_EQ(Video::current(), 60) << "the player's choice is kept";
}

// --- the ways out ----------------------------------------------------------------------------------

TEST_F(MenusTest, RestartRunsTheGameUnduckedUnderThePageTear) {
    int reloads = 0;
    // The hook counts the reload instead of letting it happen. It refers to a local variable, so
    // it is taken away again at the end of the test.
    Main::reload_hook = [&] { ++reloads; };
    Main* m = chapter1();
    m->_toggle_pause();
    m->_pause->button(PauseMenu::RESTART)->press();
    // Checked before any time has passed: the press itself has to unpause and restore the music,
    // not the reload that follows.
    EXPECT_FALSE(tree.is_paused());
    EXPECT_FALSE(Music::ducked());
    EXPECT_FALSE(m->_pause_open || m->_pause->shown());
    // Long enough for the page tear to finish and ask for its reload, and the count of one shows
    // that it asks only once.
    h.run_for(1.5);
    EXPECT_EQ(reloads, 1);
    Main::reload_hook = nullptr;
}

TEST_F(MenusTest, QuitWithAFailedSaveAsksAgainAndAnInertSaveQuitsAtOnce) {
    const std::string dir = test_env::scratch_path("save_is_a_folder");
    // Putting a folder where the save file should go makes writing fail on any machine, without
    // changing permissions.
    std::filesystem::create_directories(dir);
    Save::set_inert_for_test(false);
    Save::set_path_for_test(dir); // a folder cannot be replaced by the file
    Main* m = chapter1();
    m->_toggle_pause();
    MenuButton* quit = m->_pause->button(PauseMenu::QUIT);
    // The first press tries to save, fails, and turns the button into a question. The player stays
    // in the menu and can still go back.
    quit->press();
    EXPECT_FALSE(tree.quit_requested());
    EXPECT_EQ(quit->text, PauseMenu::QUIT_FAILED);
    EXPECT_TRUE(tree.is_paused()) << "still in the menu";
    // The second press on the same button quits even though the save has not succeeded.
    quit->press();
    EXPECT_TRUE(tree.quit_requested());
    EXPECT_FALSE(tree.is_paused());
}

TEST_F(MenusTest, QuitWhileInertQuitsOnTheFirstPress) {
    // An inert save has no failure to report, so there is nothing to ask about and one press is
    // enough.
    Save::set_inert_for_test(true);
    Main* m = chapter1();
    m->_toggle_pause();
    m->_pause->button(PauseMenu::QUIT)->press();
    EXPECT_TRUE(tree.quit_requested());
}

TEST_F(MenusTest, BackToTheTitleClearsTheRelicsAndUnpauses) {
    Main* m = chapter1();
    // Without a relic in hand, the empty list checked below would prove nothing.
    RunState::grant(std::string(RunState::KINDS[0]));
    m->_toggle_pause();
    m->_menu_title();
    EXPECT_TRUE(RunState::owned().empty());
    EXPECT_FALSE(tree.is_paused());
    EXPECT_FALSE(Music::ducked());
}

// --- the HUD's feed ---------------------------------------------------------------------------------

TEST_F(MenusTest, TheCounterKeepsAGoneEnemysDotInPlaceAndTheHudIsAnchoredToThePaper) {
    Main* m = chapter1();
    ASSERT_NE(m->_counter.get(), nullptr);
    ASSERT_NE(m->_status.get(), nullptr);
    // In the default view the paper's corner lies at (64, 36), and the status sits 12 px right of
    // it and 60 px below.
    EXPECT_EQ(m->_status->anchor(), engine::Vec2(76.0f, 96.0f));
    const auto& dots = m->_counter->dots();
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_TRUE(m->_counter->visible);
    for (const auto& d : dots)
        EXPECT_TRUE(d.alive);
    EXPECT_FALSE(dots[0].color.is_equal_approx(dots[2].color)) << "a guard and a ladle differ";
    // The tints run parallel to the dots, so index 1 is the second guard in both lists.
    ASSERT_EQ(m->_room_tints.size(), 3u);
    m->_room_tints[1].node->free_later();
    h.frames(2);
    // The count stays at three. Were the dot removed, the ladle's would slide into the guard's
    // place and the row would jump.
    ASSERT_EQ(m->_counter->dots().size(), 3u);
    EXPECT_TRUE(m->_counter->dots()[0].alive);
    EXPECT_FALSE(m->_counter->dots()[1].alive) << "the gone guard's ring stays in its place";
    EXPECT_TRUE(m->_counter->dots()[2].alive);

    const HudGlyph::Report& r = m->_status->last_report();
    EXPECT_EQ(r.page, 1);
    EXPECT_EQ(r.total, 15);
    EXPECT_EQ(r.phase, 1);
    EXPECT_EQ(r.room_count, 3);
    EXPECT_EQ(r.cur_room, 0);

    // Paused, nothing is reported: the HUD shows the last report.
    m->_toggle_pause();
    // This guard is really gone after the two frames, yet its dot must still read alive, because
    // the feed rests while the tree is paused.
    m->_room_tints[0].node->free_later();
    h.frames(2);
    EXPECT_TRUE(m->_counter->dots()[0].alive);
}

TEST_F(MenusTest, AResizeReanchorsTheHudAndStretchesTheDimsButLeavesTheCard) {
    Main* m = chapter1();
    // Measured before the resize, to be compared with the card as it stands when opened
    // afterwards.
    const engine::Rect card = m->_card->card_rect();
    m->_toggle_pause();
    h.frames(1);
    auto& vp = tree.service<engine::Viewport>();
    vp.set_stretch_expand(true);
    vp.set_window_size(2400, 1080);
    h.frames(1);
    const engine::Rect view = vp.view_rect();
    // Makes sure that the view really grew wider. In an unchanged view the checks below would pass
    // without testing anything.
    ASSERT_GT(view.size.x, 1300.0f);
    // The paper stays centred, so half of the space left over lies on each side of it.
    const engine::Vec2 paper = (view.size - Main::ROOM) * 0.5f;
    EXPECT_EQ(m->_status->anchor(), paper + engine::Vec2(12.0f, 60.0f));
    // The counter hangs from the paper's right edge, 22 px inside its 1152 px width, and so moves
    // with the paper and not with the screen.
    EXPECT_NEAR(m->_counter->drawing()->right_edge, paper.x + 1152.0f - 22.0f, 1e-3f);
    EXPECT_NEAR(m->_counter->drawing()->anchor.y, paper.y + 35.0f, 1e-3f);
    EXPECT_EQ(m->_pause->dim()->rect(), view) << "no strip of the screen goes undimmed";
    m->_open_control_card();
    h.frames(1);
    EXPECT_EQ(m->_card->card_rect(), card) << "the card stays where it was laid out";
    // Only the shade behind the card follows the new view, while the card itself keeps its
    // rectangle.
    EXPECT_EQ(m->_card->dimmer()->rect(), view);
}

TEST_F(MenusTest, TheEscapeRunReportsTheFixedStatus) {
    Main* m = load([] {
        PagePlan::escape = true;
        PagePlan::chapter = 5;
    });
    h.frames(3);
    ASSERT_NE(m->_status.get(), nullptr);
    const HudGlyph::Report& r = m->_status->last_report();
    // The escape has no numbered pages or rooms, so these fields carry zeros and an empty weapon
    // name, while the fuel reads full and the weapon count is 1.
    EXPECT_EQ(r.page, 0);
    EXPECT_EQ(r.total, 0);
    EXPECT_EQ(r.weapon, "");
    EXPECT_EQ(r.weapon_count, 1);
    EXPECT_EQ(r.aero_fuel, 1.0f);
    EXPECT_EQ(r.phase, 0);
    EXPECT_EQ(r.room_count, 0);
    // With no rooms to count, the counter is hidden altogether and not drawn empty.
    EXPECT_FALSE(m->_counter->visible);
}

} // namespace
} // namespace game
