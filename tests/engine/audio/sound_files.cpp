/*
 * Writes mono test sounds with libsndfile and generates the sine that fills many of them.
 */
#include "tests/engine/audio/sound_files.h"

#include "tests/support/test_env.h"

#include <sndfile.h>

#include <cmath>

namespace sound_files {

const char* extension(Format f) {
    switch (f) {
    case Format::WAV:
        return "wav";
    case Format::OGG:
        return "ogg";
    case Format::MP3:
        return "mp3";
    }
    return "";
}

std::string write(const std::string& name, Format format, const std::vector<float>& samples, int rate) {
    std::string path = test_env::output_path(name + "." + extension(format));
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    switch (format) {
    case Format::WAV:
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        break;
    case Format::OGG:
        info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
        break;
    case Format::MP3:
        info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
        break;
    }
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f) return {};
    // With one channel a frame is a single sample, so the vector's size is the frame count.
    sf_count_t n = static_cast<sf_count_t>(samples.size());
    // An empty vector passes, as 0 frames written equals 0 asked for, and leaves a file with no
    // audio.
    bool ok = sf_writef_float(f, samples.data(), n) == n;
    // sf_close comes first in the condition, so the file is closed even after a short write.
    if (sf_close(f) != 0 || !ok) return {};
    return path;
}

std::vector<float> sine(int frames, double hz, float amplitude, int rate) {
    std::vector<float> out(static_cast<size_t>(frames));
    // Phase starts at 0; 441 Hz at 44100 first peaks at i = 25.
    for (int i = 0; i < frames; ++i)
        out[static_cast<size_t>(i)] = amplitude * static_cast<float>(std::sin(2.0 * M_PI * hz * i / rate));
    return out;
}

} // namespace sound_files
