/*
 * Checks the pending shake and the timed focus that CameraFx keeps for all its callers. A shake
 * request waits until take() collects it, while a focus loses weight as tick_focus() is fed time.
 * That state belongs to no object and would carry over from one test to the next, so the fixture
 * resets it before and after each.
 */
#include "src/fx/camera_fx.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class CameraFxTest : public testing::Test {
protected:
    void SetUp() override { CameraFx::reset(); }
    void TearDown() override { CameraFx::reset(); }
};

TEST_F(CameraFxTest, LargestPendingShakeWinsAndIsTakenOnce) {
    EXPECT_EQ(CameraFx::take(), 0.0f);
    CameraFx::shake(2.0f);
    CameraFx::shake(5.0f);
    CameraFx::shake(3.5f);
    EXPECT_EQ(CameraFx::take(), 5.0f);
    EXPECT_EQ(CameraFx::take(), 0.0f);
    CameraFx::shake(1.0f);
    EXPECT_EQ(CameraFx::take(), 1.0f);
}

TEST_F(CameraFxTest, FocusWeightFallsLinearly) {
    CameraFx::focus_on(engine::Vec2{300.0f, -40.0f}, 2.0);
    EXPECT_EQ(CameraFx::focus_point().x, 300.0f);
    EXPECT_EQ(CameraFx::focus_point().y, -40.0f);
    struct Step {
        double delta;
        float weight;
        bool focus;
    } steps[] = {
        {0.0, 1.0f, true}, {0.5, 0.75f, true}, {1.0, 0.25f, true}, {0.5, 0.0f, false}, {1.0, 0.0f, false}};
    // The deltas add up, so the rows depend on their order: after 0, 0.5, 1.5 and 2 of the 2
    // seconds the weight is 1 - elapsed / 2, and the last row runs past the end, where it must
    // stay at 0.
    for (const Step& step : steps) {
        CameraFx::tick_focus(step.delta);
        EXPECT_NEAR(CameraFx::focus_weight(), step.weight, 1e-6f);
        EXPECT_EQ(CameraFx::has_focus(), step.focus);
    }
}

TEST_F(CameraFxTest, NewFocusReplacesOldAndZeroDurationHoldsNothing) {
    CameraFx::focus_on(engine::Vec2{1.0f, 1.0f}, 5.0);
    CameraFx::tick_focus(4.0);
    // Four of the five seconds are used up here, so a weight of 1 shows that the new request
    // restarts the clock too.
    CameraFx::focus_on(engine::Vec2{2.0f, 2.0f}, 1.0);
    EXPECT_FLOAT_EQ(CameraFx::focus_weight(), 1.0f);
    EXPECT_EQ(CameraFx::focus_point().x, 2.0f);

    CameraFx::focus_on(engine::Vec2{3.0f, 3.0f}, 0.0);
    EXPECT_EQ(CameraFx::focus_weight(), 0.0f);
    EXPECT_FALSE(CameraFx::has_focus());
}

TEST_F(CameraFxTest, ResetClearsRequests) {
    CameraFx::shake(4.0f);
    CameraFx::focus_on(engine::Vec2{10.0f, 20.0f}, 1.1);
    CameraFx::reset();
    EXPECT_EQ(CameraFx::take(), 0.0f);
    EXPECT_FALSE(CameraFx::has_focus());
    EXPECT_EQ(CameraFx::focus_weight(), 0.0f);
    EXPECT_EQ(CameraFx::focus_point().x, 0.0f);
    EXPECT_EQ(CameraFx::focus_point().y, 0.0f);
}

} // namespace
} // namespace game
