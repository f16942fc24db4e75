// The drawings of the ranged enemies, their projectiles and the phantom, on the recording canvas:
// the nutcracker's barrel, glow, tint and bar; the ladle's lift, pots and reticle; the pot's ring;
// the shell's scale; the phantom's program values, blink, bar and prints; the projectiles'
// stand-ins without their pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/frame_recorder.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/resource/resources.h"
#include "src/enemies/cheshire_phantom.h"
#include "src/enemies/nutcracker.h"
#include "src/enemies/soup_ladle.h"
#include "src/enemies/thrown_pot.h"
#include "src/enemies/windup_shell.h"
#include "src/visual/cheshire_phantom_skin.h"
#include "src/visual/nutcracker_skin.h"
#include "src/visual/soup_ladle_skin.h"
#include "src/visual/windup_shell_skin.h"
#include "tests/src/enemies/kinds_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/recorded_frame.h"
#include "tests/support/test_env.h"

namespace enemy_test {
namespace {

using engine::DrawCommand;
using engine::DrawKind;
using engine::Vec2;
using game::CheshirePhantomSkin;

// Enemies are put into an exact state by writing their fields, opened here through using
// declarations, and the tree is then drawn into a recorder instead of onto a screen. The checks
// pick the commands of one drawing by its node name and then by kind, and compare sizes, colours
// and points. Where a skin keeps values of its own, update(0.0) must come between writing the
// state and drawing, as it carries the state over without letting time pass. World points are
// checked through each command's transform, so that mirroring and scale are included.
class Nut : public game::Nutcracker {
public:
    using EnemyBase::_face;
    using Nutcracker::_aim;
    using Nutcracker::_charge;
    using Nutcracker::_jammed;
};
class Ladle : public game::SoupLadle {
public:
    using EnemyBase::_face;
    using SoupLadle::_throw_at;
    using SoupLadle::_windup;
};
class Phantom : public game::CheshirePhantom {
public:
    using CheshirePhantom::_footprints;
    using CheshirePhantom::_reveal;
    using CheshirePhantom::_t;
    using EnemyBase::_face;
};

class RangedSkinTest : public KindsTest {
protected:
    // Each call draws the tree into a fresh recorder and drops the previous one. The returned
    // pointers refer to recorded commands, so finish with one result before calling again.
    std::vector<const DrawCommand*> drawn(const std::string& name) {
        _recorder = std::make_unique<engine::FrameRecorder>();
        test_support::record(tree, *_recorder);
        return test_support::commands_of(*_recorder, name);
    }
    // Keeps the order of drawing, which the tests rely on: the bar's back comes before its fill,
    // and the barrel is the last line.
    static std::vector<const DrawCommand*> of_kind(const std::vector<const DrawCommand*>& cmds, DrawKind k) {
        std::vector<const DrawCommand*> out;
        for (const DrawCommand* c : cmds)
            if (c->kind == k) out.push_back(c);
        return out;
    }
    // A missing uniform, or one that is not a float, gives -1. No test here expects that value, so
    // a wrong name or type fails the check instead of throwing from std::get.
    static float uniform(const engine::Material& m, const char* name) {
        const auto* v = m.uniform(name);
        return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : -1.0f;
    }

private:
    std::unique_ptr<engine::FrameRecorder> _recorder;
};

TEST_F(RangedSkinTest, TheNutcrackersBarrelPointsTheTrueWayAndItsGlowGrowsWithTheCharge) {
    auto* n = spawn<Nut>({300, 324});
    steps(1);
    n->velocity = {};
    // The aim stays to the right in both rounds. Facing left mirrors the drawing, so the barrel
    // must be turned back within it to keep pointing right on the screen.
    for (const int face : {1, -1}) {
        SCOPED_TRACE(face);
        n->_face = face;
        n->_aim = {1, 0};
        n->_charge = 0.55; // half charged
        n->skin()->update(0.0);
        const auto cmds = drawn("NutcrackerSkin");
        const auto lines = of_kind(cmds, DrawKind::LINE);
        ASSERT_FALSE(lines.empty());
        // Other lines may come before it, so the barrel is taken as the last one; the width of 7
        // confirms the pick.
        const DrawCommand* barrel = lines.back();
        EXPECT_FLOAT_EQ(barrel->width, 7.0f);
        // On screen the tip lies to the right of the body whichever way it faces.
        const Vec2 tip = barrel->transform.xform(barrel->b) - barrel->transform.xform(barrel->a);
        EXPECT_GT(tip.x, 20.0f);
        const auto circles = of_kind(cmds, DrawKind::CIRCLE);
        ASSERT_EQ(circles.size(), 1u);
        // At half charge the glow has a radius of 5 and its green has dropped by 0.15 from 0.72.
        EXPECT_NEAR(circles[0]->radius, 5.0f, 1e-4f);
        EXPECT_NEAR(circles[0]->color.g, 0.72f - 0.15f, 1e-4f);
    }
}

TEST_F(RangedSkinTest, TheNutcrackersTintAndBarFollowItsState) {
    auto* n = spawn<Nut>({300, 324});
    steps(1);
    struct Case {
        const char* what;
        bool jammed;
        float hp_share;
        float tint_b;
        int bars;
    };
    // bars counts rectangles: the 34 px back and, while hit points remain, the fill over it. At
    // half the fill is 17 px; at zero it is left out, not drawn with no width. Jamming lowers the
    // art's blue from 1.0 to 0.72.
    const Case cases[] = {
        {"full and free", false, 1.0f, 1.0f, 2},
        {"jammed, half", true, 0.5f, 0.72f, 2},
        {"no hit points: only the back", false, 0.0f, 1.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        n->_jammed = c.jammed;
        n->hp = n->max_hp * c.hp_share;
        // Any charge left would add the glow's circle and break the last check of the case.
        n->_charge = 0.0;
        const auto cmds = drawn("NutcrackerSkin");
        const auto images = of_kind(cmds, DrawKind::IMAGE);
        ASSERT_FALSE(images.empty());
        // The last image is the art (the shadow and flash are soft dots drawn as images too).
        bool tinted = false;
        // One image with the expected blue is enough, because the soft dots keep colours of their
        // own.
        for (const DrawCommand* i : images)
            tinted = tinted || std::abs(i->color.b - c.tint_b) < 1e-4f;
        EXPECT_TRUE(tinted);
        const auto rects = of_kind(cmds, DrawKind::RECT);
        ASSERT_EQ(static_cast<int>(rects.size()), c.bars);
        EXPECT_FLOAT_EQ(rects[0]->rect.size.x, 34.0f);
        if (c.bars == 2) {
            EXPECT_NEAR(rects[1]->rect.size.x, 34.0f * c.hp_share, 1e-4f);
        }
        EXPECT_TRUE(of_kind(cmds, DrawKind::CIRCLE).empty()) << "no glow without a charge";
    }
}

TEST_F(RangedSkinTest, TheLadleRaisesItsPotsAndMarksTheLandingOnItsWorldPoint) {
    auto* l = spawn<Ladle>({300, 450});
    steps(1);
    l->velocity = {};
    struct Case {
        const char* what;
        double windup_left;
        int face;
        float lift;
        bool head_pot;
    };
    // The lift runs from 0.35 when the wind-up starts, with 0.6 s left, to 1.0 as it ends. The
    // second row stops a hair above zero, so the wind-up is at its end but not yet over.
    const Case cases[] = {
        {"start of a wind-up, facing right", 0.6, 1, 0.35f, false},
        {"end of a wind-up, facing left", 1e-6, -1, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        l->_windup = c.windup_left;
        l->_face = c.face;
        // A world point up and to the left, so one facing looks towards it and the other away. The
        // reticle has to land on it in both.
        const Vec2 aim = l->global_position() + Vec2{-220, -160};
        l->_throw_at = aim;
        l->skin()->update(0.0);
        const auto cmds = drawn("SoupLadleSkin");
        const auto lines = of_kind(cmds, DrawKind::LINE);
        ASSERT_GE(lines.size(), 3u);
        // The first line's end is given in the drawing's own space: (2.1, -31.1) at a lift of 0.35
        // and (6, -48) at full lift.
        EXPECT_TRUE(lines[0]->b.is_equal_approx(Vec2{0, -22} + Vec2{6, -26} * c.lift, 1e-4f));
        int head = 0;
        for (const DrawCommand* k : of_kind(cmds, DrawKind::CIRCLE))
            head += k->a.is_equal_approx({0, -44}, 1e-4f) ? 1 : 0;
        EXPECT_EQ(head, c.head_pot ? 1 : 0);
        // Ten dashes of radius 30 around the landing point, wherever the drawing scales or mirrors.
        int dashes = 0;
        for (const DrawCommand* k : of_kind(cmds, DrawKind::ARC)) {
            // Arcs of other sizes belong to other parts of the drawing; the radius of 30 picks out
            // the reticle's dashes.
            if (std::abs(k->radius - 30.0f) > 1e-4f) continue;
            ++dashes;
            // Each dash is an arc about the same centre, which the transform must bring back to
            // the world point although the drawing is scaled and, in one case, mirrored.
            EXPECT_TRUE(k->transform.xform(k->a).is_equal_approx(aim, 0.05f));
        }
        EXPECT_EQ(dashes, 10);
    }
    // A landing point on the drawing's own origin shows no reticle.
    l->_throw_at = l->skin()->global_position();
    // The wind-up still has its value from the last case, so the landing point alone makes the
    // dashes disappear.
    l->skin()->update(0.0);
    int dashes = 0;
    for (const DrawCommand* k : of_kind(drawn("SoupLadleSkin"), DrawKind::ARC))
        dashes += std::abs(k->radius - 30.0f) < 1e-4f ? 1 : 0;
    EXPECT_EQ(dashes, 0);
}

TEST_F(RangedSkinTest, APotRingsYellowOnlyOnItsWayHome) {
    game::PaintRenderer* r = paint_room();
    r->set_paused(true);
    // The patch lies halfway between 200 and 600 and about 100 px above the straight line, where
    // the pot's arc passes. Flying through the yellow is what sends it home.
    r->throw_paint({400, 288}, game::PaintColor::YELLOW, 24.0f, 1.0f);
    auto* g = guard({200, 400});
    // The guard is only there as the thrower the pot can return to; dormant, it does not act on
    // its own.
    g->dormant = true;
    auto pot = engine::Handle<game::ThrownPot>(
        game::ThrownPot::lob(*tree.root(), {200, 386}, engine::Handle<engine::PlacedNode>(g), {600, 400}));
    // Counts arcs with the ring's radius of 16 and checks their colour on the way, so a ring of
    // the wrong colour fails even if the count is right.
    auto rings = [&] {
        int n = 0;
        for (const DrawCommand* k : of_kind(drawn("ThrownPotSkin"), DrawKind::ARC)) {
            if (std::abs(k->radius - 16.0f) > 1e-4f) continue;
            EXPECT_NEAR(k->color.r, 0.95f, 1e-4f);
            EXPECT_NEAR(k->color.a, 0.75f, 1e-4f);
            ++n;
        }
        return n;
    };
    // Three steps in, the pot is still on its way out and far from the yellow, so no ring may
    // show.
    steps(3);
    EXPECT_EQ(rings(), 0);
    // The handle is asked first because the pot can be gone after a step. The loop also ends if it
    // lands without turning back, and the check below tells the two apart.
    while (pot.alive() && !pot->is_returning())
        steps(1);
    ASSERT_TRUE(pot.alive());
    EXPECT_EQ(rings(), 1);
}

TEST_F(RangedSkinTest, AShellGrowsLowerOnTheScreenAndIsNeverMirrored) {
    for (const float y : {40.0f, 600.0f}) {
        SCOPED_TRACE(y);
        auto made = std::make_unique<game::WindupShell>();
        made->position = {300, y};
        auto* s = h.add(std::move(made));
        // Launched to the left, where a mirrored drawing would show as a negative x scale, and at
        // 1 px/s, so it hardly leaves the height being tested.
        s->launch({-1, 0}, 1.0f);
        steps(1);
        ASSERT_EQ(s->children().size(), 1u);
        auto* skin = dynamic_cast<game::WindupShellSkin*>(s->children()[0].get());
        ASSERT_NE(skin, nullptr);
        EXPECT_NEAR(skin->scale.x, game::EntitySkin::perspective_at(s->global_position().y), 0.01f);
        EXPECT_GT(skin->scale.x, 0.0f);
        EXPECT_FLOAT_EQ(skin->scale.x, skin->scale.y);
        s->free_later();
        steps(1);
    }
}

TEST_F(RangedSkinTest, ThePhantomsBodyTakesItsRevealItsWoundsAndItsPaint) {
    auto* p = spawn<Phantom>({400, 324});
    steps(1);
    auto* skin = static_cast<CheshirePhantomSkin*>(p->skin());
    ASSERT_NE(skin->body(), nullptr);
    ASSERT_NE(skin->body()->material, nullptr);
    // Fetched once and read in every case: the skin writes its values into this same material, so
    // each update shows through the reference.
    const engine::Material& m = *skin->body()->material;
    EXPECT_EQ(skin->body()->draw_order, -1) << "beneath everything the drawing draws";
    struct Case {
        const char* what;
        float reveal, hp_share;
        double age;
        game::PaintValue paint;
        float alpha, cut;
        bool bar;
    };
    // Half revealed already means full alpha, while hidden leaves 0.06 and no bar. With a quarter
    // of the hit points left, cut is 0.85 * 0.75 = 0.6375. The two wounded rows differ only in
    // age: 0.05 falls in a blink and dims alpha to 0.45, 0.18 falls between blinks.
    const Case cases[] = {
        {"hidden", 0.0f, 1.0f, 0.0, {}, 0.06f, 0.0f, false},
        {"half revealed: fully drawn", 0.5f, 1.0f, 0.0, {0, 0, 0.6f}, 1.0f, 0.0f, true},
        {"a quarter left, blinking", 0.5f, 0.25f, 0.05, {0, 0, 0.6f}, 0.45f, 0.6375f, true},
        {"a quarter left, between blinks", 0.5f, 0.25f, 0.18, {0, 0, 0.6f}, 1.0f, 0.6375f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        p->_reveal = c.reveal;
        p->hp = p->max_hp * c.hp_share;
        p->_t = c.age;
        p->paint = c.paint;
        skin->update(0.0);
        EXPECT_NEAR(uniform(m, "alpha"), c.alpha, 1e-4f);
        EXPECT_NEAR(uniform(m, "cut"), c.cut, 1e-4f);
        EXPECT_NEAR(uniform(m, "soak_amount"), 0.45f * game::PaintColor::strength(c.paint), 1e-4f);
        const auto rects = of_kind(drawn("CheshirePhantomSkin"), DrawKind::RECT);
        EXPECT_EQ(rects.size(), c.bar ? 2u : 0u);
        if (c.bar) {
            // The second rectangle is the fill over a 52 px back, so a quarter of the hit points
            // gives 13 px.
            EXPECT_NEAR(rects[1]->rect.size.x, 52.0f * c.hp_share, 1e-4f);
        }
    }
}

TEST_F(RangedSkinTest, ThePhantomsPrintsLieBehindItOnTheirWorldPointsInBothFacings) {
    auto* p = spawn<Phantom>({400, 324});
    steps(1);
    p->velocity = {};
    const Vec2 print = p->global_position() + Vec2{-40, 6};
    for (const int face : {1, -1}) {
        SCOPED_TRACE(face);
        p->_face = face;
        // One print replaces whatever was left by the step, so the two circles below can only be
        // its outer and inner part.
        p->_footprints = {print};
        p->skin()->update(0.0);
        const auto circles = of_kind(drawn("CheshirePhantomSkin"), DrawKind::CIRCLE);
        ASSERT_EQ(circles.size(), 2u);
        // The outer print sits 4 px (in the drawing's scale) below its point, on its world side.
        const Vec2 at = circles[0]->transform.xform(circles[0]->a);
        // The x must match in both facings. A print placed in the drawing's space without undoing
        // the mirror would come out 40 px in front of the phantom when it faces left.
        EXPECT_NEAR(at.x, print.x, 0.05f);
        EXPECT_NEAR(at.y, print.y + 4.0f * p->skin()->scale.y, 0.05f);
        EXPECT_NEAR(circles[0]->color.a, 0.32f, 1e-4f);
    }
}

TEST_F(RangedSkinTest, WithoutTheirPicturesPotsAndShellsAreOutlinedDiscsToldOnce) {
    test_support::LogCapture log;
    // The data root is global and must be put back at the end, or later tests would find no
    // pictures either. The checks in between are EXPECTs, so a failing one still reaches the
    // restore.
    const std::string root = engine::Resources::global().data_root();
    engine::Resources::global().set_data_root(test_env::scratch_path("no_pictures"));
    // Two of each kind are needed: both must be drawn as discs, yet the missing picture may be
    // logged only once.
    for (int i = 0; i < 2; ++i) {
        game::ThrownPot::lob(*tree.root(), {200.0f + 100.0f * static_cast<float>(i), 300}, {}, {700, 300});
        auto s = std::make_unique<game::WindupShell>();
        s->position = {200.0f + 100.0f * static_cast<float>(i), 500};
        h.add(std::move(s));
    }
    steps(1);
    for (const char* name : {"ThrownPotSkin", "WindupShellSkin"}) {
        SCOPED_TRACE(name);
        const auto cmds = drawn(name);
        EXPECT_TRUE(of_kind(cmds, DrawKind::IMAGE).empty());
        EXPECT_EQ(of_kind(cmds, DrawKind::CIRCLE).size(), 2u);
        EXPECT_EQ(of_kind(cmds, DrawKind::ARC).size(), 2u) << "each disc outlined";
    }
    EXPECT_EQ(log.count_containing("thrown_pot.png，"), 1u);
    EXPECT_EQ(log.count_containing("windup_shell.png，"), 1u);
    engine::Resources::global().set_data_root(root);
}

} // namespace
} // namespace enemy_test
