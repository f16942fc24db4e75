/*
 * Runs the sound and music services on the engine's real players against a small data folder built
 * from fixtures. The fixture points the global data root at that folder and resets both services
 * before each case; the cases then boot a service on the host node and check it through the
 * mixer's bus volumes or rendered audio. Services, mixer and data root are process-wide, so
 * teardown puts them back.
 */
#include "src/audio/audio_backend.h"
#include "src/audio/music.h"
#include "src/audio/sfx.h"

#include "engine/audio/audio_player.h"
#include "engine/audio/mixer.h"
#include "engine/core/node.h"
#include "engine/resource/resources.h"
#include "tests/support/audio_render.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace game {
namespace {

namespace fs = std::filesystem;

// The services on the engine's own players, with a data folder laid out as the game's.
class AudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per case: CTest runs cases side by side.
        root = fs::path(test_env::output_path(
            std::string("audio_data_") + ::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A folder left by an aborted run must go first, because the copies below fail on files
        // that already exist.
        fs::remove_all(root);
        fs::create_directories(root / "assets/audio/bgm");
        fs::copy(test_env::fixture_path("audio/sfx"), root / "assets/audio/sfx");
        fs::copy_file(test_env::fixture_path("audio/bgm/ch1.ogg"), root / "assets/audio/bgm/ch1.ogg");
        saved_root = engine::Resources::global().data_root();
        engine::Resources::global().set_data_root(root.string());
        set_audio_backend(nullptr);
        Sfx::reset();
        Music::reset();
        host = std::make_unique<engine::Node>("Host");
    }
    // The host node goes before the services are reset, and the data root is restored before its
    // folder is deleted.
    void TearDown() override {
        host.reset();
        Sfx::reset();
        Music::reset();
        engine::Mixer::set_bus_volume_db("SFX", 0.0f);
        engine::Mixer::set_bus_volume_db("Music", 0.0f);
        engine::Resources::global().set_data_root(saved_root);
        fs::remove_all(root);
    }
    fs::path root;
    std::string saved_root;
    std::unique_ptr<engine::Node> host;
};

TEST_F(AudioBackendTest, SoundFilesComeFromTheDataFolder) {
    Sfx::boot(host.get());
    ASSERT_TRUE(Sfx::sound("crack"));
    EXPECT_EQ(Sfx::sound("crack")->frames(), 441);
    EXPECT_TRUE(Sfx::has_sound("water"));
    EXPECT_FALSE(Sfx::has_sound("broken"));
    Sfx::set_bus_db(-12.0f);
    EXPECT_EQ(engine::Mixer::bus_volume_db("SFX"), -12.0f);
}

TEST_F(AudioBackendTest, MusicLoopsItsTrackAndFadesIn) {
    audio_test::LoopbackMixer mixer;
    if (!mixer.ok()) GTEST_SKIP() << "no loopback device";
    Music::boot(host.get());
    auto* player = dynamic_cast<engine::AudioPlayer*>(host->find_child("MusicRoot"));
    ASSERT_TRUE(player);
    EXPECT_EQ(player->bus(), "Music");

    // SetUp copies ch1 alone, so ch2 has no file and play_track must report false.
    EXPECT_FALSE(Music::play_track("ch2")) << "no file";
    ASSERT_TRUE(Music::play_track("ch1"));
    // Rendered before the first tick, so this is the level at which the fade starts. The 60 ticks
    // that follow add up to one second, enough to finish it.
    const float quiet = mixer.render(0.1).peak();
    for (int i = 0; i < 60; ++i)
        Music::tick(1.0 / 60.0);
    const float full = mixer.render(0.1).peak();
    EXPECT_GT(quiet, 0.0f);
    // -34 dB is a ratio of 10^(-1.7), about 0.020, so the tolerance accepts roughly 0.016 to
    // 0.024.
    EXPECT_NEAR(quiet / full, std::pow(10.0f, -34.0f / 20.0f), 0.004f);

    // The half-second track keeps sounding well past its length.
    const audio_test::Mix later = mixer.render(1.2);
    EXPECT_GT(later.peak(1.0), 0.5f * full);

    Music::set_music_db(-6.0f);
    EXPECT_EQ(engine::Mixer::bus_volume_db("Music"), -6.0f);
    EXPECT_EQ(player->volume_db(), -6.0f);

    Music::stop();
    // This short render is thrown away, so the silence check starts 50 ms after the stop.
    mixer.render(0.05);
    EXPECT_LT(mixer.render(0.1).peak(), 1e-6f);
}

} // namespace
} // namespace game
