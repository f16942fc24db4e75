/*
 * Styles the engine's button as paper and draws it by hand from its current state. The constructor
 * sets size, font and colours and hooks the press signal; draw() then paints the box first and the
 * centred text over it.
 */
#include "src/ui/menu_button.h"

#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/render/canvas.h"
#include "engine/text/font.h"
#include "engine/ui/box_painter.h"
#include "src/audio/sfx.h"

namespace game {

MenuButton::MenuButton(std::string t, float width) : engine::Button(std::move(t), "MenuButton") {
    custom_min_size = {width, HEIGHT};
    font_size = FONT;
    padding = {12.0f, 6.0f};
    font_color = TEXT;
    font_hover_color = TEXT_HOVER;
    font_pressed_color = TEXT;
    font_focus_color = TEXT;
    // Connected during construction, ahead of any handler an owner can add. Outside a tree the
    // sound still plays and only the input step is skipped.
    pressed.connect(this, [this] {
        Sfx::play("paper_ui", 1.0f, -6.0f);
        // The click that pressed a button must not throw once the game runs again.
        if (tree()) tree()->service<engine::Input>().consume("throw");
    });
}

void MenuButton::draw(engine::Canvas& canvas) {
    const engine::ButtonState st = state();
    const bool focus = has_focus();
    engine::BoxStyle box;
    box.corner_radius = RADIUS;
    box.set_border_width(1.0f);
    box.border_color = EDGE;
    // Pressed wins over hover and focus, so a focused button still darkens when pushed.
    box.background = st == engine::ButtonState::PRESSED            ? FILL_PRESSED
                     : (st == engine::ButtonState::HOVER || focus) ? FILL_HOT
                                                                   : FILL;
    engine::draw_box(canvas, local_rect(), box);
    const std::shared_ptr<engine::Font> f = engine::UiTheme::font_or_default(font);
    // The box is already painted here, so a missing font or empty text leaves a blank button.
    if (!f || text.empty()) return;
    engine::TextStyle s;
    s.size = font_size;
    s.color = st == engine::ButtonState::HOVER ? font_hover_color : focus ? font_focus_color : font_color;
    s.align = engine::HAlign::CENTER;
    s.width = size.x;
    const float h = f->measure(text, s).y;
    const float sink = st == engine::ButtonState::PRESSED ? 1.0f : 0.0f;
    // Centring across comes from the style's width, so x stays 0. Text 18 px high in a 34-px
    // button starts at y = 8, or at 9 while pressed.
    canvas.text(*f, {0.0f, (size.y - h) * 0.5f + sink}, text, s);
}

} // namespace game
