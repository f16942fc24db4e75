/*
 * Follows a void hole from its tuning through the pull on nearby bodies to its collapse into a
 * solid core. The hole() helper varies only the saturation; HolePull then checks a single frame of
 * pull and crush against a table of distances and masses, and the heroine has a case of her own.
 * The last two cases run past the collapse at about 2.6 s, one with a paint renderer, where floor
 * cells die, and one without, where only the core is left.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/handle.h"
#include "src/environment/void_hole.h"
#include "tests/src/environment/room_fixture.h"

namespace {

using namespace room_test;
using game::PaintColor;
using game::VoidHole;

class VoidHoleTest : public RoomTest {
protected:
    VoidHole* hole(Vec2 at, float saturation = 0.5f) {
        auto v = std::make_unique<VoidHole>();
        v->position = at;
        v->tune(0.0f, saturation);
        return h.add(std::move(v));
    }
};

TEST_F(VoidHoleTest, TuningFollowsOnlyTheStrengthOfTheMix) {
    struct Case {
        float saturation, pull, hole, force;
    };
    // Reach runs as 190 × (0.78 + 0.44 × saturation), hole radius and force as 34 and 150 × (0.76
    // + 0.48 × saturation). At 0 the reach is 148.2 and the force 114. Saturation 3 gives the same
    // as 1, so the input is held at 1.
    for (const Case& c : {Case{0.0f, 148.2f, 25.84f, 114.0f}, Case{0.5f, 190.0f, 34.0f, 150.0f},
                          Case{1.0f, 231.8f, 42.16f, 186.0f}, Case{3.0f, 231.8f, 42.16f, 186.0f}}) {
        VoidHole v;
        // The bias is far from neutral, yet the results depend on the saturation alone.
        v.tune(-0.7f, c.saturation);
        EXPECT_NEAR(v.pull_radius(), c.pull, 1e-3f) << c.saturation;
        EXPECT_NEAR(v.hole_radius(), c.hole, 1e-3f) << c.saturation;
        EXPECT_NEAR(v.suck_force(), c.force, 1e-3f) << c.saturation;
    }
    VoidHole v;
    EXPECT_EQ(v.chem_signature(), "inert");
    EXPECT_FALSE(v.on_second_order("flashover"));
}

struct PullCase {
    const char* name;
    float saturation;
    float distance;
    float mass;
    float pull;  // expected speed toward the centre; negative: no call at all
    bool crushed;
};

class HolePull : public VoidHoleTest, public ::testing::WithParamInterface<PullCase> {};

TEST_P(HolePull, PullsTheLightTowardItsCentreAndCrushesThoseInTheMiddle) {
    const PullCase c = GetParam();
    const Vec2 at{500, 300};
    VoidHole* v = hole(at, c.saturation);
    // The body stands to the left of the centre, so a pull inward must show as positive x.
    StubEnemy* e = enemy(at + Vec2{-c.distance, 0}, c.mass);
    h.frames(1);
    // A negative value means the hole must not touch the body at all, which differs from a call
    // with speed 0, as happens exactly at the reach.
    if (c.pull < 0.0f) {
        EXPECT_EQ(e->external_calls, 0);
    } else {
        ASSERT_EQ(e->external_calls, 1);
        // In the exact centre the direction has zero length, and dividing by that would give NaN.
        EXPECT_TRUE(std::isfinite(e->external.x) && std::isfinite(e->external.y));
        EXPECT_NEAR(e->external.x, c.pull, 1e-3f);
        EXPECT_NEAR(e->external.y, 0.0f, 1e-4f);
    }
    const float crush = c.crushed ? VoidHole::CRUSH_DPS * static_cast<float>(test_support::HeadlessTree::FRAME) : 0.0f;
    EXPECT_NEAR(e->damage, crush, 1e-5f);
    (void)v;
}

// The speed is force × (1 − distance / reach), so 100 px gives 150 × (1 − 100 / 190), about 71.
// Mass 1.6 is still pulled, while 1.7 is neither pulled nor crushed. The crush reaches 30 px
// inclusive and does not shrink with the hole: at saturation 0 the hole is only 25.84 wide in
// radius, yet 29 px is crushed.
INSTANTIATE_TEST_SUITE_P(
    Bodies, HolePull,
    ::testing::Values(PullCase{"heaviest_pulled", 0.5f, 100.0f, 1.6f, 150.0f * (1.0f - 100.0f / 190.0f), false},
                      PullCase{"too_heavy_even_at_the_centre", 0.5f, 0.0f, 1.7f, -1.0f, false},
                      PullCase{"too_heavy_in_the_middle", 0.5f, 10.0f, 1.7f, -1.0f, false},
                      PullCase{"at_the_reach", 0.5f, 190.0f, 1.0f, 0.0f, false},
                      PullCase{"beyond_the_reach", 0.5f, 191.0f, 1.0f, -1.0f, false},
                      PullCase{"crush_edge", 0.5f, 30.0f, 1.6f, 150.0f * (1.0f - 30.0f / 190.0f), true},
                      PullCase{"just_outside_the_crush", 0.5f, 31.0f, 1.0f, 150.0f * (1.0f - 31.0f / 190.0f), false},
                      PullCase{"crush_wider_than_a_weak_hole", 0.0f, 29.0f, 1.0f, 114.0f * (1.0f - 29.0f / 148.2f), true},
                      PullCase{"dead_centre", 0.5f, 0.0f, 1.0f, 0.0f, true}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(VoidHoleTest, PullsTheHeroineAtSixTenthsAndNeverCrushesHer) {
    const Vec2 at{500, 300};
    hole(at);
    StubEnemy* her = heroine(at + Vec2{0, 95});
    h.frames(1);
    ASSERT_EQ(her->external_calls, 1);
    // At 95 px, half the reach, the force of 150 halves to 75, and six tenths of that is 45. She
    // stands on the +y side, so the pull is negative.
    EXPECT_NEAR(her->external.y, -150.0f * 0.5f * 0.6f, 1e-3f);
    // Moved well inside the 30 px crush for several frames, where an enemy of her mass would take
    // damage.
    her->position = at + Vec2{5, 0};
    h.frames(5);
    EXPECT_EQ(her->hits, 0);
}

TEST_F(VoidHoleTest, DrainsThenCollapsesIntoDeadFloorAndABlockingCore) {
    const Vec2 at{504, 300};
    renderer()->throw_paint(at + Vec2{120, 0}, PaintColor::BLUE, 30.0f, 1.0f);
    StubEnemy* e = enemy(at + Vec2{60, 0});
    VoidHole* v = hole(at);
    h.run_for(0.3);
    EXPECT_LT(renderer()->sample(at + Vec2{120, 0}).blue, 0.3f) << "it drinks the paint in its reach";
    // The suction grows from 45 % to the full 34 over 2.6 s, which makes about 17.5 after 0.3 s.
    EXPECT_NEAR(v->suction_radius(), 34.0f * (0.45f + 0.55f * 0.3f / 2.6f), 0.1f);
    // Stops at 2.55 s, just before the collapse; the next 0.1 s carries it past 2.6 s.
    h.run_for(2.25);
    EXPECT_FALSE(v->is_collapsed());
    EXPECT_FALSE(game::Codex::has("deadfall"));
    h.run_for(0.1);
    ASSERT_TRUE(v->is_collapsed());
    EXPECT_TRUE(game::Codex::has("deadfall"));
    EXPECT_FLOAT_EQ(v->suction_radius(), 34.0f);
    EXPECT_GT(v->killed_cells(), 20);
    // Killing the same circle again finds no new cells, so those already dead cover it.
    EXPECT_EQ(renderer()->kill_region(at, 34.0f), 0) << "the cells it killed are the ones under it";
    // The count comes from the run, so the expected line is built from it.
    char line[128];
    std::snprintf(line, sizeof line, "[涌现] 虚无塌缩：绝对死区 %d 格 @ (504, 300)", v->killed_cells());
    EXPECT_EQ(log.count_containing(line), 1u);
    renderer()->throw_paint(at, PaintColor::RED, 20.0f, 1.0f);
    EXPECT_FLOAT_EQ(renderer()->sample(at).red, 0.0f) << "dead floor takes no paint";

    // The core's radius is 0.82 × 34 = 27.88; the probes sit half a pixel on either side of its
    // edge.
    EXPECT_TRUE(blocked_at(at + Vec2{0.82f * 34.0f - 0.5f, 0}));
    EXPECT_FALSE(blocked_at(at + Vec2{0.82f * 34.0f + 0.5f, 0}));
    const int calls = e->external_calls;
    h.run_for(1.0);
    EXPECT_EQ(e->external_calls, calls) << "the suction ends at the collapse";
    EXPECT_EQ(log.count_containing("虚无塌缩"), 1u);
}

TEST_F(VoidHoleTest, WithoutARendererItStillCollapsesIntoACore) {
    const Vec2 at{500, 300};
    // Inside the later core, and allowed to move, so that the core has something to push out.
    StubEnemy* e = enemy(at + Vec2{10, 0});
    e->moves = true;
    VoidHole* v = hole(at);
    h.run_for(2.65);
    ASSERT_TRUE(v->is_collapsed());
    EXPECT_EQ(v->killed_cells(), 0);
    EXPECT_TRUE(log.contains("[涌现] 虚无塌缩：绝对死区 0 格 @ (500, 300)"));
    EXPECT_TRUE(game::Codex::has("deadfall"));
    EXPECT_TRUE(blocked_at(at));
    // The core appears during the run above; two more frames let the body be moved clear of it.
    h.frames(2);
    EXPECT_GE((e->global_position() - at).length(), 0.82f * 34.0f + StubEnemy::BODY_RADIUS - 0.5f)
        << "a body on the collapsing core is pushed out";
}

} // namespace
