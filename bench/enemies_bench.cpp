// Cost of a roomful of enemies: 48 awake enemies on a floor of mixed paint among inner walls, a
// quarter of them confused and brawling, chasing (or wandering round) a heroine in the middle.
// Argument 0: all card guards; 1: the nine kinds mixed, in a flooded room. One physics step
// (their bodies and the world's step), and recording their drawings for one frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/static_body.h"
#include "engine/render/frame_recorder.h"
#include "engine/render/viewport.h"
#include "engine/resource/resources.h"
#include "src/core/body_protocol.h"
#include "src/enemies/card_guard.h"
#include "src/enemies/enemy_kinds.h"
#include "src/enemies/flood_areas.h"
#include "src/enemies/straw_piglet.h"
#include "src/game/run_state.h"
#include "src/paint/paint_renderer.h"
#include "src/paint/paint_util.h"

namespace {

using engine::Vec2;

constexpr int GUARDS = 48;
constexpr Vec2 ROOM{1152.0f, 648.0f};

class Target : public engine::PlacedNode, public game::Damageable {
public:
    Target() : engine::PlacedNode("Heroine") {}
    void on_enter() override { join_group("player"); }
    void take_damage(float) override {}
    void apply_knockback(Vec2) override {}
    void set_external_vel(Vec2) override {}
};

/// A flooded room's water as the birds see it: it answers and keeps nothing.
class Flood : public engine::PlacedNode, public game::RoomMedium, public game::FloodAreas {
public:
    Flood() : engine::PlacedNode("Flood") {}
    void on_enter() override { join_group("flood_room"); }
    engine::Rect room_rect() const override { return {{0, 0}, ROOM}; }
    void dry_area(Vec2, float, double) override {}
    void freeze_area(Vec2, float, double) override {}
};

struct Lcg {
    std::uint32_t state;
    float next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float range(float a, float b) { return a + (b - a) * next(); }
};

struct Room {
    engine::SceneTree tree;
    engine::PhysicsWorld& world = engine::PhysicsWorld::of(tree);
    game::PaintRenderer* paint = nullptr;
    std::vector<game::EnemyBase*> guards;

    explicit Room(bool mixed = false) {
        engine::Resources::global().set_data_root(PAINTBOOK_BUILD_DIR);
        game::RunState::reset();
        auto r = std::make_unique<game::PaintRenderer>();
        r->room_size = ROOM;
        r->cell_size = 12.0f;
        paint = tree.root()->add_child(std::move(r));
        Lcg rng{11};
        // Discs of the three colours, some overlapping into reactions.
        const game::PaintValue colours[3] = {game::PaintColor::RED, game::PaintColor::YELLOW,
                                             game::PaintColor::BLUE};
        for (int i = 0; i < 30; ++i)
            paint->throw_paint({rng.range(60, ROOM.x - 60), rng.range(60, ROOM.y - 60)}, colours[i % 3],
                               rng.range(30, 70), rng.range(0.5f, 1.0f));
        // The outer walls and a few inner ones.
        wall({ROOM.x / 2, 10}, {ROOM.x, 20});
        wall({ROOM.x / 2, ROOM.y - 10}, {ROOM.x, 20});
        wall({10, ROOM.y / 2}, {20, ROOM.y});
        wall({ROOM.x - 10, ROOM.y / 2}, {20, ROOM.y});
        for (int i = 0; i < 8; ++i)
            wall({rng.range(150, ROOM.x - 150), rng.range(120, ROOM.y - 120)},
                 {rng.range(20, 120), rng.range(20, 90)});
        auto her = std::make_unique<Target>();
        her->position = ROOM * 0.5f;
        tree.root()->add_child(std::move(her));
        if (mixed) tree.root()->add_child(std::make_unique<Flood>());
        std::vector<const game::EnemyKind*> built;
        for (const game::EnemyKind& k : game::enemy_kinds())
            if (k.make) built.push_back(&k);
        for (int i = 0; i < GUARDS; ++i) {
            std::unique_ptr<game::EnemyBase> g = mixed ? built[static_cast<size_t>(i) % built.size()]->make()
                                                       : std::make_unique<game::CardGuard>();
            g->position = {rng.range(60, ROOM.x - 60), rng.range(60, ROOM.y - 60)};
            game::EnemyBase* guard = tree.root()->add_child(std::move(g));
            guard->set_room(0, engine::Rect{{0, 0}, ROOM});
            guards.push_back(guard);
        }
        keep_alive();
        for (int i = 0; i < 120; ++i) {
            keep_piglets();
            tree.run_physics_step(); // let them soak and spread out
        }
    }
    void wall(Vec2 c, Vec2 size) {
        auto w = std::make_unique<engine::StaticBody>("Wall");
        w->add_rect(size);
        w->position = c;
        tree.root()->add_child(std::move(w));
    }
    // Burning would thin the crowd over a long run; every enemy stays and a quarter stay confused.
    void keep_alive() {
        for (size_t i = 0; i < guards.size(); ++i) {
            guards[i]->hp = 1e9f;
            if (i % 4 == 0) guards[i]->apply_confuse(1e9);
        }
    }
    // A truck's blast ends its piglet: the piglets are held just short of a truck's red.
    void keep_piglets() {
        for (game::EnemyBase* e : guards)
            if (dynamic_cast<game::StrawPiglet*>(e) && e->paint.red > 0.45f) e->paint.red = 0.45f;
    }
};

void BM_EnemyStep(benchmark::State& state) {
    const bool mixed = state.range(0) != 0;
    Room room(mixed);
    for (auto _ : state) {
        if (mixed) room.keep_piglets();
        room.tree.run_physics_step();
    }
    state.counters["enemies"] = static_cast<double>(room.tree.group_count("enemy"));
}
BENCHMARK(BM_EnemyStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_EnemyRecord(benchmark::State& state) {
    Room room(state.range(0) != 0);
    // Only the guards' drawings: the floor is the paint renderer's own cost.
    room.paint->visible = false;
    engine::FrameRecorder recorder;
    engine::Viewport& vp = room.tree.service<engine::Viewport>();
    room.tree.advance(1.0 / 60.0);
    for (auto _ : state) {
        recorder.record(room.tree, vp);
        benchmark::DoNotOptimize(recorder.command_count());
    }
    state.counters["commands"] = static_cast<double>(recorder.command_count());
}
BENCHMARK(BM_EnemyRecord)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
