#include "src/ui/pause_keys.h"

#include "engine/core/scene_tree.h"

namespace game {

PauseKeys::PauseKeys() : engine::Node("PauseKeys") {
    set_pause_rule(engine::PauseRule::OnlyWhenPaused);
}

void PauseKeys::on_unhandled_input(const engine::InputEvent& event) {
    if (!handler) return;
    // The handler may free the scene; the tree is read first.
    engine::SceneTree* t = tree();
    if (handler(event) && t) t->consume_input();
}

} // namespace game
