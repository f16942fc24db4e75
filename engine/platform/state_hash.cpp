/*
 * Keeps one process-wide hash function with the id of its latest registration, and supplies the
 * mixing steps such a function can fold its values with.
 */
#include "engine/platform/state_hash.h"

#include <bit>

namespace engine {

int StateHash::set(Fn fn) {
    _fn = std::move(fn);
    return ++_id;
}

void StateHash::clear(int id) {
    if (id == _id) _fn = nullptr;
}

bool StateHash::has() {
    return static_cast<bool>(_fn);
}

std::uint64_t StateHash::compute() {
    return _fn ? _fn() : 0;
}

std::uint64_t StateHash::mix(std::uint64_t h, std::uint64_t v) {
    // splitmix-style finaliser over the sum, so nearby values land far apart
    std::uint64_t z = h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

std::uint64_t StateHash::mix_float(std::uint64_t h, float v) {
    // -0.0f compares equal to 0.0f, so this rewrites its sign bit before the raw bits are hashed.
    if (v == 0.0f) v = 0.0f;
    return mix(h, std::bit_cast<std::uint32_t>(v));
}

} // namespace engine
