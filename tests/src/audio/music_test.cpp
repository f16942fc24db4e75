#include "src/audio/music.h"

#include "tests/src/audio/fake_audio_backend.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace game {
namespace {

using testing::FakeAudioBackend;
using testing::FakeVoiceState;

// A power-of-two frame, so fade times end on an exact frame.
constexpr double FRAME = 1.0 / 64.0;

class MusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        Music::reset();
        // Track files only need to exist (one folder per case: CTest runs cases side by side): the stand-in
        // backend plays silence for them.
        bgm = std::filesystem::path(test_env::output_path(
            std::string("music_bgm_") + ::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Files left by an earlier run could make a track exist that a case expects to be absent.
        std::filesystem::remove_all(bgm);
        std::filesystem::create_directories(bgm);
        // "title" exists in both formats and "escape" only as mp3, which gives the lookup a choice
        // and a fallback; "ch3" is left out so that asking for it finds no file.
        for (const char* name :
             {"title.ogg", "title.mp3", "ch1.ogg", "ch2.ogg", "escape.mp3", "boss_cook.ogg"})
            std::ofstream(bgm / name) << "x";
        auto backend = std::make_unique<FakeAudioBackend>();
        // Must be taken before the move below, which leaves `backend` empty.
        fake = backend.get();
        fake->mounts["assets/audio/bgm/"] = bgm;
        // The file is on disk, so its path is found and only the load fails.
        fake->broken.insert("assets/audio/bgm/boss_cook.ogg");
        set_audio_backend(std::move(backend));
    }
    void TearDown() override {
        Music::reset();
        set_audio_backend(nullptr);
        std::filesystem::remove_all(bgm);
    }
    // The newest voice. Freed voices stay in the list, so after a second boot this is the new
    // player. Needs a boot first: back() on an empty vector is undefined.
    FakeVoiceState& player() { return *fake->voices.back(); }
    // Rounds to whole frames: run(0.25) is exactly 16 ticks, while run(0.1) is 6.4 frames and
    // gives 6 ticks, 0.09375 s.
    void run(double seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / FRAME)); i < n; ++i)
            Music::tick(FRAME);
    }
    std::filesystem::path bgm;
    FakeAudioBackend* fake = nullptr;
};

TEST_F(MusicTest, TrackFilesPreferOgg) {
    EXPECT_EQ(Music::track_path("title"), "assets/audio/bgm/title.ogg");
    EXPECT_EQ(Music::track_path("escape"), "assets/audio/bgm/escape.mp3");
    EXPECT_EQ(Music::track_path("ch3"), "");
    EXPECT_EQ(Music::track_path(""), "");
}

TEST_F(MusicTest, BootMakesOnePlayerOnTheMusicBus) {
    Music::boot(nullptr);
    ASSERT_EQ(fake->voices.size(), 1u);
    EXPECT_EQ(player().name, "MusicRoot");
    EXPECT_EQ(player().bus, "Music");
    EXPECT_EQ(player().volume_db, 0.0f);
    EXPECT_EQ(fake->bus_db.at("Music"), 0.0f);
}

TEST_F(MusicTest, FirstTrackFadesInAndRepeatingItChangesNothing) {
    Music::boot(nullptr);
    EXPECT_TRUE(Music::play_track("ch1"));
    EXPECT_TRUE(player().playing);
    EXPECT_TRUE(player().stream->loop);
    EXPECT_EQ(player().volume_db, -34.0f);
    EXPECT_FALSE(Music::play_track("ch1"));
    EXPECT_EQ(player().plays, 1);

    // The climb is 34 dB in 0.8 s, or 42.5 dB per second: at 0.25 s, -34 + 10.625 = -23.375. The
    // points from 1.0 s on check that the volume then holds.
    struct Point {
        double at;
        float db;
    } points[] = {{0.25, -23.375f}, {0.5, -12.75f}, {0.75, -2.125f}, {1.0, 0.0f}, {1.5, 0.0f}};
    double t = 0.0;
    for (const Point& p : points) {
        // The table holds absolute times, so only the gap since the last point is run.
        run(p.at - t);
        t = p.at;
        EXPECT_NEAR(player().volume_db, p.db, 0.01f) << p.at;
    }
}

TEST_F(MusicTest, ChangeFadesOutThenInFromTheNextFrame) {
    Music::boot(nullptr);
    Music::set_music_db(-10.0f);
    Music::play_track("ch1");
    run(1.0);
    ASSERT_EQ(player().volume_db, -10.0f);

    EXPECT_TRUE(Music::play_track("ch2"));
    EXPECT_EQ(Music::pending(), "ch2");
    run(0.25);
    EXPECT_NEAR(player().volume_db, -24.0f, 0.01f) << "halfway from rest to -38";
    EXPECT_EQ(Music::current(), "ch1");
    run(0.25);
    EXPECT_EQ(Music::current(), "ch2");
    EXPECT_EQ(player().volume_db, -34.0f) << "the frame that ends the fade-out only starts the new track";
    EXPECT_EQ(player().plays, 2);
    run(0.5);
    // 24 dB lie between -34 and -10; 0.5 s of the 0.8 s covers 15 of them.
    EXPECT_NEAR(player().volume_db, -19.0f, 0.01f);
    run(0.5);
    EXPECT_NEAR(player().volume_db, -10.0f, 0.01f);
}

