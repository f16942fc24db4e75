/*
 * Plays sounds through an OpenAL loopback device and measures the rendered mix, so a test judges
 * what would be heard and not just the player's flags. The fixture opens a mixer, then a test sets
 * a stream, calls play and pulls audio with render, which stands in for passing time. Renders
 * follow one another, so a sound ends only once enough has been rendered. Expected levels and
 * times come from arithmetic on generated tones and saws.
 */
#include "engine/audio/audio_player.h"
#include "engine/audio/audio_sample.h"
#include "engine/audio/mixer.h"
#include "engine/audio/music_stream.h"
#include "engine/core/scene_tree.h"

#include "tests/engine/audio/sound_files.h"
#include "tests/support/audio_render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using sound_files::Format;
constexpr int RATE = 44100;

// Sine of 441 Hz, which at RATE is exactly 100 frames a period, held as 16-bit PCM. tone(0.5)
// gives 22050 frames with a peak near 16383.
std::shared_ptr<engine::AudioSample> tone(double seconds, float amplitude = 0.5f) {
    std::vector<int16_t> pcm(static_cast<size_t>(seconds * RATE));
    for (size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<int16_t>(amplitude * 32767.0 * std::sin(2.0 * M_PI * 441.0 * i / RATE));
    return engine::AudioSample::from_pcm16(std::move(pcm), RATE);
}

class LoopbackTest : public testing::Test {
protected:
    void SetUp() override {
        mixer = std::make_unique<audio_test::LoopbackMixer>(RATE);
        if (!mixer->ok()) GTEST_SKIP() << "OpenAL has no loopback device";
    }
    // Runs after the test body's locals are gone, so players declared there are destroyed while
    // the mixer still exists.
    void TearDown() override { mixer.reset(); }
    std::unique_ptr<audio_test::LoopbackMixer> mixer;
};

// heard_sec is the 0.5 s tone divided by the pitch: 0.5 / 2.0 = 0.25 s and 0.5 / 0.5 = 1.0 s.
struct PitchCase {
    float pitch;
    double heard_sec;
};

class PitchTest : public LoopbackTest, public testing::WithParamInterface<PitchCase> {};

TEST_P(PitchTest, SampleLastsItsLengthOverPitchThenFinishesOnce) {
    engine::AudioPlayer player;
    player.set_stream(tone(0.5));
    player.set_pitch(GetParam().pitch);
    int finished = 0;
    player.finished.connect(nullptr, [&] { ++finished; });
    player.play();
    EXPECT_TRUE(player.is_playing());

    // Longer than the slowest case (1.0 s), so the sound ends inside the render and a second
    // finished signal would be counted too.
    audio_test::Mix mix = mixer->render(1.5);
    EXPECT_NEAR(mix.first_audible_sec(), 0.0, 0.002);
    EXPECT_NEAR(mix.last_audible_sec(), GetParam().heard_sec, 0.005);
    EXPECT_FALSE(player.is_playing());
    EXPECT_EQ(finished, 1);
}

INSTANTIATE_TEST_SUITE_P(Pitches, PitchTest,
                         testing::Values(PitchCase{1.0f, 0.5}, PitchCase{2.0f, 0.25}, PitchCase{0.5f, 1.0}));

struct BusCase {
    const char* name;
    const char* player_bus;
    const char* bus;
    float bus_db;
    float expected_ratio; // peak against the same sound with every bus at 0 dB
};

class BusTest : public LoopbackTest, public testing::WithParamInterface<BusCase> {};

TEST_P(BusTest, BusVolumeScalesWhatIsHeard) {
    const BusCase c = GetParam();
    engine::AudioPlayer player;
    player.set_stream(tone(0.2));
    player.set_bus(c.player_bus);
    player.play();
    // 0.3 s outlasts the 0.2 s tone, so the first sound is over before the volume changes.
    // Dividing by this level later cancels any constant gain in the mix.
    const float reference = mixer->render(0.3).peak();
    ASSERT_GT(reference, 0.1f);

    ASSERT_TRUE(engine::Mixer::set_bus_volume_db(c.bus, c.bus_db));
    EXPECT_EQ(engine::Mixer::bus_volume_db(c.bus), c.bus_db);
    player.play();
    const float peak = mixer->render(0.3).peak();
    // Silence is compared exactly, since the 0.01 tolerance below would let a faint leak through.
    if (c.expected_ratio == 0.0f) {
        EXPECT_EQ(peak, 0.0f);
    } else {
        EXPECT_NEAR(peak / reference, c.expected_ratio, 0.01f);
    }
}

// Gain is 10^(dB / 20), so minus infinity gives 0, -6.0206 dB gives 0.5 and 6.0206 dB gives 2.
constexpr float NEG_INF = -std::numeric_limits<float>::infinity();
INSTANTIATE_TEST_SUITE_P(Buses, BusTest,
                         testing::Values(BusCase{"SfxMuted", "SFX", "SFX", NEG_INF, 0.0f},
                                         BusCase{"MasterMutesAll", "Music", "Master", NEG_INF, 0.0f},
                                         BusCase{"SfxHalved", "SFX", "SFX", -6.0206f, 0.5f},
                                         BusCase{"SfxDoubled", "SFX", "SFX", 6.0206f, 2.0f},
                                         BusCase{"OtherBusUntouched", "Music", "SFX", NEG_INF, 1.0f},
                                         BusCase{"UnknownBusPlaysOnMaster", "Nowhere", "Master", -6.0206f,
                                                 0.5f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(LoopbackTest, VolumeAndStopActMidSound) {
    engine::AudioPlayer player;
    player.set_stream(tone(1.0));
    player.play();
    const float loud = mixer->render(0.2).peak();
    player.set_volume_db(-20.0f);
    const float quiet = mixer->render(0.2).peak(0.05); // past the gain ramp
    EXPECT_NEAR(quiet / loud, 0.1f, 0.01f);
    // Only 0.4 s of the 1.0 s tone has been rendered, so the silence that follows comes from stop
    // and not from the tone's end.
    player.stop();
    EXPECT_FALSE(player.is_playing());
    EXPECT_LT(mixer->render(0.2).peak(0.05), 1e-6f);
}

// A looping sound must come back to its first frame right after its last: the rendered mix
// has to equal the decoded frames repeated, sample for sample, across every seam.
struct LoopCase {
    const char* name;
    bool streamed;
    int frames; // shorter and longer than one streaming chunk
};

class LoopTest : public LoopbackTest, public testing::WithParamInterface<LoopCase> {};

TEST_P(LoopTest, LoopRepeatsSampleExactWithNoGap) {
    const LoopCase c = GetParam();
    // The saw climbs by 1 / frames per frame and falls by nearly 1 at the seam. With 3001 frames
    // it goes from 0.4997 back to -0.5, so one frame lost or repeated there puts the drop in the
    // wrong place and gives an error far above the limit.
    std::vector<float> saw(static_cast<size_t>(c.frames));
    for (int i = 0; i < c.frames; ++i)
        saw[static_cast<size_t>(i)] = -0.5f + static_cast<float>(i) / c.frames;
    std::string path = sound_files::write(std::string("loop_") + c.name, Format::WAV, saw);
    ASSERT_FALSE(path.empty());
    auto decoded = engine::AudioSample::load_file(path);
    ASSERT_TRUE(decoded);
    std::shared_ptr<engine::AudioStream> stream = decoded;
    if (c.streamed) stream = engine::MusicStream::open(path);
    ASSERT_TRUE(stream);
    stream->loop = true;

    engine::AudioPlayer player;
    player.set_stream(stream);
    player.play();
    // 2.0 s is 88200 frames, which crosses 29 seams at 3001 frames a loop and 4 at 20011.
    audio_test::Mix mix = mixer->render(2.0);
    EXPECT_TRUE(player.is_playing());

    const std::vector<int16_t>& pcm = decoded->pcm();
    // The gain is read from one frame, where the saw must not be zero: frame 1000 is about -0.167
    // with 3001 frames and -0.45 with 20011.
    const size_t probe = 1000;
    const double gain = mix.left[probe] / (pcm[probe] / 32768.0);
    // Without this a silent mix would pass, since a gain of 0 makes every expected value 0 as
    // well.
    ASSERT_GT(gain, 0.1);
    size_t worst = 0;
    double worst_err = 0.0;
    for (size_t i = 0; i < mix.left.size(); ++i) {
        double err = std::fabs(mix.left[i] - gain * pcm[i % pcm.size()] / 32768.0);
        if (err > worst_err) {
            worst_err = err;
            worst = i;
        }
    }
    EXPECT_LT(worst_err, 1e-3) << "at frame " << worst << " (loop " << worst / pcm.size() << ")";
}

INSTANTIATE_TEST_SUITE_P(Loops, LoopTest,
                         testing::Values(LoopCase{"sample", false, 3001},
                                         LoopCase{"short_stream", true, 3001},
                                         LoopCase{"long_stream", true, 20011}),
                         [](const auto& p) { return std::string(p.param.name); });

class CompressedLoopTest : public LoopbackTest, public testing::WithParamInterface<Format> {};

TEST_P(CompressedLoopTest, MusicLoopsWithNoGap) {
    // 441 Hz at 44.1 kHz is 100 frames a period; 220 periods make a seamless loop.
    std::string path = sound_files::write(std::string("loop_music_") + sound_files::extension(GetParam()),
                                          GetParam(), sound_files::sine(22000, 441.0, 0.5f));
    auto music = engine::MusicStream::open(path);
    ASSERT_TRUE(music);
    music->loop = true;
    engine::AudioPlayer player;
    player.set_stream(music);
    player.set_bus("Music");
    player.play();
    audio_test::Mix mix = mixer->render(1.6);
    // Measured inside the first pass, which lasts 22000 / 44100 = 0.499 s, so no seam affects the
    // level the windows are held to.
    const float steady = mix.rms(0.1, 0.4);
    ASSERT_GT(steady, 0.1f);
    // Any gap or click at the three seams shows in a 5 ms window (half a period is 1.1 ms).
    for (double t = 0.0; t + 0.005 < 1.6; t += 0.0025)
        ASSERT_NEAR(mix.rms(t, t + 0.005) / steady, 1.0f, 0.05f) << "at " << t << " s";
}

INSTANTIATE_TEST_SUITE_P(Formats, CompressedLoopTest, testing::Values(Format::OGG, Format::MP3),
                         [](const auto& p) { return std::string(sound_files::extension(p.param)); });

TEST_F(LoopbackTest, PausedTreeStillPlaysAndLeavingTheTreeStops) {
    engine::SceneTree tree;
    auto* player = tree.root()->add_child(std::make_unique<engine::AudioPlayer>());
    player->set_stream(tone(0.3));
    int finished = 0;
    player->finished.connect(player, [&] { ++finished; });
    tree.set_paused(true); // a menu is open; its button sounds must still be heard
    player->play();
    tree.advance(1.0 / 60.0);
    EXPECT_GT(mixer->render(0.5).peak(), 0.1f);
    EXPECT_EQ(finished, 1);

    player->play();
    std::unique_ptr<engine::Node> removed = tree.root()->remove_child(player);
    EXPECT_FALSE(player->is_playing());
    EXPECT_LT(mixer->render(0.2).peak(0.05), 1e-6f);
}

TEST_F(LoopbackTest, FinishedHandlerMayDestroyThePlayer) {
    auto player = std::make_unique<engine::AudioPlayer>();
    auto other = std::make_unique<engine::AudioPlayer>();
    auto sound = tone(0.05);
    player->set_stream(sound);
    other->set_stream(sound);
    // The handler destroys the player whose signal is still calling it, and also a second one that
    // started with the same sound and so is due to end at about the same time.
    player->finished.connect(nullptr, [&] {
        player.reset();
        other.reset();
    });
    player->play();
    other->play();
    mixer->render(0.2);
    EXPECT_FALSE(player);
}

TEST_F(LoopbackTest, SoundMadeOnAClosedDeviceLeavesTheNextDeviceAlone) {
    auto old_sound = tone(0.2);
    auto old_player = std::make_unique<engine::AudioPlayer>();
    old_player->set_stream(old_sound);
    old_player->play();
    // Stops halfway through the 0.2 s sound, so is_playing turning false below is due to the
    // device going.
    ASSERT_GT(mixer->render(0.1).peak(), 0.1f);

    mixer.reset(); // the device goes while the sound and its player live on
    EXPECT_FALSE(old_player->is_playing());
    mixer = std::make_unique<audio_test::LoopbackMixer>(RATE);
    ASSERT_TRUE(mixer->ok());

    // The new sound starts before the old objects are freed, so if freeing them hit a name now in
    // use, the render below would lose its sound.
    engine::AudioPlayer player;
    player.set_stream(tone(0.3));
    player.play();
    old_sound.reset(); // freeing the old buffer must not touch the new device's names
    old_player.reset();
    EXPECT_GT(mixer->render(0.2).peak(0.1), 0.1f);
    EXPECT_TRUE(player.is_playing());
}

} // namespace
