// Where rooms lie, the doors a new map links them with, where a door and its spawn point are,
// and sealing a room out of the graph.
#include <gtest/gtest.h>

#include <vector>

#include "src/game/room_map.h"

namespace game {
namespace {

using engine::Vec2;

// A room and its gutter make one step of 1280 × 720. Room 2 therefore starts at x 2560 in a row
// and at y 1440 in a column.
const Vec2 ROOM{1152, 648};
const Vec2 GUTTER{128, 72};

// Commas inside bare braces would split the arguments of a gtest macro; the parentheses of this
// call hold them together.
std::vector<DoorRecord> doors(std::initializer_list<DoorRecord> l) {
    return l;
}

struct Layout {
    const char* what;
    int count;
    bool vertical;
    Vec2 origin2;
    std::vector<DoorRecord> room0, room1, room2;
};

const Layout LAYOUTS[] = {
    {"a row",
     3,
     false,
     {2560, 0},
     doors({{"right", 1}}),
     doors({{"left", 0}, {"right", 2}}),
     doors({{"left", 1}})},
    {"a column",
     3,
     true,
     {0, 1440},
     doors({{"down", 1}}),
     doors({{"up", 0}, {"down", 2}}),
     doors({{"up", 1}})},
};

class Layouts : public ::testing::TestWithParam<Layout> {};

TEST_P(Layouts, RoomsLieInOrderJoinedToTheirNeighbours) {
    const Layout& l = GetParam();
    RoomMap m(ROOM, GUTTER, l.count, l.vertical);
    EXPECT_EQ(m.count(), l.count);
    EXPECT_EQ(m.origin(2), l.origin2) << l.what;
    EXPECT_EQ(m.center(2), l.origin2 + ROOM * 0.5f) << l.what;
    EXPECT_EQ(m.doors_of(0), l.room0) << l.what;
    EXPECT_EQ(m.doors_of(1), l.room1) << l.what;
    EXPECT_EQ(m.doors_of(2), l.room2) << l.what;
    EXPECT_TRUE(m.doors_of(7).empty()) << "no such room";
}

INSTANTIATE_TEST_SUITE_P(RoomMap, Layouts, ::testing::ValuesIn(LAYOUTS));

TEST(RoomMap, OneRoomHasNoDoorsAndNoCountBelowOne) {
    EXPECT_TRUE(RoomMap(ROOM, GUTTER, 1).doors_of(0).empty());
    // A count below one is raised to one, so room 0 exists in any map.
    EXPECT_EQ(RoomMap(ROOM, GUTTER, 0).count(), 1);
}

TEST(RoomMap, DoorPointsSpawnPointsAndSides) {
    const RoomMap m(ROOM, GUTTER, 3);
    struct Case {
        DoorRecord d;
        Vec2 at, spawn;
    };
    // Room 1 starts at x 1280. A door 0.25 along its top is at 1280 + 0.25 × 1152 = 1568, and the
    // spawn point lies 60 inward from the door, at y 60.
    const Case cases[] = {
        {{"left", 0, 0.5f}, {1280, 324}, {1340, 324}},
        {{"right", 2, 0.5f}, {2432, 324}, {2372, 324}},
        {{"up", 0, 0.25f}, {1568, 0}, {1568, 60}},
        {{"down", 0, 1.0f}, {2432, 648}, {2432, 588}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m.door_world_pos(1, c.d), c.at) << c.d.dir;
        EXPECT_EQ(m.spawn_pos(1, c.d), c.spawn) << c.d.dir;
    }
    // The last argument replaces the default inset of 60: 1280 + 10 = 1290.
    EXPECT_EQ(m.spawn_pos(1, {"left", 0, 0.5f}, 10.0f), Vec2(1290, 324));
    EXPECT_EQ(RoomMap::opposite("up"), "down");
    EXPECT_EQ(RoomMap::opposite("down"), "up");
    EXPECT_EQ(RoomMap::opposite("left"), "right");
    // An unknown direction is treated as "right", here and in outward() below.
    EXPECT_EQ(RoomMap::opposite("sideways"), "left");
    EXPECT_EQ(RoomMap::outward("up"), Vec2(0, -1));
    EXPECT_EQ(RoomMap::outward("sideways"), Vec2(1, 0));
    EXPECT_FALSE(m.find_door(0, "left"));
    EXPECT_EQ(m.find_door(1, "right")->to, 2);
    EXPECT_FLOAT_EQ(RoomMap::width_of({"up", 0}), 120.0f);
    // The fourth value of a door is its width; without one the door is 120 wide.
    EXPECT_FLOAT_EQ(RoomMap::width_of({"up", 0, 0.5f, 1152.0f}), 1152.0f);
}

TEST(RoomMap, SealingTakesARoomAndTheDoorsBackToItOutOnce) {
    RoomMap m(ROOM, GUTTER, 3);
    // PAGE_DOOR is -1 and names no room, so this door has no partner to remove.
    m.add_door(2, {"right", RoomMap::PAGE_DOOR, 0.5f});
    ASSERT_TRUE(m.seal(2));
    EXPECT_TRUE(m.is_sealed(2));
    EXPECT_FALSE(m.is_sealed(1));
    EXPECT_TRUE(m.doors_of(2).empty());
    EXPECT_EQ(m.doors_of(1), doors({{"left", 0}}));
    EXPECT_EQ(m.doors_of(0), doors({{"right", 1}}));
    // The order matters: each door of the sealed room is followed by the door leading back to it,
    // if there is one. Room 1 keeps its left door, and room 0 is untouched.
    const std::vector<SealedDoor> taken{{2, "left", 1, 0.5f}, {1, "right", 2, 0.5f}, {2, "right", -1, 0.5f}};
    EXPECT_EQ(m._sealed, taken);

    EXPECT_FALSE(m.seal(2)) << "a second seal";
    EXPECT_EQ(m._sealed, taken) << "changes nothing";
    EXPECT_FALSE(m.seal(9));
    EXPECT_FALSE(m.seal(-1));
}

} // namespace
} // namespace game
