/*
 * Loads font faces through FreeType, lays out text and rasterises glyphs into shared atlas pages.
 * Two paths run side by side: measuring and layout use unscaled design units and never touch the
 * face's current size, while glyph() sets a pixel size, renders a bitmap and packs it into a page.
 * Both fill caches inside Impl, even from const methods, so one Font must not be used from several
 * threads at once without a lock. Layout returns baseline positions, and each glyph's offset is
 * measured from such a position.
 */
#include "engine/text/font.h"

#include "engine/core/log.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace engine {
namespace {

constexpr int PAGE_SIZE = 1024;
constexpr std::size_t MAX_PAGES = 8; // then the atlas starts over: sizes seen once (a zoom, a tween) do not pile up
// The empty pixel between neighbours keeps filtered sampling at a glyph's edge from picking up the
// next glyph.
constexpr int PAD = 1;

FT_Library library() {
    // Started on first use and never shut down, so a font still held by a static at exit can
    // release its face. A failed start is remembered as null and not tried again.
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) {
            log_error("font: FreeType does not start");
            return static_cast<FT_Library>(nullptr);
        }
        return l;
    }();
    return lib;
}

// A function-local static, so it exists whenever it is first asked for, whatever the order of
// static initialisation.
std::shared_ptr<Font>& default_slot() {
    static std::shared_ptr<Font> f;
    return f;
}

// The file (and face index inside a collection) fontconfig picks for a pattern.
bool find_with_fontconfig(const std::string& pattern, std::string& file, int& index) {
    // A private configuration, loaded for this one lookup and destroyed below; that scan of the
    // installed fonts makes the call slow, so it suits loading and not drawing.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return false;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    bool found = false;
    if (pat) {
        FcConfigSubstitute(config, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult result = FcResultNoMatch;
        // Returns the closest font, not an exact match, so an unknown family name usually still
        // yields a file.
        FcPattern* match = FcFontMatch(config, pat, &result);
        if (match) {
            FcChar8* f = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &f) == FcResultMatch && f) {
                // The string belongs to the match pattern and must be copied before that is
                // destroyed.
                file = reinterpret_cast<const char*>(f);
                int idx = 0;
                if (FcPatternGetInteger(match, FC_INDEX, 0, &idx) == FcResultMatch) index = idx;
                found = true;
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pat);
    }
    FcConfigDestroy(config);
    return found;
}

// Packs the key without overlap: the code point takes bits 0 to 20, the pixel size bits 21 to 30
// and the outline in quarter pixels bits 31 to 46. The caller clamps both sizes first, since the
// masks would otherwise make different sizes share a key.
std::uint64_t glyph_key(char32_t code, int px, int outline_q) {
    return static_cast<std::uint64_t>(code) | (static_cast<std::uint64_t>(px & 0x3FF) << 21) |
           (static_cast<std::uint64_t>(outline_q & 0xFFFF) << 31);
}

} // namespace

struct Font::Impl {
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    // No real size is -1, so the first set_size() always reaches FreeType.
    FT_F26Dot6 current_size = -1;
    struct Metrics {
        float ascent = 0, height = 0;
    };
    std::unordered_map<int, Metrics> metrics;         // by size in 1/64 px
    std::unordered_map<std::uint64_t, float> advances; // code | size64 << 21
    std::unordered_map<std::uint64_t, GlyphImage> glyphs;
    std::vector<std::shared_ptr<Texture>> pages;
    // Starting at the right edge with no page makes the first place() open one.
    int pen_x = PAGE_SIZE, pen_y = 0, row_h = 0; // shelf packer of the last page

    ~Impl() {
        if (stroker) FT_Stroker_Done(stroker);
        if (face) FT_Done_Face(face);
    }

    void set_size(FT_F26Dot6 size64) {
        if (size64 == current_size) return;
        // At 72 dpi one point is one pixel, so size64 counts 1/64 pixels.
        FT_Set_Char_Size(face, 0, size64, 72, 72);
        current_size = size64;
    }

