// Cost of the status HUD and the room counter in one frame: the game scene's report to both
// (a room of five enemies, one gone) and recording their drawing as the renderer would, with
// the batches the two need.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/render/frame_recorder.h"
#include "engine/render/viewport.h"
#include "src/ui/hud_glyph.h"
#include "src/ui/room_counter.h"

namespace {

// Batches the renderer would need: a new one wherever the texture, material or clip changes
// between consecutive commands of a pass.
int batches(const engine::FrameRecorder& rec) {
    int n = 0;
    for (const auto& pass : rec.passes()) {
        const void* tex = nullptr;
        const void* mat = nullptr;
        bool open = false;
        for (const engine::DrawCommand& c : pass->canvas.commands()) {
            if (!open || c.texture.get() != tex || c.material != mat) ++n;
            open = true;
            tex = c.texture.get();
            mat = c.material;
        }
    }
    return n;
}

void BM_HudFrame(benchmark::State& state) {
    engine::SceneTree tree;
    auto* hud = tree.root()->add_child(std::make_unique<game::HudGlyph>());
    auto* counter = tree.root()->add_child(std::make_unique<game::RoomCounter>());
    hud->set_hud_position({76.0f, 96.0f});
    counter->set_hud_right_edge(1194.0f, 71.0f);
    std::vector<engine::Node*> enemies;
    std::vector<game::RoomCounter::Row> rows;
    for (int i = 0; i < 5; ++i) {
        enemies.push_back(tree.root()->add_child(std::make_unique<engine::Node>("enemy")));
        rows.push_back(
            {enemies.back()->handle(), engine::Color{0.2f * static_cast<float>(i), 0.4f, 0.6f, 1.0f}});
    }
    enemies[2]->free_later();
    tree.advance(1.0 / 60.0);
    engine::FrameRecorder recorder;
    const engine::Viewport& vp = tree.service<engine::Viewport>();
    float fuel = 1.0f;
    for (auto _ : state) {
        fuel = fuel > 0.0f ? fuel - 0.01f : 1.0f;
        hud->report(4, 15, "aerosol", 2, fuel, 1, 0.0f, 0, 3);
        counter->report(4, 5, rows);
        recorder.record(tree, vp);
        benchmark::DoNotOptimize(recorder.command_count());
    }
    state.counters["draw_calls"] = batches(recorder);
}
BENCHMARK(BM_HudFrame)->Unit(benchmark::kMicrosecond);

} // namespace
