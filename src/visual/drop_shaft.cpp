/*
 * Draws the fall as layers, back to front: paper, seams, torn edges, props, hole, speed lines and
 * the dark fill. The parent DropIntro supplies the landing point, well top, speed, distance fallen
 * and both fades, and view_world() supplies the bounds used to cut the work down. Seams and edges
 * are anchored to fixed y values, while the speed lines are placed relative to the view.
 */
#include "src/visual/drop_shaft.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/render/viewport.h"
#include "src/game/drop_intro.h"

namespace game {

using engine::Color;
using engine::Rect;
using engine::Vec2;

namespace {

constexpr float PI = std::numbers::pi_v<float>;

// Scales the colour's own alpha instead of replacing it: SEAM_COL's 0.32 at a = 0.5 becomes 0.16.
Color faded(Color c, float a) { return Color{c.r, c.g, c.b, c.a * a}; }

// The remainder of a / b in [0, b), for negative a too.
float pos_mod(float a, float b) {
    // fmod keeps the sign of a, so -50 over a span of 880 gives -50, which the next line turns
    // into 830.
    const float r = std::fmod(a, b);
    return r < 0.0f ? r + b : r;
}

} // namespace

DropShaft::DropShaft() : engine::PlacedNode("DropShaft") { draw_order = Z; }

// Two sines of unlike wavelength, about 170 and 56 px, keep the tear from looking regular. The
// offset stays within 7.6 px either way; a negative value moves the edge inwards.
float DropShaft::tear_wave(float y) { return 5.0f * std::sin(0.037f * y) + 2.6f * std::sin(0.113f * y + 1.7f); }

Rect DropShaft::view_world() const {
    // Outside a scene tree there is no viewport to ask, so the design size stands in.
    Rect view{{0.0f, 0.0f}, {engine::Viewport::DESIGN_WIDTH, engine::Viewport::DESIGN_HEIGHT}};
    if (tree()) {
        const auto& vp = tree()->service<engine::Viewport>();
        const Rect v = vp.view_rect();
        const Vec2 corners[] = {v.position, v.position + Vec2{v.size.x, 0.0f}, v.position + Vec2{0.0f, v.size.y},
                                v.position + v.size};
        // Takes the box around all four converted corners, since a transform with rotation could
        // make any of them the extreme one.
        Vec2 lo = to_local(vp.view_to_world(corners[0])), hi = lo;
        for (const Vec2 c : corners) {
            const Vec2 w = to_local(vp.view_to_world(c));
            lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
            hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
        }
        view = Rect{lo, hi - lo};
    }
    return Rect{view.position - Vec2{VIEW_GROW, VIEW_GROW}, view.size + Vec2{2.0f * VIEW_GROW, 2.0f * VIEW_GROW}};
}

void DropShaft::draw(engine::Canvas& canvas) {
    const auto* drop = dynamic_cast<const DropIntro*>(get_parent());
    if (!drop) return;
    const Rect view = view_world();
    const float v_top = view.position.y;
    const float v_bot = view.position.y + view.size.y;
    const float v_left = view.position.x;
    const float v_right = view.position.x + view.size.x;
    const Vec2 land = drop->land_point();
    const float top = drop->top_y();
    const float x0 = land.x - WELL_W * 0.5f;
    const float a = drop->bg_alpha();

    // The well, from its top (or just above the view) down to the rooms' top edge.
    const float y0 = std::max(top, v_top - WELL_PAD);
    // Once the view lies wholly below the well, y1 is no longer greater than y0 and the whole
    // block is skipped.
    const float y1 = std::min(PAGE_TOP, v_bot + WELL_PAD);
    if (a > 0.0f && y1 > y0) {
        canvas.rect(Rect{{x0, y0}, {WELL_W, y1 - y0}}, faded(PAPER, a));
        // Starts at the first multiple of 320 at or below y0: -700 gives -640. Counting from y0
        // itself would make the seams slide with the camera.
        for (float y = std::ceil(y0 / SEAM) * SEAM; y <= y1; y += SEAM)
            canvas.line({x0 + SEAM_INSET, y}, {x0 + WELL_W - SEAM_INSET, y}, faded(SEAM_COL, a), SEAM_W);
        std::vector<Vec2> left, right;
        // Samples at multiples of 20, so the edge keeps its shape as the view moves. The exit test
        // comes after the push, which carries both edges past y1 and gives each polyline at least
        // two points.
        for (float y = std::floor(y0 / TEAR_STEP) * TEAR_STEP;; y += TEAR_STEP) {
            const float w = tear_wave(y);
            left.push_back({x0 - w, y});
            right.push_back({x0 + WELL_W + w, y});
            if (y > y1 + TEAR_STEP) break;
        }
        canvas.polyline(left, faded(TEAR_COL, a), TEAR_W);
        canvas.polyline(right, faded(TEAR_COL, a), TEAR_W);
        for (const Prop& prop : PROPS) {
            // Only the prop's centre is tested, but the view's 80 px margin is larger than a
            // prop's reach, so none vanishes while still partly on screen.
            const Vec2 at{land.x + prop.dx, top + prop.depth};
            if (at.y < v_top || at.y > v_bot || at.y > PAGE_TOP) continue;
            _draw_prop(canvas, prop, at, faded(PROP_COL, a));
        }
    }

    // The hole she came through, above the well's top.
    if (a > 0.0f) {
        // The centre is 30 px above the well and the radius 62, so the hole overlaps the paper by
        // 32 px and must be drawn after it.
        const Vec2 hole{land.x, top - HOLE_UP};
        canvas.arc(hole, HOLE_R, 0.0f, 2.0f * PI, 48, faded(HOLE_RING, a), HOLE_RING_W);
        canvas.circle(hole, HOLE_R - 3.0f, faded(HOLE_MOUTH, a));
    }

    // Speed lines, rising through the view at half her falling speed.
    const float v = drop->fall_speed();
    if (a > 0.0f && v > 1.0f) {
        // At speed 450, k is 0.5, giving alpha 0.22 before the fade and a length of 90 px.
        const float k = std::clamp(v / LINE_FULL_SPEED, 0.0f, 1.0f);
        const Color col{LINE_COL.r, LINE_COL.g, LINE_COL.b, (0.32f * k + 0.06f) * a};
        const float length = 30.0f + 120.0f * k;
        const float span = view.size.y + 160.0f;
        for (int i = 0; i < LINE_COUNT; ++i) {
            const float x = x0 + LINE_X0 + LINE_DX * static_cast<float>(i);
            if (x < v_left || x > v_right) continue;
            // As fallen() grows, y drops and wraps by span. The wrap goes from 80 px above the
            // grown view to 80 px below it, far enough that even a 150 px line jumps out of sight.
            const float y = v_top - 80.0f + pos_mod(-0.5f * drop->fallen() + LINE_PHASE * static_cast<float>(i), span);
            // The lines belong to the well: none streams over the room's floor below its end.
            const float y_low = std::min(y, PAGE_TOP);
            // With y = 60 and length 90, the line is cut at 0 and 30 px remain; with y = 100
            // nothing is left above the page top.
            if (y_low - (y - length) <= 0.5f) continue;
            canvas.line({x, y_low}, {x, y - length}, col, LINE_W);
        }
    }

    // The fade in from black over everything the view shows (bodies draw above it).
    const float dark = drop->blackout();
    // The dark fill does not use the background alpha, so it can cover the view after the well has
    // faded.
    if (dark > 0.001f) canvas.rect(view, faded(DARK, dark));
}

void DropShaft::_draw_prop(engine::Canvas& canvas, const Prop& prop, Vec2 at, Color col) const {
    const float x = at.x, y = at.y;
    // There is no default case, so a new PropKind draws nothing until it gets one here.
    switch (prop.kind) {
    case PropKind::CUP:
        canvas.arc(at, 15.0f, 0.35f * PI, 0.65f * PI, 12, col, PROP_W);
        canvas.line({x - 13.0f, y - 12.0f}, {x + 13.0f, y - 12.0f}, col, PROP_W);
        canvas.arc({x + 15.0f, y - 2.0f}, 7.0f, -0.5f * PI, 0.5f * PI, 12, col, 2.2f);
        break;
    case PropKind::CARD:
        canvas.rect(Rect{{x - 14.0f, y - 20.0f}, {28.0f, 40.0f}}, col, false, PROP_W);
        canvas.circle(at, 5.0f, col);
        break;
    case PropKind::CLOCK:
        canvas.arc(at, 16.0f, 0.0f, 2.0f * PI, 32, col, PROP_W);
        canvas.line(at, {x, y - 10.0f}, col, 2.2f);
        canvas.line(at, {x + 8.0f, y + 4.0f}, col, 2.2f);
        break;
    case PropKind::ROSE:
        canvas.arc({x, y - 8.0f}, 10.0f, 0.0f, 2.0f * PI, 24, col, PROP_W);
        canvas.line({x, y + 2.0f}, {x, y + 24.0f}, col, 2.2f);
        canvas.line({x, y + 12.0f}, {x + 10.0f, y + 6.0f}, col, 2.0f);
        break;
    }
}

} // namespace game