    const Metrics& metrics_at(float size) {
        // Sizes that round to the same 1/64 pixel share an entry: 12.3 gives 787. The minimum of 1
        // keeps zero and negative sizes valid.
        int key = std::max(1, static_cast<int>(std::lround(size * 64.0f)));
        auto it = metrics.find(key);
        if (it != metrics.end()) return it->second;
        Metrics m;
        if (face->units_per_EM > 0) {
            // Design units scale exactly, so line boxes do not jump between nearby sizes.
            float k = (key / 64.0f) / face->units_per_EM;
            // With 1000 units per em, an ascender of 880 at size 20 gives 17.6 pixels.
            m.ascent = face->ascender * k;
            m.height = face->height * k;
        }
        // References into an unordered_map survive later insertions, and this map is never
        // emptied, so the result stays valid as long as the font does.
        return metrics[key] = m;
    }

    float advance(char32_t code, float size) {
        int size64 = std::max(1, static_cast<int>(std::lround(size * 64.0f)));
        std::uint64_t key = static_cast<std::uint64_t>(code) | (static_cast<std::uint64_t>(size64) << 21);
        auto it = advances.find(key);
        if (it != advances.end()) return it->second;
        float adv = 0.0f;
        // A line break takes no width, whatever glyph the face may have for it.
        if (code != U'\n') {
            FT_UInt index = FT_Get_Char_Index(face, code);
            FT_Fixed a = 0;
            // Unscaled advances are free of hinting, so widths grow in proportion to size: 500
            // units of 1000 at size 20 is 10 pixels. A character the face lacks has index 0 and
            // gets the width of the "missing" glyph.
            if (FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &a) == 0 && face->units_per_EM > 0)
                adv = static_cast<float>(a) * (size64 / 64.0f) / face->units_per_EM;
        }
        return advances[key] = adv;
    }

    // Finds room for a w × h bitmap, opening a new page when the last one is full.
    bool place(int w, int h, int& x, int& y, std::shared_ptr<Texture>& page) {
        // A bitmap that cannot fit even an empty page is refused before any packer state changes.
        if (w + PAD > PAGE_SIZE || h + PAD > PAGE_SIZE) return false;
        // Starts a new shelf below the tallest glyph of the current one: at pen_x 1000 a width of
        // 30 needs 1031, more than 1024.
        if (pen_x + w + PAD > PAGE_SIZE) {
            pen_x = PAD;
            pen_y += row_h + PAD;
            row_h = 0;
        }
        if (!pages.empty() && pen_y + h + PAD > PAGE_SIZE && pages.size() >= MAX_PAGES) {
            // Drawings already recorded keep their pages alive; new glyphs go into a fresh atlas.
            glyphs.clear();
            pages.clear();
        }
        if (pages.empty() || pen_y + h + PAD > PAGE_SIZE) {
            pages.push_back(Texture::create_coverage(PAGE_SIZE, PAGE_SIZE));
            pen_x = PAD;
            pen_y = PAD;
            row_h = 0;
        }
        x = pen_x;
        y = pen_y;
        pen_x += w + PAD;
        // The next shelf starts below the tallest glyph of this one, so the height may only grow
        // until the shelf ends.
        row_h = std::max(row_h, h);
        page = pages.back();
        return true;
    }
};

