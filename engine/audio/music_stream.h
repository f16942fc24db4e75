#pragma once
// Music read from its file while it plays, a little ahead of the speakers, so a long track
// never sits decoded in memory.
#include "engine/audio/audio_stream.h"
#include "engine/audio/sound_decoder.h"

#include <memory>
#include <string>

namespace engine {

class MusicStream : public AudioStream {
public:
    /// Checks that `path` holds playable sound and reads its format; null with the reason in
    /// `error` when it is missing or broken.
    static std::shared_ptr<MusicStream> open(const std::string& path, std::string* error = nullptr);

    int sample_rate() const override { return _rate; }
    int channels() const override { return _channels; }
    int64_t frames() const override { return _frames; }
    /// A fresh decoder at the first frame, one per playing voice; null when the file went away.
    std::unique_ptr<SoundDecoder> open_decoder() const;

private:
    int _rate = 0;
    int _channels = 1;
    int64_t _frames = 0;
};

} // namespace engine
