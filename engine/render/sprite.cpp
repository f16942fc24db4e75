/*
 * Draws a texture, or a region of it, into a rectangle derived from its size, offset and centring;
 * without a texture nothing is drawn.
 */
#include "engine/render/sprite.h"

#include "engine/render/canvas.h"

namespace engine {

Sprite::Sprite(std::string name) : PlacedNode(std::move(name)) {}

Rect Sprite::local_rect() const {
    if (!texture) return Rect{offset, {}};
    Vec2 size = region ? region->size : Vec2{static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    Vec2 pos = offset - (centered ? size * 0.5f : Vec2{});
    return Rect{pos, size};
}

void Sprite::draw(Canvas& canvas) {
    if (!texture) return;
    Rect src = region.value_or(Rect{{}, {static_cast<float>(texture->width()), static_cast<float>(texture->height())}});
    // A negative source size reads the region backwards: that is the flip.
    if (flip_x) {
        // A region at x 10, 32 wide, becomes x 42 with width -32, so it still spans 10 to 42.
        src.position.x += src.size.x;
        src.size.x = -src.size.x;
    }
    if (flip_y) {
        src.position.y += src.size.y;
        src.size.y = -src.size.y;
    }
    canvas.image_rect(texture, local_rect(), src, Color::white(), filter);
}

} // namespace engine
