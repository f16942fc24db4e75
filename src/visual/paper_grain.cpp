/*
 * Tiles the texture over the area row by row, cutting the last tiles instead of scaling them.
 */
#include "src/visual/paper_grain.h"

#include <algorithm>

#include "engine/render/canvas.h"
#include "engine/render/texture.h"

namespace game {

using engine::Rect;
using engine::Vec2;

PaperGrain::PaperGrain() : engine::PlacedNode("PaperGrain") {}

void PaperGrain::draw(engine::Canvas& canvas) {
    // The size checks also protect the loops below, which would never advance with a tile of zero
    // width or height.
    if (!tex || tex->width() <= 0 || tex->height() <= 0 || area.x <= 0.0f || area.y <= 0.0f) return;
    const Vec2 tile{static_cast<float>(tex->width()), static_cast<float>(tex->height())};
    const Vec2 top_left = area * -0.5f;
    // Whole tiles, with the last row and column cut to the area's edge.
    for (float y = 0.0f; y < area.y; y += tile.y) {
        // An area 648 high with 256 px tiles gives rows of 256, 256 and 136.
        const float h = std::min(tile.y, area.y - y);
        for (float x = 0.0f; x < area.x; x += tile.x) {
            const float w = std::min(tile.x, area.x - x);
            canvas.image_rect(tex, Rect::from_xywh(top_left.x + x, top_left.y + y, w, h),
                              Rect::from_xywh(0.0f, 0.0f, w, h), tint);
        }
    }
}

} // namespace game
