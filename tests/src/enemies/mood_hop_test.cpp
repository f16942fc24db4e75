// The baby, the bird, the pawn and the piglet: the baby's mood order, one shove per yellow spell
// and the cry's pull by mass; the bird's drying and freezing through a recording flood looked up
// once; the pawn's choice of landing among free squares, or its stagger; the piglet's wind-up,
// dash and cooldown, the truck's blast with its reach, and the soaked piglet's drain.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "src/enemies/card_guard.h"
#include "src/enemies/chess_pawn.h"
#include "src/enemies/nursery_baby.h"
#include "src/enemies/paper_bird.h"
#include "src/enemies/straw_piglet.h"
#include "src/enemies/water_servant.h"
#include "src/fx/death_fade.h"
#include "tests/src/enemies/kinds_fixture.h"
#include "tests/support/log_capture.h"

namespace enemy_test {
namespace {

using engine::Rect;
using engine::Vec2;
using game::PaintValue;

constexpr double STEP = 1.0 / 60.0;

class MoodHopTest : public KindsTest {
protected:
    int fades() {
        int n = 0;
        for (const auto& c : h.tree().root()->children())
            n += dynamic_cast<game::DeathFade*>(c.get()) ? 1 : 0;
        return n;
    }
};

TEST_F(MoodHopTest, BabyMoodFollowsBodyPaintInOrder) {
    struct Case {
        PaintValue paint;
        std::string_view mood;
    };
    const Case cases[] = {
        {{0.8f, 0, 0.35f}, game::NurseryBaby::SLEEP}, // blue is tested first
        {{0.8f, 0.9f, 0}, game::NurseryBaby::CRY},    // red before yellow
        {{0, 0.5f, 0}, game::NurseryBaby::FLY},
        {{0, 0.44f, 0}, game::NurseryBaby::CALM}, // yellow needs more than the plain threshold
        {{0.3f, 0.3f, 0.3f}, game::NurseryBaby::CALM},
    };
    auto* b = spawn<game::NurseryBaby>({300, 300});
    steps(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mood));
        b->paint = c.paint;
        steps(1);
        EXPECT_EQ(b->mood(), c.mood);
    }
}

TEST_F(MoodHopTest, BabyIsShovedOncePerYellowSpell) {
    heroine({300, 300});
    auto* b = spawn<game::NurseryBaby>({300.5f, 300}); // within 1 px of her: the shove goes right
    steps(1);
    struct Spell {
        PaintValue paint;
        bool shove;
    };
    // Each spell lasts 0.75 s, long enough for a shove's knockback to die away.
    const Spell spells[] = {
        {{0, 0.9f, 0}, true},  {{0, 0, 0.9f}, false}, // asleep in between clears nothing
        {{0, 0.9f, 0}, false}, {{}, false},           // calm again
        {{0, 0.9f, 0}, true},
    };
    for (const Spell& s : spells) {
        const float x0 = b->global_position().x;
        for (int i = 0; i < 45; ++i) {
            b->paint = s.paint;
            steps(1);
            if (i == 2) {
                EXPECT_EQ(b->global_position().x - x0 > 10.0f, s.shove);
            }
        }
    }
}

TEST_F(MoodHopTest, CryingBabyPullsLightEnemiesOnly) {
    // No heroine: the baby cries where it lies, so the lines of pull stay exact.
    floor.push_back({Rect{{280, 280}, {40, 40}}, {1, 0, 0}, {0, 0, 1, 0}});
    auto* b = spawn<game::NurseryBaby>({300, 300});
    auto* light = spawn<game::CardGuard>({500, 300});
    auto* heavy = spawn<game::WaterServant>({300, 500});
    auto* same_spot = spawn<game::CardGuard>({300, 300});
    same_spot->collision_layer = same_spot->collision_mask = 0;
    steps(1);
    b->paint = {1, 0, 0};
    b->dormant = true; // a dormant baby still cries and pulls
    light->dormant = heavy->dormant = same_spot->dormant = true;
    steps(1);
    ASSERT_EQ(b->mood(), game::NurseryBaby::CRY);
    EXPECT_TRUE(light->external_vel.is_equal_approx({-120, 0}, 1e-3f));
    EXPECT_TRUE(heavy->external_vel.is_equal_approx({0, 0}));
    EXPECT_TRUE(std::isfinite(same_spot->external_vel.x) && same_spot->external_vel.length() == 0.0f);
}

TEST_F(MoodHopTest, SleepingBabyNeverHurtsAwakeOneAlwaysDoes) {
    struct Case {
        const char* what;
        PaintValue paint;
        bool confused;
        float per_s;
    };
    const Case cases[] = {
        {"asleep", {0, 0, 0.9f}, false, 0.0f},
        {"calm", {}, false, 2.0f},
        {"calm and confused", {}, true, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& n : tree.root()->children())
            n->free_later();
        steps(1);
        FakeHeroine* her = heroine({300, 300});
        auto* b = spawn<game::NurseryBaby>({310, 300});
        steps(1);
        for (int i = 0; i < 60; ++i) {
            b->paint = c.paint;
            if (c.confused) b->apply_confuse(1.0);
            b->set_global_position({310, 300});
            b->velocity = {};
            steps(1);
        }
        EXPECT_NEAR(her->taken, c.per_s, 0.1f);
    }
}

