// BM_PageTearFrame: one frame of a page tear half-way open, as the game draws it over a room:
// the tree's frame pass, then the frame recorded and its triangles laid out. At 1280 × 720 and
// on a 2400 × 1080 touch screen (the visible area widened). The draw calls the tear costs on
// GL (full-screen passes left out) are counted once, outside the timing, when a context exists.
// Run with SDL_VIDEODRIVER=offscreen when there is no display.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/scene_tree.h"
#include "engine/render/frame_recorder.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_layer.h"
#include "engine/render/viewport.h"
#include "src/visual/page_tear.h"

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

Gl& gl() {
    static Gl g;
    return g;
}

void BM_PageTearFrame(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    engine::SceneTree tree;
    auto& vp = tree.service<engine::Viewport>();
    vp.set_stretch_expand(w * 9 != h * 16); // a touch screen's wider aspect widens the view
    vp.set_window_size(w, h);
    auto* layer = tree.root()->add_child(std::make_unique<engine::ScreenLayer>(game::PageTear::LAYER));
    layer->add_child(std::make_unique<game::PageTear>());
    const double frame = engine::SceneTree::PHYSICS_STEP;
    for (int i = 0; i < 30; ++i) tree.run_frame_pass(frame); // half-way through the tear

    engine::FrameRecorder recorder;
    for (auto _ : state) {
        tree.run_frame_pass(0.0);
        recorder.record(tree, vp, vp.view_scale());
        benchmark::DoNotOptimize(recorder.command_count());
    }
    state.counters["commands"] = static_cast<double>(recorder.command_count());
    Gl& g = gl();
    if (g.ok) {
        g.renderer.render(tree, w, h);
        const auto& s = g.renderer.stats();
        state.counters["tear_draw_calls"] = s.draw_calls - s.fullscreen_passes;
    }
}
BENCHMARK(BM_PageTearFrame)->Args({1280, 720})->Args({2400, 1080})->Unit(benchmark::kMicrosecond);

} // namespace
