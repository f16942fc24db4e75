// A busy frame: 2,000 sprites of 8 pictures sorted by y, 500 circles and 200 text labels, half
// of them outlined. BM_RenderScene times building and submitting it to GL (the tree walk, the
// canvas, batching, uploads); BM_RecordScene the GL-free part alone. Run with
// SDL_VIDEODRIVER=offscreen when there is no display.
#include "engine/core/rng.h"
#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/viewport.h"
#include "engine/text/font.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

using namespace engine;

namespace {

// Draws through a stored callable, which must be set before the first draw: calling an empty
// std::function throws.
class Painter : public PlacedNode {
public:
    std::function<void(Canvas&)> fn;
    void draw(Canvas& c) override { fn(c); }
};

struct Scene {
    SceneTree tree;
    // Borrowed from the tree, which owns the sprites, so that wiggle() can reach them without a
    // walk.
    std::vector<Sprite*> sprites;

    Scene() {
        // The fixed seed gives both benchmarks the same scene, and a rerun too.
        Rng rng(42);
        std::vector<std::shared_ptr<Texture>> pictures;
        for (int i = 0; i < 8; ++i) {
            Image img(64, 64);
            img.fill(Color{rng.uniform(), rng.uniform(), rng.uniform(), 1.0f});
            pictures.push_back(Texture::create(img));
        }
        auto* room = tree.root()->add_child(std::make_unique<PlacedNode>("room"));
        // Sorting by y mixes the eight pictures and the circles in drawing order, as positions are
        // random, so batching cannot count on long runs of one texture.
        room->sort_by_y = true;
        for (int i = 0; i < 2000; ++i) {
            auto* s = room->add_child(std::make_unique<Sprite>());
            // Each picture is shared by 250 sprites, whose shared pointers keep it after the local
            // vector is gone.
            s->texture = pictures[static_cast<std::size_t>(i % 8)];
            s->position = {rng.uniform_range(0, 1280), rng.uniform_range(0, 720)};
            s->scale = {0.5f, 0.5f};
            sprites.push_back(s);
        }
        for (int i = 0; i < 500; ++i) {
            auto* p = room->add_child(std::make_unique<Painter>());
            p->position = {rng.uniform_range(0, 1280), rng.uniform_range(0, 720)};
            Color c{rng.uniform(), rng.uniform(), rng.uniform(), 0.8f};
            float r = rng.uniform_range(4, 24);
            // Captured by value, since r and c end with this loop pass while the callable lives on
            // in the node.
            p->fn = [c, r](Canvas& cv) { cv.circle({}, r, c); };
        }
        std::shared_ptr<Font> font = Font::default_font();
        for (int i = 0; i < 200; ++i) {
            // Labels hang from the root, not the room, so they take no part in its y sort.
            auto* p = tree.root()->add_child(std::make_unique<Painter>());
            p->position = {rng.uniform_range(0, 1200), rng.uniform_range(0, 700)};
            p->draw_order = 10;
            TextStyle style;
            style.size = 16;
            if (i % 2) {
                style.outline_size = 2;
                style.outline_color = Color::black();
            }
            p->fn = [font, style](Canvas& cv) {
                // Without a font the labels draw nothing, and the scene is lighter than its node
                // count suggests.
                if (font) cv.text(*font, {}, "颜料涌现 paint", style);
            };
        }
    }

    // Something moves every frame, as in play.
    void wiggle(int frame) {
        // Moves every tenth sprite, 200 a frame: frame 3 shifts 3, 13, 23 up to 1993. A given
        // sprite moves once in ten frames, which keeps changing the y order slightly.
        for (std::size_t i = static_cast<std::size_t>(frame % 10); i < sprites.size(); i += 10) sprites[i]->position.y += 0.1f;
    }
};

// A failure at any step returns early and leaves ok false, which the caller must check before it
// uses the renderer.
struct Gl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    Renderer renderer;
    bool ok = false;

    Gl() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        // SDL reads these attributes when the window and context are created, so they have to be
        // set first.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        window = SDL_CreateWindow("bench", 0, 0, 1280, 720, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window) return;
        context = SDL_GL_CreateContext(window);
        // The renderer is initialised only once a context exists; SDL makes a new context current
        // on creation.
        ok = context && renderer.init();
    }
};

// Built on the first call and then reused, so repeated entries into the benchmark share one window
// and context.
Gl& gl() {
    static Gl g;
    return g;
}

void BM_RenderScene(benchmark::State& state) {
    // Checked ahead of building the scene, so a machine without GL skips at little cost.
    Gl& g = gl();
    if (!g.ok) {
        state.SkipWithError("no GL 3.3 context (try SDL_VIDEODRIVER=offscreen)");
        return;
    }
    Scene scene;
    g.renderer.render(scene.tree, 1280, 720); // fills the glyph atlas
    int frame = 0;
    for (auto _ : state) {
        scene.wiggle(frame++);
        g.renderer.render(scene.tree, 1280, 720);
    }
    state.counters["draw_calls"] = g.renderer.stats().draw_calls;
    state.counters["fullscreen_passes"] = g.renderer.stats().fullscreen_passes;
    state.counters["vertices"] = g.renderer.stats().vertices;
}
BENCHMARK(BM_RenderScene)->Unit(benchmark::kMillisecond);

// Never calls gl(), so it runs without opening a window or a context.
void BM_RecordScene(benchmark::State& state) {
    Scene scene;
    FrameRecorder recorder;
    Viewport& vp = scene.tree.service<Viewport>();
    // One recording outside the loop keeps first-use work out of the timing.
    recorder.record(scene.tree, vp);
    int frame = 0;
    for (auto _ : state) {
        scene.wiggle(frame++);
        recorder.record(scene.tree, vp);
        benchmark::DoNotOptimize(recorder.command_count());
    }
    state.counters["commands"] = static_cast<double>(recorder.command_count());
}
BENCHMARK(BM_RecordScene)->Unit(benchmark::kMillisecond);

} // namespace
