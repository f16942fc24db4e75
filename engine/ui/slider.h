#pragma once
// A horizontal slider: a value in a range, in steps, set by dragging the grabber or, while it has
// focus, by the left and right arrows (or the d-pad).
#include "engine/core/signal.h"
#include "engine/math/color.h"
#include "engine/ui/ui_theme.h"
#include "engine/ui/widget.h"

namespace engine {

class Slider : public Widget {
public:
    explicit Slider(std::string name = "Slider");

    float min_value = 0.0f;
    float max_value = 1.0f;
    float step = 0.1f;         ///< values snap to min_value + k × step (0: no snapping; keys move by 1/20)
    float track_height = 8.0f; ///< px
    float grabber_radius = 11.0f; ///< px
    Color track_color = UiTheme::TRACK;
    Color fill_color = UiTheme::INK;
    Color grabber_color = UiTheme::CARD;
    Color grabber_border_color = UiTheme::INK;
    Color focus_color = UiTheme::ACCENT;

    /// Emitted with the new value whenever it changes.
    Signal<float> value_changed;

    float value() const { return _value; }
    /// Clamps `v` to the range and snaps it to the step; emits value_changed when that changes the value.
    void set_value(float v);
    /// The range's position of the value, 0..1.
    float ratio() const;

    Vec2 content_min_size() const override;
    void on_widget_input(const InputEvent& event) override;
    void draw(Canvas& canvas) override;

private:
    float key_step() const;
    void set_from_x(float x);

    float _value = 0.0f;
};

} // namespace engine
