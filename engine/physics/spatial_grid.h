#pragma once
// Broad phase of the physics layer: a uniform grid of square cells, hashed by cell, so a
// query costs the items near it rather than every item of the world.
#include <cstdint>
#include <vector>

#include "engine/physics/geometry.h"

namespace engine {

class SpatialGrid {
public:
    /// Side of one cell, px: a little more than the largest body, so most bodies touch 1 to 4 cells.
    static constexpr float CELL_PX = 64.0f;

    /// Places item `id` (0 or more) over box `bounds`, moving it when it was placed before.
    /// A box that is not finite leaves the item out of the grid.
    void place(int id, const geom::Box& bounds);
    /// Takes item `id` out of the grid; nothing when it is not in it.
    void remove(int id);
    /// Appends to `out`, once each and in no fixed order, every item whose cells meet `bounds`.
    void query(const geom::Box& bounds, std::vector<int>& out);
    /// Number of items placed.
    int size() const { return _placed; }

private:
    struct Span {
        int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
        bool placed = false;
        bool oversize = false;
        uint32_t stamp = 0;
    };
    // Items covering more cells than this are kept apart and met by every query.
    static constexpr int64_t OVERSIZE_CELLS = 1024;

    static uint64_t key(int cx, int cy);
    static Span span_of(const geom::Box& bounds);
    // The item list of a cell: found (-1 when the cell was never used) or made.
    int find_cell(uint64_t k) const;
    int make_cell(uint64_t k);
    void unlink(int id);
    void visit(int id, std::vector<int>& out);

    std::vector<Span> _spans;
    // Cells by key in an open-addressed table (linear probing, never shrinks); a cell once
    // used keeps its list, empty or not.
    std::vector<uint64_t> _keys;
    std::vector<int> _slots;
    std::vector<std::vector<int>> _cells;
    std::vector<int> _oversize;
    int _placed = 0;
    uint32_t _stamp = 0;
};

} // namespace engine
