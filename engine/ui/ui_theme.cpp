/*
 * Builds the default box styles as fresh values, so a control can alter its own copy without
 * touching another's. The button states start from button_normal(), so a change to its border or
 * corners reaches them all unless a state overrides it.
 */
#include "engine/ui/ui_theme.h"

#include "engine/text/font.h"

namespace engine {

BoxStyle UiTheme::panel() {
    BoxStyle s;
    s.background = CARD;
    s.set_border_width(3.0f);
    s.border_color = INK;
    s.corner_radius = 16.0f;
    s.shadow_size = 10.0f;
    s.shadow_color = SHADOW;
    s.shadow_offset = {4.0f, 7.0f};
    return s;
}

BoxStyle UiTheme::button_normal() {
    BoxStyle s;
    s.background = CARD;
    s.set_border_width(2.0f);
    s.border_color = INK;
    s.corner_radius = 10.0f;
    s.shadow_size = 3.0f;
    s.shadow_color = SHADOW;
    s.shadow_offset = {2.0f, 3.0f};
    return s;
}

BoxStyle UiTheme::button_hover() {
    BoxStyle s = button_normal();
    s.background = CARD_HOVER;
    // The shadow moves 1 px further out on each axis while its size stays the same.
    s.shadow_offset = {3.0f, 4.0f};
    return s;
}

BoxStyle UiTheme::button_pressed() {
    BoxStyle s = button_normal();
    s.background = CARD_PRESSED;
    // No shadow size while pressed; the border width stays, so the outline does not change
    // thickness between states.
    s.shadow_size = 0.0f;
    return s;
}

BoxStyle UiTheme::button_disabled() {
    BoxStyle s = button_normal();
    s.background = PAPER;
    s.border_color = INK_FADED;
    s.shadow_size = 0.0f;
    return s;
}

BoxStyle UiTheme::focus_ring(float corner_radius) {
    BoxStyle s;
    s.draw_center = false;
    s.set_border_width(3.0f);
    s.border_color = ACCENT;
    s.corner_radius = corner_radius;
    return s;
}

std::shared_ptr<Font> UiTheme::font_or_default(const std::shared_ptr<Font>& font) {
    // The result can still be null, so callers check it before measuring or drawing.
    return font ? font : Font::default_font();
}

} // namespace engine
