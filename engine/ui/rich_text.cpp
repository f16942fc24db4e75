/*
 * Measures and draws marked-up text with one style builder, so the height reserved and the lines
 * drawn follow the same wrapping rule.
 */
#include "engine/ui/rich_text.h"

#include "engine/render/canvas.h"
#include "engine/text/font.h"

#include <algorithm>

namespace engine {

RichText::RichText(std::string t, std::string name) : Widget(std::move(name)), text(std::move(t)) {
    mouse_mode = MouseMode::IGNORE;
}

TextStyle RichText::text_style(float width) const {
    TextStyle s;
    s.size = font_size;
    s.color = default_color;
    s.align = h_align;
    s.width = std::max(width, 0.0f);
    s.wrap = autowrap && width > 0.0f;
    s.line_spacing = line_spacing;
    // Has the colour tags read as markup, when measuring as well as when drawing.
    s.markup = true;
    return s;
}

Vec2 RichText::content_min_size() const {
    const std::shared_ptr<Font> f = UiTheme::font_or_default(font);
    if (!f) return {};
    TextStyle s = text_style(autowrap ? wrap_width() : 0.0f);
    s.align = HAlign::LEFT;
    const Vec2 m = f->measure(text, s);
    // A wrapping block asks for no width of its own, so a container can narrow it and only the
    // height follows.
    return {autowrap ? 0.0f : m.x, m.y};
}

void RichText::draw(Canvas& canvas) {
    const std::shared_ptr<Font> f = UiTheme::font_or_default(font);
    if (!f || text.empty()) return;
    // Unwrapped left-aligned text needs no box width; the other alignments need one to align
    // against.
    canvas.text(*f, {}, text, text_style(autowrap ? size.x : (h_align == HAlign::LEFT ? 0.0f : size.x)));
}

} // namespace engine
