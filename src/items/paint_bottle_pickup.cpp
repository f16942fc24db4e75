/*
 * Turns the first touch by the player into one colour signal and a fade. The body signal leads to
 * the handler, which marks the bottle taken, emits the colour, hands the drawing to the fade and
 * frees the node.
 */
#include "src/items/paint_bottle_pickup.h"

#include <memory>

#include "engine/physics/physics_body.h"
#include "src/fx/death_fade.h"
#include "src/items/paint_bottle_pickup_skin.h"

namespace game {

PaintBottlePickup::PaintBottlePickup() : engine::Area("PaintBottlePickup") {
    collision_layer = 0;
    collision_mask = MASK;
    add_circle(RADIUS);
    _skin = add_child(std::make_unique<PaintBottlePickupSkin>());
}

PaintBottlePickupSkin* PaintBottlePickup::skin() const {
    return _skin.get();
}

void PaintBottlePickup::on_enter() {
    engine::Area::on_enter();
    // Entering the tree again must not connect a second handler.
    if (body_in.connection_count() == 0)
        body_in.connect(this, [this](engine::PhysicsBody* body) { _on_body_in(body); });
}

void PaintBottlePickup::update(double dt) {
    _t += dt;
}

void PaintBottlePickup::_on_body_in(engine::PhysicsBody* body) {
    // Two bodies (or two reports) in one step must not hand out the colour twice.
    if (_taken || !body || !body->in_group("player")) return;
    _taken = true;
    picked.emit(color_index);
    if (PaintBottlePickupSkin* s = _skin.get()) {
        // The fade goes to the parent, so it doesn't leave with the bottle; the skin is hidden
        // only after the fade has been given it.
        DeathFade::spawn_at(get_parent(), engine::Handle<EntitySkin>(s), DeathFade::MODE_ERASE, FADE_DUR,
                            FADE_RISE);
        s->visible = false;
    }
    free_later();
}

} // namespace game
