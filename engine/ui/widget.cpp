/*
 * Gives controls their geometry, layout pass and focus queries. Layout runs from parent to child:
 * a widget settles its own size, places its children, then lets each lay out inside the rectangle
 * it was given. Focus, hover and the held press live in the tree's Gui as handles, and the queries
 * here compare those with this widget.
 */
#include "engine/ui/widget.h"

#include "engine/core/scene_tree.h"
#include "engine/ui/gui.h"

#include <algorithm>

namespace engine {

Widget::Widget(std::string name) : Drawable(std::move(name)) {}

Affine2 Widget::local_transform() const {
    // The pivot stays put under scale and rotation: at position (100, 50) with pivot (10, 10) and
    // scale 2, it maps to (110, 60) and the local origin to (90, 40).
    return Affine2::from_trs(position + pivot, rotation, scale) * Affine2::from_translation(-pivot);
}

void Widget::on_enter() {
    tree()->service<Gui>();
}

void Widget::set_rect(const Rect& r) {
    position = r.position;
    size = r.size;
}

Vec2 Widget::min_size() const {
    const Vec2 c = content_min_size();
    return {std::max(custom_min_size.x, c.x), std::max(custom_min_size.y, c.y)};
}

void Widget::layout() {
    const Vec2 m = min_size();
    // Size only grows here; a widget whose content shrinks keeps its size until a container or
    // caller sets a smaller one.
    size = {std::max(size.x, m.x), std::max(size.y, m.y)};
    arrange();
    for (const auto& c : children())
        if (auto* w = dynamic_cast<Widget*>(c.get()); w && !w->is_freeing()) w->layout();
}

void Widget::set_disabled(bool disabled) {
    _disabled = disabled;
    // Enabling the widget again does not bring its focus back.
    if (disabled) release_focus();
}

bool Widget::can_take_focus() const {
    return focusable && !_disabled && tree() && !is_freeing() && is_visible_in_tree() && can_run();
}

bool Widget::take_focus() {
    if (!can_take_focus()) return false;
    return tree()->service<Gui>().set_focus(this);
}

void Widget::release_focus() {
    if (!tree()) return;
    if (Gui* gui = tree()->find_service<Gui>(); gui && gui->_focus.get() == this) gui->_focus.reset();
}

bool Widget::has_focus() const {
    // Eligibility is checked again because a widget hidden while focused may still be in the Gui's
    // handle.
    if (!tree() || !can_take_focus()) return false;
    const Gui* gui = tree()->find_service<Gui>();
    return gui && gui->_focus.get() == this;
}

bool Widget::is_hovered() const {
    if (!tree()) return false;
    const Gui* gui = tree()->find_service<Gui>();
    return gui && gui->_hover.get() == this;
}

bool Widget::is_held() const {
    if (!tree()) return false;
    const Gui* gui = tree()->find_service<Gui>();
    return gui && gui->_held.get() == this;
}

void Widget::accept_event() {
    if (tree()) tree()->service<Gui>().accept_event();
}

void Widget::fit_child(Widget& child, const Rect& r) {
    const Vec2 m = child.min_size();
    child.position = r.position;
    child.size = {std::max(r.size.x, m.x), std::max(r.size.y, m.y)};
}

} // namespace engine
