/*
 * Checks the room plans PagePlan hands out, page by page, against tables written out here. The
 * tests go from the fifteen fixed pages to the longer runs that grow out of page 15, then to the
 * sums linking pages, chapters and rooms, and last to the prologue rooms. PagePlan keeps its run
 * position in static fields, so a value one test sets is seen by later calls until the fixture
 * resets it. Plans are compared whole where possible, which makes a change in a field no test
 * names show up too.
 */
#include "src/game/page_plan.h"

#include "src/game/page_layouts.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::Rect;
using engine::Vec2;

class PagePlanTest : public testing::Test {
protected:
    void SetUp() override {
        PagePlan::reset();
        // reset() leaves this flag as it was, as ResetKeepsTheDoorArrival demands, so it has to be
        // cleared by hand or it would carry over from one test to the next.
        PagePlan::door_arrival = false;
    }
    // Repeats the set-up so that the static fields are also back at their start for suites that
    // run later in the same program.
    void TearDown() override { SetUp(); }
};

// Gathers the position of everything placed in a plan into one list, so a single bounds check
// covers it. Walls are left out because they have a size as well; expect_inside_room checks them
// apart. A new kind of placed thing must be added here or its positions go unchecked.
std::vector<Vec2> all_points(RoomPlan plan) {
    std::vector<Vec2> out;
    for (auto* list : plan.enemy_lists())
        out.insert(out.end(), list->begin(), list->end());
    for (auto* list : {&plan.cups, &plan.roses, &plan.bushes, &plan.trees})
        out.insert(out.end(), list->begin(), list->end());
    for (const RoundEntry& e : plan.puddles)
        out.push_back(e.pos);
    for (const RoundEntry& e : plan.corrosion)
        out.push_back(e.pos);
    for (const MirrorEntry& e : plan.mirrors)
        out.push_back(e.pos);
    for (const BarrierEntry& e : plan.barriers)
        out.push_back(e.pos);
    for (const BottleEntry& e : plan.bottles)
        out.push_back(e.pos);
    for (const PrePaintEntry& e : plan.pre_paint)
        out.push_back(e.pos);
    // A medium without a position is skipped. On the fifteen pages only "oven" has one.
    for (const MediumEntry& e : plan.media)
        if (e.pos) out.push_back(*e.pos);
    return out;
}

// Walls may touch the room's edge but not cross it: the kitchen wall from x 0 with width 1152 ends
// at exactly 1152 and passes.
void expect_inside_room(const RoomPlan& plan) {
    const Rect room = Rect::from_xywh(0, 0, 1152, 648);
    for (const Vec2& p : all_points(plan))
        EXPECT_TRUE(room.has_point(p)) << plan.name << " (" << p.x << ", " << p.y << ")";
    for (const Rect& w : plan.walls) {
        EXPECT_GE(w.position.x, 0.0f);
        EXPECT_GE(w.position.y, 0.0f);
        EXPECT_LE(w.position.x + w.size.x, 1152.0f) << plan.name;
        EXPECT_LE(w.position.y + w.size.y, 648.0f) << plan.name;
    }
}

