// The game from outside: a hand-written route through chapter 1's first room replays to the
// room's last enemy with products along the way, twice alike, and a frame from the middle of
// the fight is a painted room: paint on paper, outlined inner walls, darker corners. Two more
// routes play the whole chapter through its flow to chapter 2, and die in each room.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/image.h"
#include "tests/support/game_run.h"
#include "tests/support/test_env.h"

namespace {

using test_support::GameRun;
using test_support::game_lines;

/// Runs the game; `data_home`, when given, is its own per-user data folder.
GameRun run_game(const std::string& engine_args, const std::string& user_args, const std::string& data_home = "") {
    return test_support::run_game(engine_args + " -- " + user_args,
                                  data_home.empty() ? "" : "XDG_DATA_HOME='" + data_home + "' ");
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

/// Whether `want` appear in `lines` in this order (each a prefix of its line), others between.
testing::AssertionResult in_order(const std::vector<std::string>& lines, const std::vector<std::string>& want) {
    size_t at = 0;
    for (const std::string& w : want) {
        while (at < lines.size() && lines[at].rfind(w, 0) != 0)
            ++at;
        if (at == lines.size()) return testing::AssertionFailure() << "missing, or out of order: " << w;
        ++at;
    }
    return testing::AssertionSuccess();
}

std::string read_text(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(Route, PlaysChapterOneThroughItsFlowToChapterTwo) {
    const std::string home = test_env::scratch_path("chapter_route_home");
    const std::string save = home + "/paintbook/save.json";
    std::remove(save.c_str());
    const GameRun r = run_game("--headless",
                               "--replay '" + test_env::fixture_path("replays/chapter1_full_route.jsonl") + "'", home);
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(r.err, "") << "no error line";
    EXPECT_TRUE(in_order(game_lines(r.out), {
                                                "scene chapter=1",
                                                "cleared room=0",
                                                "card room=0",
                                                "card picked=",
                                                "room_entered room=1",
                                                "cleared room=1",
                                                "room_entered room=2",
                                                "cleared room=2",
                                                "phase phase=boss",
                                                "card picked=",
                                                "boss step=entry",
                                                "tear done=1 mode=close",
                                                "story id=c1",
                                                "boss step=reveal",
                                                "phase phase=victory",
                                                "won chapter=1 page=3",
                                                "story id=victory chapter=1",
                                                "banner text=",
                                                "tear done=1 mode=tear",
                                                "reload chapter=2",
                                                "scene chapter=2",
                                                "replay ok",
                                            }))
        << r.out;
    const nlohmann::json saved = nlohmann::json::parse(read_text(save), nullptr, false);
    ASSERT_TRUE(saved.is_object()) << read_text(save);
    EXPECT_EQ(saved.value("page", 0), 3);
    EXPECT_TRUE(saved.value("first_clear", false));
    EXPECT_EQ(saved.value("cutscenes", nlohmann::json::array()), nlohmann::json::array({"c1"}));
}

TEST(Route, ADeathInARoomOrItsRepaintPlaysTheRoomAgain) {
    const GameRun r =
        run_game("--headless", "--replay '" + test_env::fixture_path("replays/chapter1_deaths_route.jsonl") + "'");
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(r.err, "");
    const std::vector<std::string> lines = game_lines(r.out);
    EXPECT_TRUE(in_order(lines, {"died room=0", "reset room=0", "cleared room=0", "died room=0", "reset room=0",
                                 "alive room=0 n=2", "cleared room=0", "card room=0", "card picked=",
                                 "room_entered room=1", "died room=1", "reset room=1", "replay ok"}))
        << r.out;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string("card room=0 tier=1")), 1)
        << "a room reset in its repaint offers no card for it";
}

} // namespace
