#pragma once
// Running the built game from a test, the way a player's shell would, and reading what it printed.
#include <string>
#include <vector>

namespace test_support {

struct GameRun {
    std::string out, err;
    int status = -1; ///< as pclose gives it: 0 for a clean exit
};

/// Runs the game executable with `args` (its own options, then `--` and the game's); `env` is put
/// before the command (e.g. "XDG_DATA_HOME='/x' "). Standard output is captured; standard error
/// goes to a scratch file of this process and is read back.
GameRun run_game(const std::string& args, const std::string& env = "");

/// The lines of `out` that start with "[GAME] ", without that prefix, in order.
std::vector<std::string> game_lines(const std::string& out);

} // namespace test_support
