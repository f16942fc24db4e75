// The products' own work in a busy room: twelve vines, three tea fogs, three void holes still
// sucking and fourteen crystal walls, thirty shards in flight and twenty enemies among them, one
// physics step and one frame each iteration, with every drawing recorded. The room is rebuilt
// every two seconds of game time, before any product runs out. Target: under 0.2 ms on one core.
#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/render/frame_recorder.h"
#include "engine/render/viewport.h"
#include "src/core/paint_color.h"
#include "src/environment/ceramic_shard.h"
#include "src/environment/crystal_wall.h"
#include "src/environment/reaction_product.h"
#include "src/environment/tea_fog.h"
#include "src/environment/vine.h"
#include "src/environment/void_hole.h"
#include "src/game/run_state.h"
#include "src/paint/paint_renderer.h"
#include "tests/support/stub_enemy.h"

namespace {

using engine::Vec2;

struct BusyRoom {
    engine::SceneTree tree;
    engine::FrameRecorder recorder;

    BusyRoom() {
        engine::set_log_sink([](std::string_view, bool) {});
        game::RunState::reset();
        // Only the products placed here: the floor grows none of its own.
        for (game::ProductKind k : {game::ProductKind::CARAMEL, game::ProductKind::VINE, game::ProductKind::TEA_FOG,
                                    game::ProductKind::VOID, game::ProductKind::CRYSTAL})
            game::ProductFactory::install(k, nullptr);
        engine::Node* root = tree.root();
        auto r = std::make_unique<game::PaintRenderer>();
        r->room_size = {1152.0f, 648.0f};
        r->cell_size = 12.0f;
        game::PaintRenderer* renderer = root->add_child(std::move(r));
        renderer->throw_paint({576.0f, 324.0f}, {0.0f, 0.7f, 0.0f}, 2000.0f, 1.0f);
        tree.advance(engine::SceneTree::PHYSICS_STEP);
        renderer->set_frozen(true);

        auto place = [root](auto node, Vec2 at) {
            node->position = at;
            return root->add_child(std::move(node));
        };
        for (int i = 0; i < 12; ++i)
            place(std::make_unique<game::Vine>(), Vec2{60.0f + 90.0f * static_cast<float>(i), 90.0f});
        for (int i = 0; i < 3; ++i) {
            auto f = std::make_unique<game::TeaFog>();
            f->tune(-0.6f + 0.6f * static_cast<float>(i), 0.5f);
            place(std::move(f), Vec2{200.0f + 360.0f * static_cast<float>(i), 300.0f});
        }
        for (int i = 0; i < 3; ++i)
            place(std::make_unique<game::VoidHole>(), Vec2{380.0f + 360.0f * static_cast<float>(i), 300.0f});
        for (int i = 0; i < 14; ++i)
            place(std::make_unique<game::CrystalWall>(), Vec2{60.0f + 76.0f * static_cast<float>(i), 600.0f});
        for (int i = 0; i < 30; ++i) {
            game::CeramicShard* s = place(std::make_unique<game::CeramicShard>(), Vec2{});
            s->launch({20.0f + 15.0f * static_cast<float>(i % 10), 460.0f + 16.0f * static_cast<float>(i / 10)}, 0.0f,
                      120.0f);
        }
        for (int i = 0; i < 20; ++i) {
            const float mass = i % 3 == 0 ? 0.7f : (i % 3 == 1 ? 1.6f : 2.6f);
            place(std::make_unique<test_support::StubEnemy>(mass),
                  Vec2{160.0f + 45.0f * static_cast<float>(i), 250.0f + 20.0f * static_cast<float>(i % 5)});
        }
        tree.advance(engine::SceneTree::PHYSICS_STEP);
    }
    ~BusyRoom() {
        game::ProductFactory::reset();
        engine::set_log_sink({});
    }
    void frame() {
        tree.advance(engine::SceneTree::PHYSICS_STEP);
        recorder.record(tree, tree.service<engine::Viewport>(), 1.0f);
    }
};

void BM_ProductsStep(benchmark::State& state) {
    constexpr int REBUILD_EVERY = 120;
    auto room = std::make_unique<BusyRoom>();
    int frames = 0;
    for (auto _ : state) {
        if (frames++ == REBUILD_EVERY) {
            state.PauseTiming();
            room.reset();
            room = std::make_unique<BusyRoom>();
            frames = 1;
            state.ResumeTiming();
        }
        room->frame();
    }
    state.counters["products"] = static_cast<double>(room->tree.group_count("product"));
}
BENCHMARK(BM_ProductsStep)->Unit(benchmark::kMicrosecond);

} // namespace
