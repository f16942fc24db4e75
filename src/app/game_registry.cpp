/*
 * Ties scene class names to factories that build a fresh root node, which main does before it
 * creates the App and chooses a scene.
 */
#include "src/app/game_registry.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/scene_tree.h"
#include "src/main/main.h"
#include "src/main/sandbox.h"
#include "src/ui/title.h"

namespace game {
void register_scenes() {
    engine::SceneTree::register_class("Main", [](const nlohmann::json&) { return std::make_unique<Main>(); });
    engine::SceneTree::register_class("Title", [](const nlohmann::json&) { return std::make_unique<Title>(); });
    // An empty root: the window alone, to measure start-up against.
    engine::SceneTree::register_class("Bare", [](const nlohmann::json&) { return std::make_unique<engine::Node>("Bare"); });
    // The one factory here that reads the scene's fields, turning them into a SandboxConfig before
    // the node is built; the others ignore them.
    engine::SceneTree::register_class("Sandbox", [](const nlohmann::json& fields) {
        return std::make_unique<Sandbox>(SandboxConfig::from_json(fields));
    });
}
} // namespace game
