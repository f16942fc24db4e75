// The heroine's attacking side: the wind-up throw cycle, what each weapon and relic launches, the
// aerosol's tank and sweep, weapon switching, relic activation, drip and trail, and throws that
// start beside a wall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/input_event.h"
#include "src/game/run_state.h"
#include "src/main/sandbox.h"
#include "tests/src/player/weapons_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/stub_bodies.h"
#include "tests/support/stub_enemy.h"

namespace game {
namespace {

using engine::Vec2;
using player_test::Played;
using player_test::WeaponsTest;

// One fixed update at 60 per second. The tests turn step counts into seconds with it, so a step
// count times STEP is game time, not wall-clock time.
constexpr float STEP = 1.0f / 60.0f;
constexpr float DEG = std::numbers::pi_v<float> / 180.0f;
const Vec2 HERE{300.0f, 300.0f};

// --- the throw cycle --------------------------------------------------------------------------

struct TimingCase {
    // Doubles as the relic name: any weapon but the jug is handed to her through activate_relic.
    const char* weapon;
    const char* sound;
    // Counted from the step in which the throw begins, so the test takes one STEP off the measured
    // time before comparing.
    float first;    // s from the press to the launch
    float interval; // s between launches while held
};

class ThrowTimings : public WeaponsTest, public ::testing::WithParamInterface<TimingCase> {};

// Finds launches by their sound, not by looking for bottles, so the roller, which throws none,
// goes through the same loop. For the jug the third launch is due at about 0.625 + 2 * 0.95 =
// 2.525 s, near step 153, inside the limit of 180 steps.
TEST_P(ThrowTimings, HoldingThrowLaunchesAfterTheWindUpThenEveryInterval) {
    const TimingCase& c = GetParam();
    Player* p = heroine(HERE);
    if (std::string(c.weapon) != "jug") p->activate_relic(c.weapon);
    ASSERT_EQ(p->weapon(), c.weapon);
    aim_at({500.0f, 300.0f});
    steps(1);
    // Drains the sounds made so far, such as those of the setup, so that the loop below counts
    // what follows the press.
    played();
    input().press("throw");
    std::vector<float> at;
    for (int i = 1; i <= 180 && at.size() < 3; ++i) {
        steps(1);
        for (const Played& s : played())
            if (s.name == c.sound) at.push_back(static_cast<float>(i) * STEP);
    }
    ASSERT_EQ(at.size(), 3u);
    // The throw starts in the first step, so the wind-up is counted from there.
    EXPECT_NEAR(at[0] - STEP, c.first, STEP * 1.01f);
    // A launch can fall only on a step boundary: 0.395 s is 23.7 steps and 0.72 s is 43.2, so a
    // measured time may be off by up to one step. The extra hundredth absorbs float rounding.
    EXPECT_NEAR(at[1] - at[0], c.interval, STEP * 1.01f);
    EXPECT_NEAR(at[2] - at[1], c.interval, STEP * 1.01f);
}

// The aerosol has no row here: it sprays in the first held step, without a wind-up, and has its
// own tests further down.
INSTANTIATE_TEST_SUITE_P(Weapons, ThrowTimings,
                         ::testing::Values(TimingCase{"jug", "throw", 0.625f, 0.95f},
                                           TimingCase{"spray", "throw", 0.625f, 0.95f},
                                           TimingCase{"roller", "swing", 0.395f, 0.72f}));

// One step starts the throw and the button is let go at once, which shows that a begun wind-up
// runs to its launch without being held. Colour and aim then change before the launch, so a value
// captured at the press would show up as red or as a sideways throw.
TEST_F(WeaponsTest, TheLaunchReadsColourAndAimAtItsOwnMomentAndASwitchCancelsIt) {
    Player* p = heroine(HERE);
    aim_at({500.0f, 300.0f});
    input().press("throw");
    steps(1);
    input().release("throw");
    // During the wind-up she turns to blue and aims down.
    p->choose_color(2);
    aim_at({300.0f, 500.0f});
    // With the step above this makes 41 steps, past the 37.5 steps of wind-up but well short of a
    // second launch.
    steps(40);
    ASSERT_EQ(bottles().size(), 1u);
    EXPECT_EQ(bottles()[0]->paint_color, PaintColor::BLUE);
    EXPECT_GT(bottles()[0]->direction.y, 0.9f);
    // Two seconds let the first bottle land and the cooldown run out. Otherwise it would still be
    // listed at the emptiness check below, or the next press would start no throw.
    steps(120);
    played();

    // A weapon switch during the wind-up throws nothing; the cooldown runs on.
    p->activate_relic("spray");
    p->cycle_weapon(); // back to the jug
    input().press("throw");
    steps(1);
    input().release("throw");
    // Switches to the spray while the jug is still winding up; with two weapons owned there is
    // something to cycle to, hence true.
    EXPECT_TRUE(p->cycle_weapon());
    // The switch drops the launch but does not clear the throw state, so switching cannot be used
    // to throw again sooner.
    EXPECT_GT(p->throwing(), 0.0f);
    // Sixty steps outlast the 0.625 s wind-up, so a launch that had survived the switch would have
    // happened by now.
    steps(60);
    EXPECT_TRUE(bottles().empty());
    // The sound also betrays a bottle that left and splashed within those sixty steps, which the
    // empty list alone would miss.
    EXPECT_EQ(count(played(), "throw"), 0);
}

// The button stays down through all three weapons, and each gets a second, longer than its
// wind-up. A throwing() of exactly zero shows that the throw never begins, not merely that its
// launch is suppressed.
TEST_F(WeaponsTest, ALockedColourThrowsNothing) {
    Player* p = heroine(HERE);
    p->reset_loadout(false);
    p->activate_relic("aerosol");
    p->activate_relic("spray");
    input().press("throw");
    for (const char* w : {"jug", "spray", "aerosol"}) {
        while (p->weapon() != w)
            p->cycle_weapon();
        steps(60);
        EXPECT_TRUE(bottles().empty()) << w;
        EXPECT_EQ(p->throwing(), 0.0f) << w;
    }
}

// --- what a launch makes ----------------------------------------------------------------------

struct LaunchCase {
    const char* what;
    std::vector<const char*> relics;
    const char* weapon;
    Vec2 aim;
    // Besides being the expected count, this picks the geometry check: 5 is the spray fan, 2 the
    // overflow pair, and anything else a single bottle.
    size_t bottles;
    size_t blobs;
    // With catalyst and funnel both owned the amount grows by 1.4: 0.45 becomes 0.63 for the jug
    // and 0.44 becomes 0.616 for a spray pellet. Blob rows leave amount and radius at 0, because
    // the blob branch returns before reading them.
    float amount;
    // The same two relics widen the jug's splash by 1.2, from 64 to 76.8, while a spray pellet
    // keeps its 34.
    float radius;
    bool dilute;
    // Expected on the jug's bottle but not on spray pellets, even when the relic is owned.
    bool double_dip;
};

class Launches : public WeaponsTest, public ::testing::WithParamInterface<LaunchCase> {};

// Launches one throw of the case and stops in the step it left.
TEST_P(Launches, EachRuleMakesItsBottlesOrBlob) {
    const LaunchCase& c = GetParam();
    RunState::reset();
    Player* p = heroine(HERE);
    for (const char* r : c.relics)
        p->activate_relic(r);
    // Weapon relics switch her as they are picked up, so she may already hold the right one. The
    // assertion ends the loop if there is nothing to cycle to, instead of letting it spin.
    while (p->weapon() != c.weapon)
        ASSERT_TRUE(p->cycle_weapon());
    aim_at(c.aim);
    input().press("throw");
    int n = 0;
    // Stops in the launch step itself, while the bottles are still flying and an overflow pair has
    // not yet met. The limit of sixty steps lies beyond the longest wind-up here, about 38 steps.
    while (bottles().empty() && blobs().empty() && n++ < 60)
        steps(1);
    input().release("throw");
    // The aim is taken from her position, but bottles leave from the muzzle. The checks therefore
    // compare end points, since a bottle's direction differs slightly from the aim.
    const Vec2 aim = (c.aim - HERE).normalized();
    const Vec2 muzzle = HERE + Player::MUZZLE_OFFSET;
    ASSERT_EQ(bottles().size(), c.bottles) << c.what;
    ASSERT_EQ(blobs().size(), c.blobs) << c.what;

    if (c.blobs == 1) {
        SlimeBlob* b = blobs()[0];
        // One step has gone since it left, slowed by its friction.
        const float range = std::clamp((c.aim - HERE).length(), 70.0f, 367.0f);
        // Under constant friction a body stops after v * v / (2 * FRICTION), so this is the speed
        // that carries the blob the wanted distance. It starts 34 px ahead of the muzzle, hence
        // the subtraction: an aim 200 px away leaves 166 px to slide, and one 700 px away is
        // clamped to 367 and leaves 333. The floor of 40 px applies at the shortest ranges, and
        // the speed never exceeds 400.
        const float v0 =
            std::min(std::sqrt(2.0f * SlimeBlob::FRICTION * std::max(range - 34.0f, 40.0f)), 400.0f);
        EXPECT_NEAR(b->velocity().length(), v0, SlimeBlob::FRICTION * STEP + 0.01f) << c.what;
        EXPECT_NEAR(b->velocity().normalized().dot(aim), 1.0f, 1e-4f);
        EXPECT_LT(b->global_position().distance_to(muzzle + aim * 34.0f), v0 * STEP + 0.5f);
        EXPECT_EQ(b->paint_color, PaintColor::RED);
        // Fixed for a blob: the capped row also owns catalyst and still expects 0.9.
        EXPECT_FLOAT_EQ(b->amount, 0.9f);
        EXPECT_FLOAT_EQ(b->splash_radius, 52.0f);
        return;
    }
    for (PaintBottle* b : bottles()) {
        EXPECT_NEAR(b->paint_amount, c.amount, 1e-4f) << c.what;
        EXPECT_NEAR(b->splash_radius, c.radius, 1e-4f) << c.what;
        EXPECT_EQ(b->dilute, c.dilute) << c.what;
        EXPECT_EQ(b->double_dip, c.double_dip) << c.what;
        EXPECT_FALSE(b->mist);
    }
    // The aim turned a quarter circle. With y pointing down, a throw to the right gives {0, -1},
    // which is up on screen.
    const Vec2 side{aim.y, -aim.x};
    if (c.bottles == 5) {
        for (size_t i = 0; i < 5; ++i) {
            PaintBottle* b = bottles()[i];
            // Bottles fly straight, so stepping back by the distance already travelled recovers
            // the launch point, however many steps have passed.
            const Vec2 start = b->global_position() - b->direction * b->traveled();
            EXPECT_NEAR(start.distance_to(muzzle), 0.0f, 1e-3f);
            const Vec2 target = start + b->direction * b->max_distance;
            // The fan spans 22 degrees to either side in steps of 11. For the aim {500, 400} the
            // offset is {200, 100}, about 26.6 degrees, so the pellets point at roughly 4.6, 15.6,
            // 26.6, 37.6 and 48.6 degrees. They end on a circle of 260 px around her, not around
            // the muzzle, whatever the pointer's distance.
            const float angle = aim.angle() + (-22.0f + 11.0f * static_cast<float>(i)) * DEG;
            EXPECT_NEAR(target.distance_to(HERE + Vec2::from_angle(angle) * 260.0f), 0.0f, 0.01f) << i;
        }
    } else if (c.bottles == 2) {
        PaintBottle* a = bottles()[0];
        PaintBottle* b = bottles()[1];
        // The two bottles refer to each other and carry one colour each, so neither has a
        // twin_color; that field belongs to the single bottle below.
        EXPECT_EQ(a->twin.get(), b);
        EXPECT_EQ(b->twin.get(), a);
        EXPECT_FALSE(a->twin_color.has_value());
        const Vec2 target = HERE + aim * 260.0f;
        const Vec2 start_a = a->global_position() - a->direction * a->traveled();
        const Vec2 start_b = b->global_position() - b->direction * b->traveled();
        EXPECT_NEAR(start_a.distance_to(muzzle), 0.0f, 1e-3f);
        EXPECT_NEAR(start_b.distance_to(muzzle + side * 64.0f), 0.0f, 1e-3f);
        // The limit is twice the 260 px at which the two paths cross, so neither bottle runs out
        // before the meeting point.
        EXPECT_FLOAT_EQ(a->max_distance, 520.0f);
        EXPECT_FLOAT_EQ(a->speed, 420.0f);
        // Both must reach the crossing at the same moment, so speed scales with distance. With the
        // muzzle 20 px above her and a throw to the right, A covers about 260.8 px and B about
        // 273.2, which gives B a speed near 440.
        EXPECT_NEAR(b->speed, 420.0f * target.distance_to(start_b) / target.distance_to(start_a), 1e-3f);
        EXPECT_NEAR((target - start_b).normalized().dot(b->direction), 1.0f, 1e-5f);
        // No colour change yet: the second bottle takes the next colour.
        EXPECT_EQ(a->paint_color, PaintColor::RED);
        EXPECT_EQ(b->paint_color, PaintColor::YELLOW);
    } else {
        PaintBottle* b = bottles()[0];
        const Vec2 start = b->global_position() - b->direction * b->traveled();
        EXPECT_NEAR(start.distance_to(muzzle), 0.0f, 1e-3f);
        // The pointer's distance is clamped: 30 px becomes 70, and the aim {1100, 700}, about 894
        // px away, becomes 520.
        const float range = std::clamp((c.aim - HERE).length(), 70.0f, 520.0f);
        EXPECT_NEAR((start + b->direction * b->max_distance).distance_to(HERE + aim * range), 0.0f, 0.01f);
        // Set even on a plain jug with no relics; double_dip is a separate flag.
        ASSERT_TRUE(b->twin_color.has_value());
        EXPECT_EQ(*b->twin_color, PaintColor::RED); // the other colour, the same one while none was chosen
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Launches,
    ::testing::Values(
        LaunchCase{"jug", {}, "jug", {500, 300}, 1, 0, 0.45f, 64.0f, false, false},
        LaunchCase{"jug at 30 px throws 70", {}, "jug", {330, 300}, 1, 0, 0.45f, 64.0f, false, false},
        LaunchCase{"jug at 900 px throws 520", {}, "jug", {1100, 700}, 1, 0, 0.45f, 64.0f, false, false},
        LaunchCase{"jug with catalyst, funnel, dilute, double dip",
                   {"catalyst", "funnel", "dilute", "double_dip"},
                   "jug",
                   {300, 520},
                   1,
                   0,
                   0.63f,
                   76.8f,
                   true,
                   true},
        LaunchCase{"spray", {"spray"}, "spray", {500, 400}, 5, 0, 0.44f, 34.0f, false, false},
        LaunchCase{"spray with catalyst, funnel, dilute, double dip",
                   {"spray", "catalyst", "funnel", "dilute", "double_dip"},
                   "spray",
                   {500, 400},
                   5,
                   0,
                   0.616f,
                   34.0f,
                   true,
                   false},
        LaunchCase{"overflow", {"overflow"}, "jug", {500, 300}, 2, 0, 0.45f, 64.0f, false, false},
        LaunchCase{"overflow with catalyst and funnel",
                   {"overflow", "catalyst", "funnel", "dilute"},
                   "jug",
                   {300, 100},
                   2,
                   0,
                   0.63f,
                   76.8f,
                   true,
                   false},
        LaunchCase{"tension", {"tension"}, "jug", {500, 300}, 0, 1, 0, 0, false, false},
        LaunchCase{"tension far: the launch speed is capped",
                   {"tension", "catalyst"},
                   "jug",
                   {1000, 300},
                   0,
                   1,
                   0,
                   0,
                   false,
                   false},
        LaunchCase{"tension goes before overflow",
                   {"overflow", "tension"},
                   "jug",
                   {300, 500},
                   0,
                   1,
                   0,
                   0,
                   false,
                   false}));

// The disc's centre lies 74 px ahead of her. The near enemy stands 60 px from that centre and is
// pushed, the far one 80 px from it and is not, which brackets the reach.
TEST_F(WeaponsTest, TheRollerPaintsAheadAndPushesEnemiesNearTheDisc) {
    Player* p = heroine(HERE);
    p->activate_relic("roller");
    p->activate_relic("catalyst");
    auto* near = h.add(std::make_unique<test_support::StubEnemy>());
    near->position = HERE + Vec2{74.0f, 60.0f};
    auto* far = h.add(std::make_unique<test_support::StubEnemy>());
    far->position = HERE + Vec2{74.0f + 80.0f, 0.0f};
    auto* mute = h.add(std::make_unique<test_support::MuteEnemy>());
    mute->position = HERE + Vec2{74.0f, -40.0f};
    aim_at({500.0f, 300.0f});
    input().press("throw");
    // The swing lands after 23.7 steps of wind-up, so 25 steps hold exactly one; the next is 0.72
    // s later.
    steps(25);
    input().release("throw");
    const Vec2 p_at = HERE + Vec2{74.0f, 0.0f};
    EXPECT_NEAR(renderer->sample(p_at).red, 1.0f, 1e-4f); // catalyst leaves the roller's 1.0
    EXPECT_EQ(near->pushes, 1);
    // The enemy is straight below the disc, so the push is purely downward. Measured from her own
    // position it would also have a sideways part.
    EXPECT_NEAR(near->knockback.distance_to({0.0f, 300.0f}), 0.0f, 1e-3f); // away from the disc's centre
    EXPECT_EQ(far->pushes, 0);
    EXPECT_EQ(count(played(), "swing"), 1);
}

TEST_F(WeaponsTest, RecoilPushesHerBackOnEveryLaunchButTheAerosol) {
    Player* p = heroine(HERE);
    p->activate_relic("recoil");
    p->activate_relic("aerosol");
    aim_at({300.0f, 100.0f});
    input().press("throw");
    // The aerosol sprays from its first held step, so mist has already left her when the knockback
    // is read.
    steps(3);
    EXPECT_EQ(p->_knockback, Vec2{});
    p->cycle_weapon(); // the jug
    played();
    bool thrown = false;
    for (int i = 0; i < 60 && !thrown; ++i) {
        steps(1);
        thrown = count(played(), "throw") == 1;
    }
    ASSERT_TRUE(thrown);
    // The launch step adds the push after her own move.
    EXPECT_NEAR(p->_knockback.y, 340.0f, 1e-3f);
}

TEST_F(WeaponsTest, SpongeThickensTheJugOnlyInWater) {
    Player* p = heroine(HERE);
    p->activate_page_power("sponge");
    // The water covers her at {300, 300}; moving the rectangle below takes her out of it without
    // moving her.
    auto* flood = h.add(std::make_unique<test_support::StubFloodRoom>(
        engine::Rect{{}, ROOM}, engine::Rect::from_xywh(0, 0, 400, 400)));
    aim_at({500.0f, 300.0f});
    input().press("throw");
    steps(40);
    ASSERT_FALSE(bottles().empty());
    EXPECT_NEAR(bottles()[0]->paint_amount, 0.45f * 1.25f, 1e-4f);
    flood->water = engine::Rect::from_xywh(600, 0, 100, 100);
    // The button is still held, so the next launch comes about 57 steps after the first, well
    // after the water has gone. It is the newest bottle, at the back of the list, that must carry
    // the plain amount.
    steps(60);
    EXPECT_NEAR(bottles().back()->paint_amount, 0.45f, 1e-4f);
}

// --- the aerosol ------------------------------------------------------------------------------

TEST_F(WeaponsTest, AFullTankGivesTwentySevenMistBottlesThenReloadsWithPick) {
    Player* p = heroine(HERE);
    p->activate_relic("aerosol");
    aim_at({500.0f, 300.0f});
    input().press("throw");
    int made = 0;
    int pick_step = -1;
    // Bottles land while the count goes on, so the length of the current list is no total. Handles
    // are kept because a later bottle may be given the address of one that is gone.
    std::vector<engine::Handle<PaintBottle>> seen;
    for (int i = 0; i < 240; ++i) {
        steps(1);
        for (PaintBottle* b : bottles()) {
            if (std::any_of(seen.begin(), seen.end(), [b](const auto& s) { return s.get() == b; })) continue;
            seen.emplace_back(b);
            ++made;
        }
        for (const Played& s : played())
            if (s.name == "pick") {
                // The index starts at zero, so the elapsed time is one step more: 1/60 + 26 *
                // 0.075 + 1 is about 2.967 s, reached at step 178, index 177.
                pick_step = i;
                EXPECT_NEAR(s.pitch, 1.35f, 1e-4f);
                EXPECT_NEAR(s.db, -9.0f, 1e-3f);
            }
        if (pick_step >= 0) break;
    }
    EXPECT_EQ(made, 27);
    // The first bottle in the first step, 26 more at 0.075 s, then 1 s of reload.
    EXPECT_NEAR(static_cast<float>(pick_step + 1) * STEP, STEP + 26.0f * 0.075f + 1.0f, STEP * 1.01f);
    EXPECT_FLOAT_EQ(p->aerosol_fuel_ratio(), 1.0f);
    for (PaintBottle* b : bottles()) {
        EXPECT_TRUE(b->mist);
        EXPECT_NEAR(b->paint_amount, 0.15f, 1e-5f);
        EXPECT_FLOAT_EQ(b->splash_radius, 22.0f);
    }
    // Letting go and pressing again sprays in the first held step.
    input().release("throw");
    // The release must be seen by an update before the new press, or it would not count as letting
    // go.
    steps(2);
    input().press("throw");
    const size_t before = bottles().size();
    steps(1);
    EXPECT_EQ(bottles().size(), before + 1);
    EXPECT_TRUE(p->aerosol_active());
}

// Records the angles of the first eight mist bottles for two heroines in turn and wants them
// equal, so the jitter must come from a sequence that restarts with her and is not shared with the
// global generator.
TEST_F(WeaponsTest, TheSweepStartsLeftOfTheAimAndRepeatsForEveryNewHeroine) {
    std::vector<float> runs[2];
    for (auto& run : runs) {
        Player* p = heroine(HERE);
        p->activate_relic("aerosol"); // the second time an owned relic: she starts on the jug
        while (p->weapon() != "aerosol")
            p->cycle_weapon();
        aim_at({500.0f, 300.0f});
        input().press("throw");
        for (int i = 0; i < 60 && run.size() < 8; ++i) {
            const size_t before = bottles().size();
            steps(1);
            const auto now = bottles();
            // New bottles are appended, so those past the old length were made in this step.
            for (size_t k = before; k < now.size(); ++k) {
                const PaintBottle* b = now[k];
                const Vec2 start = b->global_position() - b->direction * b->traveled();
                run.push_back((start + b->direction * b->max_distance - HERE).angle());
            }
        }
        input().release("throw");
        p->free_later();
        for (PaintBottle* b : bottles())
            b->free_later();
        // Lets the deferred frees take effect, so that the second run starts with no bottles and
        // no other heroine.
        steps(1);
        // Another source of numbers in between must not shift her sequence.
        engine::Rng::global().uniform();
    }
    ASSERT_EQ(runs[0].size(), 8u);
    // The aim is due right, angle zero, so the target's angle is already relative to it. Negative
    // is up on screen, her left; the 2.5 degrees allow for jitter.
    EXPECT_NEAR(runs[0][0] / DEG, -21.9f, 2.5f + 1e-3f);
    for (size_t i = 0; i < runs[0].size(); ++i)
        EXPECT_FLOAT_EQ(runs[0][i], runs[1][i]) << i;
}

TEST_F(WeaponsTest, TheTankStandsStillWhileAnotherWeaponIsCurrent) {
    Player* p = heroine(HERE);
    p->activate_relic("aerosol");
    aim_at({500.0f, 300.0f});
    input().press("throw");
    // The tank runs dry just before 2 s and the reload ends just before 3 s, so 160 steps, 2.67 s,
    // stop inside the reload.
    steps(160); // emptied, reloading
    ASSERT_GT(p->aerosol_reload_ratio(), 0.0f);
    const float left = p->aerosol_reload_ratio();
    input().release("throw");
    p->cycle_weapon();
    // Two seconds exceed the whole reload, so a clock that kept running would have finished and
    // changed the ratio.
    steps(120);
    EXPECT_FLOAT_EQ(p->aerosol_reload_ratio(), left);
    p->respawn();
    EXPECT_FLOAT_EQ(p->aerosol_reload_ratio(), 0.0f);
    EXPECT_FLOAT_EQ(p->aerosol_fuel_ratio(), 1.0f);
}

// --- weapons and relics -----------------------------------------------------------------------

TEST_F(WeaponsTest, AWeaponRelicSwitchesOnlyWhenItIsNewThisRun) {
    test_support::LogCapture log;
    // Puts the relic in the run's record before she exists, so activating it adds the weapon
    // without putting it in her hands.
    RunState::grant("roller");
    Player* p = heroine(HERE);
    p->activate_relic("roller"); // given again at the scene's start
    EXPECT_EQ(p->weapon(), "jug");
    p->activate_relic("spray"); // picked at a relic choice
    EXPECT_EQ(p->weapon(), "spray");
    p->activate_relic("aerosol");
    // The list keeps a fixed order, not that of acquisition: the roller came first and still
    // stands last.
    ASSERT_EQ(p->_weapons, (std::vector<std::string>{"jug", "spray", "aerosol", "roller"}));
    EXPECT_EQ(log.count_containing("已激活"), 3);

    log.clear();
    p->activate_relic("no_such_relic");
    p->activate_page_power("no_such_relic");
    EXPECT_TRUE(log.lines().empty());
    p->activate_page_power("sponge");
    EXPECT_TRUE(p->_relic_sponge);
    // A page power turns on the same effect but is not recorded for the run.
    EXPECT_FALSE(RunState::has("sponge"));
    EXPECT_EQ(log.count_containing("生效（翻页后消失）"), 1);
    p->activate_relic("tension");
    p->activate_relic("tension");
    EXPECT_TRUE(p->_relic_tension);
    EXPECT_EQ(log.count_containing("已激活"), 2); // printed on every activation
}

TEST_F(WeaponsTest, QCyclesTheWeaponWithASoundUnlessSheIsHeldOrDead) {
    Player* p = heroine(HERE);
    auto press_q = [this](bool echo = false) {
        // Press and release go in before the same step, so the switch must react to the press
        // event and not to a key found held.
        input().feed_event(engine::InputEvent::make_key(engine::Key::Q, true, echo));
        input().feed_event(engine::InputEvent::make_key(engine::Key::Q, false));
        steps(1);
    };
    press_q();
    EXPECT_EQ(count(played(), "weapon_swap"), 0); // one weapon: nothing to cycle
    p->activate_relic("spray");
    p->activate_relic("roller");
    ASSERT_EQ(p->weapon(), "roller");
    press_q();
    EXPECT_EQ(p->weapon(), "jug"); // wraps
    EXPECT_EQ(count(played(), "weapon_swap"), 1);
    press_q(true);
    EXPECT_EQ(p->weapon(), "jug"); // a key repeat does nothing
    input().feed_event(engine::InputEvent::make_gamepad_button(engine::GamepadButton::X, true));
    steps(1);
    EXPECT_EQ(p->weapon(), "spray");
    // With her fixed updates off she counts as held, and the key must not reach the weapon.
    p->set_fixed_updating(false);
    press_q();
    EXPECT_EQ(p->weapon(), "spray");
    p->set_fixed_updating(true);
    p->take_damage(1000.0f);
    press_q();
    EXPECT_EQ(p->weapon(), "spray");
}

// --- paint under her feet ---------------------------------------------------------------------

TEST_F(WeaponsTest, DripPaintsWhileDashIsHeldAndTrailEveryInterval) {
    Player* p = heroine(HERE);
    p->activate_relic("drip");
    input().press("dash");
    steps(1);
    EXPECT_GT(renderer->sample(HERE).red, 0.4f);
    input().release("dash");
    // Wipes the drip's paint so that the trail is measured on clean floor.
    renderer->reset();

    p->activate_relic("trail");
    p->choose_color(2);
    input().press("move_down");
    // Nine steps are 0.15 s and ten are 0.167 s, so the trail's interval falls between them.
    // Laying paint sets the timer back to zero, and it stays there once she stands still.
    steps(9); // 0.15 s: not yet
    EXPECT_FLOAT_EQ(renderer->sample(p->global_position()).blue, 0.0f);
    steps(1);
    EXPECT_GT(renderer->sample(p->global_position()).blue, 0.2f);
    EXPECT_FLOAT_EQ(p->_trail_t, 0.0f);
    input().release("move_down");
    steps(1);
    EXPECT_FLOAT_EQ(p->_trail_t, 0.0f);
}

// --- throws beside walls ----------------------------------------------------------------------

struct WallCase {
    const char* what;
    const char* relic;
    Vec2 aim;
};

class WallSpawns : public WeaponsTest, public ::testing::WithParamInterface<WallCase> {};

TEST_P(WallSpawns, NothingStartsInsideOrBeyondAWallBetweenHerAndItsStart) {
    const WallCase& c = GetParam();
    // A wall strip whose lower face lies 10 px above her: her hand (20 px up) is inside it.
    wall({300.0f, 280.0f}, {400.0f, 20.0f});
    // The strip spans y from 270 to 290. The usual start, 20 px above her at y 280, would be
    // inside it, so the launch has to bring the start back to her side.
    Player* p = heroine({300.0f, 300.0f});
    if (c.relic[0]) p->activate_relic(c.relic);
    aim_at(c.aim);
    input().press("throw");
    int n = 0;
    while (bottles().empty() && blobs().empty() && n++ < 60)
        steps(1);
    input().release("throw");
    EXPECT_FALSE(bottles().empty() && blobs().empty()) << c.what;
    for (PaintBottle* b : bottles()) {
        const Vec2 start = b->global_position() - b->direction * b->traveled();
        // The centre must lie at least one radius below the face at y 290, so that the whole
        // bottle is clear of the wall; 0.6 px of slack is allowed.
        EXPECT_GE(start.y, 290.0f + PaintBottle::RADIUS - 0.6f) << c.what;
    }
    for (SlimeBlob* b : blobs())
        EXPECT_GE(b->global_position().y, 290.0f + SlimeBlob::RADIUS - 0.6f) << c.what;
    // Until all of it has landed (a blob by 8 s at the latest).
    for (int i = 0; i < 60 * 9 && !(bottles().empty() && blobs().empty()); ++i)
        steps(1);
    // Whatever was thrown has splashed in the room, below the wall.
    float below = 0.0f;
    // Sums paint on a 12 px grid from just below the wall's face down the room. The exact landing
    // point differs between the cases, so it is enough that some paint lies on her side.
    for (float y = 294.0f; y < 648.0f; y += 12.0f)
        for (float x = 6.0f; x < 1152.0f; x += 12.0f)
            below += renderer->sample({x, y}).length();
    EXPECT_GT(below, 0.0f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Walls, WallSpawns,
                         ::testing::Values(WallCase{"jug thrown up", "", {300, 100}},
                                           WallCase{"jug thrown sideways", "", {500, 300}},
                                           WallCase{"overflow sideways: bottle B", "overflow", {500, 300}},
                                           WallCase{"blob thrown up", "tension", {300, 100}}));

// With the pointer on her the aim vector has zero length and no direction, and normalising it by
// plain division would give NaN. The fallback is {1, 0} with the shortest range, 70 px, where the
// paint is looked for at the end.
TEST_F(WeaponsTest, APointerOnHerThrowsToHerRight) {
    Player* p = heroine(HERE);
    aim_at(HERE);
    EXPECT_EQ(p->aim_unit(), (Vec2{1.0f, 0.0f}));
    EXPECT_FLOAT_EQ(p->throw_range(), 70.0f);
    input().press("throw");
    steps(40);
    ASSERT_EQ(bottles().size(), 1u);
    EXPECT_FALSE(std::isnan(bottles()[0]->direction.x));
    steps(60);
    EXPECT_GT(renderer->sample(HERE + Vec2{70.0f, 0.0f}).red, 0.4f);
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST_F(WeaponsTest, TheSandboxGivesHerItsRelicsAndSkipsUnknownOnesWithOneLine) {
    test_support::LogCapture log;
    const SandboxConfig c =
        SandboxConfig::from_json(nlohmann::json::parse(R"({"relics": ["roller", "nope", 3]})"));
    // The reader drops the number with one error but keeps the unknown name, because it checks the
    // type and not whether such a relic exists. That name is reported later, when the sandbox
    // hands out the relics.
    EXPECT_EQ(c.relics, (std::vector<std::string>{"roller", "nope"}));
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_EQ(SandboxConfig{}.relics, (std::vector<std::string>{"spray", "aerosol", "roller"}));

    log.clear();
    Sandbox* box = h.add(std::make_unique<Sandbox>(c));
    steps(1);
    ASSERT_NE(box->player(), nullptr);
    // The jug and the roller. She still holds the jug, since relics given by the sandbox at the
    // start do not switch her weapon.
    EXPECT_EQ(box->player()->weapon_count(), 2);
    EXPECT_EQ(box->player()->weapon(), "jug");
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_EQ(log.count_containing("nope"), 1u);
}

} // namespace
} // namespace game
