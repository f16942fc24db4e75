/*
 * Raises crystal walls in a physics room and checks how long they stand, what makes them crack and
 * how they treat bodies. A wall looks at the paint under it at intervals and cracks when it finds
 * too little; otherwise it cracks when its full time is up. Cracking ends the blocking at once,
 * while the node stays a moment longer to play its shatter and then frees itself. The tests
 * therefore ask separately whether a wall is shattered, whether its place is blocked and whether
 * its handle is still filled.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/handle.h"
#include "src/environment/crystal_wall.h"
#include "tests/src/environment/room_fixture.h"

namespace {

using namespace room_test;
using game::CrystalWall;
using game::PaintColor;

class CrystalWallTest : public RoomTest {
protected:
    // The position is set before the wall enters the tree, so it stands in the right place from
    // its first step. The tree owns it, and tests that outlast it wrap the pointer in a handle.
    CrystalWall* raise(Vec2 at) {
        auto w = std::make_unique<CrystalWall>();
        w->position = at;
        return h.add(std::move(w));
    }
};

struct HoldCase {
    const char* name;
    float left; // the paint left under the wall after the wash at 1.2 s
    bool cracks_at_next_look;
};

class CrystalHold : public CrystalWallTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(CrystalHold, ThinPaintCracksItAtTheNextLookAndThickPaintHoldsIt) {
    const HoldCase c = GetParam();
    const Vec2 at{300, 300};
    paint(at, PaintColor::YELLOW, 0.6f);
    engine::Handle<CrystalWall> w = raise(at);
    h.run_for(1.2);
    // The freeze is lifted only for the wash and put back at once, so the paint under the wall
    // stays at the chosen level through the rest of the test.
    renderer()->set_frozen(false);
    // Takes off just the difference: 0.6 - 0.49 = 0.11 in the thin case.
    renderer()->wash(at, 40.0f, 0.6f - c.left);
    renderer()->set_frozen(true);
    // The two cases lie 0.01 apart on either side of the limit, so the level has to be right
    // before the result means anything.
    ASSERT_NEAR(renderer()->sample(at).yellow, c.left, 1e-5f);
    h.run_for(0.2);
    EXPECT_FALSE(w->is_shattered()) << "nothing happens between two looks";
    // Reaches 1.65 s, by which time the next look has been made; at 1.4 s it had not.
    h.run_for(0.25);
    EXPECT_EQ(w->is_shattered(), c.cracks_at_next_look);
    EXPECT_EQ(blocked_at(at), !c.cracks_at_next_look);
}

INSTANTIATE_TEST_SUITE_P(Paint, CrystalHold,
                         ::testing::Values(HoldCase{"thin", 0.49f, true}, HoldCase{"just_thick", 0.5f, false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(CrystalWallTest, StandsEighteenSecondsOnThickPaintThenCracksAndGoes) {
    const Vec2 at{300, 300};
    paint(at, PaintColor::BLUE, 0.8f);
    engine::Handle<CrystalWall> w = raise(at);
    // Half of 26 is 13, so a point 12.5 px out is inside the square and one 13.5 px out is not.
    EXPECT_TRUE(blocked_at(at + Vec2{12.5f, 12.5f})) << "its 26-px square blocks on layer 1";
    EXPECT_FALSE(blocked_at(at + Vec2{13.5f, 0.0f}));
    h.run_for(17.95);
    ASSERT_TRUE(w.get());
    EXPECT_FALSE(w->is_shattered());
    EXPECT_FALSE(log.contains("裂开"));
    // Moves from 17.95 to 18.05 s, so the crack must fall within a tenth of a second round the 18
    // s mark.
    h.run_for(0.1);
    ASSERT_TRUE(w.get());
    EXPECT_TRUE(w->is_shattered());
    EXPECT_FALSE(blocked_at(at)) << "bodies pass while it vanishes";
    EXPECT_EQ(log.count_containing("[结晶] 一堵结晶裂开了 @ (300, 300)"), 1u);
    h.run_for(0.2);
    ASSERT_TRUE(w.get());
    // About 0.2 of 0.33 s has gone by, so the shatter should be near 0.6 or a little more.
    EXPECT_GT(w->shatter(), 0.5f);
    h.run_for(0.2);
    EXPECT_FALSE(w.get()) << "gone a third of a second after cracking";
    EXPECT_EQ(log.count_containing("裂开"), 1u);
}

// With no paint to look at, the wall must not take the lack of a reading for thin paint and crack
// early.
TEST_F(CrystalWallTest, WithoutAnyRendererItStandsItsFullTime) {
    engine::Handle<CrystalWall> w = raise({300, 300});
    h.run_for(17.9);
    ASSERT_TRUE(w.get());
    EXPECT_FALSE(w->is_shattered());
    h.run_for(0.2);
    ASSERT_TRUE(w.get());
    EXPECT_TRUE(w->is_shattered());
}

TEST_F(CrystalWallTest, ABodyItRisesUnderIsPushedOutTheShortestWay) {
    const Vec2 at{300, 300};
    paint(at, PaintColor::RED, 0.9f);
    // Five pixels right of the centre, so the right side is 8 px away, the left 18, and the top
    // and bottom 13 each.
    StubEnemy* e = enemy(at + Vec2{5, 0});
    e->moves = true;
    raise(at);
    h.frames(3);
    // Clear of the wall means the half width of 13 px plus the body's own radius; half a pixel is
    // allowed for the contact.
    EXPECT_GE(e->global_position().x, at.x + 13.0f + StubEnemy::BODY_RADIUS - 0.5f) << "out to the near side";
    EXPECT_NEAR(e->global_position().y, at.y, 0.5f);
}

} // namespace
