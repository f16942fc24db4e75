/*
 * Holds decoded PCM and lends it to OpenAL as a buffer made on demand. Each sample registers with
 * the mixer when built and unregisters when destroyed, so that a device shutdown can release the
 * buffers of the samples still alive. The PCM stays in memory after upload, which lets al_buffer()
 * build a new buffer once another device has opened.
 */
#include "engine/audio/audio_sample.h"

#include "engine/audio/mixer_internal.h"
#include "engine/audio/sound_decoder.h"

#include <AL/al.h>

namespace engine {

AudioSample::AudioSample(std::vector<int16_t> pcm, int rate, int channels)
    : _pcm(std::move(pcm)), _rate(rate), _channels(channels) {
    mixer_internal::add_sample(this);
}

AudioSample::~AudioSample() {
    release_buffer();
    mixer_internal::remove_sample(this);
}

std::shared_ptr<AudioSample> AudioSample::from_pcm16(std::vector<int16_t> mono, int rate) {
    if (rate <= 0) return nullptr;
    return std::make_shared<AudioSample>(std::move(mono), rate, 1);
}

std::shared_ptr<AudioSample> AudioSample::load_file(const std::string& path, std::string* error) {
    auto dec = SoundDecoder::open(path, error);
    if (!dec) return nullptr;
    std::vector<int16_t> pcm;
    const int ch = dec->channels();
    // The header's length is a hint (MP3 only estimates it); read until the decoder runs dry.
    constexpr int64_t CHUNK = 16384;
    int64_t got = 0;
    // Each pass makes room for a full chunk past what was read, then the resize below trims the
    // excess. In stereo with 16384 frames read, the vector grows to 65536 values and the read
    // starts at value 32768.
    for (;;) {
        pcm.resize(static_cast<size_t>((got + CHUNK) * ch));
        int64_t n = dec->read(pcm.data() + got * ch, CHUNK);
        got += n;
        if (n == 0) break;
    }
    pcm.resize(static_cast<size_t>(got * ch));
    if (got == 0) {
        if (error) *error = "holds no sound";
        return nullptr;
    }
    pcm.shrink_to_fit();
    auto s = std::make_shared<AudioSample>(std::move(pcm), dec->sample_rate(), ch);
    s->_path = path;
    return s;
}

unsigned AudioSample::al_buffer() {
    if (!mixer_internal::has_context()) return 0;
    // A buffer name counts only for the context generation that made it; after a device change the
    // stale name is dropped, not deleted.
    if (_buffer && _buffer_generation == mixer_internal::generation()) return _buffer;
    _buffer = 0;
    // Clears any older error, so the check after alGenBuffers reports only that call.
    alGetError();
    ALuint b = 0;
    alGenBuffers(1, &b);
    if (alGetError() != AL_NO_ERROR) return 0;
    alBufferData(b, _channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, _pcm.data(),
                 static_cast<ALsizei>(_pcm.size() * sizeof(int16_t)), _rate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &b);
        return 0;
    }
    _buffer = b;
    _buffer_generation = mixer_internal::generation();
    return _buffer;
}

void AudioSample::release_buffer() {
    // A buffer from a device that has since closed is gone with it: touching it would reach
    // into a different device's names.
    if (_buffer && mixer_internal::has_context() && _buffer_generation == mixer_internal::generation()) {
        ALuint b = _buffer;
        alDeleteBuffers(1, &b);
    }
    _buffer = 0;
}

} // namespace engine
