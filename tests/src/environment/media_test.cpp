#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/handle.h"
#include "src/environment/flood_room.h"
#include "src/environment/mirror_floor.h"
#include "src/environment/oven_stove.h"
#include "src/environment/pepper_fog.h"
#include "src/environment/rain_room.h"
#include "src/environment/wax_paper.h"
#include "src/paint/paint_util.h"
#include "src/player/player.h"
#include "tests/src/environment/room_fixture.h"

namespace {

using namespace room_test;
using game::PaintColor;

class MediaTest : public RoomTest {
protected:
    // Position and extent are set before the medium enters the tree; by default it covers the
    // whole room from the origin.
    template <class T> T* medium(Vec2 at = {}, Vec2 extent = ROOM) {
        auto m = std::make_unique<T>();
        m->position = at;
        m->extent = extent;
        return h.add(std::move(m));
    }
    game::Player* hero(Vec2 at) {
        auto p = std::make_unique<game::Player>();
        p->position = at;
        return h.add(std::move(p));
    }
};

// Drops fall every 0.6 s. The extra frame on the second run keeps rounding in the summed steps
// from leaving the clock just short. Each drop takes 0.3 of the blue, and the 2000 px throw makes
// sure there is blue wherever a drop lands.
TEST_F(MediaTest, RainDropsThreeWashesInsideTheRoomEveryTickRestartingFromZero) {
    renderer()->throw_paint({576, 324}, PaintColor::BLUE, 2000.0f, 1.0f); // the whole floor
    auto* rain = medium<game::RainRoom>();
    h.run_for(0.55);
    EXPECT_TRUE(rain->marks().empty());
    h.run_for(0.05 + 1.0 / 60.0);
    ASSERT_EQ(rain->marks().size(), 3u);
    for (const Vec2& m : rain->marks()) {
        EXPECT_TRUE(rain->covers(m));
        EXPECT_NEAR(renderer()->sample(m).blue, 0.7f, 0.02f);
    }
    EXPECT_LT(rain->drop_phase(), 0.05f);
    // A copy, because the next tick replaces the marks it is compared with.
    const std::vector<Vec2> first = rain->marks();
    h.run_for(0.6);
    EXPECT_NE(rain->marks(), first);
}

TEST_F(MediaTest, WaxPaperThinsWhatTheFloorTakes) {
    renderer();
    // No frame is stepped after this, so the paper must thin paint from the moment it is added.
    medium<game::WaxPaper>();
    renderer()->throw_paint({300, 300}, PaintColor::RED, 40.0f, 1.0f);
    EXPECT_NEAR(renderer()->sample({300, 300}).red, 0.55f, 1e-4f);
}

// The room spans x 64 to 1216, so its centre line is 640 and x 100 maps to 2 * 640 - 100 = 1180.
// The point at x 30 lies left of the room and finds no medium.
TEST_F(MediaTest, AMirrorFloorMirrorsAboutItsRoomsCentreLineAndIsFoundUnderItsRoom) {
    auto* mirror = medium<game::MirrorFloor>({64, 0});
    EXPECT_EQ(mirror->mirror_of({100, 300}), Vec2(1180, 300));
    EXPECT_FLOAT_EQ(mirror->copy_ratio().value_or(0.0f), 0.85f);
    h.frames(1);
    EXPECT_EQ(game::PaintUtil::medium_at(tree, {100, 300}, "mirror_floor"), mirror);
    EXPECT_EQ(game::PaintUtil::medium_at(tree, {30, 300}, "mirror_floor"), nullptr);
}

// The sneeze pushes whatever the mass, while the wind spares the body of mass 3. One run therefore
// tells the two apart: pushes count sneezes and external_calls count wind.
TEST_F(MediaTest, PepperSneezesFromItsFirstStepEveryFewSecondsAndBlowsOnlyLightBodies) {
    auto* fog = medium<game::PepperFog>();
    // Where its band points is chosen from its clock: stand the bodies on its axis, mid-room.
    const Vec2 on_axis = fog->anchor() + fog->gust_dir() * 500.0f;
    ASSERT_TRUE(fog->in_band(on_axis));
    StubEnemy* heavy = enemy(on_axis, 3.0f);
    StubEnemy* light = enemy(on_axis + Vec2{0, 1}, 1.0f);
    h.frames(1);
    EXPECT_EQ(heavy->pushes, 1);
    EXPECT_NEAR(heavy->knockback.length(), 140.0f, 1e-3f);
    h.run_for(1.2);
    EXPECT_EQ(heavy->pushes, 2);
    EXPECT_TRUE(game::Codex::has("sneeze"));
    EXPECT_EQ(heavy->external_calls, 0) << "too heavy for the wind";
    EXPECT_GT(light->external_calls, 0) << "a fog at the origin gusts from its first step";
}

TEST_F(MediaTest, APepperGustBlowsLightEnemiesAndTheHeroineAlongItsBand) {
    auto* fog = medium<game::PepperFog>();
    h.frames(1);
    // Run into the next gust, then stand bodies on the band of its new direction.
    while (!fog->is_gusting())
        h.frames(1);
    const Vec2 p = fog->anchor() + fog->gust_dir() * 400.0f;
    // The gust's direction is not fixed by the test, so the chosen point can fall outside the band
    // or the room; there is then nothing to measure.
    if (!fog->in_band(p)) GTEST_SKIP() << "this gust's band misses the room's middle";
    StubEnemy* light = enemy(p, 1.5f);
    StubEnemy* her = heroine(p + Vec2{0, 2});
    h.frames(1);
    // The gust could end on the frame just stepped, and the speeds below would then mean nothing.
    // Lengths are compared because the direction varies.
    ASSERT_TRUE(fog->is_gusting());
    EXPECT_NEAR(light->external.length(), 104.5f, 1e-3f);
    EXPECT_NEAR(her->external.length(), 47.5f, 1e-3f);
}

TEST_F(MediaTest, TheHeroineInTheBandSneezesAndTheBellowsHalvesItsPush) {
    struct Case {
        bool bellows;
        float push;
    };
    for (const Case& c : {Case{false, 200.0f}, Case{true, 100.0f}}) {
        auto* fog = medium<game::PepperFog>();
        // The fog sneezes on its first step, so that step is taken before she enters. The call to
        // sneeze() is then the only push she gets, and it is read before a frame can change it.
        h.frames(1);
        game::Player* her = hero(fog->anchor() + fog->gust_dir() * 500.0f);
        her->_relic_bellows = c.bellows;
        fog->sneeze();
        EXPECT_NEAR(her->_knockback.length(), c.push, 1e-3f) << c.bellows;
        EXPECT_GT(her->sneeze_flash(), 0.0f);
        // Both are freed so that the next row starts with one fog and a player without earlier
        // knockback.
        fog->free_later();
        her->free_later();
        h.frames(1);
    }
}

// The room's diagonal is about 1321.7 px, so the band starts some 462.6 px behind the centre. The
// room sits at x 1280 to show that the anchor follows the room and not the origin.
TEST_F(MediaTest, TheBandStartsBehindTheRoomsCentreSoAnUpLeftGustStillReachesTheRoom) {
    auto* fog = medium<game::PepperFog>({1280, 0});
    h.frames(1);
    const engine::Rect r = fog->room_rect();
    const Vec2 c = r.position + r.size * 0.5f;
    EXPECT_NEAR((fog->anchor() - (c - fog->gust_dir() * (0.35f * r.size.length()))).length(), 0.0f, 1e-3f);
    EXPECT_TRUE(fog->in_band(c + fog->gust_dir() * 10.0f));
    EXPECT_FALSE(fog->in_band(c + fog->gust_dir() * 10.0f + Vec2{r.size.x * 2.0f, 0.0f}))
        << "outside the room";
}

TEST_F(MediaTest, AFloodAtClockZeroWashesFourRowsOfFourteenAndSkipsWhatPatchesAndTheUmbrellaKeep) {
    renderer();
    auto* flood = medium<game::FloodRoom>();
    h.frames(1);
    // This flood never enters the tree, so its clock stays at zero: 0.52 of 648 px is 336.96. The
    // one in the room has already moved on by a frame.
    game::FloodRoom still;
    still.extent = ROOM;
    EXPECT_NEAR(still.level(), 0.52f, 1e-6f);
    EXPECT_NEAR(still.submerged_rect().size.y, 336.96f, 1e-3f);

    // Rows start 42 px under the water line: the first point is (42, top + 42).
    const engine::Rect wet = flood->submerged_rect();
    const int all = flood->wash_submerged();
    // At a depth of 336.96 this is ceil(294.96 / 84) = 4 rows, and 14 columns from x 42 to 1134,
    // so 56 points.
    EXPECT_EQ(all, 14 * static_cast<int>(std::ceil((wet.size.y - 42.0f) / 84.0f)));
    const Vec2 first{42.0f, wet.position.y + 42.0f};
    // The patch is centred at x 118. The first point, x 42, is exactly 76 px away and the next, x
    // 126, only 8; the row below is at least 84 px off and stays wet.
    flood->dry_area(first + Vec2{76.0f, 0.0f}, 76.0f, 0.05); // exactly 76 px: kept dry
    EXPECT_EQ(flood->wash_submerged(), all - 2) << "the point 76 px away and the one under it";
    h.run_for(0.1);
    EXPECT_TRUE(flood->patches().empty());
    EXPECT_EQ(flood->wash_submerged(), all);

    // She stands on the sixth point of the top row, x 462. Its neighbours are 84 px away, so the
    // umbrella keeps just one point.
    game::Player* her = hero(first + Vec2{84.0f * 5.0f, 0.0f});
    her->_relic_umbrella = true;
    h.frames(1);
    EXPECT_EQ(flood->wash_submerged(), all - 1);
    flood->freeze_area({0, 0}, 10.0f, 1.0);
    EXPECT_TRUE(game::Codex::has("ice"));
}

// The pulse comes every 1.6 s, so the first run stops short of it and the second passes it by a
// frame. The heat radius includes 150 px and excludes 151.
TEST_F(MediaTest, AnOvenPaintsRedUnderBodiesWithinItsHeatRadius) {
    renderer();
    auto oven = std::make_unique<game::OvenStove>();
    oven->position = {576, 324};
    game::OvenStove* o = h.add(std::move(oven));
    StubEnemy* near = enemy({576 + 150, 324});
    StubEnemy* far = enemy({576, 324 + 151});
    h.run_for(1.55);
    EXPECT_FLOAT_EQ(renderer()->sample({576, 324}).red, 0.0f);
    h.run_for(0.05 + 1.0 / 60.0);
    EXPECT_LT(o->pulse_timer(), 0.05);
    EXPECT_GT(renderer()->sample({576, 324}).red, 0.2f);
    EXPECT_GT(renderer()->sample(near->global_position()).red, 0.4f);
    EXPECT_FLOAT_EQ(renderer()->sample(far->global_position()).red, 0.0f);
}

} // namespace
