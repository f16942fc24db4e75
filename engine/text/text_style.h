#pragma once
// How a string is drawn: size, colours, outline, alignment and wrapping.
#include "engine/math/color.h"

namespace engine {

enum class HAlign { LEFT, CENTER, RIGHT };

struct TextStyle {
    float size = 16.0f;                      ///< font size in px (the em square)
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float outline_size = 0.0f;               ///< px of outline around each glyph (0: none)
    Color outline_color{0.0f, 0.0f, 0.0f, 1.0f};
    HAlign align = HAlign::LEFT;
    float width = 0.0f;                      ///< box width for alignment, and for wrapping when `wrap`; 0: none
    bool wrap = false;                       ///< break lines to fit `width`
    float line_spacing = 0.0f;               ///< extra px between lines
    bool markup = false;                     ///< read [color=#rrggbb]…[/color] spans
};

} // namespace engine
