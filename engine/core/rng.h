#pragma once
// A small seedable random generator (PCG32) and the process-wide default one.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Rng {
public:
    /// A generator seeded from the process-wide default generator.
    Rng();
    /// A generator with a fixed seed: the same seed gives the same sequence everywhere.
    explicit Rng(std::uint64_t seed);

    /// Restarts the sequence from `seed`.
    void seed(std::uint64_t seed);
    /// Uniform 32-bit integer.
    std::uint32_t randi();
    /// Uniform 64-bit integer.
    std::uint64_t randi64();
    /// Uniform float in [0, 1).
    float uniform();
    /// Uniform float in [a, b) (a when a == b; the bounds may come in either order).
    float uniform_range(float a, float b);
    /// Uniform integer in [a, b], both ends included (the bounds may come in either order).
    int int_range(int a, int b);
    /// True with probability `p`.
    bool chance(float p) { return uniform() < p; }
    /// Fisher-Yates shuffle in place.
    template <class T> void shuffle(std::vector<T>& v) {
        for (std::size_t i = v.size(); i > 1; --i) {
            const std::size_t j = static_cast<std::size_t>(int_range(0, static_cast<int>(i) - 1));
            using std::swap;
            swap(v[i - 1], v[j]);
        }
    }

    /// The process-wide default generator.
    static Rng& global();
    /// Reseeds the process-wide default generator (tests, replays).
    static void seed_global(std::uint64_t seed);
    /// The seed the process-wide generator was last seeded with.
    static std::uint64_t global_seed();

private:
    std::uint64_t _state = 0;
    std::uint64_t _inc = 1;
};

} // namespace engine
