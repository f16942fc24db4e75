#include "src/paint/paint_grid.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace game {

namespace {

using Reaction = PaintColor::Reaction;

// Coordinates this far out lie outside any grid; clamping them first keeps the cast to int
// defined for far, infinite and NaN points.
constexpr double FAR_CELL = 1.0e8;

int floor_to_cell(double v) {
    if (!(v > -FAR_CELL)) return static_cast<int>(-FAR_CELL);
    if (v > FAR_CELL) return static_cast<int>(FAR_CELL);
    return static_cast<int>(std::floor(v));
}

// Clamps that send NaN to the lower bound.
float at_least(float v, float lo) {
    return v > lo ? v : lo;
}
double at_least(double v, double lo) {
    return v > lo ? v : lo;
}
float clamp_to(float v, float lo, float hi) {
    return v > lo ? (v < hi ? v : hi) : lo;
}

bool is_lockable(Reaction r) {
    return r == Reaction::CARAMEL || r == Reaction::TEA_FOG || r == Reaction::VINE;
}

float length_squared(const PaintValue& v) {
    return v.red * v.red + v.yellow * v.yellow + v.blue * v.blue;
}

// The empty-paint test of the step runs on every cell, so it compares squared lengths.
constexpr float EPSILON_SQUARED = PaintGrid::EPSILON * PaintGrid::EPSILON;

// Spreading leaves traces of a colour that shrink cell by cell across the room until they
// would become subnormal floats, which cost common processors a hundred times the usual work.
// On x86 the step runs with subnormal results and inputs flushed to zero; elsewhere traces far
// below anything that shows or reacts are dropped by hand. Channels are never negative, so
// their bit patterns order like the numbers and that test needs no branch.
#if defined(__SSE2__)
class FlushSubnormals {
public:
    FlushSubnormals() : _saved(_mm_getcsr()) { _mm_setcsr(_saved | FLUSH_TO_ZERO | DENORMALS_ARE_ZERO); }
    ~FlushSubnormals() { _mm_setcsr(_saved); }
    FlushSubnormals(const FlushSubnormals&) = delete;
    FlushSubnormals& operator=(const FlushSubnormals&) = delete;

private:
    static constexpr unsigned FLUSH_TO_ZERO = 0x8000u;
    static constexpr unsigned DENORMALS_ARE_ZERO = 0x0040u;
    unsigned _saved;
};

inline float drop_trace(float c) {
    return c;
}
#else
struct FlushSubnormals {};

constexpr std::uint32_t TRACE_BITS = std::bit_cast<std::uint32_t>(1e-20f);

inline float drop_trace(float c) {
    std::uint32_t bits = std::bit_cast<std::uint32_t>(c);
    bits &= 0u - static_cast<std::uint32_t>(bits >= TRACE_BITS);
    return std::bit_cast<float>(bits);
}
#endif

// The channels of each lock's pair by lock id (1 in the pair, 0 outside), for the hold.
constexpr PaintValue PAIR_OF[5] = {
    {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f}};

// Scales a lock's pair up to held_sum, keeping its ratio; the result may exceed 1 on purpose.
// The step's row kernel below does the same inside its own loop.
inline PaintValue hold_pair(const PaintValue& v, std::uint8_t lock, float held_sum) {
    const PaintValue& m = PAIR_OF[lock < 5 ? lock : 0];
    const float s = v.red * m.red + v.yellow * m.yellow + v.blue * m.blue;
    const float scaled = std::max(s, held_sum) / std::max(s, 0.0001f);
    const float k = s > 0.0001f ? scaled : 1.0f;
    // m × k + (1 - m) is exactly k inside the pair and exactly 1 outside it.
    return {v.red * (m.red * k + (1.0f - m.red)), v.yellow * (m.yellow * k + (1.0f - m.yellow)),
            v.blue * (m.blue * k + (1.0f - m.blue))};
}

// The row kernels read rows of cells as runs of floats, three to a cell.
static_assert(sizeof(PaintValue) == 3 * sizeof(float) && std::is_standard_layout_v<PaintValue>);

// The step's inner loops below run over every cell of a painted room 30 times a second. They
// are written as straight arithmetic so the compiler can vectorise them, and on x86 they are
// also built for newer instruction sets and picked at run time: the three interleaved paint
// channels need SSE4.1's shuffles to vectorise at all.
// Sanitizer builds keep one plain version: run-time dispatch and the sanitizers' start-up do
// not mix well.
#if defined(__SANITIZE_ADDRESS__)
#define PAINT_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PAINT_SANITIZED 1
#endif
#endif
#if defined(__x86_64__) && defined(__linux__) && (defined(__GNUC__) || defined(__clang__)) &&                \
    !defined(PAINT_SANITIZED)
#define PAINT_ROW_KERNEL __attribute__((target_clones("avx2", "sse4.1", "default")))
#else
#define PAINT_ROW_KERNEL
#endif

// One row of the diffusion for cells that have all four neighbours: new = old + (mean - old) × rate,
// neighbours summed right, left, down, up.
PAINT_ROW_KERNEL void diffuse_row(const float* __restrict row, const float* __restrict up,
                                  const float* __restrict down, float* __restrict out, int n, float rate) {
    for (int j = 0; j < 3 * n; ++j) {
        const float mean = (row[j + 3] + row[j - 3] + down[j] + up[j]) * 0.25f;
        out[j] = row[j] + (mean - row[j]) * rate;
    }
}

// The same for a top or bottom row of two or more, whose cells between the corners have three
// neighbours: right, left, and the one row `other` beside them, summed in that order.
PAINT_ROW_KERNEL void diffuse_edge_row(const float* __restrict row, const float* __restrict other,
                                       float* __restrict out, int n, float rate) {
    for (int j = 0; j < 3 * n; ++j) {
        const float mean = (row[j + 3] + row[j - 3] + other[j]) / 3.0f;
        out[j] = row[j] + (mean - row[j]) * rate;
    }
}

// Per-lane choices for the row passes, written on the bits so that they become plain vector
// masks: all ones where a condition holds, all zeros elsewhere. Paint channels are finite and
// never negative, so keeping a channel under a mask gives what multiplying it by 1 or 0 gave.
inline std::uint32_t lane_mask(bool c) {
    return 0u - static_cast<std::uint32_t>(c);
}
inline float keep_if(float v, std::uint32_t m) {
    return std::bit_cast<float>(std::bit_cast<std::uint32_t>(v) & m);
}
inline float choose(std::uint32_t m, float a, float b) {
    return std::bit_cast<float>((std::bit_cast<std::uint32_t>(a) & m) |
                                (std::bit_cast<std::uint32_t>(b) & ~m));
}

// The row pass picks a lock's pair from the bits of its id.
static_assert(static_cast<int>(Reaction::CARAMEL) == 1 && static_cast<int>(Reaction::TEA_FOG) == 2 &&
              static_cast<int>(Reaction::VINE) == 3 && static_cast<int>(Reaction::VOID) == 4);

// Decay, lock lives, hold and reaction of one row, from the diffused values `next` into `out`.
// A held cell's life falls by dt and its lock ends at 0. `reaction` receives each cell's
// reaction, falling back to its lock as the reaction check does. Holes come in as zero paint
// without a lock and stay so. Returns whether any cell still holds paint.
//
// The row goes through `planes` (four runs of n floats: red, yellow, blue and the hold's
// factor) and `pm` (three runs of lane masks: the lock's pair per channel) in three short
// loops: decay and the pair's sum; the hold's division; the hold and the reaction rule. One
// loop doing it all keeps so many vectors alive that the compiler spills them, and so few
// cells in flight that every one waits on its division. The runs stay in the first-level
// cache, and a mask stored and read back is cheaper than working it out twice.
PAINT_ROW_KERNEL bool settle_row(const float* __restrict next, float* __restrict out,
                                 std::int32_t* __restrict lock, float* __restrict life,
                                 std::int32_t* __restrict reaction, float* __restrict planes,
                                 std::uint32_t* __restrict pm, int n, float keep, float held_sum, float dt) {
    float* __restrict pr = planes;
    float* __restrict py = planes + n;
    float* __restrict pb = planes + 2 * n;
    float* __restrict pk = planes + 3 * n;
    std::uint32_t holds = 0;
    for (int x = 0; x < n; ++x) {
        const float left = life[x] - dt;
        const std::uint32_t lasts = lane_mask((lock[x] != 0) & (left > 0.0f));
        life[x] = keep_if(left, lasts);
        const std::int32_t l = static_cast<std::int32_t>(static_cast<std::uint32_t>(lock[x]) & lasts);
        lock[x] = l;

        const float r0 = drop_trace(next[3 * x] * keep);
        const float y0 = drop_trace(next[3 * x + 1] * keep);
        const float b0 = drop_trace(next[3 * x + 2] * keep);
        const std::uint32_t wet = lane_mask(r0 * r0 + y0 * y0 + b0 * b0 >= EPSILON_SQUARED);
        const float r = keep_if(r0, wet);
        const float y = keep_if(y0, wet);
        const float b = keep_if(b0, wet);
        holds |= wet;
        pr[x] = r;
        py[x] = y;
        pb[x] = b;
        // The pair's channels of each lock, chosen per lane: locks of all three kinds lie side by
        // side, and branches would keep missing. Caramel (1) holds red and yellow, tea fog (2)
        // red and blue, vine (3) yellow and blue: yellow is the low bit, blue the high one, and
        // red the cells with exactly one of the two.
        const std::uint32_t my = 0u - (static_cast<std::uint32_t>(l) & 1u);
        const std::uint32_t mb = 0u - (static_cast<std::uint32_t>(l) >> 1);
        const std::uint32_t mr = my ^ mb;
        pm[x] = mr;
        pm[x + n] = my;
        pm[x + 2 * n] = mb;
        pk[x] = keep_if(r, mr) + keep_if(y, my) + keep_if(b, mb);
    }
    for (int x = 0; x < n; ++x) {
        const float s = pk[x];
        pk[x] = choose(lane_mask(s > 0.0001f), std::max(s, held_sum) / std::max(s, 0.0001f), 1.0f);
    }
    for (int x = 0; x < n; ++x) {
        const std::int32_t l = lock[x];
        const float k = pk[x];
        const float r = pr[x] * choose(pm[x], k, 1.0f);
        const float y = py[x] * choose(pm[x + n], k, 1.0f);
        const float b = pb[x] * choose(pm[x + 2 * n], k, 1.0f);
        out[3 * x] = r;
        out[3 * x + 1] = y;
        out[3 * x + 2] = b;
        // The reaction rule, branch-free: void first, then caramel, tea fog and vine; the three
        // pairs exclude one another, and a cell that forms none falls back to its lock.
        const std::uint32_t is_void = lane_mask(
            (r >= PaintColor::VOID_THRESH) & (y >= PaintColor::VOID_THRESH) & (b >= PaintColor::VOID_THRESH));
        const std::uint32_t hr = lane_mask(r > PaintColor::THRESH);
        const std::uint32_t hy = lane_mask(y > PaintColor::THRESH);
        const std::uint32_t hb = lane_mask(b > PaintColor::THRESH);
        std::uint32_t re = (hr & hy & 1u) | (hr & hb & ~hy & 2u) | (hy & hb & ~hr & 3u);
        re = (is_void & 4u) | (~is_void & re);
        re |= lane_mask(re == 0u) & static_cast<std::uint32_t>(l);
        reaction[x] = static_cast<std::int32_t>(re);
    }
    return holds != 0;
}

} // namespace

