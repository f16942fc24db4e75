/*
 * Picks the first of several ways to paint a box that fits its style, falling through to the
 * canvas's own styled box. The order matters: the two-fill path needs opaque colours, and the
 * stroke path needs an even border with no centre. rounded_contour supplies the centre line of
 * that stroke.
 */
#include "engine/ui/box_painter.h"

#include "engine/render/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {

// Walks the corners from top right to top left, starting each arc a quarter turn further on. The
// top edge is left open, for the closed polyline to join.
void rounded_contour(const Rect& r, float radius, std::vector<Vec2>& out) {
    out.clear();
    radius = std::clamp(radius, 0.0f, std::min(r.size.x, r.size.y) * 0.5f);
    // Radius 12 gives 8 segments, so 9 points per corner. The minimum of 1 keeps the division
    // below valid at radius 0.
    const int k = std::clamp(static_cast<int>(std::ceil(radius / 1.5f)), 1, 24);
    const Vec2 lo = r.position, hi = r.end();
    const Vec2 centers[4] = {{hi.x - radius, lo.y + radius},
                             {hi.x - radius, hi.y - radius},
                             {lo.x + radius, hi.y - radius},
                             {lo.x + radius, lo.y + radius}};
    constexpr float QUARTER = std::numbers::pi_v<float> * 0.5f;
    for (int c = 0; c < 4; ++c) {
        const float start = -QUARTER + static_cast<float>(c) * QUARTER;
        for (int i = 0; i <= k; ++i) {
            const float t = start + QUARTER * static_cast<float>(i) / static_cast<float>(k);
            out.push_back(centers[c] + Vec2{std::cos(t), std::sin(t)} * radius);
        }
    }
}

} // namespace

void draw_box(Canvas& canvas, const Rect& r, const BoxStyle& s) {
    const float widest = std::max({s.border_left, s.border_top, s.border_right, s.border_bottom});
    const bool border = widest > 0.0f && s.border_color.a > 0.0f;
    if (!border) {
        canvas.styled_box(r, s);
        return;
    }
    if (s.draw_center && s.background.a >= 1.0f && s.border_color.a >= 1.0f) {
        // The copy keeps the shadow and outer radius; `inner` starts from a default style, so the
        // shadow is not copied into it. With radius 12 and border 2, the inner radius is 10.
        BoxStyle outer = s;
        outer.background = s.border_color;
        outer.set_border_width(0.0f);
        canvas.styled_box(r, outer);
        BoxStyle inner;
        inner.background = s.background;
        inner.corner_radius = std::max(0.0f, s.corner_radius - widest);
        const Rect ir{r.position + Vec2{s.border_left, s.border_top},
                      {std::max(0.0f, r.size.x - s.border_left - s.border_right),
                       std::max(0.0f, r.size.y - s.border_top - s.border_bottom)}};
        if (ir.has_area()) canvas.styled_box(ir, inner);
        return;
    }
    const bool even = s.border_left == widest && s.border_top == widest && s.border_right == widest &&
                      s.border_bottom == widest;
    if (!s.draw_center && even && r.size.x > widest && r.size.y > widest) {
        if (s.shadow_size > 0.0f) {
            BoxStyle shadow = s;
            shadow.background = Color::transparent();
            shadow.set_border_width(0.0f);
            canvas.styled_box(r, shadow);
        }
        std::vector<Vec2> line;
        // A stroke spreads half its width to each side, so the contour is inset by half: radius 12
        // with a 4 px border is traced at radius 10.
        rounded_contour(r.grow(-widest * 0.5f), std::max(0.0f, s.corner_radius - widest * 0.5f), line);
        canvas.polyline(line, s.border_color, widest, true);
        return;
    }
    canvas.styled_box(r, s);
}

} // namespace engine
