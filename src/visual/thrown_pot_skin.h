#pragma once
// A thrown pot's drawing: the pot turning as it flies, with a yellow ring around it once yellow
// floor has sent it back. It sits on the pot, which already carries the height of its arc, so it
// takes no perspective, mirror or shadow. Without its picture it draws an outlined disc.
#include <memory>

#include "engine/core/handle.h"
#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "engine/render/placed_node.h"

namespace engine {
class Texture;
} // namespace engine

namespace game {

class ThrownPot;

class ThrownPotSkin : public engine::PlacedNode {
public:
    static constexpr const char* TEX = "assets/enemies/thrown_pot.png";
    static constexpr engine::Vec2 SRC{1444.0f, 936.0f};
    static constexpr float TARGET_H = 40.0f;
    static constexpr engine::Color RING{0.95f, 0.8f, 0.2f, 0.75f};
    static constexpr float RING_R = 16.0f;
    static constexpr int RING_POINTS = 20;
    static constexpr float RING_WIDTH = 2.0f;
    /// The placeholder disc when the picture is missing.
    static constexpr engine::Color STAND_IN_FILL{0.44f, 0.46f, 0.5f, 1.0f};
    static constexpr engine::Color STAND_IN_INK{0.16f, 0.14f, 0.16f, 1.0f};
    /// The picture is loaded at most this many px on its longer side.
    static constexpr int LOAD_SIZE = 256;

    ThrownPotSkin();

    /// The pot drawn.
    engine::Handle<ThrownPot> target;

    /// Drawn size of the art, px.
    static engine::Vec2 art_size() { return {TARGET_H * SRC.x / SRC.y, TARGET_H}; }

    void on_enter() override;
    void draw(engine::Canvas& canvas) override;

private:
    std::shared_ptr<engine::Texture> _tex;
    bool _looked = false;
};

} // namespace game