PaintGrid::PaintGrid(CellCoord size_, float cell_size_, engine::Vec2 origin_)
    : size{std::max(0, size_.x), std::max(0, size_.y)}, cell_size(cell_size_ > 0.0f ? cell_size_ : 1.0f),
      origin(origin_) {
    const std::size_t n = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
    cells.assign(n, PaintValue{});
    stains.assign(n, PaintValue{});
    _dead.assign(n, 0);
    _prev_reaction.assign(n, 0);
    _lock.assign(n, 0);
    _lock_life.assign(n, 0.0f);
    _pending.assign(n, 0);
    _pending_time.assign(n, 0.0);
    _still_time.assign(n, 0.0);
    _crystal_done.assign(n, 0);
    _next.assign(n, PaintValue{});
    _row_reaction.assign(static_cast<std::size_t>(size.x), 0);
    _row_planes.assign(4 * static_cast<std::size_t>(size.x), 0.0f);
    _row_masks.assign(3 * static_cast<std::size_t>(size.x), 0u);
}

CellCoord PaintGrid::world_to_cell(engine::Vec2 p) const {
    return CellCoord{floor_to_cell((static_cast<double>(p.x) - origin.x) / cell_size),
                     floor_to_cell((static_cast<double>(p.y) - origin.y) / cell_size)};
}

