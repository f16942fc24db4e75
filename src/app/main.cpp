// paintbook: a picture book whose colours are dying, and a heroine with three bottles of paint.
#include "engine/core/log.h"
#include "engine/core/rng.h"
#include "engine/input/input.h"
#include "engine/platform/app.h"
#include "src/app/default_actions.h"
#include "src/app/game_registry.h"

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr const char* DEFAULT_SCENE = "scenes/title";
// The scenes `--scene NAME` may start in place of the title; the sandbox is reached only this way.
constexpr const char* KNOWN_SCENES[] = {"title", "main", "sandbox"};

std::string start_scene(const std::vector<std::string>& args) {
    const auto it = std::find(args.begin(), args.end(), "--scene");
    if (it == args.end()) return DEFAULT_SCENE;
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

} // namespace

int main(int argc, char** argv) {
    // Every run deals its own relic cards and enemy rolls; the seed is kept by the
    // generator so a recording can replay the run exactly.
    engine::Rng::seed_global((static_cast<std::uint64_t>(std::random_device{}()) << 32) ^
                             std::random_device{}());
    game::register_scenes();
    engine::App app(engine::AppOptions::parse(argc, argv));
    game::load_default_actions(app.input().action_map());
    app.set_main_scene(start_scene(app.options().user_args));
    return app.run();
}
