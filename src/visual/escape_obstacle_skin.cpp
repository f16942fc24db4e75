/*
 * Paints an obstacle either whole or falling apart, as its broken state decides on each draw. The
 * obstacle's height runs along x and its width along y. Both paths take their rows from row_count
 * and row_y, so the strips of a broken page start out where the ruled lines stood. Varied lengths
 * and tilts come from the row index, not from random numbers, so the picture holds still between
 * frames.
 */
#include "src/visual/escape_obstacle_skin.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/math/rect.h"
#include "engine/render/canvas.h"
#include "src/environment/escape_obstacle.h"

namespace game {

using engine::Color;
using engine::Rect;
using engine::Vec2;

namespace {
constexpr float PI = std::numbers::pi_v<float>;
constexpr int RING_SEGMENTS = 20;
} // namespace

EscapeObstacleSkin::EscapeObstacleSkin() : engine::PlacedNode("Skin") {}

// One row per full 45 px, at least three: width 200 gives 4, width 100 gives 3.
int EscapeObstacleSkin::row_count(float w) {
    return std::max(3, static_cast<int>(w / 45.0f));
}

// Spreads rows evenly, 14 px in from both ends: width 200 with 4 rows gives about -86, -29, 29 and
// 86. The max avoids dividing by zero for a single row.
float EscapeObstacleSkin::row_y(float w, int i, int n) {
    return -w * 0.5f + 14.0f + (w - 28.0f) * static_cast<float>(i) / static_cast<float>(std::max(1, n - 1));
}

// One rose per full 150 px, at least two: width 400 gives 2, width 450 gives 3.
int EscapeObstacleSkin::rose_count(float w) {
    return std::max(2, static_cast<int>(w / 150.0f));
}

void EscapeObstacleSkin::draw(engine::Canvas& canvas) {
    const EscapeObstacle* o = target.get();
    if (!o) return;
    if (o->is_broken())
        _draw_broken(canvas, *o);
    else
        _draw_intact(canvas, *o);
}

void EscapeObstacleSkin::_draw_intact(engine::Canvas& canvas, const EscapeObstacle& o) {
    const float w = o.width, h = o.height;
    const bool rose = o.kind == EscapeObstacle::KIND_ROSE;
    const bool curtain = o.kind == EscapeObstacle::KIND_CURTAIN;
    const float heat = o.heat(), ice = o.ice();
    const Rect page{{-h * 0.5f, -w * 0.5f}, {h, w}};
    canvas.rect(page, rose ? ROSE_PAGE : (curtain ? CURTAIN_PAGE : PAPER));
    // Heat and ice are laid over the page before the outline, so the ink border keeps its colour.
    if (heat > 0.03f) canvas.rect(page, HEAT.with_alpha(0.16f * heat));
    if (ice > 0.03f) canvas.rect(page, FROST.with_alpha(0.26f * ice));
    canvas.rect(page, INK, false, 2.6f);
    canvas.rect(Rect{page.position + Vec2{4.0f, 4.0f}, page.size - Vec2{8.0f, 8.0f}}, INK.with_alpha(0.42f),
                false, 1.2f);

    const int n = row_count(w);
    const Color rule = (ice > 0.5f ? FROST : INK).with_alpha(0.46f);
    for (int i = 0; i < n; ++i) {
        const float y = row_y(w, i, n);
        const float fi = static_cast<float>(i);
        // Half the line's length, from 0.2 to 0.33 of h, so it stops short of the outer dots at
        // 0.39.
        const float s = h * (0.2f + 0.13f * std::fabs(std::sin(2.1f * fi)));
        canvas.line({-s, y}, {s, y + 1.6f * std::sin(1.7f * fi)}, rule, 1.3f);
        for (float dx : {-0.39f * h, 0.0f, 0.39f * h}) {
            // The glow is larger than the dot and goes first, leaving the dot visible on top.
            if (heat > 0.04f) canvas.circle({dx, y}, 3.0f, HEAT.with_alpha(0.35f + 0.6f * heat));
            canvas.circle({dx, y}, 1.7f, INK.with_alpha(0.55f));
        }
    }

    if (rose) {
        const int m = rose_count(w);
        for (int j = 0; j < m; ++j) {
            const float y = -w * 0.5f + 46.0f +
                            (w - 92.0f) * static_cast<float>(j) / static_cast<float>(std::max(1, m - 1));
            // Even roses sit on the right edge and odd ones on the left, 4 px outside the page.
            const float x = j % 2 == 0 ? h * 0.5f + 4.0f : -h * 0.5f - 4.0f;
            canvas.circle({x, y + 19.5f}, 6.0f, LEAF);
            canvas.circle({x, y}, 13.0f, ice > 0.5f ? FROST : PETAL);
            canvas.arc({x, y}, 13.0f, 0.0f, 2.0f * PI, RING_SEGMENTS, INK, 1.6f);
            canvas.circle({x, y}, 5.46f, INK.with_alpha(0.2f));
        }
        for (int k = 0; k < 7; ++k) {
            // Seven thorns span the width from 20 px inside one end to 20 px inside the other,
            // hence the division by 6.
            const float y = -w * 0.5f + 20.0f + (w - 40.0f) * static_cast<float>(k) / 6.0f;
            const float side = k % 2 == 0 ? 1.0f : -1.0f;
            const std::array<Vec2, 3> thorn{Vec2{side * h * 0.5f, y - 5.0f}, Vec2{side * h * 0.5f, y + 5.0f},
                                            Vec2{side * (h * 0.5f + 12.0f), y}};
            const std::array<Color, 1> col{INK.with_alpha(0.72f)};
            canvas.polygon(thorn, col);
        }
    }
    if (curtain)
        for (int k = 1; k <= 3; ++k) {
            // Folds fall at the inner quarter points: for h = 40, x is -10, 0 and 10.
            const float x = -h * 0.5f + h * static_cast<float>(k) / 4.0f;
            canvas.line({x, -w * 0.5f + 10.0f}, {x, w * 0.5f - 10.0f}, INK.with_alpha(0.16f), 1.0f);
        }
    if (ice > 0.5f) {
        // Alpha starts from 0 at ice 0.5, so the corner frost fades in without a jump; at 0.75 it
        // is 0.275.
        const Color frost = FROST.with_alpha(0.55f * std::clamp((ice - 0.5f) * 2.0f, 0.0f, 1.0f));
        for (Vec2 corner : {Vec2{-h * 0.5f, -w * 0.5f}, Vec2{h * 0.5f, -w * 0.5f}, Vec2{-h * 0.5f, w * 0.5f},
                            Vec2{h * 0.5f, w * 0.5f}})
            for (float a : {0.4f, 0.4f + PI * 0.5f, 0.4f + PI})
                canvas.line(corner, corner + Vec2{std::cos(a), std::sin(a)} * 16.0f, frost, 2.0f);
    }
}

void EscapeObstacleSkin::_draw_broken(engine::Canvas& canvas, const EscapeObstacle& o) {
    const float w = o.width, h = o.height;
    const float k = o.break_progress(), a = 1.0f - k;
    // Written as a negation so that a NaN progress also ends here.
    if (!(a > 0.0f)) return;
    const Color fill = (o.kind == EscapeObstacle::KIND_ROSE ? ROSE_PAGE : PAPER).with_alpha(a);
    const int n = row_count(w);
    // Strips begin at 0.72 of the row share, leaving gaps, and shrink to half: width 200 with 4
    // rows goes from 36 to 18.
    const float strip_h = 0.72f * w / static_cast<float>(n) * (1.0f - 0.5f * k);
    for (int i = 0; i < n; ++i) {
        const bool even = i % 2 == 0;
        // Neighbours drift in opposite directions, by up to 14 px in x and 52 px in y; at progress
        // 0 they lie on their rows.
        const Vec2 c{(even ? 14.0f : -14.0f) * k, row_y(w, i, n) + (even ? -52.0f : 52.0f) * k};
        const Rect strip{c - Vec2{h * 0.5f, strip_h * 0.5f}, {h, strip_h}};
        canvas.rect(strip, fill);
        canvas.rect(strip, INK.with_alpha(0.8f * a), false, 1.4f);
    }
}

} // namespace game