bool PaintGrid::in_bounds(CellCoord c) const {
    return c.x >= 0 && c.x < size.x && c.y >= 0 && c.y < size.y;
}

PaintValue PaintGrid::get_paint_at_world(engine::Vec2 p) const {
    return get_paint_at_cell(world_to_cell(p));
}

PaintValue PaintGrid::get_paint_at_cell(CellCoord c) const {
    if (!in_bounds(c)) return PaintValue{};
    return cells[static_cast<std::size_t>(index_of(c))];
}

TerrainVector PaintGrid::terrain_at_world(engine::Vec2 p) const {
    TerrainVector t = PaintColor::terrain_of(get_paint_at_world(p));
    const float mul = _settings.terrain_mul;
    if (mul != 1.0f) {
        // Stuck is a yes-or-no of caramel floor and is never scaled.
        t.slip = clamp_to(t.slip * mul, 0.0f, 1.0f);
        t.bounce = clamp_to(t.bounce * mul, 0.0f, 1.0f);
        t.burn = clamp_to(t.burn * mul, 0.0f, 1.0f);
    }
    return t;
}

PaintGrid::Reaction PaintGrid::lock_at(CellCoord c) const {
    return in_bounds(c) ? static_cast<Reaction>(_lock[static_cast<std::size_t>(index_of(c))])
                        : Reaction::NONE;
}

