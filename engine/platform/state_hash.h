#pragma once
// The game's fingerprint of its own state, for recordings: the game registers one function
// that folds whatever its decisions depend on into 64 bits, and a recording writes (or a
// replay checks) that number every so many frames.
#include <cstdint>
#include <functional>

namespace engine {

class StateHash {
public:
    StateHash() = delete;
    using Fn = std::function<std::uint64_t()>;

    /// Installs `fn` as the state hash, replacing any earlier one; returns an id for `clear`.
    static int set(Fn fn);
    /// Removes the hash installed under `id`; a stale id (replaced since) is ignored.
    static void clear(int id);
    /// True while a hash is installed.
    static bool has();
    /// The installed hash's value, 0 without one.
    static std::uint64_t compute();

    /// Folds 64 bits into a running hash (order matters).
    static std::uint64_t mix(std::uint64_t h, std::uint64_t v);
    /// Folds a float's bits into a running hash (-0 and 0 fold alike).
    static std::uint64_t mix_float(std::uint64_t h, float v);
    /// The starting value of a running hash.
    static constexpr std::uint64_t SEED = 0xcbf29ce484222325ull;

private:
    static inline Fn _fn;
    static inline int _id = 0;
};

} // namespace engine
