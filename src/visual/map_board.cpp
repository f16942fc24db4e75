/*
 * Draws the chapter map's backdrop from the state of a ChapterMap it points to but does not own.
 * update() copies the hover and the march into stored values once they have changed enough, and
 * draw() paints from those copies, so the picture moves in steps. Painting runs from back to
 * front: frame, paths, rings, then the void band. Without a map, both methods do nothing.
 */
#include "src/visual/map_board.h"

#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/render/viewport.h"
#include "src/ui/chapter_map.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace game {

using engine::Color;
using engine::Vec2;

MapBoard::MapBoard(ChapterMap* m) : engine::PlacedNode("MapBoard"), map(m) {}

int MapBoard::path_dots(int i, float phase, Vec2* out, int max_out) {
    // A path needs a region after it, so the last region has none and gives 0.
    if (i < 0 || i + 1 >= ChapterMap::REGION_COUNT) return 0;
    const Vec2 a = ChapterMap::REGIONS[static_cast<std::size_t>(i)].pos;
    const Vec2 b = ChapterMap::REGIONS[static_cast<std::size_t>(i + 1)].pos;
    const Vec2 dir = (b - a).normalized();
    const Vec2 start = a + dir * PATH_INSET;
    const Vec2 end = b - dir * PATH_INSET;
    const float length = start.distance_to(end);
    // Dots are alike and evenly spaced, so marching one whole gap looks like not moving at all.
    // Only the remainder matters, and the phase may grow without end.
    const float shift = std::fmod(phase, ChapterMap::DOT_GAP);
    int n = 0;
    for (int k = 0;; ++k) {
        const float d = ChapterMap::DOT_GAP * static_cast<float>(k) - shift;
        if (d >= length) break;
        // A shift above zero puts the first dot before the start of the path, where it is left
        // out.
        if (d < 0.0f) continue;
        // Dots beyond max_out are counted but not written, so the result can exceed the buffer and
        // the caller must clamp it before reading.
        if (n < max_out) out[n] = start + dir * d;
        ++n;
    }
    return n;
}

void MapBoard::update(double) {
    if (!map) return;
    const ChapterMap::DrawState st = map->draw_state();
    // The march is compared with the last stored value, not with the previous frame, so slow steps
    // add up: at 0.2 px a frame the third frame passes the half pixel.
    if (_dirty || st.hover != _last_hover || std::fabs(st.ant - _last_ant) >= 0.5f) {
        _dirty = false;
        _last_hover = st.hover;
        _last_ant = st.ant;
        ++_redraws;
    }
}

void MapBoard::draw(engine::Canvas& canvas) {
    if (!map) return;
    const ChapterMap::DrawState st = map->draw_state();
    // The picture stands for the state of its last redraw.
    const int hover = _last_hover < -1 ? st.hover : _last_hover;
    // Until the first update() the stored values are still their start marks, -2 and -1, and the
    // live state is used instead.
    const float ant = _last_ant < 0.0f ? st.ant : _last_ant;

    // Frame, in screen coordinates: the board's own offset is taken off.
    engine::Rect view = engine::Rect::from_xywh(0.0f, 0.0f, engine::Viewport::DESIGN_WIDTH, engine::Viewport::DESIGN_HEIGHT);
    // Outside a scene tree there is no viewport to ask, and the design size stands in.
    if (tree()) view = tree()->service<engine::Viewport>().view_rect();
    for (int f = 0; f < 3; ++f) {
        const Vec2 inset = FRAME_INSET[f];
        const engine::Rect r{view.position + inset - position, view.size - inset * 2.0f};
        canvas.rect(r, FRAME.with_alpha(FRAME_ALPHA[f]), false, FRAME_W);
    }

    // Paths: a path into the hovered region is hot.
    std::array<Vec2, 16> dots{};
    for (int i = 0; i + 1 < ChapterMap::REGION_COUNT; ++i) {
        // Path i leads into region i + 1, so hovering the first region lights no path.
        const bool hot = hover == i + 1;
        const int n = std::min(path_dots(i, ant, dots.data(), static_cast<int>(dots.size())), static_cast<int>(dots.size()));
        for (int k = 0; k < n; ++k) canvas.circle(dots[static_cast<std::size_t>(k)], hot ? 2.6f : 2.0f, DOT.with_alpha(hot ? 0.85f : 0.5f));
    }

    // Rings.
    constexpr float TAU = 2.0f * std::numbers::pi_v<float>;
    for (int i = 0; i < ChapterMap::REGION_COUNT; ++i) {
        const Vec2 c = ChapterMap::REGIONS[static_cast<std::size_t>(i)].pos;
        if (i == hover) {
            canvas.circle(c, ChapterMap::REGION_R, HOVER_FILL);
            canvas.arc(c, ChapterMap::REGION_R, 0.0f, TAU, 48, HOVER_LINE, 2.5f);
            continue;
        }
        // Every second sector is skipped and a dash fills 0.55 of its own. That makes 13 dashes of
        // about 7.6 degrees with gaps of about 20.
        for (int k = 0; k < DASH_SECTORS; k += 2) {
            const float from = TAU * static_cast<float>(k) / DASH_SECTORS;
            const float to = TAU * (static_cast<float>(k) + 0.55f) / DASH_SECTORS;
            canvas.arc(c, ChapterMap::REGION_R, from, to, 4, DASH, 1.6f);
        }
    }

    // The escape corridor's void band under its picture.
    for (int i = 0; i < ChapterMap::REGION_COUNT; ++i) {
        if (!ChapterMap::is_escape(i)) continue;
        const float a = i == hover ? 1.0f : 0.88f;
        const Vec2 c = ChapterMap::REGIONS[static_cast<std::size_t>(i)].pos;
        const float x0 = c.x - 76.0f, x1 = c.x + 76.0f, yb = c.y + 22.0f;
        // 25 points across 152 px, about 6.3 px apart. The two waves together reach at most 10.4
        // px from yb, so the crest always stays above the flat bottom 26 px below it.
        std::vector<Vec2> crest;
        for (int j = 0; j < CREST_POINTS; ++j) {
            const float fj = static_cast<float>(j);
            crest.push_back({x0 + (x1 - x0) * fj / (CREST_POINTS - 1), yb + 7.0f * std::sin(0.62f * fj) + 3.4f * std::sin(1.31f * fj + 1.1f)});
        }
        // The band as strips from the crest down to its flat bottom (the crest is not convex).
        const float bottom = yb + 26.0f;
        // The fade multiplies the colour's own alpha: 0.94 becomes about 0.83 when the region is
        // not hovered.
        const Color fill = VOID_FILL.with_alpha(VOID_FILL.a * a);
        // Each strip spans two neighbouring crest points, so there is one strip fewer than points.
        // Every strip is convex on its own, with straight sides down to the bottom.
        for (int j = 0; j + 1 < CREST_POINTS; ++j) {
            const std::array<Vec2, 4> quad = {crest[static_cast<std::size_t>(j)], crest[static_cast<std::size_t>(j + 1)],
                                              Vec2{crest[static_cast<std::size_t>(j + 1)].x, bottom}, Vec2{crest[static_cast<std::size_t>(j)].x, bottom}};
            const std::array<Color, 4> cols = {fill, fill, fill, fill};
            canvas.polygon(quad, cols);
        }
        canvas.polyline(crest, VOID_CREST.with_alpha(VOID_CREST.a * a), 2.0f);
    }
}

} // namespace game
