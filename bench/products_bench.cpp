// A room at its busiest for products: every kind at its cap (forty standing products; the kinds
// this build cannot make yet are stand-ins that answer the protocol), eight of them real caramel
// bombs looking at their floor, a second-order scan every frame, and a whole 96 × 54 floor
// reporting its cells as newly reacting, all clustered in one flush. Target: a frame of this under
// 1 ms of CPU. The grid's step itself is measured by bench_paint.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "src/enemies/caramel_bomb.h"
#include "src/environment/reaction_product.h"
#include "src/game/run_state.h"
#include "src/game/second_order.h"
#include "src/paint/paint_renderer.h"

namespace {

using engine::Vec2;
using game::CellCoord;
using game::PaintRenderer;
using game::ProductFactory;
using game::ProductKind;
using R = game::PaintColor::Reaction;

constexpr CellCoord GRID{96, 54};

// Stands in for the kinds still to come: answers the scanner and never reacts.
class StandIn : public engine::PlacedNode, public game::ReactionProduct {
public:
    explicit StandIn(std::string_view sig) : engine::PlacedNode("StandIn"), _sig(sig) {}
    void on_enter() override { join_group("product"); }
    void tune(float, float) override {}
    std::string_view chem_signature() const override { return _sig; }
    bool on_second_order(std::string_view) override { return false; }

private:
    std::string_view _sig;
};

struct Room {
    engine::SceneTree tree;
    PaintRenderer* renderer = nullptr;
    game::SecondOrder* scanner = nullptr;
    std::vector<CellCoord> every_cell;

    Room() {
        engine::set_log_sink([](std::string_view, bool) {});
        game::RunState::reset();
        ProductFactory::install(ProductKind::VINE, [] { return std::make_unique<StandIn>("wood"); });
        ProductFactory::install(ProductKind::TEA_FOG, [] { return std::make_unique<StandIn>("aerosol"); });
        ProductFactory::install(ProductKind::VOID, [] { return std::make_unique<StandIn>("inert"); });
        ProductFactory::install(ProductKind::CRYSTAL, [] { return std::make_unique<StandIn>("none"); });

        auto r = std::make_unique<PaintRenderer>();
        r->room_size = {1152.0f, 648.0f};
        r->cell_size = 12.0f;
        renderer = tree.root()->add_child(std::move(r));
        scanner = tree.root()->add_child(std::make_unique<game::SecondOrder>());
        // A floor of caramel everywhere, chilled nowhere: the bombs keep looking and stay.
        renderer->throw_paint({576.0f, 324.0f}, {0.7f, 0.7f, 0.0f}, 2000.0f, 1.0f);

        // Fill every kind's cap with clusters spread far apart.
        auto spread = [](int n, int step) {
            std::vector<CellCoord> cells;
            for (int i = 0; i < n; ++i)
                cells.push_back({2 + (i * step) % 92, 2 + ((i * step) / 92) * 17 % 50});
            return cells;
        };
        for (const CellCoord& c : spread(PaintRenderer::MAX_CARAMEL, 11))
            renderer->grid()->reaction_triggered.emit(R::CARAMEL, c);
        for (const CellCoord& c : spread(PaintRenderer::MAX_VINE, 7))
            renderer->grid()->reaction_triggered.emit(R::VINE, c);
        for (const CellCoord& c : spread(PaintRenderer::MAX_TEA, 30))
            renderer->grid()->reaction_triggered.emit(R::TEA_FOG, c);
        for (const CellCoord& c : spread(PaintRenderer::MAX_VOID, 31))
            renderer->grid()->reaction_triggered.emit(R::VOID, c);
        for (const CellCoord& c : spread(PaintRenderer::MAX_CRYSTAL, 6))
            renderer->grid()->crystal_formed.emit(c);
        tree.advance(engine::SceneTree::PHYSICS_STEP);
        // The grid's own step is bench_paint's; here the floor holds still so the room stays as
        // busy from the first iteration to the last.
        renderer->set_frozen(true);
        for (engine::Node* n : tree.group_members("product"))
            if (auto* b = dynamic_cast<game::CaramelBomb*>(n)) b->settle_time = 1e9; // never goes off

        for (int y = 0; y < GRID.y; ++y)
            for (int x = 0; x < GRID.x; ++x)
                every_cell.push_back({x, y});
    }
    ~Room() {
        ProductFactory::reset();
        engine::set_log_sink({});
    }
    std::size_t standing() { return tree.group_count("product"); }
};

void BM_ProductsRoom(benchmark::State& state) {
    Room room;
    if (room.standing() != 40) {
        state.SkipWithError("the room does not hold forty products");
        return;
    }
    for (auto _ : state) {
        for (const CellCoord& c : room.every_cell)
            room.renderer->grid()->reaction_triggered.emit(R::CARAMEL, c);
        room.tree.advance(engine::SceneTree::PHYSICS_STEP);
        benchmark::DoNotOptimize(room.scanner->scan());
    }
    state.counters["products"] = static_cast<double>(room.standing());
}
BENCHMARK(BM_ProductsRoom)->Unit(benchmark::kMicrosecond);

// The clustering of a whole floor reporting at once, alone.
void BM_ClusterWholeFloor(benchmark::State& state) {
    std::vector<CellCoord> cells;
    for (int y = 0; y < GRID.y; ++y)
        for (int x = 0; x < GRID.x; ++x)
            cells.push_back({x, y});
    for (auto _ : state)
        benchmark::DoNotOptimize(PaintRenderer::cluster_cells(cells));
}
BENCHMARK(BM_ClusterWholeFloor)->Unit(benchmark::kMicrosecond);

} // namespace