double PaintGrid::lock_life_at(CellCoord c) const {
    return in_bounds(c) ? _lock_life[static_cast<std::size_t>(index_of(c))] : 0.0;
}

PaintGrid::Reaction PaintGrid::pending_at(CellCoord c) const {
    return in_bounds(c) ? static_cast<Reaction>(_pending[static_cast<std::size_t>(index_of(c))])
                        : Reaction::NONE;
}

// ---- brushes

PaintGrid::Brush PaintGrid::_brush(engine::Vec2 p, float radius) const {
    Brush b;
    b.radius = radius >= 0.0f ? radius : 0.0f; // a negative or NaN radius reaches no cell
    b.center = world_to_cell(p);
    const double reach = std::min(std::ceil(static_cast<double>(b.radius) / cell_size), FAR_CELL);
    b.reach = static_cast<int>(reach);
    // Candidates outside the grid are skipped, so the box is clipped before it is walked.
    const auto lo = [](long long c, long long r) { return static_cast<int>(std::max(c - r, -1LL)); };
    const auto hi = [](long long c, long long r, int n) {
        return static_cast<int>(std::min(c + r, static_cast<long long>(n)));
    };
    b.box = _clip(CellBox{lo(b.center.x, b.reach), lo(b.center.y, b.reach), hi(b.center.x, b.reach, size.x),
                          hi(b.center.y, b.reach, size.y)});
    return b;
}

float PaintGrid::_brush_distance(const Brush& b, int x, int y) const {
    // The brush is centred on the top-left corner of the centre cell, so a candidate's offset
    // runs from that corner to the candidate's centre.
    const float dx = (static_cast<float>(x - b.center.x) + 0.5f) * cell_size;
    const float dy = (static_cast<float>(y - b.center.y) + 0.5f) * cell_size;
    return std::sqrt(dx * dx + dy * dy);
}

CellBox PaintGrid::_clip(CellBox box) const {
    box.x0 = std::max(box.x0, 0);
    box.y0 = std::max(box.y0, 0);
    box.x1 = std::min(box.x1, size.x - 1);
    box.y1 = std::min(box.y1, size.y - 1);
    return box;
}

void PaintGrid::_mark_dirty(const CellBox& box_in) {
    const CellBox box = _clip(box_in);
    if (box.is_empty()) return;
    if (_dirty.is_empty()) {
        _dirty = box;
        return;
    }
    _dirty.x0 = std::min(_dirty.x0, box.x0);
    _dirty.y0 = std::min(_dirty.y0, box.y0);
    _dirty.x1 = std::max(_dirty.x1, box.x1);
    _dirty.y1 = std::max(_dirty.y1, box.y1);
}

