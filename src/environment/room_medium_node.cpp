/*
 * Works out a medium's rectangle from its current position, and on entry joins its groups and
 * finds the paint renderer at the centre.
 */
#include "src/environment/room_medium_node.h"

#include "engine/core/scene_tree.h"
#include "src/paint/paint_renderer.h"

namespace game {

RoomMediumNode::RoomMediumNode(std::string name, std::string group)
    : engine::PlacedNode(std::move(name)), _group(std::move(group)) {}

engine::Rect RoomMediumNode::room_rect() const {
    return engine::Rect{global_position(), extent};
}

bool RoomMediumNode::covers(engine::Vec2 p) const {
    const engine::Vec2 lo = global_position(), hi = lo + extent;
    // For rooms side by side at x 0 and 1152, a point at x 1152 lies in the right one only.
    return p.x >= lo.x && p.x < hi.x && p.y >= lo.y && p.y < hi.y;
}

PaintRenderer* RoomMediumNode::renderer() const {
    return _renderer.get();
}

void RoomMediumNode::on_enter() {
    join_group("room_media");
    join_group(_group);
    join_group("product");
    if (_looked) return;
    // Set even when no renderer turns up, so a later entry joins the groups again but does not
    // repeat the lookup.
    _looked = true;
    if (engine::SceneTree* t = tree())
        _renderer = PaintUtil::renderer_at(*t, global_position() + extent * 0.5f);
}

} // namespace game