TEST_F(MusicTest, RequestsDuringAFadeOut) {
    Music::boot(nullptr);
    Music::play_track("ch1");
    run(1.0);
    Music::play_track("ch2");
    run(0.25);
    // A newer request restarts the fade-out; the one it replaces never plays.
    EXPECT_TRUE(Music::play_track("escape"));
    // Half a second has now passed since "ch2" was asked for, so without the restart its fade-out
    // would end here. Instead the second fade-out is halfway from 0 to -38.
    run(0.25);
    EXPECT_EQ(Music::current(), "ch1");
    EXPECT_NEAR(player().volume_db, -19.0f, 0.01f);
    run(0.25);
    EXPECT_EQ(Music::current(), "escape");
    // One start for "ch1" and one for "escape"; "ch2" would have made it three.
    EXPECT_EQ(player().plays, 2);

    // Asking for the current track while a change is pending starts it over and drops the change.
    run(1.0);
    Music::play_track("title");
    run(0.1);
    EXPECT_TRUE(Music::play_track("escape"));
    EXPECT_EQ(Music::pending(), "");
    EXPECT_EQ(player().plays, 3);
    EXPECT_EQ(player().volume_db, -34.0f);
    run(1.0);
    EXPECT_EQ(Music::current(), "escape");
}

TEST_F(MusicTest, FadeOutDuringAFadeInStartsFromRest) {
    Music::boot(nullptr);
    Music::play_track("ch1");
    run(0.2);
    // 13 ticks bring the fade-in to about -25.4 dB, far enough below rest that a fade-out starting
    // there could not be mistaken for the value checked next.
    ASSERT_LT(player().volume_db, -20.0f);
    Music::play_track("ch2");
    // A tenth of the 0.5 s fade-out: a tenth of 38 dB below the resting 0.
    Music::tick(0.05);
    EXPECT_NEAR(player().volume_db, -3.8f, 0.01f) << "jumps up to where the fade-out begins";
}

TEST_F(MusicTest, MissingBrokenOrNoPlayerChangesNothing) {
    EXPECT_FALSE(Music::play_track("ch1")) << "no player before boot";
    Music::boot(nullptr);
    Music::play_track("ch1");
    run(1.0);
    // With no file the request is refused at once and "ch1" keeps its volume; "boss_cook" below is
    // accepted and fails only when its turn comes.
    EXPECT_FALSE(Music::play_track("ch3"));
    EXPECT_EQ(Music::pending(), "");
    EXPECT_EQ(player().volume_db, 0.0f);

    // A file that does not load: after the fade-out the player stays silent.
    EXPECT_TRUE(Music::play_track("boss_cook"));
    run(0.6);
    EXPECT_FALSE(player().playing);
    EXPECT_EQ(Music::pending(), "");
    EXPECT_TRUE(Music::play_track("ch2")) << "a silent player starts at once";
    EXPECT_TRUE(player().playing);

    // The scene that owned the player is gone.
    fake->free_all_voices();
    EXPECT_FALSE(Music::play_track("title"));
    Music::set_ducked(true);
    Music::set_music_db(-3.0f);
    run(0.5);
    EXPECT_EQ(fake->bus_db.at("Music"), -3.0f) << "the level still reaches the bus";
}

TEST_F(MusicTest, LevelAndDuck) {
    // The level is held to -40..6 dB. The last case puts it back to 0, which the volumes after
    // boot rely on.
    struct Case {
        float db, stored;
    } cases[] = {{-55.0f, -40.0f}, {9.0f, 6.0f}, {0.0f, 0.0f}};
    for (const Case& c : cases) {
        Music::set_music_db(c.db);
        EXPECT_EQ(Music::music_db(), c.stored);
        EXPECT_EQ(fake->bus_db.at("Music"), c.stored);
    }
    Music::boot(nullptr);
    Music::play_track("ch1");
    run(1.0);
    Music::set_ducked(true);
    EXPECT_EQ(player().volume_db, -6.0f);
    Music::set_ducked(false);
    EXPECT_EQ(player().volume_db, 0.0f);
    Music::set_music_db(-10.0f);
    EXPECT_EQ(player().volume_db, -10.0f);

    // During a fade the new resting volume becomes the target from the next tick.
    Music::play_track("ch2");
    // Uses up the fade-out, so "ch2" has just started at -34 and the duck arrives before its first
    // fade-in step.
    run(0.5);
    Music::set_ducked(true);
    EXPECT_EQ(player().volume_db, -34.0f);
    run(1.0);
    // The -10 dB level with the 6 dB duck on top.
    EXPECT_NEAR(player().volume_db, -16.0f, 0.01f);
    EXPECT_TRUE(Music::ducked());
}

TEST_F(MusicTest, BootRestartsTheRememberedTrackAndStopForgetsIt) {
    Music::boot(nullptr);
    Music::play_track("ch2");
    run(1.0);
    fake->free_all_voices();
    run(0.1);

    Music::boot(nullptr);
    ASSERT_EQ(fake->voices.size(), 2u);
    EXPECT_TRUE(player().playing);
    EXPECT_EQ(player().volume_db, -34.0f);
    EXPECT_EQ(Music::current(), "ch2");

    Music::stop();
    EXPECT_FALSE(player().playing);
    EXPECT_EQ(Music::current(), "");
    Music::boot(nullptr);
    EXPECT_FALSE(player().playing);
}

} // namespace
} // namespace game