Font::Font() : _impl(std::make_unique<Impl>()) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::load(const std::string& path_or_pattern) {
    FT_Library lib = library();
    if (!lib) return nullptr;
    std::string file = path_or_pattern;
    // Stays 0, the first face, for paths; only fontconfig picks another face of a collection.
    int index = 0;
    std::error_code ec;
    // Anything that looks like a path is a path: fontconfig would match some face for any text.
    const bool looks_like_path = path_or_pattern.find('/') != std::string::npos ||
                                 path_or_pattern.ends_with(".ttf") || path_or_pattern.ends_with(".otf") ||
                                 path_or_pattern.ends_with(".ttc");
    if (looks_like_path && !std::filesystem::is_regular_file(path_or_pattern, ec)) {
        log_error("font: cannot read " + path_or_pattern);
        return nullptr;
    }
    if (!looks_like_path) {
        if (!find_with_fontconfig(path_or_pattern, file, index)) {
            log_error("font: no font matches \"" + path_or_pattern + "\"");
            return nullptr;
        }
    }
    std::shared_ptr<Font> font(new Font());
    if (FT_New_Face(lib, file.c_str(), index, &font->_impl->face) != 0) {
        // Makes sure ~Impl() does not release a face that was never opened when the font is
        // dropped on return.
        font->_impl->face = nullptr;
        log_error("font: cannot read " + file);
        return nullptr;
    }
    // Character lookups pass Unicode code points, so the face must use its Unicode table.
    FT_Select_Charmap(font->_impl->face, FT_ENCODING_UNICODE);
    FT_Stroker_New(lib, &font->_impl->stroker);
    // Keeps the file really opened, which for a pattern is the one fontconfig chose.
    font->_path = file;
    return font;
}

std::shared_ptr<Font> Font::default_font() {
    // Asks for a sans-serif face that covers Simplified Chinese. A failed load leaves the slot
    // empty, so the next call tries again; set_default() with null likewise brings this lookup
    // back.
    if (!default_slot()) default_slot() = load("sans-serif:lang=zh-cn");
    return default_slot();
}

void Font::set_default(std::shared_ptr<Font> font) { default_slot() = std::move(font); }

float Font::ascent(float size) const { return _impl->metrics_at(size).ascent; }
float Font::line_height(float size) const { return _impl->metrics_at(size).height; }
float Font::advance(char32_t code, float size) const { return _impl->advance(code, size); }

Vec2 Font::measure(std::string_view text, float size) const {
    TextStyle s;
    s.size = size;
    return measure(text, s);
}

Vec2 Font::measure(std::string_view text, const TextStyle& style) const { return layout(text, style).size; }

TextLayout Font::layout(std::string_view text, const TextStyle& style) const {
    TextLayout out;
    ColoredText colored;
    if (style.markup) {
        colored = parse_color_markup(text, style.color);
    } else {
        colored.text = utf8_decode(text);
        // One colour per code point, not per byte, because the loop below reads text and colours
        // with the same index.
        colored.colors.assign(colored.text.size(), style.color);
    }
    const float size = style.size;
    // Wrapping, line widths and pen steps share this function, so a line measured to fit is also
    // drawn at that width.
    auto adv = [&](char32_t c) { return _impl->advance(c, size); };
    auto lines = wrap_lines(colored.text, style.wrap ? style.width : 0.0f, adv);
    out.ascent = ascent(size);
    out.line_height = line_height(size);
    float widest = 0.0f;
    out.glyphs.reserve(colored.text.size());
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const LineRange& r = lines[li];
        float w = 0.0f;
        for (std::size_t i = r.begin; i < r.end; ++i) w += adv(colored.text[i]);
        out.line_widths.push_back(w);
        widest = std::max(widest, w);
        float x = 0.0f;
        // Without a width the text is aligned around x = 0: a 50-wide line starts at 75 in a width
        // of 200, but at -25 without one.
        if (style.align == HAlign::CENTER) x = style.width > 0.0f ? (style.width - w) * 0.5f : -w * 0.5f;
        if (style.align == HAlign::RIGHT) x = style.width > 0.0f ? style.width - w : -w;
        // The baseline of the line, not its top: with ascent 17.6, line height 23 and spacing 2,
        // the second line sits at 42.6.
        float y = out.ascent + static_cast<float>(li) * (out.line_height + style.line_spacing);
        for (std::size_t i = r.begin; i < r.end; ++i) {
            out.glyphs.push_back({colored.text[i], Vec2{x, y}, colored.colors[i]});
            x += adv(colored.text[i]);
        }
    }
    const float n = static_cast<float>(lines.size());
    // Centred and right-aligned text reports at least the full style width, since its glyphs are
    // placed within it. Spacing counts only between lines: three lines of 20 with spacing 2 are 64
    // high.
    out.size = Vec2{std::max(widest, style.align != HAlign::LEFT ? style.width : 0.0f),
                    n * out.line_height + std::max(0.0f, n - 1.0f) * style.line_spacing};
    return out;
}

