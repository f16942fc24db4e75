/*
 * Steps a small room for measured times and compares how far water puddles and wind vents have
 * changed themselves and their surroundings. The puddle tests work through the paint on the floor:
 * red dries a puddle, while the puddle washes paint off wherever the floor is not frozen. The vent
 * tests first probe the shape of the air stream by point, then place bodies, fog and a shard in it
 * during a lull or a gust. Their run times are tied to the vent's clock, whose start depends on
 * its position, so moving a vent changes when it blows.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/handle.h"
#include "src/environment/ceramic_shard.h"
#include "src/environment/tea_fog.h"
#include "src/environment/water_puddle.h"
#include "src/environment/wind_vent.h"
#include "tests/src/environment/room_fixture.h"

namespace {

using namespace room_test;
using game::WaterPuddle;
using game::WindVent;

// --- water puddle -----------------------------------------------------------------------------

class PuddleTest : public RoomTest {
protected:
    WaterPuddle* puddle(Vec2 at, float radius) {
        auto p = std::make_unique<WaterPuddle>();
        p->position = at;
        p->radius = radius;
        return h.add(std::move(p));
    }
};

// Drying runs at 0.45 a second, so it is complete after about 2.22 s, just inside the 2.23 s run
// here. A dry puddle keeps 0.15 of its radius: 18 of 120 px.
TEST_F(PuddleTest, RedAtItsCentreDriesItToADampRingAndClearWaterFillsItAgain) {
    const Vec2 at{480, 300};
    paint(at, game::PaintColor::RED, 1.0f, 60.0f); // a frozen floor keeps the red against the wash
    WaterPuddle* p = puddle(at, 120.0f);
    h.run_for(1.0);
    EXPECT_NEAR(p->evap_ratio(), 0.45f, 0.01f);
    h.run_for(1.23);
    EXPECT_FLOAT_EQ(p->evap_ratio(), 1.0f);
    EXPECT_NEAR(p->effective_radius(), 18.0f, 0.01f);

    // Both the freeze and the red must go before it can refill, which runs at 0.15 a second and so
    // takes the ratio from 1.0 to 0.85.
    renderer()->set_frozen(false);
    renderer()->reset();
    h.run_for(1.0);
    EXPECT_NEAR(p->evap_ratio(), 0.85f, 0.01f);
}

TEST_F(PuddleTest, WashesThePaintInsideItAndLeavesTheRestAlone) {
    game::PaintRenderer* r = renderer();
    // Paint is thrown directly here, which leaves the floor unfrozen and open to the wash. The
    // second spot lies 400 px away, far outside the 90 px radius.
    r->throw_paint({300, 300}, game::PaintColor::BLUE, 60.0f, 1.0f);
    r->throw_paint({700, 300}, game::PaintColor::BLUE, 60.0f, 1.0f);
    WaterPuddle* p = puddle({300, 300}, 90.0f);
    h.run_for(0.5);
    EXPECT_FLOAT_EQ(p->evap_ratio(), 0.0f);
    EXPECT_NEAR(r->sample({300, 300}).blue, 0.0f, 1e-4f);
    EXPECT_GT(r->sample({700, 300}).blue, 0.5f);
}

// Calling renderer() here would create one and defeat the test.
TEST_F(PuddleTest, WithoutARendererItNeitherDriesNorWashes) {
    WaterPuddle* p = puddle({300, 300}, 90.0f);
    h.run_for(1.0);
    EXPECT_FLOAT_EQ(p->evap_ratio(), 0.0f);
    EXPECT_FLOAT_EQ(p->effective_radius(), 90.0f);
}

// --- wind vent ----------------------------------------------------------------------------------

class VentTest : public RoomTest {
protected:
    // An empty bound leaves the stream without a far end. The direction may have any length: it is
    // already scaled to 1 when add returns.
    WindVent* vent(Vec2 at, Vec2 dir = {1, 0}, engine::Rect bound = {}) {
        auto v = std::make_unique<WindVent>();
        v->position = at;
        v->dir = dir;
        v->room_rect = bound;
        return h.add(std::move(v));
    }
};

struct StreamCase {
    Vec2 p;
    bool inside;
};

// A point level with the vent is outside, and the half width of 110 px is inclusive. The box takes
// in its left and top edges but not its right and bottom ones: (200, 410) is 110 px off the axis,
// which the stream allows, yet the box ends there.
TEST_F(VentTest, TheAirStreamLiesStrictlyAheadWithinItsHalfWidthAndInsideItsBound) {
    WindVent* free_vent = vent({0, 0});
    for (const StreamCase& c :
         {StreamCase{{-1, 0}, false}, StreamCase{{0, 50}, false}, StreamCase{{1, 110}, true},
          StreamCase{{1, 110.5f}, false}, StreamCase{{5000, -100}, true}})
        EXPECT_EQ(free_vent->in_stream(c.p), c.inside) << c.p.x << "," << c.p.y;

    // The escape run's box: 300 px ahead of the vent, 220 high about its axis.
    WindVent* boxed = vent({100, 300}, {3, 0}, engine::Rect::from_xywh(100, 190, 300, 220));
    EXPECT_FLOAT_EQ(boxed->dir.x, 1.0f);
    for (const StreamCase& c : {StreamCase{{399, 300}, true}, StreamCase{{400, 300}, false},
                                StreamCase{{200, 190}, true}, StreamCase{{200, 410}, false}})
        EXPECT_EQ(boxed->in_stream(c.p), c.inside) << c.p.x << "," << c.p.y;
}

TEST_F(VentTest, ALullStillCarriesFogAndShardsButNoBodies) {
    // A vent at (100, 100) starts its clock at 2.0, so its first steps fall in the lull.
    WindVent* v = vent({100, 100});
    EXPECT_NEAR(WindVent::start_clock({100, 100}), 2.0, 1e-9);
    StubEnemy* e = enemy({200, 100});
    StubEnemy* hero = heroine({260, 120});
    auto* fog = h.add(std::make_unique<game::TeaFog>());
    fog->position = {400, 140};
    game::CeramicShard* shard = h.add(std::make_unique<game::CeramicShard>());
    // Launched at zero speed, so any drift comes from the vent.
    shard->launch({300, 60}, 0.0f, 0.0f);
    h.frames(1);
    // Positions are noted after one settling frame; the next six last 0.1 s, so fog moves 21 px
    // and the shard 35.7.
    const Vec2 fog_at = fog->global_position(), shard_at = shard->global_position();
    h.frames(6);
    EXPECT_FALSE(v->is_gusting());
    EXPECT_EQ(e->external_calls, 0);
    EXPECT_EQ(hero->external_calls, 0);
    EXPECT_NEAR(fog->global_position().x - fog_at.x, 210.0f * 6.0f / 60.0f, 0.5f);
    EXPECT_NEAR(shard->global_position().x - shard_at.x, 357.0f * 6.0f / 60.0f, 0.5f);
}

// The gust is 1.5 s away, so 1.45 s ends before it and 1.65 s inside it. Mass 1.5 is still pushed
// and 1.6 is not, although both stand in the stream; the fourth body is light enough but beyond
// the 110 px half width.
TEST_F(VentTest, AGustPushesTheHeroineAndEnemiesUpToTheLightMass) {
    vent({0, 300}); // clock 2.1: it gusts from 3.6 on
    StubEnemy* light = enemy({200, 300}, 1.5f);
    StubEnemy* heavy = enemy({200, 360}, 1.6f);
    StubEnemy* hero = heroine({300, 250});
    StubEnemy* beside = enemy({200, 420}, 1.0f); // 120 px off the axis
    h.run_for(1.45);
    EXPECT_EQ(light->external_calls, 0) << "still in the lull";
    h.run_for(0.2);
    EXPECT_GT(light->external_calls, 0);
    EXPECT_NEAR(light->external.x, 126.0f, 1e-3f);
    EXPECT_NEAR(hero->external.x, 63.0f, 1e-3f);
    EXPECT_EQ(heavy->external_calls, 0);
    EXPECT_EQ(beside->external_calls, 0);
}

} // namespace
