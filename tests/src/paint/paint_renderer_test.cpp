/*
 * Places paint renderers and a camera in a headless scene tree and checks the grid a renderer
 * makes on entering, how brushes, washes and kills reach it, the bytes uploaded for drawing, and
 * the rule that a room out of view is not ticked. Tests either call the renderer directly or run
 * frames, then read the outcome back through the grid, sample() and the textures' version numbers.
 * Relics are held in static run state, which the fixture clears before and after each test. The
 * lookups that find the renderer or medium at a point are covered too.
 */
#include "src/paint/paint_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "src/game/run_state.h"
#include "src/paint/paint_util.h"
#include "tests/support/headless_tree.h"

namespace game {
namespace {

using engine::Vec2;
using R = PaintColor::Reaction;

// With these sizes a room divides evenly into 1152 / 12 = 96 by 648 / 12 = 54 cells.
constexpr float CELL = 12.0f;
constexpr Vec2 ROOM{1152.0f, 648.0f};
// Room width plus gutter is 1152 + 128 = 1280, the width of the view, so the second room starts
// one full view to the right of the first.
constexpr float GUTTER_X = 128.0f;

class PaintRendererTest : public test_support::TreeTest {
protected:
    void SetUp() override { RunState::reset(); }
    void TearDown() override { RunState::reset(); }

    // Position, room size and cell size are set before the node is added, because entering the
    // tree is what builds the grid from them. Moving the node afterwards leaves the grid's origin
    // where it was.
    PaintRenderer* add_renderer(Vec2 at, Vec2 room = ROOM, float cell = CELL) {
        auto r = std::make_unique<PaintRenderer>();
        r->position = at;
        r->room_size = room;
        r->cell_size = cell;
        return h.add(std::move(r));
    }

