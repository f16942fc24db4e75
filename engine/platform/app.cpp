#include "engine/platform/app.h"

#include "engine/core/log.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <charconv>
#include <cstdlib>
#include <vector>

namespace engine {
namespace {

bool parse_int(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

constexpr float PAPER[3] = {0.93f, 0.91f, 0.87f};

} // namespace

AppOptions AppOptions::parse(int argc, char** argv) {
    AppOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                o.error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            if (value(v) && (!parse_int(v, o.frames) || o.frames < 0)) o.error = "--frames wants a count, got " + v;
        } else if (a == "--screenshot") {
            value(o.screenshot_path);
        } else if (a == "--data") {
            value(o.data_dir);
        } else if (a == "--size") {
            if (value(v)) {
                auto x = v.find_first_of("xX");
                if (x == std::string::npos || !parse_int(v.substr(0, x), o.width) ||
                    !parse_int(v.substr(x + 1), o.height) || o.width <= 0 || o.height <= 0)
                    o.error = "--size wants WxH, got " + v;
            }
        } else {
            o.user_args.push_back(a);
        }
    }
    return o;
}

struct App::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    bool sdl_video = false;

    ~Impl() {
        if (gl) SDL_GL_DeleteContext(gl);
        if (window) SDL_DestroyWindow(window);
        if (sdl_video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_Quit();
    }
};

App::App(AppOptions options) : _options(std::move(options)), _impl(std::make_unique<Impl>()) {}
App::~App() = default;

static bool save_back_buffer(const std::string& path, int w, int h) {
    std::vector<unsigned char> px(static_cast<size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    stbi_flip_vertically_on_write(1);
    return stbi_write_png(path.c_str(), w, h, 4, px.data(), w * 4) != 0;
}

int App::run() {
    if (!_options.error.empty()) {
        log_error("paintbook: " + _options.error);
        return 2;
    }
    Impl& m = *_impl;
    if (!_options.headless) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            log_error(std::string("paintbook: no display available (") + SDL_GetError() +
                      "); set SDL_VIDEODRIVER=offscreen to render without one");
            return 1;
        }
        m.sdl_video = true;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        m.window = SDL_CreateWindow("绘本 paintbook", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    _options.width, _options.height,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!m.window) {
            log_error(std::string("paintbook: cannot open a window (") + SDL_GetError() +
                      "); set SDL_VIDEODRIVER=offscreen to render without a display");
            return 1;
        }
        m.gl = SDL_GL_CreateContext(m.window);
        if (!m.gl) {
            log_error(std::string("paintbook: no OpenGL 3.3 core context (") + SDL_GetError() + ")");
            return 1;
        }
        SDL_GL_SetSwapInterval(1);
    }

    bool running = true;
    int frame = 0;
    while (running) {
        if (m.window) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                if (e.type == SDL_QUIT) running = false;
            }
            int w = 0, h = 0;
            SDL_GL_GetDrawableSize(m.window, &w, &h);
            glViewport(0, 0, w, h);
            glClearColor(PAPER[0], PAPER[1], PAPER[2], 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            ++frame;
            bool last = _options.frames >= 0 && frame >= _options.frames;
            if (last && !_options.screenshot_path.empty() && !save_back_buffer(_options.screenshot_path, w, h)) {
                log_error("paintbook: cannot write screenshot " + _options.screenshot_path);
                return 1;
            }
            SDL_GL_SwapWindow(m.window);
            if (last) running = false;
        } else {
            ++frame;
            if (_options.frames >= 0 && frame >= _options.frames) running = false;
            if (_options.frames < 0) running = false; // headless with no frame count: nothing to run
        }
    }
    return 0;
}

} // namespace engine
