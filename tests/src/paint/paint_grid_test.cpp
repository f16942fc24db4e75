/*
 * Drives a PaintGrid through its brushes, ticks and settings and checks the paint, stains, holes,
 * product locks and chain that result. Brushes change the cells they reach at once and send their
 * reports during the call, so a Listener has to be connected before the stroke it should hear.
 * Spreading, fading, lock lives, report delays and crystals move on only in tick, in steps of
 * SIM_STEP. Settings apply to whatever comes after them, which is why their place among the
 * strokes of a test matters.
 */
#include "src/paint/paint_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace game {
namespace {

using R = PaintColor::Reaction;

constexpr float CELL = 12.0f;
// One step is 1/30 s, which is why the per-second figures below are divided by 30.
constexpr double STEP = PaintGrid::SIM_STEP;
// Default diffusion rate and decay factor of one step.
constexpr float RATE = 1.6f / 30.0f;
// 0.9995 of the paint survives a step; the expectations multiply it in after the spreading.
constexpr float KEEP = 1.0f - 0.015f / 30.0f;

// The top-left corner of a cell, where the brush is centred.
engine::Vec2 corner(int x, int y) {
    // corner(20, 20) is (240, 240). A cell owns its top-left corner, so the brush lands in cell
    // (20, 20), and the centres nearest to it are 6 px away on each axis.
    return {static_cast<float>(x) * CELL, static_cast<float>(y) * CELL};
}

// Covers every cell of a small grid at full strength.
void fill(PaintGrid& g, const PaintValue& color, float amount = 1.0f) {
    // A brush is at full strength to 0.55 of its radius, here 5500 px, so a small grid gets an
    // even coat without a rim. Paint adds up and is clamped to 1, so a second fill of the same
    // colour at full strength changes no amount.
    g.add_paint_world(corner(g.size.x / 2, g.size.y / 2), 10000.0f, color, amount);
}

// Ticks one step per frame for the given time.
void run(PaintGrid& g, double seconds) {
    // Rounded, not cut off: a quotient such as 9.9999 would otherwise lose a step.
    const long steps = std::lround(seconds / STEP);
    for (long i = 0; i < steps; ++i)
        g.tick(STEP);
}

void expect_paint(const PaintValue& got, const PaintValue& want, float tol, const std::string& what) {
    EXPECT_NEAR(got.red, want.red, tol) << what;
    EXPECT_NEAR(got.yellow, want.yellow, tol) << what;
    EXPECT_NEAR(got.blue, want.blue, tol) << what;
}

// The connected functions hold this, so a listener must stay where it was built and live as long
// as its grid is used. Each test declares it after the grid and uses both in the same scope.
struct Listener {
    std::vector<std::pair<R, CellCoord>> reactions;
    std::vector<CellCoord> crystals;
    std::vector<int> chains;

    explicit Listener(PaintGrid& g) {
        g.reaction_triggered.connect(nullptr, [this](R r, CellCoord c) { reactions.emplace_back(r, c); });
        g.crystal_formed.connect(nullptr, [this](CellCoord c) { crystals.push_back(c); });
        g.chain_finished.connect(nullptr, [this](int n) { chains.push_back(n); });
    }

    // Reports come per cell, so a test looks at one cell and one product to see whether it was
    // reported once or again.
    int reports_at(CellCoord c, R r) const {
        int n = 0;
        for (const auto& [reaction, cell] : reactions)
            n += (reaction == r && cell == c) ? 1 : 0;
        return n;
    }
    int crystals_at(CellCoord c) const {
        int n = 0;
        for (const CellCoord& cell : crystals)
            n += cell == c ? 1 : 0;
        return n;
    }
};

// ---- brushes

TEST(PaintGridBrushTest, DiscIsCentredOnTheCellCornerAndFallsOffPastTheCore) {
    // Distances run from the brush point to the cell centre. Offset (3, 0) has its centre at (42,
    // 6), 42.43 px away, and gets (56 - 42.43) / (56 - 30.8) = 0.5386. Offsets 0 and -1 lie 6 px
    // to either side of the corner, so the disc mirrors as 3 and -4, not as 3 and -3.
    struct Case {
        CellCoord offset;
        float red;
    };
    // A 56-px brush on 12-px cells: full to 0.55 of the radius, then linear to the rim.
    const Case cases[] = {
        {{0, 0}, 1.0f},      {{-1, -1}, 1.0f},     {{3, 0}, 0.538635f},  {{-4, 0}, 0.538635f},
        {{4, 0}, 0.066177f}, {{-5, 0}, 0.066177f}, {{0, -5}, 0.066177f}, {{5, 0}, 0.0f},
        {{0, 5}, 0.0f},      {{-5, -5}, 0.0f},
    };
    PaintGrid g({40, 40}, CELL);
    g.add_paint_world(corner(20, 20), 56.0f, PaintColor::RED);
    for (const Case& c : cases) {
        const PaintValue v = g.get_paint_at_cell({20 + c.offset.x, 20 + c.offset.y});
        EXPECT_NEAR(v.red, c.red, 1e-5f) << c.offset.x << "," << c.offset.y;
        EXPECT_EQ(v.yellow, 0.0f);
    }
    // The box takes 56 / 12 = 4.67 rounded up to 5 cells each way, so it also holds cells such as
    // offset (5, 0) that got no paint.
    EXPECT_EQ(g.dirty_rect(), (CellBox{15, 15, 25, 25}));
}

// The brush is centred on the corner of the cell that was hit, so where in the cell a throw lands
// makes no difference. The origin away from zero shows that it is taken into account on the way
// from world to cell.
TEST(PaintGridBrushTest, AnyPointOfACellPaintsLikeItsCorner) {
    const engine::Vec2 origin{100.0f, -40.0f};
    PaintGrid reference({30, 30}, CELL, origin);
    reference.add_paint_world(origin + corner(12, 9), 40.0f, PaintColor::BLUE, 0.8f);
    const engine::Vec2 points[] = {{0.0f, 0.0f}, {11.9f, 11.9f}, {0.01f, 6.0f}, {6.0f, 11.99f}};
    for (const engine::Vec2& in_cell : points) {
        PaintGrid g({30, 30}, CELL, origin);
        g.add_paint_world(origin + corner(12, 9) + in_cell, 40.0f, PaintColor::BLUE, 0.8f);
        // Exact equality is meant: the same centre has to give the same numbers bit for bit.
        EXPECT_EQ(g.cells, reference.cells) << in_cell.x << "," << in_cell.y;
        EXPECT_EQ(g.dirty_rect(), reference.dirty_rect());
    }
}

TEST(PaintGridBrushTest, OddRadiiAndPointsAreHarmless) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // No radius reaches a cell centre: nothing is painted, yet the cell is marked for the step.
    for (const float radius : {0.0f, -5.0f, nan}) {
        PaintGrid g({40, 40}, CELL);
        g.add_paint_world(corner(20, 20), radius, PaintColor::RED);
        EXPECT_EQ(g.cells, std::vector<PaintValue>(40 * 40)) << radius;
        EXPECT_EQ(g.dirty_rect(), (CellBox{20, 20, 20, 20})) << radius;
        EXPECT_EQ(g.kill_world(corner(20, 20), radius), 0);
    }
    // Far, infinite and broken points land outside the grid.
    for (const engine::Vec2 p :
         {engine::Vec2{1e30f, 5.0f}, engine::Vec2{-1e30f, -1e30f}, engine::Vec2{nan, 0.0f},
          engine::Vec2{std::numeric_limits<float>::infinity(), 0.0f}}) {
        PaintGrid g({10, 10}, CELL);
        g.add_paint_world(p, 56.0f, PaintColor::RED);
        EXPECT_TRUE(g.dirty_rect().is_empty());
        // Turning 1e30 or a NaN straight into an int is undefined in C++, so world_to_cell has to
        // give such points a cell outside the grid by some other way.
        EXPECT_FALSE(g.in_bounds(g.world_to_cell(p)));
        EXPECT_EQ(g.get_paint_at_world(p), PaintValue{});
    }
    // A huge radius covers the grid at full strength without walking its whole box.
    PaintGrid g({10, 10}, CELL);
    g.add_paint_world(corner(5, 5), 1e9f, PaintColor::YELLOW);
    for (const PaintValue& v : g.cells)
        EXPECT_EQ(v, PaintColor::YELLOW);
}

