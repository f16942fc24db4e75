/*
 * Vets a music file once and keeps its path and format; open_decoder reopens the file on each
 * call.
 */
#include "engine/audio/music_stream.h"

namespace engine {

std::shared_ptr<MusicStream> MusicStream::open(const std::string& path, std::string* error) {
    auto dec = SoundDecoder::open(path, error);
    if (!dec) return nullptr;
    int16_t probe[4];
    // One frame is really decoded, since a header can promise sound that will not read.
    if (dec->frames() <= 0 || dec->read(probe, 1) == 0) {
        if (error) *error = "holds no sound";
        return nullptr;
    }
    auto s = std::make_shared<MusicStream>();
    s->_path = path;
    s->_rate = dec->sample_rate();
    s->_channels = dec->channels();
    s->_frames = dec->frames();
    return s;
}

std::unique_ptr<SoundDecoder> MusicStream::open_decoder() const {
    return SoundDecoder::open(_path, nullptr);
}

} // namespace engine
