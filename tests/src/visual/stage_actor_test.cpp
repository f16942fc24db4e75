// The paper puppet stepped at 1/60 s with a pinned phase: its gait, sway, lean and turn read from
// the change of its world position, where its body, arm, prints and glyph are drawn, and its
// acting.
#include "src/visual/stage_actor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/frame_recorder.h"
#include "engine/render/texture.h"
#include "tests/support/headless_tree.h"
#include "tests/support/recorded_frame.h"

namespace game {
namespace {

using engine::DrawCommand;
using engine::DrawKind;
using engine::Vec2;

// Frame counts and speeds in the tests follow from this step: 2 px a frame is 2 * 60 = 120 px/s,
// and 30 frames are half a second. A test changes the puppet's position, face or action first and
// then steps the tree, so the next frame is the one that sees the change. Results are read from
// the puppet's getters or from the recorded draw commands.
constexpr double DT = 1.0 / 60.0;

/// A puppet whose sway phase the test sets, so standing puppets sway the same every run.
class PinnedActor : public StageActor {
public:
    PinnedActor() : StageActor("Puppet") {}
    float pinned = 0.0f;
    // The phase is written after the base class has entered, so the pinned value has the last
    // word. It is read only here, so it must be set before the puppet joins the tree; changing it
    // later does nothing until the next enter.
    void on_enter() override {
        StageActor::on_enter();
        _phase = pinned;
    }
    Vec2 last_print() const { return _last_print; }
};

class PuppetTest : public test_support::TreeTest {
protected:
    /// A puppet 60 px tall on a 1:2 card (30 px wide) at `at`, entered and stepped once.
    PinnedActor* puppet(Vec2 at = {400.0f, 300.0f}, engine::Node* parent = nullptr) {
        auto made = std::make_unique<PinnedActor>();
        made->tex = engine::Texture::create_headless(100, 200);
        made->position = at;
        // Ownership moves into the tree and the returned pointer is only borrowed. One frame has
        // already run when a test gets it, so speeds measured afterwards start from a known
        // position.
        PinnedActor* p = h.add(std::move(made), parent);
        h.frames(1, DT);
        return p;
    }
    /// Moves the puppet by `step` every frame for `count` frames.
    void walk(StageActor* p, Vec2 step, int count) {
        for (int i = 0; i < count; ++i) {
            // The move comes before the step, so each frame sees exactly one `step` of travel and
            // the speed is step / DT.
            p->position += step;
            h.frames(1, DT);
        }
    }
    std::vector<DrawCommand> drawn(const char* name = "Puppet") {
        engine::FrameRecorder rec;
        test_support::record(tree, rec);
        std::vector<DrawCommand> out;
        // The commands are copied by value because the recorder is local and ends with this call.
        for (const DrawCommand* c : test_support::commands_of(rec, name))
            out.push_back(*c);
        return out;
    }
    // Strokes are told apart by their width, compared with a small tolerance because it is a
    // float. A negative width counts every command of that kind.
    static int count(const std::vector<DrawCommand>& cmds, DrawKind kind, float width = -1.0f) {
        int n = 0;
        for (const DrawCommand& c : cmds)
            if (c.kind == kind && (width < 0.0f || std::abs(c.width - width) < 1e-4f)) ++n;
        return n;
    }
};

TEST_F(PuppetTest, TheFirstFrameStandsStillWhereverItWasPut) {
    // A start far from the origin matters: a speed measured from (0, 0) would show up here as 900
    // * 60 = 54000 px/s.
    PinnedActor* p = puppet({900.0f, 50.0f});
    EXPECT_EQ(p->velocity().x, 0.0f);
    EXPECT_EQ(p->velocity().y, 0.0f);
    walk(p, {2.0f, 0.0f}, 1);
    EXPECT_NEAR(p->velocity().x, 120.0f, 1e-2f);
}

TEST_F(PuppetTest, ItSwaysOnlyAtRestAndHopsOncePerStep) {
    PinnedActor* p = puppet();
    float sway = 0.0f, bob = 0.0f;
    for (int i = 0; i < 90; ++i) {
        h.frames(1, DT);
        sway = std::max(sway, std::abs(p->sway()));
        bob = std::max(bob, std::abs(p->bob()));
    }
    // The peaks are sampled once a frame and can fall between two samples, hence the tolerances.
    EXPECT_NEAR(sway, StageActor::SWAY_AMP, 2e-3f);
    EXPECT_NEAR(bob, StageActor::SWAY_BOB, 0.05f);

    // 120 px/s: 2 px a frame, one step per 14 px, a full 5-px hop at the middle of each step.
    float top = 0.0f;
    // The gait counts steps and keeps growing, so the distance walked is checked against this
    // starting value.
    const float gait0 = p->gait();
    for (int i = 0; i < 42; ++i) {
        walk(p, {2.0f, 0.0f}, 1);
        EXPECT_EQ(p->sway(), 0.0f);
        EXPECT_EQ(p->bob(), 0.0f);
        top = std::max(top, p->gait_lift());
    }
    // 42 frames of 2 px are 84 px, or 6 steps of 14 px. Losing the first moving frame would leave
    // 82 / 14 = 5.86, far outside the tolerance.
    EXPECT_NEAR(p->gait() - gait0, 84.0f / StageActor::STEP_LEN, 1e-3f) << "the first moving frame walks too";
    // The middle of a step is at 7 px but the samples fall at 6 and 8 px, so the highest one seen
    // may lie a little under the full lift.
    EXPECT_NEAR(top, StageActor::GAIT_LIFT, 0.2f);

    // Half-way into a step it stops: the step ends at once and the hop with it.
    walk(p, {1.5f, 0.0f}, 2);
    // The 3 px just walked leave 3 / 14 = 0.21 of a step open. Without an open step the check
    // after the stop would pass even if nothing had been ended.
    ASSERT_GT(p->gait() - std::floor(p->gait()), 0.05f);
    h.frames(1, DT);
    EXPECT_EQ(p->gait(), std::floor(p->gait()));
    EXPECT_EQ(p->gait_lift(), 0.0f);
}

TEST_F(PuppetTest, SpeedingUpToTheRightLeansTheTopBack) {
    struct Case {
        float dx; // px a frame from standing
        float sign;
    };
    for (const Case c : {Case{3.0f, -1.0f}, Case{-3.0f, 1.0f}}) {
        PinnedActor* p = puppet();
        walk(p, {c.dx, 0.0f}, 1);
        // Multiplying by the expected sign lets one comparison serve both directions.
        EXPECT_GT(p->lean() * c.sign, 0.0f) << c.dx;
        EXPECT_LE(std::abs(p->lean()), StageActor::LEAN_MAX);
        // Two seconds at an unchanged speed give the lean time to die away, since it answers to
        // the change of speed and not to the speed itself.
        walk(p, {c.dx, 0.0f}, 120);
        EXPECT_NEAR(p->lean(), 0.0f, 1e-3f) << "steady walking stands straight";
        p->free_later();
    }
}

TEST_F(PuppetTest, ATurnFlipsHalfWaySettlesAndIgnoresRepeats) {
    PinnedActor* p = puppet();
    p->face_to(-1.0f);
    int frames = 0;
    bool flipped_early = false;
    // The cap of 30 frames makes a turn that never ends fail the count below instead of hanging
    // the test.
    while (p->turning() && frames < 30) {
        p->face_to(-1.0f); // asked again every frame: the same turn goes on
        if (p->flip_progress() < 0.5f) p->face_to(1.0f); // the old side while the face still shows it: nothing
        h.frames(1, DT);
        ++frames;
        if (p->flip_progress() < 0.5f && p->face != 1.0f) flipped_early = true;
        if (p->flip_progress() >= 0.5f) {
            EXPECT_EQ(p->face, -1.0f);
        }
    }
    EXPECT_FALSE(flipped_early);
    // 0.18 s is 10.8 frames, so the turn ends on the 11th. A turn restarted by the repeated calls
    // would run on to the cap.
    EXPECT_EQ(frames, 11) << "0.18 s at 1/60 s";
    EXPECT_EQ(p->face, -1.0f);
    EXPECT_GT(p->settle(), 0.0f) << "the settle wobble starts as the turn ends";
    h.frames(6, DT);
    EXPECT_EQ(p->settle(), 0.0f);

    p->face_to(0.0f);
    p->face_to(-1.0f);
    EXPECT_FALSE(p->turning()) << "no sign, or the side it already faces";
    p->face = 1.0f; // set directly: at once, no card turn, no wobble
    h.frames(1, DT);
    EXPECT_FALSE(p->turning());
    EXPECT_EQ(p->settle(), 0.0f);
    // A positive x part of the x axis means the card is drawn unmirrored.
    EXPECT_GT(p->body_transform().x.x, 0.0f);
}

TEST_F(PuppetTest, FaceIsTheWayItLooksOnScreen) {
    struct Case {
        bool art_faces_left;
        float face;
        bool mirrored;
    };
    // The card is mirrored exactly when the side the art was drawn facing differs from the side
    // asked for.
    for (const Case c : {Case{false, 1.0f, false}, Case{false, -1.0f, true}, Case{true, 1.0f, true},
                         Case{true, -1.0f, false}}) {
        PinnedActor* p = puppet();
        p->art_faces_left = c.art_faces_left;
        p->face = c.face;
        h.frames(1, DT);
        EXPECT_EQ(p->body_transform().x.x < 0.0f, c.mirrored) << c.art_faces_left << " " << c.face;
        p->free_later();
    }
}

TEST_F(PuppetTest, ATumbleLiesDownAboutThePivotTheSameWayWhateverTheFacing) {
    for (const float face : {1.0f, -1.0f}) {
        PinnedActor* p = puppet();
        p->face = face;
        p->act("tumble", 0.3f, 1.0f);
        // 30 frames are 0.5 s, longer than the 0.3 s tumble, so what is measured is the held end
        // pose.
        h.frames(30, DT);
        ASSERT_TRUE(p->stage().lying());
        const engine::Affine2 t = p->body_transform();
        // The card's own frame has its origin at the feet and y pointing down, so the head of a
        // 60-px puppet is at y = -60.
        const Vec2 head = t.xform(Vec2{0.0f, -60.0f});
        const Vec2 feet = t.xform(Vec2{0.0f, 0.0f});
        EXPECT_LT(head.x, -10.0f) << "direction +1 topples to the left on screen, face " << face;
        EXPECT_GT(feet.x, 30.0f) << "the feet swing out the other way, face " << face;
        // The point 0.65 of the height up (as squashed) stays put but for the 14-px sink.
        const float sy = (1.0f - 0.3f * 0.35f);
        // The transform squashes the height by sy = 0.895, so the point is divided by it first: 39
        // / 0.895 = 43.6 px up the card lands 39 px up once squashed. With the sink, the expected
        // y is -39 + 14 = -25.
        const Vec2 pivot = t.xform(Vec2{0.0f, -StageActor::PIVOT_UP * 60.0f / sy});
        EXPECT_NEAR(pivot.x, 0.0f, 1.0f);
        EXPECT_NEAR(pivot.y, -StageActor::PIVOT_UP * 60.0f + 14.0f, 2.0f);
        p->free_later();
    }
}

TEST_F(PuppetTest, TheArmShowsOnlyWhileItSwings) {
    PinnedActor* p = puppet();
    EXPECT_EQ(count(drawn(), DrawKind::LINE, 5.0f), 0) << "no arm between acts";
    p->act("wave", 1.0f);
    float lo = 1.0f, hi = -1.0f;
    int with_arm = 0;
    for (int i = 0; i < 60; ++i) {
        h.frames(1, DT);
        const float a = p->stage().arm;
        lo = std::min(lo, StageActor::arm_angle(a));
        hi = std::max(hi, StageActor::arm_angle(a));
        const int lines = count(drawn(), DrawKind::LINE, 2.2f); // the ink down the arm
        // The arm is left out when its swing is within 0.01 of zero, so a wave can lose it for a
        // frame as it passes through the middle. That is why the total below asks for more than 40
        // of the 60 frames.
        EXPECT_EQ(lines, std::abs(a) > 0.01f ? 1 : 0) << i;
        with_arm += lines;
    }
    EXPECT_GT(with_arm, 40);
    EXPECT_LE(hi, 0.44f);
    EXPECT_GT(hi, 0.4f) << "a nearly full swing up at the start";
    EXPECT_GT(lo, -0.6f);
    EXPECT_LT(lo, -0.5f) << "and down, smaller as it goes";
    // Two spare frames carry the time clearly past the 1 s wave, whatever the rounding of 60 added
    // steps.
    h.frames(2, DT);
    EXPECT_EQ(count(drawn(), DrawKind::LINE, 5.0f), 0);
}

TEST_F(PuppetTest, TheArmFadesWithTheCard) {
    PinnedActor* p = puppet();
    p->alpha = 0.25f;
    p->act("point", 1.0f);
    h.frames(20, DT);
    for (const DrawCommand& c : drawn())
        if (c.kind == DrawKind::LINE && std::abs(c.width - 5.0f) < 1e-4f) {
            // The arm's own opacity of 0.95 is multiplied by the card's: 0.95 * 0.25 = 0.2375.
            EXPECT_NEAR(c.color.a, 0.95f * 0.25f, 1e-4f);
        }
}

TEST_F(PuppetTest, PrintsStayWhereTheyFellUnderAMovingParent) {
    auto cart = std::make_unique<engine::PlacedNode>("Cart");
    cart->position = {100.0f, 200.0f};
    engine::PlacedNode* parent = h.add(std::move(cart));
    PinnedActor* p = puppet({0.0f, 0.0f}, parent);
    p->print_gap = 20.0f;
    // The path begins with the cart at x = 100, so with a gap of 20 px the prints are due at 120,
    // 140, 160, 180 and 200.
    p->begin_path();
    for (int i = 0; i < 50; ++i) { // the parent carries the puppet 100 px to the right
        parent->position.x += 2.0f;
        h.frames(1, DT);
    }
    // The puppet's own position stays at (0, 0) throughout; a speed read from it would be 0.
    EXPECT_NEAR(p->velocity().x, 120.0f, 1e-2f) << "the walk is read from the world position";
    ASSERT_EQ(p->prints.size(), 5u);
    for (size_t i = 0; i < p->prints.size(); ++i) {
        EXPECT_NEAR(p->prints[i].at.x, 120.0f + 20.0f * static_cast<float>(i), 1e-3f);
        EXPECT_EQ(p->prints[i].at.y, 200.0f);
    }
    // Drawn in the puppet's frame at their world points.
    std::vector<Vec2> discs;
    for (const DrawCommand& c : drawn())
        if (c.kind == DrawKind::IMAGE && c.texture != p->tex) discs.push_back(c.transform.xform(c.rect.center()));
    ASSERT_EQ(discs.size(), 5u);
    // This print fell with the cart at 120 and the cart is now at 200; a print tied to the puppet
    // would have drifted 80 px to the right.
    EXPECT_NEAR(discs[0].x, 120.0f, 1e-2f);
    EXPECT_NEAR(discs[0].y, 200.0f, 1e-2f);
}

TEST_F(PuppetTest, WithoutAPictureOnlyPrintsAndTheGlyphDraw) {
    PinnedActor* p = puppet();
    p->tex = nullptr;
    p->drop_print({400.0f, 300.0f}, StageActor::INK);
    p->emote("bang", 1.0f);
    p->act("wave", 1.0f);
    h.frames(20, DT);
    const auto cmds = drawn();
    EXPECT_EQ(count(cmds, DrawKind::IMAGE), 1) << "the print's stamp, no card";
    EXPECT_EQ(count(cmds, DrawKind::LINE, 5.0f), 0) << "no arm without a card";
    EXPECT_EQ(count(cmds, DrawKind::CIRCLE), 1) << "the exclamation's dot";
    EXPECT_EQ(count(cmds, DrawKind::LINE, 4.2f), 1) << "the exclamation's stroke";
}

TEST_F(PuppetTest, TheGlyphSitsAboveTheHeadUnmirroredAndClearingTheActionTakesItToo) {
    PinnedActor* p = puppet();
    p->face = -1.0f;
    p->act("tumble", 0.2f);
    p->emote("bang", 1.0f);
    // After 0.5 s the 0.2 s tumble is over and held, while the 1 s glyph is still showing.
    h.frames(30, DT);
    for (const DrawCommand& c : drawn()) {
        if (c.kind != DrawKind::LINE || std::abs(c.width - 4.2f) > 1e-4f) continue;
        const Vec2 top = c.transform.xform(c.a);
        const Vec2 bottom = c.transform.xform(c.b);
        EXPECT_LT(top.y, bottom.y) << "upright, not lying with the body";
        EXPECT_NEAR(top.x, 400.0f, 4.0f);
        EXPECT_LT(bottom.y, 300.0f - 60.0f) << "above the head it had standing";
    }
    p->clear_emote();
    h.frames(1, DT);
    EXPECT_TRUE(p->stage().lying()) << "clearing the glyph leaves the fall";
    p->emote("ask");
    p->clear_action();
    // Checked before another frame runs: clearing takes effect at once, for the held fall and the
    // glyph alike.
    EXPECT_FALSE(p->stage().lying());
    EXPECT_EQ(p->stage().em_kind, "");
    h.frames(1, DT);
    EXPECT_EQ(count(drawn(), DrawKind::LINE, 3.0f) + count(drawn(), DrawKind::POLYLINE), 0);
    // With the action gone and the puppet at rest, sway is the only rotation left, so nothing of
    // the tumble remains.
    EXPECT_NEAR(p->body_rotation(), p->sway(), 1e-4f) << "standing again at once";
}

TEST_F(PuppetTest, TheInkRingPulsesBetweenItsBounds) {
    PinnedActor* p = puppet();
    p->ink_ring = 1.0f;
    // Both start outside the expected bounds, so a ring that is never drawn fails the checks at
    // the end. The ring is found by its radius, 0.72 of the 30-px card width, or 21.6 px.
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 60; ++i) {
        h.frames(1, DT);
        for (const DrawCommand& c : drawn())
            if (c.kind == DrawKind::ARC && std::abs(c.radius - 0.72f * 30.0f) < 1e-3f) {
                lo = std::min(lo, c.color.a);
                hi = std::max(hi, c.color.a);
            }
    }
    EXPECT_NEAR(lo, 0.15f, 0.01f);
    EXPECT_NEAR(hi, 0.85f, 0.01f);
}

} // namespace
} // namespace game
