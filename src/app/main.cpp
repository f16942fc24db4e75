// paintbook: a picture book whose colours are dying, and a heroine with three bottles of paint.
#include "engine/core/log.h"
#include "engine/core/rng.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/platform/app.h"
#include "engine/platform/recording.h"
#include "src/app/default_actions.h"
#include "src/app/game_registry.h"
#include "src/main/dev_options.h"
#include "src/main/main.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr const char* DEFAULT_SCENE = "scenes/title";
// Until the title screen exists, a run with no choice plays chapter 1.
constexpr const char* GAME_SCENE = "scenes/main";
// The scenes `--scene NAME` may start in place of the title; the sandbox and the bare window
// (an empty root, for timing start-up) are reached only this way.
constexpr const char* KNOWN_SCENES[] = {"title", "main", "sandbox", "bare"};

std::string start_scene(const std::vector<std::string>& args, const game::DevOptions& dev) {
    const auto it = std::find(args.begin(), args.end(), "--scene");
    if (it == args.end()) return dev.starts_game() ? GAME_SCENE : DEFAULT_SCENE;
    if (std::next(it) == args.end()) {
        engine::log_error("paintbook: --scene needs a name; starting the title");
        return DEFAULT_SCENE;
    }
    const std::string& name = *std::next(it);
    if (std::find(std::begin(KNOWN_SCENES), std::end(KNOWN_SCENES), name) == std::end(KNOWN_SCENES)) {
        engine::log_error("paintbook: no scene called \"" + name + "\"; starting the title");
        return DEFAULT_SCENE;
    }
    return "scenes/" + name;
}

// Takes "--NAME FILE" out of the user arguments; "" when absent. A missing file name is one line.
std::string take_file_option(std::vector<std::string>& args, const std::string& name) {
    const auto it = std::find(args.begin(), args.end(), name);
    if (it == args.end()) return {};
    if (std::next(it) == args.end()) {
        engine::log_error("paintbook: " + name + " needs a file; ignored");
        args.erase(it);
        return {};
    }
    std::string file = *std::next(it);
    args.erase(it, std::next(it, 2));
    return file;
}

} // namespace

int main(int argc, char** argv) {
    engine::AppOptions options = engine::AppOptions::parse(argc, argv);
    const std::string record = take_file_option(options.user_args, "--record");
    const std::string replay = take_file_option(options.user_args, "--replay");

    // A replay runs on the recorded options and seed, whatever this command line says.
    std::unique_ptr<engine::ReplayFrameSource> player;
    if (!replay.empty()) {
        std::string why;
        player = engine::ReplayFrameSource::load(replay, &why);
        if (!player) {
            engine::log_error("paintbook: cannot replay " + why);
            return 2;
        }
        options.user_args = player->header().options;
        game::Main::debug_events = true;
    }
    const game::DevOptions dev = game::DevOptions::parse(options.user_args);

    // Every run deals its own relic cards and enemy rolls unless told a seed; the seed is kept
    // by the generator so a recording can replay the run exactly.
    if (player)
        engine::Rng::seed_global(player->header().seed);
    else if (dev.seed)
        engine::Rng::seed_global(*dev.seed);
    else
        engine::Rng::seed_global((static_cast<std::uint64_t>(std::random_device{}()) << 32) ^
                                 std::random_device{}());

    game::register_scenes();
    engine::App app(options);
    game::load_default_actions(app.input().action_map());
    dev.apply();
    app.set_main_scene(start_scene(app.options().user_args, dev));
    app.set_fallback_scene(GAME_SCENE);

    if (player) {
        player->on_end = [&app](std::int64_t diverged) {
            if (diverged < 0) {
                engine::log_line("[GAME] replay ok");
                app.tree().quit(0);
            } else {
                engine::log_line("[GAME] replay diverged at frame " + std::to_string(diverged));
                app.tree().quit(3);
            }
        };
        app.set_frame_source(std::move(player));
    } else if (!record.empty()) {
        engine::RecordingHeader header;
        header.seed = engine::Rng::global_seed();
        header.options = options.user_args;
        header.width = options.width;
        header.height = options.height;
        header.build = "paintbook " __DATE__;
        app.set_frame_wrapper([record, header](std::unique_ptr<engine::FrameSource> inner) {
            return std::unique_ptr<engine::FrameSource>(
                std::make_unique<engine::RecordingFrameSource>(std::move(inner), record, header));
        });
    }
    return app.run();
}
