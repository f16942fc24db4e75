#pragma once
// The grain of a room's paper: one small texture repeated at its own size over the room,
// from the top-left corner of an `area` centred on the node, multiplied by `tint`.
#include <memory>

#include "engine/math/color.h"
#include "engine/render/placed_node.h"

namespace engine {
class Texture;
}

namespace game {

class PaperGrain : public engine::PlacedNode {
public:
    static constexpr engine::Color TINT{0.32f, 0.27f, 0.23f, 0.1f};

    PaperGrain();

    std::shared_ptr<engine::Texture> tex;
    engine::Vec2 area{1152.0f, 648.0f};
    engine::Color tint = TINT;

    void draw(engine::Canvas& canvas) override;
};

} // namespace game
