/*
 * Turns a paint value into a hue, a strength, floor effects on a body, and the name and balance of
 * the reaction it forms. The functions keep no state and build on each other: the tints mix toward
 * the hue by the strength, while the stuck effect and the blend both follow `reaction_of`. The
 * bias and saturation that `blend_of` yields are what `variant_of` takes to pick a name.
 */
#include "src/core/paint_color.h"

#include <algorithm>

namespace game {

namespace {

// Clamp that sends NaN to the lower bound, so a broken input still yields a usable number.
float clamp_to(float v, float lo, float hi) {
    return v > lo ? (v < hi ? v : hi) : lo;
}

} // namespace

std::string_view PaintColor::reaction_name(Reaction r) {
    switch (r) {
    case Reaction::CARAMEL:
        return "爆破焦糖";
    case Reaction::TEA_FOG:
        return "致幻茶雾";
    case Reaction::VINE:
        return "暴食魔藤";
    case Reaction::VOID:
        return "柴郡猫的虚无";
    case Reaction::NONE:
        break;
    }
    return "无";
}

// The minima count a pair only as far as its scarcer colour reaches, so a pure colour is never
// darkened. Full red with full yellow sums to about (1, 0.56, 0.1). Full red, yellow and blue
// together push all three sums below zero, so the floor in `component` makes them 0 and the result
// is black.
engine::Color PaintColor::to_display_color(const PaintValue& v) {
    const float ry = std::min(v.red, v.yellow);
    const float yb = std::min(v.yellow, v.blue);
    const float rb = std::min(v.red, v.blue);
    auto component = [&](float sr, float sy, float sb, float xry, float xyb, float xrb) {
        const float c = sr * v.red + sy * v.yellow + sb * v.blue + xry * ry + xyb * yb + xrb * rb;
        return c > 0.0f ? c : 0.0f;
    };
    const float r = component(SHOW_R.r, SHOW_Y.r, SHOW_B.r, SHOW_X_RY.r, SHOW_X_YB.r, SHOW_X_RB.r);
    const float g = component(SHOW_R.g, SHOW_Y.g, SHOW_B.g, SHOW_X_RY.g, SHOW_X_YB.g, SHOW_X_RB.g);
    const float b = component(SHOW_R.b, SHOW_Y.b, SHOW_B.b, SHOW_X_RY.b, SHOW_X_YB.b, SHOW_X_RB.b);
    const float m = std::max({r, g, b});
    // Only the hue is shown: the strength of paint is drawn by the renderer, not by the colour.
    if (!(m > 0.0001f)) return engine::Color::black();
    return engine::Color{r / m, g / m, b / m, 1.0f};
}

float PaintColor::strength(const PaintValue& v) {
    return clamp_to(v.max_channel(), 0.0f, 1.0f);
}

float PaintColor::soak_amount(const PaintValue& v, float k) {
    return strength(v) * k;
}

// Zero paint has black as its display colour, but its strength is 0 too, so the tint stays white.
engine::Color PaintColor::soak_modulate(const PaintValue& v) {
    return engine::Color::white().lerp(to_display_color(v), strength(v) * SOAK_ART);
}

engine::Color PaintColor::soak_body(const engine::Color& base, const PaintValue& v) {
    return base.lerp(to_display_color(v), strength(v) * SOAK_BODY);
}

TerrainVector PaintColor::terrain_of(const PaintValue& v) {
    TerrainVector t;
    t.slip = clamp_to(v.blue, 0.0f, 1.0f);
    // Yellow bounces only once it counts as present, and fully at 1.
    t.bounce = clamp_to((v.yellow - THRESH) / (1.0f - THRESH), 0.0f, 1.0f);
    t.burn = clamp_to(v.red, 0.0f, 1.0f);
    // A void is not sticky even though red and yellow are both present, because `reaction_of`
    // tests for it first.
    t.stuck = reaction_of(v) == Reaction::CARAMEL ? 1.0f : 0.0f;
    return t;
}

Blend PaintColor::blend_of(const PaintValue& v) {
    float first = 0.0f;
    float second = 0.0f;
    switch (reaction_of(v)) {
    case Reaction::CARAMEL:
        first = v.red;
        second = v.yellow;
        break;
    case Reaction::TEA_FOG:
        first = v.red;
        second = v.blue;
        break;
    case Reaction::VINE:
        first = v.yellow;
        second = v.blue;
        break;
    case Reaction::VOID:
        // A void needs each channel at 0.6 or more, so this mean starts at 0.6; it has no pair to
        // lean within, hence bias 0.
        return Blend{0.0f, clamp_to((v.red + v.yellow + v.blue) / 3.0f, 0.0f, 1.0f)};
    case Reaction::NONE:
        return Blend{};
    }
    // Red 0.4 with yellow 0.8 gives s = 1.2, bias 0.4 / 1.2 = 0.33 and saturation (0.6 - 0.3) /
    // 0.7 = 0.43.
    const float s = first + second;
    Blend out;
    out.bias = s <= 0.0001f ? 0.0f : clamp_to((second - first) / s, -1.0f, 1.0f);
    out.saturation = clamp_to((s / 2.0f - THRESH) / (1.0f - THRESH), 0.0f, 1.0f);
    return out;
}

// Pairs are named by bias alone and a void by saturation alone. The edges are inclusive, so a bias
// of exactly 0.22 already takes the second name.
std::string_view PaintColor::variant_of(Reaction r, float bias, float saturation) {
    // Variants per reaction: leaning to the first colour, balanced, leaning to the second.
    auto by_bias = [bias](std::string_view first, std::string_view plain, std::string_view second) {
        if (bias <= -BIAS_EDGE) return first;
        if (bias >= BIAS_EDGE) return second;
        return plain;
    };
    switch (r) {
    case Reaction::CARAMEL:
        return by_bias("猛火焦糖", "爆破焦糖", "厚糖浆");
    case Reaction::TEA_FOG:
        return by_bias("灼热茶雾", "致幻茶雾", "迷幻茶雾");
    case Reaction::VINE:
        return by_bias("疯长魔藤", "暴食魔藤", "缠绕魔藤");
    case Reaction::VOID:
        return saturation >= 0.75f ? "深洞虚无" : "柴郡猫的虚无";
    case Reaction::NONE:
        break;
    }
    return "无";
}

float PaintColor::bias_k(float bias) {
    return clamp_to((bias + 1.0f) / 2.0f, 0.0f, 1.0f);
}

} // namespace game
