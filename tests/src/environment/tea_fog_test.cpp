/*
 * Places tea fogs in the headless room, runs it for measured times and reads back what the stub
 * bodies recorded and what the fog reports about itself. The fog() helper gives a neutral fog with
 * a chosen heat, FogEffects runs a table of distances and masses through it, and the later cases
 * follow one fog through fading, wind and flashover. Where a fog may free itself the case holds a
 * Handle, which turns null, instead of a plain pointer. The paint renderer is made on first use,
 * so a case that calls neither paint() nor renderer() runs without one.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/handle.h"
#include "engine/render/particles.h"
#include "src/environment/tea_fog.h"
#include "src/game/second_order.h"
#include "tests/src/environment/room_fixture.h"

namespace {

using namespace room_test;
using game::PaintColor;
using game::TeaFog;

class TeaFogTest : public RoomTest {
protected:
    /// A fog at `at` of radius 96 and heat `heat`, on the whole room.
    TeaFog* fog(Vec2 at, float heat = 0.0f) {
        auto f = std::make_unique<TeaFog>();
        f->position = at;
        f->set_bounds({{0, 0}, ROOM});
        f->tune(0.0f, 0.5f);
        // Must follow tune(), which sets the heat as well and would overwrite this value.
        f->heat = heat;
        return h.add(std::move(f));
    }
};

struct TuneCase {
    float bias, saturation;
    float heat, radius;
    double lifetime;
};

TEST_F(TeaFogTest, TuningRunsFromHotSmallAndShortToColdWideAndLong) {
    // The expected values fit radius = 96 × (1 + 0.2 × bias) and lifetime = 12 × (1 + 0.3 × bias)
    // × (0.9 + 0.2 × saturation). Bias −1 with saturation 0 gives 12 × 0.7 × 0.9 = 7.56 s. Heat
    // appears only on the negative side, 10 at −0.5 and 20 at −1.
    for (const TuneCase& c : {TuneCase{-1.0f, 0.0f, 20.0f, 76.8f, 7.56}, TuneCase{0.0f, 0.5f, 0.0f, 96.0f, 12.0},
                              TuneCase{1.0f, 1.0f, 0.0f, 115.2f, 17.16}, TuneCase{-0.5f, 0.5f, 10.0f, 86.4f, 10.2}}) {
        TeaFog f;
        f.tune(c.bias, c.saturation);
        EXPECT_NEAR(f.heat, c.heat, 1e-4f) << c.bias;
        EXPECT_NEAR(f.radius, c.radius, 1e-3f) << c.bias;
        EXPECT_NEAR(f.lifetime(), c.lifetime, 1e-4) << c.bias;
        EXPECT_NEAR(f.fog_radius(), c.radius, 1e-3f);
    }
}

struct EffectCase {
    const char* name;
    float distance;
    float mass;
    bool touched;
    float lift; // expected lift speed, 0 for none
};

class FogEffects : public TeaFogTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(FogEffects, ConfusesEveryoneInReachLiftsTheLightAndScaldsWhenHot) {
    const EffectCase c = GetParam();
    const Vec2 at{500, 300};
    // Each case runs hot and then cool with fresh bodies, to show that confusion and lift do not
    // depend on heat and that damage does.
    for (const float heat : {20.0f, 0.0f}) {
        TeaFog* f = fog(at, heat);
        StubEnemy* e = enemy(at + Vec2{c.distance, 0}, c.mass);
        // Exactly one frame, so the damage can be compared with heat × one frame's time.
        h.frames(1);
        EXPECT_EQ(e->confusions > 0, c.touched) << heat;
        if (c.touched) {
            EXPECT_DOUBLE_EQ(e->confuse, TeaFog::CONFUSE_REFRESH);
        }
        EXPECT_EQ(e->lifts > 0, c.lift > 0.0f);
        if (c.lift > 0.0f) {
            EXPECT_NEAR(e->lift_speed, c.lift, 1e-3f);
            EXPECT_DOUBLE_EQ(e->lift_time, TeaFog::LIFT_HANG);
        }
        const float burn = c.touched && heat > 0.0f ? heat * static_cast<float>(test_support::HeadlessTree::FRAME) : 0.0f;
        EXPECT_NEAR(e->damage, burn, 1e-5f) << heat;
        // Both are freed, and a frame run to carry it out, before the next round; otherwise the
        // hot fog would still act on the second body.
        f->free_later();
        e->free_later();
        h.frames(1);
    }
}

// Lift is 95 × (0.45 + 0.55 × (1 − distance / 96)): 95 at the centre, 68.875 half way and 42.75 at
// the rim. The rim itself counts as in reach, 96.5 does not. Mass 1.5 still floats, while 1.6 is
// confused but stays down.
INSTANTIATE_TEST_SUITE_P(
    Bodies, FogEffects,
    ::testing::Values(EffectCase{"centre", 0.0f, 1.0f, true, 95.0f},
                      EffectCase{"half_way", 48.0f, 1.0f, true, 95.0f * (0.45f + 0.55f * 0.5f)},
                      EffectCase{"at_the_rim", 96.0f, 1.0f, true, 95.0f * 0.45f},
                      EffectCase{"outside", 96.5f, 1.0f, false, 0.0f},
                      EffectCase{"light_limit", 10.0f, 1.5f, true, 95.0f * (0.45f + 0.55f * (1.0f - 10.0f / 96.0f))},
                      EffectCase{"too_heavy_to_float", 10.0f, 1.6f, true, 0.0f}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(TeaFogTest, AHotFogScaldsTheHeroineInReachAndACoolOneNever) {
    const Vec2 at{500, 300};
    StubEnemy* her = heroine(at + Vec2{60, 0});
    TeaFog* hot = fog(at, 20.0f);
    h.run_for(0.5);
    // Heat 20 for 0.5 s makes 10 damage; the tolerance allows for how the run is cut into frames.
    EXPECT_NEAR(her->damage, 10.0f, 0.4f);
    EXPECT_EQ(her->confusions, 0);
    hot->free_later();
    h.frames(1);
    // Wipes what the hot fog left in her record, so that the hits below can come only from the
    // cool one.
    her->clear();
    fog(at, 0.0f);
    h.run_for(0.5);
    EXPECT_EQ(her->hits, 0);
}

TEST_F(TeaFogTest, BlindsByDistanceAndFadesThenGoes) {
    const Vec2 at{500, 300};
    engine::Handle<TeaFog> f = fog(at);
    EXPECT_FLOAT_EQ(f->blind_at(at), 0.62f);
    // Blindness falls in a straight line to the rim: 0.62 × (1 − 48 / 96) = 0.31.
    EXPECT_FLOAT_EQ(f->blind_at(at + Vec2{48, 0}), 0.31f);
    EXPECT_FLOAT_EQ(f->blind_at(at + Vec2{0, 96}), 0.0f);
    EXPECT_FLOAT_EQ(f->blind_at(at + Vec2{200, 0}), 0.0f);
    // The neutral fog lives 12 s, so this is just before its end. The next stop, 12.8 s, is half
    // way through a fade of 1.6 s, and the last, 13.65 s, is just past 13.6 s.
    h.run_for(11.9);
    EXPECT_FLOAT_EQ(f->fade(), 1.0f);
    EXPECT_TRUE(f->smoke()->is_emitting());
    h.run_for(0.9);
    ASSERT_TRUE(f.get());
    EXPECT_NEAR(f->fade(), 0.5f, 0.02f);
    // The fade scales the blindness as well: 0.62 × 0.5 at the centre.
    EXPECT_NEAR(f->blind_at(at), 0.31f, 0.02f);
    EXPECT_FALSE(f->smoke()->is_emitting()) << "the smoke stops at the end of its lifetime";
    h.run_for(0.85);
    EXPECT_FALSE(f.get()) << "freed at lifetime plus the fade";
}

TEST_F(TeaFogTest, WindDriftsItUntilItsCentreIsHalfItsRadiusInsideTheRoom) {
    engine::Handle<TeaFog> f = fog({200, 300});
    auto* vent = h.add(std::make_unique<test_support::ProbeNode>("vent"));
    // The wind is applied anew on every fixed step because it lapses by itself. The lambda holds a
    // handle, so it does nothing once the fog is gone.
    vent->fixed_fn = [f](double) {
        if (TeaFog* x = f.get()) x->apply_wind({-400, -400});
    };
    h.run_for(0.1);
    EXPECT_LT(f->global_position().x, 190.0f);
    h.run_for(1.5);
    // Half of radius 96 is 48. The wind blows toward the corner, so both axes reach their limit
    // and the values can be compared exactly.
    EXPECT_FLOAT_EQ(f->global_position().x, 48.0f);
    EXPECT_FLOAT_EQ(f->global_position().y, 48.0f);
    vent->fixed_fn = nullptr;
    // Gives the last gust time to lapse before the resting place is noted.
    h.run_for(0.2);
    const Vec2 still = f->global_position();
    h.run_for(0.3);
    EXPECT_EQ(f->global_position(), still) << "no drift once the wind has lapsed";
}

TEST_F(TeaFogTest, FlashesOverOnItsOwnRedFloorOnlyAfterItsGrace) {
    const Vec2 at{500, 300};
    // A red-leaning fog grows on red-leaning floor, which is open flame already.
    paint(at, {0.8f, 0.0f, 0.4f});
    // At 100 px it stands outside the fog's own reach of 96, so the damage checked below is the
    // flashover's alone.
    StubEnemy* e = enemy(at + Vec2{100, 0});
    engine::Handle<TeaFog> f = fog(at);
    h.run_for(0.5);
    EXPECT_FALSE(f->on_second_order("flashover")) << "too young";
    EXPECT_FALSE(f->on_second_order("drunk"));
    // Brings the age to 0.65 s; the grace ends somewhere between the refusal at 0.5 s and here.
    h.run_for(0.15);
    EXPECT_TRUE(f->on_second_order("flashover"));
    EXPECT_FALSE(f->on_second_order("flashover")) << "once a life";
    EXPECT_TRUE(log.contains("[二阶] 闪燃 @ (500, 300)"));
    EXPECT_FLOAT_EQ(e->damage, game::SecondOrder::FLASHOVER_DAMAGE);
    h.frames(1);
    EXPECT_FALSE(f.get());
}

TEST_F(TeaFogTest, NeverFlashesOverOffFlameOrWithoutPaint) {
    const Vec2 at{500, 300};
    engine::Handle<TeaFog> no_paint = fog(at);
    // Well past the grace, so the refusals below come from the floor and not from the fog's age.
    h.run_for(1.0);
    EXPECT_FALSE(no_paint->on_second_order("flashover")) << "no renderer at all";
    // This first call to paint() creates the renderer. Red leads blue by only 0.1 here, against
    // 0.4 in the case that flashes over.
    paint(at, {0.6f, 0.0f, 0.5f});
    EXPECT_FALSE(no_paint->on_second_order("flashover")) << "red not far enough ahead of blue";
    EXPECT_FALSE(log.contains("闪燃"));
}

} // namespace
