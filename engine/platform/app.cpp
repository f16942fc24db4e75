/*
 * Runs the program around one scene tree: it reads the options, opens a window unless headless,
 * picks a source of frames and loops until something asks to stop. Each frame flows one way: the
 * source yields notices, events and a delta, notices and events reach the tree and its input, the
 * tree advances, sound is updated, and the result is drawn when there is a window. Settings and
 * counters sit in one process-wide record that outlives the app object, while everything with a
 * lifetime of its own sits in Impl, whose destructor fixes the order of teardown.
 */
#include "engine/platform/app.h"

#include "engine/audio/mixer.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/input/sdl_input.h"
#include "engine/platform/sdl_frame_source.h"
#include "engine/render/renderer.h"
#include "engine/render/viewport.h"
#include "engine/resource/resources.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace engine {
namespace {

// Accepts a string only when the whole of it is a number, so "12px" and "" fail. A failed call can
// still have written out: "12px" leaves 12 there.
bool parse_int(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

constexpr Color PAPER{0.93f, 0.91f, 0.87f, 1.0f};

// Display and process settings live for the whole process, so game code can read and set
// them in tests that run no App.
struct Process {
    // The most recently constructed App, or null once that one is destroyed.
    App* current = nullptr;
    std::vector<std::string> args;
    int max_fps = 0;
    bool vsync = true;
    // True until open_window has fully succeeded, so a failed start still counts as headless.
    bool headless = true;
    Color clear = PAPER;
    PerfCounters perf;
    SDL_Window* window = nullptr;
};

// Built on the first call, so the static setters work before an App exists.
Process& process() {
    static Process p;
    return p;
}

// The data (scenes, shaders, assets) sits next to the executable; a build tree keeps the
// executable one folder down, so its parent is tried when the folder itself holds no data.
std::string default_data_root() {
    // SDL allocates this string and the caller must free it, which is done once the path has
    // copied it.
    char* base = SDL_GetBasePath();
    if (!base) return ".";
    std::filesystem::path dir = base;
    SDL_free(base);
    auto has_data = [](const std::filesystem::path& d) {
        std::error_code ec;
        return std::filesystem::is_directory(d / "scenes", ec) ||
               std::filesystem::is_directory(d / "shaders", ec);
    };
    dir = dir.lexically_normal();
    // A trailing separator counts as an empty file name. Without this step the parent of
    // "/game/build/" would be "/game/build" again, and the folder above would not be tried.
    if (dir.has_filename() == false) dir = dir.parent_path();
    if (!has_data(dir) && has_data(dir.parent_path())) dir = dir.parent_path();
    return dir.string();
}

} // namespace

AppOptions AppOptions::parse(int argc, char** argv) {
    AppOptions o;
    // Set by "--". From then on every argument goes to user_args unread, even one spelled like an
    // engine option.
    bool only_user = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (only_user) {
            o.user_args.push_back(a);
            continue;
        }
        // Takes the next argument whatever it looks like and advances i past it, so the loop does
        // not read it twice. When there is none it sets the error and returns false, which keeps
        // the callers below from replacing that message with their own.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                o.error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--") {
            only_user = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            // A count of 0 is accepted and still runs one frame, because run_frame compares the
            // count after the frame. Negative counts are refused, as a negative value stands for a
            // run without a limit.
            if (value(v) && (!parse_int(v, o.frames) || o.frames < 0))
                o.error = "--frames wants a count, got " + v;
        } else if (a == "--screenshot") {
            value(o.screenshot_path);
        } else if (a == "--data") {
            value(o.data_dir);
        } else if (a == "--size") {
            if (value(v)) {
                auto x = v.find_first_of("xX");
                // For "1280x720" x is 4, so the halves parsed are "1280" and "720". A missing
                // half, as in "1280x", is an empty string and fails in parse_int.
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
    std::unique_ptr<SceneTree> tree;
    std::unique_ptr<SdlInput> sdl_input;
    std::unique_ptr<FrameSource> source;
    bool fixed_step = true; // the source hands out exact 1/60 s steps: never wait for the cap
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    std::unique_ptr<Renderer> renderer;
    bool sdl_video = false;
    int frame = 0;
    int fail_code = 0;
    bool mixer_open = false;

    int64_t frame_begin_us = 0, step_begin_us = 0, physics_us = 0;
    int64_t fps_window_us = -1;
    int fps_frames = 0;

    // Also cleans up after an open_window that stopped halfway: each handle is tested, so only
    // what was made is released.
    ~Impl() {
        // Nodes may hold textures and sounds: they go before the device, the context and the window.
        tree.reset();
        if (mixer_open) Mixer::shutdown();
        sdl_input.reset();
        renderer.reset(); // GL objects go while their context still exists
        if (gl) SDL_GL_DeleteContext(gl);
        if (window) SDL_DestroyWindow(window);
        // The cursor hook, set_vsync and refresh_rate test this pointer, so it must not outlive
        // the window.
        process().window = nullptr;
        if (sdl_video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_Quit();
    }
};

// Resets the arguments, counters and headless flag for this run, but leaves the frame cap, vsync
// and clear color as set earlier. The hooks hold references into Impl, which lives on the heap and
// so keeps its address.
App::App(AppOptions options) : _options(std::move(options)), _impl(std::make_unique<Impl>()) {
    Process& p = process();
    p.current = this;
    p.args = _options.user_args;
    p.headless = true;
    p.perf = PerfCounters{};
    Impl& m = *_impl;
    m.tree = std::make_unique<SceneTree>();
    SceneTree& t = *m.tree;
    // Timing hooks go in before Input's, so the frame's event dispatch counts as per-frame work.
    t.add_frame_begin_hook([&m] {
        m.frame_begin_us = Clock::real_us();
        m.physics_us = 0;
    });
    t.add_step_begin_hook([&m] { m.step_begin_us = Clock::real_us(); });
    // A frame may hold several physics steps, so their times add up. With two steps of 1500 us in
    // a frame of 9000 us, physics_ms becomes 3.0 and update_ms 6.0.
    t.add_step_end_hook([&m] { m.physics_us += Clock::real_us() - m.step_begin_us; });
    t.add_frame_end_hook([&m] {
        PerfCounters& perf = process().perf;
        int64_t total = Clock::real_us() - m.frame_begin_us;
        perf.physics_ms = m.physics_us / 1000.0;
        perf.update_ms = std::max<int64_t>(total - m.physics_us, 0) / 1000.0;
    });
    Input& in = t.service<Input>();
    // After Input has taken the frame's events: the pointer the viewport reports is this frame's.
    t.add_frame_begin_hook(
        [&t] { t.service<Viewport>().set_mouse_position(t.service<Input>().mouse_position()); });
    // Looks the window up on each call, so a change made before a window exists is ignored here;
    // open_window applies the current state itself.
    in.set_mouse_visibility_hook([](bool visible) {
        if (process().window) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    });
}

// An App made later keeps its place as current. This body runs before _impl is destroyed, so when
// this App was current, nodes torn down with the tree already find current() null.
App::~App() {
    if (process().current == this) process().current = nullptr;
}

SceneTree& App::tree() {
    return *_impl->tree;
}
Input& App::input() {
    return _impl->tree->service<Input>();
}

// A source given here counts as fixed step, so the max_fps cap does not apply. When set before
// run, it also keeps run from creating the SDL input, even with a window open.
void App::set_frame_source(std::unique_ptr<FrameSource> source) {
    _impl->source = std::move(source);
    _impl->fixed_step = true;
}

// Each stage needs the one before it. On failure it logs, returns false and leaves what was
// already made to ~Impl.
bool App::open_window() {
    Impl& m = *_impl;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log_error(std::string("paintbook: no display available (") + SDL_GetError() +
                  "); set SDL_VIDEODRIVER=offscreen to render without one");
        return false;
    }
    m.sdl_video = true;
    // SDL reads these attributes when the window and context are created, so they must be set
    // first.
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
        return false;
    }
    m.gl = SDL_GL_CreateContext(m.window);
    if (!m.gl) {
        log_error(std::string("paintbook: no OpenGL 3.3 core context (") + SDL_GetError() + ")");
        return false;
    }
    m.renderer = std::make_unique<Renderer>();
    if (!m.renderer->init()) {
        log_error("paintbook: the renderer cannot start on this OpenGL");
        return false;
    }
    // Published only after the renderer has started, so static functions never see a half-made
    // window.
    process().window = m.window;
    process().headless = false;
    // Counted runs go as fast as they can; live ones wait for the screen.
    SDL_GL_SetSwapInterval(process().vsync && _options.frames < 0 ? 1 : 0);
    SDL_ShowCursor(input().is_mouse_visible() ? SDL_ENABLE : SDL_DISABLE);
    return true;
}

// Returns 2 for bad options, 1 when the window cannot be opened, then the failure code of the
// frames, and otherwise the tree's exit code. The window comes first because the resources'
// headless flag and the choice of source depend on it; the data root is set before the main scene
// is switched to.
int App::run() {
    if (!_options.error.empty()) {
        log_error("paintbook: " + _options.error);
        return 2;
    }
    Impl& m = *_impl;
    if (!_options.headless && !open_window()) return 1;
    std::string root = _options.data_dir.empty() ? default_data_root() : _options.data_dir;
    SceneTree::set_data_root(root);
    Resources::global().set_data_root(root);
    Resources::global().set_headless(m.window == nullptr);
    Mixer::init(/*no_device=*/_options.headless);
    m.mixer_open = true;
    if (!m.source) {
        if (m.window) {
            SdlInput::init_gamepads();
            m.sdl_input = std::make_unique<SdlInput>(input());
            int w = 0, h = 0;
            SDL_GetWindowSize(m.window, &w, &h);
            m.sdl_input->set_window_size(w, h);
            int pw = 0, ph = 0;
            // On a high-density display the drawable can be larger than the window, for instance
            // 2560x1440 pixels behind a 1280x720 window, so the viewport is given both sizes.
            SDL_GL_GetDrawableSize(m.window, &pw, &ph);
            // Mouse and touch positions are read in view coordinates, letterbox and all, from the
            // very first frame; the renderer keeps the viewport's window size current after that.
            tree().service<Viewport>().set_window_size(pw, ph, w, h);
            SceneTree& t = tree();
            m.sdl_input->set_mapping([&t](Vec2 p) { return t.service<Viewport>().window_to_view(p); });
            // A counted run gets the fixed step, so its deltas do not hang on how fast the machine
            // is. It also skips the max_fps wait in run_frame.
            m.fixed_step = _options.frames >= 0;
            m.source =
                std::make_unique<SdlFrameSource>(*m.sdl_input, m.fixed_step ? FixedFrameSource::STEP : 0.0);
        } else {
            m.source = std::make_unique<FixedFrameSource>();
            m.fixed_step = true;
        }
    }
    // The wrapper takes ownership of whichever source was chosen and hands back the one to use.
    if (_wrap) m.source = _wrap(std::move(m.source));
    // The fallback is used only when a main scene was named and its file does not exist.
    if (!_fallback_scene.empty() && !_main_scene.empty() &&
        !std::filesystem::exists(SceneTree::scene_file(_main_scene)))
        _main_scene = _fallback_scene;
    if (!_main_scene.empty()) tree().switch_scene_now(_main_scene);
    while (run_frame()) {
    }
    return m.fail_code != 0 ? m.fail_code : tree().exit_code();
}

void App::take_notices(const Frame& f) {
    SceneTree& t = tree();
    for (AppNotice n : f.notices) {
        switch (n) {
        case AppNotice::QUIT_REQUESTED:
            // Nodes hear of the close before quit is called. run_frame looks at the quit request
            // only at its end, so this frame is still advanced and drawn.
            t.notify_all(Node::NOTICE_CLOSE_REQUEST);
            t.quit(0);
            break;
        case AppNotice::FOCUS_OUT:
            // Keys let go while another window has focus never report their release.
            input().release_all();
            t.notify_all(Node::NOTICE_FOCUS_OUT);
            break;
        case AppNotice::FOCUS_IN:
            t.notify_all(Node::NOTICE_FOCUS_IN);
            break;
        case AppNotice::APP_PAUSED:
            input().release_all();
            t.notify_all(Node::NOTICE_APP_PAUSED);
            break;
        case AppNotice::APP_RESUMED:
            t.notify_all(Node::NOTICE_APP_RESUMED);
            break;
        // Nothing to do, as draw_frame reads both sizes anew on every frame.
        case AppNotice::RESIZED:
            break;
        }
    }
}

// Needs an open window. Here w and h are the drawable's pixels and pw and ph the window's size,
// the other way round from the names in run.
void App::draw_frame(bool last) {
    Impl& m = *_impl;
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GL_GetDrawableSize(m.window, &w, &h);
    SDL_GetWindowSize(m.window, &pw, &ph);
    m.renderer->set_clear_color(process().clear);
    m.renderer->render(tree(), w, h, pw, ph);
    report_draw_calls(m.renderer->stats().draw_calls);
    // Must come before the swap, after which OpenGL leaves the back buffer undefined. A failed
    // write sets fail_code, which ends the loop and becomes the result of run.
    if (last && !_options.screenshot_path.empty() && !save_screenshot(_options.screenshot_path)) {
        log_error("paintbook: cannot write screenshot " + _options.screenshot_path);
        m.fail_code = 1;
    }
    SDL_GL_SwapWindow(m.window);
}

// Gives an empty image when there is no renderer, as in a headless run.
Image App::capture() const {
    return _impl->renderer ? _impl->renderer->capture() : Image();
}

bool App::save_screenshot(const std::string& path) const {
    return capture().save_png(path);
}

// Runs one frame and returns false when it was the last. Notices go before events, so a
// release_all on lost focus cannot wipe out presses delivered in the same frame, and both go
// before advance, so the tree sees them in this frame.
bool App::run_frame() {
    Impl& m = *_impl;
    // Lets a caller drive frames one by one without going through run.
    if (!m.source) m.source = std::make_unique<FixedFrameSource>();
    SceneTree& t = tree();
    int64_t start_us = Clock::real_us();
    Frame f = m.source->next_frame();
    take_notices(f);
    Input& in = input();
    for (InputEvent& e : f.events)
        in.feed_event(std::move(e));
    t.advance(f.delta);
    // Sound runs on whether the tree is paused or not.
    Mixer::update(f.delta);
    ++m.frame;
    bool last = _options.frames >= 0 && m.frame >= _options.frames;
    if (m.window) draw_frame(last);

    PerfCounters& perf = process().perf;
    perf.frames = m.frame;
    perf.node_count = t.node_count();
    int64_t now = Clock::real_us();
    // The first window starts at the first frame. The rate is then renewed once at least a second
    // has passed, over the true length: 90 frames in 1500000 us give 60. Until then fps keeps its
    // reset value.
    if (m.fps_window_us < 0) m.fps_window_us = start_us;
    ++m.fps_frames;
    if (now - m.fps_window_us >= 1000000) {
        perf.fps = m.fps_frames * 1e6 / static_cast<double>(now - m.fps_window_us);
        m.fps_window_us = now;
        m.fps_frames = 0;
    }

    if (m.fail_code != 0 || t.quit_requested() || last) return false;
    int cap = process().max_fps;
    if (!m.fixed_step && cap > 0) {
        // The wait is what remains of the frame's share of a second, counted from before
        // next_frame and so including any time spent in the swap. At a cap of 60 the share is
        // 16666 us, so a frame that took 10000 us waits 6666; a slower one does not wait.
        auto until =
            std::chrono::steady_clock::now() +
            std::chrono::microseconds(std::max<int64_t>(1000000 / cap - (Clock::real_us() - start_us), 0));
        std::this_thread::sleep_until(until);
    }
    return true;
}

App* App::current() {
    return process().current;
}
const std::vector<std::string>& App::args() {
    return process().args;
}
// Zero or less means no cap, and keeps run_frame from dividing by zero.
void App::set_max_fps(int fps) {
    process().max_fps = std::max(fps, 0);
}
int App::max_fps() {
    return process().max_fps;
}

// Without a window the choice is only remembered, and open_window applies it. Counted runs keep
// their swap interval of 0 either way.
void App::set_vsync(bool on) {
    process().vsync = on;
    App* app = process().current;
    if (process().window && app && app->_options.frames < 0) SDL_GL_SetSwapInterval(on ? 1 : 0);
}

bool App::is_vsync() {
    return process().vsync;
}

// Falls back to 60 when video is not running, the display cannot be read, or SDL reports a rate of
// 0, its value for unknown. With no window it asks about display 0.
double App::refresh_rate() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return 60.0;
    int display = process().window ? SDL_GetWindowDisplayIndex(process().window) : 0;
    SDL_DisplayMode mode;
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return 60.0;
    return mode.refresh_rate;
}

void App::set_clear_color(Color color) {
    process().clear = color;
}
Color App::clear_color() {
    return process().clear;
}

bool App::is_mobile() {
#if defined(__ANDROID__) || (defined(__APPLE__) && TARGET_OS_IPHONE)
    return true;
#else
    return false;
#endif
}

void App::request_landscape() {
    if (!is_mobile()) return;
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
}

// The reference stays valid for the whole process, but its values change with each frame and are
// reset when an App is constructed.
const PerfCounters& App::perf() {
    return process().perf;
}
void App::report_draw_calls(int calls) {
    process().perf.draw_calls = calls;
}
bool App::is_headless() {
    return process().headless;
}

} // namespace engine
