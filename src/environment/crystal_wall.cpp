/*
 * Ages a solid block and watches the paint at its centre until one of the two ends it. Both
 * endings go through crack(), which works once and flips fixed_update() from ageing to a short
 * fade, after which the node frees itself. The renderer handle filled on entering serves the paint
 * checks.
 */
#include "src/environment/crystal_wall.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "src/paint/paint_renderer.h"
#include "src/paint/paint_util.h"
#include "src/visual/crystal_wall_skin.h"

namespace game {

CrystalWall::CrystalWall() : engine::StaticBody("CrystalWall") {
    collision_layer = 1;
    collision_mask = 0;
}

void CrystalWall::on_enter() {
    engine::StaticBody::on_enter();
    join_group("product");
    if (engine::SceneTree* t = tree()) _renderer = PaintUtil::renderer_at(*t, global_position());
    // The size is checked first so that entering the tree again adds no second shape.
    if (shape_count() == 0) add_rect({CELL, CELL});
    if (!find_child("CrystalWallSkin")) add_child(std::make_unique<CrystalWallSkin>());
}

void CrystalWall::fixed_update(double dt) {
    if (_shattered) {
        // At 60 steps a second each adds 0.05, so the fade takes about 20 steps.
        _shatter = std::min(1.0f, _shatter + SHATTER_RATE * static_cast<float>(dt));
        if (_shatter >= 1.0f && !is_freeing()) free_later();
        return;
    }
    _life += dt;
    _check += dt;
    if (_check >= CHECK_INTERVAL) {
        _check = 0.0;
        if (!_ground_holds()) {
            crack();
            return;
        }
    }
    if (_life >= LIFETIME) crack();
}

bool CrystalWall::_ground_holds() {
    // An empty handle is looked up again, since the renderer may not have been there on entering.
    if (!_renderer.get())
        if (engine::SceneTree* t = tree()) _renderer = PaintUtil::renderer_at(*t, global_position());
    const PaintRenderer* r = _renderer.get();
    // With no paint service at all it stands its full time.
    if (!r) return true;
    const PaintValue v = r->sample(global_position());
    // Channels are compared singly, not summed: red 0.3 with blue 0.4 counts as 0.4 and fails.
    return std::max({v.red, v.yellow, v.blue}) >= MIN_HOLD;
}

void CrystalWall::crack() {
    if (_shattered) return;
    _shattered = true;
    // Bodies pass through at once while it vanishes.
    collision_layer = 0;
    const engine::Vec2 at = global_position();
    char line[128];
    std::snprintf(line, sizeof line, "[结晶] 一堵结晶裂开了 @ (%d, %d)", static_cast<int>(at.x), static_cast<int>(at.y));
    engine::log_line(line);
}

} // namespace game
