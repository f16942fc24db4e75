#pragma once
// The paint of one room: a grid of square cells that take paint from a round brush, spread it
// to their neighbours and let it fade at 30 steps a second, report the cells whose colours
// start a reaction, hold product cells at strength for a while, and count reaction chains.
// A plain object owned by the room's paint renderer.
#include <cstdint>
#include <vector>

#include "engine/core/signal.h"
#include "engine/math/vec2.h"
#include "src/core/paint_color.h"

namespace game {

/// A cell coordinate (column, row), or a grid size (columns, rows).
struct CellCoord {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const CellCoord&) const = default;
};

/// Inclusive cell bounds; empty when x1 < x0 or y1 < y0.
struct CellBox {
    int x0 = 0;
    int y0 = 0;
    int x1 = -1;
    int y1 = -1;

    constexpr bool is_empty() const { return x1 < x0 || y1 < y0; }
    constexpr bool operator==(const CellBox&) const = default;
};

class PaintGrid {
public:
    using Reaction = PaintColor::Reaction;

    /// Length of one simulation step, seconds.
    static constexpr double SIM_STEP = 1.0 / 30.0;
    /// At most this many steps run in one tick, however long the frame was.
    static constexpr int MAX_STEPS_PER_TICK = 3;
    /// Diffusion rate per second (moved toward the neighbours' mean).
    static constexpr float DIFFUSION = 1.6f;
    /// Share of paint lost per second.
    static constexpr float DECAY = 0.015f;
    /// Values shorter than this count as no paint.
    static constexpr float EPSILON = 0.02f;
    /// Share of a throw's radius laid at full strength.
    static constexpr float BRUSH_CORE = 0.55f;
    /// Share of a stroke that stains the floor for good.
    static constexpr float STAIN_RATE = 0.18f;
    /// Highest stain per channel.
    static constexpr float STAIN_CAP = 0.3f;
    /// A held product pair never sums below twice this (plus the floor bonus).
    static constexpr float LOCK_FLOOR = 0.6f;
    /// Base lock lives of the three products, seconds.
    static constexpr double LIFE_CARAMEL = 14.0;
    static constexpr double LIFE_TEA = 8.0;
    static constexpr double LIFE_VINE = 30.0;
    /// Largest channel from which standing paint counts toward a crystal.
    static constexpr float CRYSTAL_MIN = 0.5f;
    /// A chain ends this long (ticked seconds) after it last grew.
    static constexpr double CHAIN_IDLE_RESET = 0.4;

    /// Settings pushed by the renderer from the relics (and attach by a wax-paper floor).
    struct Settings {
        float diffusion_mul = 1.0f;
        float lock_life_mul = 1.0f;
        float lock_floor_bonus = 0.0f;
        float terrain_mul = 1.0f;
        float product_life_mul = 1.0f;
        double react_delay = 0.0;
        float cancel = 0.0f;
        double crystal_seconds = 0.0;
        float attach_mul = 1.0f;
    };

    /// A grid of size.x columns × size.y rows of cell_size-px cells whose top-left corner is at
    /// origin; negative sizes count as 0 and a cell size that is not positive as 1.
    PaintGrid(CellCoord size, float cell_size, engine::Vec2 origin = engine::Vec2{0.0f, 0.0f});

    // Columns and rows.
    CellCoord size;
    // Edge of a cell in pixels.
    float cell_size = 12.0f;
    // World position of the top-left corner.
    engine::Vec2 origin;
    // One paint value per cell, index row × columns + column; held product cells may exceed 1.
    // Read freely; write only through the brushes, so that the step sees the change.
    std::vector<PaintValue> cells;
    // Permanent stains, each channel 0..0.3.
    std::vector<PaintValue> stains;
    // Raised whenever stains change or cells die.
    int stain_rev = 0;
    // Size of the reaction chain in progress.
    int chain = 0;
    // Brushes, washes and kills are refused while set.
    bool frozen = false;
    // Steps and the chain's settling stop while set.
    bool paused = false;

    // A cell's colours newly formed a reaction (never NONE): reaction, cell.
    engine::Signal<Reaction, CellCoord> reaction_triggered;
    // Strong paint stood long enough to set into a crystal: cell.
    engine::Signal<CellCoord> crystal_formed;
    // A chain went quiet: its size (above 0).
    engine::Signal<int> chain_finished;

    /// The cell under a world point: floor((p - origin) / cell_size); may lie outside the grid.
    CellCoord world_to_cell(engine::Vec2 p) const;
    /// Whether a cell lies inside the grid.
    bool in_bounds(CellCoord c) const;
    /// Index of an in-bounds cell into the per-cell arrays.
    int index_of(CellCoord c) const { return c.y * size.x + c.x; }
    /// Paint of the cell under a world point, unclamped; zero outside the grid.
    PaintValue get_paint_at_world(engine::Vec2 p) const;
    /// Paint of a cell, unclamped; zero outside the grid.
    PaintValue get_paint_at_cell(CellCoord c) const;
    /// Per-cell dead flags (non-zero = dead), in cell order.
    const std::vector<std::uint8_t>& dead_mask() const { return _dead; }
    /// Terrain under a world point, slip, bounce and burn scaled by the terrain multiplier.
    TerrainVector terrain_at_world(engine::Vec2 p) const;

