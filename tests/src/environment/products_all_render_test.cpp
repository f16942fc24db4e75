// Every reaction product in one painted room, drawn on real GL: a fusing and a brittle bomb, a
// red and a blue fog, a half-burnt vine and a drunk one, a sucking and a collapsed hole, a standing
// and a cracking crystal wall, and shards in their three tints. Each product's box must change
// the picture of the same floor drawn without it; the frame is saved as test-output/products_all.png.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/resource/resources.h"
#include "src/enemies/caramel_bomb.h"
#include "src/environment/ceramic_shard.h"
#include "src/environment/crystal_wall.h"
#include "src/environment/reaction_product.h"
#include "src/environment/tea_fog.h"
#include "src/environment/vine.h"
#include "src/environment/void_hole.h"
#include "src/game/codex.h"
#include "src/game/run_state.h"
#include "src/game/second_order.h"
#include "src/paint/paint_renderer.h"
#include "tests/support/headless_tree.h"
#include "tests/support/log_capture.h"
#include "tests/support/render_fixture.h"
#include "tests/support/test_env.h"

namespace game {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;

constexpr Vec2 ROOM{1152.0f, 648.0f};
// The camera looks at the room's centre, 576, 324, which falls on pixel 640, 360. World point p is
// therefore pixel p + MARGIN.
constexpr Vec2 MARGIN{64.0f, 36.0f};

// Sums the three channel differences and ignores alpha. For channels from 0 to 1 the result runs
// from 0 for equal colours to 3 for black against white.
float distance(Color a, Color b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

// Points are relative to the vine's own position, so the path starts at zero. Seven points with
// step {30, -4} end at {180, -24}.
std::vector<Vec2> line_path(int n, Vec2 step) {
    std::vector<Vec2> p;
    for (int i = 0; i < n; ++i)
        p.push_back(step * static_cast<float>(i));
    return p;
}

// Sets up global state for the picture and puts it back afterwards: the data root, the run, the
// codex and the product makers are shared by the process.
class ProductsAllRender : public test_support::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // Read before the next line replaces it, so that TearDown can restore it.
        _old_root = engine::Resources::global().data_root();
        engine::Resources::global().set_data_root(test_env::build_dir());
        RunState::reset();
        Codex::reset();
        // Only the products placed by hand: the painted floor grows none of its own.
        for (ProductKind k : {ProductKind::CARAMEL, ProductKind::VINE, ProductKind::TEA_FOG, ProductKind::VOID,
                              ProductKind::CRYSTAL})
            ProductFactory::install(k, nullptr);
    }
    void TearDown() override {
        RunState::reset();
        Codex::reset();
        // Takes out the null makers installed in SetUp, so that later tests can grow products from
        // paint again.
        ProductFactory::reset();
        engine::Resources::global().set_data_root(_old_root);
    }
    /// Mean colour of a world-space box.
    static Color box(const engine::Image& img, const Rect& r) {
        // The margin turns world units into pixels. A shard box around 960, 470 with half side 5
        // covers x 1019 to 1029 and y 501 to 511.
        return test_support::mean_color(img, static_cast<int>(r.position.x + MARGIN.x),
                                        static_cast<int>(r.position.y + MARGIN.y),
                                        static_cast<int>(r.position.x + r.size.x + MARGIN.x),
                                        static_cast<int>(r.position.y + r.size.y + MARGIN.y));
    }

private:
    std::string _old_root;
};

// Ties a product to the world-space box it must visibly change. The node pointer is used to hide
// it for the second picture; the tree keeps ownership.
struct Shown {
    const char* name;
    engine::PlacedNode* node;
    Rect box;
};

// half is half the side, so the square measures 2 * half across.
Rect around(Vec2 c, float half) {
    return {c - Vec2{half, half}, {2 * half, 2 * half}};
}

