/*
 * Checks that the random generator repeats itself for a given seed, whether the seed comes from
 * the constructor or from the global seed, and that its draws stay inside the requested bounds.
 * The range test uses one fixed seed throughout.
 */
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/rng.h"

using namespace engine;

namespace {

TEST(Rng, TheSameSeedGivesTheSameSequence) {
    Rng a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const std::uint32_t x = a.randi();
        EXPECT_EQ(x, b.randi());
        // Two seeds may agree on single draws, so one difference within 100 is enough.
        differs |= x != c.randi();
    }
    EXPECT_TRUE(differs);

    Rng::seed_global(7);
    Rng from_global_1;
    Rng::seed_global(7);
    Rng from_global_2;
    EXPECT_EQ(from_global_1.randi64(), from_global_2.randi64()) << "an unseeded generator follows the global seed";
    EXPECT_EQ(Rng::global_seed(), 7u);
}

TEST(Rng, RangesKeepTheirBounds) {
    Rng r(1);
    struct Case {
        int a, b;
    };
    for (const Case c : {Case{0, 1}, Case{-3, 3}, Case{5, 5}, Case{4, -2}}) {
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) {
            const int v = r.int_range(c.a, c.b);
            EXPECT_GE(v, std::min(c.a, c.b));
            EXPECT_LE(v, std::max(c.a, c.b));
            seen.insert(v);
        }
        // The bounds may come in either order: {4, -2} must yield |-2 - 4| + 1 = 7 distinct
        // values, {5, 5} just one.
        EXPECT_EQ(static_cast<int>(seen.size()), std::abs(c.b - c.a) + 1) << "both ends are reachable";
    }
    for (int i = 0; i < 1000; ++i) {
        const float u = r.uniform();
        EXPECT_GE(u, 0.0f);
        EXPECT_LT(u, 1.0f);
        const float w = r.uniform_range(2.0f, 3.0f);
        EXPECT_GE(w, 2.0f);
        EXPECT_LT(w, 3.0f);
    }
    EXPECT_EQ(r.uniform_range(1.5f, 1.5f), 1.5f);
    const int lo = r.int_range(INT32_MIN, INT32_MAX); // the widest span does not overflow
    (void)lo;

    std::vector<int> v{1, 2, 3, 4, 5, 6};
    r.shuffle(v);
    // Comparing as multisets ignores the order but catches a lost or doubled element.
    EXPECT_EQ(std::multiset<int>(v.begin(), v.end()), (std::multiset<int>{1, 2, 3, 4, 5, 6}));
}
} // namespace
