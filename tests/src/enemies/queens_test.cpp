// The two queens: the Queen of Hearts' rage by lost hit points, her calm by blue on the body
// and how long it lasts, her speed and touch in each state (confused and entering too); the Red
// Queen's choice among barred landing points (ties, seven, eight, confused alone), her checkmate
// with its stun, sound, shake, log line and broken armour, the charge timed by speed, its hit
// once per pass and the shared impact cooldown.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "src/fx/camera_fx.h"
#include "tests/src/enemies/boss_fixture.h"
#include "tests/support/log_capture.h"

namespace enemy_test {
namespace {

using engine::Vec2;
using game::PaintValue;

// Queens and a recording heroine are placed around MID, the tree is stepped by hand, and speed,
// damage taken, sounds and log lines are read back. Loops that spawn bodies free them with
// free_later and step once more, so the next case starts without them. States that would run out
// during a measurement, such as calm and the impact cooldown, are written again before each step.
// Durations are counted in steps of STEP, a sixtieth of a second, with a step or so of tolerance.
// The direction choice is a static function and is tested without a tree.
class QueensTest : public BossTest {};

TEST_F(QueensTest, QueenOfHeartsSpeedAndTouchFollowRageAndCalm) {
    struct Case {
        const char* what;
        float hp_share;
        bool calm;
        float body_blue;
        float speed;
        float dps;
    };
    // Rage is the lost share of the hit points. At half, speed is 58 * 1.5 = 87 and touch 9.8 +
    // 8.4 * 0.5 = 14.0; almost at zero they near 116 and 18.2. Calm sets rage to zero, so the last
    // row has the unhurt touch in spite of the lost half.
    const Case cases[] = {
        {"unhurt", 1.0f, false, 0.0f, 58.0f, 9.8f},
        {"half her hit points", 0.5f, false, 0.0f, 87.0f, 14.0f},
        {"all but lost", 0.0001f, false, 0.0f, 116.0f, 18.2f},
        // Calm walks at 0.55, and the body's own blue slowdown comes on top.
        {"calm at half", 0.5f, true, 0.45f, 26.1f, 9.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* her = recording_heroine(MID + Vec2{400, 0});
        auto* q = spawn<TestQueen>(MID);
        steps(1);
        q->hp = q->max_hp * c.hp_share;
        // A full second of steps lets her speed settle. Calm and paint are set anew each step, so
        // neither can run down before the speed is read.
        for (int i = 0; i < 60; ++i) {
            if (c.calm) q->_calm = 1.0;
            q->paint = {0.0f, 0.0f, c.body_blue};
            steps(1);
        }
        EXPECT_NEAR(q->velocity.length(), c.speed, 0.15f);
        // Standing on her: the touch per second.
        her->position = q->global_position();
        // What she took on the way is dropped, so the 60 steps that follow add up to exactly one
        // second of touch. Calm must still be held here, or the rage of the lost half would come
        // back into the damage.
        her->taken = 0.0f;
        for (int i = 0; i < 60; ++i) {
            if (c.calm) q->_calm = 1.0;
            steps(1);
        }
        EXPECT_NEAR(her->taken, c.dps, 0.05f);
        q->free_later();
        her->free_later();
        // free_later only marks the two; this step lets them go before the next pair is spawned on
        // the same spots.
        steps(1);
    }
}

TEST_F(QueensTest, QueenOfHeartsTouchGoesOnWhileConfusedAndEntering) {
    struct Case {
        const char* what;
        bool confused;
        bool entering;
    };
    for (const Case& c : {Case{"confused", true, false}, Case{"entering", false, true}}) {
        SCOPED_TRACE(c.what);
        // At 20 px the bodies already overlap, so the touch counts from the first measured step
        // without her having to walk.
        auto* her = recording_heroine(MID + Vec2{20, 0});
        auto* q = spawn<TestQueen>(MID);
        steps(1);
        if (c.entering) q->intro_act();
        if (c.confused) q->apply_confuse(5.0);
        her->taken = 0.0f;
        const Vec2 at = q->global_position();
        steps(30);
        // Thirty steps are half a second, so an unhurt queen deals 9.8 * 0.5 = 4.9. Neither state
        // may lower that.
        EXPECT_NEAR(her->taken, 9.8f * 0.5f, 0.05f);
        if (c.entering) {
            EXPECT_LT(at.distance_to(q->global_position()), 0.5f) << "she stands through it";
        }
        q->free_later();
        her->free_later();
        steps(1);
    }
}

TEST_F(QueensTest, BlueCalmsFromTheStepItReachesHerAndLasts3Point2Seconds) {
    auto* q = spawn<TestQueen>(MID);
    steps(1);
    // Half the hit points give a rage of 0.5, so calm shows as a drop to zero and its end as a
    // return to 0.5.
    q->hp = q->max_hp * 0.5f;
    struct Case {
        float blue;
        bool calm;
    };
    // The limit is inclusive: 0.44 leaves her raging and 0.45 calms her within the same step. The
    // calm case must stay last, because the countdown below starts from the calm it leaves behind.
    for (const Case& c : {Case{0.44f, false}, Case{0.45f, true}}) {
        q->_calm = 0.0;
        q->paint = {0.0f, 0.0f, c.blue};
        // Only her own step is called, not the tree's, so nothing else can change the paint or the
        // timer between the checks.
        q->_boss_step(STEP);
        EXPECT_EQ(q->is_calm(), c.calm) << c.blue;
        EXPECT_FLOAT_EQ(q->rage_amount(), c.calm ? 0.0f : 0.5f);
    }
    // The blue is gone: calm holds until 3.2 s after that last blue step, then the rage is back.
    q->paint = {};
    // 3.2 s is 192 steps, rounded because the division may come out just below the whole number.
    // She is still calm after 190 steps and no longer after 193, which leaves room for rounding in
    // the summed time.
    const int calm_steps = static_cast<int>(std::lround(3.2 / STEP));
    for (int i = 0; i < calm_steps - 2; ++i)
        q->_boss_step(STEP);
    EXPECT_TRUE(q->is_calm());
    for (int i = 0; i < 3; ++i)
        q->_boss_step(STEP);
    EXPECT_FALSE(q->is_calm());
    EXPECT_FLOAT_EQ(q->rage_amount(), 0.5f);
}

// --- the Red Queen ------------------------------------------------------------------------------

TEST(RedQueenChoice, KeepsTheFreeDirectionClosestToTheWantedOneTheEarlierOnATie) {
    using Q = game::RedQueen;
    // Indexes into DIRS. Their order decides ties, so changing the order of DIRS changes the picks
    // expected here.
    constexpr int RIGHT = 0, LEFT = 1, DOWN_RIGHT = 4, UP_LEFT = 7;
    struct Case {
        const char* what;
        Vec2 wanted;
        std::array<bool, 8> barred;
        int pick;
    };
    // A short list of barred flags fills up with false: {true} bars only the right. With right
    // gone, both right-hand diagonals lie 45 degrees off the wish and the lower index, 4, wins. A
    // zero wish makes all directions equal, so with 0 and 1 barred the pick is 2; -1 means none is
    // free.
    const Case cases[] = {
        {"straight at her", {1, 0}, {}, RIGHT},
        {"right barred: the diagonals tie, down-right is earlier", {1, 0}, {true}, DOWN_RIGHT},
        {"seven barred: the eighth, away from her",
         {1, 0},
         {true, false, true, true, true, true, true, true},
         LEFT},
        {"diagonal wish", Vec2{-1, -1}.normalized(), {}, UP_LEFT},
        {"no wish: the first free", {0, 0}, {true, true}, 2},
        {"all barred", {1, 0}, {true, true, true, true, true, true, true, true}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Q::choose_dir(c.wanted, c.barred), c.pick) << c.what;
}

TEST_F(QueensTest, RedQueenChargesAlongTheFreeDirectionOfHerBarredSet) {
    enum Bar { NONE, CARAMEL, WALL, BLUE };
    struct Case {
        const char* what;
        std::array<Bar, 8> bars;
        bool confused_alone;
        int dir; ///< index into DIRS; -1 checkmate
    };
    constexpr Bar C = CARAMEL, W = WALL;
    // Bars follow the order of DIRS, and missing entries are NONE. In the seven-barred row only
    // index 1, left, is open, so she charges away from the heroine.
    const Case cases[] = {
        {"open board", {}, false, 0},
        {"right walled off", {W}, false, 4},
        {"blue floor bars nothing", {BLUE}, false, 0},
        {"seven barred of caramel and walls", {C, NONE, W, C, W, C, W, C}, false, 1},
        {"confused and alone, she wants right", {}, true, 0},
        {"confused and alone, right barred", {C}, true, 4},
        {"all eight barred", {C, W, C, W, C, W, C, W}, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        floor.clear();
        // Walls are nodes in the tree and must be freed one by one after the case; caramel and
        // blue go with floor.clear() at the start of the next.
        std::vector<engine::StaticBody*> walls;
        for (std::size_t i = 0; i < 8; ++i) {
            // Each bar lies exactly on the landing point, one STEP_LEN from her start, since that
            // is the point that decides whether a direction is barred.
            const Vec2 p = MID + game::RedQueen::DIRS[i] * game::RedQueen::STEP_LEN;
            if (c.bars[i] == CARAMEL) caramel_at(p);
            if (c.bars[i] == BLUE) blue_at(p);
            if (c.bars[i] == WALL) walls.push_back(wall(p, {24, 24}));
        }
        // The heroine lies straight to her right, or up-left when she is confused.
        auto* her = recording_heroine(MID + (c.confused_alone ? Vec2{-200, -200} : Vec2{200, 0}));
        auto* q = spawn<TestRedQueen>(MID);
        // She is confused before her first step, so her first choice is already made in that
        // state. With the heroine up-left, a wish that still followed her would give 7 and not 0.
        if (c.confused_alone) q->apply_confuse(5.0);
        steps(2);
        // Checkmate has no direction, and -1 must not reach the DIRS lookup in the other branch.
        if (c.dir < 0) {
            EXPECT_TRUE(q->is_checkmated());
            EXPECT_FALSE(q->is_charging());
        } else {
            ASSERT_TRUE(q->is_charging());
            EXPECT_TRUE(q->charge_dir().is_equal_approx(game::RedQueen::DIRS[static_cast<std::size_t>(c.dir)],
                                                        1e-4f));
        }
        q->free_later();
        her->free_later();
        for (auto* w : walls)
            w->free_later();
        steps(1);
    }
}

TEST_F(QueensTest, CheckmateStunsBreaksArmourAndComesBackAtOnceWhileStillBarred) {
    for (std::size_t i = 0; i < 8; ++i)
        caramel_at(MID + game::RedQueen::DIRS[i] * game::RedQueen::STEP_LEN);
    recording_heroine(MID + Vec2{200, 0});
    auto* q = spawn<TestRedQueen>(MID);
    // Hit before her first step, while the armour still holds: 10 points cost her 7. After the
    // checkmate the same hit costs 16.
    q->take_damage(10.0f);
    EXPECT_NEAR(q->hp, q->max_hp - 7.0f, 1e-3f);
    test_support::LogCapture log;
    // Shake left over from earlier tests is cleared, so take() below returns only what the
    // checkmate adds.
    game::CameraFx::reset();
    steps(1);
    ASSERT_TRUE(q->is_checkmated());
    EXPECT_NEAR(q->stun_left(), 3.4, STEP + 1e-9);
    EXPECT_EQ(plays_of("win"), 1);
    EXPECT_FLOAT_EQ(game::CameraFx::take(), 4.5f);
    EXPECT_EQ(log.count_containing("[Boss] 红棋后被将死——八个方向全堵，硬直 3.4s"), 1);
    const float before = q->hp;
    q->take_damage(10.0f);
    EXPECT_NEAR(before - q->hp, 16.0f, 1e-3f);
    // The stun runs out with every point still barred: checkmated again in the next choice.
    const int stun_steps = static_cast<int>(std::lround(3.4 / STEP));
    // 3.4 s is 204 steps. After 202 the sound has played once; four more carry her past the end of
    // the stun and into the next choice, which plays it again.
    steps(stun_steps - 2);
    EXPECT_EQ(plays_of("win"), 1);
    steps(4);
    EXPECT_EQ(plays_of("win"), 2);
    EXPECT_TRUE(q->is_checkmated());
    EXPECT_TRUE(q->is_armor_broken());
}

TEST_F(QueensTest, AChargeEndsByItsSpeedEvenWhenAWallStopsIt) {
    struct Case {
        const char* what;
        bool wall_ahead;
        bool caramel_under;
        float speed;
    };
    const Case cases[] = {
        {"free run", false, false, 430.0f},
        {"into a wall", true, false, 0.0f},
        // Rooting takes back one braking step only: her charge sets the speed anew each step.
        {"from caramel floor", false, true, 415.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        floor.clear();
        engine::StaticBody* w = c.wall_ahead ? wall(MID + Vec2{70, 0}, {20, 120}) : nullptr;
        if (c.caramel_under) caramel_at(MID);
        auto* her = recording_heroine(MID + Vec2{600, 0});
        auto* q = spawn<TestRedQueen>(MID);
        steps(1);
        ASSERT_TRUE(q->is_charging());
        int charging = 1; // the step that chose the charge counts its distance too
        // The limit of 120 steps, two seconds, turns a charge that never ends into a failed check
        // instead of a hanging test.
        while (q->is_charging() && charging < 120) {
            steps(1);
            ++charging;
            if (charging == 2 && !c.wall_ahead) {
                EXPECT_NEAR(q->velocity.length(), c.speed, 0.5f);
            }
        }
        // 260 px at 430 px/s take about 0.605 s, between 36 and 37 steps. The wall case must give
        // the same time, so the length is counted from the charge speed and not from the ground
        // covered.
        EXPECT_NEAR(charging * STEP, 260.0 / 430.0, STEP + 1e-9);
        EXPECT_NEAR(q->pause_left(), 0.42, STEP + 1e-9);
        if (c.wall_ahead) {
            // The wall is 20 px wide and centred 70 px out, so its near face is at 60 px and her
            // centre must stay short of it.
            EXPECT_LT(q->global_position().x, MID.x + 70.0f - 10.0f);
        }
        if (!c.wall_ahead && !c.caramel_under) {
            // 36 steps of 430 / 60 px make 258 px. Only the free run is checked here, as caramel
            // slows the start and the wall cuts the run short.
            EXPECT_NEAR(q->global_position().x, MID.x + 258.0f, 4.0f);
        }
        q->free_later();
        her->free_later();
        if (w) w->free_later();
        steps(1);
    }
}

TEST_F(QueensTest, AChargeHitsOncePerPassAndSharesTheImpactCooldown) {
    struct Case {
        const char* what;
        bool confused;
        bool cooldown_held;
        int charge_hits;
        bool contact;
    };
    const Case cases[] = {
        {"a pass through her", false, false, 1, true},
        // Confused she aims right at nobody; the charge hit lands, the body's touch does not.
        {"confused", true, false, 1, false},
        {"cooldown held by an earlier impact", false, true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 130 px is half of a 260 px charge, so she runs right through the heroine and out on the
        // other side.
        auto* her = recording_heroine(MID + Vec2{130, 0});
        auto* q = spawn<TestRedQueen>(MID);
        if (c.confused) q->apply_confuse(5.0);
        steps(1);
        ASSERT_TRUE(q->is_charging());
        ASSERT_GT(q->charge_dir().x, 0.9f);
        while (q->is_charging()) {
            // Held up before each step, the cooldown cannot run out while she passes, so the
            // charge hit stays away for the whole run.
            if (c.cooldown_held) q->_impact_cd = 0.25;
            steps(1);
        }
        EXPECT_EQ(her->hits_of_at_least(game::RedQueen::CHARGE_DMG), c.charge_hits);
        // Charge hits are taken off the total, and what remains is the body's touch. With the
        // cooldown held there are no charge hits and all of the damage is touch, which shows that
        // the cooldown does not block it.
        const float touch = her->taken - static_cast<float>(c.charge_hits) * game::RedQueen::CHARGE_DMG;
        if (c.contact) {
            EXPECT_GT(touch, 0.0f);
        } else {
            EXPECT_FLOAT_EQ(touch, 0.0f);
        }
        q->free_later();
        her->free_later();
        steps(1);
    }
}

} // namespace
} // namespace enemy_test