// Row p - 1 of the table describes page p. The boss multiplier climbs 0.08 a page from 1.0, so
// page 15 has 1 + 14 × 0.08 = 2.12; it is compared with a tolerance because such sums are not
// exact in floats.
TEST_F(PagePlanTest, EveryPageMatchesItsLayout) {
    struct Page {
        int enemies;
        const char* medium; // "" for none
        int walls;
        float boss_mult;
    };
    const Page pages[] = {
        {2, "", 2, 1.0f},       {4, "", 3, 1.08f},        {6, "", 3, 1.16f},        {7, "rain", 2, 1.24f},
        {9, "wax", 3, 1.32f},   {10, "mirror", 3, 1.40f}, {7, "pepper", 7, 1.48f},  {10, "oven", 8, 1.56f},
        {9, "oven", 8, 1.64f},  {8, "flood", 2, 1.72f},   {9, "rain", 3, 1.80f},    {8, "flood", 3, 1.88f},
        {11, "rain", 2, 1.96f}, {12, "wax", 3, 2.04f},    {12, "mirror", 3, 2.12f},
    };
    const std::vector<Rect> kitchen = PageLayouts::kitchen_walls();
    for (int p = 1; p <= 15; ++p) {
        SCOPED_TRACE("page " + std::to_string(p));
        const Page& want = pages[p - 1];
        const RoomPlan plan = PagePlan::plan(p);
        EXPECT_EQ(plan.name, PageLayouts::layout(p).name);
        EXPECT_FALSE(plan.name.empty());
        EXPECT_EQ(plan.enemy_count(), want.enemies);
        EXPECT_NEAR(plan.boss_hp_mult, want.boss_mult, 1e-5f);
        EXPECT_EQ(static_cast<int>(plan.walls.size()), want.walls);
        // Tests the first character: for "" that is the terminating zero, so the page must have no
        // medium.
        if (*want.medium) {
            ASSERT_EQ(plan.media.size(), 1u);
            EXPECT_EQ(plan.media[0].kind, want.medium);
            EXPECT_EQ(plan.media[0].pos.has_value(), std::string(want.medium) == "oven");
        } else {
            EXPECT_TRUE(plan.media.empty());
        }
        // The stove walls end the wall list of the kitchen pages and are the only hidden ones.
        if (p >= 7 && p <= 9) {
            // Page 7 has 7 walls, two of its own and then these five; pages 8 and 9 have three of
            // their own and reach 8. Both the order and the position at the end are compared.
            EXPECT_EQ(plan.hidden_walls, kitchen);
            EXPECT_EQ(std::vector<Rect>(plan.walls.end() - 5, plan.walls.end()), kitchen);
        } else {
            EXPECT_TRUE(plan.hidden_walls.empty());
        }
        EXPECT_EQ(plan.pre_paint.empty(), p != 13);
        EXPECT_EQ(plan.caramel_settle, p == 13 ? 9.0f : 0.0f);
        EXPECT_TRUE(plan.bottles.empty() && plan.barriers.empty() && plan.bushes.empty() &&
                    plan.trees.empty());
        expect_inside_room(plan);
    }
    // The side walls cover x 308 to 328 and 826 to 846 and reach down to y 585, so the two oven
    // positions checked next, at x 576, lie between them.
    EXPECT_EQ(kitchen,
              (std::vector<Rect>{Rect::from_xywh(0, 0, 1152, 86), Rect::from_xywh(308, 0, 538, 229),
                                 Rect::from_xywh(308, 229, 538, 20), Rect::from_xywh(308, 249, 20, 336),
                                 Rect::from_xywh(826, 249, 20, 336)}));
    EXPECT_EQ(PagePlan::plan(8).media[0].pos, (Vec2{576, 480}));
    EXPECT_EQ(PagePlan::plan(9).media[0].pos, (Vec2{576, 500}));
    const RoomPlan p13 = PagePlan::plan(13);
    ASSERT_EQ(p13.pre_paint.size(), 2u);
    EXPECT_EQ(p13.pre_paint[0], (PrePaintEntry{{576, 340}, 78, {1, 1, 0}, 0.6f}));
    EXPECT_EQ(p13.pre_paint[1], (PrePaintEntry{{576, 340}, 78, {0, 0, 1}, 0.2f}));
}

