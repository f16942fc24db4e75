// Cost of a chapter boss at its busiest: a physics step, a frame pass and a recorded frame of one
// boss in a painted room with inner walls and a heroine to chase. Argument: the chapter (2 Queen
// of Hearts chasing and touching; 3 the cook with a volley's five pots always aloft; 4 the flood
// washing at every step over a full grid; 5 the Red Queen choosing a charge at every step among
// walls and caramel). The floor's own simulation is held still: it is the paint's cost, not the boss's.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/scene_tree.h"
#include "engine/physics/static_body.h"
#include "engine/render/frame_recorder.h"
#include "engine/render/viewport.h"
#include "engine/resource/resources.h"
#include "src/core/body_protocol.h"
#include "src/enemies/cook_boss.h"
#include "src/enemies/flood_boss.h"
#include "src/enemies/red_queen.h"
#include "src/enemies/thrown_pot.h"
#include "src/game/run_state.h"
#include "src/main/boss_entrance.h"
#include "src/paint/paint_renderer.h"

namespace {

using engine::Vec2;

constexpr Vec2 ROOM{1152.0f, 648.0f};
constexpr Vec2 MID{576.0f, 324.0f};

class Target : public engine::PlacedNode, public game::Damageable {
public:
    Target() : engine::PlacedNode("Heroine") {}
    void on_enter() override { join_group("player"); }
    void take_damage(float) override {}
    void apply_knockback(Vec2) override {}
    void set_external_vel(Vec2) override {}
};

// The bosses' clocks held where each is busiest.
class BusyCook : public game::CookBoss {
public:
    void hold() {
        _sneeze_t = 100.0;
        _volley_t = 100.0;
    }
};
class BusyFlood : public game::FloodBoss {
public:
    void hold() {
        _surge_on = true;
        _surge_t = 2.0;
        _surge_tick_t = SURGE_TICK; // a wash in every step
        _dam_t = 0.0;
    }
};
class BusyRedQueen : public game::RedQueen {
public:
    void hold() {
        _charge_left = 0.0f; // a choice in every step
        _pause = 0.0;
        _stun = 0.0;
    }
};

struct Fight {
    engine::SceneTree tree;
    game::PaintRenderer* paint = nullptr;
    game::EnemyBase* boss = nullptr;
    Target* her = nullptr;
    int chapter;

    explicit Fight(int ch) : chapter(ch) {
        engine::Resources::global().set_data_root(PAINTBOOK_BUILD_DIR);
        engine::Resources::global().set_headless(true);
        game::RunState::reset();
        auto r = std::make_unique<game::PaintRenderer>();
        r->room_size = ROOM;
        r->cell_size = 12.0f;
        paint = tree.root()->add_child(std::move(r));
        // The floor holds still and uploads nothing: washing and reading it stay the boss's cost.
        paint->set_paused(true);
        paint->set_updating(false);
        repaint();
        wall({ROOM.x / 2, 10}, {ROOM.x, 20});
        wall({ROOM.x / 2, ROOM.y - 10}, {ROOM.x, 20});
        wall({10, ROOM.y / 2}, {20, ROOM.y});
        wall({ROOM.x - 10, ROOM.y / 2}, {20, ROOM.y});
        // Walls and caramel on some of the Red Queen's landing points, so each choice weighs both.
        for (int i = 0; i < 4; ++i)
            wall(MID + game::RedQueen::DIRS[static_cast<size_t>(i)] * game::RedQueen::STEP_LEN, {30, 30});
        auto t = std::make_unique<Target>();
        t->position = MID + Vec2{120, 60};
        her = tree.root()->add_child(std::move(t));
        std::unique_ptr<game::EnemyBase> b;
        switch (chapter) {
        case 3:
            b = std::make_unique<BusyCook>();
            break;
        case 4:
            b = std::make_unique<BusyFlood>();
            break;
        case 5:
            b = std::make_unique<BusyRedQueen>();
            break;
        default:
            b = game::make_chapter_boss(chapter);
            break;
        }
        b->position = MID;
        boss = tree.root()->add_child(std::move(b));
        boss->set_room(0, {{0, 0}, ROOM});
        for (int i = 0; i < 30; ++i)
            step();
    }
    void wall(Vec2 c, Vec2 size) {
        auto w = std::make_unique<engine::StaticBody>("Wall");
        w->add_rect(size);
        w->position = c;
        tree.root()->add_child(std::move(w));
    }
    /// Every cell holds paint: a full grid for the washes; caramel on three landing points.
    void repaint() {
        for (float y = 40.0f; y < ROOM.y; y += 80.0f)
            for (float x = 40.0f; x < ROOM.x; x += 80.0f)
                paint->throw_paint({x, y}, {0.0f, 0.0f, 0.4f}, 70.0f, 1.0f);
        for (size_t i = 4; i < 7; ++i) { // the last diagonal stays free: she charges, never mated
            const Vec2 p = MID + game::RedQueen::DIRS[i] * game::RedQueen::STEP_LEN;
            paint->throw_paint(p, game::PaintColor::RED, 30.0f, 1.0f);
            paint->throw_paint(p, game::PaintColor::YELLOW, 30.0f, 1.0f);
        }
    }
    void hold() {
        boss->hp = boss->max_hp; // the fight never ends
        boss->set_global_position(MID);
        boss->paint = {};
        her->set_global_position(MID + Vec2{120, 60});
        if (auto* c = dynamic_cast<BusyCook*>(boss)) {
            c->hold();
            int aloft = 0;
            for (engine::Node* n : tree.group_members("product"))
                aloft += dynamic_cast<game::ThrownPot*>(n) && !n->is_freeing() ? 1 : 0;
            if (aloft == 0)
                for (int i = 0; i < game::CookBoss::VOLLEY_N; ++i)
                    game::ThrownPot::lob(*tree.root(), MID + Vec2{0, -18},
                                         engine::Handle<engine::PlacedNode>(c),
                                         game::CookBoss::volley_point(MID, {1, 0}, i));
        }
        if (auto* f = dynamic_cast<BusyFlood*>(boss)) f->hold();
        if (auto* q = dynamic_cast<BusyRedQueen*>(boss)) q->hold();
    }
    void step() {
        hold();
        tree.run_physics_step();
        tree.run_frame_pass(1.0 / 60.0);
    }
};

void BM_BossFight(benchmark::State& state) {
    Fight fight(static_cast<int>(state.range(0)));
    // Only the boss's own drawing and its pots: the floor is the paint renderer's cost.
    fight.paint->visible = false;
    engine::FrameRecorder recorder;
    engine::Viewport& vp = fight.tree.service<engine::Viewport>();
    int n = 0;
    for (auto _ : state) {
        if (++n % 120 == 0) {
            state.PauseTiming();
            fight.repaint(); // the washes thin the floor; it is laid again now and then
            state.ResumeTiming();
        }
        fight.step();
        recorder.record(fight.tree, vp);
        benchmark::DoNotOptimize(recorder.command_count());
    }
    state.counters["commands"] = static_cast<double>(recorder.command_count());
}
BENCHMARK(BM_BossFight)->DenseRange(2, 5)->Unit(benchmark::kMicrosecond);

} // namespace
