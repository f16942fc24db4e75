#pragma once
// One straight ink line of a door's drawing (a post or the threshold), whose width, colour and
// visibility the scene may change each frame.
#include "engine/math/color.h"
#include "engine/render/placed_node.h"

namespace game {

class DoorLine : public engine::PlacedNode {
public:
    DoorLine(engine::Vec2 a, engine::Vec2 b, float width, engine::Color color);

    engine::Vec2 a;
    engine::Vec2 b;
    float width = 2.5f;
    engine::Color color;

    void draw(engine::Canvas& canvas) override;
};

} // namespace game
