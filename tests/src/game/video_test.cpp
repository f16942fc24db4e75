/*
 * Checks how the frame limit gets its default from the display's refresh rate, how a requested
 * limit is clamped and passed on, and how cycling moves between the choices. Two callbacks stand
 * in for the display: one records each limit it is given, the other reports `rate`, read at the
 * time of the call so a test can change it midway. The setting is static state, so it is reset
 * around each test.
 */
#include "src/game/video.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace game {
namespace {

class VideoTest : public testing::Test {
protected:
    void SetUp() override {
        Video::reset();
        Video::set_display({[this](int fps) { limits.push_back(fps); }, [this] { return rate; }});
    }
    void TearDown() override { Video::reset(); }

    std::vector<int> limits;
    double rate = 60.0;
};

TEST_F(VideoTest, DefaultFollowsTheRefreshRate) {
    struct Case {
        double hz;
        int index;
    };
    // 45 is halfway between 30 and 60, and the tie goes to the lower choice. Zero, negative and
    // NaN rates tell nothing and fall back to index 1.
    for (const Case c : {Case{144, 1},
                         {120, 1},
                         {60, 1},
                         {50, 1},
                         {46, 1},
                         {45, 0},
                         {40, 0},
                         {30, 0},
                         {24, 0},
                         {0, 1},
                         {-1, 1},
                         {NAN, 1}}) {
        rate = c.hz;
        EXPECT_EQ(Video::default_index(), c.index) << c.hz;
    }
    EXPECT_TRUE(limits.empty()); // asking sets no limit
}

TEST_F(VideoTest, ApplyClampsAndReachesTheDisplay) {
    EXPECT_EQ(Video::current(), 60);
    EXPECT_EQ(Video::apply(5), 10);
    EXPECT_EQ(Video::apply(2000), 1000);
    EXPECT_EQ(Video::apply(30), 30);
    EXPECT_EQ(Video::sync(), 30);
    // Four entries for three applies: sync() sends the current limit again.
    EXPECT_EQ(limits, (std::vector<int>{10, 1000, 30, 30}));
    EXPECT_EQ(Video::label_of(60), "60 帧");
}

TEST_F(VideoTest, CycleWrapsAndStepsFromTheNearestChoice) {
    struct Case {
        int from, dir, to;
    };
    // The start is first snapped to the nearest of 30 and 60, then stepped with wrap. From 45 the
    // tie snaps to 30 and a step gives 60; from 50 it snaps to 60 and gives 30. A direction of 0
    // still steps.
    for (const Case c : {Case{60, 1, 30},
                         {30, 1, 60},
                         {30, -1, 60},
                         {60, -1, 30},
                         {60, 0, 30},
                         {45, 1, 60},
                         {10, 1, 60},
                         {10, -1, 60},
                         {1000, 1, 30},
                         {50, -1, 30}}) {
        Video::apply(c.from);
        // apply() has just sent a limit of its own, which must not be counted as the cycle's.
        limits.clear();
        EXPECT_EQ(Video::cycle(c.dir), c.to) << c.from << " " << c.dir;
        EXPECT_EQ(Video::current(), c.to);
        EXPECT_EQ(limits, std::vector<int>{c.to});
    }
}

} // namespace
} // namespace game
