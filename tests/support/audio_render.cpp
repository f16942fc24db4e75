/*
 * Pulls stereo sound out of the engine's mixer block by block and measures or saves the result.
 * LoopbackMixer opens the mixer, and its render splits the interleaved output into the two
 * channels of a Mix, which no longer needs the mixer. The mixer is reached through static calls,
 * so two LoopbackMixers alive at once would share it, and the first destroyed would shut it down
 * for both.
 */
#include "tests/support/audio_render.h"

#include "engine/audio/mixer.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

namespace audio_test {
namespace {
// Turns a time into a sample index, clamped to [0, size]: 0.5 s at 44100 Hz is 22050. The end is
// compared as a double before the cast, because converting an infinite or too large double to
// size_t is undefined.
size_t index_at(const Mix& m, double sec) {
    if (!(sec > 0.0)) return 0;
    double i = sec * m.rate;
    return i >= static_cast<double>(m.left.size()) ? m.left.size() : static_cast<size_t>(i);
}
} // namespace

float Mix::peak(double from_sec, double to_sec) const {
    float p = 0.0f;
    for (size_t i = index_at(*this, from_sec), e = index_at(*this, to_sec); i < e; ++i)
        p = std::max({p, std::fabs(left[i]), std::fabs(right[i])});
    return p;
}

float Mix::rms(double from_sec, double to_sec) const {
    size_t b = index_at(*this, from_sec), e = index_at(*this, to_sec);
    if (e <= b) return 0.0f;
    double sum = 0.0;
    for (size_t i = b; i < e; ++i)
        sum += static_cast<double>(left[i]) * left[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(e - b)));
}

double Mix::first_audible_sec(float threshold) const {
    for (size_t i = 0; i < left.size(); ++i)
        if (std::fabs(left[i]) > threshold || std::fabs(right[i]) > threshold)
            return static_cast<double>(i) / rate;
    return -1.0;
}

double Mix::last_audible_sec(float threshold) const {
    // The decrement sits in the test because i is unsigned: the body sees size - 1 down to 0, and
    // an empty mix is never indexed.
    for (size_t i = left.size(); i-- > 0;)
        if (std::fabs(left[i]) > threshold || std::fabs(right[i]) > threshold)
            return static_cast<double>(i) / rate;
    return -1.0;
}

bool Mix::save_wav(const std::string& path) const {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f) return false;
    std::vector<float> inter(left.size() * 2);
    for (size_t i = 0; i < left.size(); ++i) {
        inter[2 * i] = left[i];
        inter[2 * i + 1] = right[i];
    }
    bool ok = sf_writef_float(f, inter.data(), static_cast<sf_count_t>(left.size())) ==
              static_cast<sf_count_t>(left.size());
    // The file is closed first in the expression, so a short write still releases it.
    return sf_close(f) == 0 && ok;
}

LoopbackMixer::LoopbackMixer(int rate) : _rate(rate) {
    _ok = engine::Mixer::init_loopback(rate);
}

LoopbackMixer::~LoopbackMixer() {
    engine::Mixer::shutdown();
}

Mix LoopbackMixer::render(double seconds) {
    Mix m;
    m.rate = _rate;
    const size_t total = static_cast<size_t>(std::llround(seconds * _rate));
    m.left.reserve(total);
    m.right.reserve(total);
    std::vector<float> block(2 * BLOCK_FRAMES);
    for (size_t done = 0; done < total;) {
        int n = static_cast<int>(std::min<size_t>(BLOCK_FRAMES, total - done));
        engine::Mixer::render(block.data(), n);
        for (int i = 0; i < n; ++i) {
            m.left.push_back(block[2 * static_cast<size_t>(i)]);
            m.right.push_back(block[2 * static_cast<size_t>(i) + 1]);
        }
        done += static_cast<size_t>(n);
        // Time advances by what was just mixed, not by a fixed block: one second at 44100 Hz is 86
        // blocks of 512 frames and a last one of 68.
        engine::Mixer::update(static_cast<double>(n) / _rate);
    }
    return m;
}

} // namespace audio_test
