// The title from outside: hand-written replays through the real program in a scratch data
// folder. Enter, a click, pad A or a touch tap on the new-game button reach the prologue, also
// over a broken save; a save at page 8 continues at chapter 3's first page; Esc exits cleanly.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/game_run.h"
#include "tests/support/test_env.h"

namespace {

using test_support::GameRun;

// The new-game button's centre with no save (the first button of the column).
constexpr const char* NEW_GAME_AT = "[580, 431]";

// Builds the first line of a replay. `options` is pasted in as the inside of a JSON list, so each
// option must bring its own quotes.
std::string header(const std::string& options) {
    return R"({"replay": 1, "seed": "1", "options": [)" + options + R"(], "size": [1280, 720], "build": "title"})" "\n";
}

// Gives each run its own data folder and script, named after `name`, so two runs sharing a name
// would overwrite each other. XDG_DATA_HOME steers the program to that folder.
GameRun run_replay(const std::string& name, const std::string& script, const char* save) {
    const std::filesystem::path data = test_env::output_path("title-replay-" + name);
    // Wiped first, or a save written by an earlier run would turn a new game into a continued one.
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data / "paintbook");
    // Null means no save file at all, which differs from the broken save, where a file exists but
    // its JSON is cut short.
    if (save) std::ofstream(data / "paintbook" / "save.json") << save;
    const std::string file = test_env::output_path("title-replay-" + name + ".jsonl");
    // The temporary stream closes at the end of the statement, so the script is fully on disk
    // before the program starts.
    std::ofstream(file) << script;
    return test_support::run_game("--headless -- --replay '" + file + "'", "XDG_DATA_HOME='" + data.string() + "' ");
}

TEST(TitleReplay, EveryInputStartsANewRunAtThePrologue) {
    struct Case {
        const char* name;
        std::string options;
        std::string frames;
        const char* save;
    };
    // Moves onto the button, presses two frames later and releases in the next; the release is the
    // event without `p`. The tap below has no motion before it, as a finger arrives and presses at
    // once.
    const std::string click = std::string(R"({"f": 10, "ev": [{"k": "mouse_motion", "pos": )") + NEW_GAME_AT + R"(}]})" "\n" +
                              R"({"f": 12, "ev": [{"k": "mouse_button", "p": true, "btn": 1, "pos": )" + NEW_GAME_AT + R"(}]})" "\n" +
                              R"({"f": 13, "ev": [{"k": "mouse_button", "btn": 1, "pos": )" + NEW_GAME_AT + R"(}]})" "\n";
    const std::string tap = std::string(R"({"f": 10, "ev": [{"k": "touch", "p": true, "finger": 0, "pos": )") + NEW_GAME_AT + R"(}]})" "\n" +
                            R"({"f": 11, "ev": [{"k": "touch", "finger": 0, "pos": )" + NEW_GAME_AT + R"(}]})" "\n";
    const Case cases[] = {
        {"enter", R"("--trace")", R"({"f": 10, "ev": [{"k": "key", "p": true, "key": 13}]})" "\n", nullptr},
        {"click", R"("--trace")", click, nullptr},
        {"pad", R"("--trace")", R"({"f": 10, "ev": [{"k": "gamepad_button", "p": true, "pad": 0}]})" "\n", nullptr},
        {"touch", R"("--trace", "--touch")", tap, nullptr},
        {"broken-save", R"("--trace")", R"({"f": 10, "ev": [{"k": "key", "p": true, "key": 13}]})" "\n", R"({"version":1,"page":)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The empty frame 40 keeps the replay going after the last input, leaving time for the
        // scene to start and be traced.
        const GameRun r = run_replay(c.name, header(c.options) + c.frames + R"({"f": 40, "ev": []})" "\n", c.save);
        EXPECT_EQ(r.status, 0) << r.out;
        // Holds for the broken save too: it must count as no save.
        EXPECT_NE(r.out.find("[GAME] title save=0"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("[GAME] start way=new page=1 chapter=1 prologue=1"), std::string::npos) << r.out;
        const auto scene = r.out.find("[GAME] scene ");
        ASSERT_NE(scene, std::string::npos) << r.out;
        // Cuts out just the first scene line, so that a match elsewhere in the output cannot
        // satisfy the checks.
        const std::string line = r.out.substr(scene, r.out.find('\n', scene) - scene);
        EXPECT_NE(line.find("prologue=1"), std::string::npos) << line;
        // The start line counts pages from 1 and the scene line from 0, so page=1 there is page=0
        // here, and the saved page 8 below shows up as page=7.
        EXPECT_NE(line.find("page=0"), std::string::npos) << line;
    }
}

TEST(TitleReplay, ASaveAtPageEightContinuesAtChapterThree) {
    const GameRun r = run_replay("continue", header(R"("--trace")") + R"({"f": 10, "ev": [{"k": "key", "p": true, "key": 13}]})" "\n" R"({"f": 40, "ev": []})" "\n",
                                 R"({"version":1,"page":8,"total":15,"cutscenes":["intro"]})");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("[GAME] start way=continue page=8 chapter=3 prologue=0"), std::string::npos) << r.out;
    const auto scene = r.out.find("[GAME] scene ");
    ASSERT_NE(scene, std::string::npos) << r.out;
    const std::string line = r.out.substr(scene, r.out.find('\n', scene) - scene);
    EXPECT_NE(line.find("chapter=3"), std::string::npos) << line;
    EXPECT_NE(line.find("page=7"), std::string::npos) << line;
}

TEST(TitleReplay, EscQuitsCleanly) {
    // Esc comes at frame 10 of a script that runs to frame 400, so a quit that works ends the
    // program long before the replay does.
    const GameRun r = run_replay("esc", header(R"("--trace")") + R"({"f": 10, "ev": [{"k": "key", "p": true, "key": 27}]})" "\n" R"({"f": 400, "ev": []})" "\n",
                                 nullptr);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out.find("[GAME] start"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("[GAME] replay"), std::string::npos) << "quit before the replay ran out";
}

} // namespace
