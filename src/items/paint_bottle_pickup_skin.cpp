/*
 * Draws the bottle from its parent's state: the colour index picks the picture and the age drives
 * the bob, so the skin keeps no state of its own. The snapshot describes the same picture at the
 * same height for effects that need it after the pickup is gone.
 */
#include "src/items/paint_bottle_pickup_skin.h"

#include <cmath>

#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/resource/resources.h"
#include "src/items/paint_bottle_pickup.h"

namespace game {

PaintBottlePickupSkin::PaintBottlePickupSkin() : EntitySkin("PaintBottlePickupSkin") {}

const char* PaintBottlePickupSkin::texture_for(int color_index) {
    if (color_index == 1) return YELLOW_TEX;
    if (color_index == 2) return BLUE_TEX;
    return RED_TEX;
}

float PaintBottlePickupSkin::bob_at(double age) {
    // Swings 2 px either way, with a full cycle in about 2.1 s.
    return BOB_PX * static_cast<float>(std::sin(BOB_RATE * age));
}

int PaintBottlePickupSkin::_owner_color() const {
    auto* owner = dynamic_cast<const PaintBottlePickup*>(get_parent());
    // Under any other parent, or none, the bottle is drawn red.
    return owner ? owner->color_index : 0;
}

double PaintBottlePickupSkin::_owner_age() const {
    auto* owner = dynamic_cast<const PaintBottlePickup*>(get_parent());
    return owner ? owner->age() : 0.0;
}

void PaintBottlePickupSkin::draw(engine::Canvas& canvas) {
    draw_contact_shadow(canvas, SHADOW, SHADOW_DROP);
    // A missing picture leaves the shadow alone on the floor; the loader has said why.
    auto tex = engine::Resources::global().load_texture(texture_for(_owner_color()));
    if (!tex || tex->height() <= 0) return;
    // The height is fixed and the width follows the picture's proportions: 50 by 100 pixels gives
    // 13 by 26. The height test above keeps this from dividing by zero.
    const float w = TARGET_H * static_cast<float>(tex->width()) / static_cast<float>(tex->height());
    const float bob = bob_at(_owner_age());
    // The node's origin is at the bottle's foot, so the picture spans from 26 px above it down to
    // it, shifted by the bob.
    canvas.image_rect(tex, engine::Rect{{-w * 0.5f, bob - TARGET_H}, {w, TARGET_H}});
}

SkinSnapshot PaintBottlePickupSkin::snapshot() const {
    SkinSnapshot snap;
    snap.tex = engine::Resources::global().load_texture(texture_for(_owner_color()));
    if (!snap.tex) return {};
    snap.h = TARGET_H;
    snap.src_x = static_cast<float>(snap.tex->width());
    snap.src_y = static_cast<float>(snap.tex->height());
    snap.flip = perspective_scale ? _final_flip() : 1.0f;
    snap.anchor = SkinAnchor::FOOT;
    return snap;
}

} // namespace game
