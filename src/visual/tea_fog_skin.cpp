/*
 * Holds one shader sprite and, each frame, fits it to the parent fog's disc and hands the fog's
 * state to the shader as uniforms. on_enter makes the sprite; until then update only advances the
 * clock.
 */
#include "src/visual/tea_fog_skin.h"

#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "src/environment/tea_fog.h"

namespace game {

TeaFogSkin::TeaFogSkin() : EntitySkin("TeaFogSkin") {
    perspective_scale = false;
}

void TeaFogSkin::on_enter() {
    if (!_sprite) _sprite = make_shader_sprite(SHADER, {INITIAL_SIZE, INITIAL_SIZE});
}

void TeaFogSkin::update(double dt) {
    _time_s += dt;
    const auto* fog = dynamic_cast<const TeaFog*>(get_parent());
    if (!_sprite) return;
    engine::Material* m = _sprite->material.get();
    // A missing or broken program would draw a flat square: the fog's smoke alone shows it then.
    const engine::Shader* program = m ? m->shader().get() : nullptr;
    // Settled before the fog test below, so a parent that is not a fog also hides the sprite.
    _sprite->visible = fog && program && !program->source().empty() && !program->has_failed();
    if (!fog) return;
    // A negative or NaN radius fails the comparison and becomes 0.
    const float r = fog->radius > 0.0f ? fog->radius : 0.0f;
    _sprite->position = {-r, -r};
    _sprite->scale = {2.0f * r, 2.0f * r};
    if (m) {
        m->set_uniform("radius", r);
        m->set_uniform("fade", fog->fade());
        m->set_uniform("spin", fog->spin());
        m->set_uniform("heat", fog->heat);
        m->set_uniform("time_s", static_cast<float>(_time_s));
    }
}

} // namespace game
