/*
 * Turns boxes into ranges of grid cells and keeps, for each cell, a list of the ids whose range
 * covers it. Placing an item stores its span, and unlinking walks that same span to take the id
 * out again, so a stored span must match the lists it was written to. A query takes the oversize
 * items first, then the lists of the cells it meets, and a per-query stamp drops repeats. What
 * comes out are candidates by cell, not exact overlaps.
 */
#include "engine/physics/spatial_grid.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Cell coordinates stay well inside int range whatever the position.
constexpr float CELL_LIMIT = 1.0e9f;
// No cell has this key: its x would lie beyond CELL_LIMIT.
constexpr uint64_t NO_KEY = 0x8000000080000000ull;

// The cast rounds toward zero, so a negative fraction is moved one cell down: -10 px gives c =
// -0.16, i = 0 and thus cell -1, while -64 px gives exactly -1 and stays. NaN would pass through
// clamp into the cast, so place and query test that a box is finite first.
int cell_of(float v) {
    const float c = std::clamp(v * (1.0f / SpatialGrid::CELL_PX), -CELL_LIMIT, CELL_LIMIT);
    const int i = static_cast<int>(c);
    return c < static_cast<float>(i) ? i - 1 : i;
}

size_t hash_of(uint64_t k, size_t mask) {
    return static_cast<size_t>((k * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

// Fills the gap with the last id, so nothing is shifted but the list's order changes.
void erase_one(std::vector<int>& list, int id) {
    const auto it = std::find(list.begin(), list.end(), id);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}

} // namespace

// The casts through uint32_t keep a negative cy from sign-extending over the half that holds cx.
uint64_t SpatialGrid::key(int cx, int cy) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(cx)) << 32) | static_cast<uint32_t>(cy);
}

int SpatialGrid::find_cell(uint64_t k) const {
    if (_keys.empty()) return -1;
    const size_t mask = _keys.size() - 1;
    // The probe ends because make_cell leaves at least half the table at NO_KEY. Masking works as
    // a wrap because sizes start at 64 and only double.
    for (size_t i = hash_of(k, mask);; i = (i + 1) & mask) {
        if (_keys[i] == k) return _slots[i];
        if (_keys[i] == NO_KEY) return -1;
    }
}

int SpatialGrid::make_cell(uint64_t k) {
    const int found = find_cell(k);
    if (found >= 0) return found;
    // Each used key owns one list in _cells, so its size counts the keys: in a table of 64 the
    // 33rd cell gives 66 > 64 and doubles it to 128.
    if ((_cells.size() + 1) * 2 > _keys.size()) {
        // Keep the table at most half full, so probes stay short.
        const size_t size = std::max<size_t>(64, _keys.size() * 2);
        std::vector<uint64_t> keys(size, NO_KEY);
        std::vector<int> slots(size, -1);
        for (size_t j = 0; j < _keys.size(); ++j) {
            if (_keys[j] == NO_KEY) continue;
            size_t i = hash_of(_keys[j], size - 1);
            while (keys[i] != NO_KEY)
                i = (i + 1) & (size - 1);
            keys[i] = _keys[j];
            slots[i] = _slots[j];
        }
        _keys.swap(keys);
        _slots.swap(slots);
    }
    const size_t mask = _keys.size() - 1;
    size_t i = hash_of(k, mask);
    while (_keys[i] != NO_KEY)
        i = (i + 1) & mask;
    _keys[i] = k;
    _slots[i] = static_cast<int>(_cells.size());
    _cells.emplace_back();
    return _slots[i];
}

SpatialGrid::Span SpatialGrid::span_of(const geom::Box& b) {
    Span s;
    s.x0 = cell_of(b.lo.x);
    s.y0 = cell_of(b.lo.y);
    s.x1 = cell_of(b.hi.x);
    s.y1 = cell_of(b.hi.y);
    s.placed = true;
    // Counted in 64 bits, since a clamped span can reach about 2e9 cells a side. 32 by 32 cells
    // makes 1024 and is still listed by cell; 33 by 32 is oversize.
    const int64_t cells = (static_cast<int64_t>(s.x1) - s.x0 + 1) * (static_cast<int64_t>(s.y1) - s.y0 + 1);
    s.oversize = cells > OVERSIZE_CELLS;
    return s;
}

