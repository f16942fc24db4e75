// Cost of one physics step with a crowd: 300 character bodies that slide and bounce among
// 200 static shapes (walls, turned bars, posts) and each other.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "tests/support/physics_scene.h"

namespace {

using engine::Vec2;

// An enemy-like walker: slides by its velocity and turns off whatever it meets.
class Walker : public engine::CharacterBody {
public:
    Walker() : engine::CharacterBody("Walker") {}
    void fixed_update(double dt) override {
        const Vec2 before = velocity;
        if (slide(dt)) {
            const Vec2 n = contact(0).normal;
            velocity = before - n * (2.0f * before.dot(n));
        }
    }
};

struct Lcg {
    std::uint32_t state;
    float next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float range(float a, float b) { return a + (b - a) * next(); }
};

void build_crowd(physics_test::PhysicsScene& scene) {
    constexpr float W = 2400.0f;
    constexpr float H = 1400.0f;
    scene.wall({W / 2, -10}, {W + 40, 20});
    scene.wall({W / 2, H + 10}, {W + 40, 20});
    scene.wall({-10, H / 2}, {20, H + 40});
    scene.wall({W + 10, H / 2}, {20, H + 40});
    Lcg rng{7};
    for (int i = 0; i < 196; ++i) {
        const Vec2 at{rng.range(40, W - 40), rng.range(40, H - 40)};
        switch (i % 3) {
        case 0:
            scene.wall(at, {rng.range(20, 90), rng.range(10, 40)});
            break;
        case 1:
            scene.wall(at, {rng.range(40, 120), 8}, rng.range(0, 3.14159f));
            break;
        default:
            scene.post(at, rng.range(8, 24));
            break;
        }
    }
    for (int i = 0; i < 300; ++i) {
        auto walker = std::make_unique<Walker>();
        walker->collision_layer = 4;
        walker->collision_mask = 1 | 4;
        walker->add_circle(rng.range(10, 16));
        const float angle = rng.range(0, 6.2831853f);
        walker->velocity = Vec2::from_angle(angle) * rng.range(60, 260);
        scene.add(std::move(walker), {rng.range(30, W - 30), rng.range(30, H - 30)});
    }
}

void BM_PhysicsStep(benchmark::State& state) {
    physics_test::PhysicsScene scene;
    build_crowd(scene);
    scene.step(120); // let the crowd settle out of the shapes it was dropped on
    for (auto _ : state)
        scene.step();
    state.counters["objects"] = scene.world.object_count();
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

} // namespace
