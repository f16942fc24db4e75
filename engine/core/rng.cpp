#include "engine/core/rng.h"

namespace engine {
namespace {
std::uint64_t g_global_seed = 0x853c49e6748fea9bULL;
}

Rng::Rng() { seed(global().randi64()); }
Rng::Rng(std::uint64_t s) { seed(s); }

void Rng::seed(std::uint64_t s) {
    _state = 0;
    _inc = (s << 1u) | 1u;
    randi();
    _state += s ^ 0xda3e39cb94b95bdbULL;
    randi();
}

std::uint32_t Rng::randi() {
    const std::uint64_t old = _state;
    _state = old * 6364136223846793005ULL + _inc;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

std::uint64_t Rng::randi64() {
    const std::uint64_t hi = randi();
    return (hi << 32u) | randi();
}

float Rng::uniform() {
    // 24 random bits: every value is exact in a float and strictly below 1.
    return static_cast<float>(randi() >> 8) * (1.0f / 16777216.0f);
}

float Rng::uniform_range(float a, float b) {
    const float r = a + (b - a) * uniform();
    // Rounding can land on the far end of a wide range; keep it half-open.
    if (a < b && r >= b) return a;
    if (b < a && r <= b) return a;
    return r;
}

int Rng::int_range(int a, int b) {
    if (b < a) std::swap(a, b);
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a) + 1u;
    // Rejection sampling keeps every value equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32u) - ((std::uint64_t{1} << 32u) % span);
    std::uint64_t r;
    do {
        r = randi();
    } while (span <= (std::uint64_t{1} << 32u) && r >= limit);
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(r % span));
}

Rng& Rng::global() {
    static Rng g(g_global_seed);
    return g;
}

void Rng::seed_global(std::uint64_t s) {
    g_global_seed = s;
    global().seed(s);
}

std::uint64_t Rng::global_seed() { return g_global_seed; }

} // namespace engine
