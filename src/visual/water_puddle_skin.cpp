/*
 * Keeps one shader sprite fitted to the parent puddle: on_enter makes it and sets the seed once,
 * and update then moves, sizes and feeds it each frame.
 */
#include "src/visual/water_puddle_skin.h"

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "src/environment/water_puddle.h"
#include "src/visual/shader_overlay.h"

namespace game {

WaterPuddleSkin::WaterPuddleSkin() : EntitySkin("WaterPuddleSkin") {
    perspective_scale = false;
}

void WaterPuddleSkin::on_enter() {
    if (_sprite) return;
    // Object number 1250 leaves 250, so the seed is 4.25.
    _seed = static_cast<float>(object_id() % 1000) * 0.017f;
    _sprite = make_shader_sprite(SHADER, {1.0f, 1.0f});
    if (engine::Material* m = _sprite->material.get()) m->set_uniform("seed", _seed);
}

void WaterPuddleSkin::update(double dt) {
    _time_s += dt;
    const auto* puddle = dynamic_cast<const WaterPuddle*>(get_parent());
    // The call comes first in the test, so it runs even when the parent is no puddle.
    if (!show_shader_sprite(_sprite, puddle != nullptr) || !puddle) return;
    const float r = puddle->effective_radius();
    const float h = FLATTEN * r;
    _sprite->position = {-r, -h};
    _sprite->scale = {2.0f * r, 2.0f * h};
    if (engine::Material* m = _sprite->material.get()) {
        m->set_uniform("evap", puddle->evap_ratio());
        m->set_uniform("time_s", static_cast<float>(_time_s));
    }
}

} // namespace game
