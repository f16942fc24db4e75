/*
 * Places props and media in a small test room, drives them with paint, direct calls and stepped
 * frames, and checks how they charge, break, reflect, grow and draw. Props are held through
 * handles, which read as null once the node has been freed, so a burst or a break shows as an
 * empty handle. Freeing takes effect on a later frame, which is why a frame is stepped before such
 * a check. Where several cases share one test, the paint is reset and the previous prop removed
 * before the next case begins. Room, tree, log and painter come from the shared fixture.
 */
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/handle.h"
#include "engine/physics/area.h"
#include "src/core/attack_protocol.h"
#include "src/environment/ceramic_shard.h"
#include "src/environment/corrosion_patch.h"
#include "src/environment/flood_room.h"
#include "src/environment/paper_barrier.h"
#include "src/environment/room_content_maker.h"
#include "src/environment/silver_mirror.h"
#include "src/environment/teacup.h"
#include "src/environment/white_rose.h"
#include "src/game/second_order.h"
#include "tests/src/environment/room_fixture.h"

namespace {

using namespace room_test;
using game::PaintColor;
using game::PaintValue;

constexpr float PI = std::numbers::pi_v<float>;

class PropTest : public RoomTest {
protected:
    // The position is set before the node joins the tree, so the prop is already in place when it
    // enters.
    template <class T> engine::Handle<T> place(Vec2 at) {
        auto p = std::make_unique<T>();
        p->position = at;
        return h.add(std::move(p));
    }
    // Reads the tree's group, so shards can be counted straight after a burst, before another
    // frame is stepped.
    std::vector<game::CeramicShard*> shards() {
        std::vector<game::CeramicShard*> out;
        for (engine::Node* n : tree.group_members("shard"))
            if (auto* s = dynamic_cast<game::CeramicShard*>(n)) out.push_back(s);
        return out;
    }
};

// --- teacup -----------------------------------------------------------------------------------

struct CupCase {
    const char* name;
    float yellow;
    Vec2 paint_offset;
    bool charges;
};

TEST_F(PropTest, YellowStrictlyAboveTheThresholdAtOrJustBelowTheCupChargesIt) {
    // A disc of 20 px round (480, 324) is full under the cup's foot and faint (0.1) under its centre.
    for (const CupCase& c :
         {CupCase{"at 0.3", 0.3f, {0, 0}, false}, CupCase{"at 0.31", 0.31f, {0, 0}, true},
          CupCase{"only below", 1.0f, {0, 30}, true}, CupCase{"far below", 1.0f, {0, 70}, false}}) {
        // The renderer is shared by the cases. Without this reset the yellow of the last case
        // would still lie under the next cup.
        renderer()->set_frozen(false);
        renderer()->reset();
        const Vec2 at{480, 300};
        paint(at + c.paint_offset, PaintValue{0.0f, c.yellow, 0.0f}, 1.0f,
              c.paint_offset.y > 0.0f ? 20.0f : 40.0f);
        auto cup = place<game::Teacup>(at);
        h.frames(6);
        // Six frames are a tenth of a second, well short of the third that bursts a cup, so even a
        // charging one must still stand.
        ASSERT_TRUE(cup.get()) << c.name;
        EXPECT_EQ(cup->charge() > 0.0, c.charges) << c.name;
        // Removes this cup and lets a frame pass, so that the next case has the room to itself.
        cup->free_later();
        h.frames(1);
    }
}

TEST_F(PropTest, ACupKeepsWhatChargeTheYellowLeftAndBurstsAfterAnUnbrokenThirdOfASecond) {
    const Vec2 at{480, 300};
    paint(at, PaintColor::YELLOW, 1.0f, 60.0f);
    auto cup = place<game::Teacup>(at);
    h.frames(1); // finds its renderer
    h.run_for(0.2);
    renderer()->set_frozen(false);
    renderer()->reset();
    h.run_for(0.1);
    ASSERT_TRUE(cup.get());
    // The cup gained 0.2 in 0.2 s on yellow and lost 0.16 in 0.1 s without it, so charge drains
    // 1.6 times as fast as the clock rather than dropping to zero. The tolerance is one frame.
    EXPECT_NEAR(cup->charge(), 0.04, 1.0 / 60.0);

    paint(at, PaintColor::YELLOW, 1.0f, 60.0f);
    // 0.04 left over plus 0.25 makes 0.29, still under a third. The next 0.05 brings it to 0.34
    // and the cup bursts. Had the first charge been lost, 0.30 would not be enough.
    h.run_for(0.25);
    EXPECT_TRUE(cup.get()) << "0.29 s of charge";
    h.run_for(0.05);
    EXPECT_FALSE(cup.get());
    EXPECT_TRUE(game::Codex::has("shard"));
    EXPECT_TRUE(log.contains("[涌现] 茶杯被明黄震碎，飞溅 9 片陶瓷碎片"));
}

TEST_F(PropTest, ABurstThrowsNineShardsEvenlyRoundTheCupThatClearItWithTwoStepsAFrame) {
    const Vec2 at{480, 300};
    auto cup = place<game::Teacup>(at);
    StubEnemy* far = enemy({480, 40}); // nothing stands near: every shard should fly its course
    h.frames(1);
    cup->burst();
    std::vector<game::CeramicShard*> thrown = shards();
    ASSERT_EQ(thrown.size(), 9u);
    for (std::size_t i = 0; i < thrown.size(); ++i) {
        const Vec2 v = thrown[i]->velocity;
        // Nine slots lie 40 degrees apart, and the allowed 0.22 rad is about 12.6 degrees, less
        // than half a slot, so neighbours cannot swap places. This relies on the group listing
        // shards in the order they were thrown.
        const float slot = 2.0f * PI * static_cast<float>(i) / 9.0f;
        // The remainder folds the difference into half a turn either way. Slot 8 is 320 degrees
        // while atan2 reports -40, and the raw gap of -360 folds to 0.
        const float off = std::remainder(std::atan2(v.y, v.x) - slot, 2.0f * PI);
        EXPECT_LE(std::abs(off), 0.22f + 1e-4f) << i;
        EXPECT_GE(v.length(), 220.0f - 1e-3f);
        EXPECT_LE(v.length(), 330.0f + 1e-3f);
    }
    // Frames of two physics steps each: the shards are armed while the cup is still in the tree.
    h.frames(6, 2.0 / 60.0);
    std::vector<engine::Handle<game::CeramicShard>> alive;
    for (game::CeramicShard* s : shards()) {
        alive.emplace_back(s);
        // Twelve steps at full speed: none was stopped by the cup it came out of.
        EXPECT_NEAR(s->global_position().distance_to(at), s->velocity.length() * 12.0f / 60.0f, 1.0f);
    }
    // All nine must outlive the twelve steps. The distance check alone would pass over a shard
    // that had vanished.
    EXPECT_EQ(alive.size(), 9u);
    // In 0.2 s the fastest shard covers 66 px, and the enemy stands 260 px away.
    EXPECT_EQ(far->hits, 0);
}

// --- white rose ---------------------------------------------------------------------------------

struct RoseCase {
    // Blue must reach 0.5 and be strictly greater than red. A tie at 0.5 fails, 0.5 against 0.49
    // passes, and 0.49 fails even with no red at all.
    float blue, red;
    bool brittle;
};

TEST_F(PropTest, DominantBlueFreezesTheRoseBrittle) {
    for (const RoseCase& c :
         {RoseCase{0.5f, 0.5f, false}, RoseCase{0.5f, 0.49f, true}, RoseCase{0.49f, 0.0f, false}}) {
        renderer()->set_frozen(false);
        renderer()->reset();
        const Vec2 at{300, 300};
        // PaintValue takes red, yellow, blue, while the case lists blue first, so the two are
        // swapped here.
        paint(at, PaintValue{c.red, 0.0f, c.blue}, 1.0f, 40.0f);
        auto rose = place<game::WhiteRose>(at);
        h.frames(2);
        EXPECT_EQ(rose->is_brittle(), c.brittle) << c.blue << " " << c.red;
        rose->free_later();
        h.frames(1);
    }
}

TEST_F(PropTest, AStrikeOnlyBreaksABrittleRoseIntoPaleShards) {
    renderer();
    auto rose = place<game::WhiteRose>({300, 300});
    h.frames(1);
    EXPECT_NEAR(rose->tint().r, 0.35f, 1e-4f);
    rose->hit_by_attack();
    // Gives a deferred removal the chance to happen. Without this frame the handle would be filled
    // even if the strike had broken the rose.
    h.frames(1);
    ASSERT_TRUE(rose.get()) << "a plain rose only splashes";

    paint({300, 300}, PaintColor::BLUE, 1.0f, 40.0f);
    h.frames(1);
    ASSERT_TRUE(rose->is_brittle());
    renderer()->set_frozen(false);
    renderer()->reset(); // blue that fades does not undo it
    h.frames(1);
    EXPECT_TRUE(rose->is_brittle());
    rose->hit_by_attack();
    // The shards exist as soon as the strike returns, while the rose itself goes with the next
    // frame.
    const std::vector<game::CeramicShard*> thrown = shards();
    ASSERT_EQ(thrown.size(), 6u);
    for (game::CeramicShard* s : thrown) {
        EXPECT_FLOAT_EQ(s->damage, 6.0f);
        EXPECT_FLOAT_EQ(s->shard_tint.b, 1.0f);
        EXPECT_FLOAT_EQ(s->shard_tint.r, 0.8f);
        // Rose shards share one speed, unlike cup shards, which vary between 220 and 330.
        EXPECT_NEAR(s->velocity.length(), 240.0f, 1e-3f);
    }
    h.frames(1);
    EXPECT_FALSE(rose.get());
}

TEST_F(PropTest, AnEnemyAlreadyAgainstARoseBreaksItTheFrameItTurnsBrittle) {
    renderer();
    auto rose = place<game::WhiteRose>({300, 300});
    enemy({300 + 30, 300}); // inside the 23.4-px touch circle's reach of its 14-px body
    // Contact alone must not break a plain rose, so it has to survive three frames beside the
    // enemy first.
    h.frames(3);
    ASSERT_TRUE(rose.get());
    paint({300, 300}, PaintColor::BLUE, 1.0f, 40.0f);
    // The test does not move the enemy, so the break must come from a body already in contact, not
    // from one that has just entered.
    h.frames(2);
    EXPECT_FALSE(rose.get());
}

// --- paper barrier -------------------------------------------------------------------------------

TEST_F(PropTest, OnlyTheFirstBlastOfAFrameOpensABarrier) {
    auto barrier = place<game::PaperBarrier>({600, 300});
    h.frames(1);
    EXPECT_EQ(barrier->tint(), game::PaperBarrier::PAPER);
    barrier->shatter_by_caramel();
    // The barrier is still in the tree at the second call because its removal waits for the frame
    // below. The single log line shows that the repeat did nothing.
    barrier->shatter_by_caramel();
    EXPECT_EQ(log.count_containing("纸屏障被爆破焦糖炸开"), 1);
    h.frames(1);
    EXPECT_FALSE(barrier.get());
}

// --- silver mirror --------------------------------------------------------------------------------

// Something in flight the mirror can turn: a sensor area on the bottles' layer.
class FakeBottle : public engine::Area, public game::Reflectable {
public:
    FakeBottle() : engine::Area("FakeBottle") {
        // Mask 0 means the bottle detects nothing itself. It is the mirror's sensor that has to
        // find it.
        collision_layer = 8;
        collision_mask = 0;
        add_circle(6.0f);
    }
    void on_reflected() override { ++reflected; }
    int reflected = 0;
};

struct ReflectCase {
    const char* name;
    // The mirror's reflect_angle in radians. It runs along the surface, so the normal stands at
    // right angles to it.
    float angle;
    Vec2 in, out;
};

TEST_F(PropTest, AMirrorReflectsAboutItsNormalAndSendsHeadOnFlightStraightBack) {
    for (const ReflectCase& c :
         {ReflectCase{"diagonal", PI / 4.0f, {1, 0}, {0, 1}},
          ReflectCase{"head on", PI / 4.0f, {-0.70710678f, 0.70710678f}, {0.70710678f, -0.70710678f}},
          ReflectCase{"upright", PI / 2.0f, {1, 0}, {-1, 0}}}) {
        game::SilverMirror m;
        m.reflect_angle = c.angle;
        // Works as d - 2(d·n)n. At 45 degrees n is (-0.707, 0.707) or its opposite, and for d =
        // (1, 0) both give (0, 1). The sign of the normal does not matter because n enters twice.
        const Vec2 out = game::SilverMirror::reflect(c.in, m.normal());
        EXPECT_NEAR(out.x, c.out.x, 1e-5f) << c.name;
        EXPECT_NEAR(out.y, c.out.y, 1e-5f) << c.name;
    }
}

TEST_F(PropTest, ABottleInTheSensorIsTurnedShortenedAndRungOnlyOutsideTheCooldown) {
    auto mirror = place<game::SilverMirror>({400, 300});
    auto bottle = place<FakeBottle>({400, 300});
    h.frames(2);
    ASSERT_EQ(bottle->reflected, 1);
    EXPECT_NEAR(bottle->direction.y, 1.0f, 1e-5f);
    // Each reflection leaves 72 percent of the range: 374.4 becomes 269.568 at the next one below.
    EXPECT_NEAR(bottle->max_distance, 374.4f, 1e-3f);
    EXPECT_GT(mirror->flash(), 0.85f);

    FakeBottle second;
    mirror->reflect_area(&second); // within 0.12 s: flies on unchanged
    EXPECT_EQ(second.reflected, 0);
    // Just past the 0.12 s cooldown, so the mirror can turn something again.
    h.run_for(0.13);
    mirror->reflect_area(bottle.get());
    EXPECT_NEAR(bottle->max_distance, 269.568f, 1e-3f);
    h.run_for(0.13);
    bottle->max_distance = 50.0f;
    mirror->reflect_area(bottle.get());
    // 72 percent of 50 would be 36, so the floor of 48 holds instead.
    EXPECT_FLOAT_EQ(bottle->max_distance, 48.0f);

    game::CeramicShard not_flying; // no `direction`: ignored
    h.run_for(0.13);
    mirror->reflect_area(&not_flying);
    // Something the mirror ignores must not start the cooldown, or it would shield the next real
    // bottle from being turned.
    EXPECT_DOUBLE_EQ(mirror->cooldown(), 0.0);
}

// --- corrosion patch ------------------------------------------------------------------------------

TEST_F(PropTest, ACorrosionPatchCreepsAPixelEachGrowthUpToItsCapAndLeavesTheChainAlone) {
    game::PaintRenderer* r = renderer();
    auto patch = place<game::CorrosionPatch>({400, 300});
    h.frames(1);
    // Laying the patch kills floor cells, but that must not count towards the player's chain.
    EXPECT_EQ(r->grid()->chain, 0);
    EXPECT_EQ(r->kill_region({400, 300}, 40.0f), 0) << "its disc is dead already";
    h.run_for(1.2);
    // The first growth comes after 1.2 s and takes the radius from 80 to 81.
    EXPECT_FLOAT_EQ(patch->patch_radius(), 81.0f);
    h.run_for(1.2 * 50);
    // Fifty more growths would reach 131, so the cap of 128 is what stops it.
    EXPECT_FLOAT_EQ(patch->patch_radius(), 128.0f);
    EXPECT_EQ(r->grid()->chain, 0);
}

// --- the maker and the second-order scanner ---------------------------------------------------------

TEST_F(PropTest, TheScannerPassesOverPropsAndMedia) {
    renderer();
    game::RoomPlan plan;
    plan.cups = {{100, 100}};
    plan.roses = {{200, 100}};
    plan.barriers = {{{300, 200}, 0.0f}};
    plan.corrosion = {{{500, 400}, 60.0f}};
    plan.mirrors = {{{700, 300}, 0.5f}};
    // Goes through the maker rather than building props by hand, so the scanner meets them as the
    // maker sets them up. make_props hands each node to the callback, which gives it to the tree.
    for (game::PropList l : {game::PropList::CUPS, game::PropList::ROSES, game::PropList::BARRIERS,
                             game::PropList::CORROSION, game::PropList::MIRRORS})
        game::RoomContentMaker::make_props(
            l, plan, {}, {}, [this](std::unique_ptr<engine::PlacedNode> n) { h.add(std::move(n)); });
    for (const char* kind : {"rain", "wax", "mirror", "pepper", "flood", "oven"})
        h.add(game::RoomContentMaker::make_medium({kind, Vec2{400, 400}}, {}, ROOM));
    game::SecondOrder* scanner = h.add(std::make_unique<game::SecondOrder>());
    h.frames(1);
    // Five props and six media are in the tree, and the scan must count none of them.
    EXPECT_EQ(scanner->scan(), 0);
}

// What the maker must set for a kind: its draw order and whether it belongs to the product group,
// which the oven alone stays out of.
struct MediumKindCase {
    const char* kind;
    int z;
    bool product;
};

TEST_F(PropTest, TheMakerPlacesEachMediumAtItsCornerWithTheRoomsExtentAndItsDrawOrder) {
    // The world position of the room's top-left corner. It is not zero, so a medium that left out
    // the offset would fail.
    const Vec2 o{1280, 0};
    for (const MediumKindCase& c : {MediumKindCase{"rain", 0, true}, MediumKindCase{"wax", -40, true},
                                    MediumKindCase{"mirror", -40, true}, MediumKindCase{"pepper", -40, true},
                                    MediumKindCase{"flood", -40, true}, MediumKindCase{"oven", -40, false}}) {
        engine::PlacedNode* m = h.add(game::RoomContentMaker::make_medium({c.kind, Vec2{576, 480}}, o, ROOM));
        EXPECT_EQ(m->draw_order, c.z) << c.kind;
        EXPECT_EQ(m->in_group("product"), c.product) << c.kind;
        EXPECT_TRUE(m->in_group("room_media")) << c.kind;
        // A RoomMedium covers the whole room, so the position in its spec does not show in its
        // rectangle. Other media stand at a point, the corner plus that position, here (1856,
        // 480).
        if (auto* medium = dynamic_cast<game::RoomMedium*>(m))
            EXPECT_EQ(medium->room_rect(), (engine::Rect{o, ROOM})) << c.kind;
        else
            EXPECT_EQ(m->global_position(), o + Vec2(576, 480)) << c.kind;
    }
    // An unknown kind gives null, so a caller must check before using the result.
    EXPECT_EQ(game::RoomContentMaker::make_medium({"snow", {}}, o, ROOM), nullptr);
    // A size past any room is held, so the flood's lattice stays small.
    auto huge = game::RoomContentMaker::make_medium({"flood", {}}, {}, {1e30f, 1e30f});
    // Borrowed from the unique_ptr above, which keeps the flood alive until the test ends without
    // its joining the tree.
    auto* flood = dynamic_cast<game::FloodRoom*>(huge.get());
    ASSERT_NE(flood, nullptr);
    EXPECT_LE(flood->extent.x, game::RoomContentMaker::MAX_EXTENT);
}

} // namespace
