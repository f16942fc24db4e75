// A sample menu drawn for real under the offscreen driver: a titled panel with rich text, three
// buttons (one focused) and a slider. The screenshot is saved as test-output/ui_panel.png and
// checked by properties: the focus ring shows on the focused button alone, and the panel's
// corners are rounded.
#include "engine/core/scene_tree.h"
#include "engine/render/screen_layer.h"
#include "engine/ui/button.h"
#include "engine/ui/centered.h"
#include "engine/ui/column.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/row.h"
#include "engine/ui/slider.h"
#include "tests/support/render_fixture.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

class UiPanelRender : public test_support::RenderFixture {};

bool near(Color a, Color b, float eps) {
    return std::fabs(a.r - b.r) < eps && std::fabs(a.g - b.g) < eps && std::fabs(a.b - b.b) < eps;
}

// Pixels of the accent colour along the gap around a widget's rect.
int ring_pixels(const Image& img, const Rect& r) {
    int n = 0;
    const int y = static_cast<int>(r.center().y);
    for (int x = static_cast<int>(r.position.x) - 8; x < static_cast<int>(r.position.x); ++x)
        if (near(img.get_pixel(x, y), UiTheme::ACCENT, 0.12f)) ++n;
    return n;
}

TEST_F(UiPanelRender, SamplePanel) {
    SceneTree tree;
    auto* layer = tree.root()->add_child(std::make_unique<ScreenLayer>(10));
    auto* center = layer->add_child(std::make_unique<Centered>());
    center->size = {1280.0f, 720.0f};
    auto* panel = center->add_child(std::make_unique<Panel>());
    panel->margin_left = panel->margin_right = 44.0f;
    panel->margin_top = 30.0f;
    panel->margin_bottom = 36.0f;
    auto* col = panel->add_child(std::make_unique<Column>());
    col->separation = 14.0f;

    auto* title = col->add_child(std::make_unique<Label>("暂停"));
    title->font_size = 52.0f;
    title->color = UiTheme::CARD;
    title->outline_size = 5.0f;
    title->outline_color = UiTheme::INK;
    title->h_align = HAlign::CENTER;

    auto* note = col->add_child(std::make_unique<RichText>(
        "把[color=#c83a33]红色[/color]颜料泼在地上，它会慢慢散开；遇到[color=#3060b0]蓝色[/"
        "color]会变成紫色。"));
    note->font_size = 20.0f;
    note->line_spacing = 4.0f;
    note->custom_min_size = {360.0f, 0.0f};

    Button* buttons[3];
    const char* names[3] = {"继续", "设置", "返回标题"};
    for (int i = 0; i < 3; ++i) {
        buttons[i] = col->add_child(std::make_unique<Button>(names[i]));
        buttons[i]->custom_min_size = {0.0f, 54.0f};
    }

    auto* row = col->add_child(std::make_unique<Row>());
    row->separation = 16.0f;
    auto* music = row->add_child(std::make_unique<Label>("音乐"));
    music->v_align = Align::CENTER;
    auto* slider = row->add_child(std::make_unique<Slider>());
    slider->custom_min_size = {300.0f, 0.0f};
    slider->set_value(0.7f);

    tree.advance(0.0); // lays the panel out
    ASSERT_TRUE(buttons[1]->take_focus());

    const Image img = render(tree);
    ASSERT_EQ(img.width(), 1280);
    ASSERT_TRUE(img.save_png(test_env::output_path("ui_panel.png")));

    auto global = [](const Widget* w) { return w->global_transform().xform(w->local_rect()); };
    EXPECT_GT(ring_pixels(img, global(buttons[1])), 0);
    EXPECT_EQ(ring_pixels(img, global(buttons[0])), 0);
    EXPECT_EQ(ring_pixels(img, global(buttons[2])), 0);

    // The panel's corner pixel lies outside the rounding; the middle of its top edge is ink.
    const Rect p = global(panel);
    EXPECT_FALSE(near(img.get_pixel(static_cast<int>(p.position.x) + 1, static_cast<int>(p.position.y) + 1),
                      UiTheme::INK, 0.2f));
    EXPECT_TRUE(near(img.get_pixel(static_cast<int>(p.center().x), static_cast<int>(p.position.y) + 1),
                     UiTheme::INK, 0.1f));
}

} // namespace
