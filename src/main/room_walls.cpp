/*
 * Lays out the four strips that close a room and turns a rectangle into a solid wall body, with an
 * optional outline drawn as its child.
 */
#include "src/main/room_walls.h"

#include <array>
#include <memory>

#include "engine/physics/static_body.h"
#include "engine/render/canvas.h"

namespace game {

using engine::Rect;
using engine::Vec2;

std::vector<Rect> RoomWalls::outer_strips(Vec2 origin, Vec2 size) {
    // Each strip runs from -T to L + T along its edge, so the corners are closed.
    const float t = WALL_T;
    // A 100 by 50 room at the origin gets a top strip from (-20, -20), 140 wide and 20 high.
    return {
        Rect::from_xywh(origin.x - t, origin.y - t, size.x + 2.0f * t, t),
        Rect::from_xywh(origin.x - t, origin.y + size.y, size.x + 2.0f * t, t),
        Rect::from_xywh(origin.x - t, origin.y - t, t, size.y + 2.0f * t),
        Rect::from_xywh(origin.x + size.x, origin.y - t, t, size.y + 2.0f * t),
    };
}

engine::StaticBody* RoomWalls::build(engine::Node* parent, const Rect& rect, bool outlined) {
    if (!parent || rect.size.x <= 0.0f || rect.size.y <= 0.0f) return nullptr;
    auto body = std::make_unique<engine::StaticBody>("Wall");
    body->collision_layer = 1;
    body->collision_mask = 1;
    body->add_rect(rect.size);
    // Rectangles come by their top-left corner, while the body sits at its centre, where the
    // outline's corners are measured from.
    body->position = rect.position + rect.size * 0.5f;
    body->draw_order = DRAW_ORDER;
    body->join_group("wall");
    if (outlined) body->add_child(std::make_unique<WallOutline>(rect.size));
    // The parent takes ownership, so the returned pointer is only borrowed.
    return parent->add_child(std::move(body));
}

WallOutline::WallOutline(Vec2 size) : engine::PlacedNode("WallOutline"), _size(size) {}

void WallOutline::draw(engine::Canvas& canvas) {
    const Vec2 h = _size * 0.5f;
    const std::array<Vec2, 4> corners{Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}};
    canvas.polyline(corners, RoomWalls::INK, RoomWalls::LINE_W, true);
}

} // namespace game