void PaintGrid::add_paint_world(engine::Vec2 p, float radius, const PaintValue& color, float amount) {
    if (frozen) return;
    const Brush b = _brush(p, radius);
    const float attach = _settings.attach_mul;
    const float cancel = _settings.cancel;
    bool stain_changed = false;
    for (int y = b.box.y0; y <= b.box.y1; ++y) {
        for (int x = b.box.x0; x <= b.box.x1; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * size.x + x);
            if (_dead[i]) continue;
            const float d = _brush_distance(b, x, y);
            if (!(d <= b.radius)) continue;
            const float t = clamp_to(d / b.radius, 0.0f, 1.0f);
            const float f = t < BRUSH_CORE ? 1.0f : 1.0f - (t - BRUSH_CORE) / (1.0f - BRUSH_CORE);

            PaintValue v = cells[i];
            // The cancel relic wipes the old paint under the stroke, fully at its core.
            if (cancel > 0.0f) v = v * (1.0f - cancel * f);
            v = (v + color * (amount * f * attach)).clamped();
            cells[i] = v;

            if (v.max_channel() > PaintColor::THRESH) {
                // Stains follow the stroke itself: the floor remembers what was thrown, not
                // how much of it stuck.
                const PaintValue add = color * (amount * f * STAIN_RATE);
                PaintValue& s = stains[i];
                const PaintValue grown{clamp_to(s.red + add.red, 0.0f, STAIN_CAP),
                                       clamp_to(s.yellow + add.yellow, 0.0f, STAIN_CAP),
                                       clamp_to(s.blue + add.blue, 0.0f, STAIN_CAP)};
                if (!(grown == s)) {
                    s = grown;
                    stain_changed = true;
                }
            }
            _still_time[i] = 0.0;
            _crystal_done[i] = 0;
        }
    }
    _mark_dirty(b.box);
    if (stain_changed) ++stain_rev;
    bump_chain(_check_box(b.box));
}

void PaintGrid::wash_world(engine::Vec2 p, float radius, float strength) {
    if (frozen) return;
    const Brush b = _brush(p, radius);
    const float take = at_least(strength * _settings.attach_mul, 0.0f);
    for (int y = b.box.y0; y <= b.box.y1; ++y) {
        for (int x = b.box.x0; x <= b.box.x1; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * size.x + x);
            if (_dead[i]) continue;
            if (!(_brush_distance(b, x, y) <= b.radius)) continue;
            PaintValue& v = cells[i];
            v.red = at_least(v.red - take, 0.0f);
            v.yellow = at_least(v.yellow - take, 0.0f);
            v.blue = at_least(v.blue - take, 0.0f);
            _pending[i] = 0;
            _pending_time[i] = 0.0;
            _still_time[i] = 0.0;
            _crystal_done[i] = 0;
        }
    }
    // Water frees every product cell of the square it reaches, corners and holes included.
    for (int y = b.box.y0; y <= b.box.y1; ++y) {
        for (int x = b.box.x0; x <= b.box.x1; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * size.x + x);
            _lock[i] = 0;
            _lock_life[i] = 0.0f;
        }
    }
    _mark_dirty(b.box);
    // Reactions a wash uncovers are reported but are not the player's chain.
    _check_box(b.box);
}

int PaintGrid::kill_world(engine::Vec2 p, float radius, bool count_in_chain) {
    if (frozen) return 0;
    const Brush b = _brush(p, radius);
    int killed = 0;
    for (int y = b.box.y0; y <= b.box.y1; ++y) {
        for (int x = b.box.x0; x <= b.box.x1; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * size.x + x);
            if (!(_brush_distance(b, x, y) <= b.radius)) continue;
            cells[i] = PaintValue{};
            stains[i] = PaintValue{};
            _lock[i] = 0;
            _lock_life[i] = 0.0f;
            _prev_reaction[i] = 0;
            _pending[i] = 0;
            _pending_time[i] = 0.0;
            _still_time[i] = 0.0;
            _crystal_done[i] = 0;
            if (!_dead[i]) {
                _dead[i] = 1;
                ++_dead_count;
                ++killed;
            }
        }
    }
    _mark_dirty(b.box);
    if (killed > 0) {
        ++stain_rev;
        if (count_in_chain) bump_chain(2 * killed);
    }
    return killed;
}

// ---- settings

void PaintGrid::set_modifiers(float diffusion_mul, float lock_life_mul, float lock_floor_bonus,
                              float terrain_mul, float product_life_mul) {
    _settings.diffusion_mul = at_least(diffusion_mul, 0.05f);
    _settings.lock_life_mul = at_least(lock_life_mul, 0.05f);
    _settings.lock_floor_bonus = clamp_to(lock_floor_bonus, 0.0f, 0.4f);
    _settings.terrain_mul = at_least(terrain_mul, 0.0f);
    _settings.product_life_mul = at_least(product_life_mul, 0.05f);
}

void PaintGrid::set_rules(double react_delay, float cancel, double crystal_seconds) {
    _settings.react_delay = at_least(react_delay, 0.0);
    _settings.cancel = clamp_to(cancel, 0.0f, 0.9f);
    _settings.crystal_seconds = at_least(crystal_seconds, 0.0);
}

