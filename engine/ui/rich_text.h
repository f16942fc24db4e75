#pragma once
// A block of text with inline colour spans ([color=#rrggbb]…[/color]), wrapped to its width and
// as tall as its content.
#include "engine/math/color.h"
#include "engine/text/text_style.h"
#include "engine/ui/ui_theme.h"
#include "engine/ui/widget.h"

#include <memory>
#include <string>

namespace engine {

class Font;

class RichText : public Widget {
public:
    explicit RichText(std::string text = {}, std::string name = "RichText");

    std::string text;                     ///< with colour markup
    std::shared_ptr<Font> font;           ///< nullptr: the default face
    float font_size = UiTheme::FONT_SIZE; ///< px
    Color default_color = UiTheme::INK;   ///< the colour outside every span
    HAlign h_align = HAlign::LEFT;
    bool autowrap = true;      ///< break lines to the width (size.x, else custom_min_size.x)
    float line_spacing = 0.0f; ///< extra px between lines

    /// Height of the content at the width; the width of the widest line when not wrapping.
    Vec2 content_min_size() const override;
    void draw(Canvas& canvas) override;

    /// The text style for a text box `width` px wide.
    TextStyle text_style(float width) const;

private:
    float wrap_width() const { return size.x > 0.0f ? size.x : custom_min_size.x; }
};

} // namespace engine
