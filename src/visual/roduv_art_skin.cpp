#include "src/visual/roduv_art_skin.h"

#include <memory>

#include "engine/render/sprite.h"
#include "engine/resource/resources.h"

namespace game {

RoduvArtSkin::RoduvArtSkin() : EntitySkin("RoduvArtSkin") {
    sway_amp = 0.5f;
}

void RoduvArtSkin::on_enter() {
    if (_figure) return;
    auto sprite = std::make_unique<engine::Sprite>("Figure");
    sprite->texture = engine::Resources::global().load_texture(IDLE);
    sprite->centered = true;
    sprite->position = SPRITE_POS;
    sprite->scale = {SCALE, SCALE};
    _figure = add_child(std::move(sprite));
}

void RoduvArtSkin::update(double dt) {
    EntitySkin::update(dt);
    // The idle picture faces right; facing left shows the card's other side.
    if (_figure) _figure->scale.x = owner_facing() < 0 ? -SCALE : SCALE;
}

void RoduvArtSkin::draw(engine::Canvas& canvas) {
    draw_contact_shadow(canvas, SHADOW, SHADOW_DROP);
}

// Her poses from the storybook scenes come with the full drawing; until then she holds still.
void RoduvArtSkin::act(std::string_view, float, float) {}
void RoduvArtSkin::emote(std::string_view, float) {}
void RoduvArtSkin::clear_action() {}
void RoduvArtSkin::clear_emote() {}

} // namespace game