// Each expected plan is page 15 edited by hand, then compared whole. Page 15 has 12 enemies: page
// 16 adds one and drops one, page 17 adds three and drops three, so both stay at 12.
TEST_F(PagePlanTest, PagesPastTheFifteenthGrowThenAreCapped) {
    const RoomPlan p15 = PagePlan::plan(15);

    RoomPlan want16 = p15;
    want16.guards.push_back({430, 560});
    want16.painters.pop_back();
    want16.boss_hp_mult = PagePlan::MAX_BOSS_MULT;
    // Page 15 has the "mirror" medium; the pages after it have none.
    want16.media.clear();
    EXPECT_EQ(PagePlan::plan(16), want16);

    // Two guards and a piglet join; the last painter, the last pawn and the new piglet go.
    RoomPlan want17 = p15;
    want17.guards.push_back({430, 560});
    want17.guards.push_back({620, 120});
    want17.painters.pop_back();
    want17.pawns.pop_back();
    want17.boss_hp_mult = PagePlan::MAX_BOSS_MULT;
    want17.media.clear();
    EXPECT_EQ(PagePlan::plan(17), want17);

    for (int p : {16, 17, 25, 40, 1000}) {
        SCOPED_TRACE(p);
        const RoomPlan plan = PagePlan::plan(p);
        EXPECT_LE(plan.enemy_count(), PagePlan::MAX_ENEMIES);
        EXPECT_EQ(plan.nutcrackers, p15.nutcrackers);
        RoomPlan got = plan;
        RoomPlan base = p15;
        // Growing must not bring in a kind of enemy that page 15 lacks, and trimming must not
        // remove the last one of a kind it has.
        for (std::size_t k = 0; k < base.enemy_lists().size(); ++k)
            EXPECT_EQ(base.enemy_lists()[k]->empty(), got.enemy_lists()[k]->empty()) << "list " << k;
        expect_inside_room(plan);
    }
    // A page below 1 is page 1.
    EXPECT_EQ(PagePlan::plan(0), PagePlan::plan(1));
    EXPECT_EQ(PagePlan::plan(INT_MIN), PagePlan::plan(1));
    EXPECT_FLOAT_EQ(PagePlan::plan(INT_MAX).boss_hp_mult, PagePlan::MAX_BOSS_MULT);
}

TEST_F(PagePlanTest, ChapterArithmetic) {
    struct Case {
        int page, chapter;
    };
    // Three pages make a chapter and pages below 1 count as page 1. For INT_MAX, (2147483647 - 1)
    // / 3 + 1 gives 715827883; adding 2 before dividing would overflow.
    for (const Case c :
         {Case{INT_MIN, 1}, {0, 1}, {1, 1}, {3, 1}, {4, 2}, {13, 5}, {15, 5}, {16, 6}, {INT_MAX, 715827883}})
        EXPECT_EQ(PagePlan::chapter_of(c.page), c.chapter) << c.page;
    struct First {
        int chapter, page;
    };
    // Chapter 5 starts at 4 × 3 + 1 = 13. Chapter 6 would start at 16 but is held at 15, and so is
    // INT_MAX, where the multiplication must not overflow.
    for (const First c : {First{INT_MIN, 1}, {0, 1}, {1, 1}, {2, 4}, {5, 13}, {6, 15}, {INT_MAX, 15}})
        EXPECT_EQ(PagePlan::chapter_first_page(c.chapter), c.page) << c.chapter;
    struct Total {
        int total, chapters;
    };
    // A part chapter counts as a whole one, so 16 pages make 6 chapters. Totals below 1 are stored
    // as 1.
    for (const Total c : {Total{-4, 1}, {0, 1}, {1, 1}, {3, 1}, {4, 2}, {15, 5}, {16, 6}, {30, 10}}) {
        PagePlan::set_total(c.total);
        EXPECT_EQ(PagePlan::total_pages, std::max(1, c.total));
        EXPECT_EQ(PagePlan::chapters_in_run(), c.chapters) << c.total;
    }
    EXPECT_EQ(PagePlan::chapter_name(1), "第一章 · 疯帽匠的茶园");
    EXPECT_EQ(PagePlan::chapter_name(5), "第五章 · 镜中世界");
    EXPECT_EQ(PagePlan::chapter_name(6), "第 6 章");
    // Names are not clamped as pages are: a number outside the named chapters is printed as it
    // stands, minus sign included.
    EXPECT_EQ(PagePlan::chapter_name(-1), "第 -1 章");
}

