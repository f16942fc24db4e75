// paintbook: a picture book whose colours are dying, and a heroine with three bottles of paint.
#include "engine/platform/app.h"
#include "src/app/game_registry.h"

int main(int argc, char** argv) {
    game::register_scenes();
    engine::App app(engine::AppOptions::parse(argc, argv));
    return app.run();
}
