// The caramel bomb: its tuning, the caramel it needs under it, its blast and what the blast
// reaches, sugar glass, and its drawing.
#include "src/enemies/caramel_bomb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/frame_recorder.h"
#include "engine/resource/resources.h"
#include "src/fx/camera_fx.h"
#include "src/paint/paint_renderer.h"
#include "src/visual/caramel_bomb_skin.h"
#include "tests/src/environment/product_fixture.h"
#include "tests/support/recorded_frame.h"

namespace product_test {
namespace {

using game::CaramelBomb;
using game::CaramelBombSkin;
using game::PaintValue;

// With no blue at all this floor lets a bomb stand and burn, but stays below the 0.45 of blue that
// sugar glass needs.
constexpr PaintValue CARAMEL{0.8f, 0.8f, 0.0f};
// Caramel with blue enough in it to chill: still caramel, since all three present count as caramel.
constexpr PaintValue CHILLED_CARAMEL{0.8f, 0.8f, 0.5f};
// The bomb stands on the centre of cell (25, 25).
constexpr Vec2 AT{306.0f, 306.0f};

// Each row can be worked out by hand. Bias sets the whole time to 3 + 1.6 × bias seconds, split 60
// to 40 between settling and fuse, and lowers force, damage and base reach as it rises. Saturation
// only scales the reach, from 0.88 at 0 to 1.12 at 1. Bias -1 with saturation 1 gives 1.4 s, so
// 0.84 and 0.56, and a reach of 190 × 1.12 = 212.8.
TEST(CaramelBombTuning, TheMixSetsTimingBlastAndReach) {
    struct Case {
        float bias, saturation;
        double settle, fuse;
        float force, damage, radius;
    };
    const Case cases[] = {
        {-1.0f, 0.0f, 0.84, 0.56, 640.0f, 17.0f, 167.2f},
        {-1.0f, 0.5f, 0.84, 0.56, 640.0f, 17.0f, 190.0f},
        {-1.0f, 1.0f, 0.84, 0.56, 640.0f, 17.0f, 212.8f},
        {0.0f, 0.0f, 1.8, 1.2, 480.0f, 12.0f, 132.0f},
        {0.0f, 0.5f, 1.8, 1.2, 480.0f, 12.0f, 150.0f},
        {0.0f, 1.0f, 1.8, 1.2, 480.0f, 12.0f, 168.0f},
        {1.0f, 0.0f, 2.76, 1.84, 320.0f, 7.0f, 96.8f},
        {1.0f, 0.5f, 2.76, 1.84, 320.0f, 7.0f, 110.0f},
        {1.0f, 1.0f, 2.76, 1.84, 320.0f, 7.0f, 123.2f},
        // Out of range or broken inputs are clamped to the nearest sound mix.
        {3.0f, 7.0f, 2.76, 1.84, 320.0f, 7.0f, 123.2f},
        {0.0f, std::numeric_limits<float>::quiet_NaN(), 1.8, 1.2, 480.0f, 12.0f, 132.0f},
    };
    for (const Case& c : cases) {
        CaramelBomb b;
        b.tune(c.bias, c.saturation);
        const std::string what = fmt("bias %.1f saturation %.1f", c.bias, c.saturation);
        EXPECT_NEAR(b.settle_time, c.settle, 1e-5) << what;
        EXPECT_NEAR(b.fuse_time, c.fuse, 1e-5) << what;
        EXPECT_NEAR(b.blast_force, c.force, 1e-3f) << what;
        EXPECT_NEAR(b.blast_damage, c.damage, 1e-4f) << what;
        EXPECT_NEAR(b.blast_radius, c.radius, 1e-3f) << what;
    }
}

class CaramelBombTest : public ProductTest {
protected:
    void SetUp() override {
        ProductTest::SetUp();
        // Bombs here are made by hand; none grows from the paint on its own.
        game::ProductFactory::install(game::ProductKind::CARAMEL, nullptr);
        r = renderer();
        // No steps: the paint stays exactly as the case sets it; brushes and washes still land.
        r->set_paused(true);
    }
    // Writes the cells directly, not through a brush, so a case can also hold values above 1,
    // which the fade and sugar glass cases rely on to outlast a wash.
    void paint_all(PaintValue v) {
        for (auto& c : r->grid()->cells)
            c = v;
    }
    // The cell must lie on the grid, since its index is used as it comes.
    void paint_cell(game::CellCoord c, PaintValue v) {
        r->grid()->cells[static_cast<std::size_t>(r->grid()->index_of(c))] = v;
    }
    /// A balanced bomb (3 s to its blast, reach 150) at `at`.
    CaramelBomb* bomb(Vec2 at = AT) {
        auto b = std::make_unique<CaramelBomb>();
        b->tune(0.0f, 0.5f);
        b->position = at;
        // The tree owns the bomb from here on and the bomb frees itself in the end, so a test that
        // runs past that point must ask through a handle and not through this pointer.
        return h.add(std::move(b));
    }
    // A node that has asked to be freed can still be reached for a moment, so a handle that
    // resolves is not enough to call the bomb alive.
    bool alive(const engine::Handle<engine::Node>& b) const { return b.get() && !b->is_freeing(); }

