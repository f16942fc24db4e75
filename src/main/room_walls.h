#pragma once
// The walls of a room: the four strips just outside its edges, 20 px thick and long enough to
// cover the corners, and any inner wall, each a static body on the world layer that may carry
// an ink outline.
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/placed_node.h"

namespace engine {
class Node;
class StaticBody;
} // namespace engine

namespace game {

class RoomWalls {
public:
    RoomWalls() = delete;

    static constexpr float WALL_T = 20.0f;
    static constexpr int DRAW_ORDER = -30;
    static constexpr float LINE_W = 2.5f;
    static constexpr engine::Color INK{0.18f, 0.16f, 0.16f, 1.0f};

    /// The outer strips of a room without doors, in the order up, down, left, right (world px).
    static std::vector<engine::Rect> outer_strips(engine::Vec2 origin, engine::Vec2 size);
    /// A wall body over `rect` (world px) added under `parent`, in the group `wall`; with
    /// `outlined`, a closed ink line round its four corners. nullptr for an empty rectangle.
    static engine::StaticBody* build(engine::Node* parent, const engine::Rect& rect, bool outlined);
};

/// The ink line round a wall, in the wall body's own space (centred on it).
class WallOutline : public engine::PlacedNode {
public:
    explicit WallOutline(engine::Vec2 size);
    void draw(engine::Canvas& canvas) override;

private:
    engine::Vec2 _size;
};

} // namespace game
