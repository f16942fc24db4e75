#pragma once
// A linear RGBA colour of floats in 0..1.
#include <string>
#include <string_view>

namespace engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    /// Parses "#rgb", "#rrggbb" or "#rrggbbaa" (the '#' optional); `fallback` when the text is not one.
    static Color from_hex(std::string_view hex, Color fallback = Color{0.0f, 0.0f, 0.0f, 1.0f});
    /// True when `hex` is a colour `from_hex` can read.
    static bool is_hex(std::string_view hex);
    /// Colour from 0xRRGGBB, fully opaque.
    static constexpr Color from_rgb24(unsigned rgb) {
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, 1.0f};
    }
    /// Colour from 8-bit channels.
    static constexpr Color from_rgba8(int r8, int g8, int b8, int a8 = 255) {
        return {r8 / 255.0f, g8 / 255.0f, b8 / 255.0f, a8 / 255.0f};
    }
    /// "#rrggbb", or "#rrggbbaa" when `with_alpha`; channels clamped to 0..1 and rounded.
    std::string to_hex(bool with_alpha = false) const;

    /// Linear blend of all four channels: this at t = 0, `to` at t = 1.
    constexpr Color lerp(Color to, float t) const {
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
    }
    /// The same colour with alpha replaced.
    constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
    /// Component-wise modulation (tinting), alpha included.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    /// All four channels scaled.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr bool operator==(const Color&) const = default;
    /// Channels clamped to 0..1.
    Color clamped() const;
    /// Perceived brightness (Rec. 709 weights), alpha ignored.
    constexpr float luminance() const { return 0.2126f * r + 0.7152f * g + 0.0722f * b; }
    /// True when all channels lie within `eps` of `o`'s.
    bool is_equal_approx(Color o, float eps = 1e-4f) const;

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color transparent() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
};

} // namespace engine
