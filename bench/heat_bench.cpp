// The heat haze at its worst: a room painted red all over with the heat rising in scan order, so
// every sample enters the ember list ahead of the others. BM_HeatHaze times a refresh every
// frame plus recording the frame's drawing with the haze on (its CPU submit), and reports what
// the haze adds to a rendered frame: draw calls and full-screen passes, haze on minus off. Run
// with SDL_VIDEODRIVER=offscreen when there is no display.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/scene_tree.h"
#include "engine/render/camera.h"
#include "engine/render/frame_recorder.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_layer.h"
#include "engine/render/shader.h"
#include "engine/render/viewport.h"
#include "src/fx/heat_fx.h"
#include "src/paint/paint_grid.h"
#include "src/paint/paint_renderer.h"

using namespace game;

namespace {

struct Gl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    engine::Renderer renderer;
    bool ok = false;

    Gl() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        window = SDL_CreateWindow("bench", 0, 0, 1280, 720, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window) return;
        context = SDL_GL_CreateContext(window);
        ok = context && renderer.init();
    }
};

struct Room {
    engine::SceneTree tree;
    PaintRenderer* paint = nullptr;
    HeatFx* fx = nullptr;

    Room() {
        engine::Shader::set_directory(std::string(PAINTBOOK_BUILD_DIR) + "/shaders");
        auto cam = std::make_unique<engine::Camera>();
        cam->position = {576, 324};
        tree.root()->add_child(std::move(cam))->activate();
        paint = tree.root()->add_child(std::make_unique<PaintRenderer>());
        PaintGrid& g = *paint->grid();
        const float n = static_cast<float>(g.cells.size());
        for (size_t i = 0; i < g.cells.size(); ++i)
            g.cells[i] = PaintValue{0.3f + 0.7f * static_cast<float>(i) / n, 0.0f, 0.0f};
        auto heat = std::make_unique<HeatFx>();
        PaintRenderer* r = paint;
        heat->current_room = [r] { return r; };
        fx = tree.root()->add_child(std::move(heat));
    }
};

void BM_HeatHaze(benchmark::State& state) {
    Room room;
    engine::FrameRecorder recorder;
    engine::Viewport& vp = room.tree.service<engine::Viewport>();
    for (auto _ : state) {
        room.fx->refresh();
        recorder.record(room.tree, vp);
        benchmark::DoNotOptimize(recorder.command_count());
    }
    Gl* g = nullptr;
    static Gl gl;
    if (gl.ok) g = &gl;
    if (!g || !room.fx->haze_layer()) {
        state.counters["gl"] = 0;
        return;
    }
    g->renderer.render(room.tree, 1280, 720);
    g->renderer.render(room.tree, 1280, 720);
    const engine::RenderStats on = g->renderer.stats();
    state.counters["haze_shown"] = room.fx->haze_layer()->visible ? 1 : 0;
    room.fx->haze_layer()->visible = false;
    g->renderer.render(room.tree, 1280, 720);
    const engine::RenderStats off = g->renderer.stats();
    state.counters["extra_draw_calls"] = on.draw_calls - off.draw_calls;
    state.counters["extra_fullscreen_passes"] = on.fullscreen_passes - off.fullscreen_passes;
    state.counters["extra_effect_passes"] = on.effect_passes - off.effect_passes;
}
BENCHMARK(BM_HeatHaze)->Unit(benchmark::kMicrosecond);

} // namespace