TEST_F(PagePlanTest, RoomsInAndOutOfThePrologue) {
    EXPECT_EQ(PagePlan::room_count(), 3);
    EXPECT_EQ(PagePlan::page_of_room(1, 0), 1);
    EXPECT_EQ(PagePlan::page_of_room(5, 2), 15);
    // Chapter 6 starts at 15 and room 2 would make 17, but the run's total of 15 caps it. With a
    // total of 17 the same call gives 17 below.
    EXPECT_EQ(PagePlan::page_of_room(6, 2), 15);
    EXPECT_EQ(PagePlan::page_of_room(1, -3), 1);
    // Adding this room index to the first page would overflow an int, so the clamp has to come
    // before the sum or use a wider type.
    EXPECT_EQ(PagePlan::page_of_room(1, INT_MAX), 15);
    EXPECT_EQ(PagePlan::plan_of_room(2, 1), PagePlan::plan(5));
    PagePlan::set_total(17);
    // A chapter's first page stops at fifteen; its rooms run on into a longer run's pages.
    EXPECT_EQ(PagePlan::page_of_room(6, 0), 15);
    EXPECT_EQ(PagePlan::page_of_room(6, 2), 17);
    EXPECT_EQ(PagePlan::page_of_room(7, 2), 17);

    PagePlan::prologue = true;
    EXPECT_EQ(PagePlan::room_count(), 4);
    const char* names[] = {"一张白纸", "颜色落在东西上", "颜色会相遇", "颜色的脾气"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Prologue rooms have no page: the answer is 0 whatever the chapter, here 3.
        EXPECT_EQ(PagePlan::page_of_room(3, i), 0);
        const RoomPlan room = PagePlan::plan_of_room(1, i);
        EXPECT_EQ(room.name, names[i]);
        EXPECT_EQ(room.bushes.size(), 24u);
        EXPECT_EQ(room.trees.size(), 4u);
        EXPECT_EQ(room.enemy_count(), 0);
        EXPECT_TRUE(room.media.empty());
        EXPECT_EQ(room.boss_hp_mult, 1.0f);
        EXPECT_EQ(room.bottles.size(), i == 0 ? 0u : 1u);
        if (i > 0) {
            EXPECT_EQ(room.bottles[0], (BottleEntry{{576, 340}, i == 1 ? 1 : (i == 2 ? 0 : 2)}));
        }
        expect_inside_room(room);
    }
    const RoomPlan room0 = PagePlan::plan_of_room(1, 0);
    // The left column leaves the door's middle free; then the top and bottom rows pair up.
    EXPECT_EQ(std::vector<Vec2>(room0.bushes.begin(), room0.bushes.begin() + 6),
              (std::vector<Vec2>{{46, 96}, {46, 172}, {46, 476}, {46, 552}, {128, 46}, {128, 602}}));
    EXPECT_EQ(room0.bushes.back(), (Vec2{992, 602}));
    // Room indexes outside 0 to 3 are clamped to the nearest prologue room.
    EXPECT_EQ(PagePlan::plan_of_room(1, 7), PagePlan::plan_of_room(1, 3));
    EXPECT_EQ(PagePlan::plan_of_room(1, -1), room0);
    EXPECT_EQ(PagePlan::plan_of_room(1, 2).barriers, (std::vector<BarrierEntry>{{{1080, 324}, 0.0f}}));
}

// Damages a returned plan and asks for the same page again, which fails if plans share storage
// with a table or a cache. Page 7 brings hidden walls, page 13 pre-paint, and page 16 a plan grown
// past the fifteenth.
TEST_F(PagePlanTest, APlanIsTheCallersOwn) {
    for (int p : {7, 13, 16}) {
        RoomPlan plan = PagePlan::plan(p);
        const RoomPlan before = plan;
        plan.guards.push_back({1, 1});
        plan.walls.pop_back();
        plan.hidden_walls.clear();
        plan.media.clear();
        plan.pre_paint.clear();
        EXPECT_EQ(PagePlan::plan(p), before) << p;
    }
    PagePlan::prologue = true;
    RoomPlan room = PagePlan::plan_of_room(1, 0);
    room.bushes.clear();
    EXPECT_EQ(PagePlan::plan_of_room(1, 0).bushes.size(), 24u);
}

TEST_F(PagePlanTest, ResetKeepsTheDoorArrival) {
    // Every field gets a value other than its default, so a field that reset() forgets cannot pass
    // by chance.
    PagePlan::page = 9;
    PagePlan::chapter = 3;
    PagePlan::total_pages = 17;
    PagePlan::prologue = true;
    PagePlan::escape = true;
    PagePlan::door_arrival = true;
    PagePlan::reset();
    EXPECT_EQ(PagePlan::page, 1);
    EXPECT_EQ(PagePlan::chapter, 1);
    EXPECT_EQ(PagePlan::total_pages, 15);
    EXPECT_FALSE(PagePlan::prologue);
    EXPECT_FALSE(PagePlan::escape);
    EXPECT_TRUE(PagePlan::door_arrival);
}

} // namespace
} // namespace game
