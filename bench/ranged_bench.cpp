// Cost of a room full of enemy projectiles: 200 wind-up shells flying among inner walls and 20
// card guards, and 60 pots in flight over painted floor (some of it yellow, so pots turn home).
// Shells that break and pots that land are replaced, so the numbers hold. One frame: the physics
// step, the frame pass that flies the pots, and recording the drawings.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/static_body.h"
#include "engine/render/frame_recorder.h"
#include "engine/render/viewport.h"
#include "engine/resource/resources.h"
#include "src/core/body_protocol.h"
#include "src/enemies/card_guard.h"
#include "src/enemies/thrown_pot.h"
#include "src/enemies/windup_shell.h"
#include "src/game/run_state.h"
#include "src/paint/paint_renderer.h"

namespace {

using engine::Vec2;

// The paint floor, the border walls and the random placement all take their extent from this, so
// they change together.
constexpr Vec2 ROOM{1152.0f, 648.0f};
constexpr int SHELLS = 200;
constexpr int POTS = 60;
constexpr int GUARDS = 20;

// Joins the group "player" and ignores damage and pushes, so it stands in the middle for the whole
// run.
class Target : public engine::PlacedNode, public game::Damageable {
public:
    Target() : engine::PlacedNode("Heroine") {}
    void on_enter() override { join_group("player"); }
    void take_damage(float) override {}
    void apply_knockback(Vec2) override {}
    void set_external_vel(Vec2) override {}
};

// Small seeded generator: the same seed gives the same sequence, which keeps one run comparable
// with the next.
struct Lcg {
    std::uint32_t state;
    float next() {
        state = state * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result stays
        // below 1. From seed 23 the state becomes 1052188298, the shift gives 4110110, and the
        // first value is about 0.245.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float range(float a, float b) { return a + (b - a) * next(); }
};

struct Room {
    engine::SceneTree tree;
    // Bound from tree while the members are initialised, so tree has to be declared above it.
    engine::PhysicsWorld& world = engine::PhysicsWorld::of(tree);
    game::PaintRenderer* paint = nullptr;
    // Plain pointers to nodes the tree owns; top_up() keeps refilling their hp so that they stay
    // standing.
    std::vector<game::CardGuard*> guards;
    // Shells and pots can go away while the tree advances, so they are held by handle and tested
    // with alive() before use.
    std::vector<engine::Handle<game::WindupShell>> shells;
    std::vector<engine::Handle<game::ThrownPot>> pots;
    Lcg rng{23};

    Room() {
        engine::Resources::global().set_data_root(PAINTBOOK_BUILD_DIR);
        // Pictures load for their size, as they would on screen, so the art is drawn, not its stand-ins.
        engine::Resources::global().set_headless(true);
        // Run state is global and the benchmark function may be entered more than once, so a new
        // Room starts from a reset.
        game::RunState::reset();
        auto r = std::make_unique<game::PaintRenderer>();
        r->room_size = ROOM;
        r->cell_size = 12.0f;
        paint = tree.root()->add_child(std::move(r));
        const game::PaintValue colours[3] = {game::PaintColor::RED, game::PaintColor::YELLOW,
                                             game::PaintColor::BLUE};
        for (int i = 0; i < 30; ++i)
            paint->throw_paint({rng.range(60, ROOM.x - 60), rng.range(60, ROOM.y - 60)}, colours[i % 3],
                               rng.range(30, 70), rng.range(0.5f, 1.0f));
        // Arguments are centre and size: this wall covers y from 0 to 20, so the border takes up
        // the room's outer 20 units.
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
        for (int i = 0; i < GUARDS; ++i) {
            auto g = std::make_unique<game::CardGuard>();
            g->position = {rng.range(60, ROOM.x - 60), rng.range(60, ROOM.y - 60)};
            game::CardGuard* guard = tree.root()->add_child(std::move(g));
            guard->set_room(0, engine::Rect{{0, 0}, ROOM});
            guards.push_back(guard);
        }
        // The guards must exist by now, because pots choose a thrower by modulo their number. The
        // 60 frames that follow, one second of game time, run before any timing starts.
        top_up();
        for (int i = 0; i < 60; ++i)
            frame();
    }
    void wall(Vec2 c, Vec2 size) {
        auto w = std::make_unique<engine::StaticBody>("Wall");
        w->add_rect(size);
        w->position = c;
        tree.root()->add_child(std::move(w));
    }
    Vec2 somewhere() { return {rng.range(40, ROOM.x - 40), rng.range(40, ROOM.y - 40)}; }
    void top_up() {
        for (game::CardGuard* g : guards)
            g->hp = 1e9f;
        // The alive() test comes first so that a handle to a vanished shell is not dereferenced. A
        // spent shell that still exists is only dropped from this list; the tree goes on owning
        // it.
        std::erase_if(shells, [](const auto& s) { return !s.alive() || s->is_spent(); });
        while (static_cast<int>(shells.size()) < SHELLS) {
            auto s = std::make_unique<game::WindupShell>();
            s->position = somewhere();
            game::WindupShell* shell = tree.root()->add_child(std::move(s));
            const float a = rng.range(0.0f, 6.2831853f);
            shell->launch({std::cos(a), std::sin(a)}, 380.0f);
            shells.emplace_back(shell);
        }
        std::erase_if(pots, [](const auto& p) { return !p.alive() || p->has_landed(); });
        while (static_cast<int>(pots.size()) < POTS) {
            // The list's length picks the thrower: filling from empty gives each of the 20 guards
            // three pots, while a refill from 58 uses guards 18 and 19.
            game::CardGuard* by = guards[pots.size() % guards.size()];
            pots.emplace_back(game::ThrownPot::lob(*tree.root(), by->global_position() + Vec2{0, -14},
                                                   engine::Handle<engine::PlacedNode>(by), somewhere()));
        }
    }
    // Topping up before the advance means the step starts with full numbers; losses during it are
    // made good in the next frame.
    void frame() {
        top_up();
        tree.advance(1.0 / 60.0);
    }
};

void BM_RangedProjectiles(benchmark::State& state) {
    Room room;
    engine::FrameRecorder recorder;
    engine::Viewport& vp = room.tree.service<engine::Viewport>();
    // The floor is the paint renderer's own cost: it stays as laid, is not drawn and uploads
    // nothing, while the pots still read it.
    room.paint->visible = false;
    room.paint->set_paused(true);
    room.paint->set_updating(false);
    for (auto _ : state) {
        // Spawning replacements happens in here too, so its cost is part of the measured time.
        room.frame();
        recorder.record(room.tree, vp);
        benchmark::DoNotOptimize(recorder.command_count());
    }
    // Only top_up() shrinks the lists, and it refills them at once, so these sizes include shells
    // and pots lost in the last advance.
    state.counters["shells"] = static_cast<double>(room.shells.size());
    state.counters["pots"] = static_cast<double>(room.pots.size());
    state.counters["commands"] = static_cast<double>(recorder.command_count());
    int home = 0;
    // Pots may have vanished in that last advance, hence alive() before the handle is followed.
    for (const auto& p : room.pots)
        home += p.alive() && p->is_returning() ? 1 : 0;
    state.counters["pots_home"] = home;
}
BENCHMARK(BM_RangedProjectiles)->Unit(benchmark::kMicrosecond);

} // namespace
