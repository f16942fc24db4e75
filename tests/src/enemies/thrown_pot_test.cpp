// The thrown pot: its flight, its turn over yellow floor and where and whom it hits.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "src/enemies/thrown_pot.h"
#include "src/visual/thrown_pot_skin.h"
#include "tests/src/enemies/kinds_fixture.h"

namespace {

using enemy_test::KindsTest;
using engine::Vec2;
using game::ThrownPot;

class PotTest : public KindsTest {
protected:
    // The base set-up runs first because the paint room is built on what it prepares.
    void SetUp() override {
        KindsTest::SetUp();
        room = paint_room();
        // The floor stays as laid: no spreading or fading while a pot flies.
        room->set_paused(true);
        steps(1);
    }
    /// A sleeping guard to throw from (it neither walks nor aims).
    enemy_test::TestGuard* thrower_at(Vec2 at) {
        auto* g = guard(at);
        g->dormant = true;
        return g;
    }
    /// Frames of `dt` until the pot is gone; the time taken.
    double fly(engine::Handle<ThrownPot> pot, double dt = test_support::HeadlessTree::FRAME) {
        // Landing and disappearing are separate: a landed pot stays in the tree until a later
        // step. The loop stops at the landing, so the time returned is flight time, and the frame
        // cap ends it for a pot that does not land.
        double t = 0.0;
        for (int i = 0; i < 400 && pot.alive(); ++i) {
            if (pot->has_landed()) break;
            h.frames(1, dt);
            t += dt;
        }
        return t;
    }
    game::PaintRenderer* room = nullptr;
};

TEST_F(PotTest, APotOverCleanFloorLandsOnTimeAtTheTargetWithItsSplash) {
    // The flight must take the same time at both frame lengths, give or take one frame, so it has
    // to count seconds and not frames.
    for (const double dt : {1.0 / 60.0, 1.0 / 30.0}) {
        SCOPED_TRACE(dt);
        // Clears the first run's splash; otherwise the second would be laid on top of it and the
        // sampled colours would not match.
        room->reset();
        auto* g = thrower_at({200, 300});
        const Vec2 target{520, 360};
        auto pot = engine::Handle<ThrownPot>(
            ThrownPot::lob(*tree.root(), {200, 286}, g->handle().cast<engine::PlacedNode>(), target));
        const double t = fly(pot, dt);
        EXPECT_NEAR(t, ThrownPot::FLIGHT, dt + 1e-9);
        const game::PaintValue at = room->sample(target);
        EXPECT_NEAR(at.red, 0.198f, 0.002f);
        EXPECT_NEAR(at.yellow, 0.122f, 0.002f);
        EXPECT_FLOAT_EQ(at.blue, 0.0f);
        EXPECT_NEAR(g->hp, g->max_hp, 1e-4f) << "outward, the thrower is never hit";
        steps(1);
        EXPECT_FALSE(pot.alive());
        g->free_later();
        steps(1);
    }
}

TEST_F(PotTest, ItHitsTheHeroineWithin42PxNotBeyond) {
    const Vec2 target{600, 300};
    // The reach includes its edge: 42 px to the side is hit and 43 px below is not. The pot gets
    // an empty thrower handle here and flies all the same.
    auto* near_her = heroine(target + Vec2{42, 0});
    auto* far_her = heroine(target + Vec2{0, 43});
    auto pot = engine::Handle<ThrownPot>(ThrownPot::lob(*tree.root(), {300, 300}, {}, target));
    fly(pot);
    EXPECT_FLOAT_EQ(near_her->taken, 11.0f);
    EXPECT_EQ(near_her->hits, 1);
    EXPECT_FLOAT_EQ(far_her->taken, 0.0f);
}

TEST_F(PotTest, YellowUnderTheRaisedPotTurnsItHomeAndItHitsItsThrower) {
    // From (200, 400) to (600, 400): halfway the pot is drawn 112 px up, over (400, 288).
    struct Case {
        const char* what;
        Vec2 yellow;
        bool thrower_gone;
        bool turns;
    };
    const Case cases[] = {
        {"yellow where the pot is drawn", {400, 288}, false, true},
        {"yellow under its ground track only", {400, 400}, false, false},
        {"a thrower gone: it can no longer turn", {400, 288}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        room->reset();
        room->throw_paint(c.yellow, game::PaintColor::YELLOW, 24.0f, 1.0f);
        auto* g = thrower_at({200, 400});
        auto by = g->handle().cast<engine::PlacedNode>();
        // She stands 30 px from the thrower's place, inside the 42 px reach of a pot coming home,
        // and far from the target. Her damage thus tells the two landings apart.
        auto* her = heroine({200, 430});
        // The play count carries on from case to case, so the test compares the difference.
        const int turns_before = plays_of("splash_y");
        auto pot = engine::Handle<ThrownPot>(ThrownPot::lob(*tree.root(), {200, 386}, by, {600, 400}));
        // Freed after the throw, so the pot already holds a handle, which then goes dead in
        // flight. The extra step carries out the deferred freeing.
        if (c.thrower_gone) {
            g->free_later();
            steps(1);
        }
        bool seen_turn = false;
        for (int i = 0; i < 200 && pot.alive() && !pot->has_landed(); ++i) {
            steps(1);
            // Asked again because the step may have freed the pot. The flag is kept once set, so a
            // turn still counts if the pot is gone by the end.
            if (pot.alive()) seen_turn = seen_turn || pot->is_returning();
        }
        // Where it came down shows in its caramel-coloured splash.
        const Vec2 home{200, 400}, away{600, 400};
        EXPECT_EQ(seen_turn, c.turns);
        EXPECT_EQ(plays_of("splash_y") - turns_before, c.turns ? 1 : 0);
        if (c.turns) {
            EXPECT_GT(room->sample(home).red, 0.15f);
            EXPECT_FLOAT_EQ(room->sample(away).red, 0.0f);
            // The thrower loses 16 where the heroine loses 11 to the same pot.
            EXPECT_NEAR(g->max_hp - g->hp, 16.0f, 1e-3f);
            EXPECT_FLOAT_EQ(her->taken, 11.0f) << "a pot coming home hits her too";
        } else {
            EXPECT_GT(room->sample(away).red, 0.15f);
            EXPECT_FLOAT_EQ(her->taken, 0.0f);
            if (!c.thrower_gone) {
                EXPECT_NEAR(g->hp, g->max_hp, 1e-4f);
            }
        }
        her->free_later();
        if (!c.thrower_gone) g->free_later();
        steps(1);
    }
}

TEST_F(PotTest, AThrowerThatWalkedOffIsMissedOnTheWayBack) {
    room->throw_paint({400, 288}, game::PaintColor::YELLOW, 24.0f, 1.0f);
    auto* g = thrower_at({200, 400});
    auto pot = engine::Handle<ThrownPot>(
        ThrownPot::lob(*tree.root(), {200, 386}, g->handle().cast<engine::PlacedNode>(), {600, 400}));
    while (pot.alive() && !pot->is_returning())
        steps(1);
    // Moved once the pot is already on its way back. It heads for (200, 400), where the thrower
    // stood, and does not follow; 43 px away is one more than its reach.
    g->set_global_position({200, 443});
    fly(pot);
    EXPECT_NEAR(g->hp, g->max_hp, 1e-4f);
}

TEST_F(PotTest, ALobbedPotLiesOnTheFloorsGroupWithItsDrawing) {
    room->throw_paint({400, 288}, game::PaintColor::YELLOW, 24.0f, 1.0f);
    auto* g = thrower_at({200, 400});
    auto* pot = ThrownPot::lob(*tree.root(), {200, 386}, g->handle().cast<engine::PlacedNode>(), {600, 400});
    // Checked before any step has run, so lob itself must attach the drawing, join the group and
    // set the draw order.
    ASSERT_EQ(pot->children().size(), 1u);
    auto* skin = dynamic_cast<game::ThrownPotSkin*>(pot->children()[0].get());
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->target.get(), pot);
    EXPECT_TRUE(pot->in_group("product"));
    EXPECT_EQ(pot->draw_order, 12);
    steps(6);
    // The spin advances by 8 per second: six steps of 1/60 s make 0.8.
    EXPECT_NEAR(pot->spin_phase(), 8.0f * 6.0f / 60.0f, 1e-4f);
}

} // namespace
