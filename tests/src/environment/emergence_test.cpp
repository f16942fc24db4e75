// Reacting cells turning into products: clustering, caps, spacing, the places products hold,
// the blend they are tuned with, and what a new product records, plays and logs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/rng.h"
#include "engine/render/camera.h"
#include "src/enemies/caramel_bomb.h"
#include "src/game/codex.h"
#include "src/game/run_state.h"
#include "src/paint/paint_renderer.h"
#include "tests/src/environment/product_fixture.h"

namespace product_test {
namespace {

using game::CellCoord;
using game::PaintRenderer;
using game::PaintValue;
using game::ProductKind;
using R = game::PaintColor::Reaction;

// The plain reading of the clustering rule, without buckets: what the renderer must agree with.
std::vector<Vec2> reference_clusters(const std::vector<CellCoord>& cells) {
    // Running totals for one cluster, in double so that many additions do not wear down the mean.
    struct Sum {
        double x, y;
        int n;
    };
    // The two lists run in parallel: sums[i] holds the totals behind means[i].
    std::vector<Sum> sums;
    std::vector<Vec2> means;
    for (const CellCoord& c : cells) {
        const Vec2 p{static_cast<float>(c.x), static_cast<float>(c.y)};
        std::size_t i = 0;
        // Squared distance 9 still joins, as only a larger one is skipped. The search stops at the
        // oldest cluster in reach, even if a younger one is nearer.
        while (i < means.size() && (means[i] - p).length_squared() > 9.0f)
            ++i;
        if (i == means.size()) {
            sums.push_back({p.x, p.y, 1});
            means.push_back(p);
            continue;
        }
        // The mean is divided afresh from the totals each time. For cells at x = 0, 3 and 4 it
        // goes 0, 1.5, then 7/3; the last cell is 4 from the first one but only 2.5 from the mean,
        // so it joins.
        sums[i] = {sums[i].x + c.x, sums[i].y + c.y, sums[i].n + 1};
        means[i] = {static_cast<float>(sums[i].x / sums[i].n), static_cast<float>(sums[i].y / sums[i].n)};
    }
    return means;
}

TEST(Clustering, CellsJoinTheFirstClusterWhoseMovingMeanIsWithinThreeCells) {
    struct Case {
        const char* what;
        std::vector<CellCoord> cells;
        std::vector<Vec2> want;
    };
    // The results depend on the order of the cells. With 0, 3, 6 and 9 in a row, 3 joins 0 for a
    // mean of 1.5, 6 is 4.5 away and starts a second cluster, and 9 joins that one for 7.5. The 3
    // stays where it is.
    const Case cases[] = {
        {"nothing reported", {}, {}},
        {"the third is 3 cells from the mean of the first two",
         {{10, 10}, {12, 10}, {14, 10}},
         {{12.0f, 10.0f}}},
        {"4 cells apart: two clusters", {{10, 10}, {14, 10}}, {{10.0f, 10.0f}, {14.0f, 10.0f}}},
        {"3 cells is inclusive", {{0, 0}, {3, 0}}, {{1.5f, 0.0f}}},
        {"squared distance 9 across", {{5, 5}, {5, 8}}, {{5.0f, 6.5f}}},
        {"squared distance 10 is out", {{0, 0}, {3, 1}}, {{0.0f, 0.0f}, {3.0f, 1.0f}}},
        {"the mean moves toward joining cells", {{0, 0}, {3, 0}, {4, 0}}, {{7.0f / 3.0f, 0.0f}}},
        {"a cell in reach of two joins the older", {{0, 0}, {6, 0}, {3, 0}}, {{1.5f, 0.0f}, {6.0f, 0.0f}}},
        {"a choice is never revisited", {{0, 0}, {3, 0}, {6, 0}, {9, 0}}, {{1.5f, 0.0f}, {7.5f, 0.0f}}},
        {"negative cells", {{-5, -5}, {-3, -4}}, {{-4.0f, -4.5f}}},
    };
    for (const Case& c : cases) {
        const std::vector<Vec2> got = PaintRenderer::cluster_cells(c.cells);
        // Ends the test on a wrong count, since the loop below indexes both lists with the same i.
        ASSERT_EQ(got.size(), c.want.size()) << c.what;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_FLOAT_EQ(got[i].x, c.want[i].x) << c.what << " #" << i;
            EXPECT_FLOAT_EQ(got[i].y, c.want[i].y) << c.what << " #" << i;
        }
    }
}

TEST(Clustering, AgreesWithThePlainRuleOnWholeFloorsAndScatters) {
    std::vector<std::vector<CellCoord>> inputs;
    // A whole room reacting at once, in row order and in column order.
    std::vector<CellCoord> rows, cols;
    // The same 5,184 cells go in twice in different orders, because the greedy rule gives
    // different clusters for each and both must match.
    for (int y = 0; y < 54; ++y)
        for (int x = 0; x < 96; ++x)
            rows.push_back({x, y});
    for (int x = 0; x < 96; ++x)
        for (int y = 0; y < 54; ++y)
            cols.push_back({x, y});
    inputs.push_back(rows);
    inputs.push_back(cols);
    // Scattered reports, with repeats, some dense, some sparse, a few far outside any room.
    engine::Rng rng(7);
    // The square the cells fall in grows from a spread of 8 to 108, while the number of reports
    // stays at 600. The first round hits the same cells many times over; the last leaves wide
    // gaps.
    for (int round = 0; round < 6; ++round) {
        std::vector<CellCoord> cells;
        const int spread = 8 + round * 20;
        for (int i = 0; i < 600; ++i)
            cells.push_back({rng.int_range(-spread / 4, spread), rng.int_range(-spread / 4, spread)});
        // Far beyond any room, so a lookup sized by the room or by the extent of the cells would
        // fail on it.
        if (round == 5) cells.push_back({2000000, -3000000});
        inputs.push_back(cells);
    }
    for (std::size_t k = 0; k < inputs.size(); ++k) {
        const std::vector<Vec2> want = reference_clusters(inputs[k]);
        const std::vector<Vec2> got = PaintRenderer::cluster_cells(inputs[k]);
        ASSERT_EQ(got.size(), want.size()) << "input " << k;
        // Compared for exact equality: the renderer may search faster, but it has to arrive at the
        // same floats in the same order.
        for (std::size_t i = 0; i < got.size(); ++i)
            ASSERT_EQ(got[i], want[i]) << "input " << k << " cluster " << i;
    }
}

class Emergence : public ProductTest {
protected:
    // Sends the grid's signal directly, so no paint has to react. The renderer only queues the
    // cells, and nothing spawns until the next frame is run.
    void report(PaintRenderer* r, R reaction, const std::vector<CellCoord>& cells) {
        for (const CellCoord& c : cells)
            r->grid()->reaction_triggered.emit(reaction, c);
    }
    // Crystals arrive by a signal of their own that carries no reaction, hence the separate
    // helper.
    void crystals(PaintRenderer* r, const std::vector<CellCoord>& cells) {
        for (const CellCoord& c : cells)
            r->grid()->crystal_formed.emit(c);
    }
    static Vec2 world(const PaintRenderer* r, Vec2 m) { return r->cell_to_world(m); }
    // Returns the matching info lines in the order they were logged, so tests can check order and
    // count together.
    std::vector<std::string> lines_with(const char* part) const {
        std::vector<std::string> out;
        for (const std::string& l : log.infos())
            if (l.find(part) != std::string::npos) out.push_back(l);
        return out;
    }
};

TEST_F(Emergence, EachClusterSpawnsOneProductAtItsWorldPointUnderTheRenderersParent) {
    stub(ProductKind::CARAMEL, "bomb");
    auto* host = h.spawn<engine::PlacedNode>("Room");
    host->position = {100.0f, 40.0f};
    host->scale = {2.0f, 2.0f}; // whatever the parent's transform, the product stands at w
    PaintRenderer* r = renderer({10.0f, 5.0f}, host);
    const Vec2 origin = r->grid()->origin;
    // The renderer's own offset is scaled by its parent: 100 + 2 x 10 = 120 and 40 + 2 x 5 = 50.
    ASSERT_EQ(origin, (Vec2{120.0f, 50.0f}));

    // The first three cells form one cluster with its mean at (12, 10); the fourth is far from it
    // and makes a second.
    report(r, R::CARAMEL, {{10, 10}, {12, 10}, {14, 10}, {40, 30}});
    h.frames(1);

    ASSERT_EQ(made.size(), 2u);
    // The half cell turns a cell index into the cell's centre. With 12 px cells the first point is
    // 120 + 12.5 x 12 = 270 and 50 + 10.5 x 12 = 176, as in the log line below.
    const Vec2 w0 = origin + Vec2{12.5f, 10.5f} * CELL;
    const Vec2 w1 = origin + Vec2{40.5f, 30.5f} * CELL;
    EXPECT_EQ(made[0]->get_parent(), host);
    // Exact although the parent is scaled by 2: cells are measured in world pixels and not in the
    // parent's units.
    EXPECT_EQ(made[0]->global_position(), w0);
    EXPECT_EQ(made[1]->global_position(), w1);
    EXPECT_EQ(r->active_points(ProductKind::CARAMEL), (std::vector<Vec2>{w0, w1}));
    // Tuned before entering; a cell showing no caramel under the mean gives the neutral blend.
    EXPECT_EQ(j[0], "bomb tune 0.00 0.50");
    EXPECT_EQ(j[1].rfind("bomb enter", 0), 0u);
    EXPECT_TRUE(game::Codex::has("caramel"));
    EXPECT_FALSE(game::Codex::take_facet_pending()) << "the plain product shows no facet";
    EXPECT_EQ(plays_of("caramel"), 2);
    EXPECT_EQ(lines_with("[涌现]"),
              (std::vector<std::string>{"[涌现] 爆破焦糖 @ (270, 176)", "[涌现] 爆破焦糖 @ (606, 416)"}));
    // The flush has to empty the queue, or the same cells would be taken up again on the next
    // frame.
    EXPECT_TRUE(r->queued_reactions().empty());
}

TEST_F(Emergence, TheBlendIsReadAtTheRoundedMeanAndNamesTheVariant) {
    struct Case {
        const char* what;
        std::vector<CellCoord> cells; // mean (10.5, 10) rounds up to (11, 10)
        // The only cell given paint. Whether it is the one under the rounded mean decides between
        // its own blend and the neutral one.
        CellCoord painted;
        PaintValue paint;
        bool reads_paint; // false: the neutral blend
        const char* line;
        // Whether a facet is left pending in the codex; in this table only the variant named after
        // its blend does so.
        bool facet;
    };
    const PaintValue red_heavy{0.95f, 0.4f, 0.0f};
    const Case cases[] = {
        {"red-heavy caramel under the mean",
         {{10, 10}, {11, 10}},
         {11, 10},
         red_heavy,
         true,
         "猛火焦糖",
         true},
        {"balanced caramel under the mean",
         {{10, 10}, {11, 10}},
         {11, 10},
         {0.8f, 0.8f, 0.0f},
         true,
         "爆破焦糖",
         false},
        {"halves round up: the cell left of the mean is not read",
         {{10, 10}, {11, 10}},
         {10, 10},
         red_heavy,
         false,
         "爆破焦糖",
         false},
        {"paint of another reaction under the mean",
         {{10, 10}, {11, 10}},
         {11, 10},
         {0.9f, 0.0f, 0.8f},
         false,
         "爆破焦糖",
         false},
        // Mean (11, 9.67): the middle cell (11, 10) is empty, the reported ones are not.
        {"a crescent round an empty middle",
         {{10, 9}, {12, 9}, {11, 11}},
         {10, 9},
         red_heavy,
         false,
         "爆破焦糖",
         false},
    };
    for (const Case& c : cases) {
        clear_services();
        made.clear();
        stub(ProductKind::CARAMEL, "bomb");
        PaintRenderer* r = renderer();
        r->set_frozen(true); // the paint stays exactly as set
        // Written straight into the grid, without a throw, so exactly one cell has paint and its
        // neighbours stay empty.
        r->grid()->cells[static_cast<std::size_t>(r->grid()->index_of(c.painted))] = c.paint;
        report(r, R::CARAMEL, c.cells);
        // Empties the log just before the flush, so that the single line counted below is this
        // product's.
        log.clear();
        h.frames(1);
        ASSERT_EQ(made.size(), 1u) << c.what;
        // Both the blend and the name are checked because they go separate ways: the blend to the
        // product's tuning, the name to the log.
        const game::Blend want =
            c.reads_paint ? game::PaintColor::blend_of(c.paint) : PaintRenderer::NEUTRAL_BLEND;
        EXPECT_FLOAT_EQ(made[0]->bias, want.bias) << c.what;
        EXPECT_FLOAT_EQ(made[0]->saturation, want.saturation) << c.what;
        ASSERT_EQ(lines_with("[涌现]").size(), 1u) << c.what;
        EXPECT_EQ(lines_with("[涌现]")[0].rfind(std::string("[涌现] ") + c.line + " @ ", 0), 0u)
            << c.what << ": " << lines_with("[涌现]")[0];
        EXPECT_EQ(game::Codex::take_facet_pending(), c.facet) << c.what;
        // The product and the renderer both go before the next case, which builds its own pair in
        // the same tree.
        made[0]->free_later();
        r->free_later();
        h.frames(1);
    }
}

struct KindCase {
    ProductKind kind;
    R reaction; // NONE: reported as crystals
    const char* name;
    // The largest number of places this kind may hold at one time in one renderer.
    int cap;
    // The least distance in pixels between two spawn points of this kind; exactly this distance is
    // allowed.
    float merge;
    bool keeps_slot; // void holes hold their place until the renderer is reset
};

const KindCase KINDS[] = {
    {ProductKind::CARAMEL, R::CARAMEL, "caramel", 8, 100.0f, false},
    {ProductKind::VINE, R::VINE, "vine", 12, 70.0f, false},
    {ProductKind::TEA_FOG, R::TEA_FOG, "tea", 3, 130.0f, false},
    {ProductKind::VOID, R::VOID, "void", 3, 170.0f, true},
    {ProductKind::CRYSTAL, R::NONE, "crystal", 14, 58.0f, false},
};

TEST_F(Emergence, EachKindStopsAtItsCapAndOnlyAFreshReportFillsAFreedPlace) {
    for (const KindCase& k : KINDS) {
        clear_services();
        made.clear();
        stub(k.kind, k.name);
        // Cells a quarter of the merge distance wide: clusters five cells apart never crowd.
        auto r = std::make_unique<PaintRenderer>();
        r->room_size = ROOM;
        // Makes distances in cells mean the same for each kind: five cells are 1.25 merge
        // distances, for caramel 5 x 25 = 125 px against 100. Five is also more than the three
        // within which cells cluster.
        r->cell_size = k.merge / 4.0f;
        PaintRenderer* pr = h.add(std::move(r));
        std::vector<CellCoord> cells;
        // One cell more than the cap, in rows of five, so that exactly one cluster is refused, and
        // only because of the cap.
        for (int i = 0; i <= k.cap; ++i)
            cells.push_back({5 * (i % 5), 5 * (i / 5)});
        // Reports the cells by whichever signal the kind uses and runs the one frame that flushes
        // them.
        auto send = [&](const std::vector<CellCoord>& cs) {
            if (k.reaction == R::NONE)
                crystals(pr, cs);
            else
                report(pr, k.reaction, cs);
            h.frames(1);
        };
        send(cells);
        ASSERT_EQ(static_cast<int>(made.size()), k.cap) << k.name;
        EXPECT_EQ(static_cast<int>(pr->active_points(k.kind).size()), k.cap) << k.name;

        made[0]->free_later();
        // Two frames, so that the product has gone and a refused cluster still kept in a queue
        // would have had its chance to spawn.
        h.frames(2);
        EXPECT_EQ(static_cast<int>(pr->active_points(k.kind).size()), k.keeps_slot ? k.cap : k.cap - 1)
            << k.name;
        EXPECT_EQ(static_cast<int>(made.size()), k.cap)
            << k.name << ": the refused cluster's cells were dropped";
        // The very cell that was refused before. It now takes the freed place, except for void
        // holes, whose place is still held.
        send({cells.back()});
        EXPECT_EQ(static_cast<int>(made.size()), k.keeps_slot ? k.cap : k.cap + 1) << k.name;
        if (k.keeps_slot) {
            // A reset gives up the places held by void holes, so the same report is accepted at
            // last.
            pr->reset();
            send({cells.back()});
            EXPECT_EQ(static_cast<int>(made.size()), k.cap + 1) << k.name << " after a reset";
        }
        // Starts at 1 because made[0] was freed above.
        for (std::size_t i = 1; i < made.size(); ++i)
            made[i]->free_later();
        pr->free_later();
        h.frames(1);
    }
}

TEST_F(Emergence, SpacingIsStrictAndMeasuredFromSpawnPoints) {
    for (const KindCase& k : KINDS) {
        clear_services();
        made.clear();
        stub(k.kind, k.name);
        auto r = std::make_unique<PaintRenderer>();
        r->room_size = ROOM;
        r->cell_size = k.merge / 4.0f; // four cells are exactly the merge distance
        PaintRenderer* pr = h.add(std::move(r));
        // Three clusters: the second exactly the merge distance from the first (kept), the third
        // about 3.6 cells from the first (refused: the first's point is listed before it is tested).
        const std::vector<CellCoord> cells{{10, 10}, {14, 10}, {7, 8}};
        if (k.reaction == R::NONE)
            crystals(pr, cells);
        else
            report(pr, k.reaction, cells);
        h.frames(1);
        ASSERT_EQ(made.size(), 2u) << k.name;
        EXPECT_EQ(pr->active_points(k.kind),
                  (std::vector<Vec2>{pr->cell_to_world({10.0f, 10.0f}), pr->cell_to_world({14.0f, 10.0f})}))
            << k.name;

        // A product that moved away still blocks its spawn point.
        made[0]->position += Vec2{500.0f, 300.0f};
        if (k.reaction == R::NONE)
            crystals(pr, {{10, 11}});
        else
            report(pr, k.reaction, {{10, 11}});
        h.frames(1);
        EXPECT_EQ(made.size(), 2u) << k.name;
        for (auto* p : made)
            p->free_later();
        pr->free_later();
        h.frames(1);
    }
}

TEST_F(Emergence, TwoCaramelClustersFourCellsApartInOneFlushSpawnOneBomb) {
    stub(ProductKind::CARAMEL, "bomb");
    PaintRenderer* r = renderer();
    // Four cells are too far apart to cluster, but at 12 px each they are only 48 px, under
    // caramel's 100 px spacing. The second cluster is refused because the first one's point
    // already counts within the same flush.
    report(r, R::CARAMEL, {{20, 20}, {24, 20}});
    h.frames(1);
    EXPECT_EQ(made.size(), 1u);
}

TEST_F(Emergence, AProductsGoingFreesItsOwnPlaceOnlyAndNeverAfterAReset) {
    stub(ProductKind::CARAMEL, "bomb");
    PaintRenderer* r = renderer();
    report(r, R::CARAMEL, {{20, 20}});
    h.frames(1);
    ASSERT_EQ(made.size(), 1u);
    // Kept apart because made grows when the second bomb is spawned.
    StubProduct* old_bomb = made[0];

    // The room resets (the heroine died) while the old bomb still stands; a new one grows on
    // the same spot.
    r->reset();
    report(r, R::CARAMEL, {{20, 20}});
    h.frames(1);
    ASSERT_EQ(made.size(), 2u);
    ASSERT_EQ(r->active_points(ProductKind::CARAMEL).size(), 1u);

    old_bomb->free_later();
    h.frames(1);
    // Both bombs were spawned at the same point. If the leaving bomb removed its place by position
    // alone, it would take away the new bomb's entry.
    EXPECT_EQ(r->active_points(ProductKind::CARAMEL).size(), 1u) << "the new bomb keeps its place";
    // One cell off diagonally, about 17 px, so the new bomb's place still has to refuse it.
    report(r, R::CARAMEL, {{21, 21}});
    h.frames(1);
    EXPECT_EQ(made.size(), 2u) << "and its spacing";

    // The renderer goes first (the scene's teardown); its bomb leaves later without touching it.
    r->free_later();
    h.frames(1);
    made[1]->free_later();
    h.frames(1);
    EXPECT_EQ(tree.group_count("product"), 0u);
}

TEST_F(Emergence, CrystalsComeFirstThenKindsInTheOrderTheirFirstCellArrived) {
    stub(ProductKind::CARAMEL, "caramel");
    stub(ProductKind::VINE, "vine");
    stub(ProductKind::TEA_FOG, "tea");
    stub(ProductKind::CRYSTAL, "crystal");
    PaintRenderer* r = renderer();
    // Vine is reported first and again last. The late cell belongs with the early one, so both
    // vines come before the tea and the caramel, and the crystal comes before them all although it
    // was reported fourth.
    report(r, R::VINE, {{10, 10}});
    report(r, R::TEA_FOG, {{40, 10}});
    report(r, R::CARAMEL, {{70, 10}});
    crystals(r, {{10, 40}});
    report(r, R::VINE, {{40, 40}});
    h.frames(1);

    std::vector<std::string> entered;
    for (const std::string& e : j)
        if (e.find(" enter ") != std::string::npos) entered.push_back(e.substr(0, e.find(' ')));
    EXPECT_EQ(entered, (std::vector<std::string>{"crystal", "vine", "vine", "tea", "caramel"}));
    EXPECT_EQ(std::count(j.begin(), j.end(), "crystal bounds"), 0);
    EXPECT_TRUE(std::none_of(j.begin(), j.end(), [](const std::string& e) {
        return e.rfind("crystal tune", 0) == 0;
    })) << "crystal walls are not tuned";
    // The fog learns its room before its tuning.
    const auto bounds = std::find(j.begin(), j.end(), "tea bounds");
    // Matched by its beginning only, since the tuning values follow in the same entry.
    const auto tune =
        std::find_if(j.begin(), j.end(), [](const std::string& e) { return e.rfind("tea tune", 0) == 0; });
    ASSERT_NE(bounds, j.end());
    EXPECT_LT(bounds, tune);
    // Index 3 is the fog: the crystal and the two vines were made before it.
    EXPECT_EQ(made[3]->bounds, (engine::Rect{r->grid()->origin, ROOM}));
    EXPECT_EQ(lines_with("[结晶]"), (std::vector<std::string>{"[结晶] 一堵墙立起来了 @ (126, 486)"}));
    // A wall gets its own kind of log line and no codex entry, unlike the other three kinds.
    EXPECT_FALSE(game::Codex::has("crystal"));
    EXPECT_EQ(game::Codex::seen(), (std::vector<std::string>{"vine", "tea", "caramel"}));
}

TEST_F(Emergence, AKindThatCannotBeMadeLeavesNoTrace) {
    // With a null maker the spawn fails after the cluster has been accepted. No place, node, codex
    // entry, sound or log line may remain, as a place without a product would block the spot with
    // nothing there to free it.
    game::ProductFactory::install(ProductKind::VINE, nullptr);
    PaintRenderer* r = renderer();
    report(r, R::VINE, {{10, 10}});
    h.frames(1);
    EXPECT_TRUE(r->active_points(ProductKind::VINE).empty());
    EXPECT_EQ(tree.group_count("product"), 0u);
    EXPECT_FALSE(game::Codex::has("vine"));
    EXPECT_EQ(plays_of("vine"), 0);
    EXPECT_TRUE(lines_with("[涌现]").empty());
}

TEST_F(Emergence, ReportsWaitOutOfViewAndClusterTogetherOnTheFirstFrameInView) {
    stub(ProductKind::CARAMEL, "bomb");
    auto cam = std::make_unique<engine::Camera>();
    // Far away from the room, so the renderer counts as out of view and holds its queue.
    cam->position = {5000.0f, 5000.0f};
    engine::Camera* c = h.add(std::move(cam));
    PaintRenderer* r = renderer();
    ASSERT_FALSE(r->is_in_view());
    report(r, R::CARAMEL, {{10, 10}});
    h.frames(3);
    // Sent some frames after the first cell, so the two can only end up in one cluster if the
    // earlier one is still waiting.
    report(r, R::CARAMEL, {{12, 10}});
    h.frames(3);
    EXPECT_TRUE(made.empty());
    c->position = ROOM * 0.5f;
    h.frames(1);
    ASSERT_EQ(made.size(), 1u);
    // The mean of the cells at x = 10 and x = 12. Had the first been flushed alone, the product
    // would stand at x = 10.
    EXPECT_EQ(made[0]->global_position(), r->cell_to_world({11.0f, 10.0f}));
}

TEST_F(Emergence, ABombTakesTheRoomsSettleTimeAndTheHourglassLengthensOnlyItsFuse) {
    struct Case {
        // Zero means the room sets none, and the bomb keeps the settle time from its blend.
        double settle; // the room's caramel settle time
        bool hourglass;
        // The hourglass makes the fuse half as long again, 1.2 x 1.5 = 1.8 s, and leaves the
        // settling alone with or without a room setting.
        double want_settle, want_fuse;
    };
    // The neutral blend tunes a bomb to 1.8 s of settling and 1.2 s of fuse.
    const Case cases[] = {
        {0.0, false, 1.8, 1.2},
        {2.5, false, 2.5, 1.2},
        {0.0, true, 1.8, 1.8},
        {2.5, true, 2.5, 1.8},
    };
    for (const Case& c : cases) {
        clear_services();
        if (c.hourglass) game::RunState::grant("hourglass");
        PaintRenderer* r = renderer();
        // Set before the frame that spawns the bomb, which takes the value over as it is made.
        r->set_caramel_settle(c.settle);
        report(r, R::CARAMEL, {{20, 20}});
        h.frames(1);
        // No stub is installed in this test, so the real bomb is made and has to be found in the
        // tree by its group and type.
        game::CaramelBomb* bomb = nullptr;
        for (engine::Node* n : tree.group_members("product"))
            if (auto* b = dynamic_cast<game::CaramelBomb*>(n)) bomb = b;
        ASSERT_NE(bomb, nullptr);
        EXPECT_NEAR(bomb->settle_time, c.want_settle, 1e-6) << c.settle << " " << c.hourglass;
        EXPECT_NEAR(bomb->fuse_time, c.want_fuse, 1e-6) << c.settle << " " << c.hourglass;
        // The old bomb has to leave before the next case, or the search by group could find it in
        // place of the new one.
        bomb->free_later();
        r->free_later();
        h.frames(1);
    }
}

} // namespace
} // namespace product_test
