/*
 * Works out a destination and a source rectangle for the chosen fit, then draws that part of the
 * texture, mirrored if asked.
 */
#include "engine/ui/picture.h"

#include "engine/render/canvas.h"

#include <algorithm>

namespace engine {

Picture::Picture(std::shared_ptr<Texture> tex, std::string name)
    : Widget(std::move(name)), texture(std::move(tex)) {
    mouse_mode = MouseMode::IGNORE;
}

bool Picture::placement(Rect* dst, Rect* src) const {
    // The outputs are written only on success, so a caller must not read them after false. These
    // checks also keep zero out of the divisions below.
    if (!texture || texture->width() <= 0 || texture->height() <= 0 || !local_rect().has_area()) return false;
    Rect s = region.value_or(Rect::from_xywh(0.0f, 0.0f, static_cast<float>(texture->width()),
                                             static_cast<float>(texture->height())));
    if (!s.has_area()) return false;
    Rect d = local_rect();
    switch (fit) {
    case PictureFit::STRETCH:
        break;
    case PictureFit::KEEP_ASPECT_CENTERED: {
        // The smaller ratio lets the whole source fit: a 100 × 100 source in a 200 × 100 rect
        // gives k = 1 and lands at (50, 0).
        const float k = std::min(size.x / s.size.x, size.y / s.size.y);
        const Vec2 shown = s.size * k;
        d = {(size - shown) * 0.5f, shown};
        break;
    }
    case PictureFit::COVER: {
        // The whole rect is covered; the source is cut down to the rect's aspect around its centre.
        const float k = std::max(size.x / s.size.x, size.y / s.size.y);
        // The rect measured in texels: a 100 × 100 source in a 200 × 100 rect gives k = 2, so 100
        // × 50 texels show, starting at y = 25.
        const Vec2 seen = size / k;
        s = {s.position + (s.size - seen) * 0.5f, seen};
        break;
    }
    }
    *dst = d;
    *src = s;
    return true;
}

void Picture::draw(Canvas& canvas) {
    Rect dst, src;
    if (!placement(&dst, &src)) return;
    // A negative source size mirrors the picture.
    if (flip_x) src = {{src.position.x + src.size.x, src.position.y}, {-src.size.x, src.size.y}};
    if (flip_y) src = {{src.position.x, src.position.y + src.size.y}, {src.size.x, -src.size.y}};
    canvas.image_rect(texture, dst, src, Color::white(), filter);
}

} // namespace engine
