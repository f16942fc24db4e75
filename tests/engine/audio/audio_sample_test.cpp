/*
 * Writes sound files, loads them back and checks that AudioSample (decoded whole) and MusicStream
 * (opened for streaming) agree with the known input on length, and the sample on rate and level
 * too. A file that cannot be used has to yield null from both and fill in the error string.
 * Samples built from memory are covered without a file.
 */
#include "engine/audio/audio_sample.h"
#include "engine/audio/music_stream.h"

#include "tests/engine/audio/sound_files.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace {

using sound_files::Format;

struct DecodeCase {
    Format format;
    int frame_slack; // lossy encoders may pad; WAV and Vorbis are exact
};

class DecodeTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, FileDecodesWholeAndStreamsWithItsLength) {
    const DecodeCase c = GetParam();
    const int frames = 22050;
    std::string path = sound_files::write(std::string("decode_") + sound_files::extension(c.format), c.format,
                                          sound_files::sine(frames, 441.0, 0.5f));
    ASSERT_FALSE(path.empty());

    std::string error;
    auto sample = engine::AudioSample::load_file(path, &error);
    ASSERT_TRUE(sample) << error;
    EXPECT_EQ(sample->sample_rate(), 44100);
    EXPECT_EQ(sample->channels(), 1);
    EXPECT_NEAR(sample->frames(), frames, c.frame_slack);
    int peak = 0;
    for (int16_t v : sample->pcm())
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    // The tone peaks at half of full scale, 16383.5; the margin of about 1966 leaves room for
    // lossy coding.
    EXPECT_NEAR(peak, 0.5 * 32767, 0.06 * 32767);

    auto music = engine::MusicStream::open(path, &error);
    ASSERT_TRUE(music) << error;
    // For MP3 the slack is 1152 / 44100 = 0.026 s; the 1e-9 covers rounding when the slack is 0.
    EXPECT_NEAR(music->length_sec(), 0.5, c.frame_slack / 44100.0 + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Formats, DecodeTest,
                         testing::Values(DecodeCase{Format::WAV, 0}, DecodeCase{Format::OGG, 0},
                                         DecodeCase{Format::MP3, 1152}),
                         [](const auto& p) { return std::string(sound_files::extension(p.param.format)); });

TEST(SoundFileTest, BrokenFilesGiveNothingAndAReason) {
    std::string garbage = test_env::output_path("garbage.ogg");
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // the load. They open with the Ogg page marker, so it takes more than a look at the first four
    // bytes to reject them.
    std::ofstream(garbage) << "OggS but not really a stream at all";
    std::string empty_wav = sound_files::write("empty", Format::WAV, {});
    ASSERT_FALSE(empty_wav.empty());
    for (const std::string& path : {test_env::output_path("no_such_sound.wav"), garbage, empty_wav}) {
        std::string sample_error, music_error;
        EXPECT_FALSE(engine::AudioSample::load_file(path, &sample_error)) << path;
        EXPECT_FALSE(engine::MusicStream::open(path, &music_error)) << path;
        EXPECT_FALSE(sample_error.empty()) << path;
        EXPECT_FALSE(music_error.empty()) << path;
    }
}

TEST(SoundFileTest, MemorySampleKeepsItsPcm) {
    auto s = engine::AudioSample::from_pcm16({0, 32000, -32000, 5}, 22050);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->frames(), 4);
    EXPECT_DOUBLE_EQ(s->length_sec(), 4.0 / 22050);
    EXPECT_EQ(s->pcm()[1], 32000);
    // With a rate of 0 the length, frames / rate, has no value, so no sample is made.
    EXPECT_FALSE(engine::AudioSample::from_pcm16({1, 2}, 0));
}

} // namespace
