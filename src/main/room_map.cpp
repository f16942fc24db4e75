/*
 * Places equal rooms at a fixed pitch of room size plus gutter along one axis, and maps a point
 * back to its room.
 */
#include "src/main/room_map.h"

#include <algorithm>

namespace game {

RoomMap::RoomMap(engine::Vec2 size, engine::Vec2 gap, int count, bool column)
    : room_size(size), gutter(gap), vertical(column), _count(std::max(1, count)) {}

engine::Vec2 RoomMap::origin(int i) const {
    const float k = static_cast<float>(i);
    if (vertical) return {0.0f, k * (room_size.y + gutter.y)};
    return {k * (room_size.x + gutter.x), 0.0f};
}

int RoomMap::room_at(engine::Vec2 p) const {
    for (int i = 0; i < _count; ++i) {
        const engine::Rect r = rect(i);
        // Right and bottom edges are exclusive, so with no gutter a shared edge belongs to the
        // next room.
        if (p.x >= r.position.x && p.y >= r.position.y && p.x < r.position.x + r.size.x && p.y < r.position.y + r.size.y)
            return i;
    }
    return -1;
}

} // namespace game