    // Borrowed from the tree. The test that frees the renderer must not touch it afterwards.
    game::PaintRenderer* r = nullptr;
};

TEST_F(CaramelBombTest, ItLooksForCaramelAtItsCentreAndFourProbesAndGoesSilentlyWithout) {
    struct Case {
        const char* what;
        game::CellCoord caramel; // the only caramel cell
        bool stays;
    };
    // Cells are 12 px wide, so two cells away is a probe's 24 px. Cell (26, 26) lies 12 px off on
    // both axes and (28, 25) lies 36 px off: both fall between or beyond the five points looked
    // at, which shows that the bomb samples points and does not search an area.
    const Case cases[] = {
        {"under its centre", {25, 25}, true},
        {"24 px right", {27, 25}, true},
        {"24 px left", {23, 25}, true},
        {"24 px below", {25, 27}, true},
        {"24 px above, centre washed clear", {25, 23}, true},
        {"only diagonally beside it", {26, 26}, false},
        {"36 px right", {28, 25}, false},
    };
    for (const Case& c : cases) {
        paint_all({});
        paint_cell(c.caramel, CARAMEL);
        // Only 30 px away, well inside the reach of 150, so a bomb that went off instead of
        // vanishing would show up as a hit.
        FakeBody* enemy = body(AT + Vec2{30.0f, 0.0f});
        engine::Handle<engine::Node> b(bomb());
        // The count of plays runs on through the cases, so each one compares against its own
        // start.
        const int blasts = plays_of("explode");
        h.run_for(0.1);
        EXPECT_TRUE(alive(b)) << c.what << ": the first look comes at 0.2 s";
        h.run_for(0.2);
        EXPECT_EQ(alive(b), c.stays) << c.what;
        if (!c.stays) {
            EXPECT_EQ(plays_of("explode"), blasts) << c.what;
            EXPECT_EQ(game::CameraFx::take(), 0.0f) << c.what;
            EXPECT_EQ(enemy->hits, 0) << c.what;
        }
        // A bomb that found caramel is still here and would carry over into the next case; one
        // that vanished leaves an empty handle. The frame that follows lets both removals take
        // effect.
        if (b.get()) b->free_later();
        enemy->free_later();
        h.frames(1);
    }
}

TEST_F(CaramelBombTest, ABombWashedOutWhileSettlingVanishesAtTheNextLook) {
    paint_all(CARAMEL);
    engine::Handle<engine::Node> b(bomb());
    h.run_for(0.5);
    ASSERT_TRUE(alive(b));
    // A radius of 60 px covers the centre and all four probes at 24 px, so no point is left to
    // keep the bomb. It is 0.5 s old, far from the end of its 1.8 s of settling.
    r->wash(AT, 60.0f, 1.0f);
    h.run_for(0.21);
    EXPECT_FALSE(alive(b));
    EXPECT_EQ(plays_of("explode"), 0);
    EXPECT_FALSE(log.contains("[二阶]"));
}

TEST_F(CaramelBombTest, ItFusesAfterSettlingAndExplodesOnTime) {
    paint_all(CARAMEL);
    CaramelBomb* b = bomb();
    engine::Handle<engine::Node> hb(b);
    FakeBody* enemy = body(AT + Vec2{0.0f, 100.0f});
    // The balanced bomb settles until 1.8 s and burns until 3.0 s, and the stops in this test lie
    // just before or after those moments. At 2.4 s the ratio is (2.4 - 1.8) / 1.2 = 0.5.
    h.run_for(1.75);
    EXPECT_FALSE(b->is_fusing());
    EXPECT_EQ(b->fuse_ratio(), 0.0f);
    h.run_for(0.65); // 2.4 s: half the fuse
    EXPECT_TRUE(b->is_fusing());
    EXPECT_NEAR(b->fuse_ratio(), 0.5f, 0.02f);
    h.run_for(0.55); // 2.95 s
    EXPECT_FALSE(b->has_fired());
    EXPECT_EQ(enemy->hits, 0);
    h.run_for(0.1); // the bomb may already be gone: the blast's wash took its caramel
    EXPECT_EQ(plays_of("explode"), 1);
    EXPECT_EQ(game::CameraFx::take(), 4.0f);
    EXPECT_EQ(enemy->hits, 1);
    EXPECT_TRUE(r->sample(AT).is_zero()) << "the floor is washed clean";
    // From here on only the handle is asked, because the bomb may be freed during this run.
    h.run_for(0.3);
    EXPECT_FALSE(alive(hb)) << "gone once the wash took its caramel";
    EXPECT_EQ(plays_of("explode"), 1) << "once";

    // A bomb whose fuse time is zero burns down the moment it has settled.
    CaramelBomb quick;
    // This bomb never enters the tree and so does not age. Its ratio of 1 comes from the zero fuse
    // alone, which must not end in a division by zero.
    quick.settle_time = 1.0;
    quick.fuse_time = 0.0;
    EXPECT_EQ(quick.fuse_ratio(), 1.0f);
}

TEST_F(CaramelBombTest, TheBlastPushesAndHurtsEnemiesInReachAndNeverTheHeroine) {
    struct Spot {
        const char* what;
        Vec2 off;
        bool hit;
    };
    // The reach of 150 includes the rim itself, and damage does not fall off with distance: the
    // body on the rim takes the full 12. The order matters, as the centre spot is looked up later
    // by its index, 3.
    const Spot spots[] = {
        {"right at the rim", {150.0f, 0.0f}, true},
        {"just past the rim", {151.0f, 0.0f}, false},
        {"on a diagonal", {-60.0f, 80.0f}, true},
        {"exactly at the centre", {0.0f, 0.0f}, true},
    };
    paint_all(CARAMEL);
    std::vector<FakeBody*> bodies;
    for (const Spot& s : spots)
        bodies.push_back(body(AT + s.off));
    FakeBody* heroine = body(AT + Vec2{10.0f, 0.0f}, "player");
    auto* near_barrier = h.spawn<FakeBarrier>();
    // The barriers stand on either side of the same 150 px limit, at 149 and 152.
    near_barrier->position = AT + Vec2{0.0f, -149.0f};
    auto* far_barrier = h.spawn<FakeBarrier>();
    far_barrier->position = AT + Vec2{0.0f, -152.0f};
    bomb();
    h.run_for(3.05);

    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const Spot& s = spots[i];
        EXPECT_EQ(bodies[i]->hits, s.hit ? 1 : 0) << s.what;
        EXPECT_EQ(bodies[i]->damage, s.hit ? 12.0f : 0.0f) << s.what;
        const float d = s.off.length();
        // The push has a fixed strength and points away from the bomb. The offset (-60, 80) is 100
        // long, so it becomes (-288, 384). At the centre there is no direction to divide out, so
        // the wanted push is zero while the hit still counts.
        const Vec2 want = s.hit && d > 0.0f ? s.off / d * 480.0f : Vec2{};
        EXPECT_NEAR(bodies[i]->knockback.x, want.x, 1e-3f) << s.what;
        EXPECT_NEAR(bodies[i]->knockback.y, want.y, 1e-3f) << s.what;
    }
    EXPECT_EQ(bodies[3]->pushes, 0) << "no push without a direction";
    EXPECT_EQ(heroine->hits, 0);
    EXPECT_EQ(heroine->pushes, 0);
    EXPECT_EQ(near_barrier->shattered, 1);
    EXPECT_EQ(far_barrier->shattered, 0);
}

TEST_F(CaramelBombTest, WithoutARendererItExplodesOnTimeAndWashesNothing) {
    // The renderer must be gone before the bomb is made, so that the bomb never finds one. Without
    // paint to look at it keeps its place instead of vanishing for lack of caramel.
    r->free_later();
    h.frames(1);
    FakeBody* enemy = body(AT + Vec2{50.0f, 0.0f});
    CaramelBomb* b = bomb();
    h.run_for(2.9);
    EXPECT_FALSE(b->has_fired());
    // This stops at 3.1 s, after the blast at 3.0 s but before the bomb has faded out, so the
    // plain pointer can still be read.
    h.run_for(0.2);
    EXPECT_TRUE(b->has_fired());
    EXPECT_EQ(enemy->hits, 1);
    EXPECT_FALSE(b->on_second_order("sugar_glass"));
}

TEST_F(CaramelBombTest, AfterTheBlastItFadesOutWhereCaramelSurvives) {
    // Held caramel well above 1 outlives the blast's wash, so the bomb's fade runs its course.
    paint_all({2.0f, 2.0f, 0.0f});
    CaramelBomb* b = bomb();
    engine::Handle<engine::Node> hb(b);
    // The stops follow the fade: 3.02 s is just after the blast, 3.14 s is partway through with
    // the alpha between its two ends, and by 3.34 s the bomb has gone.
    h.run_for(3.02);
    ASSERT_TRUE(b->has_fired());
    h.run_for(0.12);
    ASSERT_TRUE(alive(hb));
    EXPECT_GT(b->modulate.a, CaramelBomb::FADE_ALPHA);
    EXPECT_LT(b->modulate.a, 1.0f);
    h.run_for(0.2);
    EXPECT_FALSE(alive(hb));
}

TEST_F(CaramelBombTest, SugarGlassTakesChilledFloorOnceAndOnlyBeforeTheBlast) {
    struct Case {
        const char* what;
        PaintValue floor;
        const char* tag;
        bool fire_first;
        bool want;
    };
    // The limit of 0.45 on blue is inclusive, hence the pair of rows on either side of it. The
    // last two rows have a floor cold enough and must be refused for the tag or the spent bomb
    // alone.
    const Case cases[] = {
        {"chilled caramel", CHILLED_CARAMEL, "sugar_glass", false, true},
        {"blue 0.45 is chilled", {0.8f, 0.8f, 0.45f}, "sugar_glass", false, true},
        {"blue 0.44 is not", {0.8f, 0.8f, 0.44f}, "sugar_glass", false, false},
        {"another tag", CHILLED_CARAMEL, "flashover", false, false},
        {"already exploded", CHILLED_CARAMEL, "sugar_glass", true, false},
    };
    for (const Case& c : cases) {
        paint_all(c.floor);
        // Without this the line logged by an earlier case would still be found in the cases that
        // expect none.
        log.clear();
        CaramelBomb* b = bomb();
        b->settle_time = 0.0;
        // With no settling either, a zero fuse fires within the single frame below, while 10 s
        // keeps the bomb whole for the question.
        b->fuse_time = c.fire_first ? 0.0 : 10.0;
        // Strong enough to survive the blast's wash, so the exploded bomb is still there to ask.
        if (c.fire_first) paint_all({2.0f, 2.0f, 1.5f});
        h.frames(1);
        ASSERT_EQ(b->has_fired(), c.fire_first) << c.what;
        const int cracks = plays_of("crack");
        EXPECT_EQ(b->on_second_order(c.tag), c.want) << c.what;
        EXPECT_EQ(b->is_brittle(), c.want) << c.what;
        EXPECT_EQ(plays_of("crack") - cracks, c.want ? 1 : 0) << c.what;
        EXPECT_EQ(log.contains("[二阶] 糖玻璃：焦糖被骤冷成脆壳 @ (306, 306)"), c.want) << c.what;
        if (c.want) {
            // The floor is still chilled, so this refusal comes from the bomb having turned
            // brittle already.
            EXPECT_FALSE(b->on_second_order(c.tag)) << c.what << ": once a life";
        }
        b->free_later();
        h.frames(1);
    }
}

TEST_F(CaramelBombTest, ABrittleBombThrowsItsShardsBeforeAnyEnemyIsHit) {
    // The stubs write to the same journal as the bodies, which is what lets the order of shards
    // and hits be compared.
    stub_shards();
    paint_all(CHILLED_CARAMEL);
    auto* host = h.spawn<engine::PlacedNode>("Room");
    // The room is moved off the origin so that local and world positions differ. The bomb's local
    // place is (266, 286), which puts it at (306, 306) in the world; a shard launched from the
    // local position would be caught below.
    host->position = {40.0f, 20.0f};
    auto b = std::make_unique<CaramelBomb>();
    b->tune(0.0f, 0.5f);
    b->position = AT - host->position;
    CaramelBomb* bomb_in_room = h.add(std::move(b), host);
    body(AT + Vec2{40.0f, 0.0f});
    h.frames(1);
    ASSERT_TRUE(bomb_in_room->on_second_order("sugar_glass"));
    h.run_for(3.05);
    ASSERT_EQ(plays_of("explode"), 1);

    // Seven shards and then one hit. Were the blast to hurt first, the hit would stand at the
    // front of the journal.
    ASSERT_EQ(j.size(), 8u);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(j[static_cast<std::size_t>(i)], "shard") << i;
    EXPECT_EQ(j[7], "hit enemy");
    ASSERT_EQ(shards.size(), 7u);
    for (StubShard* s : shards) {
        EXPECT_EQ(s->get_parent(), host) << "into the bomb's parent";
        // A shard has to be added to its parent before it is launched, not after.
        EXPECT_TRUE(s->in_tree_at_launch);
        EXPECT_EQ(s->at, AT);
        EXPECT_EQ(s->speed, 260.0f);
        EXPECT_EQ(s->damage, 7.0f);
        EXPECT_FLOAT_EQ(s->tint.g, 0.74f);
    }
    EXPECT_TRUE(log.contains("[二阶] 糖玻璃碎裂 @ (306, 306) 溅出 7 片"));
}

class CaramelBombSkinTest : public CaramelBombTest {
protected:
    // The commands belong to the one recorder, so a result is good only until the next call.
    std::vector<const engine::DrawCommand*> drawn() {
        test_support::record(h.tree(), _rec);
        return test_support::commands_of(_rec, "CaramelBombSkin");
    }
    // Keeps the order of drawing, which the tests use to tell the shadow from the picture and the
    // fuse from the hexagon by index.
    static std::vector<const engine::DrawCommand*>
    of_kind(const std::vector<const engine::DrawCommand*>& cmds, engine::DrawKind kind) {
        std::vector<const engine::DrawCommand*> out;
        for (const auto* c : cmds)
            if (c->kind == kind) out.push_back(c);
        return out;
    }

private:
    engine::FrameRecorder _rec;
};

TEST_F(CaramelBombSkinTest, NothingWhileSettlingThenTheBombGrowsWithItsFuse) {
    paint_all(CARAMEL);
    CaramelBomb* b = bomb();
    b->settle_time = 1.0;
    b->fuse_time = 1.0;
    h.run_for(0.9);
    EXPECT_TRUE(drawn().empty()) << "a settling bomb shows only as caramel floor";

    struct Stage {
        double until; // 0: the very moment the fuse starts
        bool arc;
    };
    for (const Stage& s : {Stage{0.0, false}, Stage{1.5, true}, Stage{1.98, true}}) {
        // For the first stage the settling time is set to the bomb's present age, so the fuse
        // starts at this very instant with a ratio of exactly 0. Later stages put it back to 1 s
        // and run on to the wanted age: 1.5 s gives 0.5, and 1.98 s stops just short of the blast
        // at 2 s.
        b->settle_time = s.until > 0.0 ? 1.0 : b->age();
        if (s.until > 0.0) h.run_for(s.until - b->age());
        const float p = b->fuse_ratio();
        if (s.until == 0.0) {
            EXPECT_EQ(p, 0.0f);
        }
        const auto cmds = drawn();
        const auto pictures = of_kind(cmds, engine::DrawKind::IMAGE);
        ASSERT_EQ(pictures.size(), 2u) << "shadow and picture at " << s.until;
        const engine::Rect pic = pictures[1]->rect;
        // The height goes from 48 to 66 with the fuse and the width keeps the picture's
        // proportions. At a ratio of 0.5 that is 57 high and about 44 wide.
        EXPECT_NEAR(pic.size.y, 48.0f + 18.0f * p, 1e-3f) << s.until;
        EXPECT_NEAR(pic.size.x, pic.size.y * 492.0f / 638.0f, 1e-3f) << s.until;
        EXPECT_NEAR(pic.position.y + pic.size.y, 0.0f, 1e-4f) << "standing on the origin";
        EXPECT_NEAR(pic.position.x + pic.size.x * 0.5f, 0.0f, 1e-4f);
        const auto arcs = of_kind(cmds, engine::DrawKind::ARC);
        EXPECT_EQ(arcs.size(), s.arc ? 1u : 0u) << s.until;
        if (!arcs.empty()) {
            EXPECT_EQ(arcs[0]->radius, 34.0f);
        }
        EXPECT_EQ(of_kind(cmds, engine::DrawKind::CIRCLE).size(), 1u) << "the glow";
    }
    EXPECT_GT(b->fuse_ratio(), 0.95f);
}

TEST_F(CaramelBombSkinTest, SugarGlassAddsTheHexagonAndAMissingPictureKeepsFuseAndGlow) {
    paint_all(CHILLED_CARAMEL);
    CaramelBomb* b = bomb();
    b->settle_time = 0.0;
    b->fuse_time = 5.0;
    h.run_for(0.5);
    ASSERT_TRUE(b->on_second_order("sugar_glass"));
    auto cmds = drawn();
    const auto arcs = of_kind(cmds, engine::DrawKind::ARC);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_EQ(arcs[1]->radius, 30.0f);
    // An arc is drawn through points, so a closed hexagon needs the first corner again as its
    // seventh.
    EXPECT_EQ(arcs[1]->point_count, 7) << "six sides";
    EXPECT_EQ(of_kind(cmds, engine::DrawKind::CIRCLE).size(), 2u);

    // Where the picture cannot be read the player still sees the fuse and the glow.
    engine::Resources::global().set_data_root(test_env::output_path("no_such_data"));
    // Made only after the data root has changed, so that its skin meets the missing picture.
    CaramelBomb* blind = bomb(AT + Vec2{200.0f, 0.0f});
    blind->settle_time = 0.0;
    blind->fuse_time = 5.0;
    h.run_for(0.5);
    engine::FrameRecorder rec;
    test_support::record(h.tree(), rec);
    std::vector<const engine::DrawCommand*> mine;
    // Both bombs have a skin of the same name in this frame, so the commands are told apart by the
    // skin's parent.
    for (const auto* c : test_support::commands_of(rec, "CaramelBombSkin"))
        if (c->item && c->item->get_parent() == blind) mine.push_back(c);
    EXPECT_EQ(of_kind(mine, engine::DrawKind::IMAGE).size(), 1u) << "the shadow only";
    EXPECT_EQ(of_kind(mine, engine::DrawKind::ARC).size(), 1u);
    EXPECT_EQ(of_kind(mine, engine::DrawKind::CIRCLE).size(), 1u);
}

} // namespace
} // namespace product_test
