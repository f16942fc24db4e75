#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <vector>

#include "tests/support/physics_scene.h"

namespace {

using engine::MovingBody;
using engine::PhysicsWorld;
using engine::StaticBody;
using engine::Vec2;
using physics_test::PhysicsScene;

constexpr float SKIN = PhysicsWorld::SKIN_PX;

MovingBody* mover(PhysicsScene& scene, Vec2 at, std::uint32_t mask = 1) {
    auto body = std::make_unique<MovingBody>();
    body->collision_layer = 0;
    body->collision_mask = mask;
    body->add_circle(5.0f);
    return scene.add(std::move(body), at);
}

TEST(PhysicsWorld, SweepStopsAtTheFirstShapeItDoesNotStartIn) {
    struct Case {
        const char* name;
        Vec2 start;
        Vec2 lead_offset; // a second circle of the body, moved before the sweep
        Vec2 motion;
        std::optional<int> hits; // index of the wall met
        Vec2 end;
    };
    // Wall 0 is a block around the origin, wall 1 a bar whose left face is at x = 50.
    const Case cases[] = {
        {"out of a block it starts in", {0, 0}, {}, {100, 0}, 1, {45 - SKIN, 0}},
        {"into a face it touches", {-25.01f, 0}, {}, {10, 0}, 0, {-25 - SKIN, 0}},
        {"away from a face it touches", {-25.01f, 0}, {}, {-10, 0}, std::nullopt, {-35.01f, 0}},
        {"led by a shape moved ahead", {30, 60}, {10, -60}, {100, 0}, 1, {35 - SKIN, 60}},
        {"a clear path", {30, -80}, {}, {100, 0}, std::nullopt, {130, -80}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene scene;
        StaticBody* walls[] = {scene.wall({0, 0}, {40, 40}), scene.wall({60, 0}, {20, 100})};
        auto* body = mover(scene, c.start);
        const int lead = body->add_circle(5.0f, {-1000, 0});
        scene.step();
        body->set_shape_offset(lead, c.lead_offset);
        if (c.lead_offset == Vec2{}) body->set_shape_disabled(lead, true);
        const auto hit = body->sweep(c.motion);
        ASSERT_EQ(hit.has_value(), c.hits.has_value());
        if (hit) {
            EXPECT_EQ(hit->collider.get(), walls[*c.hits]);
            EXPECT_NEAR(hit->travel.x + hit->remainder.x, c.motion.x, 1e-4f);
        }
        EXPECT_NEAR(body->position.x, c.end.x, 1e-3f);
        EXPECT_NEAR(body->position.y, c.end.y, 1e-3f);
    }
}

// Shapes follow the node's whole transform, and a move in world px lands right under any parent.
TEST(PhysicsWorld, ShapesAndMovesFollowTheParentsTransform) {
    struct Case {
        const char* name;
        float parent_rotation;
        Vec2 parent_scale;
        float travel; // world px the body makes toward the floor
    };
    // The rectangle is 20 x 10 px, 10 px ahead of the body along its parent's x axis (so
    // straight up under the flipped parent); the floor's top face lies 35 px below the parent.
    const Case cases[] = {
        {"plain parent", 0.0f, {1, 1}, 35 - 5 - SKIN},
        {"parent turned a quarter", std::numbers::pi_v<float> / 2, {1, 1}, 35 - 20 - SKIN},
        {"parent flipped and doubled", std::numbers::pi_v<float> / 2, {-2, 2}, 35 - SKIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene scene;
        auto* parent = scene.add(std::make_unique<engine::PlacedNode>("Holder"), {100, 0});
        parent->rotation = c.parent_rotation;
        parent->scale = c.parent_scale;
        auto body = std::make_unique<MovingBody>();
        body->add_rect({20, 10}, {10, 0});
        auto* b = parent->add_child(std::move(body));
        scene.wall({100, 135}, {400, 200});
        scene.step();
        const Vec2 before = b->global_position();
        const auto hit = b->sweep({0, 60});
        ASSERT_TRUE(hit.has_value());
        EXPECT_NEAR(hit->normal.y, -1.0f, 1e-5f);
        EXPECT_NEAR(b->global_position().x - before.x, 0.0f, 1e-3f);
        EXPECT_NEAR(b->global_position().y - before.y, c.travel, 1e-3f);
    }
}

TEST(PhysicsWorld, CastCircleFindsTheFirstContactAlongASegment) {
    struct Case {
        const char* name;
        float y; // the segment runs from (0, y) to (200, y)
        bool exclude_thrower;
        std::optional<float> fraction;
        Vec2 normal;
        Vec2 position;
    };
    // The block spans x 90..110 and y -20..20; the cast circle has radius 4; a thrower of
    // radius 12 stands on the start of every segment.
    const float graze_dx = std::sqrt(16.0f - 9.0f);
    const Case cases[] = {
        {"clear, a pixel past the block", 25, true, std::nullopt, {}, {}},
        {"grazing the corner", 23, true, (90 - graze_dx) / 200, {-graze_dx / 4, 0.75f}, {90, 20}},
        {"hitting the face", 0, true, 86.0f / 200, {-1, 0}, {90, 0}},
        {"starting inside the thrower", 0, false, 0.0f, {0, -1}, {0, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene scene;
        scene.wall({100, 0}, {20, 40});
        const StaticBody* thrower = scene.post({0, c.y}, 12.0f);
        scene.step();
        std::vector<const engine::PhysicsBody*> exclude;
        if (c.exclude_thrower) exclude.push_back(thrower);
        const auto hit = scene.world.cast_circle({0, c.y}, {200, c.y}, 4.0f, 1, exclude);
        ASSERT_EQ(hit.has_value(), c.fraction.has_value());
        if (!hit) continue;
        EXPECT_NEAR(hit->fraction, *c.fraction, 1e-4f);
        EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-3f);
        EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-3f);
        EXPECT_NEAR(hit->position.x, c.position.x, 1e-2f);
        EXPECT_NEAR(hit->position.y, c.position.y, 1e-2f);
    }
}

TEST(PhysicsWorld, LayersAndMasksFilterAndActAtOnce) {
    struct Case {
        std::uint32_t wall_layer;
        std::uint32_t mask;
        bool meets;
    };
    const Case cases[] = {{1, 1, true}, {1, 4, false}, {4, 5, true}, {8, 7, false}, {0, 0xffffffffu, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "layer " << c.wall_layer << ", mask " << c.mask);
        PhysicsScene scene;
        scene.wall({50, 0}, {20, 100}, 0.0f, c.wall_layer);
        auto* body = mover(scene, {0, 0}, c.mask);
        auto* area = scene.area({50, 0}, 5.0f, c.mask);
        int entered = 0;
        area->body_in.connect(nullptr, [&](engine::PhysicsBody*) { ++entered; });
        scene.step();
        EXPECT_EQ(body->sweep({100, 0}).has_value(), c.meets);
        EXPECT_EQ(scene.world.query_point({50, 0}, c.mask).size(), c.meets ? 1u : 0u);
        EXPECT_EQ(scene.world.cast_circle({0, 30}, {100, 30}, 1.0f, c.mask).has_value(), c.meets);
        EXPECT_EQ(entered, c.meets ? 1 : 0);
    }

    // A crystal wall that cracks leaves its layer, and the very next move passes through it.
    PhysicsScene scene;
    auto* wall = scene.wall({50, 0}, {20, 100});
    auto* body = mover(scene, {0, 0});
    scene.step();
    wall->collision_layer = 0;
    EXPECT_FALSE(body->sweep({100, 0}).has_value());
    EXPECT_TRUE(scene.world.query_point({50, 0}, 1).empty());
}

// A wall class that makes its shape on entering but skips the base on_enter and on_exit still
// stands in the world while in the tree, and leaves it with the tree.
TEST(PhysicsWorld, BodiesJoinAndLeaveEvenWhenSubclassesSkipTheBase) {
    class Forgetful : public StaticBody {
    public:
        void on_enter() override { add_rect({20, 100}); }
        void on_exit() override {}
    };
    PhysicsScene scene;
    auto* wall = scene.add(std::make_unique<Forgetful>(), {50, 0});
    auto* body = mover(scene, {0, 0});
    scene.step();
    EXPECT_TRUE(body->sweep({100, 0}).has_value());
    std::unique_ptr<engine::Node> taken = scene.tree.root()->remove_child(wall);
    scene.step();
    body->position = {0, 0};
    EXPECT_FALSE(body->sweep({100, 0}).has_value());
}

TEST(PhysicsWorld, QueryPointFindsStaticShapesOnly) {
    PhysicsScene scene;
    auto* block = scene.wall({0, 0}, {20, 20}, 0.5f);
    auto* post = scene.post({8, 0}, 5.0f);
    scene.slider({0, 0}, 10.0f, {}, 1, 1);
    scene.area({0, 0}, 30.0f, 1, 1);
    scene.step();
    struct Case {
        Vec2 point;
        std::vector<StaticBody*> found;
    };
    const Case cases[] = {{{0, 0}, {block}}, {{11, 0}, {block, post}}, {{13, 0}, {post}}, {{0, 14}, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        EXPECT_EQ(scene.world.query_point(c.point, 1), c.found);
    }
}

// A crowd of bodies bumping into posts, walls and each other: two runs agree bit for bit.
TEST(PhysicsWorld, SameSceneGivesTheSamePositionsBitForBit) {
    const auto run = [] {
        PhysicsScene scene;
        scene.wall({0, -210}, {440, 20});
        scene.wall({0, 210}, {440, 20});
        scene.wall({-210, 0}, {20, 440});
        scene.wall({210, 0}, {20, 440});
        scene.wall({0, 0}, {120, 12}, 0.6f);
        std::uint32_t seed = 12345;
        const auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        };
        for (int i = 0; i < 6; ++i)
            scene.post({next() * 300 - 150, next() * 300 - 150}, 6 + next() * 10);
        std::vector<physics_test::SlidingBody*> bodies;
        for (int i = 0; i < 40; ++i)
            bodies.push_back(scene.slider({next() * 360 - 180, next() * 360 - 180}, 6 + next() * 8,
                                          {next() * 1600 - 800, next() * 1600 - 800}, 4, 5));
        for (int s = 0; s < 240; ++s) {
            scene.step();
            // Bounce off what they met, so the crowd keeps moving.
            for (auto* b : bodies)
                for (const auto& c : b->contacts())
                    b->velocity += c.normal * 300.0f;
        }
        std::vector<Vec2> out;
        for (auto* b : bodies)
            out.push_back(b->position);
        return out;
    };
    const std::vector<Vec2> first = run();
    const std::vector<Vec2> second = run();
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(Vec2)), 0);
    for (const Vec2& p : first) {
        EXPECT_LT(std::fabs(p.x), 200.0f);
        EXPECT_LT(std::fabs(p.y), 200.0f);
    }
}

} // namespace
