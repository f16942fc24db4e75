// The acting clock: each action's curve at known points, durations and direction signs, the held
// fall and the getup from it, replacing and clearing, and the glyph's pop, hold and fade.
#include "src/visual/stage_action.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace game {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

// The action lasts 1 s, so a single step of p seconds lands at share p of the curve. The remaining
// fields are the pose expected there.
struct CurveCase {
    const char* kind;
    float dir;
    float p; // share of the 1-s action reached by one step
    float lift, tilt, rot, slide, squash, arm;
};

class Curves : public ::testing::TestWithParam<CurveCase> {};

TEST_P(Curves, OneStepLandsOnTheCurve) {
    const CurveCase& c = GetParam();
    StageAction s;
    s.act(c.kind, 1.0f, c.dir);
    s.step(c.p);
    EXPECT_NEAR(s.lift, c.lift, 1e-4f) << c.kind;
    EXPECT_NEAR(s.tilt, c.tilt, 1e-4f) << c.kind;
    EXPECT_NEAR(s.rot, c.rot, 1e-4f) << c.kind;
    EXPECT_NEAR(s.slide, c.slide, 1e-4f) << c.kind;
    EXPECT_NEAR(s.squash, c.squash, 1e-4f) << c.kind;
    EXPECT_NEAR(s.arm, c.arm, 1e-4f) << c.kind;
    EXPECT_EQ(s.alpha, 1.0f);
}

const float OUT_HALF = 1.0f - 0.125f; // 1 - (1 - 0.5)^3

// Hop follows 14 × sin(πp), so its peak is 14 at half. The recoil with direction -3 slides by 26 ×
// 0.875^1.4, about 21.6: only the sign of the direction counts. The point with direction 0 slides
// as for +1. An unknown id leaves the pose neutral.
INSTANTIATE_TEST_SUITE_P(
    Actions, Curves,
    ::testing::Values(
        CurveCase{"hop", 1.0f, 0.5f, 14.0f, 0, 0, 0, 0, 0},
        CurveCase{"hop", 1.0f, 0.91f, 14.0f * std::sin(PI * 0.91f), 0, 0, 0, 0.14f, 0},
        CurveCase{"nod", 1.0f, 0.125f, 0, 0.16f * (1.0f - 0.075f), 0, 0, 0, 0},
        CurveCase{"shake", 1.0f, 0.125f, 0, 0, 0, 7.0f * (1.0f - 0.075f), 0, 0},
        CurveCase{"recoil", -3.0f, 0.5f, 2.0f, 0.1f, 0, 26.0f * std::pow(OUT_HALF, 1.4f), 0, 0},
        CurveCase{"tumble", 1.0f, 1.0f, -14.0f, 0, -1.15f, 0, 0.35f, 0},
        CurveCase{"wave", 1.0f, 1.0f / 12.0f, 0, 0.05f * std::sin(PI / 12.0f), 0, 0, 0, 1.0f - 0.5f / 12.0f},
        CurveCase{"point", 0.0f, 0.11f, 0, 0.06f, 0, 4.0f * (1.0f - std::pow(0.89f, 3.0f)), 0, 0.5f},
        CurveCase{"bow", 1.0f, 0.5f, -3.0f, 0.3f, 0, 0, 0, 0},
        CurveCase{"shrug", 1.0f, 0.875f, 1.5f * std::sin(PI * 0.875f), 0.04f * std::sin(2.0f * PI * 0.875f),
                  0, 0, 0, 0.5f},
        CurveCase{"fall", -1.0f, 0.125f, 0, 0, 0.11f * 0.475f, 0, -0.55f * std::pow(0.125f, 1.7f), 0},
        CurveCase{"made-up", 1.0f, 0.5f, 0, 0, 0, 0, 0, 0}));

TEST(StageAction, ShortDurationsAndTheEndOfAnAction) {
    StageAction s;
    // A duration of zero is raised to 0.05 s, so the curve never divides by zero; the first step
    // then reaches the top of the hop.
    s.act("hop", 0.0f);
    s.step(0.025f); // half of the 0.05-s floor
    EXPECT_NEAR(s.lift, 14.0f, 1e-4f);
    // Reaching the end clears the kind within this step; the pose is neutral from the next step
    // on.
    s.step(0.025f);
    EXPECT_EQ(s.kind(), "") << "ended at p = 1";
    s.step(0.01f);
    EXPECT_EQ(s.lift, 0.0f) << "neutral at once, no easing back";
}

TEST(StageAction, ATumbleIsHeldUntilTheNextActOrReset) {
    StageAction s;
    s.act("tumble", 0.4f, 1.0f);
    // 30 frames are 0.5 s, past the 0.4 s of the fall, so the values checked are the held ones.
    for (int i = 0; i < 30; ++i)
        s.step(1.0f / 60.0f);
    EXPECT_TRUE(s.lying());
    EXPECT_NEAR(s.rot, -1.15f, 1e-4f);
    EXPECT_NEAR(s.lift, -14.0f, 1e-4f);
    EXPECT_NEAR(s.squash, 0.35f, 1e-4f);

    // The getup starts from the held pose and eases it out. Halfway, 0.5^(3/0.7), about 0.051, of
    // the turn is left: -1.15 × 0.051 is about -0.059.
    s.act("getup", 1.0f);
    s.step(0.5f); // u = 1 - 0.5^(3/0.7)
    const float keep = std::pow(0.5f, 3.0f / 0.7f);
    EXPECT_NEAR(s.rot, -1.15f * keep, 1e-4f);
    EXPECT_NEAR(s.tilt, 0.14f, 1e-4f);

    s.act("tumble", 0.4f, -1.0f);
    for (int i = 0; i < 30; ++i)
        s.step(1.0f / 60.0f);
    s.act("", 0.4f);
    s.step(0.01f);
    EXPECT_EQ(s.rot, 0.0f) << "the empty id ends a held fall";

    // A held fall and a glyph at the same time, so that the reset has both to clear. It acts at
    // once, without a step, and the step afterwards shows that neither comes back.
    s.act("tumble", 0.05f);
    s.step(0.1f);
    s.emote("ask");
    s.step(0.1f);
    s.reset();
    EXPECT_EQ(s.rot, 0.0f);
    EXPECT_EQ(s.em_kind, "");
    s.step(0.1f);
    EXPECT_EQ(s.rot, 0.0f);
    EXPECT_EQ(s.em_alpha, 0.0f);
}

