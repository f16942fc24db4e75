/*
 * Sets up a fixed round obstacle whose solid circle is 16 × 0.72 = 11.52 px, adding its shape and
 * skin only when they are absent.
 */
#include "src/environment/grass_bush.h"

#include <memory>

#include "src/visual/grass_bush_skin.h"

namespace game {

GrassBush::GrassBush() : engine::StaticBody("GrassBush") {
    collision_layer = 1;
    collision_mask = 0;
}

void GrassBush::on_enter() {
    engine::StaticBody::on_enter();
    if (shape_count() == 0) add_circle(RADIUS * BODY_K);
    if (!find_child("GrassBushSkin")) add_child(std::make_unique<GrassBushSkin>());
}

} // namespace game