    // A camera that sees exactly room 0 of a 1280 × 720 view with margins.
    engine::Camera* add_camera(Vec2 at = ROOM * 0.5f) {
        // Centred on room 0, the view spans x from -64 to 1216 and y from -36 to 684. A second
        // room starting at x = 1280 is therefore out of view.
        auto cam = std::make_unique<engine::Camera>();
        cam->position = at;
        return h.add(std::move(cam));
    }
};

TEST_F(PaintRendererTest, EnteringMakesTheGridAndItsDrawing) {
    struct Case {
        Vec2 room;
        float cell;
        CellCoord want;
    };
    // The cell count is rounded up, so a partly covered cell still gets paint: 1153 / 12 is just
    // over 96 and gives 97, and 1000 / 16 = 62.5 gives 63. An empty room still gets one cell each
    // way.
    const Case cases[] = {
        {{1152.0f, 648.0f}, 12.0f, {96, 54}},
        {{1000.0f, 10.0f}, 16.0f, {63, 1}},
        {{0.0f, 0.0f}, 16.0f, {1, 1}},
        {{1153.0f, 648.0f}, 12.0f, {97, 54}},
    };
    for (const Case& c : cases) {
        PaintRenderer* r = add_renderer({40.0f, 30.0f}, c.room, c.cell);
        ASSERT_NE(r->grid(), nullptr);
        EXPECT_EQ(r->grid()->size, c.want) << c.room.x << " x " << c.room.y << " / " << c.cell;
        EXPECT_EQ(r->grid()->cell_size, c.cell);
        EXPECT_EQ(r->grid()->origin, (Vec2{40.0f, 30.0f}));
        EXPECT_EQ(PaintRenderer::grid_size_for(c.room, c.cell), c.want);
    }

    PaintRenderer* r = add_renderer({0.0f, 0.0f});
    EXPECT_TRUE(r->in_group("paint"));
    EXPECT_EQ(r->draw_order, -50);
    ASSERT_EQ(r->child_count(), 1u);
    auto* sprite = dynamic_cast<engine::Sprite*>(r->child(0));
    ASSERT_NE(sprite, nullptr);
    // The texture has one texel per cell, so drawing from the top-left corner at a scale of CELL
    // stretches 96 × 54 texels over the 1152 × 648 room.
    EXPECT_FALSE(sprite->centered);
    EXPECT_EQ(sprite->scale, (Vec2{CELL, CELL}));
    EXPECT_EQ(sprite->texture, r->paint_texture());
    EXPECT_EQ(sprite->material, r->material());
    ASSERT_NE(r->paint_texture(), nullptr);
    EXPECT_EQ(r->paint_texture()->width(), 96);
    EXPECT_EQ(r->paint_texture()->height(), 54);

    const auto& m = *r->material();
    ASSERT_NE(m.uniform("stain_tex"), nullptr);
    EXPECT_EQ(std::get<float>(*m.uniform("stain_on")), 1.0f);
    EXPECT_EQ(std::get<float>(*m.uniform("stain_boost")), 0.0f);
    // The boost is clamped to 0..1 before it reaches the material: 3 arrives as 1 and -1 as 0.
    r->set_stain_boost(3.0f);
    EXPECT_EQ(std::get<float>(*m.uniform("stain_boost")), 1.0f);
    r->set_stain_boost(-1.0f);
    EXPECT_EQ(std::get<float>(*m.uniform("stain_boost")), 0.0f);
}

TEST_F(PaintRendererTest, RendererAtFindsTheRoomOrFallsToTheFirst) {
    // The fallback to the first renderer needs at least one to exist; an empty tree gives null,
    // which callers have to handle.
    EXPECT_EQ(PaintUtil::renderer_at(tree, {10.0f, 10.0f}), nullptr);

    // Something else in the group is passed over, even when it comes first.
    h.spawn<engine::Node>("stranger")->join_group("paint");
    // The game scene: rooms in a row with gutters.
    PaintRenderer* room0 = add_renderer({0.0f, 0.0f});
    // Room 1 covers x from 1280 up to, but not including, 2432.
    PaintRenderer* room1 = add_renderer({ROOM.x + GUTTER_X, 0.0f});
    struct Case {
        Vec2 p;
        PaintRenderer* want;
        const char* what;
    };
    const Case row[] = {
        {{0.0f, 0.0f}, room0, "top-left corner"},
        {{1151.9f, 647.9f}, room0, "just inside the bottom-right corner"},
        {{1152.0f, 100.0f}, room0, "right edge: fallback"},
        {{500.0f, 648.0f}, room0, "bottom edge: fallback"},
        {{1200.0f, 100.0f}, room0, "gutter: fallback"},
        {{1280.0f, 0.0f}, room1, "room 1's corner"},
        {{2431.0f, 600.0f}, room1, "inside room 1"},
        {{2432.0f, 10.0f}, room0, "past room 1: fallback"},
        {{-1.0f, 10.0f}, room0, "left of everything: fallback"},
    };
    for (const Case& c : row)
        EXPECT_EQ(PaintUtil::renderer_at(tree, c.p), c.want) << c.what;

    // The escape corridor: segments that touch; the shared edge belongs to the next one.
    test_support::HeadlessTree corridor;
    // A separate tree keeps the two rooms above out of the search. The segments start at x = 0,
    // 1152 and 2304 with no gutter, so x = 1152 is both the end of the first and the start of the
    // second.
    std::vector<PaintRenderer*> seg;
    for (int i = 0; i < 3; ++i) {
        auto r = std::make_unique<PaintRenderer>();
        r->position = {static_cast<float>(i) * ROOM.x, 0.0f};
        r->room_size = ROOM;
        r->cell_size = CELL;
        seg.push_back(corridor.add(std::move(r)));
    }
    EXPECT_EQ(PaintUtil::renderer_at(corridor.tree(), {1152.0f, 10.0f}), seg[1]);
    EXPECT_EQ(PaintUtil::renderer_at(corridor.tree(), {2303.9f, 10.0f}), seg[1]);
    EXPECT_EQ(PaintUtil::renderer_at(corridor.tree(), {2304.0f, 10.0f}), seg[2]);
}

// A medium with a fixed rectangle. It has to be both a node, so that it can join a group, and a
// RoomMedium, so that the lookup can ask for its rectangle.
class FakeMedium : public engine::Node, public RoomMedium {
public:
    FakeMedium(std::string name, engine::Rect rect) : engine::Node(std::move(name)), _rect(rect) {}
    engine::Rect room_rect() const override { return _rect; }

private:
    engine::Rect _rect;
};

TEST_F(PaintRendererTest, MediumAtTakesTheFirstMediumHoldingThePoint) {
    // Being in the group is not enough: this node has no room rectangle and joins first, yet the
    // lookup passes it over.
    h.spawn<engine::Node>("plain")->join_group("flood_room");
    auto* a = h.spawn<FakeMedium>("a", engine::Rect::from_xywh(0, 0, 100, 50));
    // The rectangles overlap for x from 50 to 100. At x = 60 both hold the point and the earlier
    // one wins; at x = 100 the first has ended, because right and bottom edges are excluded, so
    // the second is found.
    auto* b = h.spawn<FakeMedium>("b", engine::Rect::from_xywh(50, 0, 100, 50));
    a->join_group("flood_room");
    b->join_group("flood_room");
    EXPECT_EQ(PaintUtil::medium_at(tree, {0.0f, 0.0f}, "flood_room"), a);
    EXPECT_EQ(PaintUtil::medium_at(tree, {60.0f, 10.0f}, "flood_room"), a);
    EXPECT_EQ(PaintUtil::medium_at(tree, {100.0f, 10.0f}, "flood_room"), b);
    // Unlike the renderer lookup there is no fallback here: a point outside all the rectangles, or
    // a group without members, gives null.
    EXPECT_EQ(PaintUtil::medium_at(tree, {150.0f, 10.0f}, "flood_room"), nullptr);
    EXPECT_EQ(PaintUtil::medium_at(tree, {10.0f, 50.0f}, "flood_room"), nullptr);
    EXPECT_EQ(PaintUtil::medium_at(tree, {10.0f, 10.0f}, "mirror_floor"), nullptr);
}

TEST_F(PaintRendererTest, OperationsReachTheGrid) {
    PaintRenderer* r = add_renderer({100.0f, 50.0f});
    // Whole cell coordinates map to the cell's centre, half a cell in from its corner: 100 + (0 +
    // 0.5) × 12 = 106. Fractions are kept, so 0.5 lands on the border between two cells at x =
    // 112.
    EXPECT_EQ(r->cell_to_world({0.0f, 0.0f}), (Vec2{106.0f, 56.0f}));
    EXPECT_EQ(r->cell_to_world({2.0f, 3.0f}), (Vec2{130.0f, 92.0f}));
    EXPECT_EQ(r->cell_to_world({0.5f, -0.5f}), (Vec2{112.0f, 50.0f}));
    PaintRenderer* at_zero = add_renderer({ROOM.x + GUTTER_X, 0.0f});
    at_zero->position = {0.0f, 0.0f}; // the grid keeps the origin it was made with
    // Still measured from the old origin: 1280 + 6 = 1286, although the node now stands at zero.
    EXPECT_EQ(at_zero->cell_to_world({0.0f, 0.0f}), (Vec2{1286.0f, 6.0f}));

    const Vec2 p{400.0f, 300.0f};
    r->throw_paint(p, PaintColor::RED);
    EXPECT_GT(r->sample(p).red, 0.9f);
    EXPECT_GT(r->sample(p + Vec2{50.0f, 0.0f}).red, 0.0f) << "default radius 56";
    EXPECT_EQ(r->sample(p + Vec2{70.0f, 0.0f}).red, 0.0f);
    EXPECT_GT(r->terrain_at(p).burn, 0.9f);
    // This point lies up and to the left of the grid's origin at (100, 50). Sampling outside gives
    // zero paint.
    EXPECT_TRUE(r->sample({0.0f, 0.0f}).is_zero()) << "outside the grid";

    r->wash(p, 30.0f, 1.0f);
    EXPECT_LT(r->sample(p).red, 0.05f);

    // A red and yellow pair is held above 1 and read unclamped.
    r->throw_paint({800.0f, 300.0f}, PaintColor::RED);
    r->throw_paint({800.0f, 300.0f}, PaintColor::YELLOW);
    ASSERT_EQ(r->grid()->lock_at(r->grid()->world_to_cell({800.0f, 300.0f})), R::CARAMEL);

    const int chain = r->grid()->chain;
    // The last argument decides whether the kill counts towards the chain; it is left out in the
    // calls below, where the kill does count.
    const int killed = r->kill_region({800.0f, 300.0f}, 30.0f, false);
    EXPECT_GT(killed, 0);
    EXPECT_EQ(r->grid()->chain, chain) << "a kill left out of the chain";
    EXPECT_EQ(r->kill_region({800.0f, 300.0f}, 30.0f), 0) << "only cells newly killed count";
    // On fresh cells the chain grows by two for each cell killed, so ten cells would add 20. The
    // region is 200 px from the earlier one, so none of its cells are dead yet.
    EXPECT_EQ(r->kill_region({600.0f, 300.0f}, 20.0f) * 2 + chain, r->grid()->chain);

    r->set_frozen(true);
    // The same spot is used for both throws. The frozen one must leave it at zero, or the paused
    // check that follows would prove nothing.
    r->throw_paint({200.0f, 500.0f}, PaintColor::BLUE);
    EXPECT_TRUE(r->sample({200.0f, 500.0f}).is_zero()) << "a frozen grid refuses brushes";
    r->set_frozen(false);
    r->set_paused(true);
    r->throw_paint({200.0f, 500.0f}, PaintColor::BLUE);
    EXPECT_GT(r->sample({200.0f, 500.0f}).blue, 0.9f) << "a paused grid takes brushes";
    EXPECT_TRUE(r->grid()->paused);

    // A negative settle time is clamped to zero.
    r->set_caramel_settle(-2.0);
    EXPECT_EQ(r->caramel_settle(), 0.0);
    r->set_caramel_settle(1.5);
    r->set_attach(0.55f);
    r->set_stain_boost(0.4f);
    // A reset clears what happened in the room, meaning its paint, chain and queued reactions, but
    // keeps how it is set up: settle time, stain boost and attach multiplier.
    r->reset();
    EXPECT_TRUE(r->sample({200.0f, 500.0f}).is_zero());
    EXPECT_EQ(r->grid()->chain, 0);
    EXPECT_TRUE(r->queued_reactions().empty());
    EXPECT_EQ(r->caramel_settle(), 1.5);
    EXPECT_EQ(r->stain_boost(), 0.4f);
    EXPECT_EQ(r->grid()->settings().attach_mul, 0.55f);
}

TEST_F(PaintRendererTest, UploadEncoding) {
    struct Case {
        float v;
        std::uint8_t want;
    };
    // Values are clamped to 0..1, scaled by 255 and cut off rather than rounded: 0.5 gives 127.5
    // and becomes 127, 0.3 gives 76.5 and becomes 76. NaN needs its own answer, since converting
    // it to an integer is undefined in C++.
    const Case cases[] = {{0.0f, 0},
                          {0.5f, 127},
                          {1.0f, 255},
                          {1.19f, 255},
                          {0.3f, 76},
                          {-0.2f, 0},
                          {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& c : cases)
        EXPECT_EQ(PaintRenderer::encode_channel(c.v), c.want) << c.v;

    const std::vector<PaintValue> values{{1.19f, 0.5f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.2f, 1.0f, 0.7f}};
    const std::vector<std::uint8_t> dead{0, 1, 0};
    // Filled with 9 so that a byte the encoder fails to write would show up; the dead cell in the
    // middle must have all four of its bytes set to 0.
    std::vector<std::uint8_t> out(12, 9);
    PaintRenderer::encode_texels(values, dead, out);
    EXPECT_EQ(out, (std::vector<std::uint8_t>{255, 127, 0, 255, 0, 0, 0, 0, 51, 255, 178, 255}));
    // The same buffer is used again, so byte 7, the middle cell's alpha, has to change from 0 to
    // 255.
    PaintRenderer::encode_texels(values, {}, out);
    EXPECT_EQ(out[7], 255) << "without a dead mask every cell is living";

    // Through a real grid: a killed cell uploads as a hole, a held cell at full strength.
    PaintGrid g({8, 4}, CELL);
    g.add_paint_world({24.0f, 24.0f}, 40.0f, PaintColor::RED);
    g.add_paint_world({24.0f, 24.0f}, 40.0f, PaintColor::YELLOW);
    g.kill_world({84.0f, 24.0f}, 10.0f);
    std::vector<std::uint8_t> texels(8 * 4 * 4);
    PaintRenderer::encode_texels(g.cells, g.dead_mask(), texels);
    // The point (24, 24) lies in cell (2, 2), as 24 / 12 = 2. Each cell takes four bytes, so its
    // texel starts at four times its index.
    const int held = g.index_of({2, 2});
    ASSERT_GT(g.cells[held].red + g.cells[held].yellow, 1.0f);
    EXPECT_EQ(texels[4 * held + 0], 255);
    EXPECT_EQ(texels[4 * held + 3], 255);
    const int hole = g.index_of(g.world_to_cell({84.0f, 24.0f}));
    ASSERT_NE(g.dead_mask()[hole], 0);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(texels[4 * hole + k], 0) << "byte " << k;
}

TEST_F(PaintRendererTest, RelicSettingsArePushedWhenTheirNumberChanges) {
    add_camera();
    PaintRenderer* r = add_renderer({0.0f, 0.0f});
    PaintRenderer* away = add_renderer({ROOM.x + GUTTER_X, 0.0f});
    // Both grids start from values that differ from the defaults, which makes it visible whether a
    // push took place. Only the first room is in view.
    for (PaintRenderer* each : {r, away}) {
        each->grid()->set_modifiers(2.0f, 2.0f, 0.1f, 1.5f, 0.5f);
        each->grid()->set_rules(1.0, 0.3f, 1.0);
        each->set_attach(0.55f);
    }
    h.frames(1);
    // The stamp starts unset, so the defaults arrive with no relic owned; attach is not a relic's.
    const PaintGrid::Settings& s = r->grid()->settings();
    EXPECT_EQ(s.diffusion_mul, 1.0f);
    EXPECT_EQ(s.lock_life_mul, 1.0f);
    EXPECT_EQ(s.lock_floor_bonus, 0.0f);
    EXPECT_EQ(s.terrain_mul, 1.0f);
    EXPECT_EQ(s.product_life_mul, 1.0f);
    EXPECT_EQ(s.react_delay, 0.0);
    EXPECT_EQ(s.cancel, 0.0f);
    EXPECT_EQ(s.crystal_seconds, 0.0);
    EXPECT_EQ(s.attach_mul, 0.55f);
    EXPECT_EQ(away->grid()->settings().diffusion_mul, 2.0f) << "out of view: nothing pushed yet";

    // Unchanged relics: the grid's own settings are left alone.
    r->grid()->set_modifiers(1.1f, 1.0f, 0.0f, 1.0f, 1.0f);
    h.frames(1);
    EXPECT_EQ(s.diffusion_mul, 1.1f);

    for (const char* kind : {"catalyst", "fuse", "purity", "delay", "cancel", "crystal", "ember"})
        ASSERT_TRUE(RunState::grant(kind));
    // The push happens during the frame, not when a relic is granted. It replaces what is there
    // instead of multiplying it: 1.1 becomes 1.25.
    h.frames(1);
    EXPECT_EQ(s.diffusion_mul, 1.25f);
    EXPECT_EQ(s.lock_life_mul, 1.8f);
    EXPECT_EQ(s.lock_floor_bonus, 0.18f);
    EXPECT_EQ(s.terrain_mul, 1.7f);
    EXPECT_EQ(s.product_life_mul, 0.6f);
    EXPECT_EQ(s.react_delay, 2.0);
    EXPECT_EQ(s.cancel, 0.55f);
    EXPECT_EQ(s.crystal_seconds, 3.0);
    EXPECT_EQ(s.attach_mul, 0.55f);

    r->reset();
    h.frames(1);
    EXPECT_EQ(s.diffusion_mul, 1.25f) << "settings survive a reset";
}

TEST_F(PaintRendererTest, InViewFollowsTheCameraAndZoom) {
    PaintRenderer* r = add_renderer({0.0f, 0.0f});
    EXPECT_TRUE(r->is_in_view()) << "no camera";
    engine::Camera* cam = add_camera();
    struct Case {
        Vec2 at;
        Vec2 zoom;
        bool want;
        const char* what;
    };
    // The view is 1280 × 720 / zoom around the camera.
    const Case cases[] = {
        {{576.0f, 324.0f}, {1.0f, 1.0f}, true, "centred"},
        {{1152.0f + 640.0f, 324.0f}, {1.0f, 1.0f}, false, "touching on the right"},
        {{1151.0f + 640.0f, 324.0f}, {1.0f, 1.0f}, true, "one pixel over the right edge"},
        {{-640.0f, 324.0f}, {1.0f, 1.0f}, false, "touching on the left"},
        {{576.0f, 648.0f + 360.0f}, {1.0f, 1.0f}, false, "touching below"},
        {{1152.0f + 320.0f, 324.0f}, {2.0f, 2.0f}, false, "zoomed in, touching"},
        {{1152.0f + 1280.0f - 1.0f, 324.0f}, {0.5f, 0.5f}, true, "zoomed out, overlapping"},
    };
    for (const Case& c : cases) {
        cam->position = c.at;
        cam->zoom = c.zoom;
        EXPECT_EQ(r->is_in_view(), c.want) << c.what;
    }
}

TEST_F(PaintRendererTest, RoomsOutOfViewWaitUnstepped) {
    engine::Camera* cam = add_camera();
    PaintRenderer* r = add_renderer({ROOM.x + GUTTER_X, 0.0f});
    ASSERT_FALSE(r->is_in_view());
    const Vec2 p{1280.0f + 300.0f, 300.0f};

    // A throw lands at once; its reaction waits in the queue for the room to come into view.
    r->throw_paint(p, PaintColor::RED, 40.0f);
    r->throw_paint(p, PaintColor::YELLOW, 40.0f);
    // The blue disc lies 300 px away from the pair, well beyond both 40 px radii, so it stays out
    // of their reaction.
    r->throw_paint(p + Vec2{300.0f, 0.0f}, PaintColor::BLUE, 40.0f);
    EXPECT_GT(r->sample(p).red, 0.9f);
    ASSERT_FALSE(r->queued_reactions().empty());
    EXPECT_EQ(r->queued_reactions().front().first, R::CARAMEL);
    const int chain = r->grid()->chain;
    ASSERT_GT(chain, 0);

    const auto stain_tex = std::get<std::shared_ptr<engine::Texture>>(*r->material()->uniform("stain_tex"));
    // An upload changes a texture's version, so comparing versions shows whether one took place
    // without reading any pixels.
    const std::uint64_t paint_version = r->paint_texture()->version();
    const std::uint64_t stain_version = stain_tex->version();

    std::vector<int> finished;
    r->grid()->chain_finished.connect(nullptr, [&](int n) { finished.push_back(n); });
    // A full copy of the cells, because the comparison after three seconds must catch the
    // slightest spreading or fading.
    const std::vector<PaintValue> before = r->grid()->cells;
    h.run_for(3.0);
    EXPECT_EQ(r->grid()->cells, before) << "neither spread nor faded";
    EXPECT_EQ(r->grid()->chain, chain);
    EXPECT_TRUE(finished.empty());
    EXPECT_FALSE(r->queued_reactions().empty());
    EXPECT_EQ(r->paint_texture()->version(), paint_version) << "nothing uploaded out of view";
    EXPECT_EQ(stain_tex->version(), stain_version);

    // In view again: one frame's time only, so the chain is still running.
    cam->position = {1280.0f + 576.0f, 324.0f};
    h.frames(1);
    // The idle time equals a single frame, so the three seconds out of view are not made up for.
    // If they were, the chain could end the moment the player walks in.
    EXPECT_NEAR(r->grid()->chain_idle(), test_support::HeadlessTree::FRAME, 1e-9);
    EXPECT_TRUE(finished.empty());
    EXPECT_TRUE(r->queued_reactions().empty()) << "handed on to the products";
    EXPECT_NE(r->paint_texture()->version(), paint_version);
    const std::uint64_t stains_uploaded = stain_tex->version();
    EXPECT_NE(stains_uploaded, stain_version) << "the throws left stains";
    h.frames(2);
    EXPECT_EQ(stain_tex->version(), stains_uploaded) << "stains are uploaded only when they change";
    r->wash(p, 20.0f, 0.1f);
    // Killing counts towards the chain by default, which is why the finished count further down is
    // checked as at least the earlier chain and not as equal to it.
    r->kill_region(p + Vec2{100.0f, 100.0f}, 20.0f);
    h.frames(1);
    EXPECT_NE(stain_tex->version(), stains_uploaded) << "a kill changes the stains";
    h.run_for(3.0);
    ASSERT_FALSE(finished.empty());
    EXPECT_GE(finished.front(), chain);

    // Frozen: in view but unticked.
    r->set_frozen(true);
    // Ticking and uploading are separate: half a second leaves the cells exactly as they were,
    // while the paint texture still gets new versions.
    const std::vector<PaintValue> frozen = r->grid()->cells;
    const std::uint64_t before_frozen = r->paint_texture()->version();
    h.run_for(0.5);
    EXPECT_EQ(r->grid()->cells, frozen);
    EXPECT_NE(r->paint_texture()->version(), before_frozen) << "a frozen room is still drawn";
}

} // namespace
} // namespace game
