// The cook and the flood: the cook's timeline of wind-ups, volleys and sneezes, frozen by a stun
// mid-wind-up; her hits × 2.4 while stunned, burns not; her own pot coming home; the sneeze's
// reach by distance and mass. The flood's tide, its washes at world angles and the carried beat;
// the surge push by distance; what bars its way 60 px ahead, at rest to its right; the drain that
// skips armour and kills at once; backing away; its steering rates on any floor.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "src/game/codex.h"
#include "src/player/player.h"
#include "tests/src/enemies/boss_fixture.h"

namespace enemy_test {
namespace {

using engine::Vec2;
using game::PaintValue;

class CookFloodTest : public BossTest {
protected:
    /// Seconds from now until `pred` first holds, stepping; -1 when it does not within `limit`.
    template <class F> double time_until(F pred, double limit = 12.0) {
        for (double t = STEP; t <= limit + 1e-9; t += STEP) {
            steps(1);
            if (pred()) return t;
        }
        return -1.0;
    }
};

TEST_F(CookFloodTest, CookWindsUpThrowsAndSneezesOnHerClocks) {
    recording_heroine(MID + Vec2{420, 0}); // out of the pots' and the sneeze's reach
    auto* cook = spawn<TestCook>(MID);
    cook->intro_act(); // her clocks already run through the entrance
    double t = 0.0;
    const double windup = time_until([&] { return cook->windup_ratio() >= 0.0f; });
    EXPECT_NEAR(windup, 2.1, STEP + 1e-6);
    t = windup;
    const double throw_at = t + time_until([&] { return pots() == game::CookBoss::VOLLEY_N; });
    EXPECT_NEAR(throw_at, 2.8, STEP + 1e-6);
    t = throw_at;
    const double sneeze_at = t + time_until([&] { return cook->sneeze_clock() > 3.5; });
    EXPECT_NEAR(sneeze_at, 4.3, 2 * STEP);
    t = sneeze_at;
    const double next_windup = t + time_until([&] { return cook->windup_ratio() >= 0.0f; });
    EXPECT_NEAR(next_windup, 2.1 + 4.9, 2 * STEP);
}

TEST_F(CookFloodTest, YellowMidWindUpFreezesItAndTheVolleyFollowsTheStun) {
    recording_heroine(MID + Vec2{420, 0});
    auto* cook = spawn<TestCook>(MID);
    cook->_volley_t = STEP / 2; // the wind-up starts in the first step
    steps(1);
    ASSERT_GE(cook->windup_ratio(), 0.0f);
    steps(21); // half-way through
    const float held = cook->windup_ratio();
    const double sneeze_held = cook->sneeze_clock();
    cook->paint = {0.0f, 0.46f, 0.0f};
    steps(1);
    cook->paint = {};
    ASSERT_TRUE(cook->is_stunned());
    steps(60);
    EXPECT_FLOAT_EQ(cook->windup_ratio(), held);
    EXPECT_DOUBLE_EQ(cook->sneeze_clock(), sneeze_held);
    EXPECT_EQ(pots(), 0);
    // The stun runs 2.4 s from its last yellow step, then the rest of the wind-up, then the pots.
    const double rest = 2.4 - 61 * STEP + 0.35;
    const double thrown = time_until([&] { return pots() > 0; });
    EXPECT_NEAR(thrown, rest, 2 * STEP);
}

TEST_F(CookFloodTest, YellowOfPointFourFiveStunsHerAndPointFourFourDoesNot) {
    auto* cook = spawn<TestCook>(MID);
    steps(1);
    for (const float yellow : {0.44f, 0.45f}) {
        cook->_stun = 0.0;
        cook->paint = {0.0f, yellow, 0.0f};
        cook->_boss_step(STEP);
        EXPECT_EQ(cook->is_stunned(), yellow >= 0.45f) << yellow;
    }
}

TEST_F(CookFloodTest, StunnedCookTakesHitsTimesTwoPointFourButBurnsAsEver) {
    struct Case {
        const char* what;
        bool stunned;
        float hit;
        float lost;
    };
    for (const Case& c : {Case{"alert", false, 10.0f, 7.0f}, Case{"stunned", true, 10.0f, 16.8f}}) {
        auto* cook = spawn<TestCook>(MID);
        cook->_stun = c.stunned ? 2.0 : 0.0;
        const float before = cook->hp;
        cook->take_damage(c.hit);
        EXPECT_NEAR(before - cook->hp, c.lost, 1e-3f) << c.what;
        cook->free_later();
        steps(1);
    }
    // A second of burning costs the same stunned or not.
    float burned[2] = {};
    for (int stunned = 0; stunned < 2; ++stunned) {
        auto* cook = spawn<TestCook>(MID);
        steps(1);
        const float before = cook->hp;
        for (int i = 0; i < 60; ++i) {
            cook->paint = {1.0f, stunned ? 0.46f : 0.0f, 0.0f};
            steps(1);
        }
        ASSERT_EQ(cook->is_stunned(), stunned == 1);
        burned[stunned] = before - cook->hp;
        cook->free_later();
        steps(1);
    }
    EXPECT_GT(burned[0], 4.0f);
    EXPECT_NEAR(burned[1], burned[0], 0.05f);
}

TEST_F(CookFloodTest, HerOwnPotTurnedByYellowFloorComesHomeFor26Point88) {
    game::PaintRenderer* r = paint_room();
    r->throw_paint(MID, game::PaintColor::YELLOW, 400.0f, 1.0f);
    auto* cook = spawn<TestCook>(MID, true);
    steps(30); // she soaks up the yellow and is stunned
    ASSERT_TRUE(cook->is_stunned());
    cook->_volley_t = 100.0; // none of her own volleys in the way
    cook->_sneeze_t = 100.0;
    const float before = cook->hp;
    game::ThrownPot* pot = game::ThrownPot::lob(*h.root(), MID + Vec2{0, -18},
                                                engine::Handle<engine::PlacedNode>(cook), MID + Vec2{150, 0});
    auto alive = pot->handle();
    for (int i = 0; i < 150 && alive.alive(); ++i) {
        cook->paint.yellow = 0.6f;
        steps(1);
    }
    ASSERT_FALSE(alive.alive());
    EXPECT_NEAR(before - cook->hp, 26.88f, 0.01f);
}

TEST_F(CookFloodTest, SneezeReachesThe300PxCircleAndOnlyLightEnemies) {
    struct Case {
        const char* what;
        float dist;
        float mass; ///< 0: the heroine
        float push;
    };
    const Case cases[] = {
        {"heroine at 300", 300.0f, 0.0f, 260.0f},    {"heroine at 301", 301.0f, 0.0f, 0.0f},
        {"heroine on her centre", 0.0f, 0.0f, 0.0f}, {"light enemy at 300", 300.0f, 1.5f, 150.0f},
        {"light enemy at 301", 301.0f, 1.5f, 0.0f},  {"heavy enemy at 200", 200.0f, 1.6f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* cook = spawn<TestCook>(MID);
        const Vec2 at = MID + Vec2{c.dist, 0.0f};
        game::Player* her = nullptr;
        TestGuard* other = nullptr;
        if (c.mass == 0.0f) {
            her = h.add(std::make_unique<game::Player>());
            her->position = at;
            her->set_fixed_updating(false);
        } else {
            other = guard(at);
            other->set_mass(c.mass);
            other->set_fixed_updating(false);
        }
        steps(1);
        cook->_sneeze_t = STEP / 2;
        steps(1);
        const Vec2 push = her ? her->_knockback : other->external_vel;
        EXPECT_NEAR(push.length(), c.push, 0.01f);
        EXPECT_TRUE(std::isfinite(push.x) && std::isfinite(push.y));
        if (c.push > 0.0f) {
            EXPECT_GT(push.dot(at - MID), 0.0f) << "away from her";
        }
        cook->free_later();
        if (her) her->free_later();
        if (other) other->free_later();
        steps(1);
    }
}

// --- the flood ----------------------------------------------------------------------------------

TEST_F(CookFloodTest, FloodSurgesAfterRestWashingEveryBeatAndTheBeatCarriesOver) {
    recording_heroine(MID + Vec2{500, 0});
    auto* f = spawn<TestFlood>(MID);
    f->intro_act();
    const double first = time_until([&] { return f->is_surging(); });
    EXPECT_NEAR(first, 3.4, STEP + 1e-6);
    const double ended = time_until([&] { return !f->is_surging(); });
    EXPECT_NEAR(ended, 2.6, STEP + 1e-6);
    EXPECT_EQ(f->washes(), 8);
    // The next surge's first wash comes what was left of the beat after it starts: under 0.3 s.
    time_until([&] { return f->is_surging(); });
    const double first_wash = time_until([&] { return f->washes() == 9; });
    EXPECT_GT(first_wash, 0.0);
    EXPECT_LT(first_wash, 0.3 - STEP);
    EXPECT_NEAR(first_wash, 0.3 - (2.6 - 8 * 0.3), 2 * STEP);
}

TEST_F(CookFloodTest, WashesLieAtWorldAnglesWhateverItFacesAndPushWithin330) {
    game::PaintRenderer* r = paint_room();
    auto* her = recording_heroine(MID + Vec2{-330, 0}); // to its left: it faces left
    auto* f = spawn<TestFlood>(MID, true);
    steps(20);
    ASSERT_EQ(f->face_dir(), -1);
    const Vec2 east = MID + Vec2{300, 0}, west = MID + Vec2{-300, 0};
    for (const Vec2 p : {east, west})
        r->throw_paint(p, game::PaintColor::RED, 20.0f, 1.0f);
    f->_tide_t = game::FloodBoss::REST_TIME;
    f->_surge_tick_t = game::FloodBoss::SURGE_TICK;
    her->knocks.clear();
    steps(2);
    ASSERT_GE(f->washes(), 1);
    EXPECT_LT(r->sample(east).red, 0.7f) << "the 0° wash reaches 300 px to the right";
    EXPECT_GT(r->sample(west).red, 0.8f) << "nothing reaches 300 px to the left";
    // She stands 330 px away (less what it walked): pushed straight away; at 331 px she is not.
    ASSERT_EQ(her->knocks.size(), 1u);
    EXPECT_TRUE(her->knocks[0].is_equal_approx({-150, 0}, 1.0f));
    her->position = f->global_position() + Vec2{-331, 0};
    her->knocks.clear();
    f->_surge_tick_t = game::FloodBoss::SURGE_TICK;
    steps(1);
    EXPECT_TRUE(her->knocks.empty());
}

TEST_F(CookFloodTest, WhatLiesSixtyPxAheadDamsIt) {
    enum Ahead { NOTHING, CARAMEL, WALL, BLUE };
    struct Case {
        const char* what;
        Ahead ahead;
        bool dammed;
    };
    const Case cases[] = {
        {"nothing", NOTHING, false},
        {"caramel floor", CARAMEL, true},
        {"a wall (or prop, vine, crystal)", WALL, true},
        {"blue floor", BLUE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        floor.clear();
        game::Codex::reset();
        // At rest it looks to its right, whatever lies where it is going.
        const Vec2 ahead = MID + Vec2{60, 0};
        engine::StaticBody* w = c.ahead == WALL ? wall(ahead + Vec2{10, 0}, {24, 60}) : nullptr;
        if (c.ahead == CARAMEL) caramel_at(ahead);
        if (c.ahead == BLUE) blue_at(ahead);
        auto* her = recording_heroine(MID + Vec2{-300, 0});
        auto* f = spawn<TestFlood>(MID);
        f->intro_act(); // standing through its entrance, so it stays at rest
        steps(1);
        const float before = f->hp;
        steps(59);
        EXPECT_EQ(f->is_dammed(), c.dammed);
        EXPECT_EQ(game::Codex::has("dyke"), c.dammed);
        // Nine a second past its armour, without flash or sound.
        EXPECT_NEAR(before - f->hp, c.dammed ? 9.0f * 59.0f / 60.0f : 0.0f, 0.01f);
        EXPECT_FLOAT_EQ(f->hit_flash(), 0.0f);
        f->free_later();
        her->free_later();
        if (w) w->free_later();
        steps(1);
    }
    EXPECT_EQ(plays_of("enemy_hit"), 0);
    // A hit, unlike the dam, goes through its armour: 10 costs it 8.
    auto* f = spawn<TestFlood>(MID);
    const float before = f->hp;
    f->take_damage(10.0f);
    EXPECT_NEAR(before - f->hp, 8.0f, 1e-3f);
}

TEST_F(CookFloodTest, TheDamKillsInTheStepItDrainsTheLastPoint) {
    caramel_at(MID + Vec2{60, 0});
    auto* f = spawn<TestFlood>(MID);
    f->intro_act();
    steps(1);
    f->hp = 0.1f;
    auto alive = f->handle();
    steps(1);
    // Gone within the step that drained it, not at the body's next check.
    EXPECT_FALSE(alive.alive());
}

TEST_F(CookFloodTest, FloodSteersAt450OnAnyFloorBacksAwayPastThreeSecondsAndBrakesAt360) {
    struct Case {
        const char* what;
        float slip;
        double dam_t;
        bool confused_alone;
        Vec2 start_vel;
        Vec2 after_one; ///< velocity after one step
    };
    const Case cases[] = {
        {"dry floor, from rest", 0.0f, 0.0, false, {}, {-7.5f, 0.0f}},
        {"full slip, from rest", 1.0f, 0.0, false, {}, {-7.5f, 0.0f}},
        {"dam clock at 3.1 s: backs away", 0.0f, 3.1, false, {}, {7.5f, 0.0f}},
        {"no target: brakes at 360", 0.0f, 0.0, true, {-26.0f, 0.0f}, {-20.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        floor.clear();
        paint_floor({0.0f, 0.0f, c.slip}, {c.slip, 0.0f, 0.0f, 0.0f});
        auto* her = recording_heroine(MID + Vec2{-300, 0});
        auto* f = spawn<TestFlood>(MID);
        if (c.confused_alone) f->apply_confuse(5.0);
        steps(1);
        f->_dam_t = c.dam_t;
        f->velocity = c.start_vel;
        f->paint = {};
        steps(1);
        // The body's blue slowdown has nothing to act on: the flood's body is kept clean.
        EXPECT_TRUE(f->velocity.is_equal_approx(c.after_one, 0.05f))
            << f->velocity.x << ", " << f->velocity.y;
        f->free_later();
        her->free_later();
        steps(1);
    }
}

} // namespace
} // namespace enemy_test
