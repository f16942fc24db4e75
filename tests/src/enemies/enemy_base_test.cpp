// The enemy body: status from body paint and floor, landing tests, armour, soaking and waking,
// pushes, lifts and knockback, the caramel drag, wall bounces and their impacts, contact and
// brawl, the room clamp, the one-time death and the hit sound's throttle.
#include "src/enemies/enemy_base.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <variant>

#include "engine/physics/area.h"
#include "engine/render/material.h"
#include "src/fx/death_fade.h"
#include "src/main/music_sync.h"
#include "src/paint/paint_renderer.h"
#include "src/player/player.h"
#include "tests/src/enemies/enemy_fixture.h"
#include "tests/support/log_capture.h"

namespace enemy_test {
namespace {

using engine::Rect;
using engine::Vec2;
using game::EnemyBase;
using game::PaintValue;
using game::TerrainVector;

// The tests advance the world in these steps, so a rate per second shows up as rate times STEP in
// one step: 300 px/s moves a body 5 px.
constexpr float STEP = 1.0f / 60.0f;
constexpr Rect ROOM{{0.0f, 0.0f}, {1152.0f, 648.0f}};

// Each row gives a fresh guard one step on a floor of one kind, then reads the status that step
// worked out. One step is enough because status is taken from the body paint and the terrain
// underfoot, not built up over time.
TEST_F(EnemyTest, StatusFollowsBodyPaintAndFloor) {
    struct Case {
        const char* what;
        PaintValue body;
        TerrainVector floor;
        bool immune;
        float speed_mult;
        float burn_per_s; // hit points lost a second
        bool rooted;
        float slip;
        float bounce_power;
    };
    // The numbers fit a ramp that starts at 0.3 and is full at 1. Red 0.65 is half-way, so it has
    // half the full gain of 0.6, giving 1.3; yellow 0.65 gives a bounce of 0.5. Red and blue
    // together give 1.6 times 0.15, which is 0.24. In the last row yellow 0.44 would give only
    // 0.2, so the floor's 0.7 stands.
    const Case cases[] = {
        {"clean", {}, {}, false, 1.0f, 0.0f, false, 0.0f, 0.0f},
        {"red 0.65 hastens and burns", {0.65f, 0, 0}, {}, false, 1.3f, 3.4f, false, 0.0f, 0.0f},
        {"red at the threshold does nothing", {0.3f, 0, 0}, {}, false, 1.0f, 0.0f, false, 0.0f, 0.0f},
        {"red and blue multiply", {1, 0, 1}, {}, false, 0.24f, 6.0f, false, 0.0f, 0.0f},
        {"immune to burning, not to haste", {1, 0, 0}, {}, true, 1.6f, 0.0f, false, 0.0f, 0.0f},
        {"yellow on the body bounces", {0, 0.65f, 0}, {}, false, 1.0f, 0.0f, false, 0.0f, 0.5f},
        {"caramel floor roots", {}, {0, 0, 0, 1}, false, 1.0f, 0.0f, true, 0.0f, 0.0f},
        {"blue floor slips", {}, {0.6f, 0, 0, 0}, false, 1.0f, 0.0f, false, 0.6f, 0.0f},
        {"floor bounce beats weaker body bounce",
         {0, 0.44f, 0},
         {0, 0.7f, 0, 0},
         false,
         1.0f,
         0.0f,
         false,
         0.0f,
         0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The patch is larger than the room, so the guard is on it wherever it walks. Its three
        // parts are the rectangle, the paint that soaks in and the terrain; the terrain's first
        // number is slip, its second bounce and its fourth caramel.
        floor = {{Rect{{0, 0}, {2000, 2000}}, {}, c.floor}};
        TestGuard* g = guard({300, 300});
        g->paint = c.body;
        g->burn_immune = c.immune;
        steps(1);
        EXPECT_NEAR(g->_speed_mult, c.speed_mult, 0.01f);
        // One step's loss is scaled back to a second: 3.4 a second is only about 0.057 hit points
        // in the step.
        EXPECT_NEAR((g->max_hp - g->hp) / STEP, c.burn_per_s, 0.05f);
        EXPECT_EQ(g->is_burning(), c.burn_per_s > 0.0f);
        EXPECT_EQ(g->_rooted, c.rooted);
        EXPECT_NEAR(g->_slip, c.slip, 1e-5f);
        EXPECT_NEAR(g->_bounce_power, c.bounce_power, 0.01f);
        EXPECT_EQ(g->_bouncy, c.bounce_power > 0.0f);
        // Burning takes hit points directly: no flash.
        EXPECT_EQ(g->hit_flash(), 0.0f);
        // The guard leaves the tree during the next step. Without that step it would stand on the
        // same spot as the next row's guard.
        g->free_later();
        steps(1);
    }
}

TEST_F(EnemyTest, SquareBlockedByCaramelAndSolidsOnly) {
    floor = {{Rect{{400, 400}, {50, 50}}, {}, {0, 0, 0, 1}}};
    wall({600, 300}, {40, 40});
    auto area = std::make_unique<engine::Area>();
    // Layer and mask are both set, so the area takes part in collisions and is passed over for
    // being an area, not for lying on no layer.
    area->collision_layer = 1;
    area->collision_mask = 1;
    area->add_circle(30.0f);
    area->position = {700, 300};
    h.add(std::move(area));
    TestGuard* g = guard({100, 100});
    guard({800, 300});
    steps(1);

    struct Case {
        const char* what;
        Vec2 p;
        bool blocked;
    };
    const Case cases[] = {
        {"caramel floor", {420, 420}, true}, {"a wall", {600, 300}, true},
        {"an area", {700, 300}, false},      {"an enemy", {800, 300}, false},
        {"open floor", {200, 500}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(g->square_blocked(c.p), c.blocked) << c.what;

    // Without any paint renderer only the solids count.
    auto plain = std::make_unique<TestGuard>();
    plain->position = {150, 150};
    // This one is added straight to the tree instead of through guard(). The wall still blocks for
    // it, while the caramel at the same point as before does not.
    TestGuard* blind = h.add(std::move(plain));
    steps(1);
    EXPECT_TRUE(blind->square_blocked({600, 300}));
    EXPECT_FALSE(blind->square_blocked({420, 420}));

    // Outside the tree nothing is found.
    TestGuard loose;
    // A body on the stack that never entered the tree must answer false even for the point where
    // the wall stands.
    EXPECT_FALSE(loose.square_blocked({600, 300}));
}

// A hit costs its amount times one less the armour: 10 against 0.42 costs 5.8. Shattered armour is
// worse than none, since 10 then costs 16.
TEST_F(EnemyTest, ArmourTakesItsShareOfEachHit) {
    struct Case {
        float armor;
        bool broken;
        float amount;
        float lost;
    };
    // The last two rows are the limits: at 0.95 a tenth of the hit still gets through, 1.0 rather
    // than 0.5, and negative armour counts as zero instead of adding damage.
    const Case cases[] = {
        {0.0f, false, 10.0f, 10.0f}, {0.42f, false, 10.0f, 5.8f},  {0.42f, true, 10.0f, 16.0f},
        {0.95f, false, 10.0f, 1.0f}, {-0.5f, false, 10.0f, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "armor " << c.armor << (c.broken ? " broken" : ""));
        TestGuard* g = guard({300, 300});
        steps(1);
        g->armor = c.armor;
        if (c.broken) {
            g->shatter_armor();
            // Shattering a second time must change nothing. If the factor of 1.6 were applied
            // twice, the hit would cost 25.6 and not 16.
            g->shatter_armor();
            EXPECT_EQ(g->armor, 0.0f);
        }
        const float before = g->hp;
        g->take_damage(c.amount);
        EXPECT_NEAR(before - g->hp, c.lost, 1e-4f);
        // No step has run since the hit, so the flash is still exactly at its full value.
        EXPECT_EQ(g->hit_flash(), 1.0f);
        g->free_later();
        steps(1);
    }
}

TEST_F(EnemyTest, NonFiniteInputIsDroppedWithOneLogLine) {
    TestGuard* g = guard({300, 300});
    steps(1);
    // Capture begins after the guard has settled in, so the single line counted below can come
    // only from the five bad calls.
    test_support::LogCapture log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    g->take_damage(nan);
    g->apply_knockback({inf, 0});
    g->set_external_vel({0, nan});
    g->apply_lift(nan, 1.0);
    g->apply_confuse(inf);
    EXPECT_EQ(g->hp, g->max_hp);
    EXPECT_EQ(g->_knockback, Vec2{});
    EXPECT_EQ(g->external_vel, Vec2{});
    EXPECT_FALSE(g->is_lifted());
    EXPECT_FALSE(g->is_confused());
    EXPECT_EQ(log.lines().size(), 1u);
    // A bad number that had slipped into a push or a lift would reach the position only when the
    // body moves, hence the extra steps.
    steps(3);
    EXPECT_TRUE(std::isfinite(g->position.x) && std::isfinite(g->position.y));
}

// The loss comes off the length of the paint vector, not off each channel. {0.6, 0.8, 0} has
// length 1; a second takes 0.15 from it, so both channels shrink to 0.85 of themselves, 0.51 and
// 0.68, and their ratio holds. Taking 0.15 from each channel would give 0.45 and 0.65.
TEST_F(EnemyTest, BodyPaintDecaysAsAVector) {
    TestGuard* g = guard({300, 300});
    g->paint = {0.6f, 0.8f, 0.0f};
    steps(60);
    EXPECT_NEAR(g->paint.red, 0.51f, 0.002f);
    EXPECT_NEAR(g->paint.yellow, 0.68f, 0.002f);
    EXPECT_EQ(g->paint.blue, 0.0f);
}

TEST_F(EnemyTest, PaintUnderADormantBodyWakesItAboveTheThreshold) {
    struct Case {
        PaintValue cell;
        bool wakes;
    };
    // Waking goes by the sum of the three channels and must exceed 0.3. The third row wakes on
    // 0.11 + 0.1 + 0.1 = 0.31 although no channel comes near the limit alone, while exactly 0.3
    // lets it sleep on.
    const Case cases[] = {
        {{0.31f, 0, 0}, true}, {{0.3f, 0, 0}, false}, {{0.11f, 0.1f, 0.1f}, true}, {{}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell.red + c.cell.yellow + c.cell.blue);
        floor = {{Rect{{0, 0}, {2000, 2000}}, c.cell, {}}};
        FakeHeroine* her = heroine({500, 300});
        TestGuard* g = guard({300, 300});
        g->dormant = true;
        steps(1);
        EXPECT_EQ(g->dormant, !c.wakes);
        EXPECT_FALSE(g->was_active()) << "a body woken by its soak acts from the next step";
        EXPECT_EQ(g->position, (Vec2{300, 300}));
        steps(1);
        EXPECT_EQ(g->was_active(), c.wakes);
        her->free_later();
        g->free_later();
        steps(1);
    }
}

// Dormancy and the intro lock must hold a body back in the same way. The test sets up everything
// that would move, hurt or kill an active guard, and checks that only the paint gets through.
TEST_F(EnemyTest, ASleepingOrLockedBodyOnlySoaks) {
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "intro lock" : "dormant");
        // 0.2 is enough to see the soak but stays below the 0.3 that would wake the dormant guard
        // and spoil the row.
        floor = {{Rect{{0, 0}, {2000, 2000}}, {0.2f, 0, 0}, {}}};
        FakeHeroine* her = heroine({310, 300});
        TestGuard* g = guard({300, 300});
        // The guard stands outside this room on purpose: an active body would be pulled inside by
        // the clamp at once.
        g->set_room(0, Rect{{400, 400}, {300, 200}});
        if (locked)
            game::RunState::hold_intro_lock();
        else
            g->dormant = true;
        steps(1);
        g->apply_knockback({300, 0});
        // No hit points left is fatal only when the body's own step checks it, so the guard has to
        // outlast the ten steps below.
        g->hp = 0.0f;
        steps(10);
        EXPECT_GT(g->paint.red, 0.0f);
        EXPECT_EQ(g->position, (Vec2{300, 300})); // no walk, no knockback, no clamp
        EXPECT_EQ(her->taken, 0.0f);
        EXPECT_FALSE(g->is_dead());
        EXPECT_EQ(g->_knockback, (Vec2{300, 0}));

        // Once active, what waited happens: death comes first.
        auto alive = g->handle();
        if (locked)
            game::RunState::release_intro_lock();
        else
            g->dormant = false;
        // The guard may be freed in this step, so from here on only the handle is asked, not the
        // pointer.
        steps(1);
        EXPECT_FALSE(alive.alive());
        her->free_later();
        steps(1);
    }
}

TEST_F(EnemyTest, PushLapsesOnTheClockAndLiftsMerge) {
    TestGuard* g = guard({300, 300});
    steps(1);
    g->set_external_vel({120, 0});
    steps(30);
    // 120 ms of clock at 2 px a step: seven steps' worth.
    EXPECT_NEAR(g->position.x - 300.0f, 14.0f, 2.01f);
    EXPECT_EQ(g->external_vel, Vec2{});

    // Overlapping lifts merge field by field, each keeping the larger value: the speed stays at
    // the first call's 95 and the time becomes the second's 2.0.
    g->apply_lift(95.0f, 1.2);
    g->apply_lift(40.0f, 2.0);
    EXPECT_EQ(g->_lift_speed, 95.0f);
    EXPECT_EQ(g->_lift_time, 2.0);
    const float y0 = g->position.y;
    // Up is towards smaller y, so the rise is the old y less the new one: six steps at 95 px/s are
    // 9.5 px.
    steps(6);
    EXPECT_NEAR(y0 - g->position.y, 95.0f * 6.0f * STEP, 0.1f);
    EXPECT_TRUE(g->is_lifted());
    // With the six steps before, that makes 126 steps or 2.1 s, just past the 2.0 s of the lift.
    steps(120);
    EXPECT_FALSE(g->is_lifted());
    g->apply_lift(40.0f, 1.0);
    EXPECT_EQ(g->_lift_speed, 40.0f); // a spent lift no longer holds its speed
}

TEST_F(EnemyTest, KnockbackDecaysOrStopsAtAWall) {
    TestGuard* g = guard({300, 300});
    steps(1);
    g->apply_knockback({300, 0});
    // A zero push must leave the running one alone, neither clearing nor replacing it.
    g->apply_knockback({0, 0});
    steps(1);
    // The step moves at the full speed first and slows afterwards: 300 px/s gives 5 px, then 900
    // px/s² takes 15 off, leaving 285.
    EXPECT_NEAR(g->position.x, 305.0f, 1e-3f);
    EXPECT_NEAR(g->_knockback.x, 285.0f, 1e-3f);
    steps(30);
    EXPECT_EQ(g->_knockback, Vec2{});
    // 300 px/s falling at 900 px/s²: about 50 px in all.
    EXPECT_NEAR(g->position.x - 300.0f, 50.0f, 3.0f);

    // The wall is 20 px wide, so its near face is 20 px ahead of the guard's centre and the 10 px
    // steps of the next push meet it at once.
    wall({g->position.x + 30.0f, 300}, {20, 200});
    g->apply_knockback({600, 0});
    // Slowing by 15 a step, 600 px/s would last 40 steps, so a zero after three can come only from
    // the wall.
    steps(3);
    EXPECT_EQ(g->_knockback, Vec2{});
}

// The guard starts already moving towards a heroine 600 px off, and thirty steps show where its
// speed settles, not just what the first step does to it.
TEST_F(EnemyTest, CaramelDragsAChaserButStopsOneThatSlips) {
    struct Case {
        const char* what;
        float start_speed;
        float slip;
        float speed;
    };
    // 55 falls to 40, a single loss of 15, however many steps follow; the braking must not pile
    // up. With any slip mixed into the caramel, here 0.2, the same start ends at rest.
    const Case cases[] = {
        {"walking on keeps its speed less one braking", 55.0f, 0.0f, 40.0f},
        {"standing stays still", 0.0f, 0.0f, 0.0f},
        {"blue in the caramel stops it", 55.0f, 0.2f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        floor = {{Rect{{0, 0}, {2000, 2000}}, {}, {c.slip, 0, 0, 1}}};
        FakeHeroine* her = heroine({900, 300});
        TestGuard* g = guard({300, 300});
        g->velocity = {c.start_speed, 0};
        steps(30);
        EXPECT_NEAR(g->velocity.length(), c.speed, 0.01f);
        g->free_later();
        her->free_later();
        steps(1);
    }
}

// The first table walks a guard into the side and the top of a wall on a bouncy floor. The second
// part checks the order of things: a bounce may use the contact left by the step before, but not
// one from before a sleep.
TEST_F(EnemyTest, BouncesOffSideFacesOnlyAndNeverFromBeforeASleep) {
    struct Case {
        const char* what;
        Vec2 wall_at, wall_size, guard_at, target;
        bool bounces;
    };
    const Case cases[] = {
        {"side face of an inner wall", {400, 300}, {40, 200}, {340, 300}, {500, 300}, true},
        {"top face of an inner wall", {300, 400}, {200, 40}, {300, 340}, {300, 500}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        floor = {{Rect{{0, 0}, {2000, 2000}}, {}, {0, 1, 0, 0}}};
        engine::StaticBody* w = wall(c.wall_at, c.wall_size);
        FakeHeroine* her = heroine(c.target);
        TestGuard* g = guard(c.guard_at);
        bool bounced = false;
        // Stepping stops at the first sign of a bounce, because the bounce time runs out again and
        // a check after all 90 steps could miss it.
        for (int i = 0; i < 90 && !bounced; ++i) {
            steps(1);
            bounced = g->_bounce_time > 0.0;
        }
        EXPECT_EQ(bounced, c.bounces);
        if (c.bounces) {
            EXPECT_LT(g->velocity.x, 0.0f);
        }
        g->free_later();
        her->free_later();
        w->free_later();
        steps(1);
    }

    // Walking into the side face on dry floor, then yellow under it: the next step bounces off
    // the wall it just met, unless a sleep came between; a contact made before a sleep is gone.
    for (const bool sleep : {false, true}) {
        SCOPED_TRACE(sleep ? "slept" : "awake");
        floor = {{Rect{{0, 0}, {2000, 2000}}, {}, {}}};
        engine::StaticBody* w = wall({400, 300}, {40, 200});
        FakeHeroine* her = heroine({500, 300});
        TestGuard* g = guard({360, 300});
        // Already at walking speed, it covers the few pixels to the wall well within the twenty
        // steps allowed.
        g->velocity = {55, 0};
        for (int i = 0; i < 20 && g->contact_count() == 0; ++i)
            steps(1);
        ASSERT_GT(g->contact_count(), 0);
        // One dormant step is enough to drop the stored contact, though the guard has not moved
        // from the wall.
        if (sleep) {
            g->dormant = true;
            steps(1);
            g->dormant = false;
        }
        // Only the terrain under it changes, so guard, wall and last contact stay as they were and
        // the next step decides on that contact alone.
        floor[0].terrain.bounce = 1.0f;
        steps(1);
        EXPECT_EQ(g->_bounce_time > 0.0, !sleep);
        g->free_later();
        her->free_later();
        w->free_later();
        steps(1);
    }
}

TEST_F(EnemyTest, BounceImpactHitsAnotherEnemyByTheSpeedLeftAfterTheSlide) {
    struct Case {
        float speed; // along the bounce; a 45° contact leaves 0.707 of it
        float damage;
    };
    // A 45° slide leaves 100, 20 and 150 px/s. 100 deals 12; at that rate 20 would deal 2.4 and
    // 150 would deal 18, so the other two rows show the lower bound of 4 and the upper bound of
    // 16.
    const Case cases[] = {{141.42f, 12.0f}, {28.28f, 4.0f}, {212.13f, 16.0f}};
    const float side = 28.0f * std::sqrt(0.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        TestGuard* a = guard({300, 300});
        // The guards touch at 28 px between centres. Equal offsets on both axes give the 45°
        // contact, and the extra 0.3 px keeps them from overlapping before the first step.
        TestGuard* b = guard({300 + side + 0.3f, 300 + side});
        b->max_hp = b->hp = 100.0f; // two heavy impacts must not kill it
        // A bouncing body travels at its own move_speed along _bounce_dir, so this sets the speed
        // of the impact.
        a->move_speed = c.speed;
        a->_bounce_dir = {1, 0};
        a->_bounce_time = 0.5;
        steps(1);
        EXPECT_NEAR(b->max_hp - b->hp, c.damage, 0.15f);
        EXPECT_NEAR(a->_impact_cd, EnemyBase::BOUNCE_IMPACT_CD, 1e-9);
        EXPECT_GT(b->_knockback.length(), 100.0f);

        // Within the cooldown a second run into it does nothing; after it, it hits again.
        const float hp_after = b->hp;
        a->position = {300, 300};
        b->position = {300 + side + 0.3f, 300 + side};
        // The first impact threw this guard away. Left in, that push would carry it out of the
        // way, and the unchanged hit points would prove nothing about the cooldown.
        b->_knockback = {};
        a->_bounce_time = 0.5;
        steps(1);
        EXPECT_EQ(b->hp, hp_after);
        // Fifteen steps are 0.25 s, which outlasts the impact cooldown. Both guards have moved
        // meanwhile, so the whole run-up is set again.
        steps(15);
        a->position = {300, 300};
        b->position = {300 + side + 0.3f, 300 + side};
        a->_bounce_dir = {1, 0};
        a->_bounce_time = 0.5;
        steps(1);
        EXPECT_LT(b->hp, hp_after);
        a->free_later();
        b->free_later();
        steps(1);
    }
}

TEST_F(EnemyTest, ContactHurtsTheHeroineUnlessConfused) {
    struct Case {
        const char* what;
        bool bouncing, confused;
        float taken;
    };
    const Case cases[] = {
        {"touching", false, false, 9.0f * STEP},
        {"bouncing adds a hit", true, false, 9.0f * STEP + 8.0f},
        {"confused keeps off her", false, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeHeroine* her = heroine({320, 300});
        TestGuard* g = guard({300, 300});
        steps(1);
        // The settling step was already in contact and has hurt her, so the count starts again
        // here.
        her->taken = 0.0f;
        if (c.bouncing) {
            g->_bounce_dir = {0, 1};
            g->_bounce_time = 0.5;
        }
        if (c.confused) g->apply_confuse(1.0);
        steps(1);
        EXPECT_NEAR(her->taken, c.taken, 1e-4f);
        if (c.confused) {
            EXPECT_LT(g->velocity.length(), 1.0f);
        } // no other enemy to chase: it brakes
        g->free_later();
        her->free_later();
        steps(1);
    }
    // Out of reach nothing is dealt.
    FakeHeroine* her = heroine({300, 300});
    TestGuard* g = guard({300, 327});
    // At 27 px the pair is just out of reach; with any speed the guard would close the gap and
    // deal damage within the five steps.
    g->move_speed = 0.0f;
    steps(5);
    EXPECT_EQ(her->taken, 0.0f);
}

// Confusion turns a guard on its own kind: the confused one deals the damage, takes none, and both
// are pushed apart along the line between them.
TEST_F(EnemyTest, ABrawlHitsTheFirstEnemyInReach) {
    struct Case {
        const char* what;
        Vec2 other;
        bool pushes;
    };
    // Two bodies on one point have no direction between them. The damage still lands, but the
    // pushes must be zero and the positions must stay finite.
    const Case cases[] = {{"side by side", {320, 300}, true}, {"on one point", {300, 300}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGuard* a = guard({300, 300});
        TestGuard* b = guard(c.other);
        steps(1);
        a->apply_confuse(2.0);
        steps(1);
        EXPECT_NEAR(b->max_hp - b->hp, EnemyBase::CONFUSE_DMG, 1e-4f);
        EXPECT_EQ(a->hp, a->max_hp);
        EXPECT_NEAR(a->_confuse_cd, EnemyBase::CONFUSE_HIT_CD, 1e-9);
        if (c.pushes) {
            EXPECT_NEAR(a->_knockback.x, -96.0f, 1e-3f);
            EXPECT_GT(b->_knockback.x, 200.0f);
        } else {
            EXPECT_EQ(a->_knockback, Vec2{});
            EXPECT_EQ(b->_knockback, Vec2{});
        }
        EXPECT_TRUE(std::isfinite(a->position.x) && std::isfinite(b->position.x));
        steps(10);
        EXPECT_NEAR(b->max_hp - b->hp, EnemyBase::CONFUSE_DMG, 1e-4f); // one hit per half second
        a->free_later();
        b->free_later();
        steps(1);
    }
}

// The clamp keeps a centre 34 px inside each wall, so this room allows x from 34 to 1118 and y
// down to 614. It also stops the motion along the axis it corrected.
TEST_F(EnemyTest, RoomClampKeepsCentresInsideTheWalls) {
    struct Case {
        const char* what;
        int room;
        Rect rect;
        Vec2 at, want;
        bool x_stopped, y_stopped;
    };
    // In the room 50 px wide the two limits cross, 34 from the left and 16 from the right, so the
    // middle at 25 is used. Room -1 means none is set yet and leaves the body outside where it is.
    const Case cases[] = {
        {"left wall", 0, ROOM, {5, 300}, {34, 300}, true, false},
        {"bottom-right corner", 0, ROOM, {1150, 640}, {1118, 614}, true, true},
        {"inside", 0, ROOM, {500, 300}, {500, 300}, false, false},
        {"narrow room holds the middle", 0, Rect{{0, 0}, {50, 648}}, {10, 300}, {25, 300}, true, false},
        {"no room yet", -1, ROOM, {5, 300}, {5, 300}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeHeroine* her = heroine({c.at.x - 400.0f, c.at.y + 400.0f});
        TestGuard* g = guard(c.at);
        g->move_speed = 0.0f;
        g->set_room(c.room, c.rect);
        // In the corner row the x part points back into the room and is still expected to be
        // zeroed: the stop depends on the axis being clamped, not on the direction of travel.
        g->velocity = {-50, 50};
        g->_bounce_dir = {-0.6f, 0.8f};
        g->_bounce_time = 0.0;
        steps(1);
        // The tolerance leaves room for the step's own travel, at most 50/60 or 0.83 px on each
        // axis.
        EXPECT_NEAR(g->position.x, c.want.x, 1.0f);
        EXPECT_NEAR(g->position.y, c.want.y, 1.0f);
        if (c.x_stopped) {
            EXPECT_EQ(g->velocity.x, 0.0f);
        }
        if (c.y_stopped) {
            EXPECT_EQ(g->velocity.y, 0.0f);
        }
        if (c.x_stopped) {
            EXPECT_EQ(g->_bounce_dir.x, 0.0f);
        }
        g->free_later();
        her->free_later();
        steps(1);
    }
}

/// A scene root that counts the calls a dying boss makes.
class FakeMain : public engine::Node, public game::MusicSync {
public:
    FakeMain() : engine::Node("Main") {}
    void _sync_music() override { ++calls; }
    int calls = 0;
};

/// A guard that notes what holds when its death hook runs.
class DyingGuard : public TestGuard {
public:
    int deaths = 0;
    // Both start as the opposite of what a proper death leaves behind, so a hook that never ran
    // cannot pass for one that saw the right state.
    bool in_group_at_death = true;
    std::uint32_t layer_at_death = 99;

protected:
    // By the time this hook runs the body must be out of the enemy group and off its collision
    // layer, so that nothing the hook starts can find or hit it.
    void on_death() override {
        ++deaths;
        in_group_at_death = in_group("enemy");
        layer_at_death = collision_layer;
    }
};

// Reads the fade's mode back from its material. A missing uniform or one that is not a float gives
// -1, which fails the comparison instead of throwing.
float fade_mode(const game::DeathFade* fade) {
    const auto* v = fade->fade_material()->uniform("mode");
    return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : -1.0f;
}

// Looks only at direct children, where a dying body leaves its dissolve. The tree still owns the
// fades, so the pointers hold until they are freed.
std::vector<game::DeathFade*> fades_under(engine::Node* parent) {
    std::vector<game::DeathFade*> out;
    for (const auto& c : parent->children())
        if (auto* f = dynamic_cast<game::DeathFade*>(c.get())) out.push_back(f);
    return out;
}

// Calls _die() directly, to check in turn what holds at once, what holds after the next step has
// freed the body, and what is left under the scene.
TEST_F(EnemyTest, DeathRunsOnceAndLeavesADissolve) {
    auto scene = std::make_unique<FakeMain>();
    FakeMain* main = scene.get();
    tree.switch_scene_to(std::move(scene));
    steps(1);
    ASSERT_EQ(tree.current_scene(), main);

    struct Case {
        const char* what;
        PaintValue body;
        bool boss;
        float mode;
        int music_calls;
    };
    const Case cases[] = {
        {"erased", {}, false, game::DeathFade::MODE_ERASE, 0},
        {"burnt", {1, 0, 0}, false, game::DeathFade::MODE_BURN, 0},
        {"a boss returns the music", {}, true, game::DeathFade::MODE_ERASE, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        main->calls = 0;
        // The count of plays runs on through the rows, so each row compares against its own
        // starting point.
        const int died_before = plays_of(EnemyBase::DIE_SOUND);
        auto made = std::make_unique<DyingGuard>();
        made->position = {300, 300};
        // The guard is hung under the scene root, not the test's own root, so that its dissolve
        // and the music call end up at FakeMain.
        DyingGuard* g = h.add(std::move(made), main);
        if (c.boss) g->meta_set("is_boss", true);
        steps(1);
        auto alive = g->handle();
        g->paint = c.body;
        // No step runs between the paint and the death to work out the status, so the burning flag
        // is set by hand.
        g->_burning = c.mode == game::DeathFade::MODE_BURN;
        g->_die();
        // The body is still in the tree until the next step, so a second death in the same step is
        // possible; hook, sound, dissolve and music call must all stay at one.
        g->_die();
        EXPECT_EQ(g->deaths, 1);
        EXPECT_FALSE(g->in_group_at_death);
        EXPECT_EQ(g->layer_at_death, 0u);
        EXPECT_TRUE(g->is_dead());
        ASSERT_NE(g->skin(), nullptr);
        EXPECT_FALSE(g->skin()->visible);
        steps(1);
        EXPECT_FALSE(alive.alive());
        const auto fades = fades_under(main);
        ASSERT_EQ(fades.size(), 1u);
        EXPECT_EQ(fade_mode(fades[0]), c.mode);
        EXPECT_EQ(plays_of(EnemyBase::DIE_SOUND) - died_before, 1);
        EXPECT_EQ(main->calls, c.music_calls);
        // The next row expects exactly one fade under the scene, so this one has to go first.
        fades[0]->free_later();
        steps(1);
    }

    // A room reset frees enemies outright: no sound, no dissolve, no music.
    main->calls = 0;
    const int died_before = plays_of(EnemyBase::DIE_SOUND);
    TestGuard* g = guard({300, 300}, main);
    g->meta_set("is_boss", true);
    steps(1);
    g->free_later();
    steps(1);
    EXPECT_TRUE(fades_under(main).empty());
    EXPECT_EQ(plays_of(EnemyBase::DIE_SOUND), died_before);
    EXPECT_EQ(main->calls, 0);
}

TEST_F(EnemyTest, ABurningDeathThrowsItsPaintOnlyWithTheEmberRelic) {
    struct Case {
        const char* what;
        bool ember, immune;
        PaintValue body;
        bool throws;
    };
    const Case cases[] = {
        {"ember and burning", true, false, {0.9f, 0.1f, 0}, true},
        {"no relic", false, false, {0.9f, 0.1f, 0}, false},
        {"burn-immune never burns", true, true, {0.9f, 0.1f, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = std::make_unique<game::PaintRenderer>();
        r->room_size = {1152, 648};
        r->cell_size = 12.0f;
        game::PaintRenderer* renderer = h.add(std::move(r));
        game::Player* her = h.add(std::make_unique<game::Player>());
        her->position = {900, 500};
        // She is here only to carry the relic flag; without updates she neither moves nor acts
        // during the row.
        her->set_fixed_updating(false);
        her->_relic_ember = c.ember;
        TestGuard* g = guard({300, 300});
        g->burn_immune = c.immune;
        steps(1);
        g->paint = c.body;
        // Burning takes well over 0.01 in one step, so the guard dies of the fire itself. The
        // immune one loses nothing to it and has to start at zero to die in the same step.
        g->hp = c.immune ? 0.0f : 0.01f;
        auto alive = g->handle();
        steps(1);
        ASSERT_FALSE(alive.alive());
        const PaintValue laid = renderer->sample({300, 300});
        if (c.throws) {
            // The limits tell a raised throw from a plain one: the body held only 0.1 yellow and
            // no blue, so laying its paint unchanged would miss both of the checks that follow.
            EXPECT_GT(laid.red, 0.5f);
            EXPECT_GT(laid.yellow, 0.15f); // each channel raised by a quarter
            EXPECT_GT(laid.blue, 0.1f);
        } else {
            EXPECT_EQ(laid.red + laid.yellow + laid.blue, 0.0f);
        }
        renderer->free_later();
        her->free_later();
        steps(1);
    }
}

// The throttle is shared: a hit on one guard silences a hit on another that follows too soon. The
// flash belongs to each body and is not held back.
TEST_F(EnemyTest, HitSoundIsThrottledAcrossAllEnemiesAndTheFlashFades) {
    TestGuard* a = guard({300, 300});
    TestGuard* b = guard({400, 300});
    steps(1);
    a->take_damage(1.0f);
    // The sound's gap is measured on the audio clock, which the test moves by hand. At 0.05 s the
    // second hit is silent; at 0.1 s after the sound that did play, the third is heard.
    audio->now += 0.05;
    b->take_damage(0.001f);
    EXPECT_EQ(plays_of(EnemyBase::HIT_SOUND), 1);
    EXPECT_EQ(b->hit_flash(), 1.0f); // the flash lights whatever the sound does
    audio->now += 0.05;
    b->take_damage(1.0f);
    EXPECT_EQ(plays_of(EnemyBase::HIT_SOUND), 2);

    steps(6); // 0.1 s of 0.18
    EXPECT_NEAR(a->hit_flash(), 1.0f - 0.1f / 0.18f, 1e-3f);
    // Eleven steps in all are 0.183 s, just past the 0.18 s fade, and the flash must end at
    // exactly zero, not below it.
    steps(5);
    EXPECT_EQ(a->hit_flash(), 0.0f);
}

} // namespace
} // namespace enemy_test
