/*
 * Drives timers and tweens through a headless tree, one fixed frame at a time, and checks what
 * happened after a known number of frames. A frame lasts 1/60 s, so 30 frames make half a second.
 * Both kinds of object hang on a node: the tests free that node, pause the tree or kill the tween,
 * and expect the callbacks to stop or carry on accordingly.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "engine/core/tween.h"
#include "tests/support/headless_tree.h"

using namespace engine;
using test_support::TreeTest;

namespace {

TEST_F(TreeTest, TimersFireOnceAfterTheirTimeAndCountWhilePaused) {
    Node* owner = h.spawn<Node>("owner");
    int fired = 0, fired_stopping = 0;
    tree.timer(0.5, owner).timeout.connect(nullptr, [&] { ++fired; });
    tree.timer(0.5, owner, false).timeout.connect(nullptr, [&] { ++fired_stopping; });
    tree.set_paused(true);
    // 29 frames are one short of 0.5 s, and the next frame completes it. The pair of checks pins
    // the firing to the exact frame.
    h.frames(29);
    EXPECT_EQ(fired, 0);
    h.frames(1);
    EXPECT_EQ(fired, 1) << "half a second, paused or not";
    EXPECT_EQ(fired_stopping, 0) << "made not to count while paused";
    tree.set_paused(false);
    // The second timer counted nothing during the pause, so it still needs its full 30 frames from
    // here.
    h.frames(29);
    EXPECT_EQ(fired_stopping, 0);
    h.frames(1);
    EXPECT_EQ(fired_stopping, 1);
    h.frames(60);
    EXPECT_EQ(fired, 1) << "one-shot";
}

TEST_F(TreeTest, ATimerWhoseOwnerIsFreedNeverFires) {
    // Freed before the flush, queued while counting, or freed in the very frame it would fire.
    for (int when_frame : {0, 10, 29}) {
        Node* owner = h.spawn<Node>("owner");
        Node* listener = h.spawn<Node>("listener"); // outlives the owner
        int fired = 0;
        Timer& t = tree.timer(0.5, owner);
        // Connected under the listener and not the owner, so silence can only come from the timer
        // dying with its owner, not from a dropped connection.
        t.timeout.connect(listener, [&] { ++fired; });
        h.frames(when_frame);
        owner->free_later();
        // 60 frames exceed the timer's 0.5 s for each starting point, so a surviving timer would
        // show up.
        h.frames(60);
        EXPECT_EQ(fired, 0) << "freed after " << when_frame << " frames";
        listener->free_later();
    }
    Node* owner = h.spawn<Node>("owner");
    int fired = 0;
    Timer& stopped = tree.timer(0.1, owner);
    stopped.timeout.connect(nullptr, [&] { ++fired; });
    // Stopping has the same visible result as losing the owner: 30 frames cover the 0.1 s five
    // times over and nothing fires.
    stopped.stop();
    h.frames(30);
    EXPECT_EQ(fired, 0);
}

TEST_F(TreeTest, TweenPlaysStepsInOrderWithEasingAndParallelGroups) {
    Node* n = h.spawn<Node>("n");
    float a = -1.0f;
    Vec2 v{};
    Color c{};
    std::vector<std::string> calls;
    int finished = 0;
    // Timeline of the chain: 0 to 0.5 s both parallel steps, then the "half" call, a wait until
    // 0.75 s, the colour from 0.75 to 1.25 s, and last the "end" call. A group lasts as long as
    // its longest step, so the 0.25 s step does not bring the call forward.
    Tween& tw = n->tween();
    tw.set_curve(Curve::Linear)
        .set_easing(Easing::In)
        .animate([&](float x) { a = x; }, 0.0f, 10.0f, 0.5)
        .in_parallel()
        .animate([&](Vec2 x) { v = x; }, Vec2{0.0f, 0.0f}, Vec2{4.0f, 8.0f}, 0.25)
        .chain()
        .then_call([&] { calls.push_back("half"); })
        .wait(0.25)
        .set_curve(Curve::Quad)
        .animate([&](Color x) { c = x; }, Color::black(), Color::white(), 0.5)
        .then_call([&] { calls.push_back("end"); });
    tw.finished.connect(nullptr, [&] { ++finished; });

    h.frames(15); // 0.25 s
    // Linear over 0.5 s: at 0.25 s the value is half of 10.
    EXPECT_NEAR(a, 5.0f, 1e-3f);
    EXPECT_EQ(v, (Vec2{4.0f, 8.0f})) << "the shorter parallel step lands exactly on its end";
    EXPECT_TRUE(calls.empty());
    h.frames(15); // 0.5 s: the first group is done
    EXPECT_EQ(a, 10.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"half"}));
    h.frames(30); // 1.0 s: wait done, colour a half in
    // At 1.0 s the colour step is 0.25 s into its 0.5 s. Progress 0.5 squared gives 0.25.
    EXPECT_NEAR(c.r, 0.25f, 0.02f) << "quad-in reaches a quarter at half time";
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(tw.is_running());
    // Runs to 1.5 s, past the end at 1.25 s.
    h.frames(30);
    EXPECT_EQ(c, Color::white());
    EXPECT_EQ(calls, (std::vector<std::string>{"half", "end"}));
    EXPECT_EQ(finished, 1);
    // Another half second shows that a finished tween does not start over or report twice.
    h.frames(30);
    EXPECT_EQ(finished, 1);
}

TEST_F(TreeTest, TweensPauseWithTheirNodeUnlessTheyMayRun) {
    struct Case {
        const char* name;
        PauseRule rule;
        // The tween's own switch. When set it wins over the node's rule, even over Never, and when
        // clear the node's rule decides.
        bool while_paused;
        bool moves_while_paused;
    };
    const Case cases[] = {
        {"stops with its node", PauseRule::Inherit, false, false},
        {"under a node that runs while paused", PauseRule::Always, false, true},
        {"set to run while paused", PauseRule::Inherit, true, true},
        {"set to run under a node that never runs", PauseRule::Never, true, true},
    };
    for (const auto& c : cases) {
        Node* parent = h.spawn<Node>("parent");
        parent->set_pause_rule(c.rule);
        // The tween sits on a child that keeps its default rule, so the rule under test has to
        // reach it through the parent.
        Node* n = parent->add_child(std::make_unique<Node>("n"));
        float value = 0.0f;
        n->tween().animate([&](float x) { value = x; }, 0.0f, 1.0f, 1.0).run_while_paused(c.while_paused);
        tree.set_paused(true);
        h.frames(30);
        EXPECT_EQ(value > 0.0f, c.moves_while_paused) << c.name;
        tree.set_paused(false);
        // Frees this case's nodes and lets a frame pass, so that the next case starts without
        // them.
        parent->free_later();
        h.frames(1);
    }
}

TEST_F(TreeTest, TweensDieSilentlyWithTheirNodeAndStopWhenKilled) {
    Node* n = h.spawn<Node>("n");
    int finished = 0, steps = 0;
    Tween& dies = n->tween();
    dies.animate([&](float) { ++steps; }, 0.0f, 1.0f, 1.0);
    dies.finished.connect(nullptr, [&] { ++finished; });
    Node* k = h.spawn<Node>("k");
    Tween& killed = k->tween();
    // Due after 0.1 s, which is 6 frames. The kill comes after 2, so neither the call nor the
    // finished signal may happen.
    killed.wait(0.1).then_call([&] { ++finished; });
    killed.finished.connect(nullptr, [&] { ++finished; });
    h.frames(2);
    killed.kill();
    n->free_later();
    // Taken after free_later and before the next frame, so even one more step in the frame that
    // frees the node would be noticed.
    const int steps_before = steps;
    h.frames(60);
    EXPECT_EQ(steps, steps_before);
    EXPECT_EQ(finished, 0);

    auto orphan = std::make_unique<Node>("orphan"); // a tween made before the node enters waits for it
    float value = 0.0f;
    orphan->tween().animate([&](float x) { value = x; }, 0.0f, 1.0f, 0.1);
    // 10 frames would complete the 0.1 s tween if it were running, yet it has not moved because
    // its node is outside the tree.
    h.frames(10);
    EXPECT_EQ(value, 0.0f);
    h.add(std::move(orphan));
    // The same 10 frames are enough once the node is in, so the time spent outside was neither
    // counted nor held against it.
    h.frames(10);
    EXPECT_EQ(value, 1.0f);
}
} // namespace
