/*
 * Grows vines along known paths and checks how they block, burn, wither and turn drunk. The helper
 * straight() lays points 30 px apart, so point i sits at 30 × i and segment i runs from there to
 * the next 30 px, which is what the probe positions are based on. Most timings rest on the neutral
 * growth interval of 0.08 s, 0.2 s of burning per point and the life set by tune(). Burning passes
 * between vines through the paint on the floor, so those cases make the renderer before they light
 * anything.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/handle.h"
#include "src/environment/tea_fog.h"
#include "src/environment/vine.h"
#include "tests/src/environment/room_fixture.h"

namespace {

using namespace room_test;
using game::PaintColor;
using game::Vine;

/// n points 30 px apart along +x from the vine's position.
std::vector<Vec2> straight(int n) {
    std::vector<Vec2> p;
    for (int i = 0; i < n; ++i)
        p.push_back({30.0f * static_cast<float>(i), 0.0f});
    return p;
}

class VineTest : public RoomTest {
protected:
    Vine* vine(Vec2 at, int n = 7, float bias = 0.0f, float saturation = 0.5f) {
        auto v = std::make_unique<Vine>();
        v->position = at;
        v->tune(bias, saturation);
        // The path is set before the vine enters the tree; one added without a path has a random
        // one afterwards.
        v->set_path(straight(n));
        return h.add(std::move(v));
    }
    static int burnt_count(const Vine& v) {
        int n = 0;
        for (int i = 0; i < v.point_count(); ++i)
            n += v.is_burnt(i) ? 1 : 0;
        return n;
    }
};

TEST_F(VineTest, TuningRunsFromFastThinAndShortToSlowThickAndLong) {
    struct Case {
        float bias, saturation;
        double interval;
        float thickness;
        double life;
    };
    // Bias −1 with saturation 0 gives 0.08 × 0.4 × 0.92 = 0.02944 s per segment, and bias 1 with
    // saturation 1 gives 0.13824 s. The two inputs move together in these cases, so their separate
    // shares in thickness and life are not told apart.
    for (const Case& c : {Case{-1.0f, 0.0f, 0.08 * 0.4 * 0.92, 14.4f, 17.5}, Case{0.0f, 0.5f, 0.08, 18.0f, 25.0},
                          Case{1.0f, 1.0f, 0.08 * 1.6 * 1.08, 21.6f, 32.5}}) {
        Vine v;
        v.tune(c.bias, c.saturation);
        EXPECT_NEAR(v.grow_interval(), c.interval, 1e-6) << c.bias;
        EXPECT_NEAR(v.thickness(), c.thickness, 1e-4f) << c.bias;
        EXPECT_NEAR(v.life_span(), c.life, 1e-5) << c.bias;
    }
}

TEST_F(VineTest, ARandomPathHasFourToSevenPointsThirtyPxApart) {
    // The path is random, so twelve vines are tried to exercise the limits rather than one lucky
    // draw.
    for (int k = 0; k < 12; ++k) {
        auto v = std::make_unique<Vine>();
        v->position = {300, 300};
        Vine* made = h.add(std::move(v));
        ASSERT_GE(made->point_count(), 4);
        ASSERT_LE(made->point_count(), 7);
        EXPECT_EQ(made->segment_at(0), Vec2{});
        for (int i = 1; i < made->point_count(); ++i)
            EXPECT_NEAR((made->segment_at(i) - made->segment_at(i - 1)).length(), 30.0f, 1e-3f);
        made->free_later();
    }
}

TEST_F(VineTest, GrowsOneBlockingSegmentPerIntervalAndPushesABodyOut) {
    const Vec2 at{300, 300};
    // The body lies over the segment from 90 to 120, 4 px off its axis toward +y, which makes +y
    // the short way out.
    StubEnemy* e = enemy(at + Vec2{95, 4});
    e->moves = true;
    Vine* v = vine(at, 5);
    EXPECT_EQ(v->grown(), 0);
    EXPECT_FALSE(blocked_at(at + Vec2{15, 0}));
    // Just over one interval of 0.08 s. The probes at 15 and 45 are the middles of the first and
    // second segments.
    h.run_for(0.09);
    EXPECT_EQ(v->grown(), 1);
    EXPECT_TRUE(blocked_at(at + Vec2{15, 0}));
    EXPECT_FALSE(blocked_at(at + Vec2{45, 0}));
    // Brings the total to 0.44 s, past the 0.40 s that five segments need.
    h.run_for(0.35);
    EXPECT_EQ(v->grown(), 5);
    EXPECT_TRUE(blocked_at(at + Vec2{135, 0})) << "the last segment reaches one interval past the last point";
    EXPECT_FALSE(blocked_at(at + Vec2{165, 0}));
    EXPECT_FALSE(blocked_at(at + Vec2{60, 9.5f})) << "18 px thick";
    // Half the thickness is 9, plus the body's radius, less half a pixel of slack.
    EXPECT_GE(e->global_position().y - at.y, 9.0f + StubEnemy::BODY_RADIUS - 0.5f) << "out the short way";
}

struct BurnCase {
    int ignite;
    std::vector<int> order;
};

TEST_F(VineTest, FireRunsBothWaysFromThePointThatCaught) {
    // At each distance from the start the higher index burns first, then the lower: from 3 come 4,
    // 2, 5, 1, 6, 0. Once one end is passed the fire goes on along the other side alone.
    for (const BurnCase& c : {BurnCase{3, {3, 4, 2, 5, 1, 6, 0}}, BurnCase{0, {0, 1, 2, 3, 4, 5, 6}},
                              BurnCase{6, {6, 5, 4, 3, 2, 1, 0}}}) {
        Vine* v = vine({300, 300});
        // Lit before any time has run, so the order covers the whole path and not only the grown
        // part.
        v->ignite_at(c.ignite);
        EXPECT_EQ(v->burn_order(), c.order) << c.ignite;
        v->free_later();
    }
    EXPECT_EQ(log.count_containing("[涌现] 魔藤被点燃，导火索 7 节"), 3u);
}

TEST_F(VineTest, RedAboveTheThresholdLightsItAtTheLowestGrownPoint) {
    const Vec2 at{300, 300};
    paint(at + Vec2{60, 0}, PaintColor::RED, 0.3f, 20.0f);
    Vine* v = vine(at);
    // All seven points are grown after 0.56 s, so a missing fire is down to the paint and not to
    // growth.
    h.run_for(1.0);
    EXPECT_FALSE(v->is_igniting()) << "red at exactly 0.3 is not fire";
    // Point 5 is painted before point 4, so an answer of 4 shows that the index decides and not
    // the order of painting. A radius of 20 is less than the 30 px spacing, which keeps the
    // neighbouring points clear.
    paint(at + Vec2{150, 0}, PaintColor::RED, 0.31f, 20.0f);
    paint(at + Vec2{120, 0}, PaintColor::RED, 0.31f, 20.0f);
    h.run_for(0.25);
    ASSERT_TRUE(v->is_igniting());
    EXPECT_EQ(v->burn_order().front(), 4);
}

TEST_F(VineTest, SevenPointsBurnInOnePointFourSecondsAndTheVineGoesAFifthAndAThirdLater) {
    renderer();
    engine::Handle<Vine> v = vine({300, 300});
    h.run_for(1.0);
    v->ignite_at(3);
    // One point burns every 0.2 s. The stops fall at 0.19, 0.22, 1.38 and 1.42 s after lighting,
    // on either side of the first and the seventh point.
    h.run_for(0.19);
    EXPECT_EQ(burnt_count(*v.get()), 0);
    h.run_for(0.03);
    EXPECT_EQ(burnt_count(*v.get()), 1);
    EXPECT_TRUE(v->is_burnt(3));
    // Point 3 lies at 300 + 3 × 30 = 390.
    EXPECT_GT(renderer()->sample({390, 300}).red, 0.3f) << "a burning point splashes red";
    h.run_for(1.16);
    EXPECT_EQ(burnt_count(*v.get()), 6);
    h.run_for(0.04);
    EXPECT_EQ(burnt_count(*v.get()), 7);
    EXPECT_FALSE(v->is_dead());
    // Now 1.64 s after lighting, just past the 1.4 s of burning and the further fifth of a second.
    h.run_for(0.22);
    ASSERT_TRUE(v.get());
    EXPECT_TRUE(v->is_dead());
    EXPECT_TRUE(blocked_at({315, 300})) << "still solid while it fades";
    h.run_for(0.4);
    EXPECT_FALSE(v.get());
}

TEST_F(VineTest, ABurningVineLightsASecondOneWithinItsSplash) {
    renderer();
    Vine* a = vine({300, 300}, 4);
    // Its first point is about 28 px from the last point of a, at (390, 300).
    Vine* b = vine({410, 320}, 4);
    h.run_for(0.5);
    a->ignite_at(0);
    // Lit at one end, a burns point 3 last, 0.8 s after lighting; only points 0 and 1 have burnt
    // by now.
    h.run_for(0.5);
    EXPECT_FALSE(b->is_igniting()) << "the fire has not reached the near end yet";
    h.run_for(0.7);
    ASSERT_TRUE(b->is_igniting()) << "the splash of a's last point leaves red under b's first";
    EXPECT_EQ(b->burn_order().front(), 0);
    EXPECT_EQ(log.count_containing("魔藤被点燃"), 2u);
}

TEST_F(VineTest, WithersAtTheEndOfItsLifeUnlessItBurns) {
    engine::Handle<Vine> v = vine({300, 300}, 4, -1.0f, 0.0f);
    // This tuning gives a life of 17.5 s; the two stops are 0.05 s on either side of it.
    h.run_for(17.45);
    EXPECT_FALSE(v->is_dead());
    h.run_for(0.1);
    EXPECT_TRUE(v->is_dead());
    h.run_for(0.85);
    EXPECT_FALSE(v.get());
}

TEST_F(VineTest, DrunkMidGrowthReroutesWhatIsLeftAndGrownOnlyChangesColour) {
    const Vec2 at{300, 300};
    auto f = std::make_unique<game::TeaFog>();
    // At 149 px the fog is just close enough; the next test shows 151 px refused.
    f->position = at + Vec2{0, 149};
    h.add(std::move(f));

    // The slowest tuning, at about 0.138 s per segment, leaves the vine partly grown after 0.3 s.
    // The asserts on grown also keep segment_at(i - 1) valid in the loop below.
    Vine* slow = vine(at, 7, 1.0f, 1.0f);
    h.run_for(0.3);
    const int grown = slow->grown();
    ASSERT_GE(grown, 1);
    ASSERT_LT(grown, 7);
    const double interval = slow->grow_interval();
    const std::vector<Vec2> before = straight(7);
    EXPECT_FALSE(slow->on_second_order("flashover"));
    EXPECT_TRUE(slow->on_second_order("drunk"));
    EXPECT_FALSE(slow->on_second_order("drunk")) << "once a life";
    EXPECT_TRUE(slow->is_drunk());
    EXPECT_DOUBLE_EQ(slow->grow_interval(), interval * 0.5);
    for (int i = 0; i < grown; ++i)
        EXPECT_EQ(slow->segment_at(i), before[static_cast<std::size_t>(i)]) << i;
    // One changed point is enough, but every rerouted step must still be 30 px long, the first one
    // measured from the last grown point.
    bool moved = false;
    for (int i = grown; i < 7; ++i) {
        moved = moved || !(slow->segment_at(i) == before[static_cast<std::size_t>(i)]);
        EXPECT_NEAR((slow->segment_at(i) - slow->segment_at(i - 1)).length(), 30.0f, 1e-3f);
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(log.contains("[二阶] 醉藤 @ (300, 300)：生长 ×2，方向失控"));

    // Fully grown by 0.40 s, so nothing is left to reroute: the call is still accepted and the
    // path stays as it was.
    Vine* done = vine(at + Vec2{0, 40}, 5);
    h.run_for(0.5);
    ASSERT_EQ(done->grown(), 5);
    EXPECT_TRUE(done->on_second_order("drunk"));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(done->segment_at(i), straight(5)[static_cast<std::size_t>(i)]);
}

TEST_F(VineTest, NoFogInReachOrADeadVineIsNeverDrunk) {
    auto f = std::make_unique<game::TeaFog>();
    f->position = {300, 451};
    h.add(std::move(f));
    Vine* far = vine({300, 300});
    EXPECT_FALSE(far->on_second_order("drunk")) << "151 px away";
    Vine* dying = vine({300, 440}, 4, -1.0f, 0.0f);
    // Past the life of 17.5 s but still within the fade, so the pointer can be used.
    h.run_for(17.6);
    ASSERT_TRUE(dying->is_dead());
    EXPECT_FALSE(dying->on_second_order("drunk"));
}

} // namespace
