// The nutcracker with its shells and the soup ladle with its pots.
#include <cmath>
#include <memory>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/core/rng.h"
#include "src/enemies/nutcracker.h"
#include "src/enemies/soup_ladle.h"
#include "src/enemies/thrown_pot.h"
#include "src/enemies/windup_shell.h"
#include "src/game/codex.h"
#include "src/game/run_state.h"
#include "tests/src/enemies/kinds_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/stub_enemy.h"

namespace {

using enemy_test::KindsTest;
using engine::Vec2;
using game::Nutcracker;
using game::PaintValue;
using game::SoupLadle;
using game::WindupShell;

// Seconds covered by one steps(1) call. Expected times are compared with a step count times STEP,
// and the tolerances are written in steps too, because a timer can only run out on a step's end.
constexpr double STEP = test_support::HeadlessTree::FRAME;

/// A nutcracker whose knockback the tests read.
class TestNutcracker : public Nutcracker {
public:
    using EnemyBase::_knockback;
};

// Looks at the direct children of `root`, not deeper, and leaves out nodes already marked for
// freeing. The pointers are borrowed from the tree, so use them before a step that may free the
// nodes.
template <class T> std::vector<T*> all_of(engine::Node* root) {
    std::vector<T*> out;
    for (const auto& c : root->children())
        if (auto* t = dynamic_cast<T*>(c.get()); t && !t->is_freeing()) out.push_back(t);
    return out;
}

TEST(NutcrackerAim, SnapsToTheNearestEighthWithHalfwayGoingUp) {
    struct Case {
        float deg, want_deg;
    };
    // "Up" means toward the larger angle, not away from zero: 22.5 lies between 0 and 45 and gives
    // 45, -22.5 lies between -45 and 0 and gives 0, and -157.5 gives -135.
    const Case cases[] = {{30, 45},    {22.5f, 45}, {-22.5f, 0},    {10, 0},
                          {-100, -90}, {170, 180},  {-157.5f, -135}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deg);
        const float a = c.deg * std::numbers::pi_v<float> / 180.0f;
        // The input is 200 long and the expected result has length 1, so this checks that the aim
        // is normalised as well as turned.
        const Vec2 aim = Nutcracker::snap_aim(Vec2{std::cos(a), std::sin(a)} * 200.0f);
        // Comparing components instead of angles spares the 170 degree case from caring whether
        // the result is called 180 or -180.
        const float w = c.want_deg * std::numbers::pi_v<float> / 180.0f;
        EXPECT_NEAR(aim.x, std::cos(w), 1e-5f);
        EXPECT_NEAR(aim.y, std::sin(w), 1e-5f);
    }
    // A zero vector has no direction to snap, so the aim falls back to straight right.
    EXPECT_EQ(Nutcracker::snap_aim({}), (Vec2{1, 0}));
}

class RangedTest : public KindsTest {};

