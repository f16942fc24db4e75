/*
 * Builds a fixed set of named shapes for one entry id, moves them along a short loop and paints
 * them on a card. The constructor picks the shapes, update turns elapsed time into a loop
 * position, apply writes the poses for that position into the shared shape list, and draw only
 * reads that list. The constructor and apply hold matching chains of ids, so a picture needs a
 * branch in both, with the same shape names and order. An id without a branch leaves the list
 * empty, and apply then changes nothing.
 */
#include "src/ui/codex_sample.h"

#include "engine/math/affine2.h"
#include "engine/render/canvas.h"
#include "engine/ui/box_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {
namespace {

using engine::Vec2;
constexpr float PI = std::numbers::pi_v<float>;

float lerp(float a, float b, float u) { return a + (b - a) * u; }
Vec2 lerp(Vec2 a, Vec2 b, float u) { return a + (b - a) * u; }
// 0 below a, 1 above b, the smooth step between.
float s(float a, float b, float x) {
    // The early returns also keep a == b away from the division below. Halfway through, s(0, 0.7,
    // 0.35) has u = 0.5 and returns 0.25 * 2 = 0.5.
    if (x <= a) return 0.0f;
    if (x >= b) return 1.0f;
    const float u = (x - a) / (b - a);
    return u * u * (3.0f - 2.0f * u);
}
Vec2 polar(float angle, float d) { return Vec2{std::cos(angle), std::sin(angle)} * d; }

} // namespace

CodexSample::CodexSample(std::string id) : engine::Widget("CodexSample"), _id(std::move(id)) {
    mouse_mode = engine::MouseMode::IGNORE;
    custom_min_size = MIN_SIZE;
    if (_id == "caramel") {
        add("red", Kind::DOT, RED, {-16.0f, -8.0f});
        add("yellow", Kind::DOT, YELLOW, {16.0f, 8.0f});
        add("blob", Kind::DOT, CARAMEL_MIX, {}, 0.0f);
        add("ring", Kind::RING, CARAMEL_MIX, {}, 0.0f);
    } else if (_id == "vine") {
        add("stem", Kind::STEM, GREEN, {}).points.fill(C);
    } else if (_id == "tea") {
        // apply finds the puffs by index 0 to 2, not by name, so nothing may be added ahead of
        // them.
        for (int i = 0; i < 3; ++i) add("puff" + std::to_string(i), Kind::DOT, PURPLE, {-14.0f + 14.0f * static_cast<float>(i), 10.0f});
    } else if (_id == "void") {
        add("dot0", Kind::DOT, RED, {});
        add("dot1", Kind::DOT, YELLOW, {});
        add("dot2", Kind::DOT, BLUE, {});
        // Shapes are painted in the order they are added, so the hole comes last to cover the
        // dots. The dots must also keep indexes 0 to 2 for apply.
        add("hole", Kind::DOT, INK, {}, 0.0f);
    } else if (_id == "truck") {
        add("body", Kind::DOT, RED, {-22.0f, 0.0f});
        add("ring", Kind::RING, RED, {}, 0.0f);
    } else if (_id == "soak") {
        add("drop", Kind::DOT, BLUE, {0.0f, -6.0f});
        add("puddle", Kind::PUDDLE, BLUE, {}, 0.0f);
    } else if (_id == "jam") {
        add("gear", Kind::DOT, GHOST, {}).radius = 18.0f;
        add("bar1", Kind::BAR, INK, {});
        add("bar2", Kind::BAR, INK, {}).rotation = PI * 0.5f;
    } else if (_id == "shard") {
        add("cup", Kind::DOT, YELLOW, {});
        // The cup takes index 0, which is why apply looks for shard i at i + 1.
        for (int i = 0; i < 4; ++i) add("shard" + std::to_string(i), Kind::DOT, SHARD_YELLOW, {}, 0.0f).radius = 4.0f;
    } else if (_id == "deadfall") {
        add("pit", Kind::DOT, INK, {}, 0.0f).radius = 22.0f;
        add("red", Kind::DOT, RED, {-20.0f, -12.0f});
    }
}

// The returned reference points into the vector and holds only until the next add, which may move
// the elements. Callers adjust the shape within the same statement.
CodexSample::Shape& CodexSample::add(std::string name, Kind kind, engine::Color color, Vec2 offset, float opacity) {
    Shape sh;
    sh.name = std::move(name);
    sh.kind = kind;
    sh.color = color;
    sh.center = C + offset;
    sh.opacity = opacity;
    _shapes.push_back(sh);
    return _shapes.back();
}

CodexSample::Shape& CodexSample::get(const char* name) {
    for (Shape& sh : _shapes)
        if (sh.name == name) return sh;
    return _shapes.front(); // never reached: every animation names its own shapes
}

const CodexSample::Shape* CodexSample::shape(const std::string& name) const {
    for (const Shape& sh : _shapes)
        if (sh.name == name) return &sh;
    return nullptr;
}

