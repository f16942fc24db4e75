// Line breaking, markup and measuring of Chinese and Latin text.
#include "engine/text/font.h"
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Every character 10 px wide: a 50-px line holds five.
std::vector<std::string> wrap(const std::string& text, float width) {
    std::u32string s = utf8_decode(text);
    std::vector<std::string> out;
    for (const LineRange& r : wrap_lines(s, width, [](char32_t) { return 10.0f; }))
        out.push_back(utf8_encode(std::u32string_view(s).substr(r.begin, r.end - r.begin)));
    return out;
}

} // namespace

TEST(TextLayout, LineBreaks) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"一二三四五六七", 50, {"一二三四五", "六七"}},
        // Closing punctuation never starts a line: the character before it comes down too.
        {"一二三四五，六", 50, {"一二三四", "五，六"}},
        {"一二三四五。", 50, {"一二三四", "五。"}},
        {"一二三四」五", 50, {"一二三四」", "五"}},
        // Opening punctuation never ends a line.
        {"一二三四「五六", 50, {"一二三四", "「五六"}},
        {"一二三四（五", 50, {"一二三四", "（五"}},
        // Latin words break at spaces, which are dropped at the break.
        {"hello world again", 80, {"hello", "world", "again"}},
        {"hello world again", 120, {"hello world", "again"}},
        // Between Chinese and Latin a line may break without a space.
        {"我爱Paris城市", 50, {"我爱", "Paris", "城市"}},
        // A word longer than the line is cut between letters.
        {"abcdefghij", 50, {"abcde", "fghij"}},
        {"一二\n三", 50, {"一二", "三"}},
        {"", 50, {""}},
        {"一二三四五六七", 0, {"一二三四五六七"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        EXPECT_EQ(wrap(k.text, k.width), k.lines);
    }
}

TEST(TextLayout, CharacterCountIsInCodePoints) {
    EXPECT_EQ(char_count("abc"), 3);
    EXPECT_EQ(char_count("颜料"), 2);
    EXPECT_EQ(char_count("「红」a"), 4);
    EXPECT_EQ(char_count("\xE4\xBD"), 1); // a cut-off character counts once, as a replacement
}

TEST(TextLayout, ColorMarkupSpans) {
    const Color base{1, 1, 1, 1};
    ColoredText t = parse_color_markup("甲[color=#ff0000]乙[color=#00ff00]丙[/color]丁[/color]戊", base);
    EXPECT_EQ(utf8_encode(t.text), "甲乙丙丁戊");
    ASSERT_EQ(t.colors.size(), 5u);
    EXPECT_EQ(t.colors[0], base);
    EXPECT_EQ(t.colors[1], (Color{1, 0, 0, 1}));
    EXPECT_EQ(t.colors[2], (Color{0, 1, 0, 1}));
    EXPECT_EQ(t.colors[3], (Color{1, 0, 0, 1}));
    EXPECT_EQ(t.colors[4], base);
    // Tags that are not colour spans stay as written.
    EXPECT_EQ(strip_color_markup("[b]x[/color][color=nope]y"), "[b]x[/color][color=nope]y");
}

TEST(Font, MeasuresAndWrapsChineseWithTheDefaultFace) {
    std::shared_ptr<Font> font = Font::default_font();
    ASSERT_TRUE(font) << "no Chinese sans-serif face through fontconfig";
    // Chinese characters are one em wide.
    EXPECT_NEAR(font->measure("颜料颜料", 20.0f).x, 80.0f, 0.5f);
    EXPECT_GT(font->line_height(20.0f), 20.0f);
    TextStyle style;
    style.size = 20.0f;
    style.width = 50.0f;
    style.wrap = true;
    TextLayout lay = font->layout("红黄蓝红黄蓝", style);
    EXPECT_EQ(lay.line_widths.size(), 3u);
    style.align = HAlign::CENTER;
    style.width = 100.0f;
    style.wrap = false;
    lay = font->layout("红黄", style);
    ASSERT_EQ(lay.glyphs.size(), 2u);
    EXPECT_NEAR(lay.glyphs[0].pen.x, 30.0f, 0.5f);
    // A glyph is rasterised into the atlas on first use, outlined ones larger than plain ones.
    const GlyphImage& plain = font->glyph(U'蓝', 20);
    const GlyphImage& outlined = font->glyph(U'蓝', 20, 2.0f);
    ASSERT_TRUE(plain.page);
    EXPECT_GT(outlined.size.x, plain.size.x + 3.0f);
    EXPECT_FALSE(Font::load("/no/such/font.ttf"));
}

TEST(Font, AtlasStartsOverInsteadOfGrowingWithoutEnd) {
    std::shared_ptr<Font> font = Font::load("Noto Sans CJK SC");
    ASSERT_TRUE(font);
    std::size_t most = 0;
    for (int px = 100; px < 400; ++px) {
        const GlyphImage& g = font->glyph(U'永', px);
        ASSERT_TRUE(g.page) << px;
        most = std::max(most, font->atlas_pages());
    }
    EXPECT_GT(most, 1u);
    EXPECT_LE(most, 8u);
}