TEST_F(MoodHopTest, BirdDriesAndFreezesItsFloodFoundOnce) {
    heroine({5000, 5000});
    auto* flood = h.add(std::make_unique<RecordingFlood>(Rect{{0, 0}, {1152, 648}}));
    auto* b = spawn<game::PaperBird>({300, 300});
    steps(1);
    ASSERT_EQ(b->flood(), flood);
    // Red: dries every step and burns 4 a second on top of its burning.
    b->paint = {1, 0, 0};
    const float hp = b->hp;
    h.run_for(0.5);
    EXPECT_GE(flood->count(true), 29);
    EXPECT_EQ(flood->calls.back().radius, 78.0f);
    EXPECT_EQ(flood->calls.back().duration, 3.2);
    EXPECT_NEAR(hp - b->hp, 0.5f * (4.0f + 6.0f), 0.3f);
    EXPECT_FLOAT_EQ(b->struggle(), 1.0f);
    // Blue: stops dead and freezes.
    b->paint = {0, 0, 1};
    flood->calls.clear();
    steps(2);
    EXPECT_TRUE(b->is_frozen());
    EXPECT_EQ(b->velocity.length(), 0.0f);
    ASSERT_EQ(flood->count(false), 2);
    EXPECT_EQ(flood->calls.back().duration, 4.5);
    // A bird found no flood where it woke: it never looks again.
    flood->rect = {{2000, 0}, {10, 10}};
    auto* other = spawn<game::PaperBird>({300, 300});
    steps(1);
    flood->rect = {{0, 0}, {1152, 648}};
    EXPECT_TRUE(other->flood_checked());
    EXPECT_EQ(other->flood(), nullptr);
    // Its death leaves a smaller, shorter dry disc.
    flood->calls.clear();
    b->paint = {};
    b->take_damage(1000.0f);
    steps(1);
    ASSERT_FALSE(flood->calls.empty());
    EXPECT_TRUE(flood->calls.back().dry);
    EXPECT_NEAR(flood->calls.back().radius, 54.6f, 1e-3f);
    EXPECT_NEAR(flood->calls.back().duration, 1.92, 1e-9);
}

TEST_F(MoodHopTest, DormantBirdLooksUpItsFloodOnWaking) {
    auto* b = spawn<game::PaperBird>({300, 300});
    b->dormant = true;
    steps(2);
    EXPECT_FALSE(b->flood_checked());
    auto* flood = h.add(std::make_unique<RecordingFlood>(Rect{{0, 0}, {1152, 648}}));
    b->dormant = false;
    steps(1);
    EXPECT_EQ(b->flood(), flood);
}

TEST_F(MoodHopTest, PawnHopsTowardTargetOverFreeSquaresOrStaggers) {
    struct Case {
        const char* what;
        Vec2 target;           // from the pawn
        std::set<int> blocked; // indices into DIRS: 0 right, 1 left, 2 down, 3 up
        int hop;               // index into DIRS, or -1 for a stagger
    };
    const Case cases[] = {
        {"up-right at 45 degrees: right first", {100, -100}, {}, 0},
        {"straight up", {0, -300}, {}, 3},
        {"left blocked: the tie goes to down", {-300, 0}, {1}, 2},
        {"only the way back is free", {300, 0}, {0, 2, 3}, 1},
        {"all four blocked", {300, 0}, {0, 1, 2, 3}, -1},
    };
    const Vec2 at{500, 300};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& n : tree.root()->children())
            n->free_later();
        steps(1);
        floor.clear();
        for (const int i : c.blocked) {
            const Vec2 land = at + game::ChessPawn::DIRS[static_cast<size_t>(i)] * 128.0f;
            // One landing is a wall, the rest caramel.
            if (i == 3)
                wall(land, {40, 40});
            else
                floor.push_back({Rect{land - Vec2{20, 20}, {40, 40}}, {}, {0, 0, 0, 1}});
        }
        heroine(at + c.target);
        auto* p = spawn<game::ChessPawn>(at);
        const int cracks = plays_of("crack");
        steps(2);
        EXPECT_EQ(p->blocked_count(), static_cast<int>(c.blocked.size()));
        if (c.hop < 0) {
            EXPECT_TRUE(p->is_staggered());
            EXPECT_EQ(plays_of("crack") - cracks, 1);
            h.run_for(1.2 - STEP);
            EXPECT_TRUE(p->is_staggered());
            h.run_for(2 * STEP);
            EXPECT_EQ(plays_of("crack") - cracks, 2) << "tries again after 1.2 s";
        } else {
            EXPECT_TRUE(p->is_hopping());
            EXPECT_TRUE(p->hop_dir().is_equal_approx(game::ChessPawn::DIRS[static_cast<size_t>(c.hop)]));
        }
    }
}

