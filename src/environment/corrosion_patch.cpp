/*
 * Erases paint under a disc when placed and again after each growth step. The timer in
 * fixed_update leads to _grow, which may hold back, and otherwise widens the radius and calls
 * _kill over the whole new disc.
 */
#include "src/environment/corrosion_patch.h"

#include <memory>

#include "engine/core/scene_tree.h"
#include "src/paint/paint_renderer.h"
#include "src/paint/paint_util.h"
#include "src/player/player.h"
#include "src/visual/corrosion_patch_skin.h"

namespace game {

CorrosionPatch::CorrosionPatch() : engine::PlacedNode("CorrosionPatch") {}

void CorrosionPatch::on_enter() {
    join_group("corrosion");
    join_group("product");
    // Entering the tree again must not add a second skin or take a grown radius as the base.
    if (_placed) return;
    _placed = true;
    _base = radius;
    auto skin = std::make_unique<CorrosionPatchSkin>();
    skin->target = this;
    add_child(std::move(skin));
    if (engine::SceneTree* t = tree()) _renderer = PaintUtil::renderer_at(*t, global_position());
    _kill();
}

void CorrosionPatch::_kill() {
    // The patch eating the floor is no reaction of the player's: it stays out of the chain.
    if (PaintRenderer* r = _renderer.get()) r->kill_region(global_position(), radius, false);
}

void CorrosionPatch::fixed_update(double dt) {
    _timer += dt;
    if (_timer < GROW_EVERY) return;
    // Reset even when _grow then holds back, so a held patch waits another full interval.
    _timer = 0.0;
    _grow();
}

void CorrosionPatch::_grow() {
    engine::SceneTree* t = tree();
    if (!t) return;
    if (const auto* hero = dynamic_cast<const Player*>(t->first_in_group("player")))
        if (hero->_relic_lantern &&
            hero->global_position().distance_to(global_position()) <= radius + LANTERN_REACH)
            return;
    // With a base of 80 the limit is 128, reached after 48 growth steps, at least 57.6 s.
    if (radius >= GROW_CAP * _base) return;
    radius += GROW_STEP;
    if (!_renderer.get()) _renderer = PaintUtil::renderer_at(*t, global_position());
    _kill();
}

} // namespace game
