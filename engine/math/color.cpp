/*
 * Converts colours between hex text and float channels. Both readers go through one parser, so a
 * text that passes the check is one that conversion accepts. Writing goes the other way, clamping
 * and rounding each channel to a byte, so values outside 0..1 do not survive a round trip.
 */
#include "engine/math/color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool parse(std::string_view hex, Color& out) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    int d[8];
    // Checking the length first keeps the loop within the eight slots of `d`. On failure `out` is
    // left untouched.
    if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8) return false;
    for (size_t i = 0; i < hex.size(); ++i) {
        d[i] = hex_digit(hex[i]);
        if (d[i] < 0) return false;
    }
    if (hex.size() == 3) {
        // Multiplying by 17 repeats the digit: "a" is 10, giving 170, the same as "aa".
        out = Color::from_rgba8(d[0] * 17, d[1] * 17, d[2] * 17);
        return true;
    }
    out = Color::from_rgba8(d[0] * 16 + d[1], d[2] * 16 + d[3], d[4] * 16 + d[5],
                            hex.size() == 8 ? d[6] * 16 + d[7] : 255);
    return true;
}

int to8(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
} // namespace

Color Color::from_hex(std::string_view hex, Color fallback) {
    Color c;
    return parse(hex, c) ? c : fallback;
}

bool Color::is_hex(std::string_view hex) {
    Color c;
    return parse(hex, c);
}

std::string Color::to_hex(bool with_alpha) const {
    // Room for '#', eight digits and the terminating zero.
    char buf[10];
    if (with_alpha) std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", to8(r), to8(g), to8(b), to8(a));
    else std::snprintf(buf, sizeof buf, "#%02x%02x%02x", to8(r), to8(g), to8(b));
    return buf;
}

Color Color::clamped() const {
    return {std::clamp(r, 0.0f, 1.0f), std::clamp(g, 0.0f, 1.0f), std::clamp(b, 0.0f, 1.0f),
            std::clamp(a, 0.0f, 1.0f)};
}

bool Color::is_equal_approx(Color o, float eps) const {
    return std::fabs(r - o.r) <= eps && std::fabs(g - o.g) <= eps && std::fabs(b - o.b) <= eps &&
           std::fabs(a - o.a) <= eps;
}

} // namespace engine
