// The developer sandbox without GL: what its description may hold (bad entries logged and
// skipped), the room it builds, the paint keys at the pointer and the respawn after a death.
#include "src/main/sandbox.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/input/input.h"
#include "engine/physics/static_body.h"
#include "engine/render/viewport.h"
#include "src/items/paint_bottle_pickup.h"
#include "src/main/room_walls.h"
#include "src/paint/paint_renderer.h"
#include "src/player/player.h"
#include "tests/src/player/player_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_env.h"

namespace game {
namespace {

using engine::Rect;
using engine::Vec2;
using nlohmann::json;

// One description and what must survive it. The first three counts are per list, while skipped
// counts the error lines of the whole description.
struct Entry {
    const char* what;
    const char* fields; // JSON
    size_t walls, bottles, paints;
    size_t skipped; // error lines
};

class Descriptions : public ::testing::TestWithParam<Entry> {};

// Parses one description, then compares the list sizes and the error lines. In the row "bad walls"
// the three-number entry, the zero width and the text cost one line each and [1, 2, 3, 4] stays,
// which gives 1 wall and 3 errors.
TEST_P(Descriptions, GoodEntriesAreKeptAndBadOnesLoggedAndSkipped) {
    const Entry& e = GetParam();
    // Has to exist before from_json runs, because the errors are logged during the parse.
    test_support::LogCapture log;
    const SandboxConfig c = SandboxConfig::from_json(json::parse(e.fields));
    EXPECT_EQ(c.walls.size(), e.walls) << e.what;
    EXPECT_EQ(c.bottles.size(), e.bottles) << e.what;
    EXPECT_EQ(c.pre_paint.size(), e.paints) << e.what;
    EXPECT_EQ(log.errors().size(), e.skipped) << e.what;
}

// A field of the wrong kind costs one line as a whole, not one per element: three wrong lists give
// 3 lines and two wrong flags give 2. A description that is not an object costs a single line.
INSTANTIATE_TEST_SUITE_P(
    Fields, Descriptions,
    ::testing::Values(
        Entry{"empty", "{}", 0, 0, 0, 0},
        Entry{"one of each", R"({"walls": [[1, 2, 3, 4]], "bottles": [{"pos": [5, 6], "color": 2}],
              "pre_paint": [{"pos": [7, 8], "color": [0, 1, 0]}]})",
              1, 1, 1, 0},
        Entry{"bad walls", R"({"walls": [[1, 2, 3], [1, 2, 0, 4], "x", [1, 2, 3, 4]]})", 1, 0, 0, 3},
        Entry{"bad bottles", R"({"bottles": [{"pos": [1]}, {"pos": [1, 2], "color": "red"}, {"color": 1},
              {"pos": [1, 2], "color": 7}]})",
              0, 1, 0, 3},
        Entry{"bad paint",
              R"({"pre_paint": [{"pos": [1, 2], "color": [1, 0]}, {"pos": [1, 2], "color": [1, 0, 0],
              "radius": -3}, {"pos": [1, 2], "color": [1, 0, 0], "amount": "lots"}, {"pos": [1, 2],
              "color": [1, 0, 0], "radius": 20, "amount": 0.5}]})",
              0, 0, 1, 3},
        Entry{"lists that are not lists", R"({"walls": 3, "bottles": {}, "pre_paint": "x"})", 0, 0, 0, 3},
        Entry{"flags of the wrong kind", R"({"full_loadout": "yes", "products": 0})", 0, 0, 0, 2},
        Entry{"not an object", "[1, 2]", 0, 0, 0, 1}));

TEST(SandboxDescription, ReadsValuesAndFlags) {
    const SandboxConfig c = SandboxConfig::from_json(json::parse(R"({"full_loadout": false, "products": false,
        "walls": [[300, 120, 20, 200]], "bottles": [{"pos": [576, 340], "color": 1}],
        "pre_paint": [{"pos": [10, 20], "color": [0.5, 0, 1], "radius": 30, "amount": 0.25}]})"));
    EXPECT_FALSE(c.full_loadout);
    EXPECT_FALSE(c.products);
    EXPECT_EQ(c.walls[0], Rect::from_xywh(300.0f, 120.0f, 20.0f, 200.0f));
    EXPECT_EQ(c.bottles[0].pos, (Vec2{576.0f, 340.0f}));
    EXPECT_EQ(c.bottles[0].color, 1);
    // 0.5, 0 and 1 have exact float forms, so plain equality works here without a tolerance.
    EXPECT_EQ(c.pre_paint[0].color, (PaintValue{0.5f, 0.0f, 1.0f}));
    EXPECT_FLOAT_EQ(c.pre_paint[0].radius, 30.0f);
    EXPECT_FLOAT_EQ(c.pre_paint[0].amount, 0.25f);
}

