#pragma once
// The ink arrow that bobs inside an open door, pointing out through it.
#include "engine/math/color.h"
#include "engine/render/placed_node.h"

namespace game {

class DoorArrow : public engine::PlacedNode {
public:
    static constexpr engine::Color INK{0.18f, 0.16f, 0.16f, 1.0f};
    static constexpr float LEN = 46.0f;
    static constexpr float HEAD = 17.0f;
    static constexpr float WIDTH = 5.0f;
    static constexpr float BOB = 5.0f;
    static constexpr float BOB_HZ = 1.5f;
    /// The head's half-width as a share of its length.
    static constexpr float HEAD_SPREAD = 0.62f;

    DoorArrow();

    /// The direction it points; nothing is drawn while it is zero.
    engine::Vec2 dir{1.0f, 0.0f};
    engine::Vec2 base_offset{};

    /// Seconds the arrow has bobbed.
    double clock() const { return _clock; }
    /// Where the shaft's middle lies at the arrow's clock (local px).
    engine::Vec2 bob_base() const;

    void update(double dt) override;
    void draw(engine::Canvas& canvas) override;

private:
    double _clock = 0.0;
};

} // namespace game
