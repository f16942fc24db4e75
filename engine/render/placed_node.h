#pragma once
// A drawable with a position, rotation and scale within its parent; children inherit the transform.
#include "engine/math/vec2.h"
#include "engine/render/drawable.h"

namespace engine {

class PlacedNode : public Drawable {
public:
    explicit PlacedNode(std::string name = "PlacedNode");

    Vec2 position;                 ///< px within the parent
    float rotation = 0.0f;         ///< radians, +x towards +y
    Vec2 scale{1.0f, 1.0f};        ///< negative flips

    /// Scale, then rotation, then translation by position.
    Affine2 local_transform() const override { return Affine2::from_trs(position, rotation, scale); }
    float sort_y() const override { return position.y; }

    /// Position in world (or layer) space.
    Vec2 global_position() const;
    /// Moves the node so that its global position becomes `p`.
    void set_global_position(Vec2 p);
    /// Rotation in world space (radians).
    float global_rotation() const;
    /// A world-space point in this node's local space.
    Vec2 to_local(Vec2 global_point) const;
    /// A local point in world space.
    Vec2 to_global(Vec2 local_point) const;
    /// The mouse pointer in world space (through the current camera), or in layer space under a screen layer.
    Vec2 global_mouse_position() const;
    /// The mouse pointer in this node's local space.
    Vec2 local_mouse_position() const;
};

} // namespace engine
