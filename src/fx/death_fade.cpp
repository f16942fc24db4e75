/*
 * `spawn_at` builds a sprite from a snapshot of a skin, gives it a fade material and places it
 * where the skin stood; the node then lives on its own. `update` feeds the elapsed share of the
 * duration to the material and frees the node once it reaches 1.
 */
#include "src/fx/death_fade.h"

#include "engine/core/rng.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "src/visual/entity_skin.h"

#include <algorithm>

namespace game {

DeathFade::DeathFade(double dur, float rise)
    : engine::PlacedNode("DeathFade"), _duration(std::max(dur, MIN_DUR)), _rise(rise) {}

DeathFade* DeathFade::spawn_at(engine::Node* parent, engine::Handle<EntitySkin> skin, int mode, double dur,
                               float rise) {
    EntitySkin* from = skin.get();
    if (!parent || !from) return nullptr;
    const SkinSnapshot snap = from->snapshot();
    // The picture's width and height are divisors below, so a snapshot without a positive size is
    // turned away before anything is built.
    if (snap.empty() || snap.h <= 0.0f || snap.src_x <= 0.0f || snap.src_y <= 0.0f) return nullptr;
    // The mode also indexes the two-entry `TINT` array, so it is forced into range.
    mode = std::clamp(mode, MODE_ERASE, MODE_BURN);

    auto fade = std::make_unique<DeathFade>(dur, rise);
    // Same absolute draw order as the drawing had, wherever the parent sits.
    fade->draw_order = from->effective_draw_order();
    fade->draw_order_relative = false;

    auto sprite = std::make_unique<engine::Sprite>("FadeCopy");
    sprite->texture = snap.tex;
    sprite->centered = true;
    const float face = snap.flip < 0.0f ? -1.0f : 1.0f;
    if (snap.anchor == SkinAnchor::MIDDLE) {
        // The picture's own aspect, h high, centred where the drawing stood.
        const float k = snap.h / snap.src_y;
        sprite->scale = {face * k, k};
    } else if (snap.anchor == SkinAnchor::CENTER) {
        // A square of h × h whatever the picture's aspect.
        sprite->scale = {face * snap.h / snap.src_x, snap.h / snap.src_y};
    } else {
        // A 128 × 256 picture drawn 64 px high gets k = 0.25 and comes out 32 × 64; a negative
        // flip mirrors it through the x scale only.
        const float k = snap.h / snap.src_y;
        sprite->scale = {face * k, k};
        // The sprite is centred on its position, so lifting it by half its height puts its foot on
        // the node's origin.
        sprite->position = {0.0f, -snap.h * 0.5f};
    }

    fade->_material = engine::Material::create(SHADER);
    fade->_material->set_uniform("mode", static_cast<float>(mode));
    fade->_material->set_uniform("seed", engine::Rng::global().uniform());
    fade->_material->set_uniform("tint", TINT[static_cast<std::size_t>(mode)]);
    fade->_material->set_uniform("progress", 0.0f);
    sprite->material = fade->_material;
    fade->_sprite = fade->add_child(std::move(sprite));

    const engine::Vec2 at = from->global_position();
    DeathFade* placed = parent->add_child(std::move(fade));
    // Set after the node has its parent, so the world position comes out right whatever the
    // parent's own transform.
    placed->set_global_position(at);
    return placed;
}

float DeathFade::progress() const {
    return static_cast<float>(std::clamp(_elapsed / _duration, 0.0, 1.0));
}

void DeathFade::update(double dt) {
    _elapsed += dt;
    const float p = progress();
    if (_material) _material->set_uniform("progress", p);
    if (_rise != 0.0f) position.y -= _rise * static_cast<float>(dt);
    if (p >= 1.0f) free_later();
}

} // namespace game
