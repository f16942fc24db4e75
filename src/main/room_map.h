#pragma once
// Where a load's rooms lie: in a row, or in a column for the rose garden, with a gutter
// between neighbours; room 0's top-left corner is the world origin. Doors are added to it
// when rooms are linked; until then it is the plain geometry.
#include "engine/math/rect.h"
#include "engine/math/vec2.h"

namespace game {

class RoomMap {
public:
    RoomMap(engine::Vec2 room_size, engine::Vec2 gutter, int count, bool vertical);

    engine::Vec2 room_size;
    engine::Vec2 gutter;
    bool vertical = false;

    int count() const { return _count; }
    /// Top-left corner of room `i` in world px.
    engine::Vec2 origin(int i) const;
    /// Room `i`'s rectangle in world px.
    engine::Rect rect(int i) const { return {origin(i), room_size}; }
    /// Centre of room `i`.
    engine::Vec2 center(int i) const { return origin(i) + room_size * 0.5f; }
    /// The room whose rectangle holds `p`, or -1.
    int room_at(engine::Vec2 p) const;

private:
    int _count = 1;
};

} // namespace game
