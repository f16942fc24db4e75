// The White Rabbit puppet and its dash: steering never passes its point, gestures renew only
// past half their time, the dash's record lives for the process, and the dash crosses the
// first room at its chapter's height with a sine ease-in.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "src/environment/rabbit_foreshadow.h"
#include "src/visual/white_rabbit.h"
#include "tests/support/headless_tree.h"

namespace game {
namespace {

using engine::Vec2;

// The record of chapters already shown is static, so a dash added by one test would change what
// should_run answers in the next. Clearing it on both sides keeps the tests independent of their
// order.
class RabbitTest : public test_support::TreeTest {
protected:
    void SetUp() override { RabbitForeshadow::reset_all(); }
    void TearDown() override { RabbitForeshadow::reset_all(); }
};

TEST_F(RabbitTest, ChasingNeverPassesThePointAndTurnsOnlyForASideStep) {
    WhiteRabbit* r = h.spawn<WhiteRabbit>();
    struct Case {
        Vec2 from, to;
        float delta, max_speed;
        Vec2 want;
        float face;
    };
    // The expected step is the smaller of the distance and max_speed * delta, along the straight
    // line. In the fourth row that is 210 * 0.1 = 21 px out of 100.125, so x moves by -5 * 21 /
    // 100.125 = -1.0487 and y by 20.974.
    const Case cases[] = {
        {{0.0f, 0.0f}, {10.0f, 0.0f}, 1.0f, 210.0f, {10.0f, 0.0f}, 1.0f},         // close: lands on it
        {{0.0f, 0.0f}, {400.0f, 0.0f}, 0.5f, 210.0f, {105.0f, 0.0f}, 1.0f},       // far: at its top speed
        {{0.0f, 0.0f}, {0.5f, 0.5f}, 1.0f, 210.0f, {0.0f, 0.0f}, 1.0f},           // within 1 px: nothing
        {{0.0f, 0.0f}, {-5.0f, 100.0f}, 0.1f, 210.0f, {-1.0487f, 20.974f}, 1.0f}, // 5 px aside: no turn
        {{0.0f, 0.0f}, {-300.0f, 0.0f}, 0.1f, 210.0f, {-21.0f, 0.0f}, -1.0f},     // behind: it turns about
    };
    for (const Case& c : cases) {
        // The rows share one rabbit, so facing and position are set again for each; a turn left by
        // one row would otherwise carry into the next.
        r->face = 1.0f;
        r->set_global_position(c.from);
        r->chase_target(c.to, c.delta, c.max_speed);
        EXPECT_NEAR(r->global_position().x, c.want.x, 0.01f);
        EXPECT_NEAR(r->global_position().y, c.want.y, 0.01f);
        h.run_for(0.2); // a turn takes 0.18 s
        EXPECT_EQ(r->face, c.face);
    }
}

TEST_F(RabbitTest, AGestureSetEveryFrameRunsOnAndEndsBetweenHalfAndAllOfItsTime) {
    WhiteRabbit* r = h.spawn<WhiteRabbit>();
    r->set_gesture(WhiteRabbit::GEST_WAVE, 0.7f);
    h.run_for(0.3);
    r->set_gesture(WhiteRabbit::GEST_WAVE, 0.7f);
    EXPECT_NEAR(r->gesture_left(), 0.4f, 0.02f) << "more than half left: not renewed";
    h.run_for(0.1);
    // After 0.4 s only 0.3 s are left, under the half mark of 0.35 s, so the same call now
    // restores the full time.
    r->set_gesture(WhiteRabbit::GEST_WAVE, 0.7f);
    EXPECT_NEAR(r->gesture_left(), 0.7f, 1e-6f);
    r->set_gesture(WhiteRabbit::GEST_NONE);
    EXPECT_EQ(r->gesture(), WhiteRabbit::GEST_WAVE) << "0 is ignored";
    r->set_gesture(WhiteRabbit::GEST_STOMP, 0.7f);
    EXPECT_EQ(r->gesture(), WhiteRabbit::GEST_STOMP) << "another gesture replaces it at once";
    h.run_for(0.75);
    EXPECT_EQ(r->gesture(), WhiteRabbit::GEST_NONE);
}

TEST_F(RabbitTest, TheDashShowsOncePerChapterForTheLifeOfTheProgram) {
    struct Case {
        int chapter;
        bool runs;
        float y;
    };
    // Heights repeat every three chapters, so chapter 4 gets the 290 px of chapter 1. Chapters 0
    // and 1 have a height but no dash.
    const Case cases[] = {{0, false, 160.0f}, {1, false, 290.0f}, {2, true, 420.0f},
                          {3, true, 160.0f},  {4, true, 290.0f},  {5, true, 420.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(RabbitForeshadow::should_run(c.chapter), c.runs) << c.chapter;
        EXPECT_FLOAT_EQ(RabbitForeshadow::cross_y(c.chapter), c.y) << c.chapter;
    }
    auto dash = std::make_unique<RabbitForeshadow>();
    dash->chapter = 4;
    dash->position = {500.0f, 500.0f};
    // Adding the dash to the tree must be enough to place it and mark chapter 4: no frame runs
    // before the checks.
    engine::Handle<RabbitForeshadow> hd(h.add(std::move(dash)));
    EXPECT_EQ(hd.get()->position, (Vec2{-70.0f, 290.0f})) << "its own start replaces the one given";
    EXPECT_FALSE(RabbitForeshadow::should_run(4));
    EXPECT_TRUE(RabbitForeshadow::should_run(3));
    RabbitForeshadow::reset_all();
    EXPECT_TRUE(RabbitForeshadow::should_run(4)) << "the escape start empties the record";
}

TEST_F(RabbitTest, TheDashEasesInAcrossTheRoomWithTheRabbitAheadAndFreesItself) {
    // Half way through the 2.2 s the cosine's angle is a quarter of pi: 1 - cos(0.785398) =
    // 0.2929, so x = -70 + 377.8 = 307.8, well short of the path's middle at 575.
    const std::pair<double, float> xs[] = {
        {0.0, -70.0f}, {1.1, -70.0f + 1290.0f * (1.0f - std::cos(0.785398f))}, {2.2, 1220.0f}};
    for (const auto& [t, x] : xs)
        EXPECT_NEAR(RabbitForeshadow::x_at(t), x, 0.05f) << t;

    auto dash = std::make_unique<RabbitForeshadow>();
    dash->chapter = 2;
    engine::Handle<RabbitForeshadow> hd(h.add(std::move(dash)));
    h.frames(1);
    ASSERT_NE(hd.get()->rabbit(), nullptr);
    EXPECT_NEAR(hd.get()->rabbit()->global_position().x, hd.get()->position.x + 40.0f, 0.01f);
    h.run_for(1.0);
    EXPECT_NEAR(hd.get()->rabbit()->global_position().x, hd.get()->position.x + 40.0f, 0.01f);
    EXPECT_EQ(hd.get()->rabbit()->face, 1.0f);
    // One frame, 1.0 s and 1.25 s add up to about 2.27 s, just past the 2.2 s crossing.
    h.run_for(1.25);
    EXPECT_FALSE(hd.alive());
}

} // namespace
} // namespace game