// Returns a reference into the glyph map, which a later call may empty when the atlas starts over,
// so copy what is needed before asking for another glyph.
const GlyphImage& Font::glyph(char32_t code, int pixel_size, float outline_px) const {
    Impl& m = *_impl;
    pixel_size = std::clamp(pixel_size, 1, 1023);
    // Outlines are kept in quarter pixels, so nearly equal widths share one bitmap: 1.5 becomes 6.
    int outline_q = std::clamp(static_cast<int>(std::lround(outline_px * 4.0f)), 0, 0xFFFF);
    std::uint64_t key = glyph_key(code, pixel_size, outline_q);
    auto it = m.glyphs.find(key);
    if (it != m.glyphs.end()) return it->second;
    // Built aside and stored last: placing it may start the atlas over, which empties the map.
    GlyphImage g;
    m.set_size(static_cast<FT_F26Dot6>(pixel_size) * 64);
    FT_UInt index = FT_Get_Char_Index(m.face, code);
    // Embedded bitmaps are skipped because the stroker needs an outline. On failure an empty image
    // is cached, so a bad glyph is not loaded again on each draw.
    if (FT_Load_Glyph(m.face, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return m.glyphs[key] = g;
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(m.face->glyph, &glyph) != 0) return m.glyphs[key] = g;
    if (outline_q > 0 && glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        // The radius is in 1/64 pixel, so a quarter pixel is 16: outline_q 6 gives 96, which is
        // 1.5 pixels.
        FT_Stroker_Set(m.stroker, static_cast<FT_Fixed>(outline_q) * 16, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // The last argument frees the plain glyph and puts the stroked one in its place; the
        // bitmap conversion below does the same, so a single FT_Done_Glyph at the end is enough.
        FT_Glyph_Stroke(&glyph, m.stroker, 1);
    }
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        auto* bg = reinterpret_cast<FT_BitmapGlyph>(glyph);
        const FT_Bitmap& bm = bg->bitmap;
        int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
        int x = 0, y = 0;
        std::shared_ptr<Texture> page;
        // A space has no bitmap: it takes no atlas room and is cached without a page.
        if (w > 0 && h > 0 && m.place(w, h, x, y, page)) {
            // FreeType rows may be padded to a pitch wider than w, while write_coverage() takes no
            // stride, so the rows are packed tightly first.
            std::vector<std::uint8_t> rows(static_cast<std::size_t>(w) * h);
            for (int r = 0; r < h; ++r)
                std::copy_n(bm.buffer + static_cast<std::ptrdiff_t>(r) * bm.pitch, w, rows.data() + static_cast<std::size_t>(r) * w);
            page->write_coverage(x, y, w, h, rows.data());
            g.page = page;
            g.uv = Rect{{static_cast<float>(x) / PAGE_SIZE, static_cast<float>(y) / PAGE_SIZE},
                        {static_cast<float>(w) / PAGE_SIZE, static_cast<float>(h) / PAGE_SIZE}};
            // FreeType measures top upwards from the baseline, whereas y grows downwards here,
            // hence the minus sign.
            g.offset = Vec2{static_cast<float>(bg->left), -static_cast<float>(bg->top)};
            g.size = Vec2{static_cast<float>(w), static_cast<float>(h)};
        }
    }
    FT_Done_Glyph(glyph);
    return m.glyphs[key] = g;
}

// Counts the current atlas only: it never exceeds MAX_PAGES and falls back to 1 when the atlas
// starts over, even if older drawings still hold earlier pages.
std::size_t Font::atlas_pages() const { return _impl->pages.size(); }

} // namespace engine
