/*
 * Steps the scene tree by explicit deltas, after putting the shared clock and random generator
 * into a known state.
 */
#include "tests/support/headless_tree.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/rng.h"

namespace test_support {

HeadlessTree::HeadlessTree(std::uint64_t seed) {
    engine::Clock::reset();
    engine::Rng::seed_global(seed);
}

void HeadlessTree::frames(int count, double dt) {
    for (int i = 0; i < count; ++i) _tree.advance(dt);
}

void HeadlessTree::run_for(double seconds, double dt) {
    // The slack absorbs rounding so 0.5 s at 1/60 s is 30 frames, not 31.
    while (seconds > 1e-9) {
        // The last step is cut to what remains: 0.25 s at a dt of 0.1 runs 0.1, 0.1 and 0.05.
        const double step = std::min(dt, seconds);
        _tree.advance(step);
        seconds -= step;
    }
}

void HeadlessTree::physics_steps(int count) {
    for (int i = 0; i < count; ++i) _tree.run_physics_step();
}

void HeadlessTree::frame_pass(double dt) { _tree.run_frame_pass(dt); }

} // namespace test_support