// A stroke removes cancel times its own strength at the cell: 1 - 0.55 = 0.45 at the core and 1 -
// 0.55 × 0.5386 = 0.704 three cells out. The yellow brush of 150 px is flat to 82.5 px, so each
// measured cell starts at 1. The mixes stay above the 1.2 at which a held pair is raised, 1.24 at
// cell 23, so holding does not blur the numbers.
TEST(PaintGridBrushTest, CancelWipesOldPaintFullyAtTheCore) {
    PaintGrid g({40, 40}, CELL);
    g.add_paint_world(corner(20, 20), 150.0f, PaintColor::YELLOW);
    // Set after the yellow coat, so that only the red stroke cancels anything.
    g.set_rules(0.0, 0.55f, 0.0);
    g.add_paint_world(corner(20, 20), 56.0f, PaintColor::RED);
    struct Case {
        CellCoord cell;
        float yellow;
    };
    const Case cases[] = {{{20, 20}, 0.45f},
                          {{23, 20}, 1.0f - 0.55f * 0.538635f},
                          {{24, 20}, 1.0f - 0.55f * 0.066177f},
                          {{25, 20}, 1.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(g.get_paint_at_cell(c.cell).yellow, c.yellow, 1e-5f) << c.cell.x;
    EXPECT_NEAR(g.get_paint_at_cell({20, 20}).red, 1.0f, 1e-6f);
}

TEST(PaintGridBrushTest, StainsFollowTheStrokeAndStopAtTheCap) {
    struct Case {
        const char* name;
        int full_red_before;
        float amount;
        float attach;
        float stain;
        bool rev_rises;
    };
    // A full coat adds 0.18, so a second would make 0.36 and stops at 0.3. Whether a stain forms
    // depends on the paint in the cell afterwards, but its size depends on the stroke: attach 0.5
    // still gives 0.18, attach 0.25 leaves too little paint and gives none, and a 0.2 stroke over
    // strong paint adds 0.18 × 0.2 = 0.036.
    const Case cases[] = {
        {"thin paint leaves no stain", 0, 0.2f, 1.0f, 0.0f, false},
        {"full red", 0, 1.0f, 1.0f, 0.18f, true},
        {"second coat reaches the cap", 1, 1.0f, 1.0f, 0.3f, true},
        {"at the cap nothing changes", 2, 1.0f, 1.0f, 0.3f, false},
        {"attach does not thin the stain", 0, 1.0f, 0.5f, 0.18f, true},
        {"attach keeps the cell below presence", 0, 1.0f, 0.25f, 0.0f, false},
        {"thin stroke over strong paint", 1, 0.2f, 1.0f, 0.18f + 0.036f, true},
    };
    for (const Case& c : cases) {
        // One cell, at the brush's core.
        PaintGrid g({1, 1}, CELL);
        for (int i = 0; i < c.full_red_before; ++i)
            g.add_paint_world(corner(0, 0), 56.0f, PaintColor::RED);
        g.set_attach(c.attach);
        // Read after the preparing coats, so it shows whether the measured stroke alone changed a
        // stain. At the cap nothing changes and the number must stand still.
        const int rev = g.stain_rev;
        g.add_paint_world(corner(0, 0), 56.0f, PaintColor::RED, c.amount);
        EXPECT_NEAR(g.stains[0].red, c.stain, 1e-6f) << c.name;
        EXPECT_EQ(g.stain_rev != rev, c.rev_rises) << c.name;
    }
}

TEST(PaintGridBrushTest, WashTakesPaintAndKeepsStains) {
    PaintGrid g({20, 20}, CELL);
    g.add_paint_world(corner(10, 10), 56.0f, PaintColor::RED);
    const std::vector<PaintValue> stains = g.stains;
    const int rev = g.stain_rev;
    g.wash_world(corner(10, 10), 56.0f, 0.4f);
    EXPECT_NEAR(g.get_paint_at_cell({10, 10}).red, 0.6f, 1e-6f);
    // No falloff: a rim cell loses the same amount, and paint never goes below zero.
    EXPECT_EQ(g.get_paint_at_cell({14, 10}).red, 0.0f);
    // Attach weakens water as it does paint: the second wash takes 0.4 × 0.5 = 0.2, from 0.6 down
    // to 0.4.
    g.set_attach(0.5f);
    g.wash_world(corner(10, 10), 56.0f, 0.4f);
    EXPECT_NEAR(g.get_paint_at_cell({10, 10}).red, 0.4f, 1e-6f);
    EXPECT_EQ(g.stains, stains);
    EXPECT_EQ(g.stain_rev, rev);
}

// The four centres lie 8.49 px from the corner, inside the radius of 9; the next ones are about 19
// px away. Each new hole adds 2 to the chain, hence 8, while stain_rev rises once for the whole
// call.
TEST(PaintGridBrushTest, KillMakesHolesOnceAndClearsStains) {
    PaintGrid g({20, 20}, CELL);
    g.add_paint_world(corner(10, 10), 56.0f, PaintColor::RED);
    const int rev = g.stain_rev;
    // Radius 9 reaches only the four cells around the corner.
    EXPECT_EQ(g.kill_world(corner(10, 10), 9.0f), 4);
    EXPECT_EQ(g.stain_rev, rev + 1);
    EXPECT_EQ(g.chain, 8);
    for (const CellCoord c : {CellCoord{9, 9}, CellCoord{10, 9}, CellCoord{9, 10}, CellCoord{10, 10}}) {
        const int i = g.index_of(c);
        EXPECT_NE(g.dead_mask()[i], 0);
        EXPECT_EQ(g.cells[i], PaintValue{});
        EXPECT_EQ(g.stains[i], PaintValue{});
    }
    EXPECT_EQ(g.dead_mask()[g.index_of({11, 10})], 0);
    EXPECT_GT(g.stains[g.index_of({11, 10})].red, 0.0f);

    // Cells that are already holes do not count again, neither in the result nor in the chain, and
    // as no stain changes the revision stays.
    EXPECT_EQ(g.kill_world(corner(10, 10), 9.0f), 0);
    EXPECT_EQ(g.chain, 8);
    EXPECT_EQ(g.stain_rev, rev + 1);

    // Holes take no paint and no water.
    g.add_paint_world(corner(10, 10), 56.0f, PaintColor::BLUE);
    g.wash_world(corner(10, 10), 56.0f, 0.1f);
    EXPECT_EQ(g.get_paint_at_cell({10, 10}), PaintValue{});
    // A second of steps shows that spreading from the painted cells around does not fill a hole
    // either.
    run(g, 1.0);
    EXPECT_EQ(g.get_paint_at_cell({10, 10}), PaintValue{});

    // The floor rotting is not the player's chain.
    PaintGrid rot({20, 20}, CELL);
    // The last argument says whether the kill counts for the chain; the holes are made in either
    // case.
    EXPECT_EQ(rot.kill_world(corner(10, 10), 9.0f, false), 4);
    EXPECT_EQ(rot.chain, 0);
}

TEST(PaintGridBrushTest, WashFreesEveryProductCellOfItsBox) {
    PaintGrid g({30, 30}, CELL);
    Listener heard(g);
    fill(g, PaintColor::RED);
    fill(g, PaintColor::YELLOW);
    ASSERT_EQ(g.lock_at({15, 15}), R::CARAMEL);
    const int chain = g.chain;
    const std::size_t reports = heard.reactions.size();
    // Radius 30 on 12-px cells: a 7 × 7 box from (12, 12) to (18, 18) around the corner (15, 15).
    g.wash_world(corner(15, 15), 30.0f, 0.01f);
    struct Case {
        CellCoord cell;
        R lock;
    };
    // The box decides about locks, the disc about paint. Cell (18, 18) has its centre 59 px away
    // and keeps its paint, yet it loses its lock, while (19, 15) is one cell outside the box and
    // keeps it.
    const Case cases[] = {{{15, 15}, R::NONE},   {{12, 12}, R::NONE},    {{18, 18}, R::NONE},
                          {{18, 12}, R::NONE},   {{11, 15}, R::CARAMEL}, {{19, 15}, R::CARAMEL},
                          {{15, 19}, R::CARAMEL}};
    for (const Case& c : cases)
        EXPECT_EQ(g.lock_at(c.cell), c.lock) << c.cell.x << "," << c.cell.y;
    // The corners outside the disc kept their paint.
    EXPECT_EQ(g.get_paint_at_cell({18, 18}), (PaintValue{1.0f, 1.0f, 0.0f}));
    // The cells still hold the same mix, so losing the lock is not reported as a new product.
    EXPECT_EQ(heard.reactions.size(), reports);
    EXPECT_EQ(g.chain, chain);
}

// Washing 0.15 off 0.7 leaves 0.55 of each colour, which is no longer void but still caramel. The
// 36 cells report void once and caramel once, 72 in all, while the chain keeps the value it had
// before the wash.
TEST(PaintGridBrushTest, WashReportsWhatItUncoversButAddsNothingToTheChain) {
    PaintGrid g({6, 6}, CELL);
    Listener heard(g);
    fill(g, {0.7f, 0.7f, 0.7f});
    ASSERT_EQ(heard.reports_at({2, 2}, R::VOID), 1);
    const int chain = g.chain;
    g.wash_world(corner(3, 3), 10000.0f, 0.15f);
    EXPECT_EQ(heard.reports_at({2, 2}, R::CARAMEL), 1);
    EXPECT_EQ(heard.reactions.size(), 72u);
    EXPECT_EQ(g.chain, chain);
}

TEST(PaintGridBrushTest, FrozenGridRefusesBrushesButStillSteps) {
    PaintGrid g({20, 20}, CELL);
    g.add_paint_world(corner(10, 10), 30.0f, PaintColor::RED);
    g.set_frozen(true);
    const std::vector<PaintValue> before = g.cells;
    g.add_paint_world(corner(10, 10), 56.0f, PaintColor::BLUE);
    g.wash_world(corner(10, 10), 56.0f, 1.0f);
    EXPECT_EQ(g.kill_world(corner(10, 10), 56.0f), 0);
    EXPECT_EQ(g.cells, before);
    EXPECT_EQ(g.dead_mask(), std::vector<std::uint8_t>(400));
    // Prediction is not a brush and still answers on a frozen grid: red 1 in the cell plus blue 1.
    EXPECT_EQ(g.predict_after_throw(corner(10, 10), PaintColor::BLUE, 1.0f), (PaintValue{1.0f, 0.0f, 1.0f}));
    g.tick(STEP);
    EXPECT_NE(g.cells, before);
}

// ---- the step

TEST(PaintGridStepTest, EmptyGridNeverSteps) {
    // Five seconds of ticks with nothing painted: steps work inside the dirty rectangle, and
    // ticking alone must not open one.
    PaintGrid g({96, 54}, CELL);
    for (int i = 0; i < 100; ++i)
        g.tick(0.05);
    EXPECT_TRUE(g.dirty_rect().is_empty());
    EXPECT_EQ(g.cells, std::vector<PaintValue>(96 * 54));
}

TEST(PaintGridStepTest, DirtyRectGrowsOneCellAStepAndEmptiesOnceThePaintFades) {
    // The rectangle grows by one cell on each side that still has room, because paint can spread
    // no further than that in a step. At cell (0, 0) it is already cut off at the edge, so 0 to 5
    // becomes 0 to 6.
    struct Case {
        CellCoord at;
        CellBox painted;
        CellBox grown;
    };
    const Case cases[] = {
        {{20, 20}, {15, 15, 25, 25}, {14, 14, 26, 26}},
        {{0, 0}, {0, 0, 5, 5}, {0, 0, 6, 6}},
        {{39, 39}, {34, 34, 39, 39}, {33, 33, 39, 39}},
    };
    for (const Case& c : cases) {
        PaintGrid g({40, 40}, CELL);
        g.add_paint_world(corner(c.at.x, c.at.y), 56.0f, PaintColor::RED);
        EXPECT_EQ(g.dirty_rect(), c.painted) << c.at.x;
        g.tick(STEP);
        EXPECT_EQ(g.dirty_rect(), c.grown) << c.at.x;
    }
    // Paint too faint at the rectangle's edge (0.05 × 0.066 at the rim) does not widen it.
    PaintGrid g({40, 40}, CELL);
    g.add_paint_world(corner(20, 20), 56.0f, PaintColor::RED, 0.05f);
    g.tick(STEP);
    EXPECT_EQ(g.dirty_rect(), (CellBox{15, 15, 25, 25}));
    // 3600 steps are 120 s. The limit makes a rectangle that stays open end in a failed check and
    // not in an endless loop.
    for (int i = 0; i < 3600 && !g.dirty_rect().is_empty(); ++i)
        g.tick(STEP);
    EXPECT_TRUE(g.dirty_rect().is_empty());
    // Exactly zero, not just small: faint remains are dropped, otherwise the rectangle could not
    // close.
    EXPECT_EQ(g.cells, std::vector<PaintValue>(40 * 40));

    // A rectangle over the whole grid stays as it is.
    PaintGrid full({8, 8}, CELL);
    fill(full, PaintColor::BLUE);
    full.tick(STEP);
    EXPECT_EQ(full.dirty_rect(), (CellBox{0, 0, 7, 7}));
}

TEST(PaintGridStepTest, DiffusionReadsOnlyTheValuesBeforeTheStep) {
    // With values from before the step, the bare cell takes rate × 1 and the red one loses the
    // same. The multiplier 100 is cut so that the rate is 0.25. The multiplier 0.001 is raised to
    // 0.05, which brings 0.0533 × 0.05 = 0.0027 across, below 0.02 and so nothing.
    struct Case {
        float diffusion_mul;
        float rate;
        float right; // what the empty cell takes; below 0.02 it counts as none
    };
    const Case cases[] = {{1.0f, RATE, RATE * KEEP},
                          {1.25f, RATE * 1.25f, RATE * 1.25f * KEEP},
                          {100.0f, 0.25f, 0.25f * KEEP},
                          {0.001f, RATE * 0.05f, 0.0f}};
    for (const Case& c : cases) {
        // Two cells side by side; radius 10 reaches only the left one, at full strength once clamped.
        PaintGrid g({2, 1}, CELL);
        // The arguments are diffusion, lock life, floor bonus, terrain and product life, in this
        // order; 1, 1, 0, 1, 1 changes nothing.
        g.set_modifiers(c.diffusion_mul, 1.0f, 0.0f, 1.0f, 1.0f);
        // The centre is 8.49 px from the corner, where a 10 px brush has (10 - 8.49) / 4.5 = 0.337
        // of its strength. Three times that is 1.01, clamped to 1, which is how these tests fill
        // single cells completely.
        g.add_paint_world(corner(0, 0), 10.0f, PaintColor::RED, 3.0f);
        ASSERT_EQ(g.get_paint_at_cell({0, 0}).red, 1.0f);
        ASSERT_EQ(g.get_paint_at_cell({1, 0}).red, 0.0f);
        g.tick(STEP);
        EXPECT_NEAR(g.get_paint_at_cell({0, 0}).red, (1.0f - c.rate) * KEEP, 1e-6f) << c.diffusion_mul;
        EXPECT_NEAR(g.get_paint_at_cell({1, 0}).red, c.right, 1e-6f) << c.diffusion_mul;
    }
    // A lone cell has no neighbours to mix with and only fades.
    PaintGrid lone({1, 1}, CELL);
    lone.add_paint_world(corner(0, 0), 56.0f, PaintColor::YELLOW, 0.8f);
    lone.tick(STEP);
    EXPECT_NEAR(lone.get_paint_at_cell({0, 0}).yellow, 0.8f * KEEP, 1e-7f);
    EXPECT_FALSE(std::isnan(lone.get_paint_at_cell({0, 0}).yellow));
}

TEST(PaintGridStepTest, HolesDrainThePaintBesideThem) {
    PaintGrid g({5, 1}, CELL);
    fill(g, PaintColor::RED);
    // The corner right of the last cell: only that cell lies in the grid.
    ASSERT_EQ(g.kill_world(corner(5, 0), 9.0f), 1);
    run(g, 10 * STEP);
    const float open = g.get_paint_at_cell({0, 0}).red;
    const float beside = g.get_paint_at_cell({3, 0}).red;
    EXPECT_LT(beside, open - 0.1f);
    EXPECT_EQ(g.get_paint_at_cell({4, 0}), PaintValue{});
}

TEST(PaintGridStepTest, ATickCatchesUpAtMostThreeSteps) {
    PaintGrid g({4, 4}, CELL);
    fill(g, PaintColor::RED);
    fill(g, PaintColor::YELLOW);
    const CellCoord c{1, 1};
    ASSERT_DOUBLE_EQ(g.lock_life_at(c), 14.0);
    struct Frame {
        double delta;
        int total_steps;
    };
    // The lock's life counts the steps taken.
    const Frame frames[] = {{0.2, 3}, {0.0, 6}, {0.0, 6}, {1.0 / 60.0, 6}, {1.0 / 60.0, 7}, {-1.0, 7}};
    // 0.2 s is worth six steps, but a tick takes three and keeps the rest, which the next tick
    // gets through even with a delta of 0. After that two halves of 1/60 s make one step, and a
    // negative delta takes nothing back. After six steps the lock reads 14 - 6 / 30 = 13.8.
    for (const Frame& f : frames) {
        g.tick(f.delta);
        EXPECT_NEAR(g.lock_life_at(c), 14.0 - f.total_steps * STEP, 1e-5) << f.delta;
    }
}

// ---- reactions, locks, delays, crystals

TEST(PaintGridReactionTest, ACellReportsOnceAndItsLockCountsFromTheFirstReport) {
    // One cell is followed through three strokes: the first alone makes nothing, the second makes
    // caramel, and blue on top makes void.
    PaintGrid g({20, 20}, CELL);
    Listener heard(g);
    const CellCoord c{10, 10};
    g.add_paint_world(corner(10, 10), 56.0f, PaintColor::RED);
    EXPECT_TRUE(heard.reactions.empty());
    g.add_paint_world(corner(10, 10), 56.0f, PaintColor::YELLOW);
    EXPECT_EQ(heard.reports_at(c, R::CARAMEL), 1);
    // Each report adds one to the chain, so the two numbers agree as long as no chain has settled.
    EXPECT_EQ(g.chain, static_cast<int>(heard.reactions.size()));
    for (const auto& report : heard.reactions)
        EXPECT_TRUE(g.in_bounds(report.second));

    run(g, 1.0);
    // More yellow on a cell that is already caramel neither reports nor renews the lock: after one
    // second 13 of the 14 are left.
    g.add_paint_world(corner(10, 10), 56.0f, PaintColor::YELLOW);
    EXPECT_EQ(heard.reports_at(c, R::CARAMEL), 1);
    EXPECT_NEAR(g.lock_life_at(c), 13.0, 1e-4);

    // A different product is a new report. Void takes the place of the caramel lock without
    // setting one of its own.
    g.add_paint_world(corner(10, 10), 56.0f, PaintColor::BLUE);
    EXPECT_EQ(heard.reports_at(c, R::VOID), 1);
    EXPECT_EQ(g.lock_at(c), R::NONE);
}

TEST(PaintGridReactionTest, HeldPairsStayAtTheFloorEvenAboveOne) {
    struct Case {
        PaintValue stroke;
        float floor_bonus;
        R reaction;
        PaintValue held;
    };
    // The floor works on the sum of the pair, 2 × (0.6 + bonus), and keeps the ratio. For 1.0 and
    // 0.31 with bonus 0.18 the sum 1.31 is scaled to 1.56, a factor of 1.1908, which lifts red
    // above 1. A pair already over the floor stays as it is, and a third colour such as the 0.1
    // red under vine is not scaled.
    const Case cases[] = {
        {{0.31f, 0.31f, 0.0f}, 0.0f, R::CARAMEL, {0.6f, 0.6f, 0.0f}},
        {{0.31f, 0.31f, 0.0f}, 0.18f, R::CARAMEL, {0.78f, 0.78f, 0.0f}},
        {{1.0f, 0.31f, 0.0f}, 0.18f, R::CARAMEL, {1.1908f, 0.3692f, 0.0f}},
        {{0.31f, 0.0f, 0.5f}, 0.0f, R::TEA_FOG, {0.4593f, 0.0f, 0.7407f}},
        {{0.1f, 0.31f, 0.31f}, 0.0f, R::VINE, {0.1f, 0.6f, 0.6f}},
        {{1.0f, 1.0f, 0.0f}, 0.0f, R::CARAMEL, {1.0f, 1.0f, 0.0f}},
        // The bonus stops at 0.4.
        {{0.31f, 0.31f, 0.0f}, 2.0f, R::CARAMEL, {1.0f, 1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        PaintGrid g({20, 20}, CELL);
        Listener heard(g);
        g.set_modifiers(1.0f, 1.0f, c.floor_bonus, 1.0f, 1.0f);
        g.add_paint_world(corner(10, 10), 56.0f, c.stroke);
        const std::string what = std::to_string(c.stroke.red) + " bonus " + std::to_string(c.floor_bonus);
        EXPECT_EQ(heard.reports_at({10, 10}, c.reaction), 1) << what;
        EXPECT_EQ(g.lock_at({10, 10}), c.reaction) << what;
        expect_paint(g.get_paint_at_cell({10, 10}), c.held, 1e-4f, what);
    }
    // Held red stays above 1 while the lock lasts.
    PaintGrid g({20, 20}, CELL);
    g.set_modifiers(1.0f, 1.8f, 0.18f, 1.0f, 1.0f);
    g.add_paint_world(corner(10, 10), 80.0f, {1.0f, 0.31f, 0.0f});
    // A step must not clamp held paint to 1, or the pair would drop below its floor.
    run(g, 2.0);
    EXPECT_GT(g.get_paint_at_cell({10, 10}).red, 1.0f);
}

// Life is the base of the product, 14 for caramel, 8 for tea fog and 30 for vine, times both
// multipliers: 14 × 1.8 × 0.6 = 15.12. Both have to be set before the fill, since the life is
// fixed when the lock begins.
TEST(PaintGridReactionTest, LockLivesFollowTheRelicMultipliers) {
    struct Case {
        float lock_mul;
        float product_mul;
        PaintValue second;
        R reaction;
        double life;
    };
    const Case cases[] = {
        {1.0f, 1.0f, PaintColor::YELLOW, R::CARAMEL, 14.0},  {1.0f, 1.0f, PaintColor::BLUE, R::TEA_FOG, 8.0},
        {1.8f, 1.0f, PaintColor::YELLOW, R::CARAMEL, 25.2},  {1.8f, 1.0f, PaintColor::BLUE, R::TEA_FOG, 14.4},
        {1.0f, 0.6f, PaintColor::YELLOW, R::CARAMEL, 8.4},   {1.0f, 0.6f, PaintColor::BLUE, R::TEA_FOG, 4.8},
        {1.8f, 0.6f, PaintColor::YELLOW, R::CARAMEL, 15.12}, {1.8f, 0.6f, PaintColor::BLUE, R::TEA_FOG, 8.64},
        {1.0f, 1.0f, {0.0f, 1.0f, 1.0f}, R::VINE, 30.0},     {1.8f, 1.0f, {0.0f, 1.0f, 1.0f}, R::VINE, 54.0},
        {1.0f, 0.6f, {0.0f, 1.0f, 1.0f}, R::VINE, 18.0},     {1.8f, 0.6f, {0.0f, 1.0f, 1.0f}, R::VINE, 32.4},
    };
    for (const Case& c : cases) {
        PaintGrid g({3, 3}, CELL);
        g.set_modifiers(1.0f, c.lock_mul, 0.0f, 1.0f, c.product_mul);
        // Vine is yellow and blue; the other two start from red.
        if (c.reaction != R::VINE) fill(g, PaintColor::RED);
        fill(g, c.second);
        const CellCoord cell{1, 1};
        ASSERT_EQ(g.lock_at(cell), c.reaction);
        EXPECT_NEAR(g.lock_life_at(cell), c.life, 1e-5) << c.life;
        const long steps = std::lround(c.life / STEP);
        // Checked one step before and one step after the rounded end, because a life need not be a
        // whole number of steps: 15.12 s is 453.6 steps, so the lock holds after 453 and is gone
        // after 455.
        run(g, (steps - 1) * STEP);
        EXPECT_EQ(g.lock_at(cell), c.reaction) << c.life;
        run(g, 2 * STEP);
        EXPECT_EQ(g.lock_at(cell), R::NONE) << c.life;
    }
}

TEST(PaintGridReactionTest, StepsReportCellsThatSpreadingBringsToAReaction) {
    // Three cells in a row: red on the left, yellow on the other two. Yellow spreads into the red
    // cell and red into the middle one, and each is reported once when it turns to caramel.
    PaintGrid g({3, 1}, CELL);
    Listener heard(g);
    g.add_paint_world(corner(0, 0), 10.0f, PaintColor::RED, 3.0f);
    g.add_paint_world(corner(2, 0), 10.0f, PaintColor::YELLOW, 3.0f);
    ASSERT_EQ(g.get_paint_at_cell({0, 0}), PaintColor::RED);
    ASSERT_EQ(g.get_paint_at_cell({1, 0}), PaintColor::YELLOW);
    ASSERT_TRUE(heard.reactions.empty());
    // One step carries only about 0.053 of a colour across, too little to count as present, so
    // nothing reacts yet.
    g.tick(STEP);
    EXPECT_TRUE(heard.reactions.empty());
    run(g, 2.0);
    for (const CellCoord c : {CellCoord{0, 0}, CellCoord{1, 0}}) {
        EXPECT_EQ(heard.reports_at(c, R::CARAMEL), 1) << c.x;
        EXPECT_EQ(g.lock_at(c), R::CARAMEL) << c.x;
        const PaintValue v = g.get_paint_at_cell(c);
        // Holding guarantees the sum of the pair, 2 × 0.6, and not 0.6 of each colour.
        EXPECT_GE(v.red + v.yellow, 1.2f - 1e-5f) << c.x;
    }
    // Every report of a step joins the chain.
    int chained = g.chain;
    // Chains may have settled during the two seconds, so the finished ones are added to the one
    // still running.
    for (const int n : heard.chains)
        chained += n;
    EXPECT_EQ(chained, static_cast<int>(heard.reactions.size()));
}

TEST(PaintGridReactionTest, AHeldCellKeepsItsProductWhileItsColoursSpreadAway) {
    PaintGrid g({3, 1}, CELL);
    Listener heard(g);
    const CellCoord c{1, 0};
    // Radius 10 at the corner right of the middle cell reaches the middle and right cells.
    g.add_paint_world(corner(2, 0), 10.0f, {3.0f, 0.93f, 0.0f});
    ASSERT_EQ(heard.reports_at(c, R::CARAMEL), 1);
    run(g, 10.0);
    // The yellow has drained into the bare cell beside it, below what counts as present.
    const PaintValue held = g.get_paint_at_cell(c);
    EXPECT_LT(held.yellow, PaintColor::THRESH);
    EXPECT_EQ(PaintColor::reaction_of(held), R::NONE);
    EXPECT_EQ(g.lock_at(c), R::CARAMEL);
    EXPECT_GE(held.red + held.yellow, 1.2f - 1e-5f);
    EXPECT_EQ(heard.reports_at(c, R::CARAMEL), 1);

    // Colours coming back while the lock still holds are the same product, not a new one.
    PaintGrid twin({3, 1}, CELL);
    // A second grid is brought to the same state, because the first one has to reach the end of
    // its lock without another stroke.
    Listener twin_heard(twin);
    twin.add_paint_world(corner(2, 0), 10.0f, {3.0f, 0.93f, 0.0f});
    run(twin, 10.0);
    twin.add_paint_world(corner(2, 0), 10.0f, PaintColor::YELLOW, 3.0f);
    ASSERT_EQ(PaintColor::reaction_of(twin.get_paint_at_cell(c)), R::CARAMEL);
    EXPECT_EQ(twin_heard.reports_at(c, R::CARAMEL), 1);
    // Once the lock ends the cell settles on no reaction without a report, and fresh yellow
    // makes caramel again.
    run(g, 5.0);
    // 15 s have passed, one more than the 14 s of the lock.
    EXPECT_EQ(g.lock_at(c), R::NONE);
    const std::size_t reports = heard.reactions.size();
    g.add_paint_world(corner(2, 0), 10.0f, PaintColor::YELLOW, 3.0f);
    EXPECT_EQ(heard.reports_at(c, R::CARAMEL), 2);
    EXPECT_GT(heard.reactions.size(), reports);
}

TEST(PaintGridReactionTest, AnExpiredLockDecaysFreelyAndReportsAgainOnceItLostItsReaction) {
    PaintGrid g({6, 6}, CELL);
    Listener heard(g);
    const CellCoord c{2, 2};
    fill(g, {0.31f, 0.31f, 0.0f});
    ASSERT_EQ(heard.reports_at(c, R::CARAMEL), 1);
    // 14.1 s is just past the lock, so the second that follows runs without holding and lets red
    // sink below 0.6. The mix is still caramel all the while, so nothing new is reported.
    run(g, 14.1);
    EXPECT_EQ(g.lock_at(c), R::NONE);
    run(g, 1.0);
    EXPECT_LT(g.get_paint_at_cell(c).red, 0.6f * KEEP);
    EXPECT_EQ(heard.reports_at(c, R::CARAMEL), 1);
    // Takes the roughly 0.59 left down to about 0.19, below what counts as present. Only after the
    // cell has lost its product in this way does the next fill report again.
    g.wash_world(corner(3, 3), 10000.0f, 0.4f);
    fill(g, {0.31f, 0.31f, 0.0f});
    EXPECT_EQ(heard.reports_at(c, R::CARAMEL), 2);
}

TEST(PaintGridReactionTest, DelayedReportsWaitAndAreDroppedWhenTheCellChanges) {
    // Times count from the first fill. Adding blue at 1 s drops the waiting caramel and starts a
    // new wait of two seconds for void, so that report is due at 3 s.
    struct Case {
        const char* name;
        double act_at;
        int act; // 0 nothing, 1 wash away, 2 add blue
        int caramel;
        int void_;
        double void_after;
    };
    const Case cases[] = {
        {"reported two seconds late", 0.0, 0, 1, 0, 0.0},
        {"washed away meanwhile", 1.0, 1, 0, 0, 0.0},
        {"turned to void meanwhile", 1.0, 2, 0, 1, 3.0},
    };
    for (const Case& c : cases) {
        PaintGrid g({6, 6}, CELL);
        Listener heard(g);
        g.set_rules(2.0, 0.0f, 0.0);
        const CellCoord cell{2, 2};
        fill(g, {0.31f, 0.31f, 0.0f});
        // Only the report waits: the cell is locked and held at once.
        EXPECT_TRUE(heard.reactions.empty()) << c.name;
        EXPECT_EQ(g.pending_at(cell), R::CARAMEL) << c.name;
        EXPECT_EQ(g.lock_at(cell), R::CARAMEL) << c.name;
        EXPECT_NEAR(g.get_paint_at_cell(cell).red, 0.6f, 1e-5f) << c.name;
        // The chain counts reports, not reactions, so it stays at 0 for as long as they wait.
        EXPECT_EQ(g.chain, 0) << c.name;
        if (c.act != 0) {
            run(g, c.act_at);
            if (c.act == 1) g.wash_world(corner(3, 3), 10000.0f, 1.0f);
            if (c.act == 2) fill(g, {0.7f, 0.7f, 0.7f});
        }
        // Brings each case to 1.9 s whenever it acted, just before the first report is due; the
        // next 0.2 s pass that moment.
        run(g, 1.9 - c.act_at);
        EXPECT_TRUE(heard.reactions.empty()) << c.name;
        run(g, 0.2);
        EXPECT_EQ(heard.reports_at(cell, R::CARAMEL), c.caramel) << c.name;
        if (c.caramel > 0) {
            // One for each of the 6 × 6 cells.
            EXPECT_EQ(g.chain, 36) << c.name;
        }
        if (c.void_after > 0.0) {
            // From 2.1 s this runs to 2.9 s, shortly before void is due, and the 0.2 s after it
            // reach 3.1 s.
            run(g, c.void_after - 2.1 - 0.1);
            EXPECT_EQ(heard.reports_at(cell, R::VOID), 0) << c.name;
            run(g, 0.2);
        } else {
            run(g, 3.0);
        }
        EXPECT_EQ(heard.reports_at(cell, R::VOID), c.void_) << c.name;
        EXPECT_EQ(heard.reports_at(cell, R::CARAMEL), c.caramel) << c.name;
    }
}

TEST(PaintGridReactionTest, StrongPaintLeftStandingSetsIntoACrystalOnce) {
    PaintGrid g({40, 40}, CELL);
    Listener heard(g);
    g.set_rules(0.0, 0.0f, 3.0);
    const CellCoord c{20, 20};
    // A radius of 200 px is flat to 110 px, so the neighbours of the cell are as red as it is and
    // spreading takes nothing from it.
    g.add_paint_world(corner(20, 20), 200.0f, PaintColor::RED);
    run(g, 2.9);
    EXPECT_EQ(heard.crystals_at(c), 0);
    run(g, 0.2);
    EXPECT_EQ(heard.crystals_at(c), 1);
    // Only fading has acted: 0.9995 to the power of 90 steps is 0.956. Setting takes no paint from
    // the cell.
    EXPECT_NEAR(g.get_paint_at_cell(c).red, 0.956f, 0.002f);
    // The cell stays strong for longer than another full wait, yet it does not set a second time
    // by itself.
    run(g, 4.0);
    EXPECT_EQ(heard.crystals_at(c), 1);
    // A brush touching the cell lets it form again.
    g.add_paint_world(corner(20, 20), 20.0f, PaintColor::RED, 0.01f);
    run(g, 3.1);
    EXPECT_EQ(heard.crystals_at(c), 2);

    // A lone cell of 0.5 red falls below the mark at its first step.
    PaintGrid lone({1, 1}, CELL);
    Listener lone_heard(lone);
    lone.set_rules(0.0, 0.0f, 3.0);
    // 0.5 × 0.9995 = 0.49975 after one step.
    lone.add_paint_world(corner(0, 0), 56.0f, PaintColor::RED, 0.5f);
    run(lone, 10.0);
    EXPECT_TRUE(lone_heard.crystals.empty());

    // Without the relic nothing sets.
    PaintGrid plain({10, 10}, CELL);
    Listener plain_heard(plain);
    fill(plain, PaintColor::RED);
    run(plain, 10.0);
    EXPECT_TRUE(plain_heard.crystals.empty());
}

// ---- chain

TEST(PaintGridChainTest, ReportsLessThanFourTenthsApartMakeOneChain) {
    struct Case {
        double gap;
        std::vector<int> chains;
    };
    // Each throw turns four cells to caramel. With 0.3 s between them the second joins the open
    // chain and makes 8; after 0.5 s the first has already settled as 4.
    const Case cases[] = {{0.3, {8}}, {0.5, {4, 4}}};
    for (const Case& c : cases) {
        PaintGrid g({40, 40}, CELL);
        Listener heard(g);
        // Slow spreading keeps the reactions to the cells each throw paints.
        g.set_modifiers(0.05f, 1.0f, 0.0f, 1.0f, 1.0f);
        g.add_paint_world(corner(20, 20), 150.0f, PaintColor::RED);
        // Radius 10 reaches the four cells around the corner at a third of full strength.
        g.add_paint_world(corner(18, 20), 10.0f, PaintColor::YELLOW);
        EXPECT_EQ(g.chain, 4);
        // A tick of 0.1 s is three steps, the most one tick takes, so steps and chain clock stay
        // together.
        for (int i = 0; i < static_cast<int>(std::lround(c.gap / 0.1)); ++i)
            g.tick(0.1);
        g.add_paint_world(corner(22, 20), 10.0f, PaintColor::YELLOW);
        for (int i = 0; i < 3; ++i)
            g.tick(0.1);
        // 0.3 s after the second throw its chain is still open, so one entry is missing from the
        // list. The next tick reaches 0.4 s and settles it.
        EXPECT_EQ(heard.chains.size() + 1, c.chains.size()) << c.gap;
        g.tick(0.1);
        EXPECT_EQ(heard.chains, c.chains) << c.gap;
        EXPECT_EQ(g.chain, 0);
        // A further second without reports must not settle an empty chain.
        for (int i = 0; i < 10; ++i)
            g.tick(0.1);
        EXPECT_EQ(heard.chains, c.chains) << c.gap;
    }
}

TEST(PaintGridChainTest, KillsCountTwiceAndSettleLikeReactions) {
    PaintGrid g({20, 20}, CELL);
    Listener heard(g);
    ASSERT_EQ(g.kill_world(corner(10, 10), 9.0f), 4);
    // The chain clock runs on the time passed in and not on the steps taken: this tick takes three
    // steps, 0.1 s, yet 0.1 s more completes the 0.4 s.
    g.tick(0.3);
    EXPECT_TRUE(heard.chains.empty());
    g.tick(0.1);
    EXPECT_EQ(heard.chains, std::vector<int>{8});
}

TEST(PaintGridChainTest, PausedGridKeepsItsPaintAndChainButTakesBrushes) {
    PaintGrid g({20, 20}, CELL);
    Listener heard(g);
    g.add_paint_world(corner(10, 10), 56.0f, PaintColor::RED);
    g.add_paint_world(corner(10, 10), 56.0f, PaintColor::BLUE);
    const int chain = g.chain;
    ASSERT_GT(chain, 0);
    g.set_paused(true);
    const std::vector<PaintValue> cells = g.cells;
    // 300 s of ticks, far more than the chain needs to settle, so a clock still running under the
    // pause would show.
    for (int i = 0; i < 600; ++i)
        g.tick(0.5);
    EXPECT_EQ(g.cells, cells);
    EXPECT_EQ(g.chain, chain);
    EXPECT_TRUE(heard.chains.empty());

    g.add_paint_world(corner(4, 4), 56.0f, {1.0f, 1.0f, 0.0f});
    EXPECT_EQ(heard.reports_at({4, 4}, R::CARAMEL), 1);
    EXPECT_GT(g.chain, chain);

    g.set_paused(false);
    // The time spent paused does not count, so the reports from before and during the pause settle
    // together as one chain.
    g.tick(0.4);
    EXPECT_EQ(heard.chains.size(), 1u);
}

// ---- prediction, terrain, settings, reset

TEST(PaintGridPredictTest, PredictsTheFullStrengthCoreWithoutChangingTheGrid) {
    struct Case {
        const char* name;
        float base_red;
        float dilute;
        float cancel;
        float attach;
        float floor_bonus;
        PaintValue color;
        float amount;
        PaintValue expected;
    };
    // The order is dilute, cancel, add, hold. In the dilute row red 1.0 is halved to 0.5, yellow
    // 0.5 joins it, and the sum of 1.0 is raised to 1.2, hence 0.6 each. Red on red makes no pair,
    // so 0.2 + 0.2 stays 0.4.
    const Case cases[] = {
        {"yellow on red", 1.0f, 0.0f, 0.0f, 1.0f, 0.0f, PaintColor::YELLOW, 1.0f, {1.0f, 1.0f, 0.0f}},
        {"thin mix is held", 0.35f, 0.0f, 0.0f, 1.0f, 0.0f, PaintColor::YELLOW, 0.35f, {0.6f, 0.6f, 0.0f}},
        {"held with the fuse",
         0.35f,
         0.0f,
         0.0f,
         1.0f,
         0.18f,
         PaintColor::YELLOW,
         0.35f,
         {0.78f, 0.78f, 0.0f}},
        {"dilute first", 1.0f, 0.5f, 0.0f, 1.0f, 0.0f, PaintColor::YELLOW, 0.5f, {0.6f, 0.6f, 0.0f}},
        {"cancel", 1.0f, 0.0f, 0.55f, 1.0f, 0.0f, PaintColor::BLUE, 1.0f, {0.45f, 0.0f, 1.0f}},
        {"attach", 1.0f, 0.0f, 0.0f, 0.5f, 0.0f, PaintColor::YELLOW, 1.0f, {1.0f, 0.5f, 0.0f}},
        {"no reaction", 0.2f, 0.0f, 0.0f, 1.0f, 0.0f, PaintColor::RED, 0.2f, {0.4f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        PaintGrid g({20, 20}, CELL);
        // Painted before the settings are changed, so base_red arrives unthinned by attach.
        g.add_paint_world(corner(10, 10), 56.0f, PaintColor::RED, c.base_red);
        g.set_modifiers(1.0f, 1.0f, c.floor_bonus, 1.0f, 1.0f);
        g.set_rules(0.0, c.cancel, 0.0);
        g.set_attach(c.attach);
        const std::vector<PaintValue> before = g.cells;
        // Aims 3 px into the cell and not at its corner: the answer belongs to the cell and does
        // not depend on the exact point.
        const PaintValue got =
            g.predict_after_throw(corner(10, 10) + engine::Vec2{3.0f, 3.0f}, c.color, c.amount, c.dilute);
        expect_paint(got, c.expected, 1e-5f, c.name);
        EXPECT_EQ(g.cells, before) << c.name;
    }
    PaintGrid g({20, 20}, CELL);
    g.add_paint_world(corner(10, 10), 56.0f, PaintColor::RED);
    g.kill_world(corner(10, 10), 9.0f);
    EXPECT_EQ(g.predict_after_throw(corner(10, 10), PaintColor::YELLOW, 1.0f), PaintValue{});
    EXPECT_EQ(g.predict_after_throw(corner(30, 10), PaintColor::YELLOW, 1.0f), PaintValue{});
    // Cell (12, 10) is outside the kill, and its centre is 30.6 px from the brush, just within the
    // full core of 30.8 px, so it still holds red at 1.
    EXPECT_EQ(g.predict_after_throw(corner(12, 10), PaintColor::YELLOW, 1.0f),
              (PaintValue{1.0f, 1.0f, 0.0f}));
}

TEST(PaintGridTerrainTest, TerrainMultiplierScalesAllButStuck) {
    struct Case {
        float mul;
        TerrainVector expected;
    };
    // A held caramel cell of (0.6, 0.6, 0) with a little blue.
    const Case cases[] = {
        {1.0f, {0.1f, 0.3f / 0.7f, 0.6f, 1.0f}},
        {1.7f, {0.17f, 1.7f * 0.3f / 0.7f, 1.0f, 1.0f}},
        {0.0f, {0.0f, 0.0f, 0.0f, 1.0f}},
        {-1.0f, {0.0f, 0.0f, 0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        PaintGrid g({20, 20}, CELL);
        // Red and yellow add up to 1.0 and are held at 1.2, so the cell ends up at 0.6, 0.6 and
        // 0.1. The blue is too weak to count for a product.
        g.add_paint_world(corner(10, 10), 56.0f, {0.5f, 0.5f, 0.1f});
        g.set_modifiers(1.0f, 1.0f, 0.0f, c.mul, 1.0f);
        // Blue 0.1 gives slip 0.1, and a colour at 0.6 gives burn 0.6 or bounce (0.6 - 0.3) / 0.7
        // = 0.429. The multiplier comes after that and the result stops at 1: 1.7 × 0.6 = 1.02
        // becomes 1. A negative multiplier acts like 0, and stuck is left alone because it follows
        // from the product.
        const TerrainVector t = g.terrain_at_world(corner(10, 10) + engine::Vec2{1.0f, 1.0f});
        EXPECT_NEAR(t.slip, c.expected.slip, 1e-5f) << c.mul;
        EXPECT_NEAR(t.bounce, c.expected.bounce, 1e-5f) << c.mul;
        EXPECT_NEAR(t.burn, c.expected.burn, 1e-5f) << c.mul;
        EXPECT_EQ(t.stuck, c.expected.stuck) << c.mul;
        // x = -5 is outside the grid, where the floor has no effect under any multiplier.
        EXPECT_EQ(g.terrain_at_world({-5.0f, 10.0f}), TerrainVector{}) << c.mul;
    }
}

TEST(PaintGridSettingsTest, SettingsAreClampedToTheirLimits) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float in[5];
        double delay;
        float cancel;
        double crystal;
        float attach;
        PaintGrid::Settings out;
    };
    // One row within the limits, one below, one above and one of NaN. A NaN has to end at the
    // lower limit; it compares false with everything, so a plain comparison could let it through
    // and it would then spread into the paint. Delay and crystal time have a lower limit of 0, and
    // 9 s passes unchanged.
    const Case cases[] = {
        {{1.25f, 1.8f, 0.18f, 1.7f, 0.6f},
         2.0,
         0.55f,
         3.0,
         0.55f,
         {1.25f, 1.8f, 0.18f, 1.7f, 0.6f, 2.0, 0.55f, 3.0, 0.55f}},
        {{0.0f, -1.0f, -1.0f, -1.0f, 0.0f},
         -1.0,
         -1.0f,
         -1.0,
         0.0f,
         {0.05f, 0.05f, 0.0f, 0.0f, 0.05f, 0.0, 0.0f, 0.0, 0.05f}},
        {{9.0f, 9.0f, 9.0f, 9.0f, 9.0f},
         9.0,
         9.0f,
         9.0,
         9.0f,
         {9.0f, 9.0f, 0.4f, 9.0f, 9.0f, 9.0, 0.9f, 9.0, 1.0f}},
        {{nan, nan, nan, nan, nan},
         nan,
         nan,
         nan,
         nan,
         {0.05f, 0.05f, 0.0f, 0.0f, 0.05f, 0.0, 0.0f, 0.0, 0.05f}},
    };
    for (const Case& c : cases) {
        PaintGrid g({2, 2}, CELL);
        g.set_modifiers(c.in[0], c.in[1], c.in[2], c.in[3], c.in[4]);
        g.set_rules(c.delay, c.cancel, c.crystal);
        g.set_attach(c.attach);
        const PaintGrid::Settings& s = g.settings();
        EXPECT_EQ(s.diffusion_mul, c.out.diffusion_mul);
        EXPECT_EQ(s.lock_life_mul, c.out.lock_life_mul);
        EXPECT_EQ(s.lock_floor_bonus, c.out.lock_floor_bonus);
        EXPECT_EQ(s.terrain_mul, c.out.terrain_mul);
        EXPECT_EQ(s.product_life_mul, c.out.product_life_mul);
        EXPECT_EQ(s.react_delay, c.out.react_delay);
        EXPECT_EQ(s.cancel, c.out.cancel);
        EXPECT_EQ(s.crystal_seconds, c.out.crystal_seconds);
        EXPECT_EQ(s.attach_mul, c.out.attach_mul);
    }
}

TEST(PaintGridResetTest, ResetClearsThePaintKeepsTheSettingsAndReportsAgain) {
    PaintGrid g({20, 20}, CELL);
    Listener heard(g);
    g.set_modifiers(1.25f, 1.8f, 0.18f, 1.7f, 0.6f);
    g.set_rules(0.0, 0.55f, 3.0);
    g.add_paint_world(corner(10, 10), 56.0f, PaintColor::RED);
    g.add_paint_world(corner(10, 10), 56.0f, PaintColor::YELLOW);
    g.kill_world(corner(4, 4), 20.0f);
    // 0.06 s is 1.8 steps: one is taken and the rest stays in the clock, where the reset has to
    // clear it.
    g.tick(0.06);
    g.set_paused(true);
    const int rev = g.stain_rev;
    const PaintGrid::Settings settings = g.settings();

    // Called with paint, stains, holes, locks and an open chain present, so each of them has
    // something to lose.
    g.reset();
    EXPECT_EQ(g.cells, std::vector<PaintValue>(400));
    EXPECT_EQ(g.stains, std::vector<PaintValue>(400));
    EXPECT_EQ(g.dead_mask(), std::vector<std::uint8_t>(400));
    EXPECT_EQ(g.lock_at({10, 10}), R::NONE);
    // The revision goes on counting instead of returning to 0, so whoever compares it with an
    // older value notices that the stains are gone.
    EXPECT_EQ(g.stain_rev, rev + 1);
    EXPECT_EQ(g.chain, 0);
    EXPECT_TRUE(g.dirty_rect().is_empty());
    // The pause is treated like the settings and outlives the reset, so it has to be lifted before
    // the grid steps again.
    EXPECT_TRUE(g.paused);
    EXPECT_EQ(g.settings().lock_floor_bonus, settings.lock_floor_bonus);
    EXPECT_EQ(g.settings().crystal_seconds, settings.crystal_seconds);

    g.set_paused(false);
    g.add_paint_world(corner(10, 10), 56.0f, {1.0f, 1.0f, 0.0f});
    // The second report for this cell: the reset also forgets which product was last reported,
    // while the listener stays connected.
    EXPECT_EQ(heard.reports_at({10, 10}, R::CARAMEL), 2);
    // The half-tick left in the clock before the reset is gone.
    g.tick(STEP / 2.0);
    // With the old remainder, half a step more would complete a step and shorten the lock. It
    // still has its whole life of 14 × 1.8 × 0.6 = 15.12 s.
    EXPECT_NEAR(g.lock_life_at({10, 10}), 14.0 * 1.8 * 0.6, 1e-5);
    // The chain that was open at the reset was dropped without being announced as finished.
    EXPECT_TRUE(heard.chains.empty());
}

} // namespace
} // namespace game
