#pragma once
// A grass bush's drawing: a tuft of inked blades whose count, heights and sway come from the
// bush's position, so two bushes on one spot look alike and others differ.
#include "engine/math/color.h"
#include "src/visual/entity_skin.h"

namespace game {

class GrassBushSkin : public EntitySkin {
public:
    static constexpr engine::Color INK{0.22f, 0.26f, 0.2f, 1.0f};
    static constexpr engine::Color LIGHT_INK{0.42f, 0.46f, 0.36f, 1.0f};

    GrassBushSkin();

    /// The seed of a bush at world point p: 7 ⌊x⌋ + 13 ⌊y⌋.
    static long long seed_at(engine::Vec2 p);
    /// a mod m, never negative (m > 0).
    static long long pmod(long long a, long long m);

    void draw(engine::Canvas& canvas) override;
};

} // namespace game
