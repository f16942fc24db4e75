// The storybook scenes from outside: the program plays every scene in the sandbox, untouched and
// with Esc pressed 0.1, 3 and 9 s into each. Each scene starts and ends once within its length (a
// skip cuts it short, but never within a victory's grace), no error line is written, the scenes
// leave nothing behind and the heroine ends as she began: her physics on, no action, no glyph.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/game_run.h"
#include "tests/support/test_env.h"

namespace {

using test_support::GameRun;

GameRun run_game(const std::string& args, int frames = 14400) {
    return test_support::run_game("--headless --frames " + std::to_string(frames) + " --scene sandbox --trace " + args);
}

// The value of `key=` in a trace line ("" when absent).
std::string field(const std::string& line, const std::string& key) {
    const std::string k = " " + key + "=";
    const size_t at = line.find(k);
    if (at == std::string::npos) return "";
    const size_t from = at + k.size();
    const size_t to = line.find(' ', from);
    return line.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

std::vector<std::string> story_lines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);)
        if (l.rfind("[GAME] story ", 0) == 0) lines.push_back(l);
    return lines;
}

// Each scene's length without presses: pages of 2.4 s, the 0.18-s lead-in, the play, a finale of
// 2.34 s; the opening 8.44 s.
const std::map<std::string, double> LENGTH = {
    {"intro", 11.94}, {"o1", 8.44},  {"o2", 8.44},  {"o3", 8.44},  {"o4", 8.44},  {"o5", 8.44},
    {"c1", 17.47},    {"c2", 17.95}, {"c3", 9.72},  {"c4", 9.72},  {"c5", 17.85}, {"v1", 12.51},
    {"v2", 17.31},    {"v3", 11.09}, {"v4", 11.09}, {"v5", 12.51},
};
constexpr double SLACK = 0.3; // a frame for each timed step
constexpr double GRACE = 0.8;

TEST(SandboxStory, EveryScenePlaysOnceAndLeavesTheRoomAsItWas) {
    struct Case {
        const char* args;
        double skip; // < 0: none
    };
    const Case cases[] = {{"--story all --story-quit", -1.0},
                          {"--story all --story-quit --story-skip 0.1", 0.1},
                          {"--story all --story-quit --story-skip 3", 3.0},
                          {"--story all --story-quit --story-skip 9", 9.0}};
    for (const Case& c : cases) {
        const GameRun r = run_game(c.args);
        EXPECT_EQ(r.status, 0) << c.args << "\n" << r.err;
        EXPECT_EQ(r.err, "") << c.args << ": no error line";
        const std::vector<std::string> lines = story_lines(r.out);
        std::map<std::string, int> begins, ends;
        std::string done;
        for (const std::string& l : lines) {
            const std::string id = field(l, "id");
            const std::string at = field(l, "at");
            if (at == "begin") ++begins[id];
            if (at == "done") done = l;
            if (at != "end") continue;
            ++ends[id];
            ASSERT_TRUE(LENGTH.count(id)) << l;
            const double t = std::stod(field(l, "t"));
            double most = LENGTH.at(id);
            // A skip ends the scene at the press, except inside a victory's grace.
            if (c.skip >= 0.0 && !(id[0] == 'v' && c.skip < GRACE)) most = std::min(most, c.skip + 0.2);
            EXPECT_LE(t, most + SLACK) << c.args << ": " << l;
            if (c.skip < 0.0) {
                EXPECT_GE(t, LENGTH.at(id) - 0.01) << l;
            }
            // A demo played through places the boss; every skip here comes before it does (the
            // demos begin 7.38 s in and place it in their last steps).
            if (id == "c1" || id == "c2" || id == "c5") {
                EXPECT_EQ(field(l, "point") != "none", c.skip < 0.0) << c.args << ": " << l;
            }
            if (id == "c3" || id == "c4" || id[0] == 'o' || id == "intro") {
                EXPECT_EQ(field(l, "point"), "none") << l;
            }
        }
        for (const auto& [id, len] : LENGTH) {
            EXPECT_EQ(begins[id], 1) << c.args << " " << id;
            EXPECT_EQ(ends[id], 1) << c.args << " " << id;
        }
        ASSERT_FALSE(done.empty()) << c.args << "\n" << r.out.substr(0, 2000);
        EXPECT_EQ(field(done, "own_now"), field(done, "own")) << done;
        EXPECT_EQ(field(done, "hero_now"), field(done, "hero")) << done;
        EXPECT_EQ(field(done, "physics"), "1") << done;
        EXPECT_EQ(field(done, "act"), "") << done;
        EXPECT_EQ(field(done, "glyph"), "") << done;
    }
}

TEST(SandboxStory, AnUnknownSceneIsOneLineAndTheSandboxPlays) {
    const GameRun r = run_game("--story nosuch", 30);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("--story"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_TRUE(story_lines(r.out).empty());
}

} // namespace
