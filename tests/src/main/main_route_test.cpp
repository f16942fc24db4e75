// The game from outside: a hand-written route through chapter 1's first room replays to the
// room's last enemy with products along the way, twice alike, and a frame from the middle of
// the fight is a painted room: paint on paper, outlined inner walls, darker corners.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/image.h"
#include "tests/support/test_env.h"

namespace {

struct GameRun {
    std::string out, err;
    int status = -1;
};

GameRun run_game(const std::string& engine_args, const std::string& user_args) {
    const std::string err_path = test_env::scratch_path("main_route_stderr.txt");
    const std::string cmd =
        "'" + test_env::game_exe() + "' " + engine_args + " -- " + user_args + " 2>'" + err_path + "'";
    GameRun r;
    if (FILE* pipe = popen(cmd.c_str(), "r")) {
        char buf[1024];
        while (fgets(buf, sizeof buf, pipe))
            r.out += buf;
        r.status = pclose(pipe);
    }
    std::ifstream in(err_path);
    std::stringstream ss;
    ss << in.rdbuf();
    r.err = ss.str();
    return r;
}

const std::string ROUTE = "--replay '" + test_env::fixture_path("replays/chapter1_room1_route.jsonl") + "'";

float lum(const engine::Color& c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

TEST(Route, ClearsChapterOnesFirstRoomTheSameWayTwice) {
    std::string first;
    for (int pass = 0; pass < 2; ++pass) {
        const GameRun r = run_game("--headless", ROUTE);
        EXPECT_EQ(r.status, 0) << r.out << r.err;
        EXPECT_NE(r.out.find("[涌现]"), std::string::npos) << "reactions grew products";
        EXPECT_NE(r.out.find("[GAME] alive room=0 n=0"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("[GAME] replay ok"), std::string::npos);
        EXPECT_EQ(r.out.find("[爱丽丝]"), std::string::npos) << "she came through alive";
        EXPECT_EQ(r.err, "") << "no error line";
        if (pass == 0)
            first = r.out;
        else
            EXPECT_EQ(r.out, first) << "a replay is the same run";
    }
}

TEST(Route, MidFightTheRoomLooksPainted) {
    const std::string shot = test_env::output_path("chapter1_room1.png");
    std::remove(shot.c_str());
    const GameRun r = run_game("--frames 200 --screenshot '" + shot + "'", ROUTE);
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    const engine::Image img = engine::Image::load_png(shot);
    ASSERT_EQ(img.width(), 1280);
    ASSERT_EQ(img.height(), 720);

    // Not bare paper: a good part of the room is covered in saturated paint.
    int painted = 0;
    for (int y = 36; y < 684; y += 4)
        for (int x = 64; x < 1216; x += 4) {
            const engine::Color c = img.get_pixel(x, y);
            const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
            if (hi - lo > 0.35f) ++painted;
        }
    EXPECT_GT(painted, 288 * 162 / 30);

    // The corners are darker than the paper at the middle of the top edge.
    const float paper = lum(img.get_pixel(640, 60));
    for (const auto& [x, y] : {std::pair{3, 3}, std::pair{1276, 3}, std::pair{3, 716}, std::pair{1276, 716}})
        EXPECT_LT(lum(img.get_pixel(x, y)), paper - 0.08f) << x << "," << y;

    // The inner walls carry ink lines: the upright one at x 300..320 and the level one at y 280..300.
    auto darkest = [&img](int x0, int x1, int y0, int y1) {
        float d = 1.0f;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                d = std::min(d, lum(img.get_pixel(x, y)));
        return d;
    };
    EXPECT_LT(darkest(360, 368, 250, 250), 0.35f);
    EXPECT_LT(darkest(990, 990, 312, 320), 0.35f);
}

} // namespace
