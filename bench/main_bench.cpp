// Cost of one 60-Hz frame of the game scene at its busiest: a chapter load on a test plan with
// 20 card guards and a boss in the first room, 40 caramel bombs on the floor, reacting paint in
// all three rooms and the camera pulled back so that every renderer is in view. Argument: 0 a
// card guard stands in for the boss; 2 to 5 that chapter's own boss.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/rng.h"
#include "engine/core/scene_tree.h"
#include "engine/render/camera.h"
#include "engine/render/viewport.h"
#include "engine/resource/resources.h"
#include "src/enemies/caramel_bomb.h"
#include "src/enemies/card_guard.h"
#include "src/enemies/enemy_base.h"
#include "src/game/page_plan.h"
#include "src/game/run_state.h"
#include "src/main/boss_entrance.h"
#include "src/main/main.h"

namespace {

using engine::Vec2;

constexpr int ENEMIES = 20;
constexpr int PRODUCTS = 40;

game::RoomPlan busy_plan(int room) {
    game::RoomPlan p;
    for (int i = 0; room == 0 && i < ENEMIES; ++i)
        p.guards.push_back({120.0f + 45.0f * static_cast<float>(i), i % 2 ? 160.0f : 480.0f});
    // Overlapping discs of every pair of colours, so the floor keeps reacting.
    const game::PaintValue colours[] = {game::PaintColor::RED, game::PaintColor::YELLOW,
                                        game::PaintColor::BLUE};
    for (int k = 0; k < 12; ++k)
        p.pre_paint.push_back(
            {{100.0f + 80.0f * static_cast<float>(k), 200.0f + 30.0f * static_cast<float>(k % 5)},
             70.0f,
             colours[k % 3],
             1.0f});
    // Caramel floor under the two rows of bombs, so none of them goes for want of it.
    for (int k = 0; room == 0 && k < 20; ++k)
        for (float y : {330.0f, 560.0f})
            for (const game::PaintValue& c : {game::PaintColor::RED, game::PaintColor::YELLOW})
                p.pre_paint.push_back({{60.0f + 52.0f * static_cast<float>(k), y}, 48.0f, c, 1.0f});
    p.walls = {engine::Rect::from_xywh(300, 120, 20, 200), engine::Rect::from_xywh(800, 280, 160, 20)};
    return p;
}

struct BusyScene {
    engine::SceneTree tree;
    game::Main* main = nullptr;

    explicit BusyScene(int boss_chapter = 0) {
        engine::Resources::global().set_data_root(PAINTBOOK_BUILD_DIR);
        engine::Resources::global().set_headless(true);
        engine::Rng::seed_global(7);
        game::RunState::reset();
        game::PagePlan::reset();
        game::PagePlan::chapter = 1;
        game::Main::plans_override = std::vector<game::RoomPlan>{busy_plan(0), busy_plan(1), busy_plan(2)};
        main = tree.root()->add_child(std::make_unique<game::Main>());

        std::unique_ptr<game::EnemyBase> boss;
        if (boss_chapter > 0) {
            boss = game::make_chapter_boss(boss_chapter);
        } else {
            boss = std::make_unique<game::CardGuard>();
            boss->meta_set("is_boss", true);
        }
        boss->position = {576.0f, 200.0f};
        boss->max_hp = 900.0f;
        game::EnemyBase* b = main->add_child(std::move(boss));
        b->set_room(0, {{}, game::Main::ROOM}, game::Main::WALL_T);

        for (int i = 0; i < PRODUCTS; ++i) {
            auto bomb = std::make_unique<game::CaramelBomb>();
            bomb->settle_time = 1e9; // they sit on the floor for the whole run
            bomb->position = {60.0f + 26.0f * static_cast<float>(i), i % 2 ? 330.0f : 560.0f};
            main->add_child(std::move(bomb));
        }
        // Pulled back over all three rooms of the row.
        auto* cam = tree.service<engine::Viewport>().current_camera();
        cam->position = {1856.0f, 324.0f};
        cam->zoom = {0.33f, 0.33f};
        // Nobody dies during the measurement: the room stays this busy.
        for (engine::Node* n : tree.group_members("enemy")) {
            auto* e = static_cast<game::EnemyBase*>(n);
            e->max_hp = e->hp = 1e6f;
        }
        for (int i = 0; i < 60; ++i) // past the room-entry freeze, the guards on the move
            tree.advance(1.0 / 60.0);
    }
};

// The paint fades and the floor settles over time, so the room is built afresh every few seconds.
constexpr int FRAMES_PER_SCENE = 240;

void BM_BusyRoom(benchmark::State& state) {
    const int boss = static_cast<int>(state.range(0));
    auto scene = std::make_unique<BusyScene>(boss);
    int frames = 0;
    for (auto _ : state) {
        if (frames == FRAMES_PER_SCENE) {
            state.PauseTiming();
            scene.reset();
            scene = std::make_unique<BusyScene>(boss);
            frames = 0;
            state.ResumeTiming();
        }
        scene->tree.advance(1.0 / 60.0);
        ++frames;
    }
    state.counters["enemies"] = static_cast<double>(scene->tree.group_count("enemy"));
    state.counters["products"] = static_cast<double>(scene->tree.group_count("product"));
}
BENCHMARK(BM_BusyRoom)->Arg(0)->DenseRange(2, 5)->Unit(benchmark::kMicrosecond);

} // namespace
