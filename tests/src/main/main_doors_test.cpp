// The game scene's doors: the wall strips round them, which doors stay shut, the bump against a
// shut one, walking through an open one (her freeze, the slide, the fade and the intro lock), a
// room missing its back door, a door opening under her, and sealing a room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/static_body.h"
#include "engine/render/camera.h"
#include "engine/render/viewport.h"
#include "src/enemies/enemy_base.h"
#include "src/fx/screen_fade.h"
#include "src/main/room_walls.h"
#include "src/player/player.h"
#include "src/visual/door_arrow.h"
#include "src/visual/door_line.h"
#include "src/ui/relic_choice.h"
#include "tests/src/main/main_fixture.h"
#include "tests/support/log_capture.h"

namespace game {
namespace {

using engine::Vec2;
using Segments = std::vector<Main::Segment>;

// --- wall strips ------------------------------------------------------------------------------

TEST(WallSegments, StripsRoundAnOpeningCoverTheCorners) {
    struct Case {
        const char* what;
        float length;
        std::optional<Main::Segment> opening;
        Segments want;
    };
    // An opening is given as centre and width, a strip as start and end. Strips reach 20 px past
    // both ends of the edge to close the corners. 120 px at 576 cuts out 516 to 636. 800 px at 324
    // spans −76 to 724 and swallows everything from −20 to 668, so no strip is left; an opening at
    // 0 swallows only the first one.
    const Case cases[] = {
        {"no door on a top edge", 1152, std::nullopt, {{-20, 1172}}},
        {"no door on a side edge", 648, std::nullopt, {{-20, 668}}},
        {"120 px in the middle of a top edge", 1152, Main::Segment{576, 120}, {{-20, 516}, {636, 1172}}},
        {"120 px in the middle of a side edge", 648, Main::Segment{324, 120}, {{-20, 264}, {384, 668}}},
        {"a full top edge", 1152, Main::Segment{576, 1152}, {{-20, 0}, {1152, 1172}}},
        {"a full side edge", 648, Main::Segment{324, 648}, {{-20, 0}, {648, 668}}},
        {"wider than the edge and its corners", 648, Main::Segment{324, 800}, {}},
        {"at the very start", 648, Main::Segment{0, 120}, {{60, 668}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Main::_wall_segments(c.length, c.opening), c.want) << c.what;
}

// --- loads with doors -------------------------------------------------------------------------

void chapter(int c) {
    PagePlan::chapter = c;
    PagePlan::page = PagePlan::chapter_first_page(c);
}

/// Plans of `rooms` empty rooms, with a card guard in each room listed in `guarded`.
std::vector<RoomPlan> plans(int rooms, std::initializer_list<int> guarded) {
    std::vector<RoomPlan> out(static_cast<size_t>(rooms));
    // The index is not checked, so each listed room has to be below `rooms`.
    for (int i : guarded)
        out[static_cast<size_t>(i)].guards.push_back({300, 300});
    return out;
}

class Doors : public main_test::MainTest {
public:
    Main* load_chapter(int rooms, std::initializer_list<int> guarded, bool arrival = false) {
        // The plan is set up in a callback handed to `load`, as the scene reads chapter, arrival
        // and rooms when it is built. With `arrival` set, room 0 gains a door that leads to no
        // other room.
        return load([&] {
            chapter(1);
            PagePlan::door_arrival = arrival;
            Main::plans_override = plans(rooms, guarded);
        });
    }
    /// A chapter load played past its numeral and opening, to where she walks freely.
    Main* settled_chapter(int rooms, std::initializer_list<int> guarded) {
        Main* m = load_chapter(rooms, guarded);
        main_test::play_past_opening(h, *m);
        return m;
    }
    Main* load_prologue() {
        return load([] {
            PagePlan::prologue = true;
            Main::plans_override = plans(4, {});
        });
    }
    Player* hero() { return main_node->_player.get(); }
    // The result points into the scene's own list. Look it up again after the doors are rebuilt,
    // as sealing a room does; null means that no such door exists.
    const Main::DoorLock* lock_of(int room, int to) {
        for (const Main::DoorLock& l : main_node->_door_locks)
            if (l.room == room && l.to == to) return &l;
        return nullptr;
    }
    int walls() { return static_cast<int>(tree.group_count("wall")); }
    int outlined_walls() {
        int n = 0;
        // Counts outline children rather than walls, so it equals the wall count only when each
        // wall carries exactly one.
        for (engine::Node* w : tree.group_members("wall"))
            for (const auto& c : w->children())
                if (dynamic_cast<WallOutline*>(c.get())) ++n;
        return n;
    }
};

struct LockCase {
    const char* what;
    int room, to;
    bool locked, full;
};

TEST_F(Doors, ShutWhileTheirRoomHoldsAnEnemyDrawnAndBarredToMatch) {
    struct Load {
        const char* what;
        std::function<Main*(Doors*)> load;
        int walls;
        int outlined;
        std::vector<LockCase> locks;
    };
    // A closed edge is one wall and an edge with a door is two strips. A row of three rooms
    // therefore has 5 + 6 + 5 = 16, an arrival door splits one more edge for 17, and the
    // prologue's four rooms have 5 + 6 + 6 + 6 = 23. An opening as wide as the edge still leaves
    // its two corner pieces.
    const Load loads[] = {
        {"a guard in room 1 of a row",
         [](Doors* t) { return t->load_chapter(3, {1}); },
         16,
         0,
         {{"room 0 to 1", 0, 1, false, false},
          {"room 1 back to 0", 1, 0, true, false},
          {"room 1 on to 2", 1, 2, true, false},
          {"room 2 back to 1", 2, 1, false, false}}},
        {"the prologue",
         [](Doors* t) {
             BossCutscene::mark(0); // its story would hold the game
             return t->load_prologue();
         },
         23,
         23,
         {{"between rooms", 1, 2, false, false}, {"the page door", 3, RoomMap::PAGE_DOOR, true, false}}},
        {"a door arrival",
         [](Doors* t) { return t->load_chapter(3, {}, true); },
         17,
         0,
         {{"the arrival door", 0, RoomMap::ARRIVAL_DOOR, true, false},
          {"a whole edge", 0, 1, false, true},
          {"a whole edge back", 1, 0, false, true}}},
    };
    for (const Load& l : loads) {
        SCOPED_TRACE(l.what);
        l.load(this);
        h.frames(2);
        EXPECT_EQ(walls(), l.walls);
        EXPECT_EQ(outlined_walls(), l.outlined) << "outer strips are outlined only in the prologue";
        for (const LockCase& c : l.locks) {
            SCOPED_TRACE(c.what);
            const Main::DoorLock* lock = lock_of(c.room, c.to);
            ASSERT_NE(lock, nullptr);
            EXPECT_EQ(lock->full, c.full);
            // Layer and mask switch together: a shut bar collides, while an open one stays in the
            // scene with both at zero and stops nobody.
            EXPECT_EQ(lock->bar->collision_layer, c.locked ? 1u : 0u);
            EXPECT_EQ(lock->bar->collision_mask, c.locked ? 1u : 0u);
            EXPECT_EQ(lock->arrow->visible, !c.locked);
            EXPECT_FLOAT_EQ(lock->node->width, c.locked ? 5.0f : 2.0f);
            // An open door that takes up the whole edge draws no line, since there is no wall left
            // beside it to mark off. Shut, it is drawn like the others.
            EXPECT_EQ(lock->node->visible, c.locked || !c.full);
        }
        // The loads share one fixture, so the old scene must be gone before the next. The frame
        // carries out the deferred free, and `main_node` is cleared because it would dangle.
        main_node->free_later();
        h.frames(1);
        main_node = nullptr;
        main_test::clear_run();
    }
}

TEST_F(Doors, ThePageDoorOpensOnceThePrologueIsDone) {
    BossCutscene::mark(0); // no story holding the game
    Main* m = load_prologue();
    h.frames(1);
    // All rooms here are empty, yet this door stays shut, as the prologue case above shows. It
    // waits for this flag and not for enemies.
    m->_pg_done = true;
    h.frames(1);
    const Main::DoorLock* page = lock_of(3, RoomMap::PAGE_DOOR);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->bar->collision_layer, 0u);
    EXPECT_TRUE(page->arrow->visible);
}

TEST_F(Doors, RunningAtAShutDoorBumpsItOnceEveryHalfSecond) {
    // Room 1's left door, centre (1280, 324): out is (-1, 0).
    struct Case {
        const char* what;
        Vec2 at, vel;
        bool bump;
    };
    // What counts is the depth inside the door and the speed along its outward direction. x = 1326
    // is 46 px deep and still bumps, 47 does not, and neither does 3, too close to the edge. A
    // velocity of (−60, 0) is 60 outward, while (0, 200) is none at all, however fast.
    const Case cases[] = {
        {"running out 20 px inside", {1300, 324}, {-60, 0}, true},
        {"46 px inside", {1326, 324}, {-60, 0}, true},
        {"47 px inside", {1327, 324}, {-60, 0}, false},
        {"3 px inside", {1283, 324}, {-60, 0}, false},
        {"outward too slowly", {1300, 324}, {-39, 0}, false},
        {"standing still", {1300, 324}, {0, 0}, false},
        {"running along the edge", {1300, 324}, {0, 200}, false},
        {"beside the opening", {1300, 324 + 61}, {-60, 0}, false},
        {"running inward", {1300, 324}, {60, 0}, false},
    };
    Main* m = load_chapter(3, {1});
    h.frames(1);
    for (const Case& c : cases) {
        // A bump from the previous case would otherwise leave its cooldown running and mask this
        // one.
        m->_bump_cd = 0.0;
        Player* p = hero();
        p->position = c.at;
        p->velocity = c.vel;
        // With a step of zero the cooldown cannot run down, so a positive value afterwards means
        // that this very call bumped.
        m->_tick_door_bump(0.0);
        EXPECT_EQ(m->_bump_cd > 0.0, c.bump) << c.what;
    }
    // The cooldown holds a second bump back for 0.5 s.
    m->_bump_cd = 0.0;
    hero()->position = {1300, 324};
    hero()->velocity = {-60, 0};
    m->_tick_door_bump(0.0);
    EXPECT_DOUBLE_EQ(m->_bump_cd, 0.5);
    m->_tick_door_bump(0.3);
    EXPECT_DOUBLE_EQ(m->_bump_cd, 0.2) << "no bump while cooling down";
    // 0.2 − 0.25 falls below zero, so she bumps in the same call. The new cooldown starts at the
    // full 0.5, and the 0.05 s overshoot is not carried over.
    m->_tick_door_bump(0.25);
    EXPECT_DOUBLE_EQ(m->_bump_cd, 0.5) << "bumped again";
}

TEST_F(Doors, AnOpenDoorSlidesTheCameraWhileSheStandsFrozenInside) {
    struct Case {
        const char* what;
        // Applied once the slide is under way, to give her a second reason to stay frozen when it
        // ends.
        std::function<void(Main*)> hold;
        bool frozen_after;
    };
    const Case cases[] = {
        {"nothing else holds her", [](Main*) {}, false},
        {"the boss entry runs", [](Main* m) { m->_boss_intro = true; }, true},
        {"a reset is pending", [](Main* m) { m->_reset_pending = true; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The only guard is in room 2, so the door between rooms 0 and 1 is open. A leftover lock
        // would spoil the count of one expected after she enters.
        Main* m = settled_chapter(3, {2}); // the load's own entry locks have run out
        ASSERT_EQ(RunState::intro_lock_count(), 0);
        Player* p = hero();
        p->position = {1140, 324}; // in room 0's right doorway
        h.frames(2);
        ASSERT_EQ(m->_room, 1);
        EXPECT_TRUE(m->_transitioning);
        EXPECT_FALSE(p->is_fixed_updating());
        // She is moved at once to 60 px inside room 1, whose left edge is at 1280. The camera
        // catches up while she stands there.
        EXPECT_EQ(p->global_position(), Vec2(1340, 324));
        // The current page follows the room as soon as the slide starts, not when it ends.
        EXPECT_EQ(PagePlan::page, PagePlan::page_of_room(1, 1));
        EXPECT_EQ(RunState::intro_lock_count(), 1);
        ASSERT_NE(m->_fade.get(), nullptr);
        EXPECT_GT(m->_fade->alpha(), 0.9f);
        c.hold(m);

        engine::Camera* cam = m->_cam.get();
        h.run_for(0.3);
        // Midway, the camera is strictly between the two room centres, so it glides and does not
        // jump.
        EXPECT_GT(cam->position.x, 576.0f);
        EXPECT_LT(cam->position.x, 1856.0f);
        EXPECT_EQ(p->global_position(), Vec2(1340, 324)) << "she stays put through the slide";
        h.run_for(0.32);
        EXPECT_EQ(cam->position, Vec2(1856, 324));
        EXPECT_FALSE(m->_transitioning);
        // The end of the slide may release her only if neither the boss entry nor a pending reset
        // still holds her. Releasing her regardless would break the last two cases.
        EXPECT_EQ(p->is_fixed_updating(), !c.frozen_after);
        // At about 0.72 s in all, the intro lock and the fade must be over too. They are timed
        // apart from the slide, which was already done at the check before.
        h.run_for(0.1);
        EXPECT_EQ(RunState::intro_lock_count(), 0);
        EXPECT_FLOAT_EQ(m->_fade->alpha(), 0.0f);

        main_node->free_later();
        h.frames(1);
        main_node = nullptr;
        main_test::clear_run();
    }
}

TEST_F(Doors, ARoomWithoutItsBackDoorLogsAndChangesNothing) {
    Main* m = settled_chapter(3, {});
    const Vec2 stood = hero()->global_position();
    // Going out on the right means coming in on the left, so room 1 needs a left door to place her
    // at. Emptying its list makes the two rooms disagree.
    m->_rooms->doors[1].clear();
    test_support::LogCapture log;
    m->_start_room_transition(1, "right");
    // The whole log is compared, so a second message would fail too. The text says that the door
    // table is inconsistent: room 1 has no door on its left side.
    EXPECT_EQ(log.errors(), std::vector<std::string>{"门表不一致：房间 1 没有 left 侧的门"});
    // The missing door has to be noticed before anything is touched. A failure halfway would leave
    // her frozen, with a lock held or in the wrong room.
    EXPECT_EQ(m->_room, 0);
    EXPECT_FALSE(m->_transitioning);
    EXPECT_TRUE(hero()->is_fixed_updating());
    EXPECT_EQ(RunState::intro_lock_count(), 0);
    EXPECT_EQ(hero()->global_position(), stood);
}

TEST_F(Doors, ADoorOpeningUnderHerCountsAsHerWalkingIn) {
    Main* m = load_chapter(3, {0});
    h.frames(1);
    Player* p = hero();
    p->position = {1152 - 22 - 12, 324}; // resting against room 0's right bar
    // The guard keeps the door shut, so several frames of contact with the bar must not move her
    // on.
    h.frames(3);
    ASSERT_EQ(m->_room, 0);
    // The free is deferred, so the group does not change while it is being walked.
    for (engine::Node* e : tree.group_members("enemy"))
        e->free_later();
    // She has not moved since the bar stopped her, so no new step into the doorway announces her.
    // The door must take in whoever already stands there when it opens.
    h.frames(2);
    EXPECT_EQ(m->_room, 1);
    EXPECT_TRUE(m->_transitioning);
}

TEST_F(Doors, EntryThroughAShutDoorOrByAnotherBodyDoesNothing) {
    Main* m = load_chapter(3, {0});
    h.frames(1);
    const DoorRecord to1{"right", 1};
    m->_on_door_entered(hero(), 0, to1);
    EXPECT_EQ(m->_room, 0) << "room 0 still holds a guard";
    // `take` hands over the shake that was asked for. A value of 2 shows that the shut door did
    // react, though it let nobody through.
    EXPECT_FLOAT_EQ(CameraFx::take(), 2.0f) << "it cracks instead";
    // A bare node that is not the player: a body other than her must not start a slide, even when
    // the handler is called directly.
    engine::Node other;
    m->_on_door_entered(&other, 1, {"left", 0});
    // The arrival door has no room behind it, so there is nowhere to slide to.
    m->_on_door_entered(hero(), 0, {"left", RoomMap::ARRIVAL_DOOR});
    EXPECT_EQ(m->_room, 0);
    EXPECT_FALSE(m->_transitioning);
}

TEST_F(Doors, IntroLocksNestAndDieWithTheScene) {
    Main* m = load_chapter(3, {});
    h.run_for(1.6); // the numeral's hold and the entry fade are over
    m->_begin_intro_lock(0.7);
    h.run_for(0.3);
    m->_begin_intro_lock(0.7);
    EXPECT_EQ(RunState::intro_lock_count(), 2);
    // The first lock ran from 0 to 0.7 s and the second from 0.3 to 1.0 s. At 0.75 s only the
    // second is left, and at 1.05 s neither. The locks are counted, so the end of one does not cut
    // the other short.
    h.run_for(0.45);
    EXPECT_EQ(RunState::intro_lock_count(), 1);
    h.run_for(0.3);
    EXPECT_EQ(RunState::intro_lock_count(), 0);

    m->_begin_intro_lock(0.7);
    main_node->free_later();
    main_node = nullptr;
    h.run_for(1.0); // its timer goes with it
    // The count outlives the scene, and with the timer gone nobody lowers it. A new load therefore
    // has to reset it, or the game would stay locked.
    EXPECT_EQ(RunState::intro_lock_count(), 1);
    load([] { chapter(1); });
    EXPECT_EQ(RunState::intro_lock_count(), 2)
        << "the next load starts from nothing and takes its own: the numeral's and the fade's";
    // The fade's lock ends first, by 0.75 s. The numeral's lasts longer but is over at 1.6 s.
    h.run_for(0.75);
    EXPECT_EQ(RunState::intro_lock_count(), 1);
    h.run_for(0.85);
    EXPECT_EQ(RunState::intro_lock_count(), 0);
}

TEST_F(Doors, SealingTheBossRoomClosesItsWallsAndRebuildsTheDoors) {
    Main* m = load_chapter(3, {});
    h.frames(1);
    ASSERT_TRUE(m->_seal_room(2));
    h.frames(1);
    // The row had four door records, one for each side of its two doorways. Sealing room 2 removes
    // both sides of the doorway between rooms 1 and 2.
    EXPECT_EQ(m->_door_locks.size(), 2u);
    EXPECT_NE(lock_of(0, 1), nullptr);
    EXPECT_NE(lock_of(1, 0), nullptr);
    // Each remaining door record accounts for three members of the group.
    EXPECT_EQ(tree.group_count("door"), 2u * 3u);
    // Room 2 now has four whole edges, and room 1 is down to one door, like room 0.
    EXPECT_EQ(walls(), 5 + 5 + 4);
    // Sealing the same room again reports false and must not add a second set of walls.
    EXPECT_FALSE(m->_seal_room(2));
    h.frames(1);
    EXPECT_EQ(walls(), 5 + 5 + 4);
}

} // namespace
} // namespace game
