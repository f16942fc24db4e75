// The void's drawing: how far its waves swing with the pulse, the bubbles' sizes, and the
// picture mirrored for a void that lies to the right.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"
#include "src/visual/void_front.h"

namespace game {
namespace {

// Largest swing of a wave over a whole cycle of heights and a few clocks.
template <class F> float swing(F wave, float pulse) {
    float most = 0.0f;
    for (int t = 0; t < 8; ++t)
        for (float y = -700.0f; y <= 700.0f; y += 0.5f)
            most = std::max(most, std::fabs(wave(y, 0.37 * t, pulse)));
    return most;
}

TEST(VoidFrontWaves, SwellWithThePulse) {
    struct Case {
        float pulse, crest, shadow;
    };
    for (const Case& c : {Case{0.0f, 30.0f, 20.0f}, Case{1.0f, 40.5f, 30.0f}}) {
        EXPECT_NEAR(swing(VoidFront::crest_wave, c.pulse), c.crest, 0.05f) << c.pulse;
        EXPECT_NEAR(swing(VoidFront::shadow_wave, c.pulse), c.shadow, 0.05f) << c.pulse;
    }
    // At pulse 1 the waves run 1.9 times as fast: the same phase is reached in 1/1.9 of the time.
    EXPECT_NEAR(VoidFront::crest_wave(37.0f, 1.0, 1.0f) / 1.35f, VoidFront::crest_wave(37.0f, 1.9, 0.0f),
                1e-3f);
    float lo = 99.0f, hi = 0.0f;
    for (int i = 0; i <= 63; i += 3)
        for (double t = 0.0; t < 4.0; t += 0.01) {
            lo = std::min(lo, VoidFront::bubble_radius(t, i));
            hi = std::max(hi, VoidFront::bubble_radius(t, i));
        }
    EXPECT_NEAR(lo, 0.6f, 0.01f);
    EXPECT_NEAR(hi, 5.4f, 0.01f);
}

TEST(VoidFrontDrawing, IsMirroredForAVoidOnTheRight) {
    struct Case {
        float upstream;
        bool wall_left;
    };
    for (const Case& c : {Case{-1.0f, true}, Case{1.0f, false}}) {
        VoidFront f;
        f.upstream = c.upstream;
        f.set_front(500.0f);
        engine::Canvas canvas;
        f.draw(canvas);
        int tris = 0, circles = 0;
        for (const auto& cmd : canvas.commands()) {
            if (cmd.kind == engine::DrawKind::TRIANGLES) tris += static_cast<int>(cmd.vertex_count / 3);
            if (cmd.kind == engine::DrawKind::CIRCLE) ++circles;
        }
        EXPECT_EQ(circles, 44);
        // Three bands of 128 triangles at most: slivers where crest and shadow cross are left out.
        EXPECT_LE(tris, 384);
        EXPECT_GT(tris, 300);
        // Far from the front the wall lies on its upstream side only.
        for (const auto& v : canvas.vertices())
            if (std::fabs(v.position.x - 500.0f) > 60.0f) {
                EXPECT_EQ(v.position.x < 500.0f, c.wall_left);
            }
    }
}

} // namespace
} // namespace game
