#pragma once
// The application: window, GL context and the frame loop.
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Engine options read from the command line; everything else is a user argument.
struct AppOptions {
    bool headless = false;         ///< no window, no audio: tools and tests
    int frames = -1;               ///< quit after this many frames (-1: run until closed)
    std::string screenshot_path;   ///< PNG of the last frame written before quitting
    int width = 1280;              ///< window size in pixels
    int height = 720;
    std::string data_dir;          ///< data root; empty means next to the executable
    std::vector<std::string> user_args;
    std::string error;             ///< non-empty when the command line could not be read

    /// Splits argv into engine options and user arguments.
    static AppOptions parse(int argc, char** argv);
};

class App {
public:
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Opens the window (unless headless) and runs frames until quit; returns the process exit code.
    int run();

    const AppOptions& options() const { return _options; }
    /// User arguments (the command line minus the engine's own options).
    const std::vector<std::string>& args() const { return _options.user_args; }

private:
    struct Impl;
    AppOptions _options;
    std::unique_ptr<Impl> _impl;
};

} // namespace engine