void PaintGrid::set_attach(float mul) {
    _settings.attach_mul = clamp_to(mul, 0.05f, 1.0f);
}

void PaintGrid::reset() {
    std::fill(cells.begin(), cells.end(), PaintValue{});
    std::fill(stains.begin(), stains.end(), PaintValue{});
    std::fill(_dead.begin(), _dead.end(), 0);
    _dead_count = 0;
    std::fill(_prev_reaction.begin(), _prev_reaction.end(), 0);
    std::fill(_lock.begin(), _lock.end(), 0);
    std::fill(_lock_life.begin(), _lock_life.end(), 0.0f);
    std::fill(_pending.begin(), _pending.end(), 0);
    std::fill(_pending_time.begin(), _pending_time.end(), 0.0);
    std::fill(_still_time.begin(), _still_time.end(), 0.0);
    std::fill(_crystal_done.begin(), _crystal_done.end(), 0);
    std::fill(_next.begin(), _next.end(), PaintValue{});
    ++stain_rev;
    chain = 0;
    _accumulator = 0.0;
    _chain_idle = 0.0;
    _holds_paint = false;
    _step_reports = 0;
    _has_pending = false;
    _dirty = CellBox{};
}

// ---- the clock and the step

void PaintGrid::tick(double delta) {
    if (paused) return;
    // A broken frame time must not leave the accumulator stepping forever.
    if (!(delta > 0.0) || !std::isfinite(delta)) delta = 0.0;
    _accumulator += delta;
    for (int steps = 0; steps < MAX_STEPS_PER_TICK && _accumulator >= SIM_STEP; ++steps) {
        _accumulator -= SIM_STEP;
        _step(SIM_STEP);
    }
    if (chain > 0) {
        _chain_idle += delta;
        if (_chain_idle >= CHAIN_IDLE_RESET) {
            const int size_of_chain = chain;
            chain = 0;
            _chain_idle = 0.0;
            chain_finished.emit(size_of_chain);
        }
    }
}

void PaintGrid::bump_chain(int n) {
    if (n <= 0) return;
    chain += n;
    _chain_idle = 0.0;
}

void PaintGrid::_grow_dirty() {
    const CellBox r = _dirty;
    if (r.x0 <= 0 && r.y0 <= 0 && r.x1 >= size.x - 1 && r.y1 >= size.y - 1) return;
    auto wet = [this](int x, int y) {
        return length_squared(cells[static_cast<std::size_t>(y * size.x + x)]) > EPSILON_SQUARED;
    };
    bool grow = false;
    for (int x = r.x0; x <= r.x1 && !grow; ++x)
        grow = wet(x, r.y0) || wet(x, r.y1);
    for (int y = r.y0; y <= r.y1 && !grow; ++y)
        grow = wet(r.x0, y) || wet(r.x1, y);
    if (grow) _dirty = _clip(CellBox{r.x0 - 1, r.y0 - 1, r.x1 + 1, r.y1 + 1});
}

void PaintGrid::_diffuse(const CellBox& r, float rate) {
    const int w = size.x;
    const int h = size.y;
    // A border cell averages only the neighbours the grid has (right, left, down, up); a
    // cell without any keeps its value.
    auto edge_cell = [&](int x, int y) {
        const PaintValue* row = &cells[static_cast<std::size_t>(y * w)];
        PaintValue sum{};
        int n = 0;
        auto take = [&](const PaintValue& neighbour) {
            sum = sum + neighbour;
            ++n;
        };
        if (x + 1 < w) take(row[x + 1]);
        if (x > 0) take(row[x - 1]);
        if (y + 1 < h) take(row[x + w]);
        if (y > 0) take(row[x - w]);
        const PaintValue old = row[x];
        PaintValue& out = _next[static_cast<std::size_t>(y * w + x)];
        if (n == 0) {
            out = old;
            return;
        }
        const float count = static_cast<float>(n);
        out = PaintValue{old.red + (sum.red / count - old.red) * rate,
                         old.yellow + (sum.yellow / count - old.yellow) * rate,
                         old.blue + (sum.blue / count - old.blue) * rate};
    };
    for (int y = r.y0; y <= r.y1; ++y) {
        if (h == 1) {
            for (int x = r.x0; x <= r.x1; ++x)
                edge_cell(x, y);
            continue;
        }
        int x = r.x0;
        if (x == 0) edge_cell(x++, y);
        const int inner_end = std::min(r.x1, w - 2);
        if (x <= inner_end) {
            const std::size_t i = static_cast<std::size_t>(y * w + x);
            const std::size_t uw = static_cast<std::size_t>(w);
            if (y == 0) {
                diffuse_edge_row(&cells[i].red, &cells[i + uw].red, &_next[i].red, inner_end - x + 1, rate);
            } else if (y == h - 1) {
                diffuse_edge_row(&cells[i].red, &cells[i - uw].red, &_next[i].red, inner_end - x + 1, rate);
            } else {
                diffuse_row(&cells[i].red, &cells[i - uw].red, &cells[i + uw].red, &_next[i].red,
                            inner_end - x + 1, rate);
            }
            x = inner_end + 1;
        }
        if (x <= r.x1) edge_cell(x, y);
    }
}

