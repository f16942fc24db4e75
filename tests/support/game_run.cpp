/*
 * Runs the game through the shell with its two output streams kept apart, and picks the tagged
 * lines out of the text.
 */
#include "tests/support/game_run.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "tests/support/test_env.h"

namespace test_support {

GameRun run_game(const std::string& args, const std::string& env) {
    const std::string err_path = test_env::scratch_path("game_run_stderr.txt");
    const std::string cmd = env + "'" + test_env::game_exe() + "' " + args + " 2>'" + err_path + "'";
    GameRun r;
    if (FILE* pipe = popen(cmd.c_str(), "r")) {
        char buf[1024];
        while (fgets(buf, sizeof buf, pipe))
            r.out += buf;
        // pclose waits for the process to end, so the error file is complete when it is read
        // below. If popen fails, status keeps its -1.
        r.status = pclose(pipe);
    }
    std::ifstream in(err_path);
    std::stringstream ss;
    ss << in.rdbuf();
    r.err = ss.str();
    return r;
}

std::vector<std::string> game_lines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("[GAME] ", 0) == 0) lines.push_back(line.substr(7));
    return lines;
}

} // namespace test_support
