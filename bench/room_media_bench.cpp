// One 60-Hz frame of each room medium at its worst: its physics step and the drawing of its
// subtree recorded into a canvas. The rain drops, the pepper fog gusts, scatters and sneezes over
// 20 enemies and 8 tea fogs, the flood washes its lattice at high tide past 270 ice patches, the
// oven pulses over 20 enemies; wax and the mirror floor only draw. Target: each under 1 % of a
// 16.7-ms frame (167 µs) on one core.
#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/render/drawable.h"
#include "src/environment/flood_room.h"
#include "src/environment/oven_stove.h"
#include "src/environment/pepper_fog.h"
#include "src/environment/rain_room.h"
#include "src/environment/room_content_maker.h"
#include "src/environment/tea_fog.h"
#include "src/game/codex.h"
#include "src/game/run_state.h"
#include "src/paint/paint_renderer.h"
#include "tests/support/stub_enemy.h"

namespace {

using engine::Vec2;

constexpr double STEP = engine::SceneTree::PHYSICS_STEP;
constexpr const char* KINDS[] = {"rain", "wax", "mirror", "pepper", "flood", "oven"};

struct MediumRoom {
    engine::SceneTree tree;
    engine::Canvas canvas;
    engine::PlacedNode* medium = nullptr;
    std::vector<engine::Node*> subtree;

    explicit MediumRoom(std::string_view kind) {
        engine::set_log_sink([](std::string_view, bool) {});
        game::RunState::reset();
        engine::Node* root = tree.root();
        auto r = std::make_unique<game::PaintRenderer>();
        r->room_size = {1152.0f, 648.0f};
        r->cell_size = 12.0f;
        game::PaintRenderer* renderer = root->add_child(std::move(r));
        renderer->throw_paint({576.0f, 324.0f}, {0.5f, 0.0f, 0.6f}, 2000.0f, 1.0f);
        tree.advance(STEP);
        // The grid's own step is not the medium's work: it keeps still, its brushes still taken.
        renderer->set_paused(true);
        for (int i = 0; i < 20; ++i)
            root->add_child(std::make_unique<test_support::StubEnemy>(i % 2 ? 1.0f : 2.0f))->position =
                Vec2{300.0f + 30.0f * static_cast<float>(i), 300.0f + 6.0f * static_cast<float>(i % 5)};
        if (kind == "pepper")
            for (int i = 0; i < 8; ++i)
                root->add_child(std::make_unique<game::TeaFog>())->position =
                    Vec2{260.0f + 90.0f * static_cast<float>(i), 330.0f};
        // A flood at x = 134.6 starts its clock at a quarter of the tide: high water.
        const Vec2 at = kind == "flood" ? Vec2{134.6f, 0.0f} : Vec2{};
        medium = root->add_child(
            game::RoomContentMaker::make_medium({std::string(kind), Vec2{576, 400}}, at, {1152.0f, 648.0f}));
        if (auto* flood = dynamic_cast<game::FloodRoom*>(medium))
            for (int i = 0; i < 270;
                 ++i) // in the dry top of the room: every wash point is tested against each
                flood->freeze_area({150.0f + 3.5f * static_cast<float>(i), 60.0f}, 30.0f, 1e6);
        tree.advance(STEP);
        std::vector<engine::Node*> stack{medium};
        while (!stack.empty()) {
            engine::Node* n = stack.back();
            stack.pop_back();
            subtree.push_back(n);
            for (const auto& c : n->children())
                stack.push_back(c.get());
        }
    }
    ~MediumRoom() { engine::set_log_sink({}); }

    void frame() {
        medium->fixed_update(STEP);
        if (auto* rain = dynamic_cast<game::RainRoom*>(medium)) rain->drop();
        if (auto* pepper = dynamic_cast<game::PepperFog*>(medium)) {
            pepper->scatter();
            pepper->sneeze();
        }
        if (auto* flood = dynamic_cast<game::FloodRoom*>(medium)) flood->wash_submerged();
        if (auto* oven = dynamic_cast<game::OvenStove*>(medium)) oven->pulse();
        canvas.clear();
        for (engine::Node* n : subtree) {
            if (n != medium) n->update(STEP);
            if (auto* d = dynamic_cast<engine::Drawable*>(n)) d->draw(canvas);
        }
    }
};

void BM_RoomMedia(benchmark::State& state) {
    const std::string_view kind = KINDS[state.range(0)];
    state.SetLabel(std::string(kind));
    // The room is built again before the pepper's first gust (1.4 s) blows out.
    constexpr int REBUILD_EVERY = 80;
    auto room = std::make_unique<MediumRoom>(kind);
    int frames = 0;
    for (auto _ : state) {
        if (frames++ == REBUILD_EVERY) {
            state.PauseTiming();
            room.reset();
            room = std::make_unique<MediumRoom>(kind);
            frames = 1;
            state.ResumeTiming();
        }
        room->frame();
    }
    state.counters["draw_calls"] = static_cast<double>(room->canvas.commands().size());
    if (auto* flood = dynamic_cast<game::FloodRoom*>(room->medium)) {
        state.counters["patches"] = static_cast<double>(flood->patches().size());
        state.counters["level"] = flood->level();
    }
    if (auto* pepper = dynamic_cast<game::PepperFog*>(room->medium))
        state.counters["gusting"] = pepper->is_gusting();
    game::Codex::reset();
}
BENCHMARK(BM_RoomMedia)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

} // namespace
