/*
 * Joins test folder names onto paths fixed at compile time by macros; the output and scratch
 * helpers also create their folder on each call, while fixture_path only builds a name.
 */
#include "tests/support/test_env.h"

#include <filesystem>

#include <unistd.h>

namespace test_env {
std::string build_dir() { return PAINTBOOK_BUILD_DIR; }
std::string source_dir() { return PAINTBOOK_SOURCE_DIR; }
std::string game_exe() { return PAINTBOOK_EXE; }
std::string output_path(const std::string& name) {
    std::filesystem::path dir = std::filesystem::path(build_dir()) / "test-output";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}
std::string scratch_path(const std::string& name) {
    // The test main removes this same pid-named folder after the run, so both must build the path
    // alike.
    std::filesystem::path dir =
        std::filesystem::path(build_dir()) / "test-scratch" / std::to_string(static_cast<long>(::getpid()));
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}
std::string fixture_path(const std::string& name) {
    return (std::filesystem::path(source_dir()) / "tests" / "fixtures" / name).string();
}
} // namespace test_env
