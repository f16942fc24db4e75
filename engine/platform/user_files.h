#pragma once
// Files in the per-user data folder: the save file and anything else the game keeps between runs.
// Writes are atomic: a crash or a full disk leaves either the old file or the new one, never half.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The per-user data folder with a trailing '/': $XDG_DATA_HOME/paintbook/ when that variable
/// holds an absolute path, else ~/.local/share/paintbook/; created on demand. Empty (and one log
/// line) when it cannot be made.
std::string user_data_dir();

/// Resolves `name`: an absolute path stays as it is, a relative one lies inside user_data_dir().
std::string user_file_path(std::string_view name);

/// The whole content of a file (a name relative to user_data_dir(), or an absolute path);
/// nullopt when it is missing (silently) or cannot be read (the path and reason are logged).
std::optional<std::string> read_file(std::string_view name);

/// Replaces a file with `data`: writes a temporary file in the same folder, checks that every
/// byte went out, syncs it to disk and renames it over the target. On any failure returns false,
/// logs the path and reason, removes the temporary file and leaves the old file untouched.
bool write_file_atomic(std::string_view name, std::string_view data);

/// The steps of write_file_atomic at which a test can make the system fail.
enum class FileStep { NONE, OPEN, WRITE, FSYNC, CLOSE, RENAME };

/// Test hook: makes every later write_file_atomic fail at `step` as if the system had refused it
/// (a failed write at WRITE first writes half of the data); FileStep::NONE restores normal work.
void set_file_fault_for_test(FileStep step);

} // namespace engine
