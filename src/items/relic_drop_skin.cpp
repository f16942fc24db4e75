/*
 * Draws one shared picture for all kinds and colours it with the owner's tint. Age and tint come
 * from the parent drop; without one the token rests unlifted in the drip colour.
 */
#include "src/items/relic_drop_skin.h"

#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/resource/resources.h"
#include "src/items/paint_bottle_pickup_skin.h"
#include "src/items/relic_drop.h"

namespace game {

RelicDropSkin::RelicDropSkin() : EntitySkin("RelicDropSkin", source_of<RelicDropSkin>()) {}

void RelicDropSkin::draw(engine::Canvas& canvas) {
    draw_contact_shadow(canvas, SHADOW, SHADOW_DROP);
    auto tex = engine::Resources::global().load_texture(TEX);
    if (!tex) return;
    auto* owner = dynamic_cast<const RelicDrop*>(get_parent());
    const float lift = PaintBottlePickupSkin::bob_at(owner ? owner->age() : 0.0);
    // The proportions come from the constant, not the loaded texture: 32 * 1276 / 670 is about 61
    // px wide.
    const float w = TARGET_H * SRC.x / SRC.y;
    const engine::Color tint = owner ? owner->tint() : RelicDrop::TINT_DRIP;
    canvas.image_rect(tex, engine::Rect{{-w * 0.5f, -lift - TARGET_H}, {w, TARGET_H}}, std::nullopt, tint);
}

} // namespace game
