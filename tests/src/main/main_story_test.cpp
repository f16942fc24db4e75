// The game scene's hand-offs: the boss room's entry from its clear to the fight, a chapter's win
// with its save, farewell, banner and tear, deaths during the entry, the banner's replacement
// and the fog blind's rate.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input_event.h"
#include "src/audio/music.h"
#include "src/enemies/enemy_base.h"
#include "src/game/page_story.h"
#include "src/game/save.h"
#include "src/main/boss_entrance.h"
#include "src/player/player.h"
#include "src/ui/control_card.h"
#include "src/ui/hud_glyph.h"
#include "src/ui/room_counter.h"
#include "src/ui/relic_choice.h"
#include "src/visual/page_tear.h"
#include "tests/src/main/main_fixture.h"

namespace game {
namespace {

using Phase = Main::Phase;
// The wait tests stop two of these frames before a delay ends and then run three more, so their
// second check falls one frame past it.
constexpr double F = test_support::HeadlessTree::FRAME;

// Escape as the input layer hands it on: the key with the action it presses.
engine::InputEvent esc() {
    engine::InputEvent e = engine::InputEvent::make_key(engine::Key::ESCAPE, true);
    // The tests pass this event straight to a scene's input(), so the action is filled in here by
    // hand.
    e.actions = {engine::ActionHit{"ui_cancel", true, 1.0f}};
    return e;
}

// Fixture for the tests that end in a save or a reload: saves go to a scratch file, and calls of
// the reload hook are counted so that a test can go on looking at the scene afterwards.
class MainStory : public main_test::MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        reloads = 0;
        Main::reload_hook = [this] { ++reloads; };
        Save::set_path_for_test(test_env::scratch_path("story_save.json"));
        // The same file name serves each test of the fixture, so whatever an earlier one saved is
        // cleared first.
        Save::clear();
    }
    void TearDown() override {
        // The hook is static and captures this fixture, so it must be dropped before the fixture
        // is destroyed.
        Main::reload_hook = nullptr;
        MainTest::TearDown();
        Save::set_path_for_test("");
    }

    /// Chapter `chapter` with one guard a room, started in the boss room.
    Main* boss_room(int chapter = 1) {
        RoomPlan one;
        one.guards = {{900, 500}};
        // The plans and the start room are set before load(), so that the scene is built from
        // them.
        Main::plans_override = std::vector<RoomPlan>{one, one, one};
        Main::dev_start_room = Main::BOSS_ROOM;
        Main* m = load([chapter] {
            PagePlan::chapter = chapter;
            PagePlan::page = PagePlan::chapter_first_page(chapter);
        });
        h.frames(2);
        return m;
    }

    /// Kills the room, waits out the hold and the repaint and picks the first card.
    void clear_and_pick(Main* m) {
        // Only the current room's guards go; those of the other two rooms stay. The ASSERT below
        // returns from this helper alone, so a caller has to check HasFatalFailure() before it
        // goes on.
        for (engine::Node* n : tree.group_members("enemy"))
            if (static_cast<EnemyBase*>(n)->room_index == m->_room) n->free_later();
        h.run_for(Main::CLEAR_HOLD + Main::REPAINT_TIME + 0.1);
        RelicChoice* card = m->_choice.get();
        ASSERT_TRUE(card && card->is_open());
        card->choose(0);
        // The entry starts from this pick, so the waits in the callers count from here.
        h.frames(1);
    }

    // Null both when no scene runs and when the running one is not a BossCutscene.
    BossCutscene* cutscene(Main* m) { return dynamic_cast<BossCutscene*>(m->_cutscene.get()); }

    int reloads = 0;
};

