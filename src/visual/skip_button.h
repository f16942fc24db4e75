#pragma once
// The paper "跳过" button in the top-right corner of a storybook scene: it reports a left click or
// a tap, paused or not, and keeps the press to itself (a touch control beneath never sees it), and
// shows the progress of a held skip key as an ink bar. Its owner decides what a press means.
#include <string>

#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/ui/widget.h"

namespace engine {
class Canvas;
class Label;
} // namespace engine

namespace game {

class SkipButton : public engine::Widget {
public:
    static constexpr engine::Color PAPER{0.93f, 0.91f, 0.87f, 0.85f};
    static constexpr engine::Color INK{0.16f, 0.14f, 0.16f, 1.0f};
    static constexpr const char* TEXT = "跳过";
    static constexpr float W = 150.0f;
    static constexpr float H = 44.0f;
    /// The button's left edge lies this far from the view's right edge; its top this far down.
    static constexpr float RIGHT_INSET = 174.0f;
    static constexpr float TOP = 22.0f;
    /// The label's box inside the button; the text is left-aligned in it, which sets it mid-button.
    static constexpr engine::Rect LABEL = engine::Rect::from_xywh(52.0f, 9.0f, 70.0f, 28.0f);
    static constexpr float FONT_SIZE = 22.0f;
    static constexpr float BAR_INSET = 3.0f;
    static constexpr float BAR_UP = 4.0f;
    static constexpr float BAR_W = 3.0f;

    SkipButton();
    ~SkipButton() override;

    /// Emitted once for every left press inside the button (on the press, not the release).
    engine::Signal<> pressed;

    /// 0..1, the held skip key's progress; clamped, a non-finite value reads 0.
    void set_progress(float p);
    float progress() const { return _progress; }
    /// The progress bar's length, px.
    float bar_length() const;
    engine::Label* label() const;

    /// Takes its place from the view's width and makes its label.
    void on_enter() override;
    /// Touches inside the button are its own: a fresh tap presses it, and that finger goes no further.
    void on_input(const engine::InputEvent& event) override;
    void on_widget_input(const engine::InputEvent& event) override;
    void draw(engine::Canvas& canvas) override;

private:
    float _progress = 0.0f;
    int _finger = -1; // the finger that went down on the button
    engine::Handle<engine::Label> _label;
};

} // namespace game
