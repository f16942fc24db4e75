/*
 * Reports the largest child minimum, then places each visible child widget on the same centre, so
 * several children overlap.
 */
#include "engine/ui/centered.h"

#include <algorithm>
#include <cmath>

namespace engine {

Centered::Centered(std::string name) : Widget(std::move(name)) {
    mouse_mode = MouseMode::PASS;
}

Vec2 Centered::content_min_size() const {
    Vec2 m;
    for (const auto& c : children())
        if (auto* w = dynamic_cast<const Widget*>(c.get()); w && w->visible) {
            const Vec2 cm = w->min_size();
            // The axes are taken separately: children of 100x20 and 40x60 need 100x60.
            m = {std::max(m.x, cm.x), std::max(m.y, cm.y)};
        }
    return m;
}

void Centered::arrange() {
    for (const auto& c : children())
        if (auto* w = dynamic_cast<Widget*>(c.get()); w && w->visible) {
            const Vec2 m = w->min_size();
            // Whole pixels, so text and hairlines inside stay sharp.
            const Vec2 at{std::floor((size.x - m.x) * 0.5f), std::floor((size.y - m.y) * 0.5f)};
            // A child larger than the box gets a negative offset and overflows both sides.
            fit_child(*w, {at, m});
        }
}

} // namespace engine
