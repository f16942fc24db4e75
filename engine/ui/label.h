#pragma once
// A line or block of text in one style: size, colour, outline, alignment in its rect, optional
// wrapping (Chinese breaks between characters) and clipping to the rect.
#include "engine/math/color.h"
#include "engine/text/text_style.h"
#include "engine/ui/ui_theme.h"
#include "engine/ui/widget.h"

#include <memory>
#include <string>

namespace engine {

class Font;

class Label : public Widget {
public:
    explicit Label(std::string text = {}, std::string name = "Label");

    std::string text;
    std::shared_ptr<Font> font;           ///< nullptr: the default face
    float font_size = UiTheme::FONT_SIZE; ///< px
    Color color = UiTheme::INK;
    float outline_size = 0.0f; ///< px around each glyph; the rect leaves room for it
    Color outline_color = UiTheme::PAPER;
    HAlign h_align = HAlign::LEFT;
    Align v_align = Align::BEGIN;
    bool autowrap = false;     ///< break lines to the width (size.x, else custom_min_size.x)
    float line_spacing = 0.0f; ///< extra px between lines
    bool clip = false;         ///< draw only inside the rect (and ask for no width)

    /// The measured text plus the outline on each side; wrapped at the width when autowrap is on.
    Vec2 content_min_size() const override;
    void draw(Canvas& canvas) override;

    /// The text style for a text box `width` px wide.
    TextStyle text_style(float width) const;

private:
    float wrap_width() const;
};

} // namespace engine
