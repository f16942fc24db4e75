// The puppet cursor's motion, the codex thumbnails' loops and the discovery flourish's flight.
#include "src/ui/codex_sample.h"
#include "src/ui/unlock_flourish.h"
#include "src/visual/ink_bloom.h"
#include "src/visual/puppet_cursor.h"

#include "engine/core/scene_tree.h"
#include "engine/ui/label.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game {
namespace {

using engine::Vec2;

constexpr double FRAME = 1.0 / 60.0;

// Compares each axis on its own, so the tolerance is per coordinate and not a distance.
void expect_near(Vec2 got, Vec2 want, float tol = 0.01f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
}

TEST(PuppetCursorTest, LongFramesAreCappedAndAStepCoversAtMostThirtyPercent) {
    PuppetCursor p;
    p.tip = {0.0f, 0.0f};
    p.target = {1000.0f, 0.0f};
    // Without the cap, 0.2 s would cover 1 - e^(-3), about 95% of the way, and put the tip near
    // 950. The limit of 30% stops it at 300.
    p.step(0.2);
    EXPECT_NEAR(p.tip.x, 300.0f, 0.01f);
    // A short frame covers 1 - e^(-15 dt) of the way.
    PuppetCursor q;
    q.tip = {0.0f, 0.0f};
    q.target = {100.0f, 0.0f};
    // 1 - e^(-0.15) is about 0.139, well under the 30% limit, so the plain formula decides and the
    // tip moves about 13.9 px.
    q.step(0.01);
    EXPECT_NEAR(q.tip.x, 100.0f * (1.0f - std::exp(-0.15f)), 0.01f);
}

TEST(PuppetCursorTest, WalkingHasHysteresis) {
    PuppetCursor p;
    p.target = p.tip + Vec2{400.0f, 0.0f};
    for (int i = 0; i < 6; ++i) p.step(FRAME);
    EXPECT_TRUE(p.walking());
    // Standing still: she keeps walking until the speed has stayed under 18 px/s for 0.15 s.
    p.target = p.tip;
    // -1 means not seen yet for both times. The loop runs for at most 240 frames, or 4 s.
    double below_since = -1.0, stopped_at = -1.0;
    for (int i = 0; i < 240 && stopped_at < 0.0; ++i) {
        p.step(FRAME);
        const double now = (i + 1) * FRAME;
        // Takes the start of the first frame that ends below the threshold. It is set once only,
        // so the wait is measured from the first slow frame.
        if (below_since < 0.0 && p.velocity().length() < PuppetCursor::WALK_OFF) below_since = now - FRAME;
        if (!p.walking()) stopped_at = now;
    }
    ASSERT_GT(below_since, 0.0);
    // Both instants are known only to the nearest frame, which is why two frames of slack are
    // allowed.
    EXPECT_NEAR(stopped_at - below_since, PuppetCursor::WALK_HOLD, 2 * FRAME);
    // Between 18 and 60 px/s the idle figure stays idle.
    PuppetCursor slow;
    for (int i = 0; i < 120; ++i) {
        // A 60 Hz step covers about 0.22 of the gap, so a lead of 40 / 60 / 0.22, about 3 px,
        // moves her 0.67 px a frame, or 40 px/s. The lead is renewed from the tip each frame to
        // hold that speed.
        slow.target = slow.tip + Vec2{40.0f / 60.0f / 0.22f, 0.0f};
        slow.step(FRAME);
    }
    EXPECT_GT(slow.velocity().length(), PuppetCursor::WALK_OFF);
    EXPECT_LT(slow.velocity().length(), PuppetCursor::WALK_ON);
    EXPECT_FALSE(slow.walking());
}

TEST(PuppetCursorTest, FlipTurnsAtItsMidpointAndWaitsOutItsCooldown) {
    PuppetCursor p;
    ASSERT_EQ(p.facing(), 1);
    p.target = p.tip - Vec2{300.0f, 0.0f};
    int frames = 0;
    while (!p.flipping() && frames < 60) p.step(FRAME), ++frames;
    ASSERT_TRUE(p.flipping());
    // A flip that has begun still reports the old side. The facing changes halfway through, which
    // the next loop times.
    EXPECT_EQ(p.facing(), 1);
    double t = 0.0;
    while (p.facing() == 1 && t < 1.0) p.step(FRAME), t += FRAME;
    EXPECT_NEAR(t, PuppetCursor::FLIP_DUR * 0.5, FRAME + 1e-6);
    // Back to the right at once: no second flip before the cooldown has run out.
    p.target = p.tip + Vec2{600.0f, 0.0f};
    // Starts from t and not from zero, because the cooldown counts from the moment the first flip
    // began.
    double since = t;
    bool flipped_back = false;
    // Stops a frame short of the cooldown, so rounding in the summed time cannot let a permitted
    // flip into the checked span.
    while (since < PuppetCursor::FLIP_CD - FRAME) {
        p.step(FRAME);
        since += FRAME;
        if (p.facing() == 1) flipped_back = true;
    }
    EXPECT_FALSE(flipped_back);
    // One more second is enough for the cooldown to end and for the second flip to pass its
    // midpoint.
    for (int i = 0; i < 60; ++i) p.step(FRAME);
    EXPECT_EQ(p.facing(), 1);
}

TEST(PuppetCursorTest, HopLiftsTheFigureAndLeavesTheRod) {
    PuppetCursor p;
    p.hop();
    const Vec2 rod = p.rod_bottom();
    double t = 0.0;
    float highest = 0.0f;
    double at = 0.0;
    while (t < PuppetCursor::HOP_TIME + 0.05) {
        // Steps of 5 ms place the top of the hop more finely than 60 Hz frames would, which allows
        // the 0.006 s tolerance below.
        p.step(0.005);
        t += 0.005;
        // The y axis points down, so feet above the tip have the smaller y and the lift comes out
        // positive.
        const float lift = p.tip.y - p.feet().y;
        if (lift > highest) highest = lift, at = t;
        expect_near(p.rod_bottom(), rod);
    }
    EXPECT_NEAR(highest, PuppetCursor::HOP_H, 0.05f);
    EXPECT_NEAR(at, PuppetCursor::HOP_TIME * 0.5, 0.006);
    EXPECT_EQ(p.hop_value(), 0.0f);
    expect_near(p.feet(), p.tip);
}

TEST(PuppetCursorTest, WalkingSheLeansIntoHerMotionBothWays) {
    for (float dir : {1.0f, -1.0f}) {
        SCOPED_TRACE(dir);
        PuppetCursor p;
        for (int i = 0; i < 40; ++i) {
            // Keeping the target 12 px ahead moves her about 2.7 px a frame, some 160 px/s, which
            // is well above the 60 px/s that starts a walk.
            p.target = p.tip + Vec2{dir * 12.0f, 0.0f};
            p.step(FRAME);
        }
        ASSERT_TRUE(p.walking());
        ASSERT_EQ(static_cast<float>(p.facing()), dir);
        const Vec2 head = p.figure_transform().xform(Vec2{0.0f, -PuppetCursor::RODUV_H});
        const Vec2 feet = p.figure_transform().xform(Vec2{});
        // Multiplying by dir turns a lean to the left into a positive number, so one check serves
        // both directions.
        EXPECT_GT((head.x - feet.x) * dir, 1.0f) << "the head goes ahead of the feet";
    }
}

TEST(InkBloomTest, RingsGrowFadeAndRunAThirdApart) {
    const InkBloom::Ring r0 = InkBloom::ring_at(0.0, 0, 3, {100.0f, 100.0f});
    EXPECT_FLOAT_EQ(r0.radius, InkBloom::START_R);
    EXPECT_FLOAT_EQ(r0.alpha, 0.78f);
    expect_near(r0.dots[0], {100.0f + 0.94f * 14.0f, 100.0f});
    // Ring 1 of 3 begins a third of the way through its life. Its alpha is 0.78 * (2/3)^1.3, about
    // 0.46.
    const InkBloom::Ring r1 = InkBloom::ring_at(0.0, 1, 3, {});
    EXPECT_NEAR(r1.t, 1.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(r1.alpha, 0.78f * std::pow(2.0f / 3.0f, 1.3f), 1e-5f);
    const InkBloom::Ring late = InkBloom::ring_at(0.999, 0, 3, {});
    EXPECT_NEAR(late.radius, InkBloom::END_R, 0.1f);
    EXPECT_LT(late.alpha, 0.001f);
    InkBloom bloom;
    // One and a quarter periods must leave a phase of 0.25: whole turns are dropped and the
    // remainder is kept.
    bloom.update(InkBloom::PERIOD * 1.25);
    EXPECT_NEAR(bloom.phase(), 0.25, 1e-9);
}

TEST(CodexSampleTest, ShapesAtLoopPositions) {
    struct Case {
        const char* id;
        float k;
        const char* shape;
        Vec2 center;
        float scale;
        float opacity;
    };
    const Vec2 C = CodexSample::C;
    // Each row names one shape at loop position k, with offsets from the centre C. In the tea row,
    // puff1 is already under way at k = 0: its sway of 3 * sin(2π * 0.33) is about 2.6 px, and it
    // stands 1.4 px below C.
    const Case cases[] = {
        {"caramel", 0.0f, "red", C + Vec2{-16.0f, -8.0f}, 1.0f, 1.0f},
        {"caramel", 0.449f, "yellow", C + Vec2{6.0f, 3.0f}, 1.0f, 1.0f},
        {"caramel", 0.6f, "blob", C, 1.05f, 1.0f},
        {"caramel", 0.875f, "ring", C, 1.4f, 0.4f},
        {"void", 0.0f, "dot0", C + Vec2{19.0f, 0.0f}, 1.0f, 1.0f},
        {"void", 0.8f, "dot0", C, 0.3f, 1.0f - 0.2592f}, // its place is checked below
        {"truck", 0.0f, "body", C + Vec2{-22.0f, 0.0f}, 1.0f, 1.0f},
        {"truck", 0.4f, "ring", C, 0.8f, 1.0f},
        {"truck", 0.9f, "body", C + Vec2{-22.0f, 0.0f}, 1.0f, 0.5f},
        {"soak", 0.25f, "drop", C + Vec2{0.0f, -9.0f}, 0.95f, 1.0f},
        {"deadfall", 0.0f, "red", C + Vec2{-20.0f, -12.0f}, 1.0f, 1.0f},
        {"deadfall", 0.6f, "red", C, 1.0f, 1.0f - 0.15625f},
        {"tea", 0.0f, "puff1", C + Vec2{3.0f * std::sin(2.0f * 3.14159265f * 0.33f), 8.0f - 6.6f}, 0.931f, 0.603f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.shape + " k=" + std::to_string(c.k));
        CodexSample s(c.id);
        s.apply(c.k);
        const CodexSample::Shape* sh = s.shape(c.shape);
        ASSERT_NE(sh, nullptr);
        // The void row at k = 0.8 lists C only to fill the column. The dot really stands 3 px
        // away, so comparing the place there would fail.
        if (std::string(c.id) != "void" || c.k == 0.0f) expect_near(sh->center, c.center, 0.02f);
        EXPECT_NEAR(sh->scale.x, c.scale, 0.005f);
        EXPECT_NEAR(sh->opacity, c.opacity, 0.005f);
    }
    // The void's dots spiral in half a turn: at k = 0.8 they stand 3 px from C at angle 0.8π.
    CodexSample v("void");
    v.apply(0.8f);
    // 0.8π is 144 degrees, so the dot stands about 2.4 px to the left of C and 1.8 px below it.
    expect_near(v.shape("dot0")->center, C + Vec2{std::cos(0.8f * 3.14159265f), std::sin(0.8f * 3.14159265f)} * 3.0f, 0.01f);
    for (const char* bare : {"sneeze", "ice", "dyke", "nonsense"}) EXPECT_TRUE(CodexSample(bare).shapes().empty()) << bare;
}

TEST(CodexSampleTest, LoopRestartsAfterItsPeriod) {
    CodexSample a("truck"), b("truck");
    a.update(0.3);
    b.update(1.5);
    // 1.5 s wraps to 0.3 s, so both samples must show the same picture although one of them has
    // gone round.
    EXPECT_NEAR(b.clock(), 0.3, 1e-9);
    expect_near(a.shape("body")->center, b.shape("body")->center);
    EXPECT_EQ(a.min_size(), CodexSample::MIN_SIZE);
}

TEST(UnlockFlourishTest, FlightAtItsTimes) {
    struct Case {
        double t;
        Vec2 center;
        float scale, opacity, label;
    };
    const float e_half = 1.0f - 0.125f; // u = 0.5
    // The first 0.45 s ease out toward (300, 580): at 0.225 s the blob has covered 0.875 of the
    // way and stands at (342.5, 585). The climb then eases in: at 0.675 s it has risen 520 * 0.25
    // = 130 px, to y = 450.
    const Case cases[] = {
        {0.0, {640.0f, 620.0f}, 1.0f, 0.0f, 1.0f},
        {0.225, Vec2{640.0f, 620.0f} + (Vec2{300.0f, 580.0f} - Vec2{640.0f, 620.0f}) * e_half, 1.25f, 1.0f, 0.3f},
        {0.45, {300.0f, 580.0f}, 1.0f, 1.0f, 0.0f},
        {0.675, {300.0f, 580.0f - 520.0f * 0.25f}, 0.65f, 0.5f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        engine::SceneTree tree;
        auto* f = tree.root()->add_child(std::make_unique<UnlockFlourish>());
        f->play({"tea", "vine"});
        EXPECT_EQ(f->blob_color(), UnlockFlourish::color_of("tea"));
        // play() alone does not show the label. It takes a frame to do so, which is why even the
        // row at t = 0 runs a pass.
        EXPECT_EQ(f->label_opacity(), 0.0f);
        if (c.t > 0.0) tree.advance(c.t);
        else tree.run_frame_pass(0.0);
        expect_near(f->blob_center(), c.center, 0.05f);
        EXPECT_NEAR(f->blob_scale(), c.scale, 0.001f);
        EXPECT_NEAR(f->blob_opacity(), c.opacity, 0.001f);
        EXPECT_NEAR(f->label_opacity(), c.label, 0.001f);
        // The two offsets add up to 8 px right of the blob's centre and 22 px above it, and the
        // label keeps that place all through the flight.
        expect_near(f->label_position(), f->blob_center() - Vec2{26.0f, 26.0f} + Vec2{34.0f, 4.0f});
    }
}

TEST(UnlockFlourishTest, RestartsAndRunsThroughAPause) {
    engine::SceneTree tree;
    auto* f = tree.root()->add_child(std::make_unique<UnlockFlourish>());
    f->play({"caramel"});
    tree.advance(0.3);
    // The second play() replaces a flight already 0.3 s old: new colour, clock at zero, and
    // nothing queued behind the first.
    f->play({"soak"});
    EXPECT_EQ(f->blob_color(), UnlockFlourish::color_of("soak"));
    EXPECT_EQ(f->clock(), 0.0);
    tree.run_frame_pass(0.0);
    expect_near(f->blob_center(), UnlockFlourish::RISE);
    tree.set_paused(true);
    // 53 frames are about 0.883 s of a 0.9 s flight. That gives u of about 0.963 and a height near
    // y = 98, just short of the top.
    for (int i = 0; i < 53; ++i) tree.advance(FRAME);
    EXPECT_TRUE(f->playing());
    // 53 frames into the new flight: still climbing toward the top, on time despite the pause.
    const float u = static_cast<float>((53 * FRAME / UnlockFlourish::DURATION - 0.5) / 0.5);
    expect_near(f->blob_center(), {300.0f, 580.0f - 520.0f * u * u}, 0.05f);
    // The 54th frame falls right on the end, where rounding could decide either way. The 55th is
    // clearly past it.
    for (int i = 0; i < 2; ++i) tree.advance(FRAME);
    EXPECT_FALSE(f->playing());
    EXPECT_FALSE(f->blob_visible());
    EXPECT_FALSE(f->label()->visible);
    f->play({});
    EXPECT_EQ(f->blob_color(), UnlockFlourish::DEFAULT_COLOR);
    EXPECT_EQ(UnlockFlourish::color_of("nonsense"), UnlockFlourish::DEFAULT_COLOR);
}

} // namespace
} // namespace game