TEST_F(ProductsAllRender, EveryProductShowsInItsOwnSkin) {
    test_support::LogCapture log;
    test_support::HeadlessTree h;
    auto cam = std::make_unique<engine::Camera>();
    cam->position = ROOM * 0.5f;
    h.add(std::move(cam));
    auto made = std::make_unique<PaintRenderer>();
    made->room_size = ROOM;
    made->cell_size = 12.0f;
    // The pointer is taken from add() because made is empty once it has been moved from.
    PaintRenderer* r = h.add(std::move(made));
    h.frames(1);

    // The floor: caramel under the bombs, violet under the fogs, green under the vines, thick
    // yellow and blue under the walls, a dark three-colour pool under each hole.
    const Vec2 FUSING{130, 170}, BRITTLE{300, 170}, RED_FOG{500, 160}, BLUE_FOG{760, 170};
    const Vec2 SUCKING{1010, 170}, BURNT_VINE{70, 450}, DRUNK_VINE{680, 290}, COLLAPSED{470, 470};
    const Vec2 WALL{760, 470}, CRACKING{850, 470};
    const Vec2 SHARDS[3] = {{960, 470}, {1010, 470}, {1060, 470}};
    for (Vec2 p : {FUSING, BRITTLE}) {
        r->throw_paint(p, PaintColor::RED, 60.0f, 1.0f);
        r->throw_paint(p, PaintColor::YELLOW, 60.0f, 1.0f);
    }
    // This colours the floor. The bomb itself is turned brittle further down, by calling
    // on_second_order directly.
    r->throw_paint(BRITTLE, PaintColor::BLUE, 60.0f, 0.5f);
    // The fogs spread past the paint they rose from.
    r->throw_paint(RED_FOG, PaintColor::RED, 44.0f, 0.9f);
    r->throw_paint(RED_FOG, PaintColor::BLUE, 44.0f, 0.4f);
    // The strong and weak colours swap places between the two fogs, matching the opposite biases
    // of -1 and 1 they are tuned with below.
    r->throw_paint(BLUE_FOG, PaintColor::BLUE, 56.0f, 0.9f);
    r->throw_paint(BLUE_FOG, PaintColor::RED, 56.0f, 0.4f);
    // The vine runs 180 px to the right of its foot, so paint centred 90 px along with a radius of
    // 90 lies under its whole length.
    r->throw_paint(BURNT_VINE + Vec2{90, 0}, PaintColor::YELLOW, 90.0f, 0.6f);
    r->throw_paint(BURNT_VINE + Vec2{90, 0}, PaintColor::BLUE, 90.0f, 0.5f);
    r->throw_paint(WALL, PaintColor::YELLOW, 40.0f, 0.9f);
    r->throw_paint(CRACKING, PaintColor::BLUE, 40.0f, 0.9f);
    for (Vec2 p : {SUCKING, COLLAPSED}) {
        r->throw_paint(p, PaintColor::RED, 70.0f, 0.8f);
        r->throw_paint(p, PaintColor::YELLOW, 70.0f, 0.8f);
        r->throw_paint(p, PaintColor::BLUE, 70.0f, 0.8f);
    }
    h.frames(2);
    // Frozen once painted, so that the floor does not drift during the 3.9 s of game time that
    // follow. The comparison at the end needs the same floor with and without the products.
    r->set_frozen(true);

    // Takes any node type and returns a pointer of that same type, so the callers below can query
    // product-specific state without casting.
    auto place = [&h](auto made_node, Vec2 at) {
        made_node->position = at;
        return h.add(std::move(made_node));
    };

    // Phase one: the first hole sucks its 2.6 s and collapses.
    VoidHole* collapsed = place(std::make_unique<VoidHole>(), COLLAPSED);
    h.run_for(2.7);
    ASSERT_TRUE(collapsed->is_collapsed());

    // Phase two: everything else, caught 1.2 s later.
    auto bomb = [&](Vec2 at) {
        auto b = std::make_unique<CaramelBomb>();
        // Settling and fuse together last 2.4 s, so a picture taken 1.2 s after placing finds the
        // bomb still burning.
        b->settle_time = 0.4;
        b->fuse_time = 2.0;
        return place(std::move(b), at);
    };
    CaramelBomb* fusing = bomb(FUSING);
    CaramelBomb* brittle = bomb(BRITTLE);
    auto fog = [&](Vec2 at, float bias) {
        auto f = std::make_unique<TeaFog>();
        f->set_bounds({{0, 0}, ROOM});
        // Bounds and tuning are set before the fog joins the tree, as the vine's tuning and path
        // are below.
        f->tune(bias, 0.8f);
        return place(std::move(f), at);
    };
    TeaFog* red_fog = fog(RED_FOG, -1.0f);
    TeaFog* blue_fog = fog(BLUE_FOG, 1.0f);
    VoidHole* sucking = place(std::make_unique<VoidHole>(), SUCKING);
    auto vine = [&](Vec2 at, std::vector<Vec2> path, float bias) {
        auto v = std::make_unique<Vine>();
        v->tune(bias, 0.5f);
        v->set_path(std::move(path));
        return place(std::move(v), at);
    };
    Vine* burnt = vine(BURNT_VINE, line_path(7, {30, -4}), 0.0f);
    Vine* drunk = vine(DRUNK_VINE, line_path(7, {28, 10}), 1.0f);
    auto wall = [&](Vec2 at) { return place(std::make_unique<CrystalWall>(), at); };
    CrystalWall* standing = wall(WALL);
    CrystalWall* cracking = wall(CRACKING);

    // The runs from here add up to the 1.2 s: 0.2, 0.8, 0.1 and 0.1. Brief states are started
    // late, with the shards launched 0.2 s and the wall cracked 0.1 s before the picture, so that
    // they are still visible in it.
    h.run_for(0.2);
    EXPECT_TRUE(brittle->on_second_order("sugar_glass"));
    burnt->ignite_at(0);
    EXPECT_TRUE(drunk->on_second_order("drunk")) << "the blue fog is near";
    h.run_for(0.8);
    std::vector<CeramicShard*> shards;
    const Color tints[3] = {CeramicShard::DEFAULT_TINT, {0.8f, 0.92f, 1.0f, 1.0f}, SecondOrder::GLASS_TINT};
    for (int i = 0; i < 3; ++i) {
        CeramicShard* s = place(std::make_unique<CeramicShard>(), SHARDS[i]);
        s->set_shard_tint(tints[i]);
        // The boxes below are fixed at the launch points, so the shards have to stay there until
        // the picture is taken.
        s->launch(SHARDS[i], 0.0f, 0.0f);
        shards.push_back(s);
    }
    h.run_for(0.1);
    cracking->crack();
    h.run_for(0.1);

    // These checks make sure each product is in the state its label claims, since a changed box
    // alone would not tell a fusing bomb from a settled one.
    ASSERT_TRUE(fusing->is_fusing());
    EXPECT_FALSE(fusing->has_fired());
    EXPECT_TRUE(brittle->is_brittle());
    EXPECT_FALSE(sucking->is_collapsed());
    EXPECT_GT(burnt->burn_order().size(), 0u);
    EXPECT_TRUE(burnt->is_burnt(0));
    EXPECT_TRUE(drunk->is_drunk());
    EXPECT_FALSE(standing->is_shattered());
    EXPECT_TRUE(cracking->is_shattered());

    // Boxes follow how each product stands on its position. A bomb's box lies above its foot: for
    // y = 170 it spans 108 to 164. A fog's square uses 0.6 of the radius, which puts its corners
    // at about 0.85 of it, still inside the disc. The drunk vine is judged by its first stretch
    // alone.
    const std::vector<Shown> shown{
        {"fusing bomb", fusing, {FUSING - Vec2{20, 62}, {40, 56}}},
        {"brittle bomb", brittle, {BRITTLE - Vec2{20, 62}, {40, 56}}},
        {"red fog", red_fog, around(RED_FOG, red_fog->radius * 0.6f)},
        {"blue fog", blue_fog, around(BLUE_FOG, blue_fog->radius * 0.6f)},
        {"sucking hole", sucking, around(SUCKING, sucking->suction_radius())},
        {"collapsed hole", collapsed, around(COLLAPSED, collapsed->suction_radius())},
        {"burnt vine", burnt, {BURNT_VINE + Vec2{-4, -40}, {190, 56}}},
        {"drunk vine", drunk, {DRUNK_VINE + Vec2{-10, -40}, {40, 56}}},
        {"standing wall", standing, around(WALL, 16)},
        {"cracking wall", cracking, around(CRACKING, 14)},
        {"white shard", shards[0], around(SHARDS[0], 5)},
        {"rose shard", shards[1], around(SHARDS[1], 5)},
        {"glass shard", shards[2], around(SHARDS[2], 5)},
    };

    engine::Image img = render(h.tree());
    ASSERT_FALSE(img.empty());
    ASSERT_TRUE(img.save_png(test_env::output_path("products_all.png")));
    // Hidden rather than removed, and with no game time run in between, so the products are the
    // intended difference between the two pictures.
    for (const Shown& s : shown)
        s.node->visible = false;
    engine::Image bare = render(h.tree());
    ASSERT_FALSE(bare.empty());
    ASSERT_TRUE(bare.save_png(test_env::output_path("products_all_bare.png")));

    for (const Shown& s : shown) {
        // Averaging over the box means a few stray pixels hardly count. The limit of 0.02 is about
        // 5 steps of 255, summed over the three channels.
        const Color with = box(img, s.box);
        const Color without = box(bare, s.box);
        EXPECT_GT(distance(with, without), 0.02f) << s.name << ": " << with.to_hex() << " over " << without.to_hex();
    }
}

} // namespace
} // namespace game
