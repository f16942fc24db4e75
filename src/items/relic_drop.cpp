/*
 * Grants its kind to the first player body that touches it, then logs, fades and frees itself. The
 * kind also decides the tint that the skin reads while drawing, so it should be set before the
 * drop is shown.
 */
#include "src/items/relic_drop.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/physics/physics_body.h"
#include "src/core/body_protocol.h"
#include "src/fx/death_fade.h"
#include "src/game/run_state.h"
#include "src/items/relic_drop_skin.h"

namespace game {

RelicDrop::RelicDrop() : engine::Area("RelicDrop") {
    collision_layer = 0;
    collision_mask = MASK;
    add_circle(RADIUS);
    _skin = add_child(std::make_unique<RelicDropSkin>());
}

RelicDropSkin* RelicDrop::skin() const {
    return _skin.get();
}

engine::Color RelicDrop::tint() const {
    if (kind == "tension") return TINT_TENSION;
    if (kind == "overflow") return TINT_OVERFLOW;
    // Any kind other than the two above, an unknown one included, gets this tint.
    return TINT_DRIP;
}

void RelicDrop::on_enter() {
    engine::Area::on_enter();
    if (body_in.connection_count() == 0)
        body_in.connect(this, [this](engine::PhysicsBody* body) { _on_body_in(body); });
}

void RelicDrop::update(double dt) {
    _t += dt;
}

void RelicDrop::_on_body_in(engine::PhysicsBody* body) {
    if (_taken || !body || !body->in_group("player")) return;
    // Set before granting, so a second report can't grant the relic again.
    _taken = true;
    // A player body that holds no relics gets nothing, yet the drop is still used up.
    if (auto* holder = dynamic_cast<RelicHolder*>(body)) {
        if (page_only)
            holder->activate_page_power(kind);
        else
            holder->activate_relic(kind);
    }
    const std::string_view name = RunState::name_of(kind);
    // A kind without a display name is logged by its raw kind.
    engine::log_line("[遗物] " + std::string(name.empty() ? std::string_view(kind) : name) + " 被拾取");
    if (RelicDropSkin* s = _skin.get()) {
        DeathFade::spawn_at(get_parent(), engine::Handle<EntitySkin>(s), DeathFade::MODE_ERASE, FADE_DUR,
                            FADE_RISE);
        s->visible = false;
    }
    free_later();
}

} // namespace game
