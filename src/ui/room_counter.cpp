/*
 * Shows a room's count as a row of dots, filled for the living and outlined for the spent.
 * report() turns the counts or rows into a list of at most MAX_DOTS dots, and the HUD setters
 * choose the edge the row hangs from. Drawing keeps the resulting triangles in its own canvas and
 * repaints only when the dots, the position or the pixel scale differ from the cached ones.
 */
#include "src/ui/room_counter.h"

#include "engine/core/node.h"
#include "engine/math/affine2.h"
#include "engine/render/canvas.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Vec2;

namespace {

constexpr float PI = 3.14159265f;

// A node already marked for freeing counts as dead, so its dot changes without waiting for the
// node to go.
bool row_alive(const RoomCounter::Row& row) {
    const engine::Node* n = row.node.get();
    return n && !n->is_freeing();
}

} // namespace

RoomCounter::Drawing::Drawing() : engine::PlacedNode("RoomCounterDots") {}

RoomCounter::Drawing::~Drawing() = default;

void RoomCounter::Drawing::draw(engine::Canvas& cv) {
    const float k = cv.pixel_scale();
    if (!_cache || dots != _cached_dots || anchor != _cached_anchor || right_edge != _cached_edge ||
        k != _cached_scale) {
        if (!_cache) _cache = std::make_unique<engine::Canvas>();
        _cache->clear();
        _cache->begin_item(nullptr, engine::Affine2::from_scale({k, k}),
                           engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, nullptr);
        paint(*_cache);
        _cached_dots = dots;
        _cached_anchor = anchor;
        _cached_edge = right_edge;
        _cached_scale = k;
    }
    // Besides skipping an empty row, this keeps the division by `k` below from meeting zero.
    if (_cache->vertices().empty() || k <= 0.0f) return;
    // The cache was painted at scale `k`, so it is drawn at 1/k: at 2, the vertices are twice as
    // large and are halved here.
    cv.set_transform({}, 0.0f, {1.0f / k, 1.0f / k});
    cv.triangles(_cache->vertices());
    cv.reset_transform();
}

float RoomCounter::Drawing::row_left(size_t n) const {
    // There is one gap fewer than dots, so three dots span 2 * GAP + 2 * DOT_R.
    const float w = n == 0 ? 0.0f : static_cast<float>(n - 1) * GAP + 2.0f * DOT_R;
    return right_edge > 0.0f ? right_edge - w : anchor.x;
}

void RoomCounter::Drawing::paint(engine::Canvas& cv) const {
    const float x0 = row_left(dots.size());
    for (size_t i = 0; i < dots.size(); ++i) {
        const Vec2 c{x0 + GAP * static_cast<float>(i) + DOT_R, anchor.y + DOT_R};
        if (dots[i].alive) {
            cv.circle(c, DOT_R + 1.6f, HALO);
            cv.circle(c, DOT_R, dots[i].color);
        } else {
            cv.arc(c, DOT_R, 0.0f, 2.0f * PI, 20, SPENT, 1.5f);
        }
    }
}

RoomCounter::RoomCounter() : engine::ScreenLayer(1, "RoomCounterLayer") {
    _drawing = add_child(std::make_unique<Drawing>());
    visible = false;
}

// Spreads the shown dots evenly over all entries: the first `i` gives 0 and the last, MAX_DOTS -
// 1, gives total - 1.
int RoomCounter::sample_index(int i, int total) {
    if (total <= 1) return 0;
    const double k =
        static_cast<double>(i) / static_cast<double>(MAX_DOTS - 1) * static_cast<double>(total - 1);
    return std::clamp(static_cast<int>(std::lround(k)), 0, total - 1);
}

void RoomCounter::report(int alive_now, int total, std::span<const Row> rows) {
    total = std::max(total, 0);
    alive_now = std::clamp(alive_now, 0, total);
    std::vector<Dot>& dots = _drawing->dots;
    dots.clear();
    if (total == 0) {
        visible = false;
        return;
    }
    // Rows that do not match the total are set aside for plain dots; alive_now counts only then.
    const bool by_rows = static_cast<int>(rows.size()) == total;
    auto entry = [&](int k) {
        // With a total of 4, two rows and alive_now 3, the rows are ignored and the first three
        // dots are alive.
        if (!by_rows) return Dot{k < alive_now, DEFAULT_COLOR};
        const Row& row = rows[static_cast<size_t>(k)];
        return Dot{row_alive(row), row.col.value_or(DEFAULT_COLOR)};
    };
    const int shown = std::min(total, MAX_DOTS);
    dots.reserve(static_cast<size_t>(shown));
    for (int i = 0; i < shown; ++i)
        dots.push_back(entry(total > MAX_DOTS ? sample_index(i, total) : i));
    visible = true;
}

void RoomCounter::set_hud_position(Vec2 p) {
    _drawing->anchor = p;
    // Any value not above 0 makes row_left() use the anchor as the left edge.
    _drawing->right_edge = -1.0f;
}

void RoomCounter::set_hud_right_edge(float edge_x, float y) {
    _drawing->right_edge = edge_x;
    _drawing->anchor.y = y;
}

} // namespace game
