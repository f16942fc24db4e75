/*
 * Tracks a click from press to release and draws the button to match. Accepting the left press
 * makes Gui hold the button, so the release reaches it even when the pointer has left. Mouse and
 * "ui_accept" both end in press(), the one place that emits the signal. draw() reads state()
 * afresh, so no look is stored.
 */
#include "engine/ui/button.h"

#include "engine/render/canvas.h"
#include "engine/text/font.h"
#include "engine/ui/box_painter.h"

namespace engine {

Button::Button(std::string t, std::string name) : Widget(std::move(name)), text(std::move(t)) {
    focusable = true;
}

bool Button::press() {
    // Also covers a button disabled between the mouse press and its release.
    if (is_disabled()) return false;
    pressed.emit();
    return true;
}

ButtonState Button::state() const {
    if (is_disabled()) return ButtonState::DISABLED;
    // Gui can drop its hold without sending a release, so _down alone is not enough. A held button
    // with the pointer outside shows HOVER, since releasing there does not press it.
    if (_down && is_held()) return is_hovered() ? ButtonState::PRESSED : ButtonState::HOVER;
    if (is_hovered()) return ButtonState::HOVER;
    return ButtonState::NORMAL;
}

Vec2 Button::content_min_size() const {
    const std::shared_ptr<Font> f = UiTheme::font_or_default(font);
    const Vec2 text_size = f ? f->measure(text, font_size) : Vec2{};
    return text_size + padding * 2.0f;
}

void Button::on_widget_input(const InputEvent& e) {
    if (e.kind == InputEventKind::MOUSE_BUTTON && e.button == MouseButton::LEFT) {
        if (e.pressed) {
            if (is_disabled()) return;
            _down = true;
            accept_event();
        } else if (_down) {
            // Cleared before press(), so listeners do not see the click as still down. The
            // position is already local, as local_rect() expects.
            _down = false;
            accept_event();
            if (local_rect().has_point(e.position)) press();
        }
        return;
    }
    if (e.is_action_pressed("ui_accept")) {
        accept_event();
        press();
    }
}

void Button::draw(Canvas& canvas) {
    const ButtonState st = state();
    const BoxStyle* box = &style_normal;
    Color ink = font_color;
    switch (st) {
    case ButtonState::NORMAL:
        break;
    case ButtonState::HOVER:
        box = &style_hover;
        ink = font_hover_color;
        break;
    case ButtonState::PRESSED:
        box = &style_pressed;
        ink = font_pressed_color;
        break;
    case ButtonState::DISABLED:
        box = &style_disabled;
        ink = font_disabled_color;
        break;
    }
    const bool focus = has_focus();
    // Focus replaces the ink of the normal and hover looks only; pressed and disabled keep theirs.
    if (focus && st != ButtonState::PRESSED && st != ButtonState::DISABLED) ink = font_focus_color;
    draw_box(canvas, local_rect(), *box);
    if (focus) draw_box(canvas, local_rect().grow(UiTheme::FOCUS_GAP), style_focus);

    const std::shared_ptr<Font> f = UiTheme::font_or_default(font);
    if (!f || text.empty()) return;
    TextStyle s;
    s.size = font_size;
    s.color = ink;
    s.align = HAlign::CENTER;
    s.width = size.x;
    // Centres the text by its measured height: a 44 px box with 24 px text starts it at y = 10.
    const float h = f->measure(text, s).y;
    // Pressed text sinks a pixel into the paper.
    const float sink = st == ButtonState::PRESSED ? 1.0f : 0.0f;
    canvas.text(*f, {0.0f, (size.y - h) * 0.5f + sink}, text, s);
}

} // namespace engine