void PaintGrid::_step(double dt) {
    if (_dirty.is_empty()) return;
    const FlushSubnormals flush;
    _grow_dirty();
    const CellBox r = _dirty;

    // Every mean is taken from the values before this step: the new values go to the second
    // buffer, and the decay pass below moves them back.
    const float rate = clamp_to(DIFFUSION * _settings.diffusion_mul * static_cast<float>(dt), 0.0f, 0.25f);
    _diffuse(r, rate);

    const float keep = 1.0f - DECAY * static_cast<float>(dt);
    const float held_sum = 2.0f * (LOCK_FLOOR + _settings.lock_floor_bonus);
    const double crystal_seconds = _settings.crystal_seconds;
    const int n = r.x1 - r.x0 + 1;
    std::int32_t* const reaction = _row_reaction.data();
    int reports = 0;
    bool holds_paint = false;
    for (int y = r.y0; y <= r.y1; ++y) {
        const std::size_t i0 = static_cast<std::size_t>(y * size.x + r.x0);
        if (_dead_count > 0) {
            // Holes drain their neighbours through the diffusion but never take paint themselves.
            for (int x = 0; x < n; ++x) {
                if (_dead[i0 + static_cast<std::size_t>(x)])
                    _next[i0 + static_cast<std::size_t>(x)] = PaintValue{};
            }
        }
        holds_paint |=
            settle_row(&_next[i0].red, &cells[i0].red, &_lock[i0], &_lock_life[i0], reaction,
                       _row_planes.data(), _row_masks.data(), n, keep, held_sum, static_cast<float>(dt));
        if (crystal_seconds > 0.0) {
            for (int x = 0; x < n; ++x) {
                const std::size_t i = i0 + static_cast<std::size_t>(x);
                if (!_dead[i]) _stand(i, r.x0 + x, y, cells[i], dt, crystal_seconds);
            }
        }
        // Most rows settle on the reactions they already had.
        if (std::memcmp(reaction, &_prev_reaction[i0], sizeof(std::int32_t) * static_cast<std::size_t>(n)) ==
            0) {
            continue;
        }
        for (int x = 0; x < n; ++x) {
            const std::size_t i = i0 + static_cast<std::size_t>(x);
            if (_dead[i] || reaction[x] == _prev_reaction[i]) continue;
            reports += _settle(i, r.x0 + x, y, cells[i], static_cast<Reaction>(reaction[x]));
        }
    }
    if (_has_pending) reports += _advance_pending(r, dt);
    _step_reports = reports;
    _holds_paint = holds_paint;
    bump_chain(reports);
    // Steps stop once the paint has faded; a brush used from a signal handler during this
    // step has widened the rectangle and keeps it.
    if (!holds_paint && _dirty == r) _dirty = CellBox{};
}

void PaintGrid::_stand(std::size_t i, int x, int y, PaintValue v, double dt, double crystal_seconds) {
    if (v.is_zero() || v.max_channel() < CRYSTAL_MIN) {
        _still_time[i] = 0.0;
        return;
    }
    if (_crystal_done[i]) return;
    _still_time[i] += dt;
    if (_still_time[i] >= crystal_seconds) {
        _crystal_done[i] = 1;
        crystal_formed.emit(CellCoord{x, y});
    }
}

