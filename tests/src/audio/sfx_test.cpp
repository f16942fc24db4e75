#include "src/audio/sfx.h"

#include "tests/src/audio/fake_audio_backend.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using testing::FakeAudioBackend;

class SfxTest : public ::testing::Test {
protected:
    void SetUp() override {
        Sfx::reset();
        auto backend = std::make_unique<FakeAudioBackend>();
        // Taken before the move below empties `backend`; the cases reach the recorded voices, bus
        // levels and clock through it.
        fake = backend.get();
        set_audio_backend(std::move(backend));
    }
    void TearDown() override {
        Sfx::reset();
        set_audio_backend(nullptr);
    }
    // The voice that played last: the one whose play count went up.
    int voice_of_next_play(std::string_view name, float pitch = 1.0f, float vol_db = 0.0f) {
        std::vector<int> before;
        for (auto& v : fake->voices)
            before.push_back(v->plays);
        // Finds the voice by comparing play counts before and after, since play() is not asked
        // which one it took. -1 means that no count changed.
        Sfx::play(name, pitch, vol_db);
        for (std::size_t i = 0; i < fake->voices.size(); ++i)
            if (fake->voices[i]->plays != before[i]) return static_cast<int>(i);
        return -1;
    }
    FakeAudioBackend* fake = nullptr;
};

TEST_F(SfxTest, SilentBeforeBoot) {
    Sfx::play("crack");
    Sfx::play_throttled("crack", 0.1);
    EXPECT_TRUE(fake->voices.empty());
    // The name is a built-in one, but sounds come into being at boot.
    EXPECT_FALSE(Sfx::has_sound("crack"));
}

TEST_F(SfxTest, BootMakesSixVoicesAndTheSounds) {
    Sfx::boot(nullptr);
    EXPECT_EQ(fake->groups, (std::vector<std::string>{"SfxRoot"}));
    // Stops here on a wrong count, as later checks would mislead.
    ASSERT_EQ(fake->voices.size(), 6u);
    for (auto& v : fake->voices) {
        EXPECT_EQ(v->bus, "SFX");
        EXPECT_EQ(v->volume_db, -7.0f);
    }
    EXPECT_EQ(fake->samples_made, 17);
    for (const char* name : {"caramel", "tea", "vine", "void", "explode", "crack", "chain", "boss", "hurt",
                             "die", "pick", "win", "splash_r", "splash_y", "splash_b", "page", "mist"})
        EXPECT_TRUE(Sfx::has_sound(name)) << name;
    EXPECT_FALSE(Sfx::has_sound("throw")) << "file-only sounds wait for their files";
    EXPECT_EQ(fake->bus_db.at("SFX"), 0.0f);
}

TEST_F(SfxTest, VoicesTakeTurnsAndTheSeventhCutsTheFirst) {
    Sfx::boot(nullptr);
    std::vector<int> order;
    // Six plays use voices 0 to 5 and the seventh wraps to 0; its different sound shows that voice
    // 0 was really given a new stream.
    for (int i = 0; i < 7; ++i)
        order.push_back(voice_of_next_play(i == 6 ? "win" : "crack"));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 0}));
    EXPECT_EQ(fake->voices[0]->stream, Sfx::sound("win"));
    EXPECT_EQ(fake->voices[1]->stream, Sfx::sound("crack"));
    EXPECT_TRUE(fake->voices[1]->playing);

    // An unknown name touches no voice and keeps the turn.
    EXPECT_EQ(voice_of_next_play("enemy_hit"), -1);
    EXPECT_EQ(voice_of_next_play("pick"), 1);
}

TEST_F(SfxTest, PitchIsClampedAndVolumeAddsToTheBase) {
    Sfx::boot(nullptr);
    // Pitch is held to 0.4..3, while volume is simply added to the -7 dB base: -4 gives -11, and
    // +20 gives 13 with no ceiling applied.
    struct Case {
        float pitch, vol_db, want_pitch, want_db;
    } cases[] = {{4.0f, 0.0f, 3.0f, -7.0f},
                 {0.1f, -4.0f, 0.4f, -11.0f},
                 {1.2f, 3.0f, 1.2f, -4.0f},
                 {1.0f, 20.0f, 1.0f, 13.0f}};
    for (const Case& c : cases) {
        const int v = voice_of_next_play("chain", c.pitch, c.vol_db);
        ASSERT_GE(v, 0);
        EXPECT_EQ(fake->voices[static_cast<std::size_t>(v)]->pitch, c.want_pitch);
        EXPECT_EQ(fake->voices[static_cast<std::size_t>(v)]->volume_db, c.want_db);
    }
}

