#include "src/game/boss_cutscene.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

constexpr std::array<std::string_view, BossCutscene::LAST_CHAPTER + 1> IDS = {"intro", "c1", "c2",
                                                                              "c3",    "c4", "c5"};

} // namespace

std::string_view BossCutscene::id_of(int chapter) {
    if (chapter < 0 || chapter > LAST_CHAPTER) chapter = 1;
    return IDS[static_cast<std::size_t>(chapter)];
}

bool BossCutscene::is_id(std::string_view id) {
    return std::find(IDS.begin(), IDS.end(), id) != IDS.end();
}

bool BossCutscene::has(int chapter) {
    const std::string_view id = id_of(chapter);
    return std::find(_seen.begin(), _seen.end(), id) != _seen.end();
}

bool BossCutscene::mark(int chapter) {
    if (has(chapter)) return false;
    _seen.emplace_back(id_of(chapter));
    return true;
}

bool BossCutscene::has_victory(int chapter) {
    return chapter >= 1 && chapter <= LAST_CHAPTER;
}

void BossCutscene::restore(const std::vector<std::string>& ids) {
    _seen.clear();
    for (const std::string& id : ids)
        if (is_id(id) && std::find(_seen.begin(), _seen.end(), id) == _seen.end()) _seen.push_back(id);
}

void BossCutscene::reset() {
    _seen.clear();
}

} // namespace game
