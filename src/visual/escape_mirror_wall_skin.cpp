/*
 * Paints the wall back to front: frame first, then for each pane its glass, glints, bar and
 * cracks. The wall's height runs along x and its width along y, so panes are stacked down the y
 * axis. Pane state is read from the wall through the handle on each draw.
 */
#include "src/visual/escape_mirror_wall_skin.h"

#include <algorithm>
#include <array>

#include "engine/render/canvas.h"
#include "src/environment/escape_mirror_wall.h"

namespace game {

using engine::Color;
using engine::Rect;
using engine::Vec2;

EscapeMirrorWallSkin::EscapeMirrorWallSkin() : engine::PlacedNode("Skin") {}

// gap_offset gives the pane's centre. The slot sticks out 5 px past the frame on both sides: a
// height of 40 gives x -25 to 25.
Rect EscapeMirrorWallSkin::slot_of(const EscapeMirrorWall& wall, int i) {
    const float h = wall.height;
    const float gh = EscapeMirrorWall::GAP_H;
    return Rect{{-h * 0.5f - 5.0f, wall.gap_offset(i) - gh * 0.5f}, {h + 10.0f, gh}};
}

// Clamps both ends: 5 bumps give 3 cracks, a negative count none.
int EscapeMirrorWallSkin::cracks_drawn(int bumps) {
    return std::clamp(bumps, 0, MAX_CRACKS);
}

void EscapeMirrorWallSkin::draw(engine::Canvas& canvas) {
    const EscapeMirrorWall* wall = target.get();
    if (!wall) return;
    const float w = wall->width, h = wall->height;
    const Rect frame{{-h * 0.5f, -w * 0.5f}, {h, w}};
    canvas.rect(frame, FRAME);
    canvas.rect(frame, INK, false, 2.6f);
    for (int i = 0; i < EscapeMirrorWall::GAPS; ++i) {
        const bool open = wall->is_real(i);
        const Rect s = slot_of(*wall, i);
        const Color glass =
            open ? Color{GLASS_DEEP.r * 0.72f, GLASS_DEEP.g * 0.72f, GLASS_DEEP.b * 0.72f, 1.0f} : GLASS_DEEP;
        canvas.rect(s, glass);
        canvas.rect(s, FRAME_LIT, false, 3.0f);
        const float left = s.position.x, top = s.position.y, sw = s.size.x, sh = s.size.y;
        for (int k = 0; k < 3; ++k) {
            // Puts the glints' upper ends at about 0.17, 0.44 and 0.72 of the pane's width.
            const float t = (static_cast<float>(k) + 0.6f) / 3.6f;
            const Vec2 a{left + sw * t, top + 6.0f};
            canvas.line(a, {a.x - 0.42f * sw, top + sh - 6.0f}, GLASS.with_alpha(open ? 0.1f : 0.2f), 3.0f);
        }
        if (!open) canvas.rect(Rect{{-9.0f, top + 0.3f * sh}, {18.0f, 0.52f * sh}}, BAR);
        const int cracks = cracks_drawn(wall->bump_count(i));
        for (int b = 0; b < cracks; ++b) {
            // Cracks start at 0.26, 0.48 and 0.70 of the pane's height; a fourth would fall at
            // 0.92, close to the lower edge.
            const float cy = top + sh * (0.26f + 0.22f * static_cast<float>(b));
            const Vec2 mid{left + sw * 0.5f + (b % 2 == 0 ? 6.0f : -6.0f), cy + 8.0f};
            const std::array<Vec2, 3> crack{Vec2{left + 3.0f, cy}, mid, Vec2{left + sw - 3.0f, cy + 2.0f}};
            canvas.polyline(crack, CRACK.with_alpha(0.85f), 1.8f);
            canvas.line(mid, mid + Vec2{-10.0f, -12.0f}, CRACK.with_alpha(0.55f), 1.3f);
            canvas.line(mid, mid + Vec2{9.0f, 11.0f}, CRACK.with_alpha(0.55f), 1.3f);
        }
    }
}

} // namespace game
