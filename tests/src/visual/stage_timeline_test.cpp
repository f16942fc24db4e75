// The staged-scene clock: steps run in order a frame at a time, waits round up to whole frames,
// a skip lands timed steps and ends at the next check, the finish runs once, a side branch runs on
// the same frames, a paused tree does not stop it, and a scene freed early calls nothing more.
#include "src/visual/stage_timeline.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "tests/support/headless_tree.h"

namespace game {
namespace {

using test_support::HeadlessTree;

// A scene node with a timeline child, as every staged scene is built.
struct Scene {
    engine::Node* node = nullptr;
    StageTimeline* tl = nullptr;
};

Scene make_scene(HeadlessTree& h) {
    Scene s;
    s.node = h.spawn<engine::Node>("Scene");
    s.tl = s.node->add_child(std::make_unique<StageTimeline>());
    return s;
}

// Frames until the timeline finishes (capped so a fault shows as a number, not a hang).
int frames_to_finish(HeadlessTree& h, StageTimeline* tl, double dt) {
    int n = 0;
    while (!tl->is_finished() && n < 10000) {
        h.frames(1, dt);
        ++n;
    }
    return n;
}

TEST(StageTimeline, WaitsRoundUpToWholeFramesAtEachRate) {
    struct Case {
        double dt;
        std::vector<double> waits;
        int frames;
    };
    const Case cases[] = {
        {1.0 / 60.0, {0.35, 1.15}, 21 + 69},
        {1.0 / 30.0, {0.35, 1.15}, 11 + 35}, // 10.5 and 34.5 frames, each rounded up
        {1.0 / 60.0, {0.0, 0.5}, 0 + 30},    // a zero wait is over before it holds
    };
    for (const Case& c : cases) {
        HeadlessTree h;
        Scene s = make_scene(h);
        for (double w : c.waits)
            s.tl->wait(w);
        s.tl->start();
        const int n = frames_to_finish(h, s.tl, c.dt);
        EXPECT_EQ(n, c.frames) << c.dt;
    }
}

TEST(StageTimeline, InstantStepsRunAtStartAndBetweenWaitsOnTheSameFrame) {
    HeadlessTree h;
    Scene s = make_scene(h);
    std::vector<std::string> log;
    s.tl->call("a", [&] { log.push_back("a"); })
        .wait(0.05)
        .call("b", [&] { log.push_back("b"); })
        .call("c", [&] { log.push_back("c"); })
        .wait(0.05);
    s.tl->on_finish = [&] { log.push_back("end"); };
    s.tl->start();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EXPECT_EQ(s.tl->current_label(), "wait");
    h.frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    h.frames(1); // 3 frames = 0.05 s
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    h.frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "end"}));
    EXPECT_TRUE(s.tl->is_finished());
}

TEST(StageTimeline, SkipLandsTimedStepsAndEndsAtTheNextCheck) {
    HeadlessTree h;
    Scene s = make_scene(h);
    float k_seen = -1.0f;
    int after_check = 0, finishes = 0;
    s.tl->over("move", 2.0, [&](float k) { k_seen = k; })
        .call("field", [&] { ++after_check; }) // same step, before the check: still runs
        .check()
        .call("later", [&] { after_check += 100; })
        .wait(5.0);
    s.tl->on_finish = [&] { ++finishes; };
    s.tl->start();
    h.frames(6);
    EXPECT_NEAR(k_seen, 0.05f, 1e-4f);
    s.tl->skip();
    h.frames(1);
    EXPECT_EQ(k_seen, 1.0f);
    EXPECT_EQ(after_check, 1);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(s.tl->is_finished());
    h.frames(10);
    s.tl->finish();
    EXPECT_EQ(finishes, 1);
}

TEST(StageTimeline, BranchRunsBesideTheMainListAndStopsAtTheFinish) {
    HeadlessTree h;
    Scene s = make_scene(h);
    int branch_frames = 0, main_frames = 0;
    s.tl->then("with bubble", [&]() -> StageTimeline::Tick {
        s.tl->branch([&]() -> StageTimeline::Tick { return [&](double) { return ++branch_frames >= 100; }; });
        return [&](double) { return ++main_frames >= 10; };
    });
    s.tl->start();
    h.frames(10);
    EXPECT_EQ(main_frames, 10);
    EXPECT_EQ(branch_frames, 10);
    EXPECT_TRUE(s.tl->is_finished());
    h.frames(5);
    EXPECT_EQ(branch_frames, 10);
}

TEST(StageTimeline, RunsWhileTheTreeIsPausedUnlessToldOtherwise) {
    for (engine::PauseRule rule : {engine::PauseRule::Always, engine::PauseRule::StopsWhenPaused}) {
        HeadlessTree h;
        Scene s = make_scene(h);
        s.tl->set_pause_rule(rule);
        s.tl->wait(0.1);
        s.tl->start();
        h.tree().set_paused(true);
        h.frames(6);
        EXPECT_EQ(s.tl->is_finished(), rule == engine::PauseRule::Always);
    }
}

TEST(StageTimeline, SceneFreedEarlyCallsNothingMore) {
    HeadlessTree h;
    Scene s = make_scene(h);
    int calls = 0;
    s.tl->wait(0.1).call("late", [&] { ++calls; });
    s.tl->on_finish = [&] { ++calls; };
    s.tl->start();
    h.frames(2);
    s.node->free_later();
    h.frames(20);
    EXPECT_EQ(calls, 0);
}

TEST(StageTimeline, StepThatDeletesItsSceneStopsTheWalk) {
    HeadlessTree h;
    Scene s = make_scene(h);
    int calls = 0;
    engine::Node* node = s.node;
    s.tl->wait(0.02)
        .call("owner drops the scene at once", [&] { h.root()->remove_child(node); })
        .call("never", [&] { ++calls; });
    s.tl->on_finish = [&] { ++calls; };
    s.tl->start();
    h.frames(3);
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace game