void CodexSample::update(double dt) {
    // The remainder keeps the clock inside one loop however long the frame was: 1.1 s plus a 0.3 s
    // step gives 1.4, which wraps to 0.2, so k is about 0.17.
    _t = std::fmod(_t + dt, PERIOD);
    apply(static_cast<float>(_t / PERIOD));
}

void CodexSample::apply(float k) {
    if (_id == "caramel") {
        Shape &red = get("red"), &yellow = get("yellow"), &blob = get("blob"), &ring = get("ring");
        // The dots end at (-6, -3) and (6, 3) from the centre, about 13.4 px apart. With a radius
        // of 7 each they just overlap when the blob replaces them.
        if (k < 0.45f) {
            const float u = s(0.0f, 0.45f, k);
            red.center = C + lerp(Vec2{-16.0f, -8.0f}, Vec2{-6.0f, -3.0f}, u);
            yellow.center = C + lerp(Vec2{16.0f, 8.0f}, Vec2{6.0f, 3.0f}, u);
            red.opacity = yellow.opacity = 1.0f;
            blob.opacity = ring.opacity = 0.0f;
        } else if (k < 0.75f) {
            red.opacity = yellow.opacity = 0.0f;
            blob.opacity = 1.0f;
            const float sc = lerp(0.6f, 1.5f, (k - 0.45f) / 0.3f);
            blob.scale = {sc, sc};
            ring.opacity = 0.0f;
        } else {
            const float u = (k - 0.75f) / 0.25f;
            blob.opacity = 1.0f - u;
            const float sc = lerp(0.6f, 2.2f, u);
            // The ring's radius of 16 grows from 9.6 to 35.2 px, past the card's edge, while its
            // opacity falls to zero.
            ring.scale = {sc, sc};
            ring.opacity = 0.8f * (1.0f - u);
        }
    } else if (_id == "vine") {
        // Smaller y is higher up. The root stays 18 px below the centre and the tip climbs 34 px
        // by k = 0.7, then holds that height.
        const float h = 34.0f * s(0.0f, 0.7f, k);
        // Two full sways per loop, starting and ending at zero. The points take 0, 0.4, 1 and 1.4
        // times this value, so the root stays still and the tip swings up to 5.6 px.
        const float w = 4.0f * std::sin(4.0f * PI * k);
        get("stem").points = {C + Vec2{0.0f, 18.0f}, C + Vec2{0.4f * w, 18.0f - 0.4f * h}, C + Vec2{w, 18.0f - 0.75f * h},
                              C + Vec2{1.4f * w, 18.0f - h}};
    } else if (_id == "tea") {
        for (int i = 0; i < 3; ++i) {
            Shape& p = _shapes[static_cast<std::size_t>(i)];
            const float fi = static_cast<float>(i);
            // Each puff runs the same rise about a third of a loop apart: at k = 0.5 the phases
            // are 0.5, 0.83 and 0.16. A puff has faded out when its phase wraps to the bottom.
            const float ph = std::fmod(k + 0.33f * fi, 1.0f);
            p.center = C + Vec2{(fi - 1.0f) * 16.0f + 3.0f * std::sin(2.0f * PI * ph), 8.0f - 20.0f * ph};
            p.opacity = 0.9f * (1.0f - ph);
            const float sc = lerp(0.7f, 1.4f, ph);
            p.scale = {sc, sc};
        }
    } else if (_id == "void") {
        const float in = s(0.0f, 0.8f, k);
        for (int i = 0; i < 3; ++i) {
            Shape& d = _shapes[static_cast<std::size_t>(i)];
            // The dots sit a third of a turn apart and make half a turn per loop while the radius
            // shrinks from 19 to 3 px.
            d.center = C + polar(2.0f * PI * static_cast<float>(i) / 3.0f + PI * k, lerp(19.0f, 3.0f, in));
            const float sc = lerp(1.0f, 0.3f, in);
            d.scale = {sc, sc};
            d.opacity = 1.0f - s(0.7f, 1.0f, k);
        }
        Shape& hole = get("hole");
        hole.opacity = s(0.1f, 0.5f, k);
        // The clamp holds the sine at zero until k = 0.8. The hole then swells to 1.25 at k = 0.9
        // and returns to 1 at the end.
        const float sc = 1.0f + 0.25f * std::sin(PI * std::clamp((k - 0.8f) / 0.2f, 0.0f, 1.0f));
        hole.scale = {sc, sc};
    } else if (_id == "truck") {
        Shape &body = get("body"), &ring = get("ring");
        if (k < 0.4f) {
            body.center = C + lerp(Vec2{-22.0f, 0.0f}, Vec2{-4.0f, 0.0f}, k / 0.4f);
            body.opacity = 1.0f;
            ring.opacity = 0.0f;
        } else if (k < 0.55f) {
            body.opacity = 0.0f;
            const float u = (k - 0.4f) / 0.15f;
            const float sc = lerp(0.8f, 2.0f, u);
            ring.scale = {sc, sc};
            ring.opacity = 1.0f - u;
        } else {
            body.center = C + Vec2{-22.0f, 0.0f};
            // The body fades back in at its starting place, so the end of the loop matches the
            // pose at k = 0.
            body.opacity = std::clamp((k - 0.8f) / 0.2f, 0.0f, 1.0f);
            ring.opacity = 0.0f;
        }
    } else if (_id == "soak") {
        Shape &drop = get("drop"), &puddle = get("puddle");
        if (k < 0.5f) {
            drop.center = C + lerp(Vec2{0.0f, -14.0f}, Vec2{0.0f, -4.0f}, 2.0f * k);
            const float sc = lerp(0.6f, 1.3f, 2.0f * k);
            drop.scale = {sc, sc};
            drop.opacity = 1.0f;
            puddle.opacity = 0.0f;
        } else {
            const float u = 2.0f * k - 1.0f;
            drop.opacity = 1.0f - u;
            puddle.opacity = 0.85f;
            // The width grows faster than the height: the 26 by 12 box goes from 15.6 by 3.6 to 39
            // by 6 px.
            puddle.scale = lerp(Vec2{0.6f, 0.3f}, Vec2{1.5f, 0.5f}, u);
        }
    } else if (_id == "jam") {
        // e falls from 1 to 0 by k = 0.7 and scales the turn, so the bars swing forward, come back
        // and stop at 45 degrees, the angle they had at k = 0.
        const float e = 1.0f - s(0.0f, 0.7f, k);
        const float r = 3.0f * PI * k * e + PI / 4.0f;
        // The shake grows as the turn dies away, up to 0.06 radians. Both bars get the same value
        // and so stay at right angles.
        const float j = 0.06f * std::sin(12.0f * PI * k) * (1.0f - e);
        get("bar1").rotation = r + j;
        get("bar2").rotation = r + PI * 0.5f + j;
    } else if (_id == "shard") {
        get("cup").opacity = std::clamp(1.0f - s(0.28f, 0.36f, k) + s(0.85f, 1.0f, k), 0.0f, 1.0f);
        const float u = s(0.3f, 0.9f, k);
        for (int i = 0; i < 4; ++i) {
            Shape& sh = _shapes[static_cast<std::size_t>(i + 1)];
            sh.center = C + polar(2.0f * PI * static_cast<float>(i) / 4.0f + 0.4f, lerp(2.0f, 19.0f, u));
            // u is still 0 before k = 0.3, so 1 - u alone would show the shards at full strength
            // before the cup breaks.
            sh.opacity = k > 0.3f ? 1.0f - u : 0.0f;
        }
    } else if (_id == "deadfall") {
        const float u = s(0.0f, 0.6f, k);
        Shape &red = get("red"), &pit = get("pit");
        red.center = C + lerp(Vec2{-20.0f, -12.0f}, Vec2{}, u);
        red.opacity = 1.0f - s(0.55f, 0.75f, k);
        pit.opacity = 0.95f;
        const float sc = lerp(0.8f, 1.15f, s(0.55f, 0.9f, k));
        pit.scale = {sc, sc};
    }
}

