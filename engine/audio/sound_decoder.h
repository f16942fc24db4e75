#pragma once
// Reads sound files (WAV, Ogg Vorbis, MP3, FLAC, ...) through libsndfile as 16-bit frames.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class SoundDecoder {
public:
    /// Opens `path`; null with the reason in `error` when it is missing, unreadable or has
    /// no mono or stereo sound in it.
    static std::unique_ptr<SoundDecoder> open(const std::string& path, std::string* error);
    ~SoundDecoder();
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    /// Frames per second.
    int sample_rate() const { return _rate; }
    /// 1 (mono) or 2 (stereo, interleaved left, right).
    int channels() const { return _channels; }
    /// Length in frames as the file header tells it.
    int64_t frames() const { return _frames; }
    /// Decodes up to `max_frames` frames into `out` (room for max_frames × channels samples);
    /// returns the frames read, 0 at the end of the file.
    int64_t read(int16_t* out, int64_t max_frames);
    /// Goes back to the first frame; false when the file cannot seek.
    bool rewind();

private:
    SoundDecoder() = default;
    void* _file = nullptr;
    int _rate = 0;
    int _channels = 0;
    int64_t _frames = 0;
};

} // namespace engine
