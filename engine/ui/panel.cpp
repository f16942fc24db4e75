/*
 * Stacks its visible child widgets in one shared content area, so the minimum size follows the
 * largest child on each axis, not their sum.
 */
#include "engine/ui/panel.h"

#include "engine/render/canvas.h"
#include "engine/ui/box_painter.h"

#include <algorithm>

namespace engine {

Panel::Panel(std::string name) : Widget(std::move(name)) {}

Rect Panel::content_rect() const {
    // Margins wider than the panel give an empty area, not a negative size.
    return Rect::from_xywh(margin_left, margin_top, std::max(0.0f, size.x - margin_left - margin_right),
                           std::max(0.0f, size.y - margin_top - margin_bottom));
}

Vec2 Panel::content_min_size() const {
    Vec2 m;
    for (const auto& c : children())
        if (auto* w = dynamic_cast<const Widget*>(c.get()); w && w->visible) {
            const Vec2 cm = w->min_size();
            // Each axis is taken separately: children of 100 × 20 and 40 × 60 need 100 × 60 before
            // margins.
            m = {std::max(m.x, cm.x), std::max(m.y, cm.y)};
        }
    return m + Vec2{margin_left + margin_right, margin_top + margin_bottom};
}

void Panel::arrange() {
    const Rect r = content_rect();
    for (const auto& c : children())
        if (auto* w = dynamic_cast<Widget*>(c.get()); w && w->visible) fit_child(*w, r);
}

void Panel::draw(Canvas& canvas) {
    draw_box(canvas, local_rect(), style);
}

} // namespace engine
