/*
 * Checks the text shown on entering and on clearing a page. Fifteen pairs of lines serve page
 * numbers of any size by wrapping around, and the lines a chapter shows are measured with the
 * default font to make sure they fit the room's width.
 */
#include "src/game/page_story.h"

#include "engine/text/font.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

namespace game {
namespace {

TEST(PageStoryTest, LinesWrapEveryFifteenPages) {
    const char* headings[] = {"第一页：",   "第二页：",   "第三页：",   "第四页：",   "第五页：",
                              "第六页：",   "第七页：",   "第八页：",   "第九页：",   "第十页：",
                              "第十一页：", "第十二页：", "第十三页：", "第十四页：", "第十五页："};
    std::set<std::string_view> lines;
    for (int p = 1; p <= 15; ++p) {
        SCOPED_TRACE(p);
        // rfind with position 0 looks only at the start, so 0 means the line begins with its
        // page's heading.
        EXPECT_EQ(PageStory::enter(p).rfind(headings[p - 1], 0), 0u);
        EXPECT_EQ(PageStory::clear(p).find("页："), std::string_view::npos);
        EXPECT_GT(PageStory::clear(p).size(), 0u);
        // insert reports false for a repeated text, so all thirty lines must differ.
        EXPECT_TRUE(lines.insert(PageStory::enter(p)).second);
        EXPECT_TRUE(lines.insert(PageStory::clear(p)).second);
        // p - 15 runs from -14 to 0. The remainder of a negative number is negative in C++, so the
        // wrap has to correct it: -1 stands for page 14.
        for (int wrap : {p + 15, p - 15, p + 300})
            EXPECT_EQ(PageStory::enter(wrap), PageStory::enter(p)) << wrap;
    }
    EXPECT_EQ(PageStory::enter(16), PageStory::enter(1));
    EXPECT_EQ(PageStory::clear(0), PageStory::clear(15));
    EXPECT_EQ(PageStory::clear(-1), PageStory::clear(14));
    // Subtracting 1 from INT_MIN before taking the remainder would overflow.
    EXPECT_FALSE(PageStory::enter(INT_MIN).empty());
    EXPECT_FALSE(PageStory::clear(INT_MAX).empty());
}

// The lines a chapter shows (the enter line of its first page, the clear line of its boss page)
// fit one banner line across the room at the banner's sizes.
TEST(PageStoryTest, ShownLinesFitOneBannerLine) {
    std::shared_ptr<engine::Font> font = engine::Font::default_font();
    ASSERT_NE(font, nullptr);
    constexpr float ROOM_W = 1152.0f;
    for (int first : {1, 4, 7, 10, 13}) {
        EXPECT_LT(font->measure(PageStory::enter(first), 24.0f).x, ROOM_W) << PageStory::enter(first);
        EXPECT_LT(font->measure(PageStory::clear(first + 2), 26.0f).x, ROOM_W) << PageStory::clear(first + 2);
    }
}

} // namespace
} // namespace game
