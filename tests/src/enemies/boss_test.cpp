// The boss base and the entrance: what every boss relies on when the room brings it in.
#include <cmath>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "src/enemies/boss_base.h"
#include "src/enemies/cheshire_phantom.h"
#include "src/fx/camera_fx.h"
#include "src/game/run_state.h"
#include "src/main/boss_entrance.h"
#include "tests/src/enemies/kinds_fixture.h"

namespace {

using enemy_test::KindsTest;
using engine::Rect;
using engine::Vec2;
using game::BossBase;
using game::BossSpec;

// Taken from the headless tree's own frame length, so a step count times STEP equals the time the
// boss's clocks have run.
constexpr double STEP = test_support::HeadlessTree::FRAME;

// The tests compare against these numbers as literals (radius 22, health 300, mass 3.2, shake 5, a
// 1.0 s entrance), so a change here must be carried into them.
BossSpec stub_spec(bool stands_still) {
    BossSpec s;
    s.name = "StubBoss";
    s.move_speed = 60.0f;
    s.max_hp = 300.0f;
    s.armor = 0.2f;
    s.mass = 3.2f;
    s.radius = 22.0f;
    s.intro_time = 1.0;
    s.stands_still = stands_still;
    s.shake = 5.0f;
    s.sounds = {{{"boss", 1.0f, 2.0f}, {"mist", 0.8f, -2.0f}}};
    return s;
}

/// Own steps taken by every stub boss (kept outside them, so it outlives a freed one).
int g_own_steps = 0;

/// A boss with the base's own work only, counting its own steps.
class StubBoss : public BossBase {
public:
    explicit StubBoss(bool stands_still = true) : BossBase(stub_spec(stands_still)) {}

protected:
    // Counts first, then hands on to the base, so the stub still behaves as a plain boss while the
    // tests see how often its step ran.
    void _boss_step(double dt) override {
        ++g_own_steps;
        BossBase::_boss_step(dt);
    }
};

class BossTest : public KindsTest {};

TEST_F(BossTest, ABossMarksItselfAndTakesItsSizeOnceReady) {
    auto* b = spawn<StubBoss>({400, 300});
    // Size, mark and mass are read only after one step, once the boss has had its chance to get
    // ready in the tree.
    steps(1);
    EXPECT_TRUE(b->meta_get("is_boss").as_bool());
    ASSERT_GT(b->shape_count(), 0);
    EXPECT_FLOAT_EQ(b->shape(0).radius, 22.0f);
    EXPECT_FLOAT_EQ(b->hp, 300.0f);
    EXPECT_FLOAT_EQ(b->mass(), 3.2f);
    EXPECT_FALSE(b->in_intro());
}

TEST_F(BossTest, TheEntranceShakesPlaysAndEndsInTheFirstStepPastItsLength) {
    heroine({900, 300});
    auto* b = spawn<StubBoss>({400, 300});
    steps(1);
    const int boss_before = plays_of("boss");
    const int mist_before = plays_of("mist");
    // The result is dropped on purpose: shake left over from earlier must not be added to what the
    // act itself asks for.
    game::CameraFx::take();
    b->intro_act();
    EXPECT_FLOAT_EQ(game::CameraFx::take(), 5.0f);
    EXPECT_EQ(plays_of("boss") - boss_before, 1);
    EXPECT_EQ(plays_of("mist") - mist_before, 1);
    // 1.0 s of steps: still in it (a hair short of the length), out one step later.
    const int n = static_cast<int>(std::lround(1.0 / STEP));
    steps(n - 1);
    EXPECT_TRUE(b->in_intro());
    EXPECT_LT(b->velocity.length(), 1.0f) << "a stand-still entrance brakes where it was placed";
    // Two steps, not one, so the check does not hang on how the float sum falls at exactly 1.0 s.
    // With 1/60 s frames, 59 steps give about 0.983 s and 61 give about 1.017 s.
    steps(2);
    EXPECT_FALSE(b->in_intro());
    steps(30);
    EXPECT_GT(b->velocity.length(), 20.0f) << "after its entrance it chases";
}

TEST_F(BossTest, AMovingEntranceChasesFromTheStart) {
    heroine({900, 300});
    // Built by hand to pass false to the constructor, and placed before it joins the tree.
    auto made = std::make_unique<StubBoss>(false);
    made->position = {400, 300};
    auto* b = h.add(std::move(made));
    steps(1);
    b->intro_act();
    steps(20);
    EXPECT_TRUE(b->in_intro());
    // The heroine stands 500 px to the right at the same height, so chasing shows as positive x
    // speed.
    EXPECT_GT(b->velocity.x, 20.0f);
}

TEST_F(BossTest, ItsOwnStepRunsUnderTheIntroLockButNotOnceDying) {
    heroine({900, 300});
    auto* b = spawn<StubBoss>({400, 300});
    steps(1);
    b->intro_act();
    game::RunState::hold_intro_lock();
    const int before = g_own_steps;
    const Vec2 at = b->global_position();
    steps(10);
    EXPECT_EQ(g_own_steps - before, 10);
    EXPECT_NEAR(b->intro_clock(), 10 * STEP, 1e-9);
    EXPECT_EQ(b->global_position(), at) << "the lock still holds the body";
    // The lock is held in shared run state, not in the boss, so it has to be released before the
    // death part and before later tests.
    game::RunState::clear_intro_lock();
    b->take_damage(10000.0f);
    // Read after the blow but before the next step, so the comparison covers the dying step alone.
    const int at_death = g_own_steps;
    // The handle is taken while the boss still exists; after the step the raw pointer may dangle,
    // so only the handle and the global counter are used.
    auto alive = b->handle();
    steps(1);
    EXPECT_FALSE(alive.alive()) << "it died in that step";
    EXPECT_EQ(g_own_steps, at_death);
}

TEST(BossSpawnPoint, CutsceneEndsAreInsetAndOtherwiseTheFarCornerWins) {
    const Rect room{{100, 50}, {1152, 648}};
    const float inf = std::numeric_limits<float>::infinity();
    // The room's corners moved 180 px inward on both axes: x is 100 + 180 = 280 or 1252 - 180 =
    // 1072, y is 50 + 180 = 230 or 698 - 180 = 518.
    const Vec2 tl{280, 230}, tr{1072, 230}, bl{280, 518}, br{1072, 518};
    struct Case {
        const char* what;
        std::optional<Vec2> at;
        Vec2 heroine;
        Vec2 want;
    };
    // In the first two cases her position must not matter: from {0, 0} the farthest corner would
    // be {1072, 518}, which neither expects. The ties fix the search order: from the middle every
    // corner is 396 px across and 144 px down or up, and top-right wins; from {676, 230} the two
    // bottom corners are equally far, and bottom-left wins.
    const Case cases[] = {
        {"an inner end point stays", Vec2{600, 400}, {0, 0}, {600, 400}},
        {"an end point by the wall comes 180 px in", Vec2{110, 690}, {0, 0}, {280, 518}},
        {"no end point: farthest from her", std::nullopt, {300, 250}, br},
        {"an infinite end point counts as none", Vec2{inf, inf}, {1050, 500}, tl},
        {"heroine bottom-left: top-right", std::nullopt, {200, 650}, tr},
        {"heroine in the middle: all equal, top-right first", std::nullopt, {676, 374}, tr},
        {"level with the top: bottom-left ties bottom-right, bottom-left first",
         std::nullopt,
         {676, 230},
         bl},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vec2 p = game::boss_spawn_point(room, c.at, c.heroine);
        EXPECT_FLOAT_EQ(p.x, c.want.x);
        EXPECT_FLOAT_EQ(p.y, c.want.y);
    }
}

TEST_F(BossTest, EnteringScalesHealthSetsTheRoomAndStartsTheAct) {
    const Rect room{{0, 0}, {1152, 648}};
    // Clears shake and focus left by earlier tests, so the values checked below come from this
    // entrance.
    game::CameraFx::reset();
    const int boss_before = plays_of("boss");
    auto* e = game::enter_boss(*tree.root(), game::make_chapter_boss(1), {500, 300}, 2, room, 1.16f);
    ASSERT_NE(e, nullptr);
    auto* phantom = dynamic_cast<game::CheshirePhantom*>(e);
    ASSERT_NE(phantom, nullptr);
    // Health is scaled by the last argument: 260 * 1.16 = 301.6. No step runs before these checks,
    // so all of it has to be set inside enter_boss.
    EXPECT_NEAR(e->hp, 301.6f, 1e-3f);
    EXPECT_EQ(e->room_index, 2);
    EXPECT_EQ(e->room_rect, room);
    EXPECT_FLOAT_EQ(e->room_wall, 20.0f);
    EXPECT_TRUE(e->in_group("boss"));
    EXPECT_TRUE(e->meta_get("is_boss").as_bool());
    EXPECT_TRUE(phantom->in_intro());
    EXPECT_EQ(plays_of("boss") - boss_before, 1);
    EXPECT_FLOAT_EQ(game::CameraFx::take(), 3.5f);
    EXPECT_TRUE(game::CameraFx::has_focus());
    EXPECT_EQ(game::CameraFx::focus_point(), (Vec2{500, 300}));
}

TEST_F(BossTest, ABossWithoutAnActOrRevealStillEnters) {
    // A plain body stands in for a boss that answers neither the act nor the reveal.
    auto made = std::make_unique<enemy_test::TestGuard>();
    made->max_hp = 100.0f;
    auto* e = game::enter_boss(*tree.root(), std::move(made), {500, 300}, 2, {{0, 0}, {1152, 648}}, 1.0f);
    ASSERT_NE(e, nullptr);
    EXPECT_FLOAT_EQ(e->hp, 100.0f);
    // Confirms the guard really lacks the reveal interface, otherwise this test would not cover
    // that path.
    EXPECT_EQ(dynamic_cast<game::RevealSource*>(e), nullptr);
    EXPECT_EQ(game::enter_boss(*tree.root(), nullptr, {0, 0}, 0, {}, 1.0f), nullptr);
}

TEST_F(BossTest, EveryChapterHasABoss) {
    // The list reaches past the ordinary chapters, down to -1, because the factory must return a
    // boss for those numbers too. Only the kind of body is checked, not which boss comes.
    for (int chapter : {0, 1, 2, 3, 4, 5, 6, -1}) {
        SCOPED_TRACE(chapter);
        auto b = game::make_chapter_boss(chapter);
        ASSERT_NE(b, nullptr);
        EXPECT_NE(dynamic_cast<game::BossBody*>(b.get()), nullptr);
    }
}

} // namespace