TEST_F(MoodHopTest, PawnHopIsTimedNotMeasured) {
    heroine({2000, 300});
    wall({560, 300}, {20, 200});
    auto* p = spawn<game::ChessPawn>({500, 300});
    steps(1);
    // 128 px at 320 px/s: 0.4 s, counted from the step of the choice.
    h.run_for(0.4 - 2 * STEP);
    EXPECT_TRUE(p->is_hopping());
    EXPECT_LT(p->global_position().x, 560.0f) << "stopped at the wall";
    h.run_for(2 * STEP);
    EXPECT_FALSE(p->is_hopping());
    EXPECT_TRUE(p->is_resting());
}

TEST_F(MoodHopTest, PigletWindsUpDashesAndCoolsDown) {
    heroine({700, 300});
    auto* p = spawn<game::StrawPiglet>({500, 300});
    steps(2);
    EXPECT_EQ(p->state(), game::StrawPiglet::St::WINDUP);
    h.run_for(0.45);
    EXPECT_EQ(p->state(), game::StrawPiglet::St::DASH);
    EXPECT_TRUE(p->windup_dir().is_equal_approx({1, 0}, 1e-3f));
    steps(1);
    EXPECT_NEAR(p->velocity.length(), 300.0f, 1.0f);
    h.run_for(0.55);
    EXPECT_EQ(p->state(), game::StrawPiglet::St::WALK);
    h.run_for(1.0);
    EXPECT_EQ(p->state(), game::StrawPiglet::St::WALK) << "cooling down";
}

TEST_F(MoodHopTest, TruckDashesAt816) {
    paint_floor({1, 0, 0}, {0, 0, 1, 0});
    heroine({2000, 300});
    auto* p = spawn<game::StrawPiglet>({1830, 300});
    steps(1);
    p->paint = {1, 0, 0};
    while (p->state() != game::StrawPiglet::St::DASH && p->hp > 0)
        steps(1);
    steps(1);
    EXPECT_NEAR(p->velocity.length(), 816.0f, 2.0f);
}

TEST_F(MoodHopTest, TruckBlastReachesOneThirtyAndEndsThePigletOnce) {
    game::PaintRenderer* r = paint_room();
    FakeHeroine* her = heroine({530, 300}); // out of touch, within the blast reach
    auto* p = spawn<game::StrawPiglet>({500, 300}, true);
    auto* near = spawn<game::CardGuard>({500, 430});
    auto* far = spawn<game::CardGuard>({500, 169});
    steps(1);
    p->paint = {1, 0, 0};
    test_support::LogCapture log;
    const int deaths = plays_of("enemy_die");
    // Two physics steps in one frame.
    h.frames(1, 2 * STEP);
    EXPECT_FLOAT_EQ(her->taken, 16.0f);
    EXPECT_FLOAT_EQ(near->hp, game::CardGuard::MAX_HP - 16.0f);
    EXPECT_FLOAT_EQ(far->hp, game::CardGuard::MAX_HP);
    EXPECT_GT(r->sample({500, 340}).red, 0.3f);
    EXPECT_TRUE(game::Codex::has("truck"));
    EXPECT_EQ(log.count_containing("[涌现] 柴火小猪自爆，留下一滩绯红 @ (500, 300)"), 1u);
    EXPECT_FLOAT_EQ(game::CameraFx::take(), 3.0f);
    EXPECT_EQ(fades(), 1) << "one burning copy, however many steps the frame holds";
    EXPECT_EQ(plays_of("enemy_die") - deaths, 0);
    steps(2);
    EXPECT_EQ(tree.group_members("enemy").size(), 2u);
}

TEST_F(MoodHopTest, SoakedPigletDrainsItsBlue) {
    game::PaintRenderer* r = paint_room();
    r->throw_paint({500, 300}, {0.6f, 0, 0}, 120.0f, 1.0f);
    heroine({900, 300});
    auto* p = spawn<game::StrawPiglet>({500, 300}, true);
    steps(1);
    test_support::LogCapture log;
    p->paint = {0, 0, 1};
    const float hp = p->hp;
    const float red_before = r->sample({500, 300}).red;
    h.run_for(0.25 + STEP);
    EXPECT_TRUE(p->is_soaked());
    EXPECT_TRUE(game::Codex::has("soak"));
    EXPECT_LT(r->sample({500, 300}).red, red_before - 0.25f);
    h.run_for(0.75);
    EXPECT_FALSE(p->is_soaked()) << "four washes take the blue below 0.3";
    EXPECT_NEAR(hp - p->hp, 8.0f, 0.5f);
    EXPECT_EQ(log.count_containing("[涌现] 柴火小猪吸水，原地被压垮"), 1u);
    EXPECT_EQ(log.count_containing("[涌现] 柴火小猪挤干水分，重新站起来了"), 1u);
}

} // namespace
} // namespace enemy_test
