/*
 * Places visible child widgets one after another along one axis and stretches them across the
 * other. Measuring and arranging use the same child list, so hidden or freeing children take
 * neither space nor a gap.
 */
#include "engine/ui/stack_box.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

std::vector<Widget*> laid_children(const Node& n) {
    std::vector<Widget*> out;
    for (const auto& c : n.children())
        if (auto* w = dynamic_cast<Widget*>(c.get()); w && w->visible && !w->is_freeing()) out.push_back(w);
    return out;
}

} // namespace

StackBox::StackBox(bool vertical, std::string name) : Widget(std::move(name)), _vertical(vertical) {
    mouse_mode = MouseMode::PASS;
}

Vec2 StackBox::content_min_size() const {
    float along = 0.0f, across = 0.0f;
    const std::vector<Widget*> kids = laid_children(*this);
    for (Widget* w : kids) {
        const Vec2 m = w->min_size();
        along += _vertical ? m.y : m.x;
        across = std::max(across, _vertical ? m.x : m.y);
    }
    // Gaps lie only between children; the check keeps the unsigned size() - 1 from wrapping around
    // when there are none.
    if (!kids.empty()) along += separation * static_cast<float>(kids.size() - 1);
    return _vertical ? Vec2{across, along} : Vec2{along, across};
}

void StackBox::arrange() {
    const std::vector<Widget*> kids = laid_children(*this);
    const Vec2 need = content_min_size();
    const float spare = _vertical ? size.y - need.y : size.x - need.x;
    const float k = alignment == Align::BEGIN ? 0.0f : alignment == Align::CENTER ? 0.5f : 1.0f;
    // Children of 20, 30 and 40 px with 8 px gaps need 106 px; in a 206 px box CENTER starts them
    // at 50. A run that is too long starts at 0 and overflows at the end.
    float at = std::max(spare, 0.0f) * k;
    for (Widget* w : kids) {
        const Vec2 m = w->min_size();
        if (_vertical) {
            fit_child(*w, Rect::from_xywh(0.0f, at, size.x, m.y));
            at += m.y + separation;
        } else {
            fit_child(*w, Rect::from_xywh(at, 0.0f, m.x, size.y));
            at += m.x + separation;
        }
    }
}

} // namespace engine