void CodexSample::draw(engine::Canvas& canvas) {
    engine::BoxStyle card;
    card.background = CARD;
    card.set_border_width(1.0f);
    card.border_color = CARD_BORDER;
    card.corner_radius = CARD_RADIUS;
    engine::draw_box(canvas, local_rect(), card);
    // Set after the card is drawn, this keeps growing shapes from painting outside the thumbnail.
    canvas.set_clip(local_rect());
    for (const Shape& sh : _shapes) {
        if (sh.opacity <= 0.0f) continue;
        const engine::Color col = sh.color.with_alpha(sh.color.a * sh.opacity);
        if (sh.kind == Kind::STEM) {
            // Stem points are already in the thumbnail's pixels, so a transform left by an earlier
            // shape must not move them. A stem's center, scale and rotation have no effect.
            canvas.reset_transform();
            canvas.polyline(sh.points, col, STEM_W);
            continue;
        }
        canvas.set_transform(sh.center, sh.rotation, sh.scale);
        switch (sh.kind) {
        case Kind::DOT: canvas.circle({}, sh.radius, col); break;
        case Kind::RING: canvas.arc({}, RING_D * 0.5f, 0.0f, 2.0f * PI, 32, col, RING_W); break;
        case Kind::PUDDLE: {
            engine::BoxStyle p;
            p.background = col;
            p.corner_radius = PUDDLE_RADIUS;
            engine::draw_box(canvas, engine::Rect{PUDDLE_SIZE * -0.5f, PUDDLE_SIZE}, p);
            break;
        }
        case Kind::BAR: canvas.line({-BAR_HALF, 0.0f}, {BAR_HALF, 0.0f}, col, BAR_W); break;
        // Stems were handled above the switch; the case only completes the list of kinds.
        case Kind::STEM: break;
        }
    }
    canvas.reset_transform();
    canvas.reset_clip();
}

} // namespace game
