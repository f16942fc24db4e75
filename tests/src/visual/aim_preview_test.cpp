// The aim preview on the recording canvas: the arc's dashes and its landing ring, the cone's discs
// and reload arc, the melee reach, the wavering line, the mode priority and the centre marks.
#include "src/visual/aim_preview.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/frame_recorder.h"
#include "tests/support/headless_tree.h"
#include "tests/support/recorded_frame.h"

namespace game {
namespace {

using engine::DrawKind;
using engine::Vec2;

// Each test spawns a preview, sets its fields, records a frame and looks through the draw commands
// by kind, radius and width; those measures are what tells the parts of the drawing apart.
class PreviewTest : public test_support::TreeTest {
protected:
    // Aims right with a range of 300 from a muzzle 20 px above the node, so the landing point is
    // (300, 0) in the node's own space.
    AimPreview* preview() {
        auto* p = h.spawn<AimPreview>();
        p->active = true;
        p->aim_dir = {1.0f, 0.0f};
        p->aim_range = 300.0f;
        p->origin_offset = {0.0f, -20.0f};
        p->tint = {0.2f, 0.4f, 1.0f, 1.0f};
        return p;
    }
    // Uses a new recorder each time, so the list holds one frame. The commands are copied because
    // the recorder is gone when this returns.
    std::vector<engine::DrawCommand> drawn() {
        engine::FrameRecorder rec;
        test_support::record(tree, rec);
        std::vector<engine::DrawCommand> out;
        for (const auto* c : test_support::commands_of(rec, "AimPreview"))
            out.push_back(*c);
        return out;
    }
    // A negative radius matches any size; otherwise the radius must agree to within 0.001.
    static int count(const std::vector<engine::DrawCommand>& cmds, DrawKind kind, float radius = -1.0f) {
        int n = 0;
        for (const auto& c : cmds)
            if (c.kind == kind && (radius < 0.0f || std::abs(c.radius - radius) < 1e-3f)) ++n;
        return n;
    }
};

TEST_F(PreviewTest, TheJugArcRisesSixtyPixelsOverItsChordAndEndsInARingAndACross) {
    AimPreview* p = preview();
    // The chord runs from (0, -20) to (300, 0), so its middle is (150, -10); rising 60 px from
    // there gives y = -70. At the end the rise is back to zero.
    EXPECT_TRUE(p->arc_point({1.0f, 0.0f}, 0.5f).is_equal_approx({150.0f, -70.0f}, 1e-3f));
    EXPECT_TRUE(p->arc_point({1.0f, 0.0f}, 1.0f).is_equal_approx({300.0f, 0.0f}, 1e-3f));
    const auto cmds = drawn();
    std::vector<const engine::DrawCommand*> lines;
    // The width separates the dashes, 2 px, from the strokes of the cross, 1.5 px.
    for (const auto& c : cmds)
        if (c.kind == DrawKind::LINE && c.width == 2.0f) lines.push_back(&c);
    ASSERT_EQ(lines.size(), 13u) << "thirteen dashes";
    EXPECT_TRUE(lines.front()->a.is_equal_approx({0.0f, -20.0f}, 1e-3f)) << "a dash leaves the muzzle";
    EXPECT_FALSE(lines.back()->b.is_equal_approx({300.0f, 0.0f}, 1.0f)) << "a gap reaches the landing point";
    EXPECT_EQ(count(cmds, DrawKind::CIRCLE, 64.0f), 1);
    EXPECT_EQ(count(cmds, DrawKind::ARC, 64.0f), 1);
    int cross = 0;
    // The sum of a stroke's ends is twice its middle, so (600, 0) means centred on the landing
    // point, whatever the stroke's angle or direction.
    for (const auto& c : cmds)
        if (c.kind == DrawKind::LINE && c.width == 1.5f && (c.a + c.b).is_equal_approx({600.0f, 0.0f}, 1e-3f))
            ++cross;
    EXPECT_EQ(cross, 2);
}

TEST_F(PreviewTest, ConesDrawOneLandingDiscPerPelletAndAReloadArc) {
    struct Case {
        float spread, range, radius, reload;
        int discs;
        bool reload_arc;
    };
    const Case cases[] = {{44.0f, 260.0f, 34.0f, 0.0f, 5, false},
                          {60.0f, 235.0f, 22.0f, 1.0f, 6, true},
                          {60.0f, 235.0f, 22.0f, 0.5f, 6, true}};
    for (const Case& c : cases) {
        AimPreview* p = preview();
        p->spread_deg = c.spread;
        p->aim_range = c.range;
        p->splash_radius = c.radius;
        p->reload_ratio = c.reload;
        p->reaction = 4; // the cone never shows a reaction
        const auto cmds = drawn();
        EXPECT_EQ(count(cmds, DrawKind::CIRCLE, c.radius), c.discs) << c.spread;
        // The reload arc lies at 0.86 of the range, 202.1 px for a range of 235, and is expected
        // for a half reload as well as a full one, but not at zero.
        EXPECT_EQ(count(cmds, DrawKind::ARC, 0.86f * c.range) > 0, c.reload_arc);
        EXPECT_EQ(count(cmds, DrawKind::CIRCLE, 6.5f), 0);
        for (const auto& cmd : cmds)
            if (cmd.kind == DrawKind::POLYGON) {
                // The fill fades as the reload ratio grows: alpha 0.1 at 0, 0.069 at 0.5 and 0.038
                // at 1.
                EXPECT_NEAR(cmd.color.a, 0.1f * (1.0f - 0.62f * c.reload), 1e-4f);
            }
        // The old preview must be gone before the next case, or drawn() would gather the commands
        // of both.
        p->free_later();
        h.frames(1);
    }
}

// Sets fields that compete for the drawing and checks which mode wins: melee, then the cone, then
// uncertain, then the plain arc.
TEST_F(PreviewTest, PriorityAndMarks) {
    struct Case {
        bool melee, uncertain;
        float spread;
        int reaction;
        DrawKind landing; // what is drawn at the splash radius
        // Discs of radius 6.5, the centre mark that reaction 4 brings; the cone leaves it out
        // although the reaction is set.
        int void_discs;
    };
    const Case cases[] = {
        {true, false, 44.0f, 4, DrawKind::CIRCLE, 1}, // melee wins over a spread
        {false, true, 44.0f, 4, DrawKind::CIRCLE, 0}, // the cone wins over uncertain
        {false, true, 0.0f, 4, DrawKind::ARC, 1},     // the broken ring, with the void mark
        {false, false, 0.0f, 0, DrawKind::CIRCLE, 0}, // the arc with a cross for no reaction
    };
    for (const Case& c : cases) {
        AimPreview* p = preview();
        p->melee = c.melee;
        p->uncertain = c.uncertain;
        p->spread_deg = c.spread;
        p->reaction = c.reaction;
        p->aim_range = 74.0f;
        p->splash_radius = 58.0f;
        const auto cmds = drawn();
        EXPECT_GE(count(cmds, c.landing, 58.0f), 1);
        EXPECT_EQ(count(cmds, DrawKind::CIRCLE, 6.5f), c.void_discs) << c.melee << c.uncertain << c.spread;
        if (c.uncertain && c.spread == 0.0f) {
            // The broken ring is made of twelve separate arcs, all at the splash radius.
            EXPECT_EQ(count(cmds, DrawKind::ARC, 58.0f), 12);
        }
        p->free_later();
        h.frames(1);
    }
}

TEST_F(PreviewTest, NothingDrawsWhenInactiveOrOutOfReach) {
    AimPreview* p = preview();
    p->active = false;
    EXPECT_TRUE(drawn().empty());
    p->active = true;
    p->aim_range = 1.0f;
    EXPECT_TRUE(drawn().empty());
    // The range goes back to a drawable value, so that the zero direction alone accounts for the
    // empty frame.
    p->aim_range = 300.0f;
    p->aim_dir = {};
    EXPECT_TRUE(drawn().empty());
}

} // namespace
} // namespace game
