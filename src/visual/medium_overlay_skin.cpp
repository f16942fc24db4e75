/*
 * Keeps one shader sprite stretched over the owner's rectangle. Entering the tree makes it; each
 * update then advances the clock, re-reads the extent and sets the material's uniforms, with a
 * subclass's feed() last.
 */
#include "src/visual/medium_overlay_skin.h"

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "src/environment/room_medium_node.h"
#include "src/visual/shader_overlay.h"

namespace game {

MediumOverlaySkin::MediumOverlaySkin(std::string name, std::string shader)
    : EntitySkin(std::move(name)), _shader(std::move(shader)) {
    perspective_scale = false;
}

engine::Vec2 MediumOverlaySkin::owner_extent() const {
    if (const auto* m = dynamic_cast<const RoomMediumNode*>(get_parent())) return m->extent;
    return FALLBACK_EXTENT;
}

void MediumOverlaySkin::on_enter() {
    // Entering again keeps the sprite already made.
    if (!_sprite) _sprite = make_shader_sprite(_shader, owner_extent());
}

void MediumOverlaySkin::update(double dt) {
    // Time runs on even while the sprite cannot show.
    _time_s += dt;
    if (!show_shader_sprite(_sprite, true)) return;
    _sprite->position = {};
    _sprite->scale = owner_extent();
    if (engine::Material* m = _sprite->material.get()) {
        m->set_uniform("time_s", static_cast<float>(_time_s));
        feed(*m);
    }
}

} // namespace game
