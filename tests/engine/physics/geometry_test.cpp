/*
 * Checks the shape geometry against tables of hand-computed answers: the signed separation of two
 * placed shapes, the moment a moving shape first touches a resting one, and whether a shape
 * contains a point. The table loops run each row under its name in a scoped trace, so a failure
 * says which row broke. Rectangles are given by centre, half extents and a turn in radians, which
 * is the key to following the numbers.
 */
#include "engine/physics/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

namespace engine::geom {
namespace {

constexpr float QUARTER_TURN = std::numbers::pi_v<float> / 2.0f;
constexpr float EIGHTH_TURN = std::numbers::pi_v<float> / 4.0f;

struct SeparationCase {
    const char* name;
    Placed a;
    Placed b;
    // Gap between the two surfaces, negative by the depth when they overlap. In "circle centre
    // inside", x = 8 lies 2 short of the face at 10 and the radius adds 3, giving -(2 + 3) = -5.
    float distance;
    // Unit direction from b towards a, the way a moves to get clear.
    Vec2 normal;
};

TEST(Geometry, SeparationGivesDistanceAndWayOut) {
    const SeparationCase cases[] = {
        {"circles apart", circle({0, 0}, 5), circle({20, 0}, 5), 10.0f, {-1, 0}},
        {"circles overlapping", circle({0, 0}, 5), circle({0, 8}, 5), -2.0f, {0, -1}},
        {"circle off a face", circle({0, -20}, 5), rect({0, 0}, {10, 10}, 0), 5.0f, {0, -1}},
        {"circle off a corner", circle({13, 14}, 1), rect({0, 0}, {10, 10}, 0), 4.0f, {0.6f, 0.8f}},
        {"circle centre inside", circle({8, 0}, 3), rect({0, 0}, {10, 10}, 0), -5.0f, {1, 0}},
        {"circle against a turned bar",
         circle({0, -12}, 4),
         rect({0, 0}, {10, 4}, QUARTER_TURN),
         -2.0f,
         {0, -1}},
        {"rectangle inside a wall", rect({0, 8}, {5, 5}, 0), rect({0, 20}, {50, 10}, 0), -3.0f, {0, -1}},
        {"rectangle against a circle", rect({0, 0}, {5, 5}, 0), circle({9, 0}, 5), -1.0f, {-1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vec2 n{};
        EXPECT_NEAR(separation(c.a, c.b, n), c.distance, 1e-4f);
        EXPECT_NEAR(n.x, c.normal.x, 1e-4f);
        EXPECT_NEAR(n.y, c.normal.y, 1e-4f);
    }
}

struct ImpactCase {
    const char* name;
    Placed mover;
    Vec2 motion;
    Placed other;
    std::optional<float> t; // share of the motion at the touch; nothing for a miss
    Vec2 normal;
    Vec2 point;
};

// In the round corner row the centre passes 4 from the corner in y, so a radius of 5 touches when
// it is still 3 short in x: from -30 to -13 is 17 of 60. The thin bar row starts and ends clear of
// the bar, so a test of the end position alone would miss the touch at 12 / 40 = 0.3.
TEST(Geometry, TimeOfImpactAlongMotion) {
    const Placed wall = rect({0, 0}, {10, 10}, 0);
    const ImpactCase cases[] = {
        {"circle into a face", circle({-30, 0}, 5), {20, 0}, wall, 0.75f, {-1, 0}, {-10, 0}},
        {"circle stops short", circle({-30, 0}, 5), {10, 0}, wall, std::nullopt, {}, {}},
        {"circle moving away", circle({-30, 0}, 5), {-20, 0}, wall, std::nullopt, {}, {}},
        {"circle passes a corner", circle({-30, -16}, 5), {60, 0}, wall, std::nullopt, {}, {}},
        {"circle clips a round corner",
         circle({-30, -14}, 5),
         {60, 0},
         wall,
         17.0f / 60.0f,
         {-0.6f, -0.8f},
         {-10, -10}},
        {"circle into a circle", circle({0, 0}, 4), {0, 20}, circle({0, 20}, 6), 0.5f, {0, -1}, {0, 14}},
        {"circle into a turned square",
         circle({0, -40}, 5),
         {0, 40},
         rect({0, 0}, {10, 10}, EIGHTH_TURN),
         (40.0f - 5.0f - 10.0f * std::numbers::sqrt2_v<float>) / 40.0f,
         {0, -1},
         {0, -10.0f * std::numbers::sqrt2_v<float>}},
        {"rectangle into a rectangle", rect({-40, 0}, {5, 5}, 0), {40, 0}, wall, 0.625f, {-1, 0}, {-10, 0}},
        {"rectangle into a circle",
         rect({0, -40}, {5, 5}, 0),
         {0, 40},
         circle({0, 0}, 5),
         0.75f,
         {0, -1},
         {0, -5}},
        {"thin bar crossed in one step",
         circle({-20, 0}, 4),
         {40, 0},
         rect({0, 0}, {4, 50}, 0),
         0.3f,
         {-1, 0},
         {-4, 0}},
        // A start a rounding hair inside touches at once when moving deeper, never when leaving.
        {"circle a hair in, moving deeper",
         circle({-14.999f, 0}, 5),
         {10, 0},
         wall,
         0.0f,
         {-1, 0},
         {-9.999f, 0}},
        {"circle a hair in, moving out", circle({-14.999f, 0}, 5), {-10, 0}, wall, std::nullopt, {}, {}},
        {"circle a hair into a circle",
         circle({0, 0}, 4),
         {0, 5},
         circle({0, 9.999f}, 6),
         0.0f,
         {0, -1},
         {0, 3.999f}},
        {"rectangle a hair in, moving deeper",
         rect({-14.999f, 0}, {5, 5}, 0),
         {10, 0},
         wall,
         0.0f,
         {-1, 0},
         {-10, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hit = time_of_impact(c.mover, c.motion, c.other);
        ASSERT_EQ(hit.has_value(), c.t.has_value());
        // An expected miss ends here: hit and c.t are both empty, and reading through either would
        // be undefined.
        if (!hit) continue;
        EXPECT_NEAR(hit->t, *c.t, 1e-4f);
        EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-4f);
        EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-4f);
        EXPECT_NEAR(hit->point.x, c.point.x, 1e-3f);
        EXPECT_NEAR(hit->point.y, c.point.y, 1e-3f);
    }
}

TEST(Geometry, ContainsPointOnEdgesAndTurnedShapes) {
    // The quarter turn swaps the half extents 20 and 2, so the bar reaches y = 20 but just x = 2.
    const Placed bar = rect({0, 0}, {20, 2}, QUARTER_TURN);
    EXPECT_TRUE(contains(bar, {0, 19}));
    EXPECT_FALSE(contains(bar, {19, 0}));
    // The point 3, 4 lies exactly 5 from the centre, so the edge counts as inside; 3.1, 4 is about
    // 5.06 away.
    EXPECT_TRUE(contains(circle({0, 0}, 5), {3, 4}));
    EXPECT_FALSE(contains(circle({0, 0}, 5), {3.1f, 4}));
}

} // namespace
} // namespace engine::geom
