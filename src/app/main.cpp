// paintbook: a picture book whose colours are dying, and a heroine with three bottles of paint.
#include "engine/input/input.h"
#include "engine/platform/app.h"
#include "src/app/default_actions.h"
#include "src/app/game_registry.h"

int main(int argc, char** argv) {
    game::register_scenes();
    engine::App app(engine::AppOptions::parse(argc, argv));
    game::load_default_actions(app.input().action_map());
    app.set_main_scene("scenes/title");
    return app.run();
}
