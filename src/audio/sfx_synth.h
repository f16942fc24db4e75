#pragma once
// The built-in sound effects, made from fixed recipes rather than files: a pure function from
// the noise seed to seventeen clips of 16-bit mono samples. Every run builds the same samples.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

class SfxSynth {
public:
    SfxSynth() = delete;

    static constexpr int RATE = 22050;
    static constexpr std::int64_t NOISE_SEED = 20261005;

    /// One synthesised sound: its name and its samples at RATE Hz.
    struct Clip {
        std::string name;
        std::vector<std::int16_t> samples;
    };

    /// The seventeen clips in build order. All draw from one noise generator started at `seed`,
    /// so each clip depends on the ones built before it.
    static std::vector<Clip> build_all(std::int64_t seed = NOISE_SEED);

    /// The store rule of a synthesised sample: narrowed to float, clamped to -1..1, × 32000 and
    /// truncated toward zero.
    static std::int16_t to_pcm(double value);
};

} // namespace game
