// The cost of one frame's node walks and of signal dispatch.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/node.h"
#include "engine/core/scene_tree.h"
#include "engine/core/signal.h"

namespace {

class BusyNode : public engine::Node {
public:
    BusyNode() : engine::Node("busy") {}
    void update(double dt) override { _value += static_cast<float>(dt); }
    void fixed_update(double dt) override { _value -= static_cast<float>(dt) * 0.5f; }
    float value() const { return _value; }

private:
    float _value = 0.0f;
};

// A scene of `rooms` rooms holding `per_room` nodes each, as the game's rooms hold their props and enemies.
void build_scene(engine::SceneTree& tree, int rooms, int per_room) {
    engine::Node* scene = tree.root()->add_child(std::make_unique<engine::Node>("scene"));
    for (int r = 0; r < rooms; ++r) {
        engine::Node* room = scene->add_child(std::make_unique<BusyNode>());
        for (int i = 1; i < per_room; ++i) room->add_child(std::make_unique<BusyNode>());
    }
}

// One physics step and one frame pass over 5,000 nodes.
void BM_TreePass(benchmark::State& state) {
    engine::SceneTree tree;
    build_scene(tree, 50, 100);
    const auto nodes = static_cast<double>(tree.node_count());
    for (auto _ : state) {
        tree.run_physics_step();
        tree.run_frame_pass(engine::SceneTree::PHYSICS_STEP);
    }
    state.counters["nodes"] = nodes;
    // Seconds per node visit (update + fixed_update), shown in ns.
    state.counters["per_node"] =
        benchmark::Counter(nodes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TreePass);

// One emit reaching 100 listeners, each bound to a live node.
void BM_SignalEmit(benchmark::State& state) {
    engine::SceneTree tree;
    engine::Signal<int> hit;
    int sum = 0;
    for (int i = 0; i < 100; ++i) {
        engine::Node* owner = tree.root()->add_child(std::make_unique<engine::Node>("listener"));
        hit.connect(owner, [&sum](int v) { sum += v; });
    }
    for (auto _ : state) {
        hit.emit(1);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["per_listener"] =
        benchmark::Counter(100, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SignalEmit);

} // namespace