int PaintGrid::_advance_pending(const CellBox& r, double dt) {
    int reports = 0;
    bool still_pending = false;
    for (int y = r.y0; y <= r.y1; ++y) {
        for (int x = r.x0; x <= r.x1; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * size.x + x);
            if (_pending[i] == 0) continue;
            const auto waiting = static_cast<Reaction>(_pending[i]);
            // A cell that lost its colours meanwhile never reports (its lock aside).
            if (PaintColor::reaction_of(cells[i]) != waiting) {
                _pending[i] = 0;
                _pending_time[i] = 0.0;
                continue;
            }
            _pending_time[i] -= dt;
            if (_pending_time[i] > 0.0) {
                still_pending = true;
                continue;
            }
            _pending[i] = 0;
            _pending_time[i] = 0.0;
            _still_time[i] = 0.0;
            reaction_triggered.emit(waiting, CellCoord{x, y});
            ++reports;
        }
    }
    _has_pending = still_pending;
    return reports;
}

// ---- reactions

double PaintGrid::_lock_life_of(Reaction r) const {
    double base = 0.0;
    switch (r) {
    case Reaction::CARAMEL:
        base = LIFE_CARAMEL;
        break;
    case Reaction::TEA_FOG:
        base = LIFE_TEA;
        break;
    case Reaction::VINE:
        base = LIFE_VINE;
        break;
    case Reaction::NONE:
    case Reaction::VOID:
        break;
    }
    return base * _settings.lock_life_mul * _settings.product_life_mul;
}

PaintValue PaintGrid::_hold(PaintValue v, Reaction r) const {
    if (!is_lockable(r)) return v;
    return hold_pair(v, static_cast<std::uint8_t>(r), 2.0f * (LOCK_FLOOR + _settings.lock_floor_bonus));
}

int PaintGrid::_check_cell(std::size_t i, int x, int y, PaintValue v) {
    Reaction r = PaintColor::reaction_of(v);
    // A held cell keeps its product even when its channels alone no longer form it.
    if (r == Reaction::NONE) r = static_cast<Reaction>(_lock[i]);
    if (static_cast<std::int32_t>(r) == _prev_reaction[i]) return 0;
    return _settle(i, x, y, v, r);
}

int PaintGrid::_settle(std::size_t i, int x, int y, PaintValue v, Reaction r) {
    _prev_reaction[i] = static_cast<std::int32_t>(r);
    if (r == Reaction::NONE) {
        _pending[i] = 0;
        _pending_time[i] = 0.0;
        return 0;
    }
    if (is_lockable(r)) {
        _lock[i] = static_cast<std::int32_t>(r);
        _lock_life[i] = static_cast<float>(_lock_life_of(r));
        cells[i] = _hold(v, r);
    } else {
        _lock[i] = 0;
        _lock_life[i] = 0.0f;
    }
    if (_settings.react_delay > 0.0) {
        _pending[i] = static_cast<std::uint8_t>(r);
        _pending_time[i] = _settings.react_delay;
        _has_pending = true;
        return 0;
    }
    // Settling on another reaction replaces whatever was still waiting.
    _pending[i] = 0;
    _pending_time[i] = 0.0;
    reaction_triggered.emit(r, CellCoord{x, y});
    return 1;
}

int PaintGrid::_check_box(const CellBox& box) {
    int reports = 0;
    for (int y = box.y0; y <= box.y1; ++y) {
        for (int x = box.x0; x <= box.x1; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * size.x + x);
            if (_dead[i]) {
                _prev_reaction[i] = 0;
                continue;
            }
            PaintValue v = cells[i];
            if (_lock[i] != 0) {
                v = _hold(v, static_cast<Reaction>(_lock[i]));
                cells[i] = v;
            }
            reports += _check_cell(i, x, y, v);
        }
    }
    return reports;
}

// ---- prediction

PaintValue PaintGrid::predict_after_throw(engine::Vec2 p, const PaintValue& color, float amount,
                                          float dilute_strength) const {
    const CellCoord c = world_to_cell(p);
    if (!in_bounds(c)) return PaintValue{};
    const std::size_t i = static_cast<std::size_t>(index_of(c));
    if (_dead[i]) return PaintValue{};
    const float attach = _settings.attach_mul;
    PaintValue v = cells[i];
    if (dilute_strength > 0.0f) {
        const float take = dilute_strength * attach;
        v = PaintValue{clamp_to(v.red - take, 0.0f, 1.0f), clamp_to(v.yellow - take, 0.0f, 1.0f),
                       clamp_to(v.blue - take, 0.0f, 1.0f)};
    }
    if (_settings.cancel > 0.0f) v = v * (1.0f - _settings.cancel);
    PaintValue out = (v + color * (amount * attach)).clamped();
    const Reaction r = PaintColor::reaction_of(out);
    if (is_lockable(r)) out = _hold(out, r);
    return out;
}

} // namespace game
