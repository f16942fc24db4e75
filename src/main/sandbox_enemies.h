#pragma once
// The sandbox's boss: the chapter a description names under "boss", brought in at the pointer
// through the same entrance the game uses (F9), and the chapter's track the sandbox puts back on
// when a boss dies.
#include <nlohmann/json_fwd.hpp>

namespace game::sandbox_enemies {

/// The chapter under the description's key "boss" (1 when absent); a value that is not a whole
/// number is logged and 1 stands.
int read_boss_chapter(const nlohmann::json& fields);
/// The chapter's own track: "ch1" to "ch3", chapters past 3 sharing "ch3".
const char* chapter_track(int chapter);

} // namespace game::sandbox_enemies
