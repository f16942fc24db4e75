#pragma once
// A corrosion patch's drawing: a faint ink stain with a wobbly, twice-stroked rim and five dots
// round it. A plain drawing node: the patch sets `target` to itself before adding it.
#include "engine/math/color.h"
#include "engine/render/placed_node.h"

namespace game {

class CorrosionPatch;

class CorrosionPatchSkin : public engine::PlacedNode {
public:
    static constexpr engine::Color INK{0.24f, 0.2f, 0.26f, 1.0f};
    static constexpr engine::Color RIM{0.55f, 0.5f, 0.58f, 1.0f};
    static constexpr int TEETH = 24;
    static constexpr int DOTS = 5;

    CorrosionPatchSkin();

    /// The patch it draws (it owns this drawing, so it outlives it).
    const CorrosionPatch* target = nullptr;

    /// The rim's radius at angle a for a patch of radius r.
    static float rim_at(float r, float a);

    void draw(engine::Canvas& canvas) override;
};

} // namespace game
