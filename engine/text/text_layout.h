#pragma once
// Text without a font: UTF-8 decoding, colour markup and the line-breaking rules.
#include "engine/math/color.h"
#include "engine/math/vec2.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Code points of a UTF-8 string; malformed bytes become U+FFFD.
std::u32string utf8_decode(std::string_view text);
/// UTF-8 bytes of code points.
std::string utf8_encode(std::u32string_view text);
/// Number of code points (what a player counts as characters).
int char_count(std::string_view text);

/// Text with one colour per code point, after reading [color=#rrggbb]…[/color] spans (nested spans stack).
struct ColoredText {
    std::u32string text;
    std::vector<Color> colors;
};
/// Reads colour markup; text outside any span gets `base`. Unknown or broken tags stay as text.
ColoredText parse_color_markup(std::string_view text, Color base);
/// The text with its colour tags removed.
std::string strip_color_markup(std::string_view text);

/// True when a line may end between `before` and `after`: between any two Chinese characters (or a
/// Chinese character and a Latin one), never before closing punctuation (，。）」 …) or after opening
/// punctuation (（「 …); Latin words break only at spaces (see wrap_lines).
bool can_break_between(char32_t before, char32_t after);
/// True for the CJK ideographs, kana, Hangul and full-width forms that break like Chinese.
bool is_cjk(char32_t c);

/// A line of wrapped text: code points [begin, end) of the source, trailing spaces and the newline excluded.
struct LineRange {
    std::size_t begin = 0;
    std::size_t end = 0;
};
/// Breaks `text` into lines no wider than `width` (px; <= 0: only at newlines), measuring each code point with
/// `advance`. A word or run too long for the width is broken between characters.
std::vector<LineRange> wrap_lines(std::u32string_view text, float width, const std::function<float(char32_t)>& advance);

} // namespace engine
