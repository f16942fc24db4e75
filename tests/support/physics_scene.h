#pragma once
// A small physics scene for tests and benchmarks: a tree with walls, posts, sliding bodies and
// areas placed in one line each, stepped by hand. Header-only so benchmarks can use it too.
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/scene_tree.h"
#include "engine/physics/area.h"
#include "engine/physics/character_body.h"
#include "engine/physics/moving_body.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/static_body.h"

namespace physics_test {

/// A character body that slides by its velocity in every physics step.
class SlidingBody : public engine::CharacterBody {
public:
    SlidingBody() : engine::CharacterBody("SlidingBody") {}
    void fixed_update(double dt) override { slide(dt); }
};

/// A moving body that sweeps by its velocity in every physics step, stopping at what it meets.
class SweepingBody : public engine::MovingBody {
public:
    SweepingBody() : engine::MovingBody("SweepingBody") {}
    void fixed_update(double dt) override {
        if (stopped) return;
        if (sweep(velocity * static_cast<float>(dt))) stopped = true;
    }
    bool stopped = false;
};

struct PhysicsScene {
    engine::SceneTree tree;
    engine::PhysicsWorld& world = engine::PhysicsWorld::of(tree);

    template <class T> T* add(std::unique_ptr<T> node, engine::Vec2 position) {
        node->position = position;
        return tree.root()->add_child(std::move(node));
    }
    /// A static rectangle of `size` px centred on `center`, turned by `angle` radians.
    engine::StaticBody* wall(engine::Vec2 center, engine::Vec2 size, float angle = 0.0f,
                             std::uint32_t layer = 1) {
        auto body = std::make_unique<engine::StaticBody>("Wall");
        body->collision_layer = layer;
        body->collision_mask = 0;
        body->add_rect(size, {}, angle);
        return add(std::move(body), center);
    }
    /// A static circle of `radius` px.
    engine::StaticBody* post(engine::Vec2 center, float radius, std::uint32_t layer = 1) {
        auto body = std::make_unique<engine::StaticBody>("Post");
        body->collision_layer = layer;
        body->collision_mask = 0;
        body->add_circle(radius);
        return add(std::move(body), center);
    }
    /// A circle of `radius` px that slides by `velocity` px/s every step.
    SlidingBody* slider(engine::Vec2 position, float radius, engine::Vec2 velocity = {},
                        std::uint32_t layer = 2, std::uint32_t mask = 1) {
        auto body = std::make_unique<SlidingBody>();
        body->collision_layer = layer;
        body->collision_mask = mask;
        body->velocity = velocity;
        body->add_circle(radius);
        return add(std::move(body), position);
    }
    /// A circle of `radius` px that sweeps by `velocity` px/s every step until its first contact.
    SweepingBody* sweeper(engine::Vec2 position, float radius, engine::Vec2 velocity,
                          std::uint32_t mask = 1) {
        auto body = std::make_unique<SweepingBody>();
        body->collision_layer = 0;
        body->collision_mask = mask;
        body->velocity = velocity;
        body->add_circle(radius);
        return add(std::move(body), position);
    }
    /// A circular area of `radius` px watching `mask`.
    engine::Area* area(engine::Vec2 center, float radius, std::uint32_t mask, std::uint32_t layer = 0) {
        auto a = std::make_unique<engine::Area>();
        a->collision_layer = layer;
        a->collision_mask = mask;
        a->add_circle(radius);
        return add(std::move(a), center);
    }
    /// Runs `count` physics steps.
    void step(int count = 1) {
        for (int i = 0; i < count; ++i)
            tree.run_physics_step();
    }
};

} // namespace physics_test