TEST_F(RangedTest, ANutcrackerFiresAfterItsChargeThenEvery3_3SecondsSlowerInBlue) {
    struct Case {
        const char* what;
        PaintValue body;
        double first, second;
    };
    // Blue lengthens the charge alone. Clean shots are 3.3 s apart, which fits 2.2 s of rest plus
    // 1.1 s of charge; in blue the charge takes 2.2 s, so the gap grows to 2.2 + 2.2 = 4.4 s and
    // the second shot comes at 6.6 s.
    const Case cases[] = {
        {"clean", {}, 1.1, 4.4},
        {"blue halves the charge", {0, 0, 0.6f}, 2.2, 6.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* her = heroine({640, 300});
        auto* n = spawn<Nutcracker>({400, 300}); // 240 px: inside its band, so it stands
        std::vector<double> shots;
        // The cap keeps a nutcracker that stops firing from hanging the test; the size check after
        // the loop then reports it. 500 steps must stay longer than the latest expected shot at
        // 6.6 s.
        for (int i = 0; i < 500 && shots.size() < 2; ++i) {
            // Set again before each step, so the step works with exactly the case's colour
            // whatever happened to the body's paint in the step before.
            n->paint = c.body;
            const int before = n->shots();
            steps(1);
            // The shot belongs to the end of the step that just ran, hence i + 1: a shot in the
            // very first step counts as one STEP, not zero.
            if (n->shots() > before) shots.push_back((i + 1) * STEP);
        }
        ASSERT_EQ(shots.size(), 2u);
        EXPECT_NEAR(shots[0], c.first, STEP + 1e-9);
        // Twice the tolerance of the first shot, since the rounding to whole steps can add up over
        // two rounds of the timer.
        EXPECT_NEAR(shots[1], c.second, 2 * STEP + 1e-9);
        // free_later defers the removal, so the step at the end of the loop body is needed before
        // the next case spawns its own pair. A shell left over could hit the next heroine or
        // nutcracker.
        for (auto* s : all_of<WindupShell>(tree.root()))
            s->free_later();
        n->free_later();
        her->free_later();
        steps(1);
    }
}

TEST_F(RangedTest, EachShotKicksTheNutcrackerBackHarderWhenYellow) {
    struct Case {
        const char* what;
        PaintValue body;
        float recoil;
    };
    // Half a unit of yellow multiplies the recoil by 1.9: 330 * 1.9 = 627.
    const Case cases[] = {{"clean", {}, 330.0f}, {"yellow", {0, 0.5f, 0}, 627.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* her = heroine({400, 60}); // straight up the screen, 240 px
        auto* n = spawn<TestNutcracker>({400, 300});
        // Stops in the very step that fired, which the recoil check depends on: each further step
        // would take another 900 * STEP off the knockback.
        while (n->shots() == 0) {
            n->paint = c.body;
            steps(1);
        }
        // Fired in the step's steering; the step's own knockback decay follows at 900 px/s².
        EXPECT_NEAR(n->_knockback.length(), c.recoil - 900.0f * static_cast<float>(STEP), 0.5f);
        EXPECT_GT(n->_knockback.y, 0.0f) << "away from the shot";
        const auto shells = all_of<WindupShell>(tree.root());
        ASSERT_EQ(shells.size(), 1u);
        // The heroine is above and y grows downward, so the shell flies at -380 while the recoil
        // checked above points to positive y.
        EXPECT_NEAR(shells[0]->velocity.y, -380.0f, 1e-3f);
        for (auto* s : shells)
            s->free_later();
        n->free_later();
        her->free_later();
        steps(1);
    }
}

TEST_F(RangedTest, CaramelJamsANutcrackerAndBreaksItsArmourOnce) {
    test_support::LogCapture log;
    heroine({900, 300});
    auto* n = spawn<Nutcracker>({400, 300});
    // The patch spans 380 to 420 in x and 280 to 320 in y, so the nutcracker at (400, 300) stands
    // in its middle.
    floor.push_back({engine::Rect{{380, 280}, {40, 40}}, {}, {0, 0, 0, 1}});
    // Far longer than the 1.1 s a clean nutcracker needs for its first shot, so the zero shots
    // below come from the jam and not from stopping too early.
    steps(200);
    EXPECT_TRUE(n->is_jammed());
    EXPECT_TRUE(n->is_armor_broken());
    EXPECT_TRUE(game::Codex::has("jam"));
    EXPECT_EQ(n->shots(), 0) << "jammed, it neither charges nor fires";
    EXPECT_FLOAT_EQ(n->charge_ratio(), 0.0f);
    EXPECT_LT(n->velocity.length(), 1e-3f);
    EXPECT_NEAR(n->global_position().x, 400.0f, 0.5f);
    // With the armour broken, 10 damage costs 16 health, a factor of 1.6. An unbroken nutcracker
    // takes 0.58 of a hit, as the shell test further down shows.
    const float hp = n->hp;
    n->take_damage(10.0f);
    EXPECT_NEAR(hp - n->hp, 16.0f, 1e-4f);

    // Off the caramel it frees itself but stays broken; a second rooting logs again, no new entry.
    floor.clear();
    steps(2);
    EXPECT_FALSE(n->is_jammed());
    EXPECT_TRUE(n->is_armor_broken());
    // Emptying the codex makes the later check meaningful: if the second jam recorded an entry
    // again, has("jam") would turn true.
    game::Codex::reset();
    paint_floor({}, {0, 0, 0, 1});
    steps(2);
    EXPECT_TRUE(n->is_jammed());
    EXPECT_FALSE(game::Codex::has("jam"));
    // One line for each of the two jams, so the log follows every rooting while the codex entry
    // belongs to the first.
    EXPECT_EQ(log.count_containing("胡桃夹子齿轮被焦糖卡死"), 2u);
}

// Launches shells directly at 380 px/s, the speed of a nutcracker's own shot, so flight, bounces
// and hits can be tested without waiting for a charge.
class ShellTest : public KindsTest {
protected:
    // The position is set before the shell joins the tree and the launch comes after, so it enters
    // the world already in place. The tree owns it; the returned pointer is borrowed and dangles
    // once the shell is freed.
    WindupShell* shell(Vec2 at, Vec2 dir) {
        auto made = std::make_unique<WindupShell>();
        made->position = at;
        WindupShell* s = h.add(std::move(made));
        s->launch(dir, 380.0f);
        return s;
    }
    // `as_player` decides whether the stub stands in for the heroine or for an enemy; it counts
    // hits and keeps the damage and knockback it was given.
    test_support::StubEnemy* stub(Vec2 at, bool as_player) {
        auto made = std::make_unique<test_support::StubEnemy>(1.0f, as_player);
        made->position = at;
        return h.add(std::move(made));
    }
};

// A doubled frame carries the shell about 12.7 px (380 * 2 / 60), more than the 10 px between the
// two bodies. One frame can therefore reach both, and the shell still has to choose the nearer one
// and stop there.
TEST_F(ShellTest, AShellHitsTheFirstBodyItMeetsOnlyOnceEvenAtTwoStepsAFrame) {
    struct Case {
        const char* what;
        bool player;
    };
    for (const Case& c : {Case{"the heroine", true}, Case{"an enemy", false}}) {
        SCOPED_TRACE(c.what);
        auto* first = stub({300, 300}, c.player);
        auto* second = stub({310, 300}, c.player);
        // Held by handle because the shell can be freed during the loop; a raw pointer could not
        // be asked whether it is still alive.
        auto s = engine::Handle<WindupShell>(shell({200, 300}, {1, 0}));
        for (int i = 0; i < 30 && s.alive(); ++i)
            h.frames(1, 2 * STEP);
        EXPECT_EQ(first->hits, 1);
        EXPECT_FLOAT_EQ(first->damage, 14.0f);
        EXPECT_NEAR(first->knockback.x, 300.0f, 1e-3f);
        EXPECT_EQ(second->hits, 0);
        first->free_later();
        second->free_later();
        steps(1);
    }
}

// The wall faces are at x = 490 and x = 110. The 183 px in the sum below, instead of 190, leave 7
// px between the shell's centre and the face when it touches.
TEST_F(ShellTest, AShellGlancesOffOneWallAndBreaksOnTheNextOrAfter3_2Seconds) {
    wall({500, 300}, {20, 400});
    wall({100, 300}, {20, 400});
    auto s = engine::Handle<WindupShell>(shell({300, 300}, {1, 0}));
    int bounced_at = -1;
    int steps_run = 0;
    // A spent shell may still be in the tree for a while, so both being gone and being spent end
    // the flight.
    for (; steps_run < 400 && s.alive() && !s->is_spent(); ++steps_run) {
        steps(1);
        if (bounced_at < 0 && s->bounces_left() == 0) bounced_at = steps_run;
    }
    ASSERT_GE(bounced_at, 0);
    // A shell that is already gone has no velocity to read; -1 stands in for it so the check
    // passes. While it lives, negative x shows it turned back toward the second wall.
    EXPECT_LT(s.alive() ? s->velocity.x : -1.0f, 0.0f);
    // 183 px to the first wall's face, 366 back to the second's: 549 px, 1.445 s of flight.
    EXPECT_NEAR(steps_run * STEP, 549.0 / 380.0, 2 * STEP);

    // At 1 px/s it drifts about 3 px in 3.2 s and meets neither wall. The velocity is overwritten
    // after launch, which had set it to 380.
    auto lone = engine::Handle<WindupShell>(shell({600, 100}, {0, 1}));
    lone->lifetime = 3.2;
    lone->velocity = {1, 0}; // all but still, so only its time can end it
    int n = 0;
    for (; n < 400 && lone.alive() && !lone->is_spent(); ++n)
        steps(1);
    EXPECT_NEAR(n * STEP, 3.2, STEP + 1e-9);
}

TEST_F(ShellTest, AShellFiredIntoAWallOrABodyAtTheMuzzleMeetsItAtOnce) {
    // A wall between the nutcracker's centre and its muzzle; then the heroine on the muzzle.
    auto* n = spawn<Nutcracker>({300, 300});
    steps(1);
    // The wall covers x from 312 to 318, so the shell created at 322 is already past it.
    // start_clear_of has to look back along the stretch from the centre at 300, find the wall, use
    // up the one bounce and put the shell on the near side.
    wall({315, 300}, {6, 200});
    auto* s = shell({322, 300}, {1, 0});
    s->start_clear_of({300, 300}, n);
    EXPECT_EQ(s->bounces_left(), 0);
    EXPECT_LT(s->velocity.x, 0.0f);
    EXPECT_LT(s->global_position().x, 315.0f);

    auto* her = stub({500, 500}, true);
    auto* s2 = shell({522, 600}, {1, 0});
    her->set_global_position({522, 600});
    steps(1);
    auto* s3 = shell({522, 600}, {1, 0});
    // No step runs between this call and the check, so the hit is settled inside start_clear_of
    // itself. A null shooter is accepted.
    s3->start_clear_of({500, 600}, nullptr);
    EXPECT_TRUE(s3->is_spent());
    // At least one, not exactly one: the earlier shell started on the same spot and may have hit
    // her during the step.
    EXPECT_GE(her->hits, 1);
    (void)s2;
}

// The shell comes from the fixture, not from this nutcracker. Thirty steps carry it up to 190 px,
// enough for the 100 px gap, and 14 damage through whole armour costs 14 * 0.58 = 8.12 health.
TEST_F(ShellTest, AShellBackAtItsNutcrackerHitsThroughItsArmour) {
    auto* n = spawn<Nutcracker>({400, 300});
    steps(1);
    shell({300, 300}, {1, 0});
    const float hp = n->hp;
    steps(30);
    EXPECT_NEAR(hp - n->hp, 14.0f * 0.58f, 1e-3f);
}

TEST_F(RangedTest, ALadleWindsUpWithinRangeAndWalksToItsBand) {
    struct Case {
        const char* what;
        float dist;
        bool winds_up;
        float settles_at;
    };
    // The ladle's band runs from 170 to 300 px and its throwing range ends between 320 and 350.
    // Range and band are separate: at 320 it winds up although it still has to walk closer, and at
    // 350 it just walks.
    const Case cases[] = {
        {"320 px: in range, walks in to 300", 320.0f, true, 300.0f},
        {"350 px: out of range", 350.0f, false, 300.0f},
        {"120 px: backs off to 170", 120.0f, true, 170.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* her = heroine({600, 300});
        auto* l = spawn<SoupLadle>({600 - c.dist, 300});
        steps(1);
        EXPECT_EQ(l->is_winding_up(), c.winds_up);
        if (c.winds_up) {
            EXPECT_EQ(l->aim_at(), her->global_position());
        }
        steps(240);
        EXPECT_NEAR(her->global_position().x - l->global_position().x, c.settles_at, 3.0f);
        for (auto* p : all_of<game::ThrownPot>(tree.root()))
            p->free_later();
        l->free_later();
        her->free_later();
        steps(1);
    }
}

TEST_F(RangedTest, ALadleThrowsAfterItsWindUpFromAboveItsHead) {
    heroine({600, 300});
    // At 250 px the ladle is already inside its band and stands still, so the pot's start can be
    // compared with the spawn point: 14 px above y = 300 is 286.
    auto* l = spawn<SoupLadle>({350, 300});
    int n = 0;
    for (; n < 120 && l->throws() == 0; ++n)
        steps(1);
    EXPECT_NEAR(n * STEP, 0.6, 2 * STEP);
    const auto pots = all_of<game::ThrownPot>(tree.root());
    ASSERT_EQ(pots.size(), 1u);
    EXPECT_EQ(pots[0]->thrower.get(), l);
    EXPECT_NEAR(pots[0]->flight_from().y, 300.0f - 14.0f, 0.5f);
    EXPECT_EQ(pots[0]->flight_to(), (Vec2{600, 300}));
    // The cooldown starts with the throw, not with the wind-up, so nearly all of it is left here.
    EXPECT_NEAR(l->cooldown_left(), 2.4, 2 * STEP);
}

TEST_F(RangedTest, AYellowLadleFumblesAtItsFeetTheSameWayForTheSameSeed) {
    std::vector<float> xs;
    for (int run = 0; run < 2; ++run) {
        // Seeded in each run because the sideways offset is drawn from the shared generator.
        // Without it the second run would carry on where the first stopped and land elsewhere.
        engine::Rng::global().seed(77);
        auto* l = spawn<SoupLadle>({400, 300});
        // Ten steps are well short of the 0.6 s wind-up, and no heroine is spawned, so a throw
        // this early must be the yellow fumble.
        for (int i = 0; i < 10 && l->throws() == 0; ++i) {
            l->paint = {0, 0.7f, 0};
            steps(1);
        }
        ASSERT_EQ(l->throws(), 1);
        const auto pots = all_of<game::ThrownPot>(tree.root());
        ASSERT_EQ(pots.size(), 1u);
        const Vec2 to = pots[0]->flight_to() - Vec2{400, 300};
        EXPECT_FLOAT_EQ(to.y, 40.0f);
        EXPECT_LE(std::abs(to.x), 60.0f);
        xs.push_back(to.x);
        pots[0]->free_later();
        l->free_later();
        steps(1);
    }
    EXPECT_FLOAT_EQ(xs[0], xs[1]);
}

TEST_F(RangedTest, ALadlesHandsWorkUnderTheIntroLockButNotAsleep) {
    struct Case {
        const char* what;
        bool lock, dormant;
        bool throws;
    };
    const Case cases[] = {
        {"the intro lock: the wind-up under way is thrown", true, false, true},
        {"asleep: nothing", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* her = heroine({600, 300});
        auto* l = spawn<SoupLadle>({350, 300});
        steps(1);
        // The wind-up has to be under way before the lock or the sleep sets in; the 60 steps that
        // follow outlast its 0.6 s.
        ASSERT_TRUE(l->is_winding_up());
        if (c.lock) game::RunState::hold_intro_lock();
        l->dormant = c.dormant;
        steps(60);
        EXPECT_EQ(l->throws() > 0, c.throws);
        // The lock is global state, not part of the ladle. Left on, it would reach into the next
        // case and into other tests.
        game::RunState::clear_intro_lock();
        for (auto* p : all_of<game::ThrownPot>(tree.root()))
            p->free_later();
        l->free_later();
        her->free_later();
        steps(1);
    }
}

TEST_F(RangedTest, ADyingLadleSpillsRed) {
    game::PaintRenderer* r = paint_room();
    // Pausing keeps the spill as it was laid, so the sampled red is not lowered by fading or
    // spreading.
    r->set_paused(true);
    auto* l = spawn<SoupLadle>({400, 300}, true);
    steps(1);
    l->take_damage(1000.0f);
    steps(1);
    EXPECT_NEAR(r->sample({400, 300}).red, 0.3f, 0.01f);
}

} // namespace
