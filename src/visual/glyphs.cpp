/*
 * Paints small emote glyphs from lines, circles and polygons laid out round their own origin.
 * draw_stage_emote() turns a stage's running emote into a place, size, tilt and opacity and passes
 * them to draw_emote(), which sets the canvas transform, picks the shapes by id and resets the
 * transform. The glyphs keep no state, so the same arguments give the same picture.
 */
#include "src/visual/glyphs.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/canvas.h"
#include "src/visual/stage_action.h"

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

Color faded(Color c, float a) {
    c.a *= a;
    return c;
}

// One stroke through top left, top right, bottom left and bottom right. The width has a floor: a
// height of 5 would give 1.3 and gets 1.6, while 7.5 gives 1.95.
void zed(engine::Canvas& canvas, Vec2 at, float h, Color ink) {
    const std::array<Vec2, 4> pts{at + Vec2{-0.4f * h, -0.5f * h}, at + Vec2{0.4f * h, -0.5f * h},
                                  at + Vec2{-0.4f * h, 0.5f * h}, at + Vec2{0.4f * h, 0.5f * h}};
    canvas.polyline(pts, ink, std::max(1.6f, 0.26f * h));
}

} // namespace

// This list and the branches of draw_emote() must agree: an id missing here is turned away before
// its branch is reached, and one without a branch draws nothing.
bool Glyphs::known(std::string_view kind) {
    return kind == "ask" || kind == "bang" || kind == "dots" || kind == "note" || kind == "heart" ||
           kind == "angry" || kind == "sleep";
}

void Glyphs::draw_emote(engine::Canvas& canvas, std::string_view kind, Vec2 point, float scale,
                        float rotation, float alpha, float t) {
    // Leaves before the transform is touched, so an unknown id does not disturb the canvas.
    if (!known(kind)) return;
    const Color ink = faded(INK, alpha);
    const Color hot = faded(HOT, alpha);
    canvas.set_transform(point, rotation, {scale, scale});
    if (kind == "ask") {
        const std::array<Vec2, 6> pts{Vec2{-5.0f, -7.0f}, Vec2{-2.0f, -12.0f}, Vec2{3.5f, -11.0f},
                                      Vec2{4.5f, -6.0f},  Vec2{0.5f, -1.5f},   Vec2{0.5f, 1.0f}};
        canvas.polyline(pts, ink, 3.0f);
        canvas.circle({0.5f, 6.5f}, 2.0f, ink);
    } else if (kind == "bang") {
        canvas.line({0.0f, -12.0f}, {0.0f, 1.0f}, hot, 4.2f);
        canvas.circle({0.0f, 6.5f}, 2.4f, hot);
    } else if (kind == "dots") {
        for (int i = 0; i < 3; ++i) {
            // Each dot lags the one before by 0.9 rad, so the bob runs through them from left to
            // right, 1.8 either way.
            const float y = std::sin(5.0f * t - 0.9f * static_cast<float>(i)) * 1.8f;
            canvas.circle({-6.0f + 6.0f * static_cast<float>(i), y}, 2.1f, ink);
        }
    } else if (kind == "note") {
        canvas.circle({-3.0f, 6.0f}, 3.0f, ink);
        canvas.line({0.0f, 6.0f}, {0.0f, -11.0f}, ink, 2.0f);
        const std::array<Vec2, 4> flag{Vec2{0.0f, -11.0f}, Vec2{6.0f, -8.0f}, Vec2{5.0f, -3.5f},
                                       Vec2{0.0f, -6.0f}};
        const std::array<Color, 1> c{ink};
        canvas.polygon(flag, c);
    } else if (kind == "heart") {
        canvas.circle({-3.15f, -2.1f}, 4.2f, hot);
        canvas.circle({3.15f, -2.1f}, 4.2f, hot);
        // The upper corners lie almost on the circles' rims, 4.25 from their centres against a
        // radius of 4.2, so the sides run on from the lobes without a step.
        const std::array<Vec2, 3> tri{Vec2{-7.14f, -0.63f}, Vec2{7.14f, -0.63f}, Vec2{0.0f, 8.82f}};
        const std::array<Color, 1> c{hot};
        canvas.polygon(tri, c);
    } else if (kind == "angry") {
        canvas.line({-3.0f, -8.0f}, {-3.0f, 8.0f}, hot, 3.0f);
        canvas.line({3.0f, -8.0f}, {3.0f, 8.0f}, hot, 3.0f);
        canvas.line({-8.0f, -3.0f}, {8.0f, -3.0f}, hot, 3.0f);
        canvas.line({-8.0f, 3.0f}, {8.0f, 3.0f}, hot, 3.0f);
    } else if (kind == "sleep") {
        zed(canvas, {-2.0f, 3.0f}, 5.0f, ink);
        zed(canvas, {6.0f, -6.0f}, 7.5f, ink);
    }
    canvas.reset_transform();
}

void Glyphs::draw_stage_emote(engine::Canvas& canvas, const StageAction& stage, Vec2 base, float unit, float rise) {
    const float a = stage.em_alpha;
    // Written as a negated comparison so that a NaN opacity is turned away too.
    if (stage.em_kind.empty() || !(a > 0.01f)) return;
    const float t = stage.em_t;
    // With em_pop 1 and unit 66 the scale is 1, and a rise of 40 lifts the glyph 40. At half the
    // pop, size, lift and wobble all halve together.
    const float s = stage.em_pop * unit / 66.0f;
    const Vec2 at = base + Vec2{0.0f, -rise * s} +
                    Vec2{2.4f * std::sin(3.1f * t), 2.8f * std::sin(4.3f * t + 1.1f) - 1.0f} * s;
    draw_emote(canvas, stage.em_kind, at, s, 0.06f * std::sin(2.0f * t), a, t);
}

} // namespace game