TEST_F(MainStory, TheBossRoomEntryRunsFromTheClearToTheFight) {
    Main* m = boss_room(1);
    ASSERT_EQ(m->_room, Main::BOSS_ROOM);
    Player* hero = m->_player.get();
    ASSERT_NE(hero, nullptr);
    clear_and_pick(m);
    ASSERT_FALSE(HasFatalFailure());

    // The room is sealed and the page closes over it.
    EXPECT_TRUE(m->_boss_intro);
    EXPECT_FALSE(m->_boss_ready);
    // The seal shows as an absence: no lock left in the list names the boss room on either side.
    // Before the pick such locks do exist, as AClearedBossRoomKeepsItsDoorsShutUntilTheSeal
    // checks.
    for (const Main::DoorLock& d : m->_door_locks) {
        EXPECT_NE(d.room, Main::BOSS_ROOM);
        EXPECT_NE(d.to, Main::BOSS_ROOM);
    }
    EXPECT_FALSE(hero->is_fixed_updating()) << "held from the room's entry on";
    ASSERT_NE(m->_page_layer.get(), nullptr);
    // The scene must wait until the page has closed.
    EXPECT_EQ(cutscene(m), nullptr);

    // Once closed, the chapter's boss scene plays the first time; a skip leaves no end point.
    h.run_for(PageTear::CLOSE_HOLD + PageTear::CLOSE_DURATION + 0.05);
    BossCutscene* cs = cutscene(m);
    ASSERT_NE(cs, nullptr);
    EXPECT_FALSE(tree.is_paused()) << "a boss scene plays with the game running";
    h.run_for(0.2);
    cs->input(esc());
    h.frames(2);
    EXPECT_EQ(m->_cutscene.get(), nullptr);
    EXPECT_TRUE(BossCutscene::has(1));
    // The skip ends the scene and brings the boss, but the intro goes on: the boss stands there
    // while she is still held.
    EnemyBase* boss = m->_boss.get();
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->in_group("boss"));
    const engine::Rect room{m->_rooms->origin(m->_room), Main::ROOM};
    // The skipped scene gave no end point, so the expected place is worked out with nullopt, from
    // the room and where she stands.
    const engine::Vec2 corner = boss_spawn_point(room, std::nullopt, hero->global_position());
    EXPECT_LT((boss->global_position() - corner).length(), 8.0f) << "in the inset corner farthest from her";
    EXPECT_TRUE(m->_boss_intro);

    // 1.1 s later the fight starts: she moves again and the page is gone.
    h.run_for(Main::BOSS_INTRO_TIME + 0.05);
    EXPECT_FALSE(m->_boss_intro);
    EXPECT_TRUE(hero->is_fixed_updating());
    EXPECT_EQ(m->_page_layer.get(), nullptr);
    EXPECT_EQ(m->_phase, Phase::BOSS);
    // One more second shows that the fight does not end by itself while the boss lives.
    h.run_for(1.0);
    EXPECT_EQ(m->_phase, Phase::BOSS) << "the boss still stands";

    // The boss gone, the chapter is won and saved on the boss room's page.
    boss->free_later();
    h.frames(2);
    EXPECT_EQ(m->_phase, Phase::VICTORY);
    // Set as soon as the chapter is won, long before the reload itself: the count is still 0 after
    // the farewell and again when the tear begins.
    EXPECT_TRUE(m->_reloading);
    // The chapter is given as 1 rather than read from PagePlan::chapter, which has moved on to 2
    // by the time the banner is compared with this page.
    const int boss_page = PagePlan::page_of_room(1, Main::BOSS_ROOM);
    EXPECT_EQ(Save::read().value("page", -1), boss_page);
    ASSERT_NE(cutscene(m), nullptr) << "chapter 1 has a farewell";
    EXPECT_TRUE(cutscene(m)->victory);

    // Skipped, the farewell hands over to the win: the banner, the next chapter, the tear.
    h.run_for(Main::VICTORY_GRACE + 0.1);
    cutscene(m)->input(esc());
    h.frames(2);
    EXPECT_EQ(m->_cutscene.get(), nullptr);
    EXPECT_EQ(m->banner_text(), std::string(PageStory::clear(boss_page)));
    EXPECT_FLOAT_EQ(m->banner_alpha(), 1.0f);
    EXPECT_EQ(PagePlan::chapter, 2);
    EXPECT_TRUE(Save::first_clear());
    EXPECT_EQ(reloads, 0);
    h.run_for(Main::WIN_HOLD + 0.05);
    EXPECT_TRUE(m->_tearing);
    EXPECT_EQ(reloads, 0) << "the page tears first";
    h.run_for(PageTear::HOLD + PageTear::DURATION + 0.05);
    EXPECT_EQ(reloads, 1);
    h.run_for(1.0);
    EXPECT_EQ(reloads, 1) << "one tear per load";
}

