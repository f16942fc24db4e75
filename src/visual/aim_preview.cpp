/*
 * Draws one of four aiming pictures from public fields that are set from outside, and changes none
 * of them. draw() rejects an unusable aim, normalises the direction and picks the picture; the
 * helpers rely on that unit direction, since they multiply it by the range to find the landing
 * point. Reach is measured from the local origin, while the arc, the cone's sides and the dashed
 * line start at the muzzle offset. All but the cone finish with the centre mark.
 */
#include "src/visual/aim_preview.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/canvas.h"
#include "src/core/paint_color.h"

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

constexpr float PI = std::numbers::pi_v<float>;

// Replaces the alpha instead of scaling it, so the tint's own alpha has no effect.
Color at_alpha(Color c, float a) {
    return {c.r, c.g, c.b, a};
}

// The arc takes a count of points, and a closed ring needs its first point again at the end, hence
// the extra one.
void ring(engine::Canvas& canvas, Vec2 at, float r, int segments, Color c, float width) {
    canvas.arc(at, r, 0.0f, 2.0f * PI, segments + 1, c, width);
}

} // namespace

AimPreview::AimPreview() : engine::PlacedNode("AimPreview") {
    draw_order = DRAW_ORDER;
}

// With the muzzle at (0, 0) and an aim of 200 px to the right, the control point is (100, -120)
// and t = 0.5 gives (100, -60).
Vec2 AimPreview::arc_point(Vec2 dir, float t) const {
    const Vec2 p0 = origin_offset;
    const Vec2 p2 = dir * aim_range;
    const Vec2 p1 = (p0 + p2) * 0.5f + Vec2{0.0f, -2.0f * ARC_LIFT};
    const float u = 1.0f - t;
    return p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
}

void AimPreview::draw(engine::Canvas& canvas) {
    // A zero direction has no unit vector, so it must be turned away before normalized().
    if (!active || aim_range <= 1.0f || aim_dir.length_squared() <= 0.0f) return;
    const Vec2 dir = aim_dir.normalized();
    // The order is the priority: melee hides a spread, and a spread hides the uncertain flag.
    if (melee)
        _draw_melee(canvas, dir);
    else if (spread_deg > 0.0f)
        _draw_cone(canvas, dir);
    else if (uncertain)
        _draw_uncertain(canvas, dir);
    else
        _draw_arc(canvas, dir);
}

// Relies on DASH_SEGMENTS being even: with 26, i runs from 1 to 25, which makes 13 dashes, the
// last ending at t = 25/26.
void AimPreview::_draw_arc(engine::Canvas& canvas, Vec2 dir) const {
    const Color line = at_alpha(tint, 0.55f);
    // Odd pieces only: a dash leaves the muzzle, a gap reaches the landing point.
    for (int i = 1; i <= DASH_SEGMENTS; i += 2) {
        const float t0 = static_cast<float>(i - 1) / DASH_SEGMENTS;
        const float t1 = static_cast<float>(i) / DASH_SEGMENTS;
        canvas.line(arc_point(dir, t0), arc_point(dir, t1), line, 2.0f);
    }
    const Vec2 p2 = dir * aim_range;
    canvas.circle(p2, splash_radius, at_alpha(tint, 0.13f));
    ring(canvas, p2, splash_radius, 40, at_alpha(tint, 0.52f), 2.0f);
    draw_centre_mark(canvas, p2, line);
}

