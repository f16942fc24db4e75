#pragma once
// How a chapter's boss comes into its sealed room: which boss the chapter has, where it stands
// when it enters, and the entrance itself (scaled health, its room, the "boss" sound, a camera
// shake and focus, and its own entrance act). The game scene's root calls these once the boss
// room is cleared, sealed and its cutscene is over.
#include <memory>
#include <optional>

#include "engine/math/rect.h"
#include "engine/math/vec2.h"

namespace engine {
class Node;
}

namespace game {

class EnemyBase;

namespace boss_entrance {
/// How far inside every edge of the room a boss enters, px.
inline constexpr float INSET = 180.0f;
inline constexpr float WALL = 20.0f;
inline constexpr float SHAKE = 3.5f;
inline constexpr double FOCUS_TIME = 1.1;
inline constexpr const char* SOUND = "boss";
inline constexpr float SOUND_DB = 2.0f;
/// The group every entered boss joins.
inline constexpr const char* GROUP = "boss";
} // namespace boss_entrance

/// A new boss for `chapter`: the phantom for chapter 1 and any number outside 2..5.
std::unique_ptr<EnemyBase> make_chapter_boss(int chapter);

/// Where the boss enters: `at` (the cutscene's end point) clamped INSET px inside the room; or, when
/// `at` is absent or not finite, the INSET corner farthest from `heroine`, tried top-right,
/// bottom-left, bottom-right, top-left, the first of equal distances winning.
engine::Vec2 boss_spawn_point(engine::Rect room, std::optional<engine::Vec2> at, engine::Vec2 heroine);

/// Brings `boss` in at world point `at` under `parent`: max_hp × `hp_mult` (when not 1) before it
/// enters, `set_room(room_index, room, 20)`, the group "boss", the sound "boss" (+2 dB), a shake of
/// 3.5 and a 1.1 s focus on it, then `intro_act` when it answers it. Returns the boss as added
/// (nullptr for a null boss or a non-finite point, with a log line).
EnemyBase* enter_boss(engine::Node& parent, std::unique_ptr<EnemyBase> boss, engine::Vec2 at, int room_index,
                      engine::Rect room, float hp_mult);

} // namespace game
