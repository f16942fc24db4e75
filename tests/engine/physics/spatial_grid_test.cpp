#include "engine/physics/spatial_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

std::vector<int> near(SpatialGrid& grid, geom::Box box) {
    std::vector<int> out;
    grid.query(box, out);
    std::sort(out.begin(), out.end());
    return out;
}

TEST(SpatialGrid, FindsItemsNearAQueryOnly) {
    SpatialGrid grid;
    grid.place(0, {{-10, -10}, {10, 10}});         // around the origin, over four cells
    grid.place(1, {{500, 500}, {520, 520}});       // far away
    grid.place(2, {{-5000, -3000}, {5000, 3000}}); // a room-sized item, kept apart
    grid.place(3, {{-300, 40}, {-290, 50}});       // left of the origin, below zero in x
    grid.place(4, {{0, 0}, {NAN, 4}});             // not finite: never placed
    EXPECT_EQ(grid.size(), 4);
    struct Case {
        geom::Box box;
        std::vector<int> found;
    };
    const Case cases[] = {
        {{{-1, -1}, {1, 1}}, {0, 2}},       {{{505, 505}, {506, 506}}, {1, 2}},
        {{{-295, 45}, {-295, 45}}, {2, 3}}, {{{-1e6f, -1e6f}, {1e6f, 1e6f}}, {0, 1, 2, 3}},
        {{{NAN, 0}, {1, 1}}, {2}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(near(grid, c.box), c.found);

    // Moving and removing items updates what queries find.
    grid.place(1, {{-2, -2}, {2, 2}});
    grid.remove(0);
    grid.remove(7);
    EXPECT_EQ(near(grid, {{-1, -1}, {1, 1}}), (std::vector<int>{1, 2}));
    EXPECT_EQ(near(grid, {{505, 505}, {506, 506}}), (std::vector<int>{2}));
    EXPECT_EQ(grid.size(), 3);
}

// Many items over many cells: every item is found where it lies, and only near there.
TEST(SpatialGrid, KeepsEveryItemThroughTableGrowth) {
    SpatialGrid grid;
    for (int i = 0; i < 2000; ++i) {
        const float x = static_cast<float>((i * 37) % 4000) - 2000.0f;
        const float y = static_cast<float>((i * 91) % 3000) - 1500.0f;
        grid.place(i, {{x, y}, {x + 5, y + 5}});
    }
    for (int i = 0; i < 2000; ++i) {
        const float x = static_cast<float>((i * 37) % 4000) - 2000.0f;
        const float y = static_cast<float>((i * 91) % 3000) - 1500.0f;
        const auto found = near(grid, {{x + 1, y + 1}, {x + 2, y + 2}});
        ASSERT_TRUE(std::binary_search(found.begin(), found.end(), i)) << i;
        ASSERT_LT(found.size(), 40u);
    }
}

} // namespace
} // namespace engine
