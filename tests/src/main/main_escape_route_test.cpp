// The escape run from outside, through the real program and hand-made routes: a run along the
// top lane to the finish, the ending and the title; standing still she is caught and comes back
// at the start, and later at page two's start; a hurt to nothing costs her a moment, not the run.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "tests/support/game_run.h"
#include "tests/support/test_env.h"

namespace {

using test_support::GameRun;

GameRun replay(const std::string& route) {
    return test_support::run_game("--headless -- --replay '" + test_env::fixture_path("replays/" + route) + "'");
}

// The n-th (from 0) trace line of `event`, or none.
std::optional<std::string> line_of(const std::string& out, const std::string& event, int n = 0) {
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);)
        if (l.rfind("[GAME] " + event + " ", 0) == 0 && n-- == 0) return l;
    return std::nullopt;
}

// The value of `key=` in a trace line.
std::string field(const std::string& line, const std::string& key) {
    const size_t at = line.find(" " + key + "=");
    if (at == std::string::npos) return "";
    const size_t from = at + key.size() + 2;
    return line.substr(from, line.find(' ', from) - from);
}

TEST(EscapeRoute, ARunAlongTheTopLaneReachesTheEndingAndTheTitle) {
    const GameRun r = replay("escape_finish_route.jsonl");
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(r.err, "") << "no error line";
    for (const char* want : {"escape_wall kind=rose", "escape_wall kind=barrier", "escape_wall kind=curtain",
                             "escape_checkpoint seg=5", "escape_finish", "escape_won", "ending finished=1",
                             "title ", "replay ok"})
        EXPECT_NE(r.out.find(std::string("[GAME] ") + want), std::string::npos) << want << "\n" << r.out;
    EXPECT_LT(r.out.find("[GAME] escape_finish"), r.out.find("[GAME] title "))
        << "the title comes after the ending";
}

TEST(EscapeRoute, StandingStillSheIsCaughtAndComesBackAtHerFurthestPage) {
    const GameRun r = replay("escape_standstill.jsonl");
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(r.err, "");
    const auto caught = line_of(r.out, "escape_caught");
    const auto back = line_of(r.out, "escape_respawn");
    ASSERT_TRUE(caught && back) << r.out;
    EXPECT_NEAR(std::stod(field(*caught, "t")), 3.7, 0.2);
    EXPECT_NEAR(std::stod(field(*back, "t")) - std::stod(field(*caught, "t")), 1.35, 0.02);
    EXPECT_EQ(field(*back, "x"), "150");
    EXPECT_EQ(field(*back, "y"), "324");
    const auto again = line_of(r.out, "escape_respawn", 1);
    ASSERT_TRUE(again) << r.out;
    EXPECT_EQ(field(*again, "seg"), "1");
    EXPECT_EQ(field(*again, "x"), "1302");
    EXPECT_EQ(field(*again, "y"), "324");
}

TEST(EscapeRoute, AHurtToNothingCostsAMomentAndTheRunGoesOn) {
    const GameRun r = replay("escape_hurt.jsonl");
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(r.err, "");
    const size_t died = r.out.find("[GAME] died");
    const size_t up = r.out.find("[GAME] revived");
    const size_t on = r.out.find("[GAME] escape_checkpoint seg=1");
    ASSERT_NE(died, std::string::npos) << r.out;
    EXPECT_LT(died, up);
    EXPECT_LT(up, on) << r.out;
    EXPECT_EQ(r.out.find("[GAME] reload"), std::string::npos) << "nothing reloads";
    EXPECT_EQ(r.out.find("[GAME] escape_caught"), std::string::npos);
}

} // namespace
