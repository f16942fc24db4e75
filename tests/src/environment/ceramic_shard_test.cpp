/*
 * Flies ceramic shards through a small physics room and checks what ends their flight and what
 * they do to the body they reach. A shard is added to the tree, launched with an angle and speed,
 * and then moves by itself until it meets something or its lifetime runs out. Since it frees
 * itself, the tests hold it through a handle, and an empty handle is the sign that it has gone.
 * Stub bodies record the hits, damage and pushes they receive, and probe nodes blow wind at a
 * shard on the physics tick. Angles are in radians, with 0 along +x and a quarter turn along +y.
 */
#include <cmath>
#include <memory>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/core/handle.h"
#include "src/environment/ceramic_shard.h"
#include "src/environment/crystal_wall.h"
#include "src/environment/vine.h"
#include "src/environment/void_hole.h"
#include "src/game/second_order.h"
#include "tests/src/environment/room_fixture.h"

namespace {

using namespace room_test;
using game::CeramicShard;

constexpr float PI = std::numbers::pi_v<float>;

class ShardTest : public RoomTest {
protected:
    // The shard must be in the tree before it is launched. The tree owns it and may free it during
    // any later step, so callers get a handle that turns empty instead of a pointer that dangles.
    engine::Handle<CeramicShard> throw_shard(Vec2 from, float angle, float speed = 300.0f) {
        CeramicShard* s = h.add(std::make_unique<CeramicShard>());
        s->launch(from, angle, speed);
        return s;
    }
};

enum class Obstacle { NONE, WALL, VINE, CRYSTAL, CRACKED_CRYSTAL, VOID_CORE };

struct ObstacleCase {
    const char* name;
    Obstacle obstacle;
    // False where the obstacle should stop the shard before it gets to the enemy standing behind
    // it.
    bool reaches_enemy;
};

class ShardObstacles : public ShardTest, public ::testing::WithParamInterface<ObstacleCase> {};

TEST_P(ShardObstacles, BreaksOnSolidThingsAndHurtsTheFirstBodyItReaches) {
    const ObstacleCase c = GetParam();
    // In the shard's path, between the throw at x = 100 and the enemy at x = 300.
    const Vec2 block{220, 100};
    switch (c.obstacle) {
    case Obstacle::NONE: break;
    case Obstacle::WALL: wall(block, {20, 80}); break;
    case Obstacle::VINE: {
        auto v = std::make_unique<game::Vine>();
        // Runs 90 px across the line of flight, from y = 55 to y = 145, so the shard at y = 100
        // has to cross it.
        v->set_path({{0, -45}, {0, -15}, {0, 15}, {0, 45}});
        v->position = block;
        h.add(std::move(v));
        // Gives the vine time to grow across the path; the shard is thrown only afterwards.
        h.run_for(0.5);
        break;
    }
    case Obstacle::CRYSTAL:
    case Obstacle::CRACKED_CRYSTAL: {
        auto w = std::make_unique<game::CrystalWall>();
        w->position = block;
        game::CrystalWall* cw = h.add(std::move(w));
        // A cracked crystal no longer blocks while it vanishes, so this shard has to pass through
        // to the enemy.
        if (c.obstacle == Obstacle::CRACKED_CRYSTAL) cw->crack();
        break;
    }
    case Obstacle::VOID_CORE: {
        auto v = std::make_unique<game::VoidHole>();
        v->position = block;
        h.add(std::move(v));
        // The shard is thrown once the hole has collapsed, the state in which it is expected to
        // stop shards.
        h.run_for(2.7);
        break;
    }
    }
    StubEnemy* e = enemy({300, 100});
    // At 300 px/s the 200 px to the enemy take about 0.67 s, well inside the 1 s run, so a miss is
    // not a matter of time.
    engine::Handle<CeramicShard> s = throw_shard({100, 100}, 0.0f);
    h.run_for(1.0);
    EXPECT_FALSE(s.get()) << "it breaks on whatever it meets";
    if (c.reaches_enemy) {
        EXPECT_EQ(e->hits, 1);
        // The damage of a shard whose damage was not set.
        EXPECT_FLOAT_EQ(e->damage, 8.0f);
        EXPECT_EQ(e->pushes, 1);
        EXPECT_NEAR(e->knockback.x, 90.0f, 1e-3f);
        EXPECT_NEAR(e->knockback.y, 0.0f, 1e-3f);
    } else {
        EXPECT_EQ(e->hits, 0);
        EXPECT_EQ(e->pushes, 0);
    }
}

// GoogleTest builds each test's name from the case name, so the names must be unique and contain
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Flights, ShardObstacles,
                         ::testing::Values(ObstacleCase{"open_floor", Obstacle::NONE, true},
                                           ObstacleCase{"wall", Obstacle::WALL, false},
                                           ObstacleCase{"grown_vine", Obstacle::VINE, false},
                                           ObstacleCase{"crystal", Obstacle::CRYSTAL, false},
                                           ObstacleCase{"cracked_crystal", Obstacle::CRACKED_CRYSTAL, true},
                                           ObstacleCase{"collapsed_void", Obstacle::VOID_CORE, false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(ShardTest, HitsTheHeroineWithItsOwnDamageAndPushesAlongItsFlightNotTheWind) {
    StubEnemy* her = heroine({100, 200});
    CeramicShard* s = h.add(std::make_unique<CeramicShard>());
    s->set_damage(7.0f);
    s->launch({100, 100}, PI * 0.5f, 260.0f);
    // Captured by value in the probe below, which keeps ticking after the shard has broken; the
    // check there then finds the handle empty.
    engine::Handle<CeramicShard> hs = s;
    engine::Node* blower = h.add(std::make_unique<test_support::ProbeNode>("vent"));
    static_cast<test_support::ProbeNode*>(blower)->fixed_fn = [hs](double) {
        if (CeramicShard* x = hs.get()) x->apply_wind({30, 0});
    };
    h.run_for(1.0);
    EXPECT_FALSE(hs.get());
    EXPECT_EQ(her->hits, 1);
    EXPECT_FLOAT_EQ(her->damage, 7.0f);
    // The shard drifts sideways in the wind, yet the push has no x part: its direction comes from
    // the launch and not from the actual path.
    EXPECT_NEAR(her->knockback.x, 0.0f, 1e-3f);
    EXPECT_NEAR(her->knockback.y, 90.0f, 1e-3f);
}

// Both shards start inside something. A check made only for what is newly entered on the way would
// let them fly out again.
TEST_F(ShardTest, ABodyOrWallItStartsInIsMetOnItsFirstStep) {
    StubEnemy* e = enemy({100, 100});
    engine::Handle<CeramicShard> into_body = throw_shard({100, 100}, 0.0f);
    wall({500, 100}, {40, 40});
    engine::Handle<CeramicShard> into_wall = throw_shard({500, 100}, PI);
    h.frames(2);
    EXPECT_FALSE(into_body.get());
    EXPECT_FALSE(into_wall.get());
    EXPECT_EQ(e->hits, 1);
}

TEST_F(ShardTest, MeetingNothingItGoesAfterItsLifetimeAtItsSpeedTimesThat) {
    // Two speeds with one lifetime: the shards cover 645 and 322.5 px in the same 2.15 s, and both
    // are gone by 2.25 s.
    for (const float speed : {300.0f, 150.0f}) {
        engine::Handle<CeramicShard> s = throw_shard({10, 300}, 0.0f, speed);
        h.run_for(2.15);
        ASSERT_TRUE(s.get());
        EXPECT_NEAR(s->global_position().x - 10.0f, speed * 2.15f, speed * 0.02f);
        h.run_for(0.1);
        EXPECT_FALSE(s.get());
    }
}

TEST_F(ShardTest, AWindDriftsItUntil120MsAfterItsLastPush) {
    engine::Handle<CeramicShard> s = throw_shard({100, 300}, 0.0f, 100.0f);
    // Thirty physics ticks, half a second at 60 per second, so the vent falls silent as the first
    // run ends.
    int blows = 30;
    auto* vent = h.add(std::make_unique<test_support::ProbeNode>("vent"));
    vent->fixed_fn = [&](double) {
        if (blows-- > 0)
            if (CeramicShard* x = s.get()) x->apply_wind({0, 200});
    };
    h.run_for(0.5);
    ASSERT_TRUE(s.get());
    const float drifted = s->global_position().y - 300.0f;
    EXPECT_NEAR(drifted, 200.0f * 0.5f, 200.0f * 0.1f) << "blown sideways while the vent blows";
    // Well past the 120 ms for which a push lasts, so the sideways motion must have ended before
    // the next reading.
    h.run_for(0.3);
    const float after_lapse = s->global_position().y;
    h.run_for(0.3);
    EXPECT_FLOAT_EQ(s->global_position().y, after_lapse) << "straight again once the wind has lapsed";
    // A wind of 200 px/s lasting 120 ms adds 24 px. The limit of 26 px leaves 10 ms for the length
    // of a tick.
    EXPECT_LT(after_lapse - 300.0f, drifted + 200.0f * 0.13f) << "the wind lasts no longer than 120 ms";
}

TEST_F(ShardTest, SugarGlassThrowsSevenRealShards) {
    auto bomb = std::make_unique<engine::PlacedNode>("Bomb");
    bomb->position = {400, 300};
    engine::PlacedNode* b = h.add(std::move(bomb));
    game::SecondOrder::sugar_glass_shards(*b);
    // Counted straight after the call, before any step is run, so the shards must already be in
    // the tree.
    EXPECT_EQ(tree.group_count("shard"), 7u);
    EXPECT_TRUE(log.contains("溅出 7 片"));
    // Longer than a shard lives, so all seven must have expired in the empty room.
    h.run_for(2.3);
    EXPECT_EQ(tree.group_count("shard"), 0u);
}

} // namespace
