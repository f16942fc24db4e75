/*
 * Sizes and draws a text block through one style builder, text_style(), so measuring and drawing
 * share the same font settings and wrapping rule. The outline is taken off the width before
 * wrapping and added back to the measured size.
 */
#include "engine/ui/label.h"

#include "engine/render/canvas.h"
#include "engine/text/font.h"

#include <algorithm>

namespace engine {

Label::Label(std::string t, std::string name) : Widget(std::move(name)), text(std::move(t)) {
    mouse_mode = MouseMode::IGNORE;
}

TextStyle Label::text_style(float width) const {
    TextStyle s;
    s.size = font_size;
    s.color = color;
    s.outline_size = outline_size;
    s.outline_color = outline_color;
    s.align = h_align;
    s.width = std::max(width, 0.0f);
    s.wrap = autowrap && width > 0.0f;
    s.line_spacing = line_spacing;
    return s;
}

float Label::wrap_width() const {
    const float w = size.x > 0.0f ? size.x : custom_min_size.x;
    // Can be zero or negative when no width is set; text_style() then turns wrapping off.
    return w - 2.0f * outline_size;
}

Vec2 Label::content_min_size() const {
    const std::shared_ptr<Font> f = UiTheme::font_or_default(font);
    if (!f) return {};
    TextStyle s = text_style(autowrap ? wrap_width() : 0.0f);
    s.align = HAlign::LEFT; // so the width read is the widest line's
    const Vec2 m = f->measure(text, s) + Vec2{2.0f * outline_size, 2.0f * outline_size};
    // With clip on, a container may make the label narrower than its text; the height is still
    // asked for.
    return {clip ? 0.0f : m.x, m.y};
}

void Label::draw(Canvas& canvas) {
    const std::shared_ptr<Font> f = UiTheme::font_or_default(font);
    if (!f || text.empty()) return;
    const Rect box = local_rect().grow(-outline_size);
    const TextStyle s = text_style(box.size.x);
    const float h = f->measure(text, s).y;
    // Share of the spare height put above the text: a 60 px box with 24 px of text starts it 18 px
    // down for CENTER.
    const float k = v_align == Align::BEGIN ? 0.0f : v_align == Align::CENTER ? 0.5f : 1.0f;
    const Vec2 pos{box.position.x, box.position.y + (box.size.y - h) * k};
    if (clip) canvas.set_clip(local_rect());
    canvas.text(*f, pos, text, s);
    if (clip) canvas.reset_clip();
}

} // namespace engine