// The room starts at x = 1280, so the strips must follow its origin and not just its size. They
// are 20 px thick and lie outside it: the horizontal ones run 1152 + 2 × 20 = 1192 px and the
// vertical ones 648 + 2 × 20 = 688 px, so they overlap in the corners and leave no gap.
TEST(RoomWalls, OuterStripsCloseTheCorners) {
    const auto strips = RoomWalls::outer_strips({1280.0f, 0.0f}, {1152.0f, 648.0f});
    ASSERT_EQ(strips.size(), 4u);
    EXPECT_EQ(strips[0], Rect::from_xywh(1260.0f, -20.0f, 1192.0f, 20.0f)); // up
    EXPECT_EQ(strips[1], Rect::from_xywh(1260.0f, 648.0f, 1192.0f, 20.0f)); // down
    EXPECT_EQ(strips[2], Rect::from_xywh(1260.0f, -20.0f, 20.0f, 688.0f));  // left
    EXPECT_EQ(strips[3], Rect::from_xywh(2432.0f, -20.0f, 20.0f, 688.0f));  // right
}

class SandboxPlay : public player_test::HeroineTest {
protected:
    // The unique_ptr is handed on, so the pointer returned here does not own the sandbox.
    Sandbox* open(const char* fields) {
        return h.add(std::make_unique<Sandbox>(SandboxConfig::from_json(json::parse(fields))));
    }
};

// The bottle lies on (576, 324), the middle of the 1152 × 648 room and her start, so she takes it
// without moving. The full loadout is off because otherwise the unlocked colours would not show
// what the bottle gave.
TEST_F(SandboxPlay, TheRoomHoldsHerWallsPaintAndBottles) {
    Sandbox* box = open(R"({"full_loadout": false, "walls": [[300, 120, 20, 200]],
        "bottles": [{"pos": [576, 324], "color": 2}], "pre_paint": [{"pos": [100, 100], "color": [1, 0, 0]}]})");
    steps(2);
    Player* p = box->player();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->position, (Vec2{576.0f, 324.0f}));
    // Four outer strips plus the one wall from the description.
    EXPECT_EQ(tree.group_count("wall"), 5u);
    EXPECT_EQ(tree.group_count("paint"), 1u);
    EXPECT_GT(box->renderer()->sample({100.0f, 100.0f}).red, 0.5f);
    EXPECT_EQ(p->_colors_unlocked, std::vector<int>{2}) << "the bottle under her start was taken";
    EXPECT_FALSE(tree.service<engine::Viewport>().is_stretch_expand()) << "desktop keeps the letterbox";
}

TEST_F(SandboxPlay, PaintKeysActAtThePointer) {
    Sandbox* box = open("{}");
    steps(1);
    // The pointer goes to view (264, 236). Relative to the camera centre that is 376 left and 124
    // up, so 576 - 376 = 200 and 324 - 124 = 200.
    auto& vp = tree.service<engine::Viewport>();
    // The camera is centred on the room: view (640, 360) is world (576, 324).
    vp.set_mouse_position({640.0f - 376.0f, 360.0f - 124.0f}); // world (200, 200)
    struct Key {
        engine::Key key;
        PaintValue expect;
    };
    // The order matters: F4 and F5 each leave the spot bare between two colours, so yellow and
    // blue are measured alone and not as a mix with the colour before. Blue taking hold after F5
    // also shows that the floor stays paintable.
    const Key keys[] = {{engine::Key::F1, PaintColor::RED},
                        {engine::Key::F4, {}},
                        {engine::Key::F2, PaintColor::YELLOW},
                        {engine::Key::F5, {}},
                        {engine::Key::F3, PaintColor::BLUE}};
    for (const Key& k : keys) {
        // Press and release are both fed before the step, so no key is still held when the next
        // one is tried.
        input().feed_event(engine::InputEvent::make_key(k.key, true));
        input().feed_event(engine::InputEvent::make_key(k.key, false));
        steps(1);
        const PaintValue v = box->renderer()->sample({200.0f, 200.0f});
        // The tolerance of 0.1 leaves room for what one step does to fresh paint.
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(v[c], k.expect[c], 0.1f) << "key " << static_cast<int>(k.key) << " channel " << c;
    }
}

