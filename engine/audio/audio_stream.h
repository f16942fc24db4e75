#pragma once
// Something an AudioPlayer can play: a sample decoded into memory or music streamed from a file.
#include <cstdint>
#include <string>

namespace engine {

class AudioStream {
public:
    virtual ~AudioStream() = default;

    /// Frames per second of the sound.
    virtual int sample_rate() const = 0;
    /// 1 (mono) or 2 (stereo).
    virtual int channels() const = 0;
    /// Length in frames.
    virtual int64_t frames() const = 0;
    /// Length in seconds at pitch 1.
    double length_sec() const {
        return sample_rate() > 0 ? static_cast<double>(frames()) / sample_rate() : 0.0;
    }
    /// The file it came from; empty for a sound made in memory.
    const std::string& path() const { return _path; }

    /// Plays again from its first frame when it reaches its end, with no gap at the seam;
    /// read when a player starts it.
    bool loop = false;

protected:
    std::string _path;
};

} // namespace engine
