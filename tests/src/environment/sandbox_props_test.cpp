// The sandbox file's props, vents and media: read under the room plan's keys, bad entries logged
// once and skipped, sizes held, every kind placed in the room, and Shift+F7 laying each medium
// over the room in turn.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/input/input.h"
#include "src/environment/pepper_fog.h"
#include "src/environment/rain_room.h"
#include "src/environment/teacup.h"
#include "src/environment/water_puddle.h"
#include "src/environment/wind_vent.h"
#include "src/main/sandbox.h"
#include "tests/src/player/player_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using engine::Vec2;
using game::Sandbox;
using game::SandboxConfig;

// Each case opens a sandbox from JSON text, so the reading of the fields and the placing of what
// they describe are tested together.
class SandboxProps : public player_test::HeroineTest {
protected:
    // The text must be valid JSON, or parse() throws before the sandbox exists. A bad entry here
    // means one of the wrong shape or value, not broken syntax.
    Sandbox* open(const char* fields) {
        Sandbox* box =
            h.add(std::make_unique<Sandbox>(SandboxConfig::from_json(nlohmann::json::parse(fields))));
        steps(1);
        return box;
    }
    void shift_f7() {
        // Shift goes down before F7 and comes up after it, so F7 is pressed while Shift is held.
        // All four events go in before the one step.
        input().feed_event(engine::InputEvent::make_key(engine::Key::LEFT_SHIFT, true));
        input().feed_event(engine::InputEvent::make_key(engine::Key::F7, true));
        input().feed_event(engine::InputEvent::make_key(engine::Key::F7, false));
        input().feed_event(engine::InputEvent::make_key(engine::Key::LEFT_SHIFT, false));
        steps(1);
    }
    // Built with the fixture, before open() reads any fields, so the messages logged while reading
    // are caught too.
    test_support::LogCapture log;
};

TEST_F(SandboxProps, EveryKeyPlacesItsKindAndABadEntryIsLoggedOnceAndSkipped) {
    // Each bad entry shares a list with a good one, to show that only it is dropped. The faults
    // are: one coordinate, a string for a position, no radius, no angle, no position, a negative
    // radius, a zero direction, an unknown kind and no kind.
    open(R"({"products": false,
        "cups": [[120, 150], [1], "x"],
        "puddles": [{"pos": [180, 450], "radius": 1e9}, {"pos": [1, 2]}],
        "roses": [[340, 150]],
        "mirrors": [{"pos": [690, 150], "angle": 0.8}, {"pos": [700, 150]}],
        "barriers": [{"pos": [940, 170], "rot": 0.5}, {"rot": 1}],
        "bushes": [[880, 420]], "trees": [[1060, 520]],
        "corrosion": [{"pos": [720, 430], "radius": 64}, {"pos": [720, 430], "radius": -3}],
        "vents": [{"pos": [460, 600], "dir": [1, 0]}, {"pos": [0, 0], "dir": [0, 0]}],
        "media": [{"kind": "rain"}, {"kind": "snow"}, {"kind": "oven", "pos": [576, 480]}, {"pos": [1, 1]}],
        "walls": []})");
    struct Count {
        const char* group;
        std::size_t n;
    };
    for (const Count& c : {Count{"teacup", 1}, Count{"rose", 1}, Count{"mirror", 1}, Count{"barrier", 1},
                           Count{"corrosion", 1}, Count{"vent", 1}, Count{"rain_room", 1}, Count{"oven", 1}})
        EXPECT_EQ(tree.group_count(c.group), c.n) << c.group;
    int puddles = 0;
    // Puddles are found by type rather than by group because their radius is checked too. Only
    // direct children of the root's first child are looked at.
    for (const auto& child : tree.root()->child(0)->children())
        if (auto* p = dynamic_cast<game::WaterPuddle*>(child.get())) {
            ++puddles;
            EXPECT_LE(p->radius, 640.0f) << "a huge radius is held";
        }
    EXPECT_EQ(puddles, 1);
    // The index is the entry's place in its own list, from zero and with bad entries counted, so
    // "media[3]" is the fourth medium. A count of 1 also rules out a second message when the props
    // are placed.
    for (const char* where : {"cups[1]", "cups[2]", "puddles[1]", "mirrors[1]", "barriers[1]", "corrosion[1]",
                              "vents[1]", "media[1]", "media[3]"})
        EXPECT_EQ(log.count_containing(std::string("sandbox: ") + where + " skipped"), 1) << where;
    steps(30);
    EXPECT_EQ(tree.group_count("teacup"), 1u) << "with products off the file's props stay";
}

TEST_F(SandboxProps, ShiftF7LaysEachMediumOverTheRoomInTurnAndThenNone) {
    open("{}");
    // The order is part of the test, since each press is matched with one name. The "room_media"
    // count staying at 1 shows that a press replaces the last medium instead of adding to it.
    const std::string order[] = {"rain_room",  "wax_paper",  "mirror_floor",
                                 "pepper_fog", "flood_room", "oven"};
    for (const std::string& group : order) {
        shift_f7();
        EXPECT_EQ(tree.group_count("room_media"), 1u) << group;
        EXPECT_EQ(tree.group_count(group), 1u) << group;
    }
    // Six media and the empty state make a cycle of seven, so the seventh press clears the room.
    shift_f7();
    EXPECT_EQ(tree.group_count("room_media"), 0u);
    EXPECT_TRUE(log.contains("[沙盒] 房间介质: 无"));
}

} // namespace
