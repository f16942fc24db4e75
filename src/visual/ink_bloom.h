#pragma once
// Ink rings that bloom on the title page: each centre grows a ring from small to wide while it
// fades, with an inner ring and four capillary dots, and starts again small; the rings run a
// fraction of a period apart.
#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "engine/render/placed_node.h"

#include <vector>

namespace game {

class InkBloom : public engine::PlacedNode {
public:
    static constexpr double PERIOD = 6.5;
    static constexpr float START_R = 14.0f;
    static constexpr float END_R = 88.0f;
    static constexpr int CAPILLARY = 4;
    static constexpr float MAX_ALPHA = 0.78f;
    static constexpr float FADE_POW = 1.3f;
    static constexpr float RING_W = 3.2f;
    static constexpr float INNER_W = 2.0f;
    static constexpr float INNER_SHARE = 0.6f;
    static constexpr float DOT_SHARE = 0.94f;
    static constexpr float DOT_TURN = 1.1f; ///< each ring's dots are turned this many radians further

    /// One ring as drawn at a phase.
    struct Ring {
        float t;      ///< 0..1 along the bloom
        float radius; ///< outer ring, px
        float alpha;  ///< outer ring's alpha
        float dot_radius;
        engine::Vec2 dots[CAPILLARY]; ///< dot centres
    };

    InkBloom();

    std::vector<engine::Vec2> centers;
    std::vector<engine::Color> colors;

    double phase() const { return _phase; }
    void set_phase(double p);
    /// Ring `i` of `n` at the given phase.
    static Ring ring_at(double phase, int i, int n, engine::Vec2 center);

    void update(double dt) override;
    void draw(engine::Canvas& canvas) override;

private:
    double _phase = 0.0;
};

} // namespace game
