// The heroine's body on stub paint: speeds, slip, caramel, burning, wall bounces, pushes and
// knockback, damage and death, the freeze of scripted scenes, colours and acting.
#include "src/player/player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/physics_world.h"
#include "src/visual/actor.h"
#include "src/visual/aim_preview.h"
#include "src/visual/entity_skin.h"
#include "tests/src/player/player_fixture.h"
#include "tests/support/log_capture.h"

namespace game {
namespace {

using engine::Vec2;
using player_test::HeroineTest;

// The four parts read as blue, yellow, red and caramel, in the order the tests below fill them.
// Dry floor is all zeros, the same as the fixture's default floor.
constexpr TerrainVector DRY{};
constexpr TerrainVector BLUE{1.0f, 0.0f, 0.0f, 0.0f};
constexpr TerrainVector YELLOW{0.0f, 1.0f, 0.0f, 0.0f};
// Full caramel here lies over 0.6 of yellow and 0.6 of red, so the caramel rows also check that
// the yellow below does not let her run.
constexpr TerrainVector CARAMEL{0.0f, 0.6f, 0.6f, 1.0f};

// --- steering ---------------------------------------------------------------------------------

struct SpeedCase {
    // Printed when a check fails, since the row has no printer of its own.
    const char* what;
    TerrainVector floor;
    bool dash;
    float expected;
};

class Speeds : public HeroineTest, public ::testing::WithParamInterface<SpeedCase> {};

// Sixty steps are one second, long enough for the start-up to be over, so the value read is the
// steady speed. The dash key stays down for the whole run, which makes the dash figures held
// speeds and not a short peak.
TEST_P(Speeds, SheSettlesAtHerTargetSpeed) {
    const SpeedCase& c = GetParam();
    floor = c.floor;
    Player* p = heroine();
    input().press("move_right");
    if (c.dash) input().press("dash");
    steps(60);
    EXPECT_NEAR(p->velocity.length(), c.expected, 1.0f) << c.what;
    // With a sideways key alone nothing may leak into the vertical axis, hence the much tighter
    // tolerance.
    EXPECT_NEAR(p->velocity.y, 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Floors, Speeds,
                         ::testing::Values(SpeedCase{"walk on dry floor", DRY, false, 180.0f},
                                           SpeedCase{"dash on dry floor", DRY, true, 342.0f},
                                           SpeedCase{"dash on full yellow", YELLOW, true, 530.1f}));

TEST_F(HeroineTest, AFullBounceThrowsHerBackAtAbout405) {
    floor = YELLOW;
    Player* p = heroine({300.0f, 300.0f});
    // The wall's near face is at x = 330 and her edge at 312, so she has 18 px of run-up before
    // contact.
    wall({340.0f, 300.0f}, {20.0f, 400.0f});
    input().press("move_right");
    // Stops at the first step that leaves a bounce running. The cap of 60 turns a bounce that
    // never comes into a failed assertion instead of an endless loop.
    for (int i = 0; i < 60 && p->_bounce_time <= 0.0f; ++i)
        steps(1);
    ASSERT_GT(p->_bounce_time, 0.0f);
    // The step that meets the wall starts the bounce; the throw speed is read one step later, with
    // the bounce already in charge of her velocity.
    steps(1);
    EXPECT_NEAR(p->velocity.length(), 404.6f, 1.0f);
    EXPECT_LT(p->velocity.x, 0.0f) << "thrown back off the wall, against the input";
}

struct MoveCase {
    const char* what;
    TerrainVector floor;
    // Written straight to her relic flag, with no pickup involved.
    bool kite;
    bool touch;          // the move comes from the touch stick
    Vec2 start_velocity; // px/s
    // On the keys just the sign of x counts and y is ignored; the touch stick passes the whole
    // vector on.
    Vec2 input;          // the stick or the keys
    int frames;
    Vec2 expected; // velocity after the frames
};

class Moves : public HeroineTest, public ::testing::WithParamInterface<MoveCase> {};

// The start velocity is written before the first step, so that step already steers or brakes from
// it. A row with zero input and no touch presses nothing at all, which is how the sliding row lets
// go.
TEST_P(Moves, VelocityFollowsTheFloorAndTheStick) {
    const MoveCase& c = GetParam();
    floor = c.floor;
    Player* p = heroine();
    p->_relic_kite = c.kite;
    p->velocity = c.start_velocity;
    if (c.touch) {
        // The stick is shared static state. The fixture resets it before and after each test,
        // otherwise a held stick would steer the next heroine.
        TouchControls::set_move(true, c.input);
    } else {
        if (c.input.x > 0.0f) input().press("move_right");
        if (c.input.x < 0.0f) input().press("move_left");
    }
    steps(c.frames);
    EXPECT_NEAR(p->velocity.x, c.expected.x, 0.5f) << c.what;
    EXPECT_NEAR(p->velocity.y, c.expected.y, 0.5f) << c.what;
}

// On blue, one second from rest gives 90 × 1 = 90, and letting go at 180 leaves 180 - 70 × 1 =
// 110. On caramel 180 must be gone in 6 frames, a braking of about 1800 px/s² or more. The
// reversals take off one step's change: 180 - 62.5 = 117.5 with the stick, 180 - 25 = 155 with the
// keys.
INSTANTIATE_TEST_SUITE_P(
    Floors, Moves,
    ::testing::Values(
        // Slip 1 steers at 90 px/s² and brakes at 70 px/s².
        MoveCase{"blue: slow to start", BLUE, false, false, {}, {1, 0}, 60, {90.0f, 0.0f}},
        MoveCase{"blue: slides on after letting go", BLUE, false, false, {180, 0}, {}, 60, {110.0f, 0.0f}},
        MoveCase{"kite: blue grips like dry floor", BLUE, true, false, {}, {1, 0}, 60, {180.0f, 0.0f}},
        MoveCase{"caramel: input ignored, brakes", CARAMEL, false, false, {}, {1, 0}, 30, {0.0f, 0.0f}},
        MoveCase{"caramel: a running walk stops", CARAMEL, false, false, {180, 0}, {1, 0}, 6, {0.0f, 0.0f}},
        // One step of reversal: 1500 × 2.5 / 60 with the stick, 1500 / 60 with the keys.
        MoveCase{"touch stick reverses fast", DRY, false, true, {180, 0}, {-1, 0}, 1, {117.5f, 0.0f}},
        MoveCase{"keys reverse at the plain rate", DRY, false, false, {180, 0}, {-1, 0}, 1, {155.0f, 0.0f}}));

// --- burning ----------------------------------------------------------------------------------

struct BurnCase {
    float red;
    bool apron;
    // Compared with the hp lost over 60 steps, which is one second.
    float hp_per_second;
};

class Burns : public HeroineTest, public ::testing::WithParamInterface<BurnCase> {};

// She starts at full hp and presses nothing, so the whole loss comes from the floor under her.
TEST_P(Burns, RedAboveThePresenceThresholdBurns) {
    const BurnCase& c = GetParam();
    floor = {0.0f, 0.0f, c.red, 0.0f};
    Player* p = heroine();
    p->_relic_apron = c.apron;
    steps(60);
    EXPECT_NEAR(p->max_hp - p->hp, c.hp_per_second, 0.05f) << "red " << c.red;
    // Both sides are truth values: the flash must be lit exactly in the rows that cost hp.
    EXPECT_EQ(p->burn_flash() > 0.0f, c.hp_per_second > 0.0f);
    EXPECT_TRUE(sounds().empty()) << "burning plays no hurt sound";
}

INSTANTIATE_TEST_SUITE_P(Red, Burns,
                         ::testing::Values(BurnCase{0.3f, false, 0.0f}, BurnCase{0.31f, false, 4.96f},
                                           BurnCase{1.0f, false, 16.0f}, BurnCase{1.0f, true, 8.0f}));

TEST_F(HeroineTest, AKillingBurnEndsTheStepWhereSheStands) {
    test_support::LogCapture log;
    floor = {0.0f, 0.0f, 1.0f, 0.0f};
    Player* p = heroine();
    // One ordinary burning step first, so the position noted next belongs to a heroine already
    // settled in the tree.
    steps(1);
    const Vec2 at = p->position;
    // A step on full red costs 16 / 60, about 0.27 hp, so 0.1 is gone in the very next step.
    p->hp = 0.1f;
    int deaths = 0;
    p->player_died.connect(nullptr, [&deaths] { ++deaths; });
    input().press("move_right");
    // The first of these steps kills her. It must end before moving her, although a key is down,
    // and the two after it would show a second death or a drift.
    steps(3);
    EXPECT_TRUE(p->is_dead());
    EXPECT_EQ(p->position, at);
    EXPECT_EQ(p->velocity, Vec2{});
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(log.count_containing(Player::DEATH_LINE), 1u);
}

// --- wall bounce --------------------------------------------------------------------------------

struct BounceCase {
    // The side wall is to her right; both walls are met head-on.
    bool side_wall; // else the wall above her
    float speed;    // px/s as she meets it
    float yellow;
    bool bounces;
};

// GoogleTest finds this by argument lookup, so it has to stay in the same namespace as BounceCase;
// without it a failing row is printed as raw bytes.
std::ostream& operator<<(std::ostream& os, const BounceCase& c) {
    return os << (c.side_wall ? "side" : "top") << " wall, " << c.speed << " px/s, yellow " << c.yellow;
}

class Bounces : public HeroineTest, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(Bounces, OnlySideFacesOnYellowAboveTwentyThrowHerBack) {
    const BounceCase& c = GetParam();
    floor = {0.0f, c.yellow, 0.0f, 0.0f};
    Player* p = heroine({300.0f, 300.0f});
    // A face 4 px beyond her edge, to her right or above her.
    const Vec2 dir = c.side_wall ? Vec2{1.0f, 0.0f} : Vec2{0.0f, -1.0f};
    // The offset adds her radius 12, the gap 4 and half the wall's thickness 10. For the side wall
    // the centre is at x = 326 and the face at 316, against her edge at 312.
    wall(p->position + dir * (12.0f + 4.0f + 10.0f), c.side_wall ? Vec2{20.0f, 400.0f} : Vec2{400.0f, 20.0f});
    // Steady at the test speed: the walking speed is set so that yellow's boost gives it.
    p->speed = c.speed / (1.0f + Player::YELLOW_BOOST * c.yellow);
    // Starting at the target speed matters, as speeding up over a 4 px gap would make her meet the
    // wall slower than the row says. At 180 on full yellow her walking speed is 180 / 1.55, about
    // 116, and the boost brings it back to 180.
    p->velocity = dir * c.speed;
    input().press(c.side_wall ? "move_right" : "move_up");
    bool bounced = false;
    // Twenty steps are enough for the slowest row: 19 px/s is about 0.32 px a step, so the 4 px
    // gap closes in 13. Leaving at the first bounce reads its direction and power while they are
    // fresh.
    for (int i = 0; i < 20 && !bounced; ++i) {
        steps(1);
        bounced = p->_bounce_time > 0.0f;
    }
    EXPECT_EQ(bounced, c.bounces) << (c.side_wall ? "side" : "top") << " wall at " << c.speed
                                  << " px/s, yellow " << c.yellow;
    if (bounced) {
        // For a unit direction, a dot product under -0.99 allows about 8 degrees off the exact
        // reverse.
        EXPECT_LT(p->_bounce_dir.dot(dir), -0.99f) << "reflected straight back";
        // The strength of the throw is the amount of yellow underfoot, so half yellow gives half
        // power.
        EXPECT_FLOAT_EQ(p->_bounce_power, c.yellow);
    }
}

// Builds 2 × 3 × 3 = 18 rows, and the expectation is the rule itself. Speeds 19 and 21 sit on
// either side of the limit of 20. Four rows bounce: the side wall at 21 or 180, on yellow 0.5 or
// 1.
std::vector<BounceCase> bounce_cases() {
    std::vector<BounceCase> out;
    for (bool side : {true, false})
        for (float speed : {19.0f, 21.0f, 180.0f})
            for (float yellow : {0.0f, 0.5f, 1.0f})
                out.push_back({side, speed, yellow, side && speed > 20.0f && yellow > 0.0f});
    return out;
}

INSTANTIATE_TEST_SUITE_P(FaceSpeedYellow, Bounces, ::testing::ValuesIn(bounce_cases()));

TEST_F(HeroineTest, ABounceMovesHerEvenOnCaramel) {
    floor = CARAMEL;
    Player* p = heroine();
    // There is no wall here; the bounce is started by hand, and direction, time and power must all
    // be set for it to carry her.
    p->_bounce_dir = {-1.0f, 0.0f};
    p->_bounce_time = Player::BOUNCE_TIME;
    p->_bounce_power = 1.0f;
    const float x0 = p->position.x;
    steps(10);
    // Over 10 steps this asks for more than 120 px/s on average, on a floor that would otherwise
    // hold her still.
    EXPECT_LT(p->position.x, x0 - 20.0f);
}

// --- pushes -----------------------------------------------------------------------------------

TEST_F(HeroineTest, OneOutsidePushLastsAboutSevenSteps) {
    Player* p = heroine();
    steps(1);
    // Given once and not renewed, so what follows is the push dying away by itself.
    p->set_external_vel({120.0f, 0.0f});
    int moved = 0;
    for (int i = 0; i < 20; ++i) {
        const float x = p->position.x;
        steps(1);
        // Counts a step as moved above 0.5 px, which is 30 px/s; the full push of 120 px/s makes 2
        // px a step.
        if (p->position.x > x + 0.5f) ++moved;
    }
    EXPECT_GE(moved, 6);
    EXPECT_LE(moved, 8);
    // An exact comparison: the push has to end at zero, not just become very small.
    EXPECT_EQ(p->external_vel, Vec2{});
}

TEST_F(HeroineTest, KnockbackDecaysAddsUpAndStopsAtAWall) {
    Player* p = heroine({300.0f, 300.0f});
    // Both pushes come before any step, so no decay gets between them: 300 + 150 = 450.
    p->apply_knockback({300.0f, 0.0f});
    p->sneeze({150.0f, 0.0f});
    EXPECT_EQ(p->_knockback, (Vec2{450.0f, 0.0f})) << "two pushes in one step add up";
    EXPECT_FLOAT_EQ(p->sneeze_flash(), Player::SNEEZE_FLASH);
    steps(10);
    // Each step takes off 900 / 60 = 15, and ten of them 150: 450 - 150 = 300.
    EXPECT_NEAR(p->_knockback.x, 300.0f, 0.01f) << "900 px/s² for 10 steps";

    Player* q = heroine({600.0f, 300.0f});
    // The wall's top face is at y = 330 and her lower edge at 312. At about 10 px a step she
    // covers the 18 px in the second step.
    wall({600.0f, 340.0f}, {400.0f, 20.0f});
    q->apply_knockback({0.0f, 600.0f});
    steps(3);
    // Decay alone would leave about 555 after three steps, so zero can only come from the contact.
    EXPECT_EQ(q->_knockback, Vec2{}) << "the wall ends it at once";
    // With radius 12, a centre at 318 would be touching the face at 330.
    EXPECT_LT(q->position.y, 318.0f);
}

// --- damage and death -------------------------------------------------------------------------

TEST_F(HeroineTest, HurtSoundsOnlyForRealHitsAndNotTooOften) {
    Player* p = heroine();
    steps(1);
    // Just under the 3 hp from which a hit is heard.
    p->take_damage(2.9f);
    EXPECT_TRUE(sounds().empty());
    p->take_damage(3.0f);
    EXPECT_EQ(sounds(), std::vector<std::string>{"hurt"});
    steps(6); // 100 ms
    p->take_damage(3.0f);
    EXPECT_TRUE(sounds().empty()) << "within 220 ms";
    // The three hits so far add up: 2.9 + 3 + 3 = 8.9.
    EXPECT_NEAR(p->hp, 100.0f - 8.9f, 1e-4f) << "a silent hit still costs its hp";
    // The silent hit was just 150 ms ago, so a sound here shows that the 220 ms run from the last
    // heard hit and that silent ones do not extend them.
    steps(9); // 250 ms after the heard one
    p->take_damage(3.0f);
    EXPECT_EQ(sounds(), std::vector<std::string>{"hurt"});
    EXPECT_FLOAT_EQ(p->burn_flash(), Player::HURT_FLASH);
}

TEST_F(HeroineTest, SheDiesOnceAndADeadBodyStaysStill) {
    test_support::LogCapture log;
    Player* p = heroine();
    steps(1);
    int deaths = 0;
    p->player_died.connect(nullptr, [&deaths] { ++deaths; });
    // Drops whatever was played so far, so the later list holds the sounds of her death alone.
    sounds();
    // More than her hp, which must stop at 0 and not go negative. The second hit lands on a dead
    // body and may not report another death.
    p->take_damage(150.0f);
    p->take_damage(10.0f);
    EXPECT_TRUE(p->is_dead());
    EXPECT_EQ(p->hp, 0.0f);
    EXPECT_FALSE(p->visible);
    EXPECT_FALSE(p->is_fixed_updating());
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(log.count_containing(Player::DEATH_LINE), 1u);
    const std::vector<std::string> played = sounds();
    // Counts the one name instead of comparing the list, which leaves room for other sounds from
    // the same blow.
    EXPECT_EQ(std::count(played.begin(), played.end(), "die"), 1);

    // A cutscene's end switches her step back on without asking.
    p->set_fixed_updating(true);
    // Red floor and a held key give the dead body reasons to burn, die again or walk, now that its
    // step runs.
    floor = {0.0f, 0.0f, 1.0f, 0.0f};
    input().press("move_right");
    const Vec2 at = p->position;
    steps(30);
    EXPECT_EQ(p->position, at);
    EXPECT_EQ(deaths, 1);

    // Set away from where she died, so the check can tell her spawn point from her last position.
    p->_spawn = {500.0f, 200.0f};
    p->respawn();
    EXPECT_FALSE(p->is_dead());
    EXPECT_EQ(p->hp, p->max_hp);
    EXPECT_EQ(p->position, (Vec2{500.0f, 200.0f}));
    EXPECT_TRUE(p->visible);
    EXPECT_TRUE(p->is_fixed_updating());
}

// --- the freeze of scripted scenes -------------------------------------------------------------

TEST_F(HeroineTest, FrozenSheHoldsWhereAScriptPutsHerAndStillTakesHits) {
    // Burning floor, so that any step still running would show in her hp.
    floor = {0.0f, 0.0f, 1.0f, 0.0f};
    Player* p = heroine();
    steps(1);
    p->set_fixed_updating(false);
    p->position = {700.0f, 100.0f};
    p->velocity = {200.0f, 0.0f}; // a walk-in drives her drawing only
    input().press("move_left");
    // Taken after the one live step, which has already burned her a little.
    const float hp = p->hp;
    steps(20);
    EXPECT_EQ(p->position, (Vec2{700.0f, 100.0f}));
    EXPECT_EQ(p->hp, hp) << "no burning while frozen";

    // Damage is applied by the call itself and needs no step of hers.
    p->take_damage(5.0f);
    EXPECT_FLOAT_EQ(p->hp, hp - 5.0f);
    EXPECT_GT(p->burn_flash(), 0.0f);
    // Ten steps are about 167 ms. The flash has to run down outside her fixed step, which is
    // switched off here.
    steps(10);
    EXPECT_EQ(p->burn_flash(), 0.0f) << "the hurt flash runs out in a cutscene too";
}

// --- colours ----------------------------------------------------------------------------------

struct ColorCase {
    const char* what;
    std::vector<int> unlocked; // before
    // May be a colour that is not unlocked; some rows start that way.
    int selected;
    // The colour selected before the current one.
    int other;
    std::function<void(Player&, engine::Input&)> act; // may press keys for one step
    // Keys are read in her step, so key rows need one; direct calls take effect at once.
    bool step;
    std::vector<int> unlocked_after;
    int selected_after;
    int other_after;
};

class Colors : public HeroineTest, public ::testing::WithParamInterface<ColorCase> {};

TEST_P(Colors, SelectionAndTheOtherColour) {
    const ColorCase& c = GetParam();
    Player* p = heroine();
    steps(1);
    // Written after her first step, so nothing that step does to these fields can blur the row's
    // start.
    p->_colors_unlocked = c.unlocked;
    p->_color_idx = c.selected;
    p->_other_idx = c.other;
    c.act(*p, input());
    if (c.step) steps(1);
    EXPECT_EQ(p->_colors_unlocked, c.unlocked_after) << c.what;
    EXPECT_EQ(p->color_index(), c.selected_after) << c.what;
    EXPECT_EQ(p->_other_idx, c.other_after) << c.what;
}

// Makes the act of a key row. The pointer is captured by value because the inner lambda is stored
// in the table and runs long after this call has returned; pass string literals, which live as
// long as the program.
const auto press = [](const char* action) {
    return [action](Player&, engine::Input& in) { in.press(action); };
};

// The unlocked list stays sorted: unlocking 0 after 1 gives 0, 1, and next and prev walk it in
// that order. From 2 in the list 0, 2, next wraps to 0 and 2 becomes the other. The other colour
// changes just when the selection really moves, so refused choices and next with a single colour
// leave it alone.
INSTANTIATE_TEST_SUITE_P(
    Rows, Colors,
    ::testing::Values(
        ColorCase{"unlock with the selection locked selects it",
                  {},
                  0,
                  0,
                  [](Player& p, engine::Input&) { p.unlock_color(1); },
                  false,
                  {1},
                  1,
                  0},
        ColorCase{"a later unlock keeps the selection",
                  {1},
                  1,
                  0,
                  [](Player& p, engine::Input&) { p.unlock_color(0); },
                  false,
                  {0, 1},
                  1,
                  0},
        ColorCase{"unlock outside 0..2 is ignored",
                  {1},
                  1,
                  0,
                  [](Player& p, engine::Input&) { p.unlock_color(3); },
                  false,
                  {1},
                  1,
                  0},
        ColorCase{"choose keeps the old one as the other",
                  {0, 1, 2},
                  0,
                  0,
                  [](Player& p, engine::Input&) { p.choose_color(2); },
                  false,
                  {0, 1, 2},
                  2,
                  0},
        ColorCase{"choose the selected colour: no change",
                  {0, 1, 2},
                  1,
                  2,
                  [](Player& p, engine::Input&) { p.choose_color(1); },
                  false,
                  {0, 1, 2},
                  1,
                  2},
        ColorCase{"choose a locked colour: no change",
                  {0, 1},
                  1,
                  0,
                  [](Player& p, engine::Input&) { p.choose_color(2); },
                  false,
                  {0, 1},
                  1,
                  0},
        ColorCase{
            "colour key of an unlocked colour", {0, 1, 2}, 0, 0, press("color_3"), true, {0, 1, 2}, 2, 0},
        ColorCase{"colour key of a locked colour", {0, 1}, 0, 0, press("color_3"), true, {0, 1}, 0, 0},
        ColorCase{"next wraps at the end", {0, 2}, 2, 0, press("color_next"), true, {0, 2}, 0, 2},
        ColorCase{"prev wraps at the start", {0, 1, 2}, 0, 1, press("color_prev"), true, {0, 1, 2}, 2, 0},
        ColorCase{"next from a locked selection takes the first",
                  {1, 2},
                  0,
                  0,
                  press("color_next"),
                  true,
                  {1, 2},
                  1,
                  0},
        ColorCase{"next with one colour changes nothing", {1}, 1, 2, press("color_next"), true, {1}, 1, 2},
        ColorCase{"full loadout keeps selection and other",
                  {1},
                  1,
                  2,
                  [](Player& p, engine::Input&) { p.reset_loadout(true); },
                  false,
                  {0, 1, 2},
                  1,
                  2},
        ColorCase{"empty loadout selects colour 0",
                  {0, 1, 2},
                  2,
                  1,
                  [](Player& p, engine::Input&) { p.reset_loadout(false); },
                  false,
                  {},
                  0,
                  0}));

// --- acting -----------------------------------------------------------------------------------

class ActingSkin : public EntitySkin, public Actor {
public:
    // It is both a drawing and an actor, which is what lets the heroine hand acting calls on to
    // it.
    ActingSkin() : EntitySkin("ActingSkin") {}
    void act(std::string_view kind, float dur, float dir) override {
        // std::to_string writes six decimals, hence 0.400000 in the expected texts.
        calls.push_back("act " + std::string(kind) + " " + std::to_string(dur) + " " + std::to_string(dir));
    }
    void emote(std::string_view kind, float dur) override {
        calls.push_back("emote " + std::string(kind) + " " + std::to_string(dur));
    }
    void clear_action() override { calls.emplace_back("clear_action"); }
    void clear_emote() override { calls.emplace_back("clear_emote"); }
    // One text per call, in order, so a single comparison checks names, arguments and sequence.
    std::vector<std::string> calls;
};

TEST_F(HeroineTest, ActingGoesToHerFirstDrawingWithItsDefaults) {
    auto made = std::make_unique<Player>();
    // Added before she enters the tree, so it is her first drawing. The raw pointer stays good
    // because moving the unique_ptr hands over ownership without moving the object.
    auto* skin = made->add_child(std::make_unique<ActingSkin>());
    Player* p = h.add(std::move(made));
    // With the kind alone, the defaults fill in 0.4 s and direction 1; an emote's default is 0.9
    // s.
    p->act("hop");
    p->act("point", 1.5f, -1.0f);
    p->emote("ask");
    p->clear_action();
    p->clear_emote();
    EXPECT_EQ(skin->calls,
              (std::vector<std::string>{"act hop 0.400000 1.000000", "act point 1.500000 -1.000000",
                                        "emote ask 0.900000", "clear_action", "clear_emote"}));
}

TEST_F(HeroineTest, ActingWithoutAnActingDrawingDoesNothing) {
    auto made = std::make_unique<Player>();
    // A drawing that cannot act stands first and hides the one behind it, which could.
    made->add_child(std::make_unique<EntitySkin>("Plain"));
    auto* second = made->add_child(std::make_unique<ActingSkin>());
    Player* p = h.add(std::move(made));
    p->act("hop");
    p->emote("bang");
    EXPECT_TRUE(second->calls.empty()) << "only the first drawing is asked";
}

TEST_F(HeroineTest, EnteringGivesHerABodyADrawingAndAPreviewBesideHer) {
    Player* p = heroine({320.0f, 200.0f});
    steps(1);
    EXPECT_TRUE(p->in_group("player"));
    EXPECT_EQ(p->collision_layer, 2u);
    // The fixture's walls are on layer 1, which this mask meets; she herself is on 2, so heroines
    // do not block each other.
    EXPECT_EQ(p->collision_mask, 1u);
    ASSERT_EQ(p->shape_count(), 1);
    // The wall distances in the tests above are worked out from this radius.
    EXPECT_FLOAT_EQ(p->shape(0).radius, 12.0f);
    EXPECT_EQ(p->_spawn, (Vec2{320.0f, 200.0f}));
    ASSERT_NE(p->aim_preview(), nullptr);
    // The preview is her sibling, not her child.
    EXPECT_EQ(p->aim_preview()->get_parent(), p->get_parent());
    EXPECT_EQ(p->aim_preview()->draw_order, -18);
}

} // namespace
} // namespace game
