#pragma once
// A scene tree for tests, stepped by hand with exact deltas: the game clock starts at zero and the
// process-wide generator is seeded, so every run sees the same time and the same numbers.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/core/scene_tree.h"

namespace test_support {

class HeadlessTree {
public:
    /// One frame at the fixed physics rate: exactly one physics step per frame.
    static constexpr double FRAME = engine::SceneTree::PHYSICS_STEP;

    /// Resets the game clock and seeds the default generator with `seed`.
    explicit HeadlessTree(std::uint64_t seed = 1);

    engine::SceneTree& tree() { return _tree; }
    engine::Node* root() { return _tree.root(); }

    /// Adds `node` under the root (or under `parent`) and returns it.
    template <class T> T* add(std::unique_ptr<T> node, engine::Node* parent = nullptr) {
        return (parent ? parent : _tree.root())->add_child(std::move(node));
    }
    /// Makes a T from `args` and adds it under the root.
    template <class T, class... A> T* spawn(A&&... args) { return add(std::make_unique<T>(std::forward<A>(args)...)); }

    /// Runs `count` whole frames of `dt` seconds each (advance: physics steps, then the frame pass).
    void frames(int count, double dt = FRAME);
    /// Runs frames of `dt` until `seconds` of game time have passed (the last frame may be shorter).
    void run_for(double seconds, double dt = FRAME);
    /// Runs `count` physics steps alone (no frame pass, no clock change).
    void physics_steps(int count);
    /// Runs the frame pass alone with `dt`.
    void frame_pass(double dt = FRAME);

private:
    engine::SceneTree _tree;
};

/// A GoogleTest fixture holding a HeadlessTree (`h`, and `tree` for short) and a journal `j` for
/// ProbeNodes that outlives the tree, so exits during teardown still have somewhere to write.
class TreeTest : public ::testing::Test {
protected:
    std::vector<std::string> j;
    HeadlessTree h;
    engine::SceneTree& tree = h.tree();
};

/// A node whose callbacks are plain functions, and that writes "name:callback" into a shared journal.
class ProbeNode : public engine::Node {
public:
    explicit ProbeNode(std::string name = "probe", std::vector<std::string>* journal = nullptr)
        : engine::Node(std::move(name)), _journal(journal) {}

    std::function<void()> enter_fn, ready_fn, exit_fn;
    std::function<void(double)> update_fn, fixed_fn;
    int updates = 0;
    int fixed_updates = 0;
    int notices = 0;

    void on_enter() override { note("enter"); if (enter_fn) enter_fn(); }
    void on_ready() override { note("ready"); if (ready_fn) ready_fn(); }
    void on_exit() override { note("exit"); if (exit_fn) exit_fn(); }
    void update(double dt) override {
        ++updates;
        note("update");
        if (update_fn) update_fn(dt);
    }
    void fixed_update(double dt) override {
        ++fixed_updates;
        note("fixed");
        if (fixed_fn) fixed_fn(dt);
    }
    void on_notice(int) override { ++notices; }

private:
    void note(const char* what) {
        if (_journal) _journal->push_back(name() + ":" + what);
    }
    std::vector<std::string>* _journal;
};

} // namespace test_support
