// Particles stay in world space, live their lifetime, and a one-shot burst emits once.
#include "engine/render/particles.h"
#include "tests/support/headless_tree.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Particles, OneShotBurstLivesItsLifetimeInWorldSpace) {
    Particles p;
    p.seed(7);
    p.amount = 5;
    p.lifetime = 0.5;
    p.one_shot = true;
    p.emission_radius = 10.0f;
    p.update(1.0 / 60.0);
    EXPECT_EQ(p.alive_count(), 5u);
    EXPECT_FALSE(p.is_emitting());
    p.position = {1000, 0}; // moving the emitter leaves its particles where they are
    p.update(0.3);
    EXPECT_EQ(p.alive_count(), 5u);
    p.update(0.3);
    EXPECT_EQ(p.alive_count(), 0u);
}

TEST(Particles, SteadyStreamKeepsAboutAmountAlive) {
    Particles p;
    p.seed(3);
    p.amount = 10;
    p.lifetime = 1.0;
    for (int i = 0; i < 180; ++i) p.update(1.0 / 60.0);
    EXPECT_GE(p.alive_count(), 9u);
    EXPECT_LE(p.alive_count(), 10u);
    p.set_emitting(false);
    for (int i = 0; i < 70; ++i) p.update(1.0 / 60.0);
    EXPECT_EQ(p.alive_count(), 0u);
}