TEST(StageAction, ANewActionStartsFromNeutral) {
    StageAction s;
    s.act("shake", 1.0f);
    s.step(0.125f);
    ASSERT_GT(s.slide, 1.0f);
    // The shake has slid about 6.5 by now. The new action must not keep that, since a nod does not
    // write a slide of its own.
    s.act("nod", 1.0f);
    s.step(0.125f);
    EXPECT_EQ(s.slide, 0.0f);
    EXPECT_GT(s.tilt, 0.1f);
}

TEST(StageAction, TheGlyphPopsHoldsAndFades) {
    struct Case {
        float at; // seconds into a 1-s glyph
        float pop, alpha;
    };
    // At 0.09 s the glyph is half faded in and over its full size; in the middle it rests at 1;
    // 0.11 s before its end it is half faded out and slightly enlarged.
    const Case cases[] = {{0.09f, 1.35f, 0.5f}, {0.5f, 1.0f, 1.0f}, {0.89f, 1.06f, 0.5f}};
    for (const Case& c : cases) {
        StageAction s;
        s.emote("heart", 1.0f);
        s.step(c.at);
        EXPECT_EQ(s.em_kind, "heart");
        EXPECT_NEAR(s.em_pop, c.pop, 1e-4f) << c.at;
        EXPECT_NEAR(s.em_alpha, c.alpha, 1e-4f) << c.at;
        EXPECT_NEAR(s.em_t, c.at, 1e-6f);
    }
    StageAction s;
    s.emote("bang", 0.0f); // 0.15 s at least
    // Two thirds of the 0.15-s floor; the next 0.05 s reach the end, which clears the kind and the
    // alpha together.
    s.step(0.1f);
    EXPECT_EQ(s.em_kind, "bang");
    s.step(0.05f);
    EXPECT_EQ(s.em_kind, "");
    EXPECT_EQ(s.em_alpha, 0.0f);

    s.act("wave", 1.0f);
    s.emote("note");
    s.step(0.2f);
    // Acts at once, without waiting for the fade or for a step.
    s.clear_emote();
    EXPECT_EQ(s.em_kind, "");
    s.step(0.1f);
    EXPECT_NE(s.arm, 0.0f) << "clearing the glyph leaves the body action running";
}

TEST(StageAction, NonFiniteTimesNeverGiveANonFinitePose) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        float dur, dir, delta;
        bool ended; // the action is over after this one step
    };
    // Recoil is used because its slide depends on both the time and the direction sign. A bad
    // duration falls back to the 0.05-s floor, so one step of 0.05 s ends it; a bad step counts as
    // zero, so the action stays at its start.
    const Case cases[] = {
        {"a duration that is not a number lasts the shortest time", nan, 1.0f, 0.05f, true},
        {"an endless duration too", inf, 1.0f, 0.05f, true},
        {"a direction that is not a number counts as +1", 1.0f, nan, 0.5f, false},
        {"a frame time that is not a number advances nothing", 1.0f, 1.0f, nan, false},
        {"nor does an endless one", 1.0f, 1.0f, inf, false},
        {"nor one that runs backwards", 1.0f, 1.0f, -0.5f, false},
    };
    for (const Case& c : cases) {
        StageAction s;
        s.act("recoil", c.dur, c.dir);
        s.emote("heart", c.dur);
        s.step(c.delta);
        for (const float v : {s.lift, s.tilt, s.rot, s.slide, s.squash, s.arm, s.alpha, s.em_pop, s.em_alpha, s.em_t})
            EXPECT_TRUE(std::isfinite(v)) << c.what;
        EXPECT_EQ(s.kind().empty(), c.ended) << c.what;
        // With no time gone, the slide and the glyph's clock must still be exactly zero.
        if (!std::isfinite(c.delta) || c.delta < 0.0f) {
            EXPECT_EQ(s.slide, 0.0f) << c.what;
            EXPECT_EQ(s.em_t, 0.0f) << c.what;
        }
        if (std::isnan(c.dir)) {
            // A recoil goes against its direction, so a negative slide shows that the fallback was
            // +1.
            EXPECT_LT(s.slide, 0.0f) << "a recoil against +1, " << c.what;
        }
    }
}

TEST(StageAction, AGetupFromNeutralOnlySways) {
    // With no fall held there is no pose to ease out, so turn, lift and squash stay at zero. The
    // sway is the same 0.14 as in a getup after a tumble.
    StageAction s;
    s.act("getup", 1.0f);
    s.step(0.5f);
    EXPECT_EQ(s.rot, 0.0f);
    EXPECT_EQ(s.lift, 0.0f);
    EXPECT_EQ(s.squash, 0.0f);
    EXPECT_NEAR(s.tilt, 0.14f, 1e-4f);
}

} // namespace
} // namespace game
