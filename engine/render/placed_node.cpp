/*
 * Converts points, positions and the mouse pointer between a node's own space and world or layer
 * space, using the global transform and its inverse.
 */
#include "engine/render/placed_node.h"

#include "engine/core/scene_tree.h"
#include "engine/render/screen_layer.h"
#include "engine/render/viewport.h"

namespace engine {

PlacedNode::PlacedNode(std::string name) : Drawable(std::move(name)) {}

Vec2 PlacedNode::global_position() const { return global_transform().origin; }

void PlacedNode::set_global_position(Vec2 p) {
    // Taking the local part off the global transform leaves the parent's, the space in which
    // position is expressed.
    const Affine2 parent = global_transform() * local_transform().inverse();
    position = parent.inverse().xform(p);
}

float PlacedNode::global_rotation() const { return global_transform().rotation(); }
Vec2 PlacedNode::to_local(Vec2 global_point) const { return global_transform().inverse().xform(global_point); }
Vec2 PlacedNode::to_global(Vec2 local_point) const { return global_transform().xform(local_point); }

Vec2 PlacedNode::global_mouse_position() const {
    if (!tree()) return {};
    const Viewport& vp = tree()->service<Viewport>();
    // The walk goes upwards, so the nearest screen layer decides; the camera's mouse position
    // applies only when there is none.
    for (Node* p = get_parent(); p; p = p->get_parent())
        if (auto* l = dynamic_cast<ScreenLayer*>(p)) return vp.mouse_position() - l->offset;
    return vp.mouse_world_position();
}

Vec2 PlacedNode::local_mouse_position() const { return to_local(global_mouse_position()); }

} // namespace engine
