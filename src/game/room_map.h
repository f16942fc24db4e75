#pragma once
// Where a load's rooms lie, in a row or (the rose garden) in a column with a gutter between
// neighbours, room 0's top-left corner at the world origin; and the doors that join them. A new
// map links each room to its neighbours through the middle of the facing edges; the scene adds
// the prologue's page door and the arrival door itself. Sealing a room takes its doors and the
// doors leading back to it out of the graph for the rest of the load.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vec2.h"

namespace game {

/// One door of a room: the side it is on ("up", "down", "left", "right"), the room it leads to
/// (-1 the prologue's page door, -2 the arrival door, which never opens), where its centre lies
/// along the edge (0..1 from the left or top end) and, when set, the opening's width in px.
struct DoorRecord {
    DoorRecord(std::string side = {}, int leads_to = 0, float along = 0.5f,
               std::optional<float> width = std::nullopt)
        : dir(std::move(side)), to(leads_to), t(along), w(width) {}
    std::string dir;
    int to = 0;
    float t = 0.5f;
    std::optional<float> w;
    bool operator==(const DoorRecord&) const = default;
};

/// A door taken out by sealing, with the room it belonged to.
struct SealedDoor {
    int room = 0;
    std::string dir;
    int to = 0;
    float t = 0.5f;
    bool operator==(const SealedDoor&) const = default;
};

class RoomMap {
public:
    static constexpr float DOOR_W = 120.0f;
    static constexpr float SPAWN_INWARD = 60.0f;
    static constexpr int PAGE_DOOR = -1;
    static constexpr int ARRIVAL_DOOR = -2;

    /// `count` rooms (at least 1) of `room_size` with `gutter` between them, linked in order.
    RoomMap(engine::Vec2 room_size, engine::Vec2 gutter, int count = 3, bool vertical = false);

    engine::Vec2 room_size;
    engine::Vec2 gutter;
    bool vertical = false;
    /// Each room's doors in list order.
    std::map<int, std::vector<DoorRecord>> doors;
    /// Doors taken out by sealing, in the order they were taken.
    std::vector<SealedDoor> _sealed;

    int count() const { return _count; }
    /// Top-left corner of room `i` in world px.
    engine::Vec2 origin(int i) const;
    /// Room `i`'s rectangle in world px.
    engine::Rect rect_of(int i) const { return {origin(i), room_size}; }
    engine::Rect rect(int i) const { return rect_of(i); }
    /// Centre of room `i`.
    engine::Vec2 center(int i) const { return origin(i) + room_size * 0.5f; }
    /// The room whose rectangle holds `p`, or -1.
    int room_at(engine::Vec2 p) const;

    /// Room `i`'s doors (empty when it has none).
    const std::vector<DoorRecord>& doors_of(int i) const;
    /// Room `i`'s first door on side `dir`, or nothing.
    std::optional<DoorRecord> find_door(int i, std::string_view dir) const;
    /// Appends `d` to room `i`'s list.
    void add_door(int i, DoorRecord d) { doors[i].push_back(std::move(d)); }
    /// The length of the edge on side `dir`: the room's width for "up" and "down", else its height.
    float edge_length(std::string_view dir) const;
    /// Door `d`'s width: its own, else DOOR_W.
    static float width_of(const DoorRecord& d) { return d.w.value_or(DOOR_W); }
    /// The world point of door `d`'s centre on room `i`'s edge.
    engine::Vec2 door_world_pos(int i, const DoorRecord& d) const;
    /// door_world_pos moved `spawn_inward` px into the room, straight across the edge.
    engine::Vec2 spawn_pos(int i, const DoorRecord& d, float spawn_inward = SPAWN_INWARD) const;
    /// Takes room `i`'s doors and the doors leading back to it out of the graph; false when
    /// room `i` was sealed already (or is no room).
    bool seal(int i);
    bool is_sealed(int i) const;

    /// "up" and "down" swap, "left" gives "right", any other side "left".
    static std::string_view opposite(std::string_view dir);
    /// The unit vector out of a room through side `dir`: up (0, -1), down (0, 1), left (-1, 0), else (1, 0).
    static engine::Vec2 outward(std::string_view dir);

private:
    int _count = 1;
    std::vector<bool> _sealed_rooms;
};

} // namespace game
