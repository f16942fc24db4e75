/*
 * Lays red paint in a steady rhythm: fixed_update() counts time and pulse() paints the floor, then
 * the spot under each body in range. The renderer is looked up when first needed and kept in a
 * handle.
 */
#include "src/environment/oven_stove.h"

#include <memory>

#include "engine/core/scene_tree.h"
#include "src/core/paint_color.h"
#include "src/paint/paint_renderer.h"
#include "src/paint/paint_util.h"
#include "src/visual/oven_stove_skin.h"

namespace game {

using engine::Vec2;

OvenStove::OvenStove() : engine::PlacedNode("OvenStove") {}

void OvenStove::on_enter() {
    join_group("room_media");
    join_group("oven");
    if (!find_child("OvenStoveSkin")) add_child(std::make_unique<OvenStoveSkin>());
}

void OvenStove::fixed_update(double dt) {
    _timer += dt;
    if (_timer < HEAT_PERIOD) return;
    // Reset before the pulse and whatever its result, so a pulse that finds no renderer is tried
    // again only a full period later.
    _timer = 0.0;
    pulse();
}

bool OvenStove::pulse() {
    engine::SceneTree* t = tree();
    if (!t) return false;
    if (!_renderer.get()) _renderer = PaintUtil::renderer_at(*t, global_position());
    PaintRenderer* r = _renderer.get();
    if (!r) return false;
    const Vec2 at = global_position();
    // Comes to a disc of 82.5 px at amount 0.3.
    r->throw_paint(at, PaintColor::RED, FLOOR_RADIUS_K * HEAT_RADIUS, FLOOR_AMOUNT_K * HEAT_AMOUNT);
    auto heat_under = [&](engine::Node* n) {
        const auto* placed = dynamic_cast<const engine::PlacedNode*>(n);
        if (!placed) return;
        const Vec2 p = placed->global_position();
        // Laid on top of the floor disc, so a body close to the oven gets both.
        if (p.distance_to(at) <= HEAT_RADIUS) r->throw_paint(p, PaintColor::RED, BODY_RADIUS, HEAT_AMOUNT);
    };
    for (engine::Node* n : t->group_members("enemy"))
        heat_under(n);
    if (engine::Node* hero = t->first_in_group("player")) heat_under(hero);
    return true;
}

} // namespace game
