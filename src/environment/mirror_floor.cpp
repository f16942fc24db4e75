/*
 * Reflects points across the middle of the room's rectangle, leaving y alone.
 */
#include "src/environment/mirror_floor.h"

#include <memory>

#include "src/visual/mirror_floor_skin.h"

namespace game {

MirrorFloor::MirrorFloor() : RoomMediumNode("MirrorFloor", "mirror_floor") {}

std::optional<engine::Vec2> MirrorFloor::mirror_of(engine::Vec2 p) const {
    const engine::Rect r = room_rect();
    // In a room from x 100 to 500 the axis is 300, so 150 becomes 450.
    return engine::Vec2{2.0f * (r.position.x + r.size.x * 0.5f) - p.x, p.y};
}

void MirrorFloor::on_enter() {
    RoomMediumNode::on_enter();
    if (!find_child("MirrorFloorSkin")) add_child(std::make_unique<MirrorFloorSkin>());
}

} // namespace game
