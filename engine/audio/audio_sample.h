#pragma once
// A sound decoded whole into memory: short effects, synthesised clips.
#include "engine/audio/audio_stream.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioSample : public AudioStream {
public:
    /// A mono sample from signed 16-bit PCM at `rate` Hz; null when the rate is not positive.
    static std::shared_ptr<AudioSample> from_pcm16(std::vector<int16_t> mono, int rate);
    /// Decodes a whole file (WAV, Ogg Vorbis, MP3, ...); null with the reason in `error` when it
    /// is missing or broken.
    static std::shared_ptr<AudioSample> load_file(const std::string& path, std::string* error = nullptr);
    ~AudioSample() override;

    int sample_rate() const override { return _rate; }
    int channels() const override { return _channels; }
    int64_t frames() const override { return static_cast<int64_t>(_pcm.size()) / _channels; }
    /// The decoded samples, interleaved when stereo.
    const std::vector<int16_t>& pcm() const { return _pcm; }

    /// The OpenAL buffer holding the samples on the current device, made on first use; 0 with
    /// no device. Internal to the audio module.
    unsigned al_buffer();
    /// Forgets the buffer without touching OpenAL (its device is gone). Internal.
    void forget_buffer() { _buffer = 0; }
    /// Deletes the buffer on the current device. Internal.
    void release_buffer();

    AudioSample(std::vector<int16_t> pcm, int rate, int channels);

private:
    std::vector<int16_t> _pcm;
    int _rate = 0;
    int _channels = 1;
    unsigned _buffer = 0;
    uint64_t _buffer_generation = 0;
};

} // namespace engine
