#pragma once
// Renders the game's mix into memory through OpenAL Soft's loopback device, so tests can
// measure what a player would have heard.
#include <limits>
#include <string>
#include <vector>

namespace audio_test {

/// A stretch of rendered stereo sound.
struct Mix {
    int rate = 0;
    std::vector<float> left, right;

    /// Seconds of sound held.
    double seconds() const { return rate ? static_cast<double>(left.size()) / rate : 0.0; }
    /// The largest |sample| of either channel between two times in seconds.
    float peak(double from_sec = 0.0, double to_sec = std::numeric_limits<double>::infinity()) const;
    /// Root mean square of the left channel between two times in seconds.
    float rms(double from_sec, double to_sec) const;
    /// Time of the first and the last sample above `threshold` in either channel; -1 when none.
    double first_audible_sec(float threshold = 1e-3f) const;
    double last_audible_sec(float threshold = 1e-3f) const;
    /// Writes the mix as a 32-bit float WAV file to look at or listen to; false on failure.
    bool save_wav(const std::string& path) const;
};

/// The loopback mixer for one test: opened by the constructor, closed by the destructor.
class LoopbackMixer {
public:
    explicit LoopbackMixer(int rate = 44100);
    ~LoopbackMixer();
    LoopbackMixer(const LoopbackMixer&) = delete;
    LoopbackMixer& operator=(const LoopbackMixer&) = delete;

    /// False when OpenAL offers no loopback device (tests should skip).
    bool ok() const { return _ok; }
    int rate() const { return _rate; }
    /// Renders `seconds` of the mix, running Mixer::update between blocks as the frame loop would.
    Mix render(double seconds);

    /// Frames mixed between two Mixer::update calls.
    static constexpr int BLOCK_FRAMES = 512;

private:
    bool _ok = false;
    int _rate = 0;
};

} // namespace audio_test
