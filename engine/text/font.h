#pragma once
// A typeface loaded through FreeType, found by file path or fontconfig pattern, with a glyph
// atlas filled on demand (so any Chinese character works) and outlines from FreeType's stroker.
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vec2.h"
#include "engine/render/texture.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_style.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// One glyph placed by layout: its code point, pen position on the baseline (px, local) and colour.
struct LaidGlyph {
    char32_t code = 0;
    Vec2 pen;
    Color color;
};

/// A string laid out in lines.
struct TextLayout {
    std::vector<LaidGlyph> glyphs;
    std::vector<float> line_widths;
    Vec2 size;              ///< width of the widest line (or the box width when aligned in one), total height
    float ascent = 0.0f;    ///< baseline of the first line below the top
    float line_height = 0.0f;
};

/// Where a rasterised glyph sits in the atlas, and how it hangs from the pen.
struct GlyphImage {
    std::shared_ptr<Texture> page; ///< nullptr for blank glyphs (spaces)
    Rect uv;                       ///< 0..1 in the page
    Vec2 offset;                   ///< top-left of the bitmap relative to the pen, px at the raster size
    Vec2 size;                     ///< bitmap size, px at the raster size
};

class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// Loads a font file, or, when `path_or_pattern` is not a file, the best fontconfig match for it
    /// ("Noto Sans CJK SC", "sans-serif:lang=zh-cn"); nullptr and one log line when nothing loads.
    static std::shared_ptr<Font> load(const std::string& path_or_pattern);
    /// The game's default face: the one set by set_default, else a Chinese sans-serif from fontconfig.
    static std::shared_ptr<Font> default_font();
    /// Makes `font` the default (assets/fonts may hold one that takes precedence).
    static void set_default(std::shared_ptr<Font> font);

    const std::string& path() const { return _path; }
    /// Distance from the top of a line box to the baseline, at `size` px.
    float ascent(float size) const;
    /// Height of one line box at `size` px (without extra spacing).
    float line_height(float size) const;
    /// Horizontal advance of one code point at `size` px.
    float advance(char32_t code, float size) const;
    /// Size of the text in one line per newline, without wrapping or markup.
    Vec2 measure(std::string_view text, float size) const;
    /// Size of the text laid out in `style` (wrapping, markup, line spacing).
    Vec2 measure(std::string_view text, const TextStyle& style) const;
    /// Lays out the text: pens relative to the top-left of the box, alignment within style.width.
    TextLayout layout(std::string_view text, const TextStyle& style) const;
    /// The rasterised glyph at `pixel_size` px, outlined by `outline_px` when > 0; filled into the atlas on first use.
    const GlyphImage& glyph(char32_t code, int pixel_size, float outline_px = 0.0f) const;
    /// Pages of the glyph atlas so far (each a coverage texture).
    std::size_t atlas_pages() const;

private:
    struct Impl;
    Font();
    std::string _path;
    std::unique_ptr<Impl> _impl;
};

} // namespace engine
