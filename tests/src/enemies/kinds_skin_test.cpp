// The drawings of the walkers, twins, baby, bird, pawn and piglet on the recording canvas: the
// candle's wax height, glow and snapshot; the servant's ring; the twins' centred copy; the
// baby's faces and a flight at rest; the pawn's lift, landing square, stagger squares and pips;
// the piglet's tint by state and its fuse.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/frame_recorder.h"
#include "engine/render/sprite.h"
#include "src/enemies/candle_man.h"
#include "src/enemies/chess_pawn.h"
#include "src/enemies/nursery_baby.h"
#include "src/enemies/straw_piglet.h"
#include "src/enemies/tinker_twins.h"
#include "src/enemies/water_servant.h"
#include "src/visual/candle_man_skin.h"
#include "src/visual/chess_pawn_skin.h"
#include "src/visual/nursery_baby_skin.h"
#include "src/visual/straw_piglet_skin.h"
#include "src/visual/tinker_twins_skin.h"
#include "tests/src/enemies/kinds_fixture.h"
#include "tests/support/recorded_frame.h"

namespace enemy_test {
namespace {

using engine::DrawCommand;
using engine::DrawKind;
using engine::Vec2;

// Widens access to the pawn's hop and stagger state, so a test can write a pose directly instead
// of steering a real hop to the same instant.
class Pawn : public game::ChessPawn {
public:
    using ChessPawn::_blocked;
    using ChessPawn::_hop_dir;
    using ChessPawn::_hop_left;
    using ChessPawn::_stagger;
};
class Servant : public game::WaterServant {
public:
    using WaterServant::_ring;
};
// `_soaked` is writable here because the drawing has to be checked with soaked and red paint set
// independently of each other.
class Piglet : public game::StrawPiglet {
public:
    using StrawPiglet::_soaked;
};

class KindsSkinTest : public KindsTest {
protected:
    // Each call replaces `_recorder`, so command pointers from an earlier call must not be used
    // once a new frame is drawn. No step is run here: values a test wrote just before the call are
    // the ones drawn.
    std::vector<const DrawCommand*> drawn(const std::string& name) {
        _recorder = std::make_unique<engine::FrameRecorder>();
        test_support::record(tree, *_recorder);
        return test_support::commands_of(*_recorder, name);
    }
    // Keeps the draw order of `cmds`, which the tests rely on when they take `rects[0]` as the
    // landing square or `images[1]` as the art.
    static std::vector<const DrawCommand*> of_kind(const std::vector<const DrawCommand*>& cmds, DrawKind k) {
        std::vector<const DrawCommand*> out;
        for (const DrawCommand* c : cmds)
            if (c->kind == k) out.push_back(c);
        return out;
    }

private:
    // Owns the latest recording, so it has to outlive the pointers handed out by `drawn`.
    std::unique_ptr<engine::FrameRecorder> _recorder;
};

TEST_F(KindsSkinTest, CandleBurnsDownWithItsGlowOnTheWick) {
    auto* c = spawn<game::CandleMan>({300, 324});
    steps(1);
    auto* skin = static_cast<game::CandleManSkin*>(c->skin());
    ASSERT_NE(skin->glow(), nullptr);
    struct Case {
        float hp;
        float h;
        float glow_y;
    };
    // Both rows put the glow 4 px below the top of the wax: 52 - 4 = 48 and 19.76 - 4 = 15.76,
    // negative because y grows downward. At almost no hp the wax still keeps 0.38 of its full
    // height (52 * 0.38 = 19.76).
    for (const Case& k : {Case{32, 52, -48}, Case{0.001f, 19.76f, -15.76f}}) {
        c->hp = k.hp;
        steps(1);
        EXPECT_NEAR(skin->glow_center().y, k.glow_y, 0.01f);
        // `position` is the sprite's corner, so half its size, 48 px each way, is added to reach
        // the centre.
        const Vec2 centre = skin->glow()->position + Vec2{48, 48};
        EXPECT_TRUE(centre.is_equal_approx({0, k.glow_y}, 0.01f))
            << "the sprite is centred, not hung by its corner";
        EXPECT_NEAR(skin->snapshot().h, k.h, 0.01f);
    }
    // Setting either argument to 0 dims the glow but never puts it out: 0.35 for the first, 0.45
    // for the second, against 1 with both at 1.
    EXPECT_NEAR(game::CandleManSkin::glow_intensity(0, 1), 0.35f, 1e-5f);
    EXPECT_NEAR(game::CandleManSkin::glow_intensity(1, 1), 1.0f, 1e-5f);
    EXPECT_NEAR(game::CandleManSkin::glow_intensity(1, 0), 0.45f, 1e-5f);
}

TEST_F(KindsSkinTest, ServantRingGrowsAsItFades) {
    auto* s = spawn<Servant>({300, 324});
    steps(1);
    struct Case {
        float ring;
        int arcs;
        float radius;
    };
    // The first two radii fit 14 + 60 * (1 - ring): 14 at 1 and 44 at 0.5. At 0 no arc may be
    // drawn at all, so its radius of 0 is only a filler that is not compared.
    for (const Case& k : {Case{1.0f, 1, 14}, Case{0.5f, 1, 44}, Case{0.0f, 0, 0}}) {
        s->_ring = k.ring;
        const auto arcs = of_kind(drawn("WaterServantSkin"), DrawKind::ARC);
        ASSERT_EQ(static_cast<int>(arcs.size()), k.arcs);
        if (k.arcs) {
            EXPECT_NEAR(arcs[0]->radius, k.radius, 1e-3f);
        }
    }
}

TEST_F(KindsSkinTest, TwinsLeaveACentredCopyOfTheirWidth) {
    auto* t = spawn<game::TinkerTwins>({300, 324});
    steps(1);
    const game::SkinSnapshot snap = t->skin()->snapshot();
    // Stops here on an empty snapshot, whose anchor and height would say nothing about the copy.
    ASSERT_FALSE(snap.empty());
    EXPECT_EQ(snap.anchor, game::SkinAnchor::MIDDLE);
    EXPECT_NEAR(snap.h, 44.06f, 0.01f);
}

TEST_F(KindsSkinTest, BabyFaceFollowsItsMood) {
    auto* b = spawn<game::NurseryBaby>({300, 324});
    steps(1);
    struct Case {
        game::PaintValue paint;
        Vec2 velocity;
        int circles;
        int lines;
        int arcs;
    };
    const Case cases[] = {
        {{}, {}, 2, 0, 0},                // calm: two eyes
        {{0, 0, 0.9f}, {}, 0, 8, 0},      // asleep: shut eyes, three marks of two strokes
        {{0.9f, 0, 0}, {}, 3, 0, 2},      // crying: eyes, mouth, two wails
        {{0, 0.9f, 0}, {50, 0}, 2, 3, 0}, // flying: wide eyes and three strokes behind
        {{0, 0.9f, 0}, {}, 2, 0, 0},      // flying at rest: no strokes, no NaN
    };
    for (const Case& c : cases) {
        b->paint = c.paint;
        // The mood is worked out from the paint during a step, so one must pass before drawing.
        // Velocity is written afterwards, since the step may set its own.
        steps(1);
        b->velocity = c.velocity;
        const auto cmds = drawn("NurseryBabySkin");
        SCOPED_TRACE(std::string(b->mood()));
        EXPECT_EQ(of_kind(cmds, DrawKind::CIRCLE).size(), static_cast<size_t>(c.circles));
        EXPECT_EQ(of_kind(cmds, DrawKind::LINE).size(), static_cast<size_t>(c.lines));
        EXPECT_EQ(of_kind(cmds, DrawKind::ARC).size(), static_cast<size_t>(c.arcs));
        // A stroke with a NaN end would still be counted above, so the ends are checked
        // separately.
        for (const DrawCommand* l : of_kind(cmds, DrawKind::LINE))
            EXPECT_TRUE(std::isfinite(l->a.x) && std::isfinite(l->b.x));
    }
    // Samples an open, half and full blink; the eye must keep a radius of at least 0.3 * 2.2 =
    // 0.66 px.
    for (const float blink : {0.0f, 0.5f, 1.0f})
        EXPECT_GE(game::NurseryBabySkin::calm_eye_radius(blink), 0.3f * 2.2f - 1e-6f);
}

TEST_F(KindsSkinTest, PawnMarksItsHopAndItsBlockedSquares) {
    auto* p = spawn<Pawn>({300, 324});
    steps(1);
    auto* skin = static_cast<game::ChessPawnSkin*>(p->skin());
    // Halfway through a hop to the right: raised 7 px, a landing square of half-size 17 x 0.825.
    p->_hop_dir = {1, 0};
    // 64 of the hop's 128 px remain, a progress of 0.5, where `lift_at` gives the full 7 px.
    p->_hop_left = 64.0f;
    p->_blocked = 1;
    p->_stagger = 0.0;
    p->velocity = {};
    auto cmds = drawn("ChessPawnSkin");
    auto rects = of_kind(cmds, DrawKind::RECT);
    ASSERT_GE(rects.size(), 2u);
    // Twice the half-size: 2 * 17 * 0.825 = 28.05 px. This width also keeps the square out of the
    // pip count below.
    EXPECT_NEAR(rects[0]->rect.size.x, 2.0f * 17.0f * 0.825f, 1e-3f);
    const Vec2 land = skin->ground_point(p->global_position() + Vec2{128, 0});
    EXPECT_TRUE(rects[0]->rect.center().is_equal_approx(land, 1e-3f)) << "on its world point";
    EXPECT_NEAR(game::ChessPawnSkin::lift_at(0.5f), 7.0f, 1e-4f);
    EXPECT_EQ(game::ChessPawnSkin::lift_at(0.0f), 0.0f);
    // Pips: one filled and three hollow.
    int filled = 0, hollow = 0;
    // Pips are picked out by their exact 5 px width. An outline 1 px wide counts as hollow,
    // anything else as filled, so `_blocked = 1` gives one filled and three hollow.
    for (const DrawCommand* r : rects)
        if (r->rect.size.x == 5.0f) ++(r->width > 0.0f && r->width == 1.0f ? hollow : filled);
    EXPECT_EQ(filled, 1);
    EXPECT_EQ(hollow, 3);
    // Staggered: four red squares 128 px off in every direction and the pulsing ring.
    p->_hop_left = 0.0f;
    p->_stagger = 1.0;
    p->_blocked = 4;
    // Both lists are refilled, because the new recording replaces the one their pointers came
    // from.
    cmds = drawn("ChessPawnSkin");
    rects = of_kind(cmds, DrawKind::RECT);
    int squares = 0;
    for (const Vec2 d : game::ChessPawn::DIRS) {
        const Vec2 want = skin->ground_point(p->global_position() + d * 128.0f);
        for (const DrawCommand* r : rects)
            if (r->rect.size.x == 30.0f && r->rect.center().is_equal_approx(want, 1e-3f)) {
                ++squares;
                // Counts a direction once even if several rectangles match it, so a total of 4
                // means that every direction has its square.
                break;
            }
    }
    EXPECT_EQ(squares, 4);
    EXPECT_EQ(of_kind(cmds, DrawKind::ARC).size(), 1u);
}

TEST_F(KindsSkinTest, PigletTintFollowsItsState) {
    auto* p = spawn<Piglet>({300, 324});
    steps(1);
    struct Case {
        game::PaintValue paint;
        bool soaked;
        engine::Color tint;
        bool fuse;
    };
    const Case cases[] = {
        {{}, false, engine::Color::white(), false},
        {{0.9f, 0, 0}, false, game::StrawPigletSkin::TRUCK, true},
        {{0.9f, 0, 0.9f},
         true,
         game::StrawPigletSkin::SOAKED,
         true}, // a soaked truck shows blue, still fused
        {{0, 0.9f, 0}, false, engine::Color::white(), false},
    };
    for (const Case& c : cases) {
        // No step follows these writes: it would run the piglet's own rules on the paint, and
        // blue, for one, could change `_soaked` before the frame is drawn.
        p->paint = c.paint;
        p->_soaked = c.soaked;
        const auto cmds = drawn("StrawPigletSkin");
        const auto images = of_kind(cmds, DrawKind::IMAGE);
        ASSERT_GE(images.size(), 2u); // the shadow, then the art (the flash is off)
        const DrawCommand* art = images[1];
        EXPECT_NEAR(art->color.r, c.tint.r, 1e-3f);
        EXPECT_NEAR(art->color.b, c.tint.b, 1e-3f);
        // The fuse goes with the red paint and not with the tint: the soaked row changes colour
        // and keeps its one circle, while the yellow row has none.
        EXPECT_EQ(of_kind(cmds, DrawKind::CIRCLE).size(), c.fuse ? 1u : 0u);
    }
}

} // namespace
} // namespace enemy_test
