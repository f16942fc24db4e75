#pragma once
// The application: window, GL context, the scene tree and the frame loop. Each frame takes
// its delta and input from one FrameSource (live SDL, a fixed 1/60 s step, or a recording),
// feeds the events to the tree's Input, advances the tree, draws and waits for the frame cap.
#include "engine/math/color.h"
#include "engine/platform/frame_source.h"
#include "engine/render/image.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Input;
class SceneTree;

/// Engine options read from the command line; everything else is a user argument.
struct AppOptions {
    bool headless = false;       ///< no window, no audio: tools and tests
    int frames = -1;             ///< quit after this many frames (-1: run until closed)
    std::string screenshot_path; ///< PNG of the last frame written before quitting
    int width = 1280;            ///< window size in pixels
    int height = 720;
    std::string data_dir; ///< data root; empty means next to the executable
    std::vector<std::string> user_args;
    std::string error; ///< non-empty when the command line could not be read

    /// Splits argv into engine options and user arguments; everything after "--" is a user argument.
    static AppOptions parse(int argc, char** argv);
};

/// Timings and counts of the last frame, for diagnostics.
struct PerfCounters {
    double fps = 0.0;        ///< frames per real second, over the last second
    int draw_calls = 0;      ///< draw calls of the last drawn frame
    size_t node_count = 0;   ///< nodes in the tree after the last frame
    double update_ms = 0.0;  ///< real time of the last frame's per-frame work (events, update pass)
    double physics_ms = 0.0; ///< real time of the last frame's physics steps
    int64_t frames = 0;      ///< frames run so far
};

class App {
public:
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Opens the window (unless headless), loads the main scene and runs frames until the tree
    /// quits, the window closes or the frame count is reached; returns the process exit code.
    int run();

    const AppOptions& options() const { return _options; }
    /// The tree this app runs; it exists from construction, so start-up code can fill it before run().
    SceneTree& tree();
    /// The tree's input (action map, state).
    Input& input();
    /// The scene built when run() starts ("scenes/title"); none when empty.
    void set_main_scene(std::string path) { _main_scene = std::move(path); }
    /// The scene built instead when the main scene's description is missing (until it is written).
    void set_fallback_scene(std::string path) { _fallback_scene = std::move(path); }
    /// Takes each frame's delta and events from `source` in place of live SDL or the fixed step.
    void set_frame_source(std::unique_ptr<FrameSource> source);
    /// Wraps the source run() picks (live, fixed or the one given) before the first frame: recording.
    void set_frame_wrapper(std::function<std::unique_ptr<FrameSource>(std::unique_ptr<FrameSource>)> wrap) {
        _wrap = std::move(wrap);
    }
    /// Runs one frame from the frame source (what run() repeats); false once the loop should stop.
    bool run_frame();
    /// The last drawn frame, the whole window, top row first; empty without a window.
    Image capture() const;
    /// Writes the last drawn frame as a PNG (atomically); false on failure or without a window.
    bool save_screenshot(const std::string& path) const;

    /// The running app, or nullptr (tests that step a tree by hand).
    static App* current();

    /// User arguments of the running process (the command line minus the engine's own options).
    static const std::vector<std::string>& args();
    /// Caps the frame rate of live runs (0: no cap beyond vsync); counted and headless runs never wait.
    static void set_max_fps(int fps);
    static int max_fps();
    /// Turns vsync on or off (on by default).
    static void set_vsync(bool on);
    static bool is_vsync();
    /// The refresh rate of the window's screen in Hz (60 when unknown or without a window).
    static double refresh_rate();
    /// The colour the window is cleared to before drawing.
    static void set_clear_color(Color color);
    static Color clear_color();
    /// True on a phone or tablet operating system.
    static bool is_mobile();
    /// Keeps the screen in landscape; does nothing on a desktop system.
    static void request_landscape();
    /// The last frame's counters.
    static const PerfCounters& perf();
    /// Sets the draw-call count of the frame just drawn (the renderer's report).
    static void report_draw_calls(int calls);
    /// True while the running app has no window.
    static bool is_headless();

private:
    struct Impl;
    bool open_window();
    void take_notices(const Frame& frame);
    void draw_frame(bool last);

    AppOptions _options;
    std::string _main_scene;
    std::string _fallback_scene;
    std::function<std::unique_ptr<FrameSource>(std::unique_ptr<FrameSource>)> _wrap;
    std::unique_ptr<Impl> _impl;
};

} // namespace engine