TEST_F(MainStory, ASeenBossSceneIsSkippedAndTheBossComesAtOnce) {
    // Marked before the scene loads, so the entry finds it already seen. After the same wait as in
    // the full entry test, the boss stands there with no scene in between.
    BossCutscene::mark(1);
    Main* m = boss_room(1);
    clear_and_pick(m);
    ASSERT_FALSE(HasFatalFailure());
    h.run_for(PageTear::CLOSE_HOLD + PageTear::CLOSE_DURATION + 0.05);
    EXPECT_EQ(cutscene(m), nullptr);
    EXPECT_NE(m->_boss.get(), nullptr);
}

// A death at each moment of the entry: the reset voids it, and nothing of it comes back later.
struct EntryDeath {
    const char* name;
    double after_pick; // s
};

// The times rely on the closing, CLOSE_HOLD + CLOSE_DURATION, ending between 0.2 and 0.8 s. If
// those constants change, check that both deaths still fall in the moments they are named for.
const EntryDeath ENTRY_DEATHS[] = {
    {"page closing", 0.2},
    {"boss scene", 0.8},
};

// MainStory already brings the gtest base class, so only the parameter interface is added.
class MainEntryDeath : public MainStory, public ::testing::WithParamInterface<EntryDeath> {};

TEST_P(MainEntryDeath, TheResetVoidsTheEntry) {
    Main* m = boss_room(1);
    clear_and_pick(m);
    ASSERT_FALSE(HasFatalFailure());
    h.run_for(GetParam().after_pick);
    Player* hero = m->_player.get();
    // Ten times her full health, so that the one blow kills.
    hero->take_damage(hero->max_hp * 10.0f);
    h.run_for(Main::RESET_DELAY + 0.05);
    EXPECT_EQ(m->_phase, Phase::CLEAR);
    EXPECT_EQ(m->_cutscene.get(), nullptr);
    EXPECT_EQ(m->_page_layer.get(), nullptr);
    EXPECT_FALSE(BossCutscene::has(1)) << "a scene cut short is not seen";
    // Long enough for a timer left over from the entry to run out and show itself by a boss or a
    // new hold.
    h.run_for(3.0);
    EXPECT_EQ(m->_boss.get(), nullptr);
    EXPECT_EQ(tree.group_members("boss").size(), 0u);
    EXPECT_FALSE(m->_boss_intro);
    EXPECT_TRUE(hero->is_fixed_updating());
}

INSTANTIATE_TEST_SUITE_P(Moments, MainEntryDeath, ::testing::ValuesIn(ENTRY_DEATHS),
                         [](const ::testing::TestParamInfo<EntryDeath>& i) {
                             // gtest allows no spaces in a test name, so "page closing" becomes
                             // "page_closing".
                             std::string n = i.param.name;
                             for (char& c : n)
                                 if (c == ' ') c = '_';
                             return n;
                         });

TEST_F(MainStory, AClearedBossRoomKeepsItsDoorsShutUntilTheSeal) {
    Main* m = boss_room(1);
    for (engine::Node* n : tree.group_members("enemy"))
        if (static_cast<EnemyBase*>(n)->room_index == m->_room) n->free_later();
    h.frames(3);
    // Without this flag the test would pass with no lock to look at.
    bool any = false;
    for (const Main::DoorLock& d : m->_door_locks)
        if (d.room == Main::BOSS_ROOM) {
            any = true;
            EXPECT_TRUE(m->_door_is_locked(d));
        }
    EXPECT_TRUE(any);
}

// --- the prologue and a chapter's start -------------------------------------------------------

