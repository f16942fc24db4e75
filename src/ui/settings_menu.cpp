/*
 * Lays out the settings column and draws its volume sliders, without applying a setting itself.
 * The constructor builds two volume rows, the frame-rate row and the back button, and keeps
 * borrowed pointers to the parts that the owner reads through the accessors. The value labels
 * start empty, so the owner has to fill them, with db_text for the levels, before they show
 * anything.
 */
#include "src/ui/settings_menu.h"

#include "engine/render/canvas.h"
#include "engine/ui/box_painter.h"
#include "engine/ui/centered.h"
#include "engine/ui/column.h"
#include "engine/ui/label.h"
#include "engine/ui/row.h"
#include "src/ui/menu_button.h"

#include <cmath>
#include <cstdio>

namespace game {

using engine::Rect;

VolumeSlider::VolumeSlider() : engine::Slider("VolumeSlider") {
    min_value = SettingsMenu::VOL_MIN_DB;
    max_value = SettingsMenu::VOL_MAX_DB;
    step = 1.0f;
    grabber_radius = 6.0f;
    custom_min_size = SIZE;
}

void VolumeSlider::draw(engine::Canvas& canvas) {
    // The grabber's centre stays one radius inside both ends: at width 200 and radius 6 it runs
    // from 6 to 194, and a ratio of 0.5 puts it at 100. The max keeps x1 from falling below x0 on
    // a very narrow slider.
    const float x0 = grabber_radius, x1 = std::max(x0, size.x - grabber_radius);
    const float gx = x0 + (x1 - x0) * ratio();
    engine::BoxStyle groove;
    groove.background = GROOVE;
    groove.corner_radius = 4.0f;
    // Five px are left free above and below, so at height 26 the groove is 16 high and the 24-px
    // grabber stands out over it.
    const Rect track = Rect::from_xywh(0.0f, 5.0f, size.x, size.y - 10.0f);
    engine::draw_box(canvas, track, groove);
    engine::BoxStyle filled = groove;
    filled.background = FILLED;
    if (gx > 1.0f) engine::draw_box(canvas, Rect::from_xywh(0.0f, 5.0f, gx, size.y - 10.0f), filled);
    if (has_focus()) {
        engine::BoxStyle ring;
        ring.draw_center = false;
        ring.set_border_width(2.0f);
        ring.border_color = FOCUS;
        // The ring lies 3 px outside the groove, whose corners have radius 4, so 7 keeps the two
        // curves parallel.
        ring.corner_radius = 7.0f;
        engine::draw_box(canvas, track.grow(3.0f), ring);
    }
    engine::BoxStyle grab;
    grab.background = GRABBER;
    grab.corner_radius = 3.0f;
    engine::draw_box(canvas, Rect::from_xywh(gx - 6.0f, 1.0f, 12.0f, size.y - 2.0f), grab);
}

// Truncation goes toward zero: -12.7 gives "-12 dB" and -0.5 gives "0 dB", with no minus sign
// because the value is an int by then. The buffer has room for the longest 32-bit int.
std::string SettingsMenu::db_text(float db) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%d dB", static_cast<int>(std::trunc(db)));
    return buf;
}

SettingsMenu::SettingsMenu() : MenuLayer("SettingsMenu", DIM, GAP, false) {
    engine::Label* title = add_label("设置", 28.0f, TEXT);
    title->h_align = engine::HAlign::CENTER;
    // The names follow the order of the Row enum, since the same index fills _sliders and _values;
    // a new row needs its name at the matching place.
    const std::array<const char*, ROW_COUNT> names{"音效", "音乐"};
    for (int i = 0; i < ROW_COUNT; ++i) {
        auto* row = column()->add_child(std::make_unique<engine::Row>("VolumeRow"));
        row->mouse_mode = engine::MouseMode::IGNORE;
        row->separation = 10.0f;
        engine::Label* name = add_label(names[static_cast<size_t>(i)], 15.0f, TEXT, row);
        // A fixed name width, repeated in the frame-rate row, makes the controls of all three rows
        // start at the same x.
        name->custom_min_size = {52.0f, 0.0f};
        name->v_align = engine::Align::CENTER;
        _sliders[static_cast<size_t>(i)] = row->add_child(std::make_unique<VolumeSlider>());
        engine::Label* value = add_label("", 14.0f, TEXT, row);
        value->custom_min_size = {64.0f, 0.0f};
        value->h_align = engine::HAlign::CENTER;
        value->v_align = engine::Align::CENTER;
        _values[static_cast<size_t>(i)] = value;
    }
    auto* fps = column()->add_child(std::make_unique<engine::Row>("FpsRow"));
    fps->mouse_mode = engine::MouseMode::IGNORE;
    fps->separation = 10.0f;
    engine::Label* name = add_label("帧率", 15.0f, TEXT, fps);
    name->custom_min_size = {52.0f, 0.0f};
    name->v_align = engine::Align::CENTER;
    _down = fps->add_child(std::make_unique<MenuButton>("－", 48.0f));
    _fps = add_label("", 14.0f, TEXT, fps);
    _fps->custom_min_size = {70.0f, 0.0f};
    _fps->h_align = engine::HAlign::CENTER;
    _fps->v_align = engine::Align::CENTER;
    _up = fps->add_child(std::make_unique<MenuButton>("＋", 48.0f));
    auto* holder = column()->add_child(std::make_unique<engine::Centered>("BackHolder"));
    holder->mouse_mode = engine::MouseMode::IGNORE;
    _back = holder->add_child(std::make_unique<MenuButton>("返回（Esc）"));
}

} // namespace game
