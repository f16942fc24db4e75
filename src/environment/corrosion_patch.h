#pragma once
// A corrosion patch: the paper under a disc is eaten away, and every 1.2 s the disc creeps one
// pixel further, up to 1.6 times the size it was placed at. Its kills never count toward the
// reaction chain.
#include "engine/core/handle.h"
#include "engine/render/placed_node.h"

namespace game {

class PaintRenderer;

class CorrosionPatch : public engine::PlacedNode {
public:
    static constexpr float DEFAULT_RADIUS = 80.0f;
    static constexpr double GROW_EVERY = 1.2;
    static constexpr float GROW_STEP = 1.0f;
    static constexpr float GROW_CAP = 1.6f;
    /// A heroine with the lantern page power this near the rim holds the growth back, px.
    static constexpr float LANTERN_REACH = 120.0f;

    CorrosionPatch();

    /// The disc's radius, px; set by the creator before it enters the scene, then grown.
    float radius = DEFAULT_RADIUS;

    float patch_radius() const { return radius; }
    /// The radius it was placed with, px.
    float base_radius() const { return _base; }

    void on_enter() override;
    void fixed_update(double dt) override;

private:
    void _grow();
    void _kill();

    engine::Handle<PaintRenderer> _renderer;
    double _timer = 0.0;
    float _base = DEFAULT_RADIUS;
    bool _placed = false;
};

} // namespace game
