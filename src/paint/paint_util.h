#pragma once
// Finding the paint service and the room medium under a world point: a splash, a footstep or a
// soaking enemy asks which room's renderer holds the point; the mirror floor and the flood room
// are found the same way by their group.
#include <string>

#include "engine/math/rect.h"
#include "engine/math/vec2.h"

namespace engine {
class Node;
class SceneTree;
} // namespace engine

namespace game {

class PaintRenderer;

/// What a room medium answers: the world rectangle it covers. Mixed into the medium's node.
class RoomMedium {
public:
    virtual ~RoomMedium() = default;
    /// The world rectangle the medium covers (px).
    virtual engine::Rect room_rect() const = 0;
};

/// Lookups over the scene tree; never instantiated.
class PaintUtil {
public:
    PaintUtil() = delete;

    /// The renderer whose room holds p (left and top edges in, right and bottom edges out), else
    /// the first renderer of the group `paint`; nullptr when there is none.
    static PaintRenderer* renderer_at(engine::SceneTree& tree, engine::Vec2 p);
    /// The first member of `group` that is a room medium whose rectangle holds p, else nullptr.
    static engine::Node* medium_at(engine::SceneTree& tree, engine::Vec2 p, const std::string& group);
};

} // namespace game
