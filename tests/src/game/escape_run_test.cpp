// The escape corridor: the void's speed by segment, clock, holds and blue; one catch per chase,
// the respawn at the furthest segment entered; the grids that step; what the void's wash frees;
// the vents' wind; the camera's look at both ends of the corridor; the guide's steering.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/scene_tree.h"
#include "src/core/paint_color.h"
#include "src/environment/escape_mirror_wall.h"
#include "src/visual/void_front.h"
#include "src/visual/white_rabbit.h"
#include "tests/src/game/escape_fixture.h"

namespace game {
namespace {

using engine::Vec2;
using escape_test::EscapeTest;
using Run = EscapeRun;

// --- the void's speed -------------------------------------------------------------------------

TEST(EscapeVoid, SpeedFactorAndSlowingFollowTheSegmentClockHoldsAndBlue) {
    struct Case {
        int seg;
        double t; // segment clock
        bool start_hold;
        bool rest_hold;
        float ramp; // the surge ramp as it stands
        float blue; // largest blue ahead of the void
        float wish; // surge wanted at t
        float factor;
        float slow;
    };
    const Case cases[] = {
        {0, 0.5, true, false, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f},    // the start hold: the void waits
        {0, 2.0, false, false, 0.0f, 0.0f, 0.0f, 0.8f, 1.0f},   // before the surge: base
        {0, 3.0, false, false, 0.0f, 0.0f, 0.0f, 0.8f, 1.0f},   // the surge starts only after pulse s
        {0, 3.01, false, false, 1.0f, 0.0f, 1.0f, 1.08f, 1.0f}, // a full ramp reaches the peak
        {1, 3.6, false, false, 0.5f, 0.0f, 1.0f, 0.98f, 1.0f},  // half way up: 0.84 + 0.28 / 2
        {1, 7.7, false, false, 1.0f, 0.0f, 1.0f, 1.12f, 1.0f},  // 2.2 pulse: the fall begins at 1
        {1, 8.75, false, false, 0.5f, 0.0f, 0.5f, 0.98f, 1.0f}, // half way down
        {1, 9.8, false, false, 0.0f, 0.0f, 0.0f, 0.84f, 1.0f},  // over; staying on keeps the base
        {1, 20.0, false, false, 0.0f, 0.0f, 0.0f, 0.84f, 1.0f}, // and it never comes again
        {2, 6.0, false, true, 0.0f, 0.0f, 0.0f, 0.62f, 1.0f},   // a rest hold: rest, no surge
        {5, 1.0, false, false, 0.0f, 0.0f, 0.0f, 0.96f, 1.0f},  // the last page never surges
        {0, 2.0, false, false, 0.0f, 0.15f, 0.0f, 0.8f, 0.81f}, // some blue slows in proportion
        {0, 2.0, false, false, 0.0f, 0.3f, 0.0f, 0.8f, 0.62f},  // 0.3 is the whole slowing
        {0, 2.0, false, false, 0.0f, 1.0f, 0.0f, 0.8f, 0.62f},  // and more does no more
    };
    for (const Case& c : cases) {
        const Run::Segment& row = Run::SEGMENTS[static_cast<size_t>(c.seg)];
        SCOPED_TRACE(testing::Message() << "seg " << c.seg << " t " << c.t);
        EXPECT_NEAR(Run::surge_wish(c.t, row.pulse, c.rest_hold), c.wish, 1e-4f);
        EXPECT_NEAR(Run::void_factor(row, c.ramp, c.start_hold, c.rest_hold), c.factor, 1e-4f);
        EXPECT_NEAR(Run::blue_slow(c.blue), c.slow, 1e-4f);
    }
    // A full swing of the ramp takes 0.9 s whichever way, and never passes its wish.
    EXPECT_NEAR(Run::ramp_toward(0.0f, 1.0f, 0.45), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(Run::ramp_toward(0.9f, 1.0f, 0.45), 1.0f);
    EXPECT_NEAR(Run::ramp_toward(1.0f, 0.0f, 0.09), 0.9f, 1e-5f);
}

TEST(EscapeGeometry, SegmentsCutTowardZeroAndClampAtBothEnds) {
    const std::pair<float, int> cases[] = {{-500.0f, 0}, {-0.5f, 0},   {0.0f, 0},
                                           {1151.9f, 0}, {1152.0f, 1}, {5759.0f, 4},
                                           {5760.0f, 5}, {6912.0f, 5}, {90000.0f, 5}};
    for (const auto& [x, s] : cases)
        EXPECT_EQ(Run::seg_of(x), s) << x;
    EXPECT_FLOAT_EQ(Run::finish_x(), 6792.0f);
    const auto ys = Run::blue_sample_ys();
    EXPECT_FLOAT_EQ(ys.front(), 156.0f);
    EXPECT_FLOAT_EQ(ys.back(), 492.0f);
}

// --- the chase in the corridor ----------------------------------------------------------------

TEST_F(EscapeTest, StandingStillSheIsCaughtOnceAndComesBackAtTheStart) {
    start();
    EXPECT_EQ(hero->global_position(), (Vec2{150.0f, 324.0f}));
    EXPECT_FLOAT_EQ(run->gap(), 330.0f);
    h.run_for(1.15);
    EXPECT_FLOAT_EQ(run->front_x, -180.0f) << "the void waits 1.2 s";
    double caught_at = -1.0;
    for (double t = 1.15; t < 6.0 && caught_at < 0.0; t += test_support::HeadlessTree::FRAME) {
        h.frames(1);
        if (fails > 0) caught_at = t;
    }
    ASSERT_GT(caught_at, 0.0);
    EXPECT_NEAR(caught_at, 3.7, 0.35);
    EXPECT_TRUE(run->is_failing());
    EXPECT_FALSE(run->running);
    // She walks off while the page tears; nothing advances and nobody is caught again.
    put({60.0f, 500.0f});
    const float front = run->front_x;
    h.run_for(1.3);
    EXPECT_EQ(fails, 1);
    EXPECT_FLOAT_EQ(run->front_x, front);
    while (run->is_failing())
        h.frames(1);
    EXPECT_EQ(hero->global_position(), (Vec2{150.0f, 324.0f}));
    EXPECT_FLOAT_EQ(run->front_x, -210.0f) << "360 px behind her";
    EXPECT_EQ(run->rabbit()->global_position(), (Vec2{420.0f, 278.0f}));
    EXPECT_NEAR(run->start_hold(), 0.8, 0.05);
}

TEST_F(EscapeTest, TheFurthestSegmentEnteredIsWhereSheComesBack) {
    start();
    put({1200.0f, 324.0f});
    h.frames(1);
    EXPECT_EQ(run->checkpoint, 1);
    EXPECT_NEAR(run->rest_hold(), 2.5, 0.02);
    EXPECT_NEAR(run->seg_clock(), 0.0, 1e-9);
    // Walking back uses the earlier page's row, but the checkpoint stays.
    put({1100.0f, 324.0f});
    h.frames(1);
    EXPECT_EQ(run->seg, 0);
    EXPECT_EQ(run->checkpoint, 1);
    run->front_x = 1095.0f;
    h.frames(1);
    EXPECT_EQ(fails, 1);
    h.run_for(1.4);
    EXPECT_EQ(hero->global_position(), (Vec2{1302.0f, 324.0f}));
    EXPECT_FLOAT_EQ(run->front_x, 942.0f);
    EXPECT_EQ(run->seg, 1);
    // After a respawn the void takes the row's base speed as soon as its hold is over: no rest.
    h.run_for(0.9);
    EXPECT_NEAR(run->last_speed(), 180.0f * 0.84f, 0.5f);
}

TEST_F(EscapeTest, CrossingTheLineFinishesOnceAndTheQueriesGoOn) {
    start();
    put({6800.0f, 200.0f});
    h.frames(1);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(run->running);
    const float front = run->front_x;
    h.run_for(1.0);
    run->finish();
    EXPECT_EQ(finishes, 1);
    EXPECT_FLOAT_EQ(run->front_x, front) << "after the finish the void stands";
    EXPECT_FLOAT_EQ(run->gap(), 6800.0f - front);
    EXPECT_GE(run->cam_zoom(), 1.0f);
    EXPECT_LE(run->cam_target().x, 6912.0f);
}

TEST_F(EscapeTest, TheHeroineIsKeptInsideTheCorridorWhereverShesPlaced) {
    start();
    run->place_player({300.0f, 20.0f});
    EXPECT_FLOAT_EQ(hero->global_position().y, 90.0f);
    run->place_player({300.0f, 640.0f});
    EXPECT_FLOAT_EQ(hero->global_position().y, 558.0f);
}

TEST_F(EscapeTest, OnlyHerSegmentItsNeighboursAndTheVoidsSimulate) {
    start();
    struct Case {
        float her_x;
        float front;
        std::array<bool, 6> active;
    };
    const Case cases[] = {
        {150.0f, -180.0f, {true, true, false, false, false, false}},
        {3600.0f, 1500.0f, {false, true, true, true, true, false}},
        {6500.0f, 6000.0f, {false, false, false, false, true, true}},
    };
    for (const Case& c : cases) {
        put({c.her_x, 324.0f});
        run->front_x = c.front;
        h.frames(1);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(!run->renderer(i)->is_paused(), c.active[static_cast<size_t>(i)])
                << c.her_x << " seg " << i;
    }
}

TEST_F(EscapeTest, PaintStaysPutInPausedAndUnseenSegmentsAndSpreadsInHers) {
    start();
    camera_at({500.0f, 324.0f}); // sees x -140..1140: her page only
    put({400.0f, 324.0f});
    struct Case {
        const char* what;
        Vec2 at;
        bool steps;
    };
    const Case cases[] = {
        {"her page, in view", {700.0f, 300.0f}, true},
        {"next page, active but unseen", {1152.0f + 1060.0f, 300.0f}, false},
        {"a far page, paused", {3 * 1152.0f + 150.0f, 300.0f}, false},
    };
    float before[3];
    for (int i = 0; i < 3; ++i) {
        PaintRenderer* r = run->renderer(Run::seg_of(cases[i].at.x));
        r->throw_paint(cases[i].at, PaintColor::RED, 30.0f, 1.0f);
        before[i] = r->sample(cases[i].at).red;
    }
    h.run_for(0.5);
    for (int i = 0; i < 3; ++i) {
        const float now = run->renderer(Run::seg_of(cases[i].at.x))->sample(cases[i].at).red;
        EXPECT_EQ(now != before[i], cases[i].steps) << cases[i].what << " " << before[i] << " -> " << now;
    }
}

TEST_F(EscapeTest, BlueOnTheSampleLineSlowsTheVoidAndBlueBetweenItsPointsDoesNot) {
    start();
    put({900.0f, 324.0f});
    h.run_for(1.3); // past the start hold
    struct Case {
        float y;
        float slow;
    };
    // The line lies 150 px ahead of the front; its points are 84 px apart from y 156.
    for (const Case& c : {Case{240.0f, 0.62f}, Case{282.0f, 1.0f}}) {
        run->renderer(0)->reset();
        run->front_x = 400.0f;
        run->renderer(0)->throw_paint({550.0f, c.y}, PaintColor::BLUE, 14.0f, 1.0f);
        h.frames(1);
        EXPECT_NEAR(run->last_slow(), c.slow, 0.02f) << c.y;
    }
}

TEST_F(EscapeTest, TheWashFreesWhatLiesBehindTheFrontAndPassedVentsStayGone) {
    start();
    auto probe = [this](float x) {
        auto n = std::make_unique<engine::PlacedNode>("Probe");
        n->position = {x, 324.0f};
        engine::PlacedNode* p = h.add(std::move(n));
        p->join_group("product");
        return engine::Handle<engine::PlacedNode>(p);
    };
    auto behind = probe(-180.0f - 13.0f);
    auto level = probe(-180.0f - 11.0f);
    h.run_for(0.2); // one wash, the void still held
    EXPECT_FALSE(behind.alive());
    EXPECT_TRUE(level.alive());

    EXPECT_EQ(tree.group_count("vent"), 2);
    put({2800.0f, 324.0f});
    run->front_x = 2 * 1152.0f + 300.0f + 20.0f; // past the first vent
    h.run_for(0.2);
    EXPECT_EQ(tree.group_count("vent"), 1);
    run->front_x = 2795.0f; // caught: she comes back at her page's start, behind where the vent stood
    h.frames(1);
    EXPECT_EQ(fails, 1);
    h.run_for(1.5);
    EXPECT_FALSE(run->is_failing());
    EXPECT_EQ(tree.group_count("vent"), 1) << "a respawn brings no vent back";
}

TEST_F(EscapeTest, AVentsBoxCarriesBlueToItsEndInOneTick) {
    start();
    PaintRenderer* r = run->renderer(2);
    const float left = 2 * 1152.0f + 300.0f, top = 324.0f - 110.0f;
    const Vec2 first{left + 18.0f, top + 22.0f};
    r->throw_paint(first, PaintColor::BLUE, 24.0f, 1.0f);
    h.run_for(0.2);
    // Eight points 36 px apart, each carrying what the one before threw 38 px on.
    EXPECT_GT(r->sample({left + 18.0f + 7 * 36.0f + 38.0f, first.y}).blue, 0.3f);
    EXPECT_LT(r->sample(first).blue, 1.0f) << "washed where it was picked up";
    EXPECT_FLOAT_EQ(r->sample({left + 150.0f, top + 22.0f + 30.0f}).blue, 0.0f) << "only along its row";
}

// --- the camera -------------------------------------------------------------------------------

TEST(EscapeCamera, TheLookKeepsTheViewInsideTheCorridor) {
    struct Case {
        const char* what;
        Vec2 view;
        Vec2 at;
        Vec2 vel;
        float gap;
        Vec2 want;
    };
    const float z_still = Run::zoom_for(0.0f, 9999.0f);
    const float z_fast = Run::zoom_for(320.0f, 0.0f);
    ASSERT_FLOAT_EQ(z_still, 1.0f);
    ASSERT_FLOAT_EQ(z_fast, 1.13f);
    const Case cases[] = {
        {"desk, start", {1280.0f, 720.0f}, {150.0f, 324.0f}, {}, 9999.0f, {640.0f, 324.0f}},
        {"desk, end", {1280.0f, 720.0f}, {6850.0f, 400.0f}, {}, 9999.0f, {6912.0f - 640.0f, 324.0f}},
        {"desk, mid, leading",
         {1280.0f, 720.0f},
         {3000.0f, 324.0f},
         {200.0f, 0.0f},
         9999.0f,
         {3060.0f, 324.0f}},
        // Zoomed in, the 720-px view fits the 648-px corridor and follows her up and down a little.
        {"desk, close, low",
         {1280.0f, 720.0f},
         {3000.0f, 540.0f},
         {320.0f, 0.0f},
         0.0f,
         {3096.0f, 648.0f - 360.0f / 1.13f}},
        {"touch, start", {1600.0f, 720.0f}, {150.0f, 324.0f}, {}, 9999.0f, {800.0f, 324.0f}},
        {"touch, end", {1600.0f, 720.0f}, {6900.0f, 324.0f}, {}, 9999.0f, {6912.0f - 800.0f, 324.0f}},
        {"touch, end, close",
         {1600.0f, 720.0f},
         {6900.0f, 324.0f},
         {320.0f, 0.0f},
         0.0f,
         {6912.0f - 800.0f / 1.13f, 324.0f - 0.0f}},
    };
    for (const Case& c : cases) {
        const float z = Run::zoom_for(c.vel.length(), c.gap);
        const Vec2 got = Run::target_for(c.at, c.vel, c.view, z);
        EXPECT_NEAR(got.x, c.want.x, 0.01f) << c.what;
        EXPECT_NEAR(got.y, c.want.y, 0.01f) << c.what;
    }
}

TEST_F(EscapeTest, CameraQueriesReadTheVisibleViewAndHaveDefaultsWithoutHer) {
    start();
    engine::Viewport& vp = tree.service<engine::Viewport>();
    vp.set_stretch_expand(true);
    vp.set_window_size(2400, 1080);
    put({150.0f, 324.0f});
    EXPECT_NEAR(run->cam_target().x, vp.view_rect().size.x * 0.5f / run->cam_zoom(), 0.01f)
        << "a touch view shows the start at its left";
    vp.set_stretch_expand(false);
    vp.set_window_size(1280, 720);
    EXPECT_NEAR(run->cam_target().x, 640.0f / run->cam_zoom(), 0.01f);

    hero->free_later();
    h.frames(1);
    hero = nullptr;
    EXPECT_EQ(run->cam_target(), (Vec2{576.0f, 324.0f}));
    EXPECT_FLOAT_EQ(run->cam_zoom(), 1.0f);
    EXPECT_FLOAT_EQ(run->gap(), 9999.0f);
    const float front = run->front_x;
    h.run_for(2.0);
    EXPECT_FLOAT_EQ(run->front_x, front) << "without her the chase stands";
}

// --- the guide --------------------------------------------------------------------------------

TEST(EscapeGuide, LeadAndMirrorWeightFollowTheGapAndTheWall) {
    const std::pair<float, float> leads[] = {
        {330.0f, 260.0f}, {533.0f, 260.0f}, {700.0f, 352.0f}, {824.0f, 420.0f}, {2000.0f, 420.0f}};
    for (const auto& [gap, lead] : leads)
        EXPECT_NEAR(Run::rabbit_lead(1000.0f, 1000.0f - gap), lead, 0.6f) << gap;
    EXPECT_FLOAT_EQ(Run::rabbit_edge(0), 1152.0f);
    EXPECT_FLOAT_EQ(Run::rabbit_edge(5), 6822.0f);
    const std::pair<float, float> weights[] = {
        {600.0f, 0.0f}, {260.0f, 0.5f}, {0.0f, 1.0f}, {-150.0f, 0.5f}, {-300.0f, 0.0f}};
    for (const auto& [dxw, w] : weights)
        EXPECT_NEAR(Run::mirror_weight(dxw), w, 1e-5f) << dxw;
}

TEST_F(EscapeTest, TheRabbitStopsAtHerPagesEdgeAndIsPushedOnAheadOfHer) {
    start();
    WhiteRabbit* rabbit = run->rabbit();
    // At the start, with the void 330 px behind her, it steps back to 260 px ahead and faces her.
    h.run_for(0.5);
    EXPECT_NEAR(rabbit->global_position().x, 410.0f, 2.0f);
    h.run_for(0.3);
    EXPECT_LT(rabbit->face, 0.0f);

    put({2 * 1152.0f + 996.0f, 324.0f}); // segment 2, 156 px from its end: no mirror near
    run->front_x = 2 * 1152.0f + 300.0f;
    h.run_for(1.0);
    EXPECT_NEAR(rabbit->global_position().x, 3 * 1152.0f, 1.0f) << "it waits at the next page's edge";
    put({3 * 1152.0f - 60.0f, 324.0f});
    h.frames(1);
    EXPECT_FLOAT_EQ(rabbit->global_position().x, 3 * 1152.0f + 60.0f) << "120 px ahead of her, past the edge";
}

TEST_F(EscapeTest, AtTheMirrorTheRabbitClimbsToTheOpenPane) {
    start();
    WhiteRabbit* rabbit = run->rabbit();
    const EscapeMirrorWall* mirror = run->mirrors().front().get();
    ASSERT_NE(mirror, nullptr);
    EXPECT_NEAR(mirror->passable_y(), 324.0f - 202.67f, 0.01f);
    put({480.0f, 324.0f});
    for (int f = 0; f < 240; ++f) {
        run->front_x = 150.0f; // the void close enough that the lead stays at 260
        h.frames(1);
    }
    EXPECT_NEAR(rabbit->global_position().x, 740.0f, 1.0f);
    EXPECT_NEAR(rabbit->global_position().y, 87.33f, 1.0f);
}

TEST_F(EscapeTest, FarAheadTheRabbitGivesUpAndWaits) {
    start();
    h.run_for(1.3);
    WhiteRabbit* rabbit = run->rabbit();
    rabbit->set_global_position({150.0f + 950.0f, 300.0f});
    h.run_for(0.5);
    EXPECT_EQ(rabbit->global_position(), (Vec2{1100.0f, 300.0f}));
}

TEST_F(EscapeTest, TheRabbitLooksBackStampsAndKnocksAsTheChaseGoes) {
    start();
    WhiteRabbit* rabbit = run->rabbit();
    auto hold_void_back = [this](double seconds) {
        for (double t = 0.0; t < seconds; t += test_support::HeadlessTree::FRAME) {
            run->front_x = -2000.0f;
            h.frames(1);
        }
    };
    hold_void_back(1.0);
    EXPECT_EQ(rabbit->gesture(), WhiteRabbit::GEST_NONE);
    hold_void_back(2.2); // standing still past 3 s
    EXPECT_EQ(rabbit->gesture(), WhiteRabbit::GEST_STOMP);
    put({150.0f, 200.0f}); // up and down does not count as moving
    hold_void_back(0.05);
    EXPECT_EQ(rabbit->gesture(), WhiteRabbit::GEST_STOMP);
    put({1200.0f, 324.0f}); // a new checkpoint: the knock ends the stomp at once
    run->front_x = 200.0f;
    h.frames(2);
    EXPECT_EQ(rabbit->gesture(), WhiteRabbit::GEST_KNOCK);
    run->front_x = 1000.0f; // the void within 260 px: it turns about, whatever ran
    h.frames(1);
    EXPECT_EQ(rabbit->gesture(), WhiteRabbit::GEST_WAVE);
}

TEST_F(EscapeTest, AMissingBackdropLeavesThePaper) {
    engine::Resources::global().set_data_root(test_env::scratch_path("no_art"));
    start();
    EXPECT_EQ(run->find_child("Segment0")->find_child("Backdrop"), nullptr);
    EXPECT_NE(run->find_child("Segment0")->find_child("Paper"), nullptr);
    EXPECT_NE(run->renderer(0), nullptr);
}

} // namespace
} // namespace game
