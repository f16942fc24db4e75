#pragma once
// The rulebook of paint: the three pure colours, when a colour counts as present, which
// reaction a mix forms, and what a paint value looks like and does to a body standing in it.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "engine/math/color.h"

namespace game {

/// Three paint concentrations in the order red, yellow, blue (not red, green, blue), each
/// 0..1; a cell held by a product lock may carry a channel above 1.
struct PaintValue {
    float red = 0.0f;
    float yellow = 0.0f;
    float blue = 0.0f;

    /// Channel by colour index: 0 red, 1 yellow, 2 blue.
    constexpr float& operator[](int i) { return i == 0 ? red : (i == 1 ? yellow : blue); }
    /// Channel by colour index: 0 red, 1 yellow, 2 blue.
    constexpr float operator[](int i) const { return i == 0 ? red : (i == 1 ? yellow : blue); }

    /// The largest of the three channels (unclamped).
    constexpr float max_channel() const {
        float m = red > yellow ? red : yellow;
        return m > blue ? m : blue;
    }
    /// Square root of the sum of the squares of the channels.
    float length() const { return std::sqrt(red * red + yellow * yellow + blue * blue); }
    /// True when every channel is exactly 0.
    constexpr bool is_zero() const { return red == 0.0f && yellow == 0.0f && blue == 0.0f; }
    /// Each channel clamped to 0..1.
    constexpr PaintValue clamped() const { return {clamp01(red), clamp01(yellow), clamp01(blue)}; }

    constexpr PaintValue operator+(const PaintValue& o) const {
        return {red + o.red, yellow + o.yellow, blue + o.blue};
    }
    constexpr PaintValue operator*(float k) const { return {red * k, yellow * k, blue * k}; }
    constexpr bool operator==(const PaintValue&) const = default;

private:
    // NaN maps to 0 so that a broken value never poisons a consumer that expects 0..1.
    static constexpr float clamp01(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }
};

/// What the paint under a body does to it, each 0..1: slip (blue), bounce (yellow above the
/// presence threshold), burn (red), stuck (1 on caramel floor).
struct TerrainVector {
    float slip = 0.0f;
    float bounce = 0.0f;
    float burn = 0.0f;
    float stuck = 0.0f;

    constexpr bool operator==(const TerrainVector&) const = default;
};

/// Colour balance of a reaction: bias -1..1 (-1 only the pair's first colour, +1 only the
/// second) and saturation 0..1 (how strong the pair is).
struct Blend {
    float bias = 0.0f;
    float saturation = 0.0f;
};

/// Constants and pure functions of paint; never instantiated.
class PaintColor {
public:
    PaintColor() = delete;

    /// Reaction a cell forms; the numbers are stored per cell by the grid (0 = none).
    enum class Reaction : std::uint8_t { NONE = 0, CARAMEL = 1, TEA_FOG = 2, VINE = 3, VOID = 4 };

    static constexpr PaintValue RED{1.0f, 0.0f, 0.0f};
    static constexpr PaintValue YELLOW{0.0f, 1.0f, 0.0f};
    static constexpr PaintValue BLUE{0.0f, 0.0f, 1.0f};
    /// A channel is present when strictly above this.
    static constexpr float THRESH = 0.3f;
    /// All three channels at or above this form a void.
    static constexpr float VOID_THRESH = 0.6f;

    // Display colours (red, green, blue) contributed by each paint channel; they also colour
    // the touch controls' colour buttons.
    static constexpr engine::Color SHOW_R{1.0f, 0.3f, 0.32f, 1.0f};
    static constexpr engine::Color SHOW_Y{0.96f, 0.93f, 0.16f, 1.0f};
    static constexpr engine::Color SHOW_B{0.22f, 0.58f, 1.0f, 1.0f};
    // Cross terms that darken a mix the way pigments do (only red, green and blue are used).
    static constexpr engine::Color SHOW_X_RY{-0.96f, -0.67f, -0.38f, 0.0f};
    static constexpr engine::Color SHOW_X_YB{-0.88f, -0.79f, -0.88f, 0.0f};
    static constexpr engine::Color SHOW_X_RB{-0.5f, -0.52f, -0.4f, 0.0f};

    /// Share of the display colour in the tint of art sprites.
    static constexpr float SOAK_ART = 0.75f;
    /// Share of the display colour in the tint of drawn bodies.
    static constexpr float SOAK_BODY = 0.45f;
    /// Bias from which a reaction is named by its variant.
    static constexpr float BIAS_EDGE = 0.22f;

    /// The reaction a value forms: void first, then caramel, tea fog and vine.
    static constexpr Reaction reaction_of(const PaintValue& v) {
        // Written without branches: the grid asks this of every cell in every step, and on a
        // floor of mixed colours the answer is too irregular for branch prediction.
        const bool is_void = (v.red >= VOID_THRESH) & (v.yellow >= VOID_THRESH) & (v.blue >= VOID_THRESH);
        const unsigned present =
            (v.red > THRESH ? 1u : 0u) | (v.yellow > THRESH ? 2u : 0u) | (v.blue > THRESH ? 4u : 0u);
        // One nibble per set of present colours (bit 0 red, 1 yellow, 2 blue): red with yellow
        // is caramel, red with blue tea fog, yellow with blue vine, all three caramel.
        constexpr unsigned BY_PRESENT = 0x13201000u;
        const auto mixed = static_cast<Reaction>((BY_PRESENT >> (present * 4u)) & 0xFu);
        return is_void ? Reaction::VOID : mixed;
    }

    /// Display name of a reaction ("无" for none).
    static std::string_view reaction_name(Reaction r);
    /// Opaque hue of a value, largest component 1; black when nothing shows.
    static engine::Color to_display_color(const PaintValue& v);
    /// Largest channel clamped to 0..1.
    static float strength(const PaintValue& v);
    /// strength(v) × k.
    static float soak_amount(const PaintValue& v, float k = SOAK_ART);
    /// Tint of an art sprite soaked with v: white toward the display colour by up to 75 %.
    static engine::Color soak_modulate(const PaintValue& v);
    /// base tinted toward the display colour of v by up to 45 %, all four channels.
    static engine::Color soak_body(const engine::Color& base, const PaintValue& v);
    /// Terrain vector of a value, each component clamped to 0..1.
    static TerrainVector terrain_of(const PaintValue& v);
    /// Colour balance of the reaction that v forms.
    static Blend blend_of(const PaintValue& v);
    /// Name of a reaction's variant by its blend.
    static std::string_view variant_of(Reaction r, float bias, float saturation = 0.5f);
    /// Product tuning factor: (bias + 1) / 2 clamped to 0..1.
    static float bias_k(float bias);
};

} // namespace game
