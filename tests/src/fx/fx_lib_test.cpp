// The shared soft dot and the particle emitters made from it.
#include "src/fx/fx_lib.h"

#include "engine/render/particles.h"
#include "engine/render/texture.h"
#include "tests/support/headless_tree.h"

#include <gtest/gtest.h>

using engine::Vec2;
using game::FxLib;

TEST(FxLib, SoftDotIsOneSharedTexture) {
    auto dot = FxLib::soft_dot();
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->width(), FxLib::DOT_SIZE);
    EXPECT_EQ(dot->height(), FxLib::DOT_SIZE);
    // Compares the pointers, not the pixels: a second call must hand out the texture already made.
    EXPECT_EQ(FxLib::soft_dot(), dot);
}

TEST(FxLib, ParticlesRiseFromTheStartInWorldSpace) {
    const engine::Color smoke{0.7f, 0.6f, 0.5f, 0.4f};
    // The fifth value, 30, is the upward pull. It comes back as an acceleration of -30 because y
    // grows downwards.
    auto made = FxLib::make_particles(12, smoke, 1.5f, 20.0f, 30.0f, 10.0f, 25.0f, 0.5f, 1.25f);
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->is_inside_tree());
    EXPECT_EQ(made->amount, 12);
    EXPECT_DOUBLE_EQ(made->lifetime, 1.5);
    EXPECT_FALSE(made->one_shot);
    EXPECT_TRUE(made->is_emitting());
    EXPECT_FLOAT_EQ(made->emission_radius, 20.0f);
    EXPECT_EQ(made->direction, (Vec2{0.0f, -1.0f}));
    // The call above leaves out the last argument, so 42 is the default spread; the call at the
    // end of the test passes 10 instead.
    EXPECT_FLOAT_EQ(made->spread_degrees, 42.0f);
    EXPECT_FLOAT_EQ(made->speed_min, 10.0f);
    EXPECT_FLOAT_EQ(made->speed_max, 25.0f);
    EXPECT_EQ(made->acceleration, (Vec2{0.0f, -30.0f}));
    EXPECT_FLOAT_EQ(made->damping_min, 18.0f);
    EXPECT_FLOAT_EQ(made->damping_max, 46.0f);
    EXPECT_FLOAT_EQ(made->scale_min, 0.5f);
    EXPECT_FLOAT_EQ(made->scale_max, 1.25f);
    EXPECT_FLOAT_EQ(made->color.a, smoke.a);
    EXPECT_EQ(made->texture, FxLib::soft_dot());

    test_support::HeadlessTree h;
    // The tree owns the emitter from here on and made is empty, so only p may be used. Until then
    // the emitter stood outside any tree.
    auto* p = h.add(std::move(made));
    h.run_for(0.5);
    EXPECT_GT(p->alive_count(), 0u);
    EXPECT_FLOAT_EQ(
        FxLib::make_particles(4, smoke, 1.0f, 0.0f, 0.0f, 1.0f, 2.0f, 1.0f, 1.0f, 10.0f)->spread_degrees,
        10.0f);
}
