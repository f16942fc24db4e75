#pragma once
// The save file: the run's progress in "save.json" in the per-user data folder, one JSON
// object written whole each time. The game scene stores it at a chapter win, at the
// prologue's page door and on quitting; the title screen reads it to offer "continue" and
// loads it into the run state. A damaged file counts as no save and is never worse than
// none: writes are atomic, so a failed one leaves the old file as it was. Static only.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class Save {
public:
    Save() = delete;

    static constexpr int VERSION = 1;
    static constexpr std::string_view FILE_NAME = "save.json";
    /// A larger file is no save: the game never writes one near this size.
    static constexpr std::size_t MAX_BYTES = 64 * 1024;
    /// The highest page count a file may give; the game writes 15.
    static constexpr int MAX_TOTAL = 30;
    static constexpr std::string_view WRITE_ERROR = "存档失败：无法写入 ";

    /// Writes the current run state with the longest chain; false (and the error line) when
    /// the file could not be replaced, in which case the old file stays as it was.
    static bool store(int max_chain);
    /// The saved object, checked and cleaned (see save.cpp), or an empty object when the file
    /// counts as no save. Each problem of one file content is logged once per process.
    static nlohmann::json read();
    /// Whether read() gives a non-empty object.
    static bool has_save();
    /// Loads the save into the run position, the owned relics, the codex and the cutscene
    /// seen-list; false with nothing changed when there is no save.
    static bool restore();
    /// Replaces the file with "{}" (no save); false (and the error line) on failure.
    static bool clear();
    /// The saved first_clear flag, false when absent.
    static bool first_clear();
    /// Writes the saved object again with first_clear true; false (and the error line) on failure.
    static bool mark_first_clear();

    /// The file's full path.
    static std::string path();
    /// True when the command line holds "--script": nothing is read or written. Examined once.
    static bool is_inert();

    /// Tests: a file to use in place of the default (empty restores it).
    static void set_path_for_test(std::string path);
    /// Tests: forces inert mode on or off; nullopt goes back to reading the command line.
    static void set_inert_for_test(std::optional<bool> inert);
    /// Tests: forgets which file contents were already reported.
    static void forget_reports_for_test();

private:
    static bool write(const std::string& text);
};

} // namespace game
