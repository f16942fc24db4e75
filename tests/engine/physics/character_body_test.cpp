/*
 * Puts circle bodies among static walls and posts, steps the world and checks where they end up,
 * what velocity is left and which contacts they report. Each case that needs a world builds its
 * own PhysicsScene, so nothing carries over. A step lasts 1/60 s, and y grows downward, so a
 * floor's normal is (0, -1). Resting positions lie SKIN short of the face, which the expected
 * values include.
 */
#include "engine/physics/character_body.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "tests/support/physics_scene.h"

namespace {

using engine::CharacterBody;
using engine::PhysicsWorld;
using engine::Vec2;
using physics_test::PhysicsScene;

constexpr float SKIN = PhysicsWorld::SKIN_PX;

struct Box {
    Vec2 center;
    Vec2 size;
    float angle = 0.0f;
};

struct SlideCase {
    const char* name;
    std::vector<Box> walls;
    Vec2 start;
    Vec2 push;         // velocity set again before every step, px/s
    Vec2 end;          // where the body stands after the steps
    Vec2 velocity;     // velocity written back by the last slide
    bool touches_wall; // after the last slide
    std::vector<Vec2> normals;
};

// A body of radius 10 pushed for half a second.
TEST(CharacterBody, SlidesAlongWallsAndIntoCorners) {
    // The top face lies at 20 - 10 = 10, so a body of radius 10 touches it at y = 0 and comes to
    // rest at -SKIN.
    const Box floor{{0, 20}, {400, 20}};
    const Box side{{20, 0}, {20, 400}};
    // The blocks meet at x = 0, and the body crosses that seam from -30 to 30. Their corners must
    // not catch it or add a normal of their own.
    const Box left_block{{-100, 20}, {200, 20}};
    const Box right_block{{100, 20}, {200, 20}};
    // The near face is 30 * 0.707 - 10 = 11.2 px from the origin, so the gap is 1.2 px and the
    // first 2 px step, 1.4 px of it towards the face, closes it. Taking the part along the normal
    // out of the push (120, 0) leaves (60, -60).
    const Box slope{{30, 0}, {20, 400}, std::numbers::pi_v<float> / 4.0f};
    const float H = std::numbers::sqrt2_v<float> / 2.0f;
    const SlideCase cases[] = {
        {"along a floor", {floor}, {0, -1}, {120, 120}, {60, -SKIN}, {120, 0}, false, {{0, -1}}},
        {"along a floor of two blocks",
         {left_block, right_block},
         {-30, -1},
         {120, 120},
         {30, -SKIN},
         {120, 0},
         false,
         {{0, -1}}},
        {"along a side wall", {side}, {-1, 0}, {120, 120}, {-SKIN, 60}, {0, 120}, true, {{-1, 0}}},
        {"into an inner corner",
         {floor, side},
         {-1, -1},
         {120, 120},
         {-SKIN, -SKIN},
         {0, 0},
         true,
         {{0, -1}, {-1, 0}}},
        {"up a 45 degree slope", {slope}, {0, 0}, {120, 0}, {NAN, NAN}, {60, -60}, false, {{-H, -H}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene scene;
        for (const Box& w : c.walls)
            scene.wall(w.center, w.size, w.angle);
        auto* body = scene.slider(c.start, 10.0f);
        for (int i = 0; i < 30; ++i) {
            // Each slide writes back a velocity without the part that goes into the wall, so the
            // push has to be renewed or the body would no longer press against it.
            body->velocity = c.push;
            scene.step();
            ASSERT_GT(body->contact_count(), 0) << "step " << i;
        }
        if (!std::isnan(c.end.x)) {
            EXPECT_NEAR(body->position.x, c.end.x, 1e-3f);
            EXPECT_NEAR(body->position.y, c.end.y, 1e-3f);
        }
        EXPECT_NEAR(body->velocity.x, c.velocity.x, 1e-3f);
        EXPECT_NEAR(body->velocity.y, c.velocity.y, 1e-3f);
        EXPECT_EQ(body->touches_wall(), c.touches_wall);
        // Every face pushed against shows up among the last slide's contacts, and nothing else.
        std::vector<bool> seen(c.normals.size(), false);
        for (int i = 0; i < body->contact_count(); ++i) {
            const auto& contact = body->contact(i);
            EXPECT_TRUE(contact.collider.alive());
            bool known = false;
            for (size_t k = 0; k < c.normals.size(); ++k)
                if (contact.normal.is_equal_approx(c.normals[k], 1e-4f)) known = seen[k] = true;
            EXPECT_TRUE(known) << contact.normal.x << ", " << contact.normal.y;
        }
        for (size_t k = 0; k < c.normals.size(); ++k)
            EXPECT_TRUE(seen[k]) << "normal " << k;
    }
}

TEST(CharacterBody, WallTestCountsOnlySidewaysFaces) {
    struct Case {
        float degrees_from_up;
        bool wall;
    };
    // The limits of 45 and 135 degrees are not walls themselves, even after the rounding in sin
    // and cos; one degree inside them is.
    const Case cases[] = {{0, false},   {30, false},  {45, false}, {46, true},   {90, true},    {134, true},
                          {135, false}, {180, false}, {-46, true}, {-44, false}, {-135, false}, {-120, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees_from_up);
        const float a = c.degrees_from_up * std::numbers::pi_v<float> / 180.0f;
        EXPECT_EQ(CharacterBody::is_wall_normal({std::sin(a), -std::cos(a)}), c.wall);
    }
    EXPECT_FALSE(CharacterBody::is_wall_normal({0, 0}));
}

struct PushCase {
    const char* name;
    bool is_post; // a circle instead of a rectangle
    Box shape;    // for the post: center and radius in size.x
    Vec2 out;     // where a still body of radius 10 at the origin is pushed to
};

// Walls, vines and void cores can appear on top of a body; the world step moves it out the
// shortest way, whether the body moves itself or not.
TEST(CharacterBody, PushedOutOfAStaticShapeThatAppearsOnIt) {
    // Each way out is the shortest one plus the skin. The wall over the centre spans x -7 to 13:
    // going left takes the body to -17, going right would take it to 23. The turned bar is 8 px
    // high with its top at y = 8, which leaves 2 px to clear.
    const PushCase cases[] = {
        {"wall below", false, {{0, 15}, {200, 20}}, {0, -5 - SKIN}},
        {"wall over the centre", false, {{3, 0}, {20, 200}}, {-17 - SKIN, 0}},
        {"post beside", true, {{12, 0}, {6, 0}}, {-4 - SKIN, 0}},
        {"turned bar", false, {{0, 12}, {8, 400}, std::numbers::pi_v<float> / 2.0f}, {0, -2 - SKIN}},
    };
    for (const auto& c : cases) {
        for (const bool moving : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (moving ? ", moving" : ", still"));
            PhysicsScene scene;
            CharacterBody* body = nullptr;
            if (moving) {
                body = scene.slider({0, 0}, 10.0f, {0, -60});
            } else {
                auto still = std::make_unique<CharacterBody>();
                still->collision_mask = 1;
                still->add_circle(10.0f);
                body = scene.add(std::move(still), {0, 0});
            }
            // The body gets a step before the shape exists, and the shape is then placed relative
            // to where it stands, as the moving one has already gone up by 1 px.
            scene.step();
            const Vec2 at = body->position;
            if (c.is_post)
                scene.post(at + c.shape.center, c.shape.size.x);
            else
                scene.wall(at + c.shape.center, c.shape.size, c.shape.angle);
            scene.step();
            const Vec2 expected = at + c.out + (moving ? Vec2{0, -1} : Vec2{});
            EXPECT_NEAR(body->position.x, expected.x, 1e-3f);
            EXPECT_NEAR(body->position.y, expected.y, 1e-3f);
        }
    }
}

// No circle passes through a shape at up to 1,000 px/s, whatever its phase against the steps.
TEST(CharacterBody, NeverTunnelsThroughThinShapes) {
    struct Case {
        float speed;
        float thickness;
    };
    // At 1000 px/s a step covers 16.7 px, more than the 8 px wall plus the 4 px diameter of the
    // small circle, so looking only at the position after each step could miss the wall.
    const Case cases[] = {{360, 20}, {360, 8}, {1000, 20}, {1000, 8}};
    for (const auto& c : cases) {
        for (const float radius : {2.0f, 8.0f}) {
            for (int phase = 0; phase < 5; ++phase) {
                SCOPED_TRACE(testing::Message() << c.speed << " px/s, " << c.thickness << " px, radius "
                                                << radius << ", phase " << phase);
                PhysicsScene scene;
                const float face = 100.0f;
                scene.wall({face + c.thickness / 2, 0}, {c.thickness, 200});
                // Shifts the start by fifths of one step, so that the last step before the wall
                // begins at different distances from it.
                const float start = phase * c.speed / 60.0f / 5.0f;
                auto* slider = scene.slider({start, 10}, radius, {c.speed, 0});
                auto* sweeper = scene.sweeper({start, -10}, radius, {c.speed, 0});
                for (int i = 0; i < 30; ++i) {
                    slider->velocity = {c.speed, 0};
                    scene.step();
                    ASSERT_LE(slider->position.x + radius, face) << "slider, step " << i;
                    ASSERT_LE(sweeper->position.x + radius, face) << "sweeper, step " << i;
                }
                // Being behind the face is not enough: a body that stopped far too early would
                // pass the checks in the loop.
                EXPECT_NEAR(slider->position.x + radius, face, 0.05f);
                EXPECT_TRUE(sweeper->stopped);
            }
        }
    }
}

} // namespace
