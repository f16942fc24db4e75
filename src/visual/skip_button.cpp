/*
 * Presses arrive by two paths: on_widget_input takes mouse buttons, on_input takes touches and
 * drags. Both end in the pressed signal, and the emulated flag keeps one mouse click from emitting
 * it twice. A finger that lands on the button is remembered until its lift, and its events are
 * consumed all that time. The progress value only feeds the bar in draw and never emits a press.
 */
#include "src/visual/skip_button.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/render/viewport.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"

namespace game {

using engine::InputEvent;
using engine::InputEventKind;
using engine::Vec2;

SkipButton::SkipButton() : engine::Widget("SkipButton") {
    mouse_mode = engine::MouseMode::BLOCK;
    set_pause_rule(engine::PauseRule::Always); // a storybook scene may hold the game paused
    size = {W, H};
}

SkipButton::~SkipButton() = default;

void SkipButton::on_enter() {
    engine::Widget::on_enter();
    const float view_w = tree()->service<engine::Viewport>().view_rect().size.x;
    // In a view 1280 px wide the button spans x 1106 to 1256, leaving 24 px at the right edge.
    set_rect(engine::Rect::from_xywh(view_w - RIGHT_INSET, TOP, W, H));
    // Entering the tree again renews the place but keeps the label made the first time.
    if (_label.get()) return;
    auto label = std::make_unique<engine::Label>(TEXT, "Label");
    label->font_size = FONT_SIZE;
    label->color = INK;
    label->h_align = engine::HAlign::LEFT;
    label->v_align = engine::Align::CENTER;
    label->mouse_mode = engine::MouseMode::IGNORE;
    label->set_rect(LABEL);
    _label = add_child(std::move(label));
}

engine::Label* SkipButton::label() const {
    return _label.get();
}

void SkipButton::set_progress(float p) {
    // The finite test comes first because std::clamp would let a NaN through.
    _progress = std::isfinite(p) ? std::clamp(p, 0.0f, 1.0f) : 0.0f;
}

float SkipButton::bar_length() const {
    // A full bar is 150 - 2 * 3 = 144 px, and half progress gives 72.
    return (W - 2.0f * BAR_INSET) * _progress;
}

void SkipButton::on_input(const InputEvent& e) {
    if (e.kind != InputEventKind::TOUCH && e.kind != InputEventKind::DRAG) return;
    engine::SceneTree* t = tree();
    if (!t) return;
    if (e.kind == InputEventKind::TOUCH && e.pressed) {
        const auto hits = t->service<engine::Gui>().widgets_at(e.position);
        // Only the front widget under the point takes the touch, so one lying over the button
        // keeps its own.
        if (hits.empty() || hits.front() != this) return;
        // Stored for an emulated touch as well, so that its drags and lift are consumed too.
        _finger = e.finger;
        // A touch made from the mouse follows the mouse press, which has pressed the button
        // already; it is only kept from the touch controls.
        const bool from_mouse = e.emulated;
        t->consume_input();
        if (!from_mouse) pressed.emit();
        return;
    }
    // The second test matters while no finger is held: an event numbered -1 would otherwise match
    // the idle value.
    if (e.finger != _finger || _finger < 0) return;
    if (e.kind == InputEventKind::TOUCH) _finger = -1; // its lift
    t->consume_input();
}

void SkipButton::on_widget_input(const InputEvent& e) {
    if (e.kind != InputEventKind::MOUSE_BUTTON) return;
    // Every mouse button event is accepted here, releases and other buttons included, though only
    // a left press emits.
    accept_event();
    if (e.pressed && e.button == engine::MouseButton::LEFT) pressed.emit();
}

void SkipButton::draw(engine::Canvas& canvas) {
    const engine::Rect box = local_rect();
    canvas.rect(box, PAPER);
    canvas.rect(box, INK, false, 2.0f);
    if (_progress > 0.0f) {
        const float y = H - BAR_UP;
        canvas.line({BAR_INSET, y}, {BAR_INSET + bar_length(), y}, INK, BAR_W);
    }
}

} // namespace game
