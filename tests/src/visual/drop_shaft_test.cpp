// The paper well on the recording canvas at the top of the fall, mid-fall, near the landing and
// landed: what it draws within the view, where the seams, edges, props and speed lines are, and
// how everything but the dark fill fades out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/frame_recorder.h"
#include "src/game/drop_intro.h"
#include "src/visual/drop_shaft.h"
#include "tests/support/headless_tree.h"
#include "tests/support/recorded_frame.h"

namespace game {
namespace {

using engine::DrawCommand;
using engine::DrawKind;

class DropShaftTest : public test_support::TreeTest {
protected:
    void SetUp() override {
        cam = h.spawn<engine::Camera>("Camera");
        cam->activate();
        intro = h.spawn<DropIntro>();
        intro->cam = cam;
        intro->start();
    }
    std::vector<const DrawCommand*> shaft_at(double t) {
        while (intro->time() < t) {
            const double left = t - intro->time() + 1e-9;
            h.frames(1, std::min(left, test_support::HeadlessTree::FRAME));
        }
        return test_support::commands_of(test_support::record(tree, rec), "DropShaft");
    }
    static std::vector<const DrawCommand*> of_kind(const std::vector<const DrawCommand*>& cmds, DrawKind k) {
        std::vector<const DrawCommand*> out;
        for (const DrawCommand* c : cmds)
            if (c->kind == k) out.push_back(c);
        return out;
    }

