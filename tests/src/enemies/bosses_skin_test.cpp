// The four chapter bosses' drawings on the recording canvas: the Queen of Hearts' ring by rage
// and calm with its disc and turning dots; the Red Queen's landing mark on its world point in
// both facings and her checkmate strokes; the cook's shrinking wind-up ring and widening stun
// dots; the flood's breathing foam and its dam bar ahead; the copies each leaves, and a drawing
// on the wrong body drawing nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/frame_recorder.h"
#include "src/visual/cook_boss_skin.h"
#include "src/visual/flood_boss_skin.h"
#include "src/visual/queen_of_hearts_skin.h"
#include "src/visual/red_queen_skin.h"
#include "tests/src/enemies/boss_fixture.h"
#include "tests/support/recorded_frame.h"

namespace enemy_test {
namespace {

using engine::Color;
using engine::DrawCommand;
using engine::DrawKind;
using engine::Vec2;

class BossesSkinTest : public BossTest {
protected:
    std::vector<const DrawCommand*> drawn(const std::string& name, DrawKind kind) {
        // Each frame's recorder is kept, so commands read earlier in a test stay valid.
        _recorders.push_back(std::make_unique<engine::FrameRecorder>());
        test_support::record(tree, *_recorders.back());
        std::vector<const DrawCommand*> out;
        for (const DrawCommand* c : test_support::commands_of(*_recorders.back(), name))
            if (c->kind == kind) out.push_back(c);
        return out;
    }
    static bool same(Color a, Color b) {
        return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
               std::abs(a.a - b.a) < 1e-4f;
    }

private:
    std::vector<std::unique_ptr<engine::FrameRecorder>> _recorders;
};

TEST_F(BossesSkinTest, QueenOfHeartsRingReddensAndWidensWithRageAndCoolsWhenCalm) {
    auto* q = spawn<TestQueen>(MID);
    steps(1);
    struct Case {
        const char* what;
        float rage;
        bool calm;
        float radius;
        Color ring;
        int circles; ///< disc and dots
    };
    const Case cases[] = {
        {"unhurt", 0.0f, false, 30.0f, {0.95f, 0.15f, 0.18f, 0.55f}, 0},
        {"full rage", 1.0f, false, 40.0f, {0.95f, 0.4f, 0.18f, 0.9f}, 0},
        {"calm", 0.0f, true, 30.0f, {0.62f, 0.86f, 1.0f, 1.0f}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        q->rage = c.rage;
        q->_calm = c.calm ? 1.0 : 0.0;
        const auto arcs = drawn("QueenOfHeartsSkin", DrawKind::ARC);
        ASSERT_EQ(arcs.size(), 1u);
        EXPECT_NEAR(arcs[0]->radius, c.radius, 1e-4f);
        EXPECT_TRUE(same(arcs[0]->color, c.ring));
        const auto circles = drawn("QueenOfHeartsSkin", DrawKind::CIRCLE);
        ASSERT_EQ(static_cast<int>(circles.size()), c.circles);
        if (c.calm) {
            EXPECT_NEAR(circles[0]->radius, 27.0f, 1e-4f);
            for (std::size_t i = 1; i < circles.size(); ++i) {
                EXPECT_NEAR(circles[i]->radius, 4.0f, 1e-4f);
                EXPECT_NEAR(circles[i]->a.length(), 16.5f, 1e-3f);
            }
        }
    }
}

TEST_F(BossesSkinTest, RedQueenLandingMarkLiesOnItsWorldPointInBothFacings) {
    recording_heroine(MID + Vec2{-400, 200}); // low on the screen: the perspective is not 1
    for (int facing : {1, -1}) {
        SCOPED_TRACE(facing);
        auto* q = spawn<TestRedQueen>(MID + Vec2{0, 200});
        steps(1);
        q->_charge_left = 0.0f;
        q->_pause = 10.0; // she holds still while the test sets her charge
        q->_stun = 0.0;
        q->velocity = Vec2{static_cast<float>(facing) * 50.0f, 0.0f};
        steps(1);
        ASSERT_EQ(q->face_dir(), facing);
        // A charge to the right, drawn as it is now.
        q->_charge_left = 100.0f;
        q->_charge_dir = {1.0f, 0.0f};
        const auto arcs = drawn("RedQueenSkin", DrawKind::ARC);
        ASSERT_EQ(arcs.size(), 1u);
        const Vec2 landing = q->global_position() + Vec2{260, 0};
        EXPECT_TRUE(arcs[0]->transform.xform(arcs[0]->a).is_equal_approx(landing, 0.5f));
        const auto lines = drawn("RedQueenSkin", DrawKind::LINE);
        ASSERT_EQ(lines.size(), 5u); // the line and four corner strokes
        EXPECT_GT(lines[0]->transform.xform(lines[0]->a).x, q->global_position().x) << "starts ahead of her";
        q->free_later();
        steps(1);
    }
}

TEST_F(BossesSkinTest, RedQueenCheckmateStrokesTurnAroundHerFoot) {
    auto* q = spawn<TestRedQueen>(MID);
    steps(1);
    q->_charge_left = 0.0f;
    q->_stun = 2.0;
    const auto lines = drawn("RedQueenSkin", DrawKind::LINE);
    ASSERT_EQ(lines.size(), 4u);
    for (const DrawCommand* l : lines) {
        EXPECT_NEAR(((l->a + l->b) * 0.5f).length(), 34.0f, 1e-3f);
        EXPECT_TRUE((l->b - l->a).is_equal_approx({12, 12}, 1e-4f));
        EXPECT_TRUE(same(l->color, {1.0f, 0.9f, 0.4f, 0.85f}));
    }
}

TEST_F(BossesSkinTest, CookRingShrinksThroughTheWindUpAndStunDotsWiden) {
    auto* cook = spawn<TestCook>(MID);
    steps(1);
    cook->_volley_t = 100.0;
    cook->_sneeze_t = 100.0;
    struct Case {
        const char* what;
        double windup;
        double stun;
        float ring_r;
        float ring_a;
        float dots_r;
    };
    const Case cases[] = {
        {"wind-up starts", 0.7, 0.0, 15.0f, 0.3f, 0.0f},
        {"wind-up ends", 0.0, 0.0, 9.0f, 0.8f, 0.0f},
        {"just stunned", -1.0, 2.4, 0.0f, 0.0f, 26.0f},
        {"stun running out", -1.0, 0.0001, 0.0f, 0.0f, 36.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cook->_windup = c.windup;
        cook->_stun = c.stun;
        const auto arcs = drawn("CookBossSkin", DrawKind::ARC);
        const auto dots = drawn("CookBossSkin", DrawKind::CIRCLE);
        ASSERT_EQ(arcs.size(), c.ring_r > 0.0f ? 1u : 0u);
        if (!arcs.empty()) {
            EXPECT_NEAR(arcs[0]->radius, c.ring_r, 1e-4f);
            EXPECT_NEAR(arcs[0]->color.a, c.ring_a, 1e-4f);
            EXPECT_TRUE(arcs[0]->a.is_equal_approx({0, -61.2f}, 1e-3f));
        }
        ASSERT_EQ(dots.size(), c.dots_r > 0.0f ? 10u : 0u);
        for (const DrawCommand* d : dots)
            EXPECT_NEAR((d->a - Vec2{0, -66.24f}).length(), c.dots_r, 1e-2f);
    }
}

TEST_F(BossesSkinTest, FloodFoamBreathesWhileSurgingAndTheDamBarStandsAhead) {
    auto* f = spawn<TestFlood>(MID);
    steps(1);
    f->velocity = {};
    // Surging: two rings round its middle.
    f->_tide_t = game::FloodBoss::REST_TIME;
    steps(1);
    ASSERT_TRUE(f->is_surging());
    const auto rings = drawn("FloodBossSkin", DrawKind::ARC);
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_NEAR(rings[0]->radius, game::FloodBossSkin::foam_radius(f->age()), 1e-3f);
    EXPECT_NEAR(rings[1]->radius, 0.7f * rings[0]->radius, 1e-3f);
    EXPECT_NEAR(game::FloodBossSkin::foam_radius(3.0 * 3.14159265 / 8.0), 34.0f, 1e-3f);
    EXPECT_NEAR(game::FloodBossSkin::foam_radius(3.14159265 / 8.0), 50.0f, 1e-3f);
    // Dammed at rest: the bar stands 46 px to its right of the middle.
    f->_dammed = true;
    const auto lines = drawn("FloodBossSkin", DrawKind::LINE);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0]->a.is_equal_approx({46.0f, -25.2f - 16.0f}, 1e-3f));
    EXPECT_TRUE(lines[0]->b.is_equal_approx({46.0f, -25.2f + 16.0f}, 1e-3f));
}

TEST_F(BossesSkinTest, EachLeavesACopyOfItsArtOnItsFootAndIgnoresOtherBodies) {
    struct Case {
        std::string skin;
        float h;
        Vec2 src;
    };
    auto* q = spawn<TestQueen>(MID);
    auto* r = spawn<TestRedQueen>(MID + Vec2{200, 0});
    auto* c = spawn<TestCook>(MID + Vec2{-200, 0});
    auto* f = spawn<TestFlood>(MID + Vec2{0, 150});
    steps(1);
    const std::pair<game::EnemyBase*, Case> bosses[] = {
        {q, {"QueenOfHeartsSkin", 82.0f, {446, 616}}},
        {r, {"RedQueenSkin", 64.0f, {282, 570}}},
        {c, {"CookBossSkin", 72.0f, {671, 958}}},
        {f, {"FloodBossSkin", 60.0f, {1190, 852}}},
    };
    for (const auto& [boss, k] : bosses) {
        SCOPED_TRACE(k.skin);
        ASSERT_NE(boss->skin(), nullptr);
        EXPECT_EQ(boss->skin()->name(), k.skin);
        const game::SkinSnapshot snap = boss->skin()->snapshot();
        if (snap.empty()) continue; // the picture is not built here; the card stands in
        EXPECT_EQ(snap.anchor, game::SkinAnchor::FOOT);
        EXPECT_FLOAT_EQ(snap.h, k.h);
        EXPECT_FLOAT_EQ(snap.src_x, k.src.x);
        EXPECT_FLOAT_EQ(snap.src_y, k.src.y);
    }
    const auto* fs = static_cast<const game::EnemySkin*>(f->skin());
    const engine::Rect art = fs->art_rect(60.0f);
    EXPECT_TRUE(art.position.is_equal_approx({-41.9f, -60.0f}, 0.01f));
    EXPECT_TRUE(art.size.is_equal_approx({83.8f, 60.0f}, 0.01f));
    // A queen's drawing on a guard draws nothing at all.
    TestGuard* g = guard(MID + Vec2{0, -150});
    g->add_child(std::make_unique<game::QueenOfHeartsSkin>())->set_name("StrayQueenSkin");
    steps(1);
    EXPECT_TRUE(drawn("StrayQueenSkin", DrawKind::ARC).empty());
    EXPECT_TRUE(drawn("StrayQueenSkin", DrawKind::IMAGE).empty());
}

} // namespace
} // namespace enemy_test
