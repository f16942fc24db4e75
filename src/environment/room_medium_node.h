#pragma once
// The base of the room-wide media: a node standing at its room's top-left corner that covers
// `extent` from there, answers the room-medium protocol and keeps the room's paint renderer,
// looked up once at the centre of its rectangle when it enters the scene.
#include <string>

#include "engine/core/handle.h"
#include "engine/math/rect.h"
#include "engine/math/vec2.h"
#include "engine/render/placed_node.h"
#include "src/paint/paint_util.h"

namespace game {

class PaintRenderer;

class RoomMediumNode : public engine::PlacedNode, public RoomMedium {
public:
    static constexpr engine::Vec2 DEFAULT_EXTENT{1152.0f, 648.0f};

    /// Its own group besides `room_media` and `product`.
    RoomMediumNode(std::string name, std::string group);

    /// The covered size, px; set by the creator before it enters the scene.
    engine::Vec2 extent = DEFAULT_EXTENT;

    /// The world rectangle from its position with size `extent`.
    engine::Rect room_rect() const override;
    /// World point p lies in the rectangle, right and bottom edges out.
    bool covers(engine::Vec2 p) const;
    /// The renderer found when it entered the scene (nullptr when there was none).
    PaintRenderer* renderer() const;

    /// Joins its groups and looks up the renderer; subclasses that override it call this first.
    void on_enter() override;

protected:
    engine::Handle<PaintRenderer> _renderer;

private:
    std::string _group;
    bool _looked = false;
};

} // namespace game
