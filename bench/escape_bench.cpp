// One 60-Hz frame of the escape run, headless: the whole corridor on painted floors, a vent
// carrying blue down its box, the heroine running ahead of the void, the camera on the run's
// look, and the frame's drawings recorded. Counters: the segment grids that stepped (at most
// three in a 1280-px view) and the worst frame seen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "engine/core/scene_tree.h"
#include "engine/render/camera.h"
#include "engine/render/frame_recorder.h"
#include "engine/render/viewport.h"
#include "engine/resource/resources.h"
#include "src/game/escape_run.h"
#include "src/game/run_state.h"
#include "src/paint/paint_renderer.h"
#include "src/player/player.h"

namespace {

using engine::Vec2;
using game::EscapeRun;
using game::PaintColor;

constexpr double DT = 1.0 / 60.0;
constexpr float LANE_FROM = 2 * 1152.0f + 100.0f;
constexpr float LANE_TO = 3 * 1152.0f + 200.0f;
constexpr float RUN_STEP = 300.0f * static_cast<float>(DT);
constexpr float VOID_BEHIND = 300.0f;

struct Scene {
    engine::SceneTree tree;
    engine::Camera* cam = nullptr;
    game::Player* hero = nullptr;
    EscapeRun* run = nullptr;
    float x = LANE_FROM;

    Scene() {
        engine::Resources::global().set_data_root(PAINTBOOK_BUILD_DIR);
        engine::Resources::global().set_headless(true);
        game::RunState::reset();
        auto c = std::make_unique<engine::Camera>("Camera");
        cam = tree.root()->add_child(std::move(c));
        cam->activate();
        hero = tree.root()->add_child(std::make_unique<game::Player>());
        hero->set_fixed_updating(false); // the benchmark moves her
        run = tree.root()->add_child(std::make_unique<EscapeRun>());
        run->begin(hero, hero->speed);
        // Every page painted: bands of the three colours across it.
        for (int i = 0; i < EscapeRun::SEGMENTS_N; ++i) {
            game::PaintRenderer* r = run->renderer(i);
            const float left = EscapeRun::seg_left(i);
            for (int k = 0; k < 6; ++k) {
                const float px = left + 100.0f + 180.0f * static_cast<float>(k);
                r->throw_paint({px, 160.0f}, k % 2 ? PaintColor::RED : PaintColor::YELLOW, 70.0f, 0.6f);
                r->throw_paint({px, 500.0f}, PaintColor::BLUE, 70.0f, 0.6f);
            }
        }
        feed_vent();
        step();
    }
    // Blue at the head of page three's vent box, for the wind to carry.
    void feed_vent() {
        const float left = 2 * 1152.0f + 300.0f;
        for (float y : {236.0f, 291.0f, 346.0f, 401.0f})
            run->renderer(2)->throw_paint({left + 18.0f, y}, PaintColor::BLUE, 24.0f, 1.0f);
    }
    void step() {
        x += RUN_STEP;
        if (x > LANE_TO) {
            x = LANE_FROM;
            feed_vent();
        }
        hero->set_global_position({x, 300.0f});
        hero->velocity = {300.0f, 0.0f};
        run->front_x = std::min(run->front_x, x - VOID_BEHIND);
        if (run->front_x < x - 2.0f * VOID_BEHIND) run->front_x = x - VOID_BEHIND;
        cam->position = run->cam_target();
        const float z = run->cam_zoom();
        cam->zoom = {z, z};
        tree.advance(DT);
    }
    int stepping() const {
        int n = 0;
        for (int i = 0; i < EscapeRun::SEGMENTS_N; ++i)
            if (const game::PaintRenderer* r = run->renderer(i); r && !r->is_paused() && r->is_in_view()) ++n;
        return n;
    }
};

void BM_EscapeFrame(benchmark::State& state) {
    Scene s;
    engine::FrameRecorder recorder;
    const engine::Viewport& vp = s.tree.service<engine::Viewport>();
    double worst = 0.0;
    int most_stepping = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        s.step();
        recorder.record(s.tree, vp);
        benchmark::DoNotOptimize(recorder.command_count());
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        worst = std::max(worst, ms);
        most_stepping = std::max(most_stepping, s.stepping());
    }
    state.counters["renderers_stepping"] = most_stepping;
    state.counters["worst_frame_ms"] = worst;
}
BENCHMARK(BM_EscapeFrame)->Unit(benchmark::kMillisecond);

} // namespace
