/*
 * Measures a line of text into a box above the anchor, then draws paper, tail and text there as
 * far as the reveal allows. The box is worked out only on entering the tree and in say(), so a
 * lift changed later shows after the next say(). update() copies the anchor's position each frame
 * and hides the bubble when the anchor is gone. The reveal drives both the pop's scale and the
 * opacity.
 */
#include "src/visual/speech_bubble.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/canvas.h"
#include "engine/text/font.h"
#include "src/visual/stage_action.h"

namespace game {

using engine::Color;
using engine::Rect;
using engine::Vec2;

namespace {

Color faded(Color c, float a) {
    c.a *= a;
    return c;
}

bool blank(std::string_view s) {
    // An empty string counts as blank too, since all_of over nothing is true.
    return std::all_of(s.begin(), s.end(), [](char ch) {
        return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\f' || ch == '\v';
    });
}

engine::TextStyle wrapped_style() {
    engine::TextStyle st;
    st.size = SpeechBubble::FONT_SIZE;
    st.width = SpeechBubble::LINE_W;
    st.wrap = true;
    return st;
}

} // namespace

SpeechBubble::SpeechBubble() : engine::PlacedNode("SpeechBubble") {
    draw_order = DRAW_ORDER;
}

SpeechBubble::~SpeechBubble() = default;

Vec2 SpeechBubble::box_size(Vec2 one_line, float wrapped_h) {
    if (one_line.x <= LINE_W) return {one_line.x + 2.0f * MARGIN_X, one_line.y + 2.0f * MARGIN_Y};
    return {MAX_W, wrapped_h + 2.0f * MARGIN_Y};
}

Rect SpeechBubble::layout_box(const engine::Font& font, std::string_view text, float lift) {
    if (blank(text)) return {};
    const Vec2 one = font.measure(text, FONT_SIZE);
    // The wrapped measure is taken only for a line too wide to stand alone.
    const float wrapped_h = one.x > LINE_W ? font.measure(text, wrapped_style()).y : one.y;
    const Vec2 size = box_size(one, wrapped_h);
    // Up is negative y: with a lift of 66 and a height of 36 the box runs from -102 to -66.
    return {{-size.x * 0.5f, -lift - size.y}, size};
}

void SpeechBubble::say(const std::string& text) {
    _text = text;
    if (is_inside_tree()) _layout();
}

void SpeechBubble::set_reveal(float r) {
    _reveal = std::isfinite(r) ? std::clamp(r, 0.0f, 1.0f) : 0.0f;
}

void SpeechBubble::_layout() {
    // Cleared first, so a missing font or blank text leaves no area and draw() shows nothing.
    _box = {};
    _wraps = false;
    if (!_font) _font = engine::Font::default_font();
    if (!_font || blank(_text)) return;
    _box = layout_box(*_font, _text, lift);
    // The box width alone can't tell: a line of exactly 276 px also fills 300 and stays unwrapped,
    // so the text is measured again.
    _wraps = _box.size.x >= MAX_W && _font->measure(_text, FONT_SIZE).x > LINE_W;
}

void SpeechBubble::on_enter() {
    _layout();
    // Places the bubble on its anchor, or hides it, without waiting for the first frame's update.
    update(0.0);
}

void SpeechBubble::update(double) {
    engine::PlacedNode* a = anchor.get();
    if (!a || a->is_freeing()) {
        visible = false;
        return;
    }
    set_global_position(a->global_position());
    visible = true;
}

void SpeechBubble::draw(engine::Canvas& canvas) {
    const float r = _reveal;
    engine::PlacedNode* a = anchor.get();
    // The anchor is tested again here because it may have gone since the last update.
    if (!(r > 0.0f) || !a || a->is_freeing() || !_box.has_area() || !_font) return;

    // The paper pops out of its tail: scaled about the tail's point.
    const float box_bottom = _box.end().y;
    const Vec2 tip{0.0f, box_bottom + TAIL_DROP};
    // The scale grows from 0.72 to 1 with the reveal.
    const float s = 0.72f + 0.28f * StageAction::power_ease(r, 1.7f);
    // The shift holds the tail's point still: a point p lands at p * s + tip * (1 - s), which for
    // p = tip is tip again.
    canvas.set_transform(tip * (1.0f - s), 0.0f, {s, s});

    canvas.rect({_box.position + Vec2{3.0f, 4.0f}, _box.size}, faded(SHADOW, 0.18f * r));
    canvas.rect(_box, faded(PAPER, r));
    canvas.rect(_box.grow(-2.0f), faded(DEEP_PAPER, 0.5f * r), false, 1.0f);
    canvas.rect(_box, faded(INK, 0.8f * r), false, 2.0f);
    // The tail goes on after the box so its paper opens into the bubble through the outline.
    const Vec2 left{-TAIL_HALF, box_bottom};
    const Vec2 right{TAIL_HALF, box_bottom};
    // The tail's base starts 1.5 px inside the box to cover the outline's stroke between the two
    // sides.
    const std::array<Vec2, 3> tail{left - Vec2{0.0f, 1.5f}, right - Vec2{0.0f, 1.5f}, tip};
    const std::array<Color, 1> paper{faded(PAPER, r)};
    canvas.polygon(tail, paper);
    canvas.line(left, tip, faded(INK, 0.8f * r), 2.0f);
    canvas.line(right, tip, faded(INK, 0.8f * r), 2.0f);
    // The text is laid out at full size, outside the pop's scale, and only fades in.
    canvas.reset_transform();

    if (r <= 0.02f) return;
    engine::TextStyle st;
    st.size = FONT_SIZE;
    st.color = faded(INK, r);
    st.align = engine::HAlign::CENTER;
    // The same inner width that the layout measured with, so the lines break where the box expects
    // them.
    st.width = _box.size.x - 2.0f * MARGIN_X;
    st.wrap = _wraps;
    canvas.text(*_font, _box.position + Vec2{MARGIN_X, MARGIN_Y}, _text, st);
}

} // namespace game