TEST_F(SandboxPlay, SheComesBackAfterADeath) {
    Sandbox* box = open("{}");
    steps(1);
    Player* p = box->player();
    // Moved off the start point first, so that finding her at (576, 324) later proves the respawn
    // put her there.
    p->position = {100.0f, 100.0f};
    p->take_damage(1000.0f);
    ASSERT_TRUE(p->is_dead());
    // The two waits bracket the delay: still dead after 1.3 s, back after 1.5 s.
    h.run_for(1.3);
    EXPECT_TRUE(p->is_dead());
    h.run_for(0.2);
    EXPECT_FALSE(p->is_dead());
    EXPECT_EQ(p->position, (Vec2{576.0f, 324.0f}));
    EXPECT_EQ(p->hp, p->max_hp);
}

TEST_F(SandboxPlay, TheReadoutAndTraceFollowHer) {
    // The blue patch reaches from x = 860 to 980, well to the right of her start at 576. The first
    // readout is therefore taken on bare floor, and the last 80 steps bring her onto the paint.
    Sandbox* box = open(R"({"pre_paint": [{"pos": [920, 324], "color": [0, 0, 1], "radius": 60}]})");
    // Standing still first fills the trace, so its oldest entry is still from the start point when
    // the newest is over 100 px further right.
    steps(200);
    input().press("move_right");
    steps(40);
    EXPECT_EQ(box->trace().size(), static_cast<size_t>(Sandbox::TRACE_STEPS)) << "the last 3 s only";
    const auto lines = box->readout();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_NE(lines[0].find("速度 180"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("滑 0.00"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("[红]"), std::string::npos) << lines[2];
    EXPECT_GT(box->trace().back().pos.x, box->trace().front().pos.x + 100.0f);
    steps(80);
    EXPECT_GT(box->trace().back().slip, 0.3f) << "the trace notes the blue under her";
}

// The program itself: `--scene` picks the starting scene; an unknown name costs one line.
std::string run_game(const std::string& args, int& status) {
    // The quotes keep a path with spaces in one piece, while args stays unquoted so that the shell
    // splits "--scene sandbox" into two arguments. 2>&1 puts error output into the same pipe.
    const std::string cmd = "'" + test_env::game_exe() + "' --headless --frames 3 " + args + " 2>&1";
    std::string out;
    // If the pipe cannot be opened, status keeps the caller's value.
    if (FILE* pipe = popen(cmd.c_str(), "r")) {
        char buf[512];
        while (fgets(buf, sizeof buf, pipe))
            out += buf;
        // pclose waits for the program to end, so out is complete and status holds its exit
        // result, 0 for a normal exit with code 0.
        status = pclose(pipe);
    }
    return out;
}

size_t count_of(const std::string& text, const std::string& part) {
    size_t n = 0;
    // The search resumes one character after each hit, so overlapping hits count too: "aa" is
    // found twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// A name that looks like a path is treated as one more unknown name, and a missing name counts as
// a complaint as well. The program must still run its three frames and exit with 0.
TEST(SceneArgument, AnUnknownNameIsOneLineThenTheTitle) {
    struct Case {
        const char* args;
        size_t complaints;
    };
    const Case cases[] = {
        {"--scene sandbox", 0}, {"--scene nosuch", 1}, {"--scene ../../etc/passwd", 1}, {"--scene", 1}};
    for (const Case& c : cases) {
        // Starts at -1 so that a run that never got going cannot pass for exit code 0.
        int status = -1;
        const std::string out = run_game(c.args, status);
        EXPECT_EQ(status, 0) << c.args << "\n" << out;
        EXPECT_EQ(count_of(out, "starting the title"), c.complaints) << c.args << "\n" << out;
    }
}

} // namespace
} // namespace game
