#pragma once
// Paths the tests share: the build tree, the source tree, the game executable.
#include <string>

namespace test_env {
/// The build tree (data root of the built game).
std::string build_dir();
/// The source tree (fixtures live in tests/fixtures).
std::string source_dir();
/// The built game executable.
std::string game_exe();
/// <build>/test-output/NAME, with the folder created: where tests save pictures and sounds.
std::string output_path(const std::string& name);
/// A path for a scratch file only this test process uses (<build>/test-scratch/<pid>/NAME, the
/// folder created): CTest runs cases in parallel processes, so shared names would clash.
std::string scratch_path(const std::string& name);
/// tests/fixtures/NAME in the source tree.
std::string fixture_path(const std::string& name);
} // namespace test_env