void SpatialGrid::unlink(int id) {
    Span& s = _spans[static_cast<size_t>(id)];
    if (!s.placed) return;
    if (s.oversize) {
        erase_one(_oversize, id);
    } else {
        for (int cx = s.x0; cx <= s.x1; ++cx)
            for (int cy = s.y0; cy <= s.y1; ++cy) {
                const int cell = find_cell(key(cx, cy));
                if (cell >= 0) erase_one(_cells[static_cast<size_t>(cell)], id);
            }
    }
    s.placed = false;
    --_placed;
}

void SpatialGrid::place(int id, const geom::Box& bounds) {
    if (id < 0) return;
    if (static_cast<size_t>(id) >= _spans.size()) _spans.resize(static_cast<size_t>(id) + 1);
    const bool finite = std::isfinite(bounds.lo.x) && std::isfinite(bounds.lo.y) &&
                        std::isfinite(bounds.hi.x) && std::isfinite(bounds.hi.y);
    if (!finite) {
        unlink(id);
        return;
    }
    Span next = span_of(bounds);
    Span& cur = _spans[static_cast<size_t>(id)];
    // Movement within the same cells costs no list work.
    if (cur.placed && cur.x0 == next.x0 && cur.y0 == next.y0 && cur.x1 == next.x1 && cur.y1 == next.y1)
        return;
    unlink(id);
    next.stamp = cur.stamp;
    cur = next;
    if (cur.oversize) {
        _oversize.push_back(id);
    } else {
        for (int cx = cur.x0; cx <= cur.x1; ++cx)
            for (int cy = cur.y0; cy <= cur.y1; ++cy) {
                const int cell = make_cell(key(cx, cy));
                _cells[static_cast<size_t>(cell)].push_back(id);
            }
    }
    ++_placed;
}

void SpatialGrid::remove(int id) {
    if (id < 0 || static_cast<size_t>(id) >= _spans.size()) return;
    unlink(id);
}

void SpatialGrid::visit(int id, std::vector<int>& out) {
    Span& s = _spans[static_cast<size_t>(id)];
    if (s.stamp == _stamp) return;
    s.stamp = _stamp;
    out.push_back(id);
}

void SpatialGrid::query(const geom::Box& bounds, std::vector<int>& out) {
    // Unvisited spans hold stamp 0, so a query must not use 0 or it would skip them as already
    // seen.
    if (++_stamp == 0) {
        for (Span& s : _spans)
            s.stamp = 0;
        _stamp = 1;
    }
    for (int id : _oversize)
        visit(id, out);
    if (!(std::isfinite(bounds.lo.x) && std::isfinite(bounds.lo.y) && std::isfinite(bounds.hi.x) &&
          std::isfinite(bounds.hi.y)))
        return;
    const Span q = span_of(bounds);
    const int64_t cells = (static_cast<int64_t>(q.x1) - q.x0 + 1) * (static_cast<int64_t>(q.y1) - q.y0 + 1);
    if (cells > static_cast<int64_t>(_cells.size())) {
        // A query wider than the used cells walks the cells instead of the empty space.
        for (size_t j = 0; j < _keys.size(); ++j) {
            const uint64_t k = _keys[j];
            if (k == NO_KEY) continue;
            const int cx = static_cast<int>(static_cast<uint32_t>(k >> 32));
            const int cy = static_cast<int>(static_cast<uint32_t>(k & 0xffffffffu));
            if (cx < q.x0 || cx > q.x1 || cy < q.y0 || cy > q.y1) continue;
            for (int id : _cells[static_cast<size_t>(_slots[j])])
                visit(id, out);
        }
        return;
    }
    for (int cx = q.x0; cx <= q.x1; ++cx)
        for (int cy = q.y0; cy <= q.y1; ++cy) {
            const int cell = find_cell(key(cx, cy));
            if (cell < 0) continue;
            for (int id : _cells[static_cast<size_t>(cell)])
                visit(id, out);
        }
}

} // namespace engine