TEST_F(MainStory, ThePrologueRunsStoryFallCardWaitRosesAndDoorInOrder) {
    Main* m = load([] { PagePlan::prologue = true; });
    h.frames(1);
    BossCutscene* story = cutscene(m);
    ASSERT_NE(story, nullptr) << "a new run opens on its story";
    // The story pauses the tree, unlike a chapter's boss scene, which plays with the game running.
    EXPECT_TRUE(tree.is_paused());
    EXPECT_FALSE(Music::ducked()) << "the story is read over the music at its own level";
    Player* hero = m->_player.get();
    EXPECT_FALSE(hero->is_fixed_updating());

    h.run_for(0.5);
    story->input(esc());
    h.frames(2);
    EXPECT_EQ(m->_cutscene.get(), nullptr);
    // The prologue's story is kept under 0, the boss scenes under their chapter's number. A skip
    // counts as seen; a death in mid-scene does not.
    EXPECT_TRUE(BossCutscene::has(0));
    EXPECT_FALSE(tree.is_paused());
    ASSERT_NE(m->_drop_intro.get(), nullptr) << "then the fall";
    EXPECT_FALSE(hero->is_fixed_updating());
    ASSERT_TRUE(m->_status.get() && m->_counter.get());
    EXPECT_FALSE(m->_status->visible) << "no HUD in the fall";
    EXPECT_FALSE(m->_counter->visible);

    // The replay test puts the end of the fall at 4.7 s, so this stops just past the landing.
    h.run_for(4.8);
    EXPECT_EQ(m->_drop_intro.get(), nullptr);
    ASSERT_NE(m->_card.get(), nullptr);
    EXPECT_TRUE(m->_card->is_open()) << "the controls card follows the landing";
    EXPECT_TRUE(m->_status->visible);
    EXPECT_TRUE(tree.is_paused());
    // The wait is still at its full length because the card has the game paused.
    EXPECT_NEAR(m->_pg_wait, Main::PG_WAIT_AFTER_FALL, 1e-9);
    m->_card->close();
    h.frames(1);
    EXPECT_FALSE(tree.is_paused());
    EXPECT_TRUE(hero->is_fixed_updating());

    // The page door opens at the latest 0.4 s after the wait once one rose of the last room goes.
    const int last = static_cast<int>(m->_plans.size()) - 1;
    std::vector<engine::Node*> roses;
    // A rose without the room mark reads as -1 and so matches no room.
    for (engine::Node* n : tree.group_members("rose"))
        if (n->meta_get("room").as_int(-1) == last) roses.push_back(n);
    ASSERT_EQ(roses.size(), m->_plans.back().roses.size());
    // The wait alone, even with a second to spare, must not open the door.
    h.run_for(Main::PG_WAIT_AFTER_FALL + 1.0);
    EXPECT_FALSE(m->_pg_done) << "every rose stands";
    roses[0]->free_later();
    // The roses are looked at only once per PG_SCAN, so a loss may go unnoticed for that long; two
    // frames are added as margin.
    h.run_for(Main::PG_SCAN + 2 * F);
    EXPECT_TRUE(m->_pg_done);

    // Crossing it stores page 1 and loads chapter 1 by the door.
    m->_cross_page_door();
    EXPECT_EQ(m->banner_text(), "这一页醒了，绘本自己翻了过去——");
    h.run_for(Main::PAGE_DOOR_DELAY - 0.05);
    EXPECT_EQ(reloads, 0);
    h.run_for(0.1);
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(PagePlan::prologue);
    EXPECT_TRUE(PagePlan::door_arrival);
    EXPECT_EQ(PagePlan::chapter, 1);
    // The default of -1 differs from both expected values, so a missing key fails the check too.
    EXPECT_EQ(Save::read().value("page", -1), 1);
    EXPECT_EQ(Save::read().value("chain", -1), 0);
}

