// The game scene's set-up per kind of load, the view metrics, the paper hash, where spawn
// points land, and what filling a room makes of its plan.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/screen_layer.h"
#include "engine/render/sprite.h"
#include "engine/render/viewport.h"
#include "src/enemies/card_guard.h"
#include "src/enemies/enemy_kinds.h"
#include "src/fx/paper_texture.h"
#include "src/items/paint_bottle_pickup.h"
#include "src/paint/paint_renderer.h"
#include "src/player/player.h"
#include "src/visual/chapter_intro.h"
#include "tests/src/main/main_fixture.h"
#include "tests/support/log_capture.h"

namespace game {
namespace {

using engine::Rect;
using engine::Vec2;

// --- one load of each kind --------------------------------------------------------------------

struct Load {
    const char* what;
    // Writes the static run position and runs before Main is spawned. It is a plain function
    // pointer, so the lambdas in the table cannot capture anything.
    void (*position)();
    std::vector<Vec2> origins; // the paint renderers' corners, by room
    Main::Phase phase;
    bool colours; // she starts with all three
    int page;
    const char* track;
    bool backdrop_art; // the backdrops show a picture
    // Where both stand right after the set-up, before a frame has run.
    Vec2 heroine, camera;
};

// The page follows from the chapter: the rows below expect page 1 for chapter 1, 4 for chapter 2
// and 10 for chapter 4, three pages to a chapter.
void chapter(int c) {
    PagePlan::chapter = c;
    PagePlan::page = PagePlan::chapter_first_page(c);
}

// Rooms stand a whole 1280x720 view apart, while their paper measures 1152x648 and has its middle
// at (576, 324). The escape's pages are 1152 apart, so they join without a gap.
const Load LOADS[] = {
    {"prologue",
     [] { PagePlan::prologue = true; },
     {{0, 0}, {1280, 0}, {2560, 0}, {3840, 0}},
     Main::Phase::PROLOGUE,
     false,
     0,
     "ch1",
     false,
     {576, 324},
     {576, 324}},
    {"chapter 1",
     [] { chapter(1); },
     {{0, 0}, {1280, 0}, {2560, 0}},
     Main::Phase::CLEAR,
     true,
     1,
     "ch1",
     true,
     {60, 324}, // the opening walks her in from the left door
     {576, 324}},
    {"chapter 2 in a column",
     [] { chapter(2); },
     {{0, 0}, {0, 720}, {0, 1440}},
     Main::Phase::CLEAR,
     true,
     4,
     "ch2",
     true,
     {60, 324}, // the opening walks her in from the left door
     {576, 324}},
    {"chapter 4 plays the third track",
     [] { chapter(4); },
     {{0, 0}, {1280, 0}, {2560, 0}},
     Main::Phase::CLEAR,
     true,
     10,
     "ch3",
     true,
     {60, 324}, // the opening walks her in from the left door
     {576, 324}},
    {"escape",
     [] {
         // Page 15 is set after chapter(5), yet the row expects 13: the escape's set-up has to
         // move the page itself instead of keeping the one it was given.
         PagePlan::escape = true;
         chapter(5);
         PagePlan::page = 15;
     },
     {{0, 0}, {1152, 0}, {2304, 0}, {3456, 0}, {4608, 0}, {5760, 0}}, // the corridor's six pages
     Main::Phase::VICTORY,
     true,
     13,
     "escape",
     false,
     {150, 324},
     {630.54f, 324}}, // on the run's own camera target at once
    {"arrival through the page door",
     [] {
         // She stands where a plain chapter 1 load puts her, but the camera starts at x 140, close
         // to her, not at the room's middle, 576.
         chapter(1);
         PagePlan::door_arrival = true;
     },
     {{0, 0}, {1280, 0}, {2560, 0}},
     Main::Phase::CLEAR,
     true,
     1,
     "ch1",
     true,
     {60, 324},
     {140, 324}},
};

class Loads : public main_test::MainTest, public ::testing::WithParamInterface<Load> {};

TEST_P(Loads, BuildTheRoomsTheRunPositionAsksFor) {
    const Load& l = GetParam();
    Main* m = load(l.position);
    ASSERT_TRUE(m->is_set_up());
    // Where the set-up puts her and the camera, before any frame moves them.
    Player* p = static_cast<Player*>(tree.first_in_group("player"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->global_position(), l.heroine) << l.what;
    auto* cam = tree.service<engine::Viewport>().current_camera();
    ASSERT_NE(cam, nullptr);
    EXPECT_NEAR(cam->position.x, l.camera.x, 0.01f) << l.what;
    EXPECT_NEAR(cam->position.y, l.camera.y, 0.01f) << l.what;
    h.frames(2);

    // Compared as a whole list, so the number of renderers and their order in the group, room 0
    // first, are checked along with the corners.
    std::vector<Vec2> origins;
    for (engine::Node* n : tree.group_members("paint"))
        origins.push_back(static_cast<PaintRenderer*>(n)->global_position());
    EXPECT_EQ(origins, l.origins) << l.what;
    EXPECT_EQ(m->_phase, l.phase) << l.what;
    EXPECT_EQ(m->_page, l.page) << l.what;
    EXPECT_EQ(PagePlan::page, l.page) << l.what;
    EXPECT_FALSE(PagePlan::door_arrival) << "the set-up consumes the arrival";
    EXPECT_EQ(Music::current(), l.track) << l.what;

    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(p->is_color_unlocked(c), l.colours) << l.what << " colour " << c;

    // Floors, walls and the screen effects exist only in rooms; the escape's pages are its own.
    const bool floors = !m->_escape_mode;
    // Comparing with `floors` checks both ways: the nodes must be there in rooms and must be
    // absent in the escape.
    EXPECT_EQ(m->find_child("Vignette") != nullptr, floors) << l.what;
    EXPECT_EQ(m->find_child("SecondOrder") != nullptr, floors) << l.what;
    EXPECT_EQ(tree.group_count("wall") > 0, floors) << l.what;
    EXPECT_EQ(tree.group_count("room_content") > 0, floors) << l.what;
    int pictures = 0, backdrops = 0;
    // Backdrops and pictures are counted apart because a backdrop may have no texture: the
    // prologue has four backdrops and no picture, the escape has neither. The cast below is
    // unchecked and relies on a child named "Backdrop" being a Sprite.
    for (const auto& c : m->children())
        if (c->name() == "Backdrop") {
            ++backdrops;
            if (static_cast<engine::Sprite*>(c.get())->texture) ++pictures;
        }
    EXPECT_EQ(backdrops, floors ? static_cast<int>(l.origins.size()) : 0) << l.what;
    EXPECT_EQ(pictures, l.backdrop_art ? backdrops : 0) << l.what;
}

INSTANTIATE_TEST_SUITE_P(Main, Loads, ::testing::ValuesIn(LOADS));

class MainScene : public main_test::MainTest {};

TEST_F(MainScene, ASecondLoadTakesTheBackdropFromTheCache) {
    // The cache and its counter are static, so pictures loaded by earlier tests could still be in
    // it. Clearing them first makes the count of 1 this load's own.
    Main::clear_bg_cache();
    load([] { chapter(3); });
    const int first = Main::bg_loads();
    EXPECT_EQ(first, 1) << "three rooms, one picture";
    // free_later() is deferred, so a frame has to run before the first scene is gone. The second
    // load then finds the picture in the cache, not in a scene still alive.
    main_node->free_later();
    h.frames(1);
    load([] { chapter(3); });
    EXPECT_EQ(Main::bg_loads(), first);
}

TEST_F(MainScene, ViewMetricsFollowTheVisibleSize) {
    Main* m = load([] { chapter(1); });
    EXPECT_EQ(m->PAPER_ORIGIN, Vec2(64, 36));
    auto& vp = tree.service<engine::Viewport>();
    vp.set_stretch_expand(true);
    // The extra 280 px of width are split between both sides: 64 + 140 = 204, which is also (1560
    // - 1152) / 2. The height is unchanged, so y stays 36. The same Main has to follow the new
    // size without a reload.
    vp.set_window_size(1560, 720);
    EXPECT_EQ(m->VIEWPORT, Vec2(1560, 720));
    EXPECT_EQ(m->PAPER_ORIGIN, Vec2(204, 36));
    EXPECT_FLOAT_EQ(m->HUD_X, 216.0f);
    EXPECT_FLOAT_EQ(m->HUD_STATUS_Y, 68.0f);
}

TEST_F(MainScene, TheBossAsksForTheChaptersTrackAgain) {
    Main* m = load([] { chapter(5); });
    Music::play_track("boss_redqueen");
    h.run_for(2.0);
    // Shows that the boss track had really taken over. Without this the last check could pass with
    // nothing changed, as "ch3" is the chapter's own track.
    ASSERT_EQ(Music::current(), "boss_redqueen");
    static_cast<MusicSync*>(m)->_sync_music();
    h.run_for(2.0);
    EXPECT_EQ(Music::current(), "ch3");
}

// --- the paper hash ---------------------------------------------------------------------------

TEST(PaperHash, KnownValuesWrapWithoutComplaint) {
    // `n` is the hash in 65536ths, so 29142 stands for about 0.445. Whole numbers this small
    // divided by a power of two are exact in a float, which is why the test can ask for equality.
    struct Case {
        int x, y, n;
    };
    // (127, 127) overflows 64 bits on the way; the wrap is part of the rule.
    for (const Case c : {Case{0, 0, 0}, Case{1, 0, 29142}, Case{0, 1, 42021}, Case{127, 127, 57570}})
        EXPECT_EQ(PaperTexture::hash(c.x, c.y), static_cast<float>(c.n) / 65536.0f) << c.x << "," << c.y;
}

TEST(PaperTextures, GrainIsWhiteAndTheVignetteDarkensOnlyTheEdges) {
    const engine::Image grain = PaperTexture::paper_image();
    ASSERT_EQ(grain.width(), 128);
    int clear = 0;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const engine::Color c = grain.get_pixel(x, y);
            EXPECT_EQ(c.r, 1.0f);
            // Only fully transparent pixels count; more than 4096 of the tile's 16384 are needed.
            if (c.a == 0.0f) ++clear;
        }
    EXPECT_GT(clear, 128 * 128 / 4) << "most of the tile lets the paper through";
    const engine::Image v = PaperTexture::vignette_image();
    ASSERT_EQ(v.width(), 320);
    EXPECT_EQ(v.get_pixel(160, 90).a, 0.0f);
    EXPECT_GT(v.get_pixel(0, 0).a, 0.5f);
}

// --- spawn points -----------------------------------------------------------------------------

struct Spawn {
    const char* what;
    std::vector<Rect> walls;
    Vec2 local;
    // Decides both distances. The point stays radius + 20 from the room's edge, so 14 gives 34 and
    // 22 gives 42, and radius + 1 from an inner wall, so 14 gives 15: a wall starting at x 300
    // sends the point to 285.
    float radius;
    Vec2 expect;
};

class Spawns : public ::testing::TestWithParam<Spawn> {};

TEST_P(Spawns, LandClearOfTheEdgeAndTheInnerWalls) {
    const Spawn& s = GetParam();
    // resolve_spawn() is static and works in the room's own coordinates, so these cases need no
    // scene or tree.
    EXPECT_EQ(Main::resolve_spawn(s.walls, s.local, s.radius), s.expect) << s.what;
}

// At x 310 both sides of the wall are 25 px away and left wins the tie. Under the top wall, up is
// nearer but leaves the allowed area, so the point goes down to 86 + 15 = 101. In the last case
// the first wall moves x from 120 to 85, then the second moves it to 90 + 15 = 105. That is inside
// the first wall again and stays so, since walls are taken once, in order.
INSTANTIATE_TEST_SUITE_P(
    Points, Spawns,
    ::testing::Values(
        Spawn{"beside a wall goes to its near side",
              {Rect::from_xywh(300, 120, 20, 200)},
              {305, 200},
              14,
              {285, 200}},
        Spawn{"halfway across goes left", {Rect::from_xywh(300, 120, 20, 200)}, {310, 200}, 14, {285, 200}},
        Spawn{"the corner", {}, {0, 0}, 14, {34, 34}},
        Spawn{"the far corner", {}, {1152, 648}, 14, {1118, 614}},
        Spawn{"a cup keeps 42 px off the edge", {}, {0, 700}, 22, {42, 606}},
        Spawn{"a full-width top wall sends it down, not into the gutter",
              {Rect::from_xywh(0, 0, 1152, 86)},
              {34, 34},
              14,
              {34, 101}},
        Spawn{"a wall filling the room leaves the clamped point",
              {Rect::from_xywh(0, 0, 1152, 648)},
              {500, 300},
              14,
              {500, 300}},
        Spawn{"a later wall is not undone by an earlier one",
              {Rect::from_xywh(100, 100, 50, 50), Rect::from_xywh(60, 100, 30, 50)},
              {120, 120},
              14,
              {105, 120}}));

// --- room content -----------------------------------------------------------------------------

TEST_F(MainScene, FillsEveryRoomFromItsPlanAndSkipsWhatIsNotBuilt) {
    // Room 1 is filled between two empty rooms, so anything placed in the wrong room shows up in
    // the totals.
    RoomPlan quiet;
    RoomPlan busy;
    // The first guard is planned in the very corner on purpose: it must come out at (34, 34),
    // while the second is already clear and must not move.
    busy.guards = {{0, 0}, {600, 300}};
    busy.piglets = {{400, 400}};
    // A kind whose class is not built yet, while there is one.
    std::string unbuilt;
    // Takes the first kind without a `make`, relying on enemy_lists() having the same order as
    // enemy_kinds(). When there is none, `unbuilt` stays empty and the log check further down is
    // skipped. Either way the room ends up with three enemies.
    for (size_t k = 0; k < enemy_kinds().size() && unbuilt.empty(); ++k)
        if (!enemy_kinds()[k].make) {
            unbuilt = enemy_kinds()[k].key;
            busy.enemy_lists()[k]->push_back({700, 400});
        }
    busy.bottles = {{{200, 500}, 2}};
    busy.pre_paint = {{{800, 200}, 60, PaintColor::RED, 1.0f}};
    busy.media = {{"rain", std::nullopt}, {"lava", std::nullopt}};
    // Set before load(), because the rooms are filled while the scene is being set up.
    Main::plans_override = std::vector<RoomPlan>{quiet, busy, quiet};

    // Starts ahead of the load so that it catches the lines logged during the set-up.
    test_support::LogCapture log;
    Main* m = load([] { chapter(1); });
    const Vec2 o{1280, 0};

    std::vector<EnemyBase*> enemies;
    for (engine::Node* n : tree.group_members("enemy"))
        enemies.push_back(static_cast<EnemyBase*>(n));
    ASSERT_EQ(enemies.size(), 3u);
    EXPECT_EQ(enemies[0]->global_position(), o + Vec2(34, 34)) << "in plan order, resolved";
    EXPECT_EQ(enemies[1]->global_position(), o + Vec2(600, 300));
    EXPECT_EQ(enemies[2]->global_position(), o + Vec2(400, 400));
    // Index 0 is the guards' kind and 1 the piglets', so the tints line up with guard, guard,
    // piglet. Reordering enemy_kinds() would break this list and the order checked below.
    const engine::Color tints[] = {enemy_kinds()[0].tint, enemy_kinds()[0].tint, enemy_kinds()[1].tint};
    for (size_t i = 0; i < enemies.size(); ++i) {
        EnemyBase* e = enemies[i];
        EXPECT_EQ(dynamic_cast<CardGuard*>(e) != nullptr, i < 2) << "guards first, then the piglet";
        // The room is kept twice, as a field and as the "room" meta, and the two have to agree.
        EXPECT_EQ(e->room_index, 1);
        EXPECT_EQ(e->meta_get("room").as_int(), 1);
        EXPECT_TRUE(e->in_group("room_content"));
        EXPECT_EQ(e->meta_get("counter_tint").as_color(), tints[i]);
    }
    EXPECT_EQ(m->_room_total, (std::vector<int>{0, 3, 0}));
    EXPECT_EQ(m->_room_alive(1), 3);
    EXPECT_TRUE(m->_room_tints.empty()) << "the counter rows are the current room's";

    std::vector<PaintBottlePickup*> bottles;
    // "room_content" holds enemies as well as pickups, so the cast picks out the bottles.
    for (engine::Node* n : tree.group_members("room_content"))
        if (auto* b = dynamic_cast<PaintBottlePickup*>(n)) bottles.push_back(b);
    ASSERT_EQ(bottles.size(), 1u);
    EXPECT_EQ(bottles[0]->global_position(), o + Vec2(200, 500)) << "pickups stand where the plan says";
    EXPECT_EQ(bottles[0]->color_index, 2);
    EXPECT_EQ(bottles[0]->meta_get("room").as_int(), 1);

    EXPECT_GT(m->renderer_of(1)->sample(o + Vec2(800, 200)).red, 0.5f) << "paint laid in advance";
    // The same spot inside room 0, whose origin is (0, 0): the paint must not have reached the
    // neighbour.
    EXPECT_EQ(m->renderer_of(0)->sample(Vec2(800, 200)).red, 0.0f);

    if (!unbuilt.empty()) {
        EXPECT_EQ(log.count_containing("pending enemy " + unbuilt), 1u);
    }
    ASSERT_EQ(tree.group_count("rain_room"), 1u);
    EXPECT_EQ(tree.first_in_group("rain_room")->meta_get("room").as_int(), 1);
    EXPECT_EQ(log.count_containing("lava"), 0u) << "not a medium: skipped silently";
    // The plan lists no vents; these two come with the room itself.
    EXPECT_EQ(tree.group_count("vent"), 2u) << "chapter 1's second room is the tea garden";
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(MainScene, CountsTheCurrentRoomsEnemiesAndTracesEachChange) {
    // Forced on before the load, since the room line is expected from the scene's first frames.
    // The switch is static, so it is reset at the end to keep it from reaching other tests.
    GameTrace::force(true);
    test_support::LogCapture log;
    Main* m = load([] { chapter(1); });
    h.frames(2);
    ASSERT_EQ(m->_room_tints.size(), 2u);
    EXPECT_EQ(log.count_containing("[GAME] room i=0 n=2"), 1u);
    h.run_for(Main::INTRO_FADE + 0.05);
    // Nothing is hurt while the chapter opens: the numeral and the walk-in hold the room.
    main_test::play_past_opening(h, *m);
    // Exactly one line although many frames have passed: the count is traced when it changes, not
    // each frame.
    EXPECT_EQ(log.count_containing("[GAME] alive room=0 n=2"), 1u);
    // Both enemies are hurt between two frames, and the frames after it let the scene notice. Only
    // the final count of 0 is checked; a line for n=1 is neither asked for nor refused.
    for (const Main::TintRow& row : m->_room_tints)
        row.node.get()->take_damage(1000.0f);
    h.frames(3);
    EXPECT_EQ(m->_room_alive(0), 0);
    EXPECT_EQ(log.count_containing("[GAME] alive room=0 n=0"), 1u);
    GameTrace::reset_forced();
}

TEST_F(MainScene, HoldsEnemiesStillWhileTheRoomFadesInAndTheNumeralShows) {
    load([] { chapter(1); });
    // The lock is a count, not a flag: the fade and the numeral each hold one, and the enemies
    // stay still until both are given back.
    EXPECT_EQ(RunState::intro_lock_count(), 2);
    h.run_for(Main::INTRO_FADE + 0.05);
    EXPECT_EQ(RunState::intro_lock_count(), 1);
    // Counted from the load, this reaches INTRO_TIME + 0.05: the fade's time has already run and
    // is subtracted here, and the 0.05 from the step before carries the clock just past the
    // numeral's end.
    h.run_for(ChapterIntro::INTRO_TIME - Main::INTRO_FADE);
    EXPECT_EQ(RunState::intro_lock_count(), 0);
}

} // namespace
} // namespace game