void AimPreview::_draw_cone(engine::Canvas& canvas, Vec2 dir) const {
    const float base = dir.angle();
    const float half = spread_deg * 0.5f * PI / 180.0f;
    // Dims the cone while reloading: a ratio of 0.5 gives 0.69, a full one 0.38.
    const float fade = 1.0f - 0.62f * reload_ratio;
    const Color line = at_alpha(tint, 0.42f * fade);
    const Color edge = at_alpha(tint, 0.3f * fade);
    const Color fill = at_alpha(tint, 0.1f * fade);
    const int n = spread_deg < 55.0f ? 5 : 6;

    std::vector<Vec2> fan;
    // The muzzle plus n + 1 rim points.
    fan.reserve(static_cast<size_t>(n) + 2);
    fan.push_back(origin_offset);
    for (int i = 0; i <= n; ++i)
        fan.push_back(Vec2::from_angle(base - half + 2.0f * half * static_cast<float>(i) / n) * aim_range);
    const std::array<Color, 1> fan_fill{fill};
    canvas.polygon(fan, fan_fill);

    // Dividing by n - 1 puts the first and last splash on the cone's sides: a 40° spread has n = 5
    // and splashes at -20, -10, 0, 10 and 20° from the aim.
    for (int i = 0; i < n; ++i) {
        const Vec2 at =
            Vec2::from_angle(base - half + static_cast<float>(i) / (n - 1) * 2.0f * half) * aim_range;
        canvas.circle(at, splash_radius, fill);
        ring(canvas, at, splash_radius, 24, edge, 1.5f);
    }
    canvas.line(origin_offset, Vec2::from_angle(base - half) * aim_range, line, 1.5f);
    canvas.line(origin_offset, Vec2::from_angle(base + half) * aim_range, line, 1.5f);
    canvas.arc({}, aim_range, base - half, base + half, 25, line, 1.5f);
    // The inner arc grows as the reload runs down: with a 60° spread and 0.25 left it reaches from
    // -30° to +15°. It skips the fade, so it stands out from the dimmed cone.
    if (reload_ratio > 0.0f) {
        const float to = base - half + 2.0f * half * (1.0f - reload_ratio);
        canvas.arc({}, 0.86f * aim_range, base - half, to, 25, at_alpha(tint, 0.8f), 3.0f);
    }
}

void AimPreview::_draw_melee(engine::Canvas& canvas, Vec2 dir) const {
    const Vec2 at = dir * aim_range;
    const Color line = at_alpha(tint, 0.55f);
    canvas.circle(at, splash_radius, at_alpha(tint, 0.16f));
    ring(canvas, at, splash_radius, 32, line, 2.0f);
    canvas.line({}, at, line, 3.0f);
    draw_centre_mark(canvas, at, line);
}

void AimPreview::_draw_uncertain(engine::Canvas& canvas, Vec2 dir) const {
    const Vec2 at = dir * aim_range;
    const Color line = at_alpha(tint, 0.5f);
    canvas.dashed_line(origin_offset, at, line, 2.0f, 8.0f, 8.0f);
    const Color broken = at_alpha(tint, 0.55f);
    // Twelve arcs of 20° start every 30°, leaving gaps of 10°.
    for (int i = 0; i < 12; ++i) {
        const float from = static_cast<float>(i) * 2.0f * PI / 12.0f;
        canvas.arc(at, splash_radius, from, from + 2.0f * PI / 18.0f, 7, broken, 2.0f);
    }
    draw_centre_mark(canvas, at, line);
}

void AimPreview::draw_centre_mark(engine::Canvas& canvas, Vec2 at, Color line) const {
    using R = PaintColor::Reaction;
    // Ids without a case, -1 included, get the cross, the only mark that uses `line`; the icons
    // have fixed colours and ignore the tint.
    switch (reaction) {
    case static_cast<int>(R::CARAMEL): {
        const Color c{1.0f, 0.56f, 0.1f, 1.0f};
        canvas.circle(at, 6.5f, at_alpha(c, 0.92f));
        ring(canvas, at, 10.5f, 8, at_alpha(c, 0.75f), 2.0f);
        return;
    }
    case static_cast<int>(R::TEA_FOG): {
        const Color c{0.72f, 0.36f, 0.92f, 1.0f};
        canvas.circle(at + Vec2{-3.5f, 1.5f}, 5.5f, at_alpha(c, 0.5f));
        canvas.circle(at + Vec2{3.5f, -1.5f}, 5.5f, at_alpha(c, 0.78f));
        return;
    }
    case static_cast<int>(R::VINE): {
        const Color c{0.3f, 0.72f, 0.28f, 0.9f};
        // Angles are measured from straight up: 0 ends at (0, -11), 0.62 rad at about (6.4, -9).
        for (const float a : {-0.62f, 0.0f, 0.62f})
            canvas.line(at, at + Vec2{std::sin(a), -std::cos(a)} * 11.0f, c, 2.0f);
        canvas.circle(at, 3.0f, c);
        return;
    }
    case static_cast<int>(R::VOID):
        canvas.circle(at, 6.5f, {0.04f, 0.03f, 0.06f, 0.95f});
        ring(canvas, at, 9.5f, 24, {0.85f, 0.85f, 0.9f, 0.9f}, 1.8f);
        return;
    default:
        canvas.line(at + Vec2{-6.0f, 0.0f}, at + Vec2{6.0f, 0.0f}, line, 1.5f);
        canvas.line(at + Vec2{0.0f, -6.0f}, at + Vec2{0.0f, 6.0f}, line, 1.5f);
    }
}

} // namespace game