TEST_F(MainStory, TheEnemiesComeOutAThirdOfASecondAfterTheOpening) {
    RoomPlan one;
    one.guards = {{900, 500}};
    Main::plans_override = std::vector<RoomPlan>{one, one, one};
    Main* m = load([] {
        PagePlan::chapter = 2;
        PagePlan::page = PagePlan::chapter_first_page(2);
    });
    h.frames(1);
    ASSERT_NE(m->_opening.get(), nullptr);
    EnemyBase* guard = nullptr;
    for (engine::Node* n : tree.group_members("enemy"))
        if (static_cast<EnemyBase*>(n)->room_index == 0) guard = static_cast<EnemyBase*>(n);
    ASSERT_NE(guard, nullptr);
    EXPECT_FALSE(guard->visible);
    // The guards exist from the start, hidden and dormant, so they can be found before they come
    // out.
    EXPECT_TRUE(guard->dormant);
    main_test::run_until_opening_ends(h, *m);
    ASSERT_EQ(m->_opening.get(), nullptr);
    h.run_for(Main::OPENING_SETTLE - 2 * F);
    EXPECT_FALSE(guard->visible);
    h.run_for(3 * F);
    EXPECT_TRUE(guard->visible);
    EXPECT_FALSE(guard->dormant);
    EXPECT_TRUE(m->_player->is_fixed_updating());
}

// --- banners and the blind --------------------------------------------------------------------

TEST_F(MainStory, ANewBannerReplacesTheOldAndGetsItsOwnTime) {
    Main::dev_start_room = 1; // no chapter banner of its own
    Main* m = load([] { PagePlan::chapter = 1; });
    h.frames(1);
    m->_show_banner("一", Main::STORY_PURPLE);
    h.run_for(1.0);
    m->_show_banner("二", Main::WIN_GOLD);
    EXPECT_EQ(m->banner_text(), "二");
    // Were the first banner's fade still running, it would have begun 1 s earlier, and the alpha
    // would already have dropped here.
    h.run_for(Main::BANNER_HOLD - 0.05);
    EXPECT_FLOAT_EQ(m->banner_alpha(), 1.0f) << "the first banner's fade must not touch the second";
    // This is 0.40 s into the fade: half gone, so the whole takes 0.8 s. The next 0.45 s reach
    // 0.85 s, past its end.
    h.run_for(0.45);
    EXPECT_NEAR(m->banner_alpha(), 0.5f, 0.05f);
    h.run_for(0.45);
    EXPECT_FLOAT_EQ(m->banner_alpha(), 0.0f);
    m->_show_banner("三", Main::DEATH_RED);
    // Hiding takes effect at once, with no frame run and no fade.
    m->_hide_banner();
    EXPECT_FLOAT_EQ(m->banner_alpha(), 0.0f);
}

TEST_F(MainStory, TheChapterStartBannerComesWithTheNumeralsLastQuarter) {
    Main* m = load([] {
        PagePlan::chapter = 2;
        PagePlan::page = PagePlan::chapter_first_page(2);
    });
    h.run_for(Main::CHAPTER_BANNER_DELAY - 2 * F);
    EXPECT_FLOAT_EQ(m->banner_alpha(), 0.0f);
    h.run_for(3 * F);
    EXPECT_EQ(m->banner_text(), std::string(PageStory::enter(PagePlan::chapter_first_page(2))));
    EXPECT_FLOAT_EQ(m->banner_alpha(), 1.0f);
}

TEST(MainBlind, MovesTowardTheFogsBlindAtTwoPerSecond) {
    struct Case {
        float from, to;
        double dt;
        float want;
    };
    // At 2 per second, 0.31 s covers exactly 0.62 and 0.1 s covers 0.2, upward or downward (0.62
    // to 0.42). Equal ends stay put, and a negative time moves nothing.
    const Case cases[] = {
        {0.0f, 0.62f, 0.31, 0.62f}, {0.0f, 0.62f, 0.1, 0.2f}, {0.62f, 0.0f, 0.1, 0.42f},
        {0.3f, 0.3f, 0.1, 0.3f},    {0.0f, 0.62f, -1.0, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Main::blind_step(c.from, c.to, c.dt), c.want, 1e-5f) << c.from << " -> " << c.to;
}

} // namespace
} // namespace game
