/*
 * Draws the parent bottle in one of two ways, chosen by its mist flag: a puff of discs, or a
 * shadow, picture and glint. Height and flight progress are read from the parent on each draw, and
 * without a bottle as parent nothing appears.
 */
#include "src/visual/paint_bottle_skin.h"

#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/resource/resources.h"
#include "src/player/paint_bottle.h"

namespace game {

using engine::Color;
using engine::Vec2;

PaintBottleSkin::PaintBottleSkin() : EntitySkin("PaintBottleSkin") {}

const char* PaintBottleSkin::texture_for(const PaintValue& c) {
    if (c == PaintColor::YELLOW) return YELLOW_TEX;
    if (c == PaintColor::BLUE) return BLUE_TEX;
    return RED_TEX;
}

const PaintBottle* PaintBottleSkin::_owner() const {
    return dynamic_cast<const PaintBottle*>(get_parent());
}

void PaintBottleSkin::draw(engine::Canvas& canvas) {
    const PaintBottle* b = _owner();
    if (!b) return;
    const float h = b->arc_height();
    if (b->mist) {
        Color c = PaintColor::to_display_color(b->paint_color);
        const float t = b->flight_ratio();
        // Over a flight ratio of 0 to 1 the radius grows from 7 to 16.8 while the fade drops from
        // 1 to 0.45.
        const float r = PUFF_RADIUS * (1.0f + 1.4f * t);
        const float fade = 1.0f - 0.55f * t;
        const Vec2 at{0.0f, -h * 0.5f};
        static constexpr float SIZES[3] = {1.0f, 0.66f, 0.34f};
        static constexpr float ALPHAS[3] = {0.22f, 0.34f, 0.55f};
        // Largest and faintest first, so the discs build up to a dense middle.
        for (int i = 0; i < 3; ++i) {
            c.a = ALPHAS[i] * fade;
            canvas.circle(at, r * SIZES[i], c);
        }
        return;
    }
    const float k = h / PaintBottle::ARC_MAX;
    // At half a pixel or less the bottle counts as grounded and has no shadow. Halfway to ARC_MAX
    // the shadow has radius 4.8 and alpha 0.21.
    if (h > 0.5f) {
        Color ink = SHADOW_INK;
        ink.a = 0.3f * (1.0f - k) + 0.06f;
        canvas.circle({}, SHADOW_RADIUS * (1.0f - 0.4f * k), ink);
    }
    const Vec2 lifted{0.0f, -h};
    // A missing picture leaves the shadow and the glint; the loader has said why.
    auto tex = engine::Resources::global().load_texture(texture_for(b->paint_color));
    if (tex && tex->height() > 0) {
        const float w = TARGET_H * static_cast<float>(tex->width()) / static_cast<float>(tex->height());
        // The picture stands with its bottom centre on the lifted point.
        canvas.image_rect(tex, engine::Rect{{lifted.x - w * 0.5f, lifted.y - TARGET_H}, {w, TARGET_H}});
    }
    if (h > 0.5f) canvas.circle(lifted + GLINT_AT, GLINT_RADIUS, {1.0f, 1.0f, 1.0f, GLINT_ALPHA});
}

} // namespace game
