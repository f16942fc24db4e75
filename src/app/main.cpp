// paintbook: a picture book whose colours are dying, and a heroine with three bottles of paint.
#include "engine/core/rng.h"
#include "engine/input/input.h"
#include "engine/platform/app.h"
#include "src/app/default_actions.h"
#include "src/app/game_registry.h"

#include <random>

int main(int argc, char** argv) {
    // Every run deals its own relic cards and enemy rolls; the seed is kept by the
    // generator so a recording can replay the run exactly.
    engine::Rng::seed_global((static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}());
    game::register_scenes();
    engine::App app(engine::AppOptions::parse(argc, argv));
    game::load_default_actions(app.input().action_map());
    app.set_main_scene("scenes/title");
    return app.run();
}
