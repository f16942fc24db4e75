// The heat haze: heat of a cell, the ember list against the plain insertion it stands for on
// random floors, the spacing of embers, and the node following a room's paint, stopping its
// embers, leaving the haze out in touch mode and keeping the haze on the paint in a pan.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/screen_layer.h"
#include "src/fx/heat_fx.h"
#include "src/game/run_state.h"
#include "src/mobile/mobile_env.h"
#include "src/paint/paint_grid.h"
#include "src/paint/paint_renderer.h"
#include "tests/support/headless_tree.h"

namespace game {
namespace {

using engine::Vec2;
using Ember = HeatFx::Ember;

TEST(HeatFxRules, HeatAndEmberAlphaOfACell) {
    struct Case {
        PaintValue v;
        float heat;
        bool hot;
        float alpha;
    };
    // The rows fit a heat of the first value less 0.85 times the others, not below 0: 0.5 - 0.85 *
    // 0.3 = 0.245. The alpha fits 1.4 times the heat, capped at 0.9: 0.33 gives 0.462, while 1.0
    // would give 1.4 and is cut. The hot limit lies between 0.245 and 0.33.
    const Case cases[] = {
        {{0.5f, 0.0f, 0.3f}, 0.245f, false, 0.343f},
        {{1.0f, 0.0f, 0.0f}, 1.0f, true, 0.9f},
        {{0.5f, 0.2f, 0.0f}, 0.33f, true, 0.462f},
        {{0.2f, 0.9f, 0.9f}, 0.0f, false, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(HeatFx::heat_of(c.v), c.heat, 1e-5f);
        EXPECT_EQ(HeatFx::heat_of(c.v) >= HeatFx::HOT_MIN, c.hot);
        EXPECT_NEAR(HeatFx::ember_alpha(c.heat), c.alpha, 1e-5f);
    }
}

// The list as first described: each sample inserted before the first cooler entry, or appended
// while fewer than six are in.
std::vector<Ember> literal_list(const PaintGrid& g) {
    // Positions stay in cell coordinates here, so the result can be compared directly with an
    // ember list made through an identity mapping.
    std::vector<Ember> list;
    // Only every second row and column is sampled, so a floor of 96 by 54 cells gives 48 by 27
    // samples. The row by row order decides which of two equally hot cells comes first.
    for (int row = 0; row < g.size.y; row += 2)
        for (int col = 0; col < g.size.x; col += 2) {
            const float heat = HeatFx::heat_of(g.cells[static_cast<size_t>(g.index_of({col, row}))]);
            if (heat < HeatFx::HOT_MIN) continue;
            const Ember e{Vec2{static_cast<float>(col), static_cast<float>(row)}, heat};
            bool put = false;
            // The strict comparison puts a sample behind entries of the same heat: 0.5, 0.5, 0.9
            // ends as 0.9 followed by the two 0.5 in the order they were met.
            for (size_t k = 0; k < list.size(); ++k)
                if (list[k].heat < heat) {
                    // This insertion takes no notice of the length, so the list can grow past six.
                    // The limit holds back only samples that would go at the end.
                    list.insert(list.begin() + static_cast<std::ptrdiff_t>(k), e);
                    put = true;
                    break;
                }
            if (!put && list.size() < 6) list.push_back(e);
        }
    return list;
}

TEST(HeatFxRules, EmberListMatchesThePlainInsertionOnRandomFloors) {
    // A fixed seed gives the same forty floors on each run, so a floor number in a failure message
    // can be found again.
    std::mt19937 rng(7);
    for (int round = 0; round < 40; ++round) {
        PaintGrid g({96, 54}, 12.0f);
        // Coarse heat steps make many ties; some floors are nearly cold, some hot all over.
        const float hot_share = static_cast<float>(round % 5) * 0.2f + 0.02f;
        std::uniform_real_distribution<float> u(0.0f, 1.0f);
        for (PaintValue& v : g.cells) {
            // The share runs through 0.02, 0.22, 0.42, 0.62 and 0.82 as the rounds go by.
            if (u(rng) > hot_share) continue;
            // Heat comes in sevenths: a draw of 0.5 becomes 4 and then 4/7. Coarse steps are what
            // make the order of ties matter.
            v.red = static_cast<float>(static_cast<int>(u(rng) * 8.0f)) / 7.0f;
            v.blue = u(rng) < 0.3f ? 0.2f : 0.0f;
        }
        // The mapping returns the cell unchanged, to match the coordinates that literal_list()
        // uses.
        const auto got = HeatFx::ember_list(g, [](Vec2 cell) { return cell; });
        EXPECT_EQ(got, literal_list(g)) << "floor " << round;
    }
}

TEST(HeatFxRules, EmbersKeepTheirDistanceHottestFirst) {
    struct Case {
        const char* what;
        std::vector<Ember> list;
        std::vector<Ember> want;
    };
    // The hotter ember comes first and stays, and a later one is dropped when it lies closer than
    // 110 to it. At exactly 110 both stay. The last row is spaced widely enough that only the
    // limit of six can drop the seventh.
    const Case cases[] = {
        {"100 px apart", {{{0, 0}, 0.9f}, {{100, 0}, 0.8f}}, {{{0, 0}, 0.9f}}},
        {"120 px apart", {{{0, 0}, 0.9f}, {{120, 0}, 0.8f}}, {{{0, 0}, 0.9f}, {{120, 0}, 0.8f}}},
        {"exactly 110", {{{0, 0}, 0.9f}, {{0, 110}, 0.8f}}, {{{0, 0}, 0.9f}, {{0, 110}, 0.8f}}},
        {"no more than six",
         {{{0, 0}, 1},
          {{200, 0}, 1},
          {{400, 0}, 1},
          {{600, 0}, 1},
          {{800, 0}, 1},
          {{1000, 0}, 1},
          {{1200, 0}, 1}},
         {{{0, 0}, 1}, {{200, 0}, 1}, {{400, 0}, 1}, {{600, 0}, 1}, {{800, 0}, 1}, {{1000, 0}, 1}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HeatFx::choose(c.list), c.want) << c.what;
}

class HeatFxNode : public test_support::TreeTest {
protected:
    void SetUp() override {
        RunState::reset();
        MobileEnv::set_touch_override(false);
        cam = h.spawn<engine::Camera>();
        cam->position = {576, 324};
        cam->activate();
        // The rooms stand side by side, 1280 apart, so the same cell has a different world
        // position in each. The tree owns them and the array only points at them.
        for (int i = 0; i < 2; ++i) {
            auto r = std::make_unique<PaintRenderer>();
            r->position = {1280.0f * static_cast<float>(i), 0.0f};
            rooms[i] = h.add(std::move(r));
        }
    }
    void TearDown() override {
        // Clears the override instead of setting it to false, so later tests are not held to
        // either mode.
        MobileEnv::set_touch_override(std::nullopt);
        RunState::reset();
    }
    HeatFx* add_fx() {
        HeatFx* fx = h.spawn<HeatFx>();
        // The callback reads the fixture's room index each time it is called, so a test changes
        // rooms just by assigning to it.
        fx->current_room = [this] { return rooms[room]; };
        return fx;
    }
    void paint(int i, CellCoord c, PaintValue v) {
        PaintGrid* g = rooms[i]->grid();
        // Written straight into the grid with no notice to the node, which therefore sees the
        // change only at its next sample.
        g->cells[static_cast<size_t>(g->index_of(c))] = v;
    }
    int emitting(HeatFx* fx) {
        int n = 0;
        for (int k = 0; k < HeatFx::EMBER_SLOTS; ++k)
            n += fx->emitter(k)->is_emitting() ? 1 : 0;
        return n;
    }
    engine::Camera* cam = nullptr;
    PaintRenderer* rooms[2] = {};
    int room = 0;
};

TEST_F(HeatFxNode, FollowsTheCurrentRoomsPaintAndStopsOnACoolFloor) {
    paint(0, {10, 10}, {1.0f, 0.0f, 0.0f});
    paint(1, {40, 20}, {0.5f, 0.2f, 0.0f});
    HeatFx* fx = add_fx();
    ASSERT_NE(fx->haze_layer(), nullptr);
    EXPECT_EQ(fx->haze_layer()->name(), "HeatHaze");
    h.frames(1);
    EXPECT_EQ(fx->bound(), rooms[0]);
    EXPECT_EQ(emitting(fx), 1);
    EXPECT_EQ(fx->emitter(0)->global_position(), rooms[0]->cell_to_world({10, 10}));
    EXPECT_FLOAT_EQ(fx->emitter(0)->color.a, 0.9f);

    room = 1;
    // The small extra carries the clock past the next sample, since the node does not look at the
    // room again before the interval is over.
    h.run_for(HeatFx::SAMPLE_INTERVAL + 0.02);
    EXPECT_EQ(fx->bound(), rooms[1]) << "the haze samples the new room";
    EXPECT_EQ(fx->emitter(0)->global_position(), rooms[1]->cell_to_world({40, 20}));
    EXPECT_NEAR(fx->emitter(0)->color.a, 0.462f, 1e-5f);

    // An empty value has no heat, which leaves the room without a single ember.
    paint(1, {40, 20}, {});
    h.run_for(HeatFx::SAMPLE_INTERVAL + 0.02);
    EXPECT_EQ(emitting(fx), 0);
}

TEST_F(HeatFxNode, TouchModeKeepsOnlyTheEmbers) {
    // Set before the node is made, because the haze layer must be missing from the start.
    MobileEnv::set_touch_override(true);
    paint(0, {10, 10}, {1.0f, 0.0f, 0.0f});
    HeatFx* fx = add_fx();
    h.frames(1);
    EXPECT_EQ(fx->haze_layer(), nullptr);
    for (const auto& c : fx->children())
        EXPECT_NE(c->name(), "HeatHaze");
    EXPECT_EQ(emitting(fx), 1);
}

TEST_F(HeatFxNode, TheHazeStaysOnThePaintAsTheCameraMoves) {
    HeatFx* fx = add_fx();
    h.frames(1);
    // The place of the world's origin on the screen: with the middle of the view at (640, 360) and
    // the camera at (576, 324), it falls on (64, 36).
    EXPECT_EQ(fx->haze_origin(), Vec2(64, 36));
    cam->position = {576 + 57.6f, 324};
    cam->offset = {2, -3};
    h.frames(1);
    // Moving the camera right shifts the paint left, and the offset counts as movement too: 64 -
    // 57.6 - 2 = 4.4. The offset of -3 upwards moves the paint down to 39.
    EXPECT_NEAR(fx->haze_origin().x, 64 - 57.6f - 2, 1e-3f);
    EXPECT_NEAR(fx->haze_origin().y, 36 + 3, 1e-3f);
    const auto* at = fx->haze_material()->uniform("paper_origin");
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(std::get<Vec2>(*at), fx->haze_origin());
}

} // namespace
} // namespace game