    engine::Camera* cam = nullptr;
    DropIntro* intro = nullptr;
    engine::FrameRecorder rec;
};

TEST_F(DropShaftTest, AtTheTopTheWellStartsAtItsMouthUnderTheDarkFill) {
    const auto cmds = shaft_at(0.0);
    ASSERT_FALSE(cmds.empty());
    // The camera looks at (576, -2276): the view, grown by 80 px, spans y -2716..-1836.
    const DrawCommand* paper = cmds.front();
    ASSERT_EQ(paper->kind, DrawKind::RECT);
    EXPECT_FLOAT_EQ(paper->rect.position.x, 366.0f);
    EXPECT_FLOAT_EQ(paper->rect.size.x, 420.0f);
    EXPECT_FLOAT_EQ(paper->rect.position.y, -2276.0f) << "from the well's top, not above it";
    EXPECT_NEAR(paper->rect.end().y, -1796.0f, 1e-3f) << "to 40 px below the view";
    // Seams at the multiples of 320 inside: -2240 and -1920.
    std::vector<float> seams;
    for (const DrawCommand* c : of_kind(cmds, DrawKind::LINE))
        if (c->width == DropShaft::SEAM_W) seams.push_back(c->a.y);
    EXPECT_EQ(seams, (std::vector<float>{-2240.0f, -1920.0f}));
    // Both torn edges from -2280 (rounded down to the 20-px grid) to the first point past -1776.
    const auto edges = of_kind(cmds, DrawKind::POLYLINE);
    ASSERT_EQ(edges.size(), 2u);
    for (const DrawCommand* e : edges)
        EXPECT_EQ(e->point_count, 27);
    // The hole, then the dark fill over the whole view last.
    bool hole = false;
    for (const DrawCommand* c : of_kind(cmds, DrawKind::CIRCLE))
        if (c->a == engine::Vec2(576.0f, -2306.0f)) hole = true;
    EXPECT_TRUE(hole);
    const DrawCommand* dark = cmds.back();
    ASSERT_EQ(dark->kind, DrawKind::RECT);
    EXPECT_FLOAT_EQ(dark->color.a, 1.0f);
    EXPECT_FLOAT_EQ(dark->color.r, DropShaft::DARK.r);
    EXPECT_NEAR(dark->rect.position.y, -2716.0f, 1e-3f);
    EXPECT_NEAR(dark->rect.size.x, 1440.0f, 1e-3f);
    EXPECT_TRUE(of_kind(cmds, DrawKind::ARC).size() == 1u) << "no prop in view yet: only the hole's ring";
}

TEST_F(DropShaftTest, MidFallShowsOnlyWhatTheViewHolds) {
    const auto cmds = shaft_at(1.75); // she is at y -1475.76, falling at 1134 px/s
    const DrawCommand* paper = cmds.front();
    EXPECT_NEAR(paper->rect.position.y, -1955.76f, 0.01f);
    EXPECT_NEAR(paper->rect.end().y, -995.76f, 0.01f);
    std::vector<float> seams;
    std::vector<const DrawCommand*> speed;
    for (const DrawCommand* c : of_kind(cmds, DrawKind::LINE)) {
        if (c->width == DropShaft::SEAM_W) seams.push_back(c->a.y);
        if (c->width == DropShaft::LINE_W && c->a.x == c->b.x) speed.push_back(c);
    }
    EXPECT_EQ(seams, (std::vector<float>{-1920.0f, -1600.0f, -1280.0f}));
    // The cup (-1806) and the card (-1376) are in view; the clock (-936) and the rose (-456) are not.
    const auto rects = of_kind(cmds, DrawKind::RECT);
    ASSERT_EQ(rects.size(), 2u) << "paper and the card, no dark fill";
    EXPECT_NEAR(rects[1]->rect.position.x + 14.0f, 576.0f + 116.0f, 1e-3f);
    EXPECT_NEAR(rects[1]->rect.position.y + 20.0f, -1376.0f, 1e-3f);
    int cup_arcs = 0;
    for (const DrawCommand* c : of_kind(cmds, DrawKind::ARC))
        if (std::fabs(c->a.y + 1806.0f) < 3.0f) ++cup_arcs;
    EXPECT_EQ(cup_arcs, 2) << "the cup's bowl and handle";
    // Seven full-length speed lines at x 410 + 55 i, each starting inside the lines' span.
    ASSERT_EQ(speed.size(), 7u);
    const float top = -1475.76f - 360.0f - 80.0f;
    for (size_t i = 0; i < speed.size(); ++i) {
        EXPECT_NEAR(speed[i]->a.x, 410.0f + 55.0f * static_cast<float>(i), 1e-3f);
        EXPECT_NEAR(speed[i]->a.y - speed[i]->b.y, 150.0f, 1e-3f);
        EXPECT_GE(speed[i]->a.y, top - 80.0f - 0.01f);
        EXPECT_LT(speed[i]->a.y, top - 80.0f + 880.0f + 160.0f);
        EXPECT_NEAR(speed[i]->color.a, 0.38f, 1e-4f);
    }
}

TEST_F(DropShaftTest, NearTheLandingEverythingButTheFillFadesAndLandedNothingIsLeft) {
    const auto near = shaft_at(2.85);
    const float a = intro->bg_alpha();
    ASSERT_GT(a, 0.05f);
    ASSERT_LT(a, 0.9f);
    ASSERT_FALSE(near.empty());
    EXPECT_NEAR(near.front()->color.a, a, 1e-5f) << "the paper";
    for (const DrawCommand* c : of_kind(near, DrawKind::LINE))
        if (c->width == DropShaft::SEAM_W) {
            EXPECT_NEAR(c->color.a, 0.32f * a, 1e-5f);
        }
    for (const DrawCommand* c : of_kind(near, DrawKind::POLYLINE))
        EXPECT_NEAR(c->color.a, a, 1e-5f);
    // The well ends at the rooms' top edge, whatever the view shows below it, and so do its lines.
    EXPECT_LE(near.front()->rect.end().y, 0.0f);
    int lines = 0;
    for (const DrawCommand* c : of_kind(near, DrawKind::LINE))
        if (c->width == DropShaft::LINE_W && c->a.x == c->b.x && c->a.x > 400.0f && c->a.x < 760.0f) {
            ++lines;
            EXPECT_LE(std::max(c->a.y, c->b.y), 0.0f);
        }
    EXPECT_GT(lines, 0);

    EXPECT_TRUE(shaft_at(3.0).empty()) << "landed: only the room shows";
}

TEST_F(DropShaftTest, DrawsNothingUnderAnyOtherParent) {
    auto* stray = h.spawn<DropShaft>();
    (void)stray;
    test_support::record(tree, rec);
    int from_stray = 0;
    for (const auto& pass : rec.passes())
        for (const DrawCommand& c : pass->canvas.commands())
            if (c.item == stray) ++from_stray;
    EXPECT_EQ(from_stray, 0);
}

} // namespace
} // namespace game
