/*
 * Ties the sandbox's boss and its music to one chapter number, so the boss brought in and the
 * track put back come from the same setting.
 */
#include "src/main/sandbox_enemies.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "src/audio/music.h"
#include "src/enemies/enemy_base.h"
#include "src/main/boss_entrance.h"
#include "src/main/sandbox.h"

namespace game {

namespace sandbox_enemies {

int read_boss_chapter(const nlohmann::json& fields) {
    if (!fields.is_object() || !fields.contains("boss")) return 1;
    // The key must be known to exist by now, as operator[] on a const json requires it. A 2 is
    // accepted, while 2.0 parses as a float and ends in the error branch.
    const nlohmann::json& v = fields["boss"];
    if (!v.is_number_integer()) {
        engine::log_error("sandbox: boss skipped: wants a chapter number");
        return 1;
    }
    return v.get<int>();
}

const char* chapter_track(int chapter) {
    // Clamping covers any int: 0 gives ch1 and 7 gives ch3.
    switch (std::clamp(chapter, 1, 3)) {
    case 1:
        return "ch1";
    case 2:
        return "ch2";
    default:
        return "ch3";
    }
}

} // namespace sandbox_enemies

EnemyBase* Sandbox::spawn_boss(engine::Vec2 p) {
    const engine::Rect room{{}, ROOM};
    const engine::Vec2 at = boss_spawn_point(room, p, p);
    EnemyBase* boss = enter_boss(*this, make_chapter_boss(_config.boss), at, 0, room, 1.0f);
    if (boss) engine::log_line("[沙盒] 首领入场: " + boss->name());
    return boss;
}

void Sandbox::_sync_music() {
    const char* track = sandbox_enemies::chapter_track(_config.boss);
    Music::play_track(track);
    engine::log_line(std::string("[沙盒] 首领倒下，音乐回到 ") + track);
}

} // namespace game
