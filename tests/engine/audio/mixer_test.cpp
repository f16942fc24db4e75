/*
 * Checks the mixer without a device: update(dt) moves playback on, render must output silence, and
 * bus volumes can be reached by name or index. Mixer state is static, so the fixture starts it
 * before and shuts it down after each test, and captures log lines in between.
 */
#include "engine/audio/audio_player.h"
#include "engine/audio/audio_sample.h"
#include "engine/audio/mixer.h"
#include "engine/audio/music_stream.h"
#include "engine/core/log.h"

#include "tests/engine/audio/sound_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Headless runs have no device: players must behave as if heard (playing, then finished on
// time by the frame clock) while nothing reaches a speaker.
class SilentMixerTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Mixer::init(true);
        // Installed after init, so log holds just what the test itself causes. The sink captures
        // this, so it must be replaced before the fixture dies.
        _old = engine::set_log_sink([this](std::string_view text, bool) { log.emplace_back(text); });
    }
    void TearDown() override {
        engine::set_log_sink(_old);
        engine::Mixer::shutdown();
    }
    std::vector<std::string> log;

private:
    engine::LogSink _old;
};

TEST_F(SilentMixerTest, PlayersKeepTimeWithoutADevice) {
    EXPECT_FALSE(engine::Mixer::has_device());
    engine::AudioPlayer one_shot, looped;
    one_shot.set_stream(engine::AudioSample::from_pcm16(std::vector<int16_t>(11025, 1000), 22050)); // 0.5 s
    // At pitch 2 the 0.5 s sound lasts 0.25 s, which falls between 14 frames (0.233 s) and 16
    // (0.267 s).
    one_shot.set_pitch(2.0f);
    auto music = engine::MusicStream::open(
        sound_files::write("silent_music", sound_files::Format::OGG, sound_files::sine(4410, 441.0, 0.5f)));
    ASSERT_TRUE(music);
    // 4410 frames last 0.1 s, so the loop passes its end twice in the 16 frames.
    music->loop = true;
    looped.set_stream(music);
    int finished = 0;
    one_shot.finished.connect(nullptr, [&] { ++finished; });
    one_shot.play();
    looped.play();

    for (int frame = 0; frame < 14; ++frame)
        engine::Mixer::update(1.0 / 60.0); // 0.233 s
    EXPECT_TRUE(one_shot.is_playing());
    for (int frame = 0; frame < 2; ++frame)
        engine::Mixer::update(1.0 / 60.0); // 0.267 s
    EXPECT_FALSE(one_shot.is_playing());
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(looped.is_playing());

    // Prefilled with 1 so that the test sees render write zeros and not merely leave the buffer
    // alone; 32 frames of two channels make 64 floats.
    std::vector<float> out(64, 1.0f);
    engine::Mixer::render(out.data(), 32);
    EXPECT_EQ(out, std::vector<float>(64, 0.0f));
}

TEST_F(SilentMixerTest, BusesAnswerByNameAndIndex) {
    EXPECT_EQ(engine::Mixer::bus_count(), 3);
    EXPECT_EQ(engine::Mixer::bus_index("Master"), engine::Mixer::MASTER);
    EXPECT_EQ(engine::Mixer::bus_name(engine::Mixer::bus_index("SFX")), "SFX");
    EXPECT_EQ(engine::Mixer::bus_index("Voice"), -1);

    EXPECT_TRUE(engine::Mixer::set_bus_volume_db("Music", -12.0f));
    EXPECT_EQ(engine::Mixer::bus_volume_db(engine::Mixer::bus_index("Music")), -12.0f);
    EXPECT_FLOAT_EQ(engine::Mixer::gain_for("Music", 0.0f), std::pow(10.0f, -12.0f / 20.0f));

    EXPECT_FALSE(engine::Mixer::set_bus_volume_db("Voice", -3.0f));
    EXPECT_FALSE(engine::Mixer::set_bus_volume_db("Voice", -3.0f));
    EXPECT_EQ(engine::Mixer::bus_volume_db("Voice"), 0.0f);
    EXPECT_EQ(log.size(), 1u); // an unknown bus is reported once

    // TearDown calls shutdown again, so a second call in a row has to work.
    engine::Mixer::shutdown(); // a new start hears every bus at 0 dB again
    EXPECT_EQ(engine::Mixer::bus_volume_db("Music"), 0.0f);
}

} // namespace
