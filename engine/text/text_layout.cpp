/*
 * Turns UTF-8 into code points and back, reads colour spans and splits text into lines. After
 * decoding, an index counts code points, not bytes. parse_color_markup decodes first and encodes a
 * candidate tag back to bytes to test it; strip_color_markup runs the same parse and keeps the
 * text alone. wrap_lines takes decoded text, puts neighbouring characters to can_break_between and
 * measures through the caller's callback, so no font or shared state is involved.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

namespace engine {
namespace {

bool in(char32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }

// A line may not start with these...
constexpr std::u32string_view CLOSING =
    U"，。、；：？！）」』】》〉〕〗〙〛｝］’”…‥・～—–·％‰℃,.;:?!)]}%'\"";
// ...nor end with these.
constexpr std::u32string_view OPENING = U"（「『【《〈〔〖〘〚｛［‘“([{";

bool is_space(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

} // namespace

// The lead byte gives the top bits and the number of continuation bytes, each of which adds six
// bits. E4 BD A0 starts as 4, becomes 0x13D, then 0x4F60.
std::u32string utf8_decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        int k = 1;
        for (; k <= extra; ++k) {
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) break;
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        if (k <= extra) {
            // A cut-off sequence is one bad character: skip its lead byte and the continuations it had.
            out.push_back(0xFFFD);
            // k stops at the byte that failed, which is then decoded afresh: E4 BD 41 gives
            // U+FFFD, then 'A'.
            i += static_cast<std::size_t>(k);
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::string utf8_encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

int char_count(std::string_view text) { return static_cast<int>(utf8_decode(text).size()); }

// Both outputs grow together, so colors[i] belongs to text[i]. `base` at the bottom of the stack
// is never popped, which keeps back() valid and leaves a surplus [/color] as text.
ColoredText parse_color_markup(std::string_view text, Color base) {
    ColoredText out;
    std::u32string src = utf8_decode(text);
    std::vector<Color> stack{base};
    std::size_t i = 0;
    while (i < src.size()) {
        if (src[i] == U'[') {
            std::size_t close = src.find(U']', i);
            if (close != std::u32string::npos) {
                std::string tag = utf8_encode(std::u32string_view(src).substr(i + 1, close - i - 1));
                if (tag.rfind("color=", 0) == 0 && Color::is_hex(tag.substr(6))) {
                    stack.push_back(Color::from_hex(tag.substr(6)));
                    i = close + 1;
                    continue;
                }
                if (tag == "/color" && stack.size() > 1) {
                    stack.pop_back();
                    i = close + 1;
                    continue;
                }
            }
        }
        // An unmatched '[' goes out alone and scanning resumes right after it: in
        // "[[color=#ff0000]" the first bracket is text and the second still opens a span.
        out.text.push_back(src[i]);
        out.colors.push_back(stack.back());
        ++i;
    }
    return out;
}

std::string strip_color_markup(std::string_view text) {
    return utf8_encode(parse_color_markup(text, Color::white()).text);
}

bool is_cjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

bool can_break_between(char32_t before, char32_t after) {
    // Punctuation must be tested first, because is_cjk also covers full-width marks and would
    // allow a break before them.
    if (in(after, CLOSING) || in(before, OPENING)) return false;
    if (is_space(before) && !is_space(after)) return true;
    return is_cjk(before) || is_cjk(after);
}

// With width 80 and 10 px per character, "hello world" overflows at 'r'. The break goes back to
// index 6, giving [0, 5), and 'w' and 'o' are measured again, so x restarts at 20. The callback
// must therefore return the same advance each time.
std::vector<LineRange> wrap_lines(std::u32string_view text, float width, const std::function<float(char32_t)>& advance) {
    std::vector<LineRange> lines;
    auto trimmed_end = [&](std::size_t b, std::size_t e) {
        while (e > b && is_space(text[e - 1])) --e;
        return e;
    };
    std::size_t start = 0;
    std::size_t last_break = 0; // index where a new line could start; 0/start = none yet
    float x = 0.0f;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c == U'\n') {
            lines.push_back({start, trimmed_end(start, i)});
            start = i + 1;
            last_break = start;
            x = 0.0f;
            continue;
        }
        if (i > start && can_break_between(text[i - 1], c)) last_break = i;
        float w = advance(c);
        // Spaces may hang past the edge; they are dropped at the break.
        if (width > 0.0f && x + w > width && !is_space(c) && i > start) {
            // Without an earlier break point the line is cut right before c, even inside a word.
            // The i > start test keeps at least one character per line, so a width narrower than a
            // glyph still makes progress.
            std::size_t at = i;
            if (last_break > start) {
                at = last_break;
            } else if (in(c, CLOSING)) {
                // Nothing on this line may move down, and closing punctuation cannot start a line: let it overhang.
                x += w;
                continue;
            }
            lines.push_back({start, trimmed_end(start, at)});
            start = at;
            last_break = start;
            x = 0.0f;
            for (std::size_t k = start; k < i; ++k) x += advance(text[k]);
        }
        x += w;
    }
    // Runs unconditionally: empty text gives one empty line, and a final newline adds an empty
    // line after it.
    lines.push_back({start, trimmed_end(start, text.size())});
    return lines;
}

} // namespace engine