TEST_F(SfxTest, ThrottleCountsPerNameOnTheClock) {
    Sfx::boot(nullptr);
    // Sums over the voices, because successive plays land on different ones.
    auto plays = [this] {
        int total = 0;
        for (auto& v : fake->voices)
            total += v->plays;
        return total;
    };
    fake->now = 10.0;
    Sfx::play_throttled("crack", 0.08);
    fake->now = 10.02;
    Sfx::play_throttled("crack", 0.08);
    fake->now = 10.05;
    Sfx::play_throttled("crack", 0.08);
    EXPECT_EQ(plays(), 1);
    Sfx::play_throttled("pick", 0.08);
    EXPECT_EQ(plays(), 2) << "another name is not held back";
    Sfx::play("crack");
    EXPECT_EQ(plays(), 3) << "plain play ignores the gap";
    // 0.081 s after the play at 10.0, but only 0.031 s after both the held-back try and the plain
    // play at 10.05. That it sounds shows that neither of those restarts the gap.
    fake->now = 10.081;
    Sfx::play_throttled("crack", 0.08);
    EXPECT_EQ(plays(), 4);

    // A throttled name with no sound still starts its gap.
    Sfx::play_throttled("enemy_hit", 1.0);
    EXPECT_EQ(plays(), 4);
}

TEST_F(SfxTest, LaterBootReusesSoundsOnNewVoicesAndKeepsTheTurn) {
    Sfx::boot(nullptr);
    // Seven plays leave the turn counter at 7 and voice 1 next in line with one play, which makes
    // it the voice to watch once all are freed.
    for (int i = 0; i < 7; ++i)
        Sfx::play("crack");
    fake->free_all_voices();
    Sfx::play("crack");
    EXPECT_EQ(fake->voices[1]->plays, 1) << "a freed voice is never used";

    const std::shared_ptr<engine::AudioStream> before = Sfx::sound("crack");
    Sfx::boot(nullptr);
    // Still 17: the second boot made no new samples, and the pointer compared below is the same
    // stream.
    EXPECT_EQ(fake->samples_made, 17);
    EXPECT_EQ(Sfx::sound("crack"), before);
    ASSERT_EQ(fake->voices.size(), 12u);
    // Freed voices stay in the list, so the new ones are 6 to 11, and turn 7 lands on the second
    // of them, index 7. The play made while no voice was alive did not use up a turn.
    EXPECT_EQ(voice_of_next_play("crack"), 6 + 7 % 6) << "the turn counter goes on";
}

TEST_F(SfxTest, RotationSkipsVoicesThatAreGone) {
    Sfx::boot(nullptr);
    // Marks single voices as gone while the rest live on, unlike free_all_voices.
    fake->voices[0]->alive = false;
    fake->voices[3]->alive = false;
    std::vector<int> order;
    for (int i = 0; i < 5; ++i)
        order.push_back(voice_of_next_play("tea"));
    // Turns 0 and 3 pass on to the next living voice, and after 5 the walk wraps past 0 to 1
    // again.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 4, 5, 1}));
}

TEST_F(SfxTest, FilesReplaceAndAddByBaseName) {
    // Set before boot, which is when the folder is read.
    fake->mounts["assets/audio/sfx/"] = test_env::fixture_path("audio/sfx");
    Sfx::boot(nullptr);
    const auto crack = Sfx::sound("crack");
    // Stops before a null stream is dereferenced below.
    ASSERT_TRUE(crack);
    EXPECT_EQ(crack->frames(), 441) << "the file replaced the made sound";
    ASSERT_TRUE(Sfx::has_sound("water")) << "an upper-case extension counts";
    EXPECT_EQ(Sfx::sound("water")->frames(), 882);
    EXPECT_FALSE(Sfx::has_sound(".hidden"));
    EXPECT_FALSE(Sfx::has_sound("broken")) << "a file that does not load is skipped";
    EXPECT_FALSE(Sfx::has_sound("readme"));
    // "pick" has no file, so the made sound stays: 0.36 s at 22050 Hz is 7938 frames.
    EXPECT_EQ(Sfx::sound("pick")->frames(), static_cast<std::int64_t>(0.36 * 22050));
}

TEST_F(SfxTest, BusLevelIsClampedStoredAndAppliedAtEachBoot) {
    struct Case {
        float db, stored;
    } cases[] = {{-55.0f, -40.0f}, {9.0f, 6.0f}, {-12.5f, -12.5f}};
    // The level reaches the bus before any boot and is held to -40..6 dB. The last case lies
    // inside the range and is the value expected after boot.
    for (const Case& c : cases) {
        Sfx::set_bus_db(c.db);
        EXPECT_EQ(Sfx::get_bus_db(), c.stored);
        EXPECT_EQ(fake->bus_db.at("SFX"), c.stored);
    }
    // Wiping the recorded level means that the value read below can only come from boot; at()
    // throws if boot sets none.
    fake->bus_db.clear();
    Sfx::boot(nullptr);
    EXPECT_EQ(fake->bus_db.at("SFX"), -12.5f);
}

} // namespace
} // namespace game