    /// Lays color × amount with the round brush centred on the corner of p's cell; reports at
    /// once the reactions it starts and adds them to the chain. Refused while frozen.
    void add_paint_world(engine::Vec2 p, float radius, const PaintValue& color, float amount = 1.0f);
    /// Takes strength from every channel inside the disc and clears the product locks of the
    /// whole square box; reports what changes but adds nothing to the chain. Refused while frozen.
    void wash_world(engine::Vec2 p, float radius, float strength);
    /// Kills every cell of the disc until reset; returns the cells that were alive before, and
    /// adds twice that to the chain when count_in_chain. Refused (0) while frozen.
    int kill_world(engine::Vec2 p, float radius, bool count_in_chain = true);

    /// Advances by a frame's time in seconds: up to three 1/30-s steps, then the chain settles.
    void tick(double delta);

    /// Sets the relic multipliers (clamped to their limits); acts from the next operation on.
    void set_modifiers(float diffusion_mul, float lock_life_mul, float lock_floor_bonus, float terrain_mul,
                       float product_life_mul);
    /// Sets the reaction delay (s), the cancel share and the crystal time (s, 0 = off).
    void set_rules(double react_delay, float cancel, double crystal_seconds);
    /// Sets how much of a stroke or wash reaches the floor, 0.05..1.
    void set_attach(float mul);
    /// Sets `frozen`.
    void set_frozen(bool v) { frozen = v; }
    /// Sets `paused`.
    void set_paused(bool v) { paused = v; }
    /// The settings in force, after clamping.
    const Settings& settings() const { return _settings; }

    /// Clears paint, stains, dead cells, locks, pending reactions, crystals, the chain and the
    /// step clock; settings, frozen and paused are kept.
    void reset();

    /// The value a full-strength throw (after an optional dilute wash) would leave on the cell
    /// under p, held if it forms a product; zero outside the grid or on a dead cell.
    PaintValue predict_after_throw(engine::Vec2 p, const PaintValue& color, float amount,
                                   float dilute_strength = 0.0f) const;

    /// The cells that the step still visits; empty once all paint has faded.
    const CellBox& dirty_rect() const { return _dirty; }
    /// Seconds of ticked time since the chain last grew.
    double chain_idle() const { return _chain_idle; }
    /// Product lock holding a cell (NONE when free or outside the grid); for tests and tools.
    Reaction lock_at(CellCoord c) const;
    /// Seconds left of a cell's lock (0 when free or outside the grid); for tests and tools.
    double lock_life_at(CellCoord c) const;
    /// Reaction waiting for the delay on a cell (NONE when none); for tests and tools.
    Reaction pending_at(CellCoord c) const;

    /// Adds n reports to the chain and restarts its idle time (no effect when n ≤ 0).
    void bump_chain(int n);

private:
    struct Brush {
        CellCoord center;
        int reach = 0; // half the box's edge in cells
        CellBox box;   // the square box clipped to the grid
        float radius = 0.0f;
    };

    Brush _brush(engine::Vec2 p, float radius) const;
    // Offset length from the brush's corner to a candidate's centre.
    float _brush_distance(const Brush& b, int x, int y) const;
    void _mark_dirty(const CellBox& box);
    CellBox _clip(CellBox box) const;
    void _step(double dt);
    void _grow_dirty();
    void _diffuse(const CellBox& r, float rate);
    int _advance_pending(const CellBox& r, double dt);
    int _check_box(const CellBox& box);
    // The reaction check of cell i, whose stored value is v; returns the reports made (0 or 1).
    // Values go by copy here and below, so the step's loop keeps them in registers.
    int _check_cell(std::size_t i, int x, int y, PaintValue v);
    // Cell i, holding v, settles on reaction r, which differs from its previous one.
    int _settle(std::size_t i, int x, int y, PaintValue v, Reaction r);
    // Crystal timer of a cell that holds v after this step.
    void _stand(std::size_t i, int x, int y, PaintValue v, double dt, double crystal_seconds);
    double _lock_life_of(Reaction r) const;
    PaintValue _hold(PaintValue v, Reaction r) const;

    std::vector<std::uint8_t> _dead;
    // Reaction ids and locks are kept as full words so the step's row pass runs eight cells to
    // a vector register instead of widening bytes.
    std::vector<std::int32_t> _prev_reaction;
    std::vector<std::int32_t> _lock;
    std::vector<float> _lock_life; // seconds; float so the step's row loop vectorises with the paint
    std::vector<std::uint8_t> _pending;
    std::vector<double> _pending_time;
    std::vector<double> _still_time;
    std::vector<std::uint8_t> _crystal_done;
    std::vector<PaintValue> _next;           // diffusion's second buffer
    std::vector<std::int32_t> _row_reaction; // the step's reactions of one row
    std::vector<float> _row_planes;          // the step's channels and hold of one row, one run each
    std::vector<std::uint32_t> _row_masks;   // the step's hold pairs of one row, one run per channel
    int _dead_count = 0;

    Settings _settings;
    double _accumulator = 0.0;
    CellBox _dirty;
    bool _holds_paint = false;
    double _chain_idle = 0.0;
    int _step_reports = 0;
    bool _has_pending = false;
};

} // namespace game
