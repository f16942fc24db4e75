// Nested containers: where every widget lands and how large it is.
#include "engine/ui/centered.h"
#include "engine/ui/column.h"
#include "engine/ui/panel.h"
#include "engine/ui/row.h"
#include "tests/engine/ui/ui_scene.h"

#include <gtest/gtest.h>

#include <map>

using namespace engine;

namespace {

// The size given is a minimum, which the container may stretch. The parent owns the widget; the
// returned pointer is borrowed.
Widget* sized(Node* parent, const char* name, float w, float h) {
    auto* x = parent->add_child(std::make_unique<Widget>(name));
    x->custom_min_size = {w, h};
    return x;
}

TEST(UiLayout, NestedContainersPlaceAndSizeEveryWidget) {
    ui_test::UiScene s;
    auto* center = s.add(std::make_unique<Centered>("center"));
    center->size = {1280.0f, 720.0f};
    auto* panel = center->add_child(std::make_unique<Panel>("panel"));
    panel->set_margins(20.0f);
    auto* column = panel->add_child(std::make_unique<Column>("column"));
    column->separation = 10.0f;
    auto* row = column->add_child(std::make_unique<Row>("row"));
    row->separation = 6.0f;
    row->alignment = Align::END;
    row->custom_min_size = {300.0f, 0.0f};
    sized(row, "a", 50, 30);
    sized(row, "b", 70, 40);
    // It stays a child and keeps index 1, so "c" is column->child(2) below.
    sized(column, "hidden", 500, 500)->visible = false; // takes no room
    sized(column, "c", 100, 20);
    auto* middle = column->add_child(std::make_unique<Column>("middle"));
    middle->alignment = Align::CENTER;
    middle->custom_min_size = {0.0f, 200.0f};
    sized(middle, "d", 40, 20);
    sized(middle, "e", 60, 20);
    // Runs the layout, so the rects must be read after this.
    s.tree.advance(0.0);

    struct Case {
        Widget* w;
        Rect expected; // global, in layer space
    };
    // The column is 300 wide from the row and 40 + 10 + 20 + 10 + 200 = 280 high. Margins of 20
    // make the panel 340x320, centred at x (1280 - 340) / 2 = 470 and y (720 - 320) / 2 = 200. In
    // the row, a and b take 50 + 6 + 70 = 126 of 300, so END starts a at 490 + 174 = 664. In
    // middle, the default separation puts d and e 8 apart: they use 48 of 200, and d starts at 300
    // + 76 = 376.
    const Case cases[] = {
        {panel, Rect::from_xywh(470, 200, 340, 320)},
        {column, Rect::from_xywh(490, 220, 300, 280)},
        {row, Rect::from_xywh(490, 220, 300, 40)},
        {static_cast<Widget*>(row->child(0)), Rect::from_xywh(664, 220, 50, 40)},
        {static_cast<Widget*>(row->child(1)), Rect::from_xywh(720, 220, 70, 40)},
        {static_cast<Widget*>(column->child(2)), Rect::from_xywh(490, 270, 300, 20)},
        {middle, Rect::from_xywh(490, 300, 300, 200)},
        {static_cast<Widget*>(middle->child(0)), Rect::from_xywh(490, 376, 300, 20)},
        {static_cast<Widget*>(middle->child(1)), Rect::from_xywh(490, 404, 300, 20)},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.w, nullptr);
        const Rect got = c.w->global_transform().xform(c.w->local_rect());
        EXPECT_EQ(got, c.expected) << c.w->name() << " at " << got.position.x << "," << got.position.y
                                   << " size " << got.size.x << "x" << got.size.y;
    }
}

} // namespace
