#include "src/paint/paint_util.h"

#include "engine/core/node.h"
#include "engine/core/scene_tree.h"
#include "src/paint/paint_renderer.h"

namespace game {

PaintRenderer* PaintUtil::renderer_at(engine::SceneTree& tree, engine::Vec2 p) {
    PaintRenderer* first = nullptr;
    for (engine::Node* n : tree.group_members("paint")) {
        auto* r = dynamic_cast<PaintRenderer*>(n);
        if (!r) continue;
        if (!first) first = r;
        const PaintGrid* g = r->grid();
        if (!g || !(r->room_size.x > 0.0f) || !(r->room_size.y > 0.0f)) continue;
        // Half-open: a point on a room's right or bottom edge belongs to whatever lies beyond,
        // which in the escape corridor is the next segment.
        if (engine::Rect{g->origin, r->room_size}.has_point(p)) return r;
    }
    // Gutters between rooms fall to the first renderer, where the brush reaches only the cells
    // that lie inside its grid.
    return first;
}

engine::Node* PaintUtil::medium_at(engine::SceneTree& tree, engine::Vec2 p, const std::string& group) {
    for (engine::Node* n : tree.group_members(group)) {
        const auto* medium = dynamic_cast<const RoomMedium*>(n);
        if (medium && medium->room_rect().has_point(p)) return n;
    }
    return nullptr;
}

} // namespace game
