/*
 * Creates a chapter's boss, works out a point for it inside the room and puts it into the scene.
 * The functions share no state: what make_chapter_boss and boss_spawn_point return fits the
 * parameters of enter_boss. There ownership passes from the caller to `parent`, and the raw
 * pointer handed back is to a node the parent holds.
 */
#include "src/main/boss_entrance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "src/audio/sfx.h"
#include "src/enemies/boss_base.h"
#include "src/enemies/cheshire_phantom.h"
#include "src/enemies/cook_boss.h"
#include "src/enemies/enemy_base.h"
#include "src/enemies/flood_boss.h"
#include "src/enemies/queen_of_hearts.h"
#include "src/enemies/red_queen.h"
#include "src/fx/camera_fx.h"

namespace game {

using engine::Vec2;

namespace {

bool finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// One axis of the inset: a room too small for it puts the boss on its middle line.
float inset_axis(float v, float lo, float hi) {
    // This test must come first, since std::clamp is undefined for lo > hi. A room spanning 0 to
    // 300 gives lo 180 and hi 120, so the result is 150.
    if (lo > hi) return (lo + hi) * 0.5f;
    return std::clamp(v, lo, hi);
}

} // namespace

std::unique_ptr<EnemyBase> make_chapter_boss(int chapter) {
    switch (chapter) {
    case 2:
        return std::make_unique<QueenOfHearts>();
    case 3:
        return std::make_unique<CookBoss>();
    case 4:
        return std::make_unique<FloodBoss>();
    case 5:
        return std::make_unique<RedQueen>();
    default:
        return std::make_unique<CheshirePhantom>();
    }
}

Vec2 boss_spawn_point(engine::Rect room, std::optional<Vec2> at, Vec2 heroine) {
    using boss_entrance::INSET;
    const Vec2 lo = room.position + Vec2{INSET, INSET};
    const Vec2 hi = room.end() - Vec2{INSET, INSET};
    // A NaN would pass through the clamp unchanged, hence the finite test. In a 1152 x 648 room at
    // the origin, (100, 700) becomes (180, 468).
    if (at && finite(*at)) return {inset_axis(at->x, lo.x, hi.x), inset_axis(at->y, lo.y, hi.y)};
    const Vec2 a{inset_axis(lo.x, lo.x, hi.x), inset_axis(lo.y, lo.y, hi.y)};
    const Vec2 b{inset_axis(hi.x, lo.x, hi.x), inset_axis(hi.y, lo.y, hi.y)};
    const std::array<Vec2, 4> corners{Vec2{b.x, a.y}, Vec2{a.x, b.y}, b, a};
    Vec2 best = corners[0];
    // Below any squared distance, so the first corner is taken even when the heroine stands on it.
    float best_d = -1.0f;
    for (const Vec2 c : corners) {
        const float d = c.distance_squared_to(heroine);
        if (d > best_d) {
            best_d = d;
            best = c;
        }
    }
    return best;
}

EnemyBase* enter_boss(engine::Node& parent, std::unique_ptr<EnemyBase> boss, Vec2 at, int room_index,
                      engine::Rect room, float hp_mult) {
    if (!boss || !finite(at)) {
        engine::log_line("[Boss] 首领无法入场：" + std::string(boss ? "位置无效" : "没有首领"));
        return nullptr;
    }
    // Scales max_hp only; hp is not written here. A zero, negative, infinite or NaN multiplier
    // leaves the boss as built.
    if (hp_mult != 1.0f && std::isfinite(hp_mult) && hp_mult > 0.0f) boss->max_hp *= hp_mult;
    boss->position = at;
    EnemyBase* b = parent.add_child(std::move(boss));
    // The position set before add_child is relative to the parent; this one makes `at` a world
    // point even under an offset parent.
    b->set_global_position(at);
    b->set_room(room_index, room, boss_entrance::WALL);
    b->join_group(boss_entrance::GROUP);
    Sfx::play(boss_entrance::SOUND, 1.0f, boss_entrance::SOUND_DB);
    CameraFx::shake(boss_entrance::SHAKE);
    CameraFx::focus_on(b->global_position(), boss_entrance::FOCUS_TIME);
    if (auto* act = dynamic_cast<BossBody*>(b)) act->intro_act();
    return b;
}

} // namespace game
