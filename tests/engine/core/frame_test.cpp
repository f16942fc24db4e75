/*
 * Pins down what one advance of the SceneTree does: fixed steps, each with its own hooks and its
 * own flush of deferred calls and freed nodes, then updates, tweens, timers and a last flush. The
 * tests write a journal or count calls and compare the whole result, so an extra call fails as
 * surely as a missing one. Time moves only when a test advances it, which makes exact counts
 * possible.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/scene_tree.h"
#include "engine/core/tween.h"
#include "tests/support/headless_tree.h"

using namespace engine;
using test_support::HeadlessTree;
using test_support::ProbeNode;
using test_support::TreeTest;

namespace {
using Journal = std::vector<std::string>;

TEST_F(TreeTest, OneFrameRunsItsPartsInTheFixedOrder) {
    auto* a = h.add(std::make_unique<ProbeNode>("a", &j));
    auto* b = h.add(std::make_unique<ProbeNode>("b", &j));
    auto* c = h.add(std::make_unique<ProbeNode>("c", &j));
    // Only their exits matter, so b and c have both callbacks off and add no update lines.
    b->set_updating(false);
    b->set_fixed_updating(false);
    c->set_updating(false);
    c->set_fixed_updating(false);
    // Both callbacks of a queue a deferred call and then a free, so the expected list shows that a
    // flush runs calls before exits, and that a step has its own flush before step-end.
    a->fixed_fn = [&](double) {
        tree.defer(nullptr, [&] { j.push_back("deferred-in-step"); });
        c->free_later();
    };
    a->update_fn = [&](double) {
        tree.defer(nullptr, [&] { j.push_back("deferred-in-frame"); });
        b->free_later();
    };
    tree.add_frame_begin_hook([&] { j.push_back("frame-begin"); });
    tree.add_step_begin_hook([&] { j.push_back("step-begin"); });
    tree.add_physics_hook([&](double dt) {
        EXPECT_DOUBLE_EQ(dt, SceneTree::PHYSICS_STEP);
        j.push_back("physics");
    });
    tree.add_step_end_hook([&] { j.push_back("step-end"); });
    tree.add_frame_end_hook([&] { j.push_back("frame-end"); });
    a->tween().then_call([&] { j.push_back("tween"); });
    tree.timer(0.0, a).timeout.connect(nullptr, [&] { j.push_back("timer"); });

    // Drops what was written while the nodes were added, leaving just the frame under test.
    j.clear();
    h.frames(1);
    EXPECT_EQ(j, (Journal{"frame-begin", "step-begin", "a:fixed", "physics", "deferred-in-step", "c:exit",
                          "step-end", "a:update", "tween", "timer", "deferred-in-frame", "b:exit", "frame-end"}));
}

TEST(Frame, AFrameRunsAtMostEightStepsAndDropsTheBacklog) {
    HeadlessTree h;
    struct Case {
        double dt;
        int steps;
    };
    // The cases share one tree, so time carries over: the first 1/120 leaves half a step and the
    // second completes it. 1.0 s owes 60 steps, runs 8 and drops the rest, which is why the
    // following 1/60 runs just 1. Negative time runs nothing and takes nothing from the next
    // frame.
    const Case cases[] = {
        {1.0 / 60.0, 1}, {1.0 / 120.0, 0}, {1.0 / 120.0, 1}, {0.05, 3},      {0.0, 0},
        {1.0, 8},        {1.0 / 60.0, 1},  {-1.0, 0},        {1.0 / 30.0, 2}, {8.0 / 60.0, 8},
    };
    std::uint64_t total = 0;
    for (const auto& c : cases) {
        h.tree().advance(c.dt);
        total += static_cast<std::uint64_t>(c.steps);
        EXPECT_EQ(h.tree().last_frame_steps(), c.steps) << "dt " << c.dt;
        EXPECT_EQ(h.tree().physics_step_count(), total);
    }
}

TEST(Frame, AQueuedNodeGetsNoFurtherStepWithinTheFrame) {
    // The killer runs before or after its victim in tree order; either way the victim's
    // physics stops at the step it was queued in, though the frame runs three steps.
    for (bool killer_first : {true, false}) {
        HeadlessTree h;
        auto killer = std::make_unique<ProbeNode>("killer");
        auto victim = std::make_unique<ProbeNode>("victim");
        ProbeNode* k = killer.get();
        ProbeNode* v = victim.get();
        if (killer_first) {
            h.add(std::move(killer));
            h.add(std::move(victim));
        } else {
            h.add(std::move(victim));
            h.add(std::move(killer));
        }
        // The killer runs in all three steps and the victim may be deleted after the first, so the
        // killer asks the handle and not the raw pointer.
        Handle<Node> vh(v);
        int victim_steps = 0;
        v->fixed_fn = [&](double) { ++victim_steps; };
        k->fixed_fn = [&](double) {
            if (Node* alive = vh.get()) alive->free_later();
        };
        h.tree().advance(3.0 / 60.0);
        EXPECT_EQ(h.tree().last_frame_steps(), 3);
        // Killer first: the victim is queued before its turn in step one and counts 0. Victim
        // first: it has already run that step and counts 1.
        EXPECT_EQ(victim_steps, killer_first ? 0 : 1) << "killer first: " << killer_first;
        EXPECT_FALSE(vh.alive());
    }
}

// Writes its exit and its deletion as separate entries, so a test can tell the two phases apart.
// The journal is held by reference and used in the destructor, so it must outlive the node.
class Recorder : public Node {
public:
    Recorder(std::string name, std::vector<std::string>& j) : Node(std::move(name)), _j(j) {}
    ~Recorder() override { _j.push_back(name() + ":deleted"); }
    void on_exit() override { _j.push_back(name() + ":exit"); }
    void update(double) override { _j.push_back(name() + ":update"); }

private:
    std::vector<std::string>& _j;
};

TEST_F(TreeTest, FreeingRunsExitsThenDeletesChildrenBeforeParents) {
    auto* parent = h.add(std::make_unique<Recorder>("parent", j));
    parent->add_child(std::make_unique<Recorder>("child", j));
    parent->free_later();
    parent->free_later(); // twice is once
    EXPECT_TRUE(parent->is_freeing());
    EXPECT_TRUE(parent->child(0)->is_freeing()) << "the subtree is queued with it";
    h.frames(1);
    EXPECT_EQ(j, (Journal{"child:exit", "parent:exit", "child:deleted", "parent:deleted"}))
        << "no update reaches a queued subtree";
    EXPECT_EQ(tree.root()->child_count(), 0u);
}

TEST_F(TreeTest, DeferredCallsRunAfterThePassAndAreDroppedWithTheirOwner) {
    Node* keeper = h.spawn<Node>("keeper");
    Node* doomed = h.spawn<Node>("doomed");
    Node* late = h.spawn<Node>("late");
    // A call queued during the flush goes behind those already waiting but still runs in it, hence
    // chained after free-standing.
    tree.defer(keeper, [&] {
        j.push_back("keeper");
        tree.defer(nullptr, [&] { j.push_back("chained"); }); // same flush
    });
    doomed->free_later();
    tree.defer(doomed, [&] { j.push_back("doomed"); }); // owner already queued
    tree.defer(late, [&] { j.push_back("late"); });
    late->free_later(); // queued after the call was made
    tree.defer(nullptr, [&] { j.push_back("free-standing"); });
    EXPECT_TRUE(j.empty()) << "nothing runs before the flush";
    h.frames(1);
    EXPECT_EQ(j, (Journal{"keeper", "free-standing", "chained"}));
}

TEST_F(TreeTest, OneClockForFrameDeltaStepsAndReadings) {
    auto* n = h.spawn<ProbeNode>("n");
    std::vector<std::int64_t> step_times, frame_times;
    n->fixed_fn = [&](double) { step_times.push_back(Clock::now_us()); };
    n->update_fn = [&](double) { frame_times.push_back(Clock::now_us()); };
    h.frames(30);
    // 30 frames of 1/60 s have to read exactly 500 ms. Cutting each frame to 16666 us would add up
    // to 499980 us and fall short.
    EXPECT_EQ(Clock::now_ms(), 500);
    EXPECT_EQ(tree.physics_step_count(), 30u);
    ASSERT_EQ(step_times.size(), 30u);
    EXPECT_EQ(step_times.back(), frame_times.back()) << "steps and frame of one frame read one time";
    h.run_for(1.5);
    EXPECT_EQ(Clock::now_ms(), 2000);
    EXPECT_EQ(tree.physics_step_count(), 120u);
}
} // namespace

namespace {
TEST_F(TreeTest, AHookMayRemoveItselfWhileItsListRuns) {
    int once = 0, every = 0;
    // The hook needs its own id, which is known only once add_step_begin_hook returns, so self is
    // declared first and captured by reference.
    SceneTree::HookId self = 0;
    self = tree.add_step_begin_hook([&] {
        ++once;
        tree.remove_hook(self);
    });
    tree.add_step_begin_hook([&] { ++every; });
    const SceneTree::HookId physics = tree.add_physics_hook([&](double) { ++every; });
    h.frames(3);
    EXPECT_EQ(once, 1);
    // Three steps times two hooks: the hook listed after the one that removed itself is not
    // skipped.
    EXPECT_EQ(every, 6);
    tree.remove_hook(physics);
    h.frames(1);
    EXPECT_EQ(every, 7);
}
} // namespace
