/*
 * Checks the paint rules as pure functions of a red, yellow and blue amount, mostly through tables
 * of inputs and expected results. The amounts decide a reaction; blend_of then measures which way
 * the mix leans and how full it is, and variant_of turns reaction, lean and fullness into a name.
 * Display colour, soaking and terrain effects are worked out from the same amounts. Channels may
 * exceed 1, and several rows check that results are still capped.
 */
#include "src/core/paint_color.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

using R = PaintColor::Reaction;

// Used in failure messages, so that a failing table row can be told by its amounts.
std::string describe(const PaintValue& v) {
    return "(" + std::to_string(v.red) + ", " + std::to_string(v.yellow) + ", " + std::to_string(v.blue) +
           ")";
}

TEST(PaintColorTest, ReactionRuleTestsVoidFirstThenCaramelTeaAndVine) {
    struct Case {
        PaintValue v;
        R expected;
    };
    // Void needs 0.6 in all three channels, and 0.6 itself counts; one at 0.59 drops the mix to
    // the pair tests. There red with yellow wins first, so three equal 0.5s are caramel and not
    // tea or vine.
    const Case cases[] = {
        {{0.29f, 0.29f, 0.0f}, R::NONE},
        {{0.31f, 0.31f, 0.0f}, R::CARAMEL},
        // "Strictly above" the threshold: a stored 0.3 is not present.
        {{0.3f, 0.3f, 0.3f}, R::NONE},
        {{0.6f, 0.6f, 0.6f}, R::VOID},
        {{0.6f, 0.6f, 0.59f}, R::CARAMEL},
        {{0.5f, 0.5f, 0.5f}, R::CARAMEL},
        {{0.5f, 0.0f, 0.5f}, R::TEA_FOG},
        {{0.0f, 0.5f, 0.5f}, R::VINE},
        {{1.0f, 0.0f, 0.0f}, R::NONE},
        {{1.19f, 0.0f, 1.19f}, R::TEA_FOG},
        {{0.0f, 0.0f, 0.0f}, R::NONE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PaintColor::reaction_of(c.v), c.expected) << describe(c.v);
}

TEST(PaintColorTest, ReactionNames) {
    struct Case {
        R r;
        std::string_view name;
    };
    // The last row is a value outside the listed reactions; it gets the same name as NONE.
    const Case cases[] = {{R::NONE, "无"},       {R::CARAMEL, "爆破焦糖"},  {R::TEA_FOG, "致幻茶雾"},
                          {R::VINE, "暴食魔藤"}, {R::VOID, "柴郡猫的虚无"}, {static_cast<R>(9), "无"}};
    for (const Case& c : cases)
        EXPECT_EQ(PaintColor::reaction_name(c.r), c.name);
}

TEST(PaintColorTest, DisplayColourCarriesHueOnly) {
    struct Case {
        PaintValue v;
        engine::Color expected;
    };
    // Amount does not matter, only proportion: 1/1/0 and 0.5/0.5/0 give the same orange. Three
    // equal channels have no hue and give opaque black, just like no paint.
    const Case cases[] = {
        {PaintColor::RED, {1.0f, 0.3f, 0.32f, 1.0f}},
        {PaintColor::YELLOW, {1.0f, 0.96875f, 0.1667f, 1.0f}},
        {PaintColor::BLUE, {0.22f, 0.58f, 1.0f, 1.0f}},
        {{1.0f, 1.0f, 0.0f}, {1.0f, 0.56f, 0.1f, 1.0f}},
        {{0.5f, 0.5f, 0.0f}, {1.0f, 0.56f, 0.1f, 1.0f}},
        {{1.0f, 0.0f, 1.0f}, {0.7826f, 0.3913f, 1.0f, 1.0f}},
        {{0.0f, 1.0f, 1.0f}, {0.4167f, 1.0f, 0.3889f, 1.0f}},
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}},
        {{0.7f, 0.7f, 0.7f}, {0.0f, 0.0f, 0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        const engine::Color got = PaintColor::to_display_color(c.v);
        EXPECT_TRUE(got.is_equal_approx(c.expected, 1e-4f))
            << describe(c.v) << " -> " << got.r << ", " << got.g << ", " << got.b << ", " << got.a;
    }
}

TEST(PaintColorTest, StrengthAndSoaking) {
    const engine::Color base{0.2f, 0.4f, 0.6f, 0.5f};
    const PaintValue empty{};
    EXPECT_EQ(PaintColor::strength(empty), 0.0f);
    // Without paint nothing may change: white leaves a sprite's own colours as they are, and a
    // body keeps its exact base colour, hence the exact comparisons.
    EXPECT_EQ(PaintColor::soak_modulate(empty), engine::Color::white());
    EXPECT_EQ(PaintColor::soak_body(base, empty), base);

    // A held channel above 1 soaks like full paint, never past it.
    const PaintValue held{1.19f, 0.3f, 0.0f};
    EXPECT_EQ(PaintColor::strength(held), 1.0f);
    EXPECT_FLOAT_EQ(PaintColor::soak_amount(held), PaintColor::SOAK_ART);
    // The second argument replaces the default ceiling; at strength 1 the result is the ceiling
    // itself.
    EXPECT_FLOAT_EQ(PaintColor::soak_amount(held, 0.2f), 0.2f);

    // Full red: white moved 75 % toward red's display colour; a body 45 %, alpha included.
    const engine::Color tint = PaintColor::soak_modulate(PaintColor::RED);
    // With red's display green at 0.3, the tint's green is 1 - 0.75 * 0.7 = 0.475; blue comes to
    // 0.49 in the same way.
    EXPECT_TRUE(tint.is_equal_approx({1.0f, 1.0f - 0.75f * 0.7f, 1.0f - 0.75f * 0.68f, 1.0f}));
    const engine::Color body = PaintColor::soak_body(base, PaintColor::RED);
    EXPECT_TRUE(body.is_equal_approx(base.lerp({1.0f, 0.3f, 0.32f, 1.0f}, 0.45f)));
    // The display colour is opaque, so a half-transparent body grows more solid: 0.5 + 0.5 * 0.45
    // = 0.725.
    EXPECT_FLOAT_EQ(body.a, 0.5f + 0.5f * 0.45f);
}

TEST(PaintColorTest, TerrainVector) {
    struct Case {
        PaintValue v;
        TerrainVector expected;
    };
    // Blue gives slip and red gives burn, as they are but capped at 1. Yellow gives bounce only
    // above 0.3, rescaled so that 1 stays 1: 0.65 gives 0.35 / 0.7 = 0.5. Stuck is 1 for the
    // caramel row and 0 for three equal 0.7s, which react as void.
    const Case cases[] = {
        {{0.0f, 0.3f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}},
        {{0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}},
        {{0.0f, 0.65f, 0.4f}, {0.4f, 0.5f, 0.0f, 0.0f}},
        {{0.5f, 0.5f, 0.0f}, {0.0f, 0.2f / 0.7f, 0.5f, 1.0f}},
        {{0.7f, 0.7f, 0.7f}, {0.7f, 0.4f / 0.7f, 0.7f, 0.0f}},
        {{1.19f, 0.0f, 1.3f}, {1.0f, 0.0f, 1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const TerrainVector t = PaintColor::terrain_of(c.v);
        EXPECT_NEAR(t.slip, c.expected.slip, 1e-5f) << describe(c.v);
        EXPECT_NEAR(t.bounce, c.expected.bounce, 1e-5f) << describe(c.v);
        EXPECT_NEAR(t.burn, c.expected.burn, 1e-5f) << describe(c.v);
        // A flag of exactly 0 or 1, so it is compared without a tolerance.
        EXPECT_EQ(t.stuck, c.expected.stuck) << describe(c.v);
    }
}

TEST(PaintColorTest, BlendAndVariantNames) {
    struct Case {
        PaintValue v;
        float bias;
        float saturation;
        std::string_view variant;
    };
    // For a pair, bias is the difference over the sum: 0.4 red and 0.8 yellow give 0.4 / 1.2 =
    // 0.3333. It rises toward yellow in caramel and toward blue in the other two. Saturation is
    // the pair's mean rescaled from 0.3..1: (0.6 - 0.3) / 0.7 = 0.4286. Void rows have no bias,
    // and their saturation matches the plain mean, 0.8 for 0.9/0.8/0.7.
    const Case cases[] = {
        {{0.4f, 0.8f, 0.0f}, 0.3333f, 0.4286f, "厚糖浆"},
        {{0.8f, 0.4f, 0.0f}, -0.3333f, 0.4286f, "猛火焦糖"},
        {{0.5f, 0.6f, 0.0f}, 0.0909f, 0.3571f, "爆破焦糖"},
        {{1.0f, 0.0f, 0.4f}, -0.4286f, 0.5714f, "灼热茶雾"},
        {{0.5f, 0.0f, 0.5f}, 0.0f, 0.2857f, "致幻茶雾"},
        {{0.4f, 0.0f, 1.0f}, 0.4286f, 0.5714f, "迷幻茶雾"},
        {{0.0f, 1.0f, 0.4f}, -0.4286f, 0.5714f, "疯长魔藤"},
        {{0.0f, 0.5f, 0.5f}, 0.0f, 0.2857f, "暴食魔藤"},
        {{0.0f, 0.4f, 1.0f}, 0.4286f, 0.5714f, "缠绕魔藤"},
        // Held pairs above 1 saturate fully.
        {{1.19f, 1.19f, 0.0f}, 0.0f, 1.0f, "爆破焦糖"},
        {{0.9f, 0.8f, 0.7f}, 0.0f, 0.8f, "深洞虚无"},
        {{0.6f, 0.6f, 0.6f}, 0.0f, 0.6f, "柴郡猫的虚无"},
        {{0.1f, 0.0f, 0.0f}, 0.0f, 0.0f, "无"},
    };
    for (const Case& c : cases) {
        const Blend b = PaintColor::blend_of(c.v);
        EXPECT_NEAR(b.bias, c.bias, 1e-4f) << describe(c.v);
        EXPECT_NEAR(b.saturation, c.saturation, 1e-4f) << describe(c.v);
        // Chains the three functions, so a wrong reaction shows up here as a wrong name.
        EXPECT_EQ(PaintColor::variant_of(PaintColor::reaction_of(c.v), b.bias, b.saturation), c.variant)
            << describe(c.v);
    }
    // The edge itself names the variant; the default saturation names the plain void.
    EXPECT_EQ(PaintColor::variant_of(R::CARAMEL, -PaintColor::BIAS_EDGE), "猛火焦糖");
    EXPECT_EQ(PaintColor::variant_of(R::VINE, PaintColor::BIAS_EDGE), "缠绕魔藤");
    // A bias of 1 is far past the edge, yet void ignores it: its variant depends on saturation.
    EXPECT_EQ(PaintColor::variant_of(R::VOID, 1.0f), "柴郡猫的虚无");
}

TEST(PaintColorTest, BiasK) {
    struct Case {
        float bias;
        float k;
    };
    // Maps -1..1 onto 0..1 as (bias + 1) / 2, so 0.5 gives 0.75; values outside, such as -3 and 3,
    // end at 0 and 1.
    const Case cases[] = {{-1.0f, 0.0f}, {0.0f, 0.5f},  {1.0f, 1.0f},
                          {0.5f, 0.75f}, {-3.0f, 0.0f}, {3.0f, 1.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(PaintColor::bias_k(c.bias), c.k) << c.bias;
}

} // namespace
} // namespace game
