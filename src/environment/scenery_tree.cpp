/*
 * Adds a solid circle of TRUNK_R and a skin on entry, each only when absent, so entering again
 * doubles neither.
 */
#include "src/environment/scenery_tree.h"

#include <memory>

#include "src/visual/scenery_tree_skin.h"

namespace game {

SceneryTree::SceneryTree() : engine::StaticBody("SceneryTree") {
    collision_layer = 1;
    collision_mask = 0;
}

void SceneryTree::on_enter() {
    engine::StaticBody::on_enter();
    if (shape_count() == 0) add_circle(TRUNK_R);
    if (!find_child("SceneryTreeSkin")) add_child(std::make_unique<SceneryTreeSkin>());
}

} // namespace game
