/*
 * Wraps a libsndfile handle: open checks the format and hands over the handle, read and rewind
 * move its position, and the destructor closes it.
 */
#include "engine/audio/sound_decoder.h"

#include <sndfile.h>

namespace engine {

std::unique_ptr<SoundDecoder> SoundDecoder::open(const std::string& path, std::string* error) {
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (!f) {
        // With no handle to ask, null makes libsndfile report its latest open error.
        if (error) *error = sf_strerror(nullptr);
        return nullptr;
    }
    if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0) {
        if (error)
            *error = "has " + std::to_string(info.channels) + " channels at " +
                     std::to_string(info.samplerate) + " Hz; only mono and stereo sound plays";
        // No SoundDecoder owns the handle yet, so this path must close it itself.
        sf_close(f);
        return nullptr;
    }
    // Float sources (Vorbis, MP3, float WAV) are clipped rather than wrapped when they overshoot.
    sf_command(f, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    std::unique_ptr<SoundDecoder> d(new SoundDecoder());
    d->_file = f;
    d->_rate = info.samplerate;
    d->_channels = info.channels;
    d->_frames = info.frames;
    return d;
}

SoundDecoder::~SoundDecoder() {
    if (_file) sf_close(static_cast<SNDFILE*>(_file));
}

int64_t SoundDecoder::read(int16_t* out, int64_t max_frames) {
    if (max_frames <= 0) return 0;
    // Counts frames, not samples: 8192 stereo frames write 16384 values to out.
    sf_count_t n = sf_readf_short(static_cast<SNDFILE*>(_file), out, max_frames);
    return n > 0 ? n : 0;
}

bool SoundDecoder::rewind() {
    return sf_seek(static_cast<SNDFILE*>(_file), 0, SEEK_SET) == 0;
}

} // namespace engine
