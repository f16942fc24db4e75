/*
 * Keeps a list of shapes and the object's membership of one physics world. Every edit of the list
 * ends in shapes_changed, which marks a registered object for re-reading, or registers one that is
 * in a tree but not in the world yet. The world itself sets _world and _slot, so the code here
 * just tests _world.
 */
#include "engine/physics/collision_object.h"

#include "engine/core/assert.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/physics_world.h"

namespace engine {

CollisionObject::CollisionObject(Kind kind, std::string name) : PlacedNode(std::move(name)), _kind(kind) {}

CollisionObject::~CollisionObject() {
    // The world holds a plain pointer to this object, so it has to let go before the memory does.
    // After on_exit _world is already null.
    if (_world) _world->remove(this);
}

int CollisionObject::add_shape(const Shape& shape) {
    _shapes.push_back(shape);
    shapes_changed();
    return shape_count() - 1;
}

int CollisionObject::add_circle(float radius, Vec2 offset) {
    return add_shape(Shape::circle(radius, offset));
}

int CollisionObject::add_rect(Vec2 size, Vec2 offset, float angle) {
    return add_shape(Shape::rect(size, offset, angle));
}

void CollisionObject::set_shape(int index, const Shape& shape) {
    if (index < 0 || index >= shape_count()) return;
    _shapes[static_cast<size_t>(index)] = shape;
    shapes_changed();
}

void CollisionObject::set_shape_offset(int index, Vec2 offset) {
    if (index < 0 || index >= shape_count()) return;
    _shapes[static_cast<size_t>(index)].offset = offset;
    shapes_changed();
}

void CollisionObject::set_shape_disabled(int index, bool disabled) {
    if (index < 0 || index >= shape_count()) return;
    _shapes[static_cast<size_t>(index)].disabled = disabled;
    shapes_changed();
}

void CollisionObject::clear_shapes() {
    // The object stays registered without shapes; queries pass over it until a shape is added.
    _shapes.clear();
    shapes_changed();
}

const Shape& CollisionObject::shape(int index) const {
    ENGINE_ASSERT(index >= 0 && index < shape_count(), "shape index out of range");
    return _shapes[static_cast<size_t>(index)];
}

void CollisionObject::on_enter() {
    PlacedNode::on_enter();
    if (!_world && tree()) PhysicsWorld::of(*tree()).add(this);
}

void CollisionObject::on_exit() {
    if (_world) _world->remove(this);
    PlacedNode::on_exit();
}

void CollisionObject::shapes_changed() {
    // Shapes are mostly made in on_enter: joining here too keeps a subclass that forgot to
    // call the base on_enter in the world.
    if (_world)
        _world->mark_changed(this);
    else if (tree())
        PhysicsWorld::of(*tree()).add(this);
}

} // namespace engine
