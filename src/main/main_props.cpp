// The tea garden of chapter 1's second room: two wind vents blowing across the room toward
// each other. They are products of the room, not marked content: the room reset frees them
// with the room's products and builds them again when it refills the room.
#include "src/environment/room_content_maker.h"
#include "src/main/main.h"

namespace game {

using engine::Vec2;

void Main::_build_tea_garden(Vec2 o) {
    const engine::Rect room{o, ROOM};
    add_child(RoomContentMaker::make_vent(o + Vec2{34.0f, 200.0f}, {1.0f, 0.0f}, 210.0f, room));
    add_child(RoomContentMaker::make_vent(o + Vec2{1118.0f, 448.0f}, {-1.0f, 0.0f}, 210.0f, room));
}

} // namespace game
