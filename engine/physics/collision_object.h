#pragma once
// The common base of everything the physics world knows: bodies and areas. It carries the
// collision layer and mask bits and the shapes, and joins the tree's world while it is in a tree.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/physics/shape.h"
#include "engine/render/placed_node.h"

namespace engine {

class PhysicsWorld;

class CollisionObject : public PlacedNode {
public:
    /// What the world does with an object.
    enum class Kind { STATIC, CHARACTER, MOVING, AREA };

    /// Bits of the layers this object lies on (1 by default); read at every query, so a change acts at once.
    std::uint32_t collision_layer = 1;
    /// Bits of the layers this object meets or watches (1 by default); read at every query.
    std::uint32_t collision_mask = 1;

    ~CollisionObject() override;

    /// What the world does with this object (fixed by its class).
    Kind kind() const { return _kind; }
    /// Adds a shape and returns its index.
    int add_shape(const Shape& shape);
    /// Adds a circle of `radius` px centred on `offset`; returns its index.
    int add_circle(float radius, Vec2 offset = {});
    /// Adds a rectangle of `size` px centred on `offset`, turned by `angle` radians; returns its index.
    int add_rect(Vec2 size, Vec2 offset = {}, float angle = 0.0f);
    /// Replaces shape `index` (ignored when out of range); seen by the next query.
    void set_shape(int index, const Shape& shape);
    /// Moves shape `index` to `offset` in the body's space (ignored when out of range).
    void set_shape_offset(int index, Vec2 offset);
    /// Switches shape `index` off or on (ignored when out of range).
    void set_shape_disabled(int index, bool disabled);
    /// Removes every shape.
    void clear_shapes();
    /// Number of shapes, disabled ones included.
    int shape_count() const { return static_cast<int>(_shapes.size()); }
    /// Shape `index` (which must be in range).
    const Shape& shape(int index) const;

    /// The world this object is registered in, or nullptr outside a tree.
    PhysicsWorld* physics_world() const { return _world; }

    /// Joins the tree's physics world. Subclasses that override it call this first (adding a
    /// shape inside the tree joins too).
    void on_enter() override;
    /// Leaves the physics world. Subclasses that override it call this too.
    void on_exit() override;

protected:
    CollisionObject(Kind kind, std::string name);

private:
    friend class PhysicsWorld;
    void shapes_changed();

    Kind _kind;
    std::vector<Shape> _shapes;
    PhysicsWorld* _world = nullptr;
    int _slot = -1;
};

} // namespace engine
