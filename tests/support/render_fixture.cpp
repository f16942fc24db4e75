/*
 * Keeps one hidden window, GL context and renderer in a single static Context and renders test
 * trees with it. Both the suite's and each test's set-up go through ensure, which returns early
 * when everything still works and otherwise rebuilds what is gone. A failure leaves the renderer
 * null and its reason in error, which SetUp reports. Later calls to render then draw a frame and
 * read it back as an image that mean_color can average.
 */
#include "tests/support/render_fixture.h"

#include "engine/core/scene_tree.h"
#include "engine/render/gpu_context.h"
#include "engine/render/shader.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace test_support {
namespace {

struct Context {
    SDL_Window* window = nullptr;
    Uint32 window_id = 0;
    SDL_GLContext gl = nullptr;
    std::unique_ptr<engine::Renderer> renderer;
    std::uint64_t generation = 0;
    std::string error;
};

Context& context() {
    static Context c;
    return c;
}

// Makes (or re-makes) the window, context and renderer. An App run by another test of the suite
// shuts SDL's video down on exit, which takes our window with it, so this runs before every test.
void ensure(Context& c) {
    // The window is looked up by its stored id and the result compared with the pointer, so a
    // pointer to a window SDL has already destroyed is never handed to SDL.
    const bool window_alive = SDL_WasInit(SDL_INIT_VIDEO) && c.window && SDL_GetWindowFromID(c.window_id) == c.window;
    if (c.renderer && window_alive && SDL_GL_MakeCurrent(c.window, c.gl) == 0 &&
        engine::GpuContext::generation() == c.generation)
        return;
    // The pointers are only dropped, not destroyed, and a null window makes the code below create
    // a new pair.
    if (!window_alive) {
        c.window = nullptr; // gone with the video subsystem
        c.gl = nullptr;
    }
    // The old renderer goes before a new one is made, and a stale error is cleared so that only
    // this attempt's failure is reported.
    c.renderer.reset();
    c.error.clear();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        c.error = std::string("no video: ") + SDL_GetError();
        return;
    }
    if (!c.window) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        c.window = SDL_CreateWindow("render tests", 0, 0, 1280, 720, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!c.window) {
            c.error = std::string("no window: ") + SDL_GetError();
            return;
        }
        c.window_id = SDL_GetWindowID(c.window);
        c.gl = SDL_GL_CreateContext(c.window);
        if (!c.gl) {
            c.error = std::string("no GL 3.3 context: ") + SDL_GetError();
            return;
        }
    }
    SDL_GL_MakeCurrent(c.window, c.gl);
    engine::Shader::set_directory(std::string(PAINTBOOK_BUILD_DIR) + "/shaders");
    c.renderer = std::make_unique<engine::Renderer>();
    if (!c.renderer->init()) {
        c.error = "renderer did not start";
        c.renderer.reset();
    }
    // Remembered so that a later change of generation makes the early return above fail and the
    // renderer is built anew.
    c.generation = engine::GpuContext::generation();
}

} // namespace

void RenderFixture::SetUpTestSuite() { ensure(context()); }

void RenderFixture::TearDownTestSuite() {
    // The context lives for the whole test program; GL objects freed after it are inert by design.
}

void RenderFixture::SetUp() {
    ensure(context());
    // The assertion is fatal, so a test's body does not run without a renderer.
    ASSERT_TRUE(context().renderer) << context().error;
}

engine::Renderer* RenderFixture::renderer() { return context().renderer.get(); }

engine::Image RenderFixture::render(engine::SceneTree& tree, int w, int h) {
    engine::Renderer* r = renderer();
    if (!r) return engine::Image();
    r->render(tree, w, h);
    return r->capture();
}

engine::Color mean_color(const engine::Image& image, int x0, int y0, int x1, int y1) {
    // Sums are kept in double so that adding up many pixels loses little precision. An empty
    // rectangle, such as x0 == x1, leaves n at 0 and gives transparent instead of a division by
    // zero.
    double acc[4] = {0, 0, 0, 0};
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            engine::Color c = image.get_pixel(x, y);
            acc[0] += c.r;
            acc[1] += c.g;
            acc[2] += c.b;
            acc[3] += c.a;
            ++n;
        }
    if (n == 0) return engine::Color::transparent();
    return engine::Color{static_cast<float>(acc[0] / n), static_cast<float>(acc[1] / n), static_cast<float>(acc[2] / n),
                         static_cast<float>(acc[3] / n)};
}

} // namespace test_support
