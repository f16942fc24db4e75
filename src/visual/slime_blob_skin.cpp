/*
 * Layers a blob from its parent's current state: shadow first, then the tinted picture, then the
 * glint on top. Without a SlimeBlob parent it draws nothing.
 */
#include "src/visual/slime_blob_skin.h"

#include <cmath>

#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/resource/resources.h"
#include "src/items/slime_blob.h"

namespace game {

using engine::Vec2;

SlimeBlobSkin::SlimeBlobSkin() : EntitySkin("SlimeBlobSkin", source_of<SlimeBlobSkin>()) {}

const SlimeBlob* SlimeBlobSkin::_owner() const {
    return dynamic_cast<const SlimeBlob*>(get_parent());
}

void SlimeBlobSkin::draw(engine::Canvas& canvas) {
    const SlimeBlob* b = _owner();
    if (!b) return;
    draw_contact_shadow(canvas, SHADOW, SHADOW_DROP);
    engine::Color c = PaintColor::to_display_color(b->paint_color);
    // Replaces whatever alpha the paint colour brought, so the drop's opacity is the same for each
    // paint.
    c.a = ART_ALPHA;
    const float stretch = 1.0f + STRETCH * b->speed_ratio();
    // The inverse keeps the drawn area steady: a speed ratio of 1 widens the drop to 1.35 times
    // and lowers it to about 0.74.
    const float squash = 1.0f / stretch;
    const float r = b->blob_radius() + WOBBLE_PX * std::sin(b->wobble());
    const float w = 2.0f * r * stretch;
    const float h = 2.0f * r * SRC.y / SRC.x * squash;
    // A missing picture leaves the shadow and the glint; the loader has said why.
    if (auto tex = engine::Resources::global().load_texture(TEX))
        canvas.image_rect(tex, engine::Rect{{-w * 0.5f, -h * 0.5f}, {w, h}}, std::nullopt, c);
    canvas.circle(GLINT_AT, GLINT_RADIUS, {1.0f, 1.0f, 1.0f, GLINT_ALPHA});
}

} // namespace game
