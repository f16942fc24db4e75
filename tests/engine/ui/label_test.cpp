// Labels: a Chinese line measured with wrapping, and clipping to the rect.
#include "engine/render/canvas.h"
#include "engine/text/font.h"
#include "engine/ui/label.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

TEST(UiLabel, AChineseLineWrapsToTheWidthAndMeasuresItsLines) {
    std::shared_ptr<Font> font = Font::default_font();
    ASSERT_TRUE(font);
    // No punctuation, so every line holds as many characters as fit.
    const std::string text = "纸上的颜色会慢慢散开然后褪去只留下淡淡的痕迹";
    const int chars = char_count(text);
    Label label(text);
    label.font_size = 20.0f;
    label.line_spacing = 4.0f;
    const float one_line = font->line_height(20.0f);
    const float advance = font->advance(U'纸', 20.0f);
    ASSERT_GT(advance, 0.0f);

    struct Case {
        float width;
        bool wrap;
    };
    for (const Case c : {Case{0.0f, false}, Case{200.0f, true}, Case{130.0f, true}}) {
        SCOPED_TRACE(c.width);
        label.autowrap = c.wrap;
        label.custom_min_size = {c.width, 0.0f};
        const int per_line = c.wrap ? static_cast<int>(std::floor(c.width / advance)) : chars;
        const int lines = (chars + per_line - 1) / per_line;
        const Vec2 m = label.min_size();
        EXPECT_NEAR(m.y, lines * one_line + (lines - 1) * 4.0f, 0.5f);
        EXPECT_NEAR(m.x, std::max(c.width, per_line * advance), 0.5f);
    }
    // An outline adds its width on every side.
    label.outline_size = 3.0f;
    label.autowrap = false;
    label.custom_min_size = {};
    EXPECT_NEAR(label.min_size().x, chars * advance + 6.0f, 0.5f);
}

TEST(UiLabel, AClippedLabelDrawsOnlyInsideItsRect) {
    Label label("一行放不下的很长很长的说明文字");
    label.set_rect(Rect::from_xywh(40, 30, 80, 40));
    EXPECT_GT(label.min_size().x, 80.0f);
    label.clip = true;
    EXPECT_EQ(label.min_size().x, 0.0f); // a clipped label asks for no width
    label.layout();
    EXPECT_EQ(label.size, Vec2(80.0f, 40.0f)); // and keeps the one it has

    Canvas canvas;
    const Affine2 to_target = Affine2::from_translation({100, 200}) * label.local_transform();
    canvas.begin_item(&label, to_target, Color::white(), nullptr);
    label.draw(canvas);
    int texts = 0;
    for (const DrawCommand& cmd : canvas.commands()) {
        if (cmd.kind != DrawKind::TEXT) continue;
        ++texts;
        ASSERT_TRUE(cmd.clip.has_value());
        EXPECT_EQ(*cmd.clip, Rect::from_xywh(140, 230, 80, 40));
    }
    EXPECT_GT(texts, 0);
    canvas.reset_clip();
    canvas.rect(Rect::from_xywh(0, 0, 10, 10), Color::white()); // the clip ends with the label's text
    EXPECT_FALSE(canvas.commands().back().clip.has_value());
}

} // namespace
