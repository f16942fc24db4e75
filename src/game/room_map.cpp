/*
 * Lays equal rooms at a fixed pitch and keeps the links between them as one door list per room.
 * Positions are worked out from the room index on each call, and a door's point follows from its
 * side and its fraction along that edge. Sealing edits the lists themselves, so later lookups
 * through doors_of and find_door no longer see the removed doors.
 */
#include "src/game/room_map.h"

#include <algorithm>

namespace game {

RoomMap::RoomMap(engine::Vec2 size, engine::Vec2 gap, int count, bool column)
    : room_size(size), gutter(gap), vertical(column), _count(std::max(1, count)) {
    _sealed_rooms.assign(static_cast<size_t>(_count), false);
    for (int i = 0; i < _count; ++i) {
        std::vector<DoorRecord>& list = doors[i];
        // With three rooms in a row, room 0 gets right to 1, room 1 gets left to 0 then right to
        // 2, and room 2 gets left to 1.
        if (i > 0) list.push_back({vertical ? "up" : "left", i - 1, 0.5f, std::nullopt});
        if (i < _count - 1) list.push_back({vertical ? "down" : "right", i + 1, 0.5f, std::nullopt});
    }
}

engine::Vec2 RoomMap::origin(int i) const {
    const float k = static_cast<float>(i);
    if (vertical) return {0.0f, k * (room_size.y + gutter.y)};
    return {k * (room_size.x + gutter.x), 0.0f};
}

int RoomMap::room_at(engine::Vec2 p) const {
    for (int i = 0; i < _count; ++i) {
        const engine::Rect r = rect_of(i);
        // Right and bottom edges are excluded, so with no gutter a point on a shared border
        // belongs to the later room; a point inside a gutter is in no room.
        if (p.x >= r.position.x && p.y >= r.position.y && p.x < r.position.x + r.size.x &&
            p.y < r.position.y + r.size.y)
            return i;
    }
    return -1;
}

const std::vector<DoorRecord>& RoomMap::doors_of(int i) const {
    // A shared empty list gives the returned reference something lasting to point at when the room
    // has no entry.
    static const std::vector<DoorRecord> none;
    const auto it = doors.find(i);
    return it == doors.end() ? none : it->second;
}

std::optional<DoorRecord> RoomMap::find_door(int i, std::string_view dir) const {
    for (const DoorRecord& d : doors_of(i))
        if (d.dir == dir) return d;
    return std::nullopt;
}

float RoomMap::edge_length(std::string_view dir) const {
    return (dir == "up" || dir == "down") ? room_size.x : room_size.y;
}

engine::Vec2 RoomMap::door_world_pos(int i, const DoorRecord& d) const {
    const engine::Vec2 o = origin(i);
    if (d.dir == "up") return o + engine::Vec2{room_size.x * d.t, 0.0f};
    if (d.dir == "down") return o + engine::Vec2{room_size.x * d.t, room_size.y};
    if (d.dir == "left") return o + engine::Vec2{0.0f, room_size.y * d.t};
    return o + engine::Vec2{room_size.x, room_size.y * d.t};
}

engine::Vec2 RoomMap::spawn_pos(int i, const DoorRecord& d, float spawn_inward) const {
    // Subtracting the outward vector moves inward: a left door has (-1, 0), so 60 px adds 60 to x.
    return door_world_pos(i, d) - outward(d.dir) * spawn_inward;
}

bool RoomMap::seal(int i) {
    if (i < 0 || i >= _count || _sealed_rooms[static_cast<size_t>(i)]) return false;
    _sealed_rooms[static_cast<size_t>(i)] = true;
    // Doors are copied here first and erased afterwards, since the loops below still walk the
    // lists. Sealing the middle of three rooms takes 1 left, 0 right, 1 right and 2 left, in that
    // order.
    std::vector<SealedDoor> taken;
    for (const DoorRecord& d : doors_of(i)) {
        taken.push_back({i, d.dir, d.to, d.t});
        // Negative targets are special doors with no room behind them, so there is no door back to
        // look for.
        if (d.to < 0) continue;
        for (const DoorRecord& back : doors_of(d.to)) {
            if (back.to != i) continue;
            taken.push_back({d.to, back.dir, i, back.t});
            break;
        }
    }
    doors[i].clear();
    for (auto& [room, list] : doors) {
        std::erase_if(list, [&, r = room](const DoorRecord& d) {
            return std::any_of(taken.begin(), taken.end(), [&](const SealedDoor& s) {
                return s.room == r && s.dir == d.dir && s.to == d.to;
            });
        });
    }
    _sealed.insert(_sealed.end(), taken.begin(), taken.end());
    return true;
}

bool RoomMap::is_sealed(int i) const {
    return i >= 0 && i < _count && _sealed_rooms[static_cast<size_t>(i)];
}

std::string_view RoomMap::opposite(std::string_view dir) {
    if (dir == "up") return "down";
    if (dir == "down") return "up";
    if (dir == "left") return "right";
    return "left";
}

engine::Vec2 RoomMap::outward(std::string_view dir) {
    if (dir == "up") return {0.0f, -1.0f};
    if (dir == "down") return {0.0f, 1.0f};
    if (dir == "left") return {-1.0f, 0.0f};
    return {1.0f, 0.0f};
}

} // namespace game
