// The paint grid's step against a bare diffusion stencil over the same cells, and the cost of
// ticking a grid that holds no paint. Every allocation made while a step runs is counted
// through the replaced global operator new below; a step that allocates fails the benchmark.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

#include "src/paint/paint_grid.h"

namespace {

long long g_allocations = 0;

} // namespace

__attribute__((noinline)) void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
__attribute__((noinline)) void* operator new[](std::size_t size) {
    return operator new(size);
}
// Out of line, so the compiler does not pair an inlined free() with a new expression.
__attribute__((noinline)) void operator delete(void* p) noexcept {
    std::free(p);
}
__attribute__((noinline)) void operator delete[](void* p) noexcept {
    std::free(p);
}
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
__attribute__((noinline)) void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using game::CellCoord;
using game::PaintColor;
using game::PaintGrid;
using game::PaintValue;

constexpr CellCoord ROOM{96, 54};
constexpr float CELL = 12.0f;

// A room after a busy fight: overlapping throws of all three colours at mixed strengths over a
// thin wash of each, so every cell holds paint and many hold products.
void paint_mixed(PaintGrid& g) {
    g.add_paint_world({576.0f, 324.0f}, 2000.0f, {0.12f, 0.1f, 0.08f});
    const PaintValue colours[] = {PaintColor::RED, PaintColor::YELLOW, PaintColor::BLUE};
    int k = 0;
    for (float y = 0.0f; y <= 648.0f; y += 40.0f) {
        for (float x = 0.0f; x <= 1152.0f; x += 44.0f) {
            g.add_paint_world({x, y}, 56.0f, colours[k % 3], 0.55f + 0.15f * static_cast<float>(k % 4));
            ++k;
        }
    }
    for (int i = 0; i < 30; ++i)
        g.tick(PaintGrid::SIM_STEP);
}

void BM_PaintGridStep(benchmark::State& state) {
    PaintGrid g(ROOM, CELL);
    long long reports = 0;
    g.reaction_triggered.connect(nullptr, [&reports](PaintColor::Reaction, CellCoord) { ++reports; });
    paint_mixed(g);
    long long step_allocations = 0;
    long long n = 0;
    for (auto _ : state) {
        // Keep the floor busy: repaint before the paint has had time to fade.
        if (++n % 1024 == 0) {
            state.PauseTiming();
            g.reset();
            paint_mixed(g);
            state.ResumeTiming();
        }
        const long long before = g_allocations;
        g.tick(PaintGrid::SIM_STEP); // exactly one step
        step_allocations += g_allocations - before;
        benchmark::DoNotOptimize(g.cells.data());
    }
    if (step_allocations > 0) state.SkipWithError("a step allocated");
    state.counters["allocs_per_step"] =
        benchmark::Counter(static_cast<double>(step_allocations), benchmark::Counter::kAvgIterations);
    state.counters["reports_per_step"] =
        benchmark::Counter(static_cast<double>(reports), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * ROOM.x * ROOM.y);
}
BENCHMARK(BM_PaintGridStep);

// One plain pass over the interior, written the obvious way for an array of paint values.
void bare_stencil(const std::vector<PaintValue>& a, std::vector<PaintValue>& b, int w, int h, float rate) {
    for (int y = 1; y < h - 1; ++y) {
        const PaintValue* row = &a[static_cast<std::size_t>(y * w)];
        PaintValue* out = &b[static_cast<std::size_t>(y * w)];
        for (int x = 1; x < w - 1; ++x) {
            const PaintValue& o = row[x];
            const PaintValue& r = row[x + 1];
            const PaintValue& l = row[x - 1];
            const PaintValue& d = row[x + w];
            const PaintValue& u = row[x - w];
            out[x] =
                PaintValue{o.red + ((r.red + l.red + d.red + u.red) * 0.25f - o.red) * rate,
                           o.yellow + ((r.yellow + l.yellow + d.yellow + u.yellow) * 0.25f - o.yellow) * rate,
                           o.blue + ((r.blue + l.blue + d.blue + u.blue) * 0.25f - o.blue) * rate};
        }
    }
}

// The floor of what a step can cost: one 4-neighbour diffusion pass over the same three float
// channels, no decay, no reactions, no dead cells, no bounds beyond the border.
void BM_BareStencil(benchmark::State& state) {
    PaintGrid g(ROOM, CELL);
    paint_mixed(g);
    std::vector<PaintValue> a = g.cells;
    std::vector<PaintValue> b = a;
    const int w = ROOM.x;
    const int h = ROOM.y;
    const float rate = PaintGrid::DIFFUSION * static_cast<float>(PaintGrid::SIM_STEP);
    for (auto _ : state) {
        bare_stencil(a, b, w, h, rate);
        std::swap(a, b);
        benchmark::DoNotOptimize(a.data());
    }
    state.SetItemsProcessed(state.iterations() * ROOM.x * ROOM.y);
}
BENCHMARK(BM_BareStencil);

// A room nobody has painted: ticking it should cost next to nothing.
void BM_PaintGridTickEmpty(benchmark::State& state) {
    PaintGrid g(ROOM, CELL);
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = g_allocations;
        g.tick(1.0 / 60.0);
        allocations += g_allocations - before;
        benchmark::DoNotOptimize(g.chain);
    }
    if (allocations > 0) state.SkipWithError("an empty tick allocated");
}
BENCHMARK(BM_PaintGridTickEmpty);

} // namespace
