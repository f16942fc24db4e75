/*
 * Plays a short timed flourish from a single clock. Each update advances the clock and, at the
 * end, asks for the node to be freed; each draw turns the clock into a share from 0 to 1 and asks
 * look_at what is visible at that share. The numeral's lines come from strokes, scaled by that
 * same look. Both helpers are static and keep no state, so they can be evaluated for any moment.
 */
#include "src/visual/chapter_intro.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/render/viewport.h"
#include "src/visual/stage_action.h"

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

float smoothstep(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// A stroke with round caps, so the digit's corners close like a brush's.
void capped(engine::Canvas& canvas, Vec2 a, Vec2 b, Color col, float width) {
    canvas.line(a, b, col, width);
    canvas.circle(a, width * 0.5f, col);
    canvas.circle(b, width * 0.5f, col);
}

} // namespace

Color ChapterIntro::tint_for(int chapter) {
    const int n = static_cast<int>(TINTS.size());
    // C++ remainders take the dividend's sign, hence the second step: chapter 0 gives -1, then 4,
    // the last tint, while chapter 6 gives 0, the first.
    const int i = ((chapter - 1) % n + n) % n;
    return TINTS[static_cast<size_t>(i)];
}

ChapterIntro::Look ChapterIntro::look_at(float s) {
    Look l;
    // A NaN would pass through the clamp below, so it is replaced first; infinities also fall back
    // to the start.
    if (!std::isfinite(s)) s = 0.0f;
    s = std::clamp(s, 0.0f, 1.0f);
    // The veil holds at 0.5 up to share 0.18 and reaches zero at 0.34, so skipping it from there
    // on causes no jump.
    if (s < 0.34f) l.veil_alpha = 0.5f * (1.0f - smoothstep(0.18f, 0.34f, s));
    if (s >= 0.42f) {
        // The ring starts at 0.42, just when the numeral's fall below ends (0.12 + 0.3). Over the
        // rest of the life its alpha falls from 0.28 to 0 and its width from 34 to 13.6.
        const float b = (s - 0.42f) / 0.58f;
        l.ring = true;
        l.ring_radius = 40.0f + 680.0f * StageAction::power_ease(b, 0.35f);
        l.ring_alpha = 0.28f * (1.0f - b);
        l.ring_width = 34.0f * (1.0f - 0.6f * b);
    }
    if (s >= 0.12f && s <= 0.88f) {
        const float fall = std::clamp((s - 0.12f) / 0.3f, 0.0f, 1.0f);
        l.numeral = true;
        l.num_scale = 1.9f - 0.9f * StageAction::power_ease(fall, 0.35f);
        // Fully faded at 0.88, the same share at which the numeral stops being shown; change both
        // together or it will vanish abruptly.
        l.num_alpha = 1.0f - smoothstep(0.62f, 0.88f, s);
    }
    return l;
}

std::vector<ChapterIntro::Stroke> ChapterIntro::strokes(int digit, Vec2 center, float k) {
    const float h = NUM_H * k;
    const float w = ASPECT * h;
    const float x0 = center.x - w * 0.5f, x1 = center.x + w * 0.5f;
    const float y0 = center.y - h * 0.5f, y1 = center.y + h * 0.5f;
    const float ym = center.y;
    const Vec2 tl{x0, y0}, tr{x1, y0}, ml{x0, ym}, mr{x1, ym}, bl{x0, y1}, br{x1, y1};
    switch (digit) {
    case 1:
        return {{{x0 + 0.28f * w, y0 + 0.22f * h}, {x0 + 0.5f * w, y0}},
                {{x0 + 0.5f * w, y0}, {x0 + 0.5f * w, y1}},
                {{x0 + 0.24f * w, y1}, {x0 + 0.76f * w, y1}}};
    case 2:
        return {{tl, tr}, {tr, mr}, {mr, bl}, {bl, br}};
    case 3:
        return {{tl, tr}, {tr, mr}, {ml, mr}, {mr, br}, {bl, br}};
    case 4:
        return {{tl, ml}, {ml, mr}, {tr, br}};
    case 5:
        return {{tr, tl}, {tl, ml}, {ml, mr}, {mr, br}, {br, bl}};
    default:
        return {}; // a chapter outside the run draws veil and ring only
    }
}

ChapterIntro::ChapterIntro() : engine::Drawable("ChapterIntro") {}

Vec2 ChapterIntro::numeral_center() const {
    Vec2 view{1280.0f, 720.0f};
    if (tree()) view = tree()->service<engine::Viewport>().view_rect().size;
    return view * CENTER_SHARE;
}

void ChapterIntro::update(double dt) {
    // Only finite, positive steps count, so the clock never runs back or turns into NaN.
    if (std::isfinite(dt) && dt > 0.0) _clock += dt;
    if (_clock >= INTRO_TIME && !is_freeing()) free_later();
}

void ChapterIntro::draw(engine::Canvas& canvas) {
    const float s = static_cast<float>(std::clamp(_clock / INTRO_TIME, 0.0, 1.0));
    const Look l = look_at(s);
    Vec2 view{1280.0f, 720.0f};
    if (tree()) view = tree()->service<engine::Viewport>().view_rect().size;
    const Vec2 c = view * CENTER_SHARE;

    if (l.veil_alpha > 0.0f) canvas.rect(engine::Rect{{}, view}, VEIL.with_alpha(l.veil_alpha));
    if (l.ring && l.ring_alpha > 0.0f)
        canvas.arc(c, l.ring_radius, 0.0f, 2.0f * std::numbers::pi_v<float>, RING_SEGMENTS + 1,
                   tint.with_alpha(tint.a * l.ring_alpha), l.ring_width);
    if (!l.numeral || l.num_alpha <= 0.0f) return;
    const std::vector<Stroke> lines = strokes(chapter, c, l.num_scale);
    if (lines.empty()) return;
    const float t = STROKE * NUM_H * l.num_scale;
    const Color bleed = tint.with_alpha(tint.a * 0.2f * l.num_alpha);
    const Color deep{tint.r * 0.9f, tint.g * 0.9f, tint.b * 0.9f, tint.a * l.num_alpha};
    // All the wide, faint strokes go down before any solid one; in a single pass a later stroke's
    // bleed would lie over its neighbour's solid paint.
    for (const Stroke& st : lines)
        capped(canvas, st.a, st.b, bleed, t + BLEED);
    for (const Stroke& st : lines)
        capped(canvas, st.a, st.b, deep, t);
}

} // namespace game
