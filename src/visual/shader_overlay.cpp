/*
 * Recomputes a sprite's visibility at each call from the caller's wish and the state of its
 * material's program, so a program that fails later is hidden at the next call.
 */
#include "src/visual/shader_overlay.h"

#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"

namespace game {

bool show_shader_sprite(engine::Sprite* sprite, bool wanted) {
    if (!sprite) return false;
    const engine::Material* m = sprite->material.get();
    const engine::Shader* program = m ? m->shader().get() : nullptr;
    sprite->visible = wanted && program && !program->source().empty() && !program->has_failed();
    return sprite->visible;
}

} // namespace game
