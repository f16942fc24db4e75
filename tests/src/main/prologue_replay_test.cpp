// The whole prologue from outside: the hand-written route tests/fixtures/replays/prologue.jsonl
// through the real program in a scratch data folder, twice. Enter on the title, Esc on the
// story, presses during the fall (which change nothing), a key on the controls card, then the
// four rooms with three bottles, a rose frozen brittle and broken, and the page door into
// chapter 1.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/game_run.h"
#include "tests/support/test_env.h"

namespace {

struct RouteRun {
    test_support::GameRun run;
    nlohmann::json save;
};

RouteRun run_route(const std::string& name) {
    const std::filesystem::path data = test_env::scratch_path("prologue-" + name);
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data / "paintbook");
    RouteRun r{test_support::run_game("--headless -- --replay '" + test_env::fixture_path("replays/prologue.jsonl") + "'",
                                      "XDG_DATA_HOME='" + data.string() + "' "),
               {}};
    std::ifstream save(data / "paintbook" / "save.json");
    if (save) r.save = nlohmann::json::parse(save, nullptr, false);
    return r;
}

bool has_line(const std::string& out, const std::string& line) { return out.find(line) != std::string::npos; }

TEST(PrologueReplay, TitleToChapterOneThroughTheFallAndThePageDoor) {
    std::vector<std::string> first_lines;
    for (const char* pass : {"first", "second"}) {
        SCOPED_TRACE(pass);
        const RouteRun route = run_route(pass);
        const test_support::GameRun& r = route.run;
        EXPECT_EQ(r.status, 0) << r.out;
        EXPECT_TRUE(has_line(r.out, "[GAME] replay ok"));
        EXPECT_EQ(r.err, "") << "no error line";
        EXPECT_TRUE(has_line(r.out, "[GAME] start way=new")) << "the title started a new run";
        EXPECT_TRUE(has_line(r.out, "[GAME] fall phase=start"));
        std::smatch m;
        ASSERT_TRUE(std::regex_search(r.out, m, std::regex(R"(\[GAME\] fall phase=end t=([0-9.]+) x=(-?\d+) y=(-?\d+))")));
        EXPECT_NEAR(std::stod(m[1]), 4.7, 1.0 / 60.0 + 1e-6);
        EXPECT_EQ(m[2], "576");
        EXPECT_EQ(m[3], "324");
        for (int room = 1; room <= 3; ++room)
            EXPECT_TRUE(has_line(r.out, "[GAME] room_entered room=" + std::to_string(room))) << room;
        EXPECT_TRUE(has_line(r.out, "[GAME] prologue_done"));
        EXPECT_TRUE(std::regex_search(r.out, std::regex(R"(\[GAME\] scene chapter=1 prologue=0 )")))
            << "the page door loads chapter 1";
        ASSERT_TRUE(route.save.is_object()) << "save.json written";
        EXPECT_EQ(route.save.value("page", -1), 1);
        EXPECT_EQ(route.save.value("chain", -1), 0);
        EXPECT_EQ(route.save.value("cutscenes", nlohmann::json()), nlohmann::json::array({"intro"}));
        // The game's own event lines, without the timing reports that differ from run to run.
        const std::vector<std::string> lines = test_support::game_lines(r.out);
        if (first_lines.empty()) first_lines = lines;
        else EXPECT_EQ(lines, first_lines) << "the route plays the same way twice";
    }
}

} // namespace
