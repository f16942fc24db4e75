#pragma once
// A push button: a line of text on a box whose style and text colour follow the state (normal,
// hover, pressed, focus, disabled). Pressed by a left click released over it, or by "ui_accept"
// while it has focus.
#include "engine/core/signal.h"
#include "engine/math/color.h"
#include "engine/render/box_style.h"
#include "engine/ui/ui_theme.h"
#include "engine/ui/widget.h"

#include <memory>
#include <string>

namespace engine {

class Font;

/// The look a button is drawn in.
enum class ButtonState { NORMAL, HOVER, PRESSED, DISABLED };

class Button : public Widget {
public:
    explicit Button(std::string text = {}, std::string name = "Button");

    std::string text;
    std::shared_ptr<Font> font;                  ///< nullptr: the default face
    float font_size = UiTheme::BUTTON_FONT_SIZE; ///< px
    Vec2 padding{28.0f, 10.0f};                  ///< px between the text and the box edge, per side

    BoxStyle style_normal = UiTheme::button_normal();
    BoxStyle style_hover = UiTheme::button_hover();
    BoxStyle style_pressed = UiTheme::button_pressed();
    BoxStyle style_disabled = UiTheme::button_disabled();
    BoxStyle style_focus =
        UiTheme::focus_ring(15.0f); ///< drawn over the state's box, FOCUS_GAP px outside it
    Color font_color = UiTheme::INK;
    Color font_hover_color = UiTheme::INK;
    Color font_pressed_color = UiTheme::INK;
    Color font_focus_color = UiTheme::ACCENT;
    Color font_disabled_color = UiTheme::INK_FADED;

    /// Emitted when the button is pressed (never while disabled).
    Signal<> pressed;

    /// Presses the button as a click would: emits `pressed` unless disabled. False when disabled.
    bool press();
    /// The state the box is drawn in now.
    ButtonState state() const;

    /// The text's size plus the padding.
    Vec2 content_min_size() const override;
    void on_widget_input(const InputEvent& event) override;
    void draw(Canvas& canvas) override;

private:
    bool _down = false; // a left press began on the button and has not been released
};

} // namespace engine
