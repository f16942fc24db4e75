// The committed music and sound files: every track and file-only sound is there and decodes,
// each track loops without a click or a gap, the tracks share one level and keep headroom,
// the sounds start at once and stay short, and the whole audio folder stays small. Then the
// music service on the real players plays the files through the loopback mix.
#include "src/audio/music.h"

#include "engine/core/node.h"
#include "engine/resource/resources.h"
#include "tests/support/audio_render.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

namespace fs = std::filesystem;

const fs::path AUDIO_DIR = fs::path(test_env::source_dir()) / "assets/audio";

const char* const TRACKS[] = {"title",      "ch1",       "ch2",        "ch3",          "escape",
                              "boss_queen", "boss_cook", "boss_flood", "boss_redqueen"};

struct SoundCase {
    const char* name;
    double max_sec;
};
const SoundCase SOUNDS[] = {{"enemy_hit", 0.8},  {"enemy_die", 0.8},   {"paper_ui", 0.8},
                            {"paper_open", 0.6}, {"weapon_swap", 0.8}, {"throw", 0.8},
                            {"swing", 0.8},      {"dash", 0.8},        {"water", 0.8}};

constexpr double MIN_TRACK_SEC = 60.0;
constexpr double MAX_TRACK_SEC = 120.0;
constexpr float PEAK_LIMIT = 0.891251f; // -1 dBFS
constexpr double LEVEL_SPREAD_DB = 1.5;
constexpr std::uintmax_t AUDIO_BUDGET_BYTES = 12u * 1000u * 1000u;

double db(double amplitude) {
    return 20.0 * std::log10(std::max(amplitude, 1e-12));
}

// A decoded file, one vector per channel.
struct Sound {
    int rate = 0;
    std::vector<std::vector<float>> channels;
    size_t frames() const { return channels.empty() ? 0 : channels[0].size(); }
    double seconds() const { return rate ? static_cast<double>(frames()) / rate : 0.0; }
};

std::optional<Sound> decode(const fs::path& path) {
    SF_INFO info{};
    SNDFILE* f = sf_open(path.string().c_str(), SFM_READ, &info);
    if (!f) return std::nullopt;
    std::vector<float> inter(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
    const sf_count_t got = sf_readf_float(f, inter.data(), info.frames);
    sf_close(f);
    if (got <= 0 || info.channels <= 0) return std::nullopt;
    Sound s;
    s.rate = info.samplerate;
    s.channels.assign(static_cast<size_t>(info.channels), {});
    for (sf_count_t i = 0; i < got; ++i)
        for (int c = 0; c < info.channels; ++c)
            s.channels[static_cast<size_t>(c)].push_back(
                inter[static_cast<size_t>(i) * static_cast<size_t>(info.channels) + static_cast<size_t>(c)]);
    return s;
}

// Writes interleaved stereo as Ogg Vorbis, in small pieces: the encoder works on the stack.
bool write_ogg(const std::string& path, const std::vector<float>& stereo, int rate) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 2;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f) return false;
    bool ok = true;
    constexpr size_t PIECE = 4096;
    for (size_t at = 0; ok && at < stereo.size() / 2; at += PIECE) {
        const auto n = static_cast<sf_count_t>(std::min(PIECE, stereo.size() / 2 - at));
        ok = sf_writef_float(f, stereo.data() + 2 * at, n) == n;
    }
    return sf_close(f) == 0 && ok;
}

float peak(const Sound& s) {
    float p = 0.0f;
    for (const auto& ch : s.channels)
        for (float v : ch)
            p = std::max(p, std::fabs(v));
    return p;
}

double rms(const std::vector<float>& x, size_t from, size_t to) {
    double sum = 0.0;
    for (size_t i = from; i < to; ++i)
        sum += static_cast<double>(x[i]) * x[i];
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
}

// A second-order filter section in direct form I.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double step(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

Biquad highpass(double f, double rate) {
    const double w = 2.0 * std::numbers::pi * f / rate, cw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * std::numbers::sqrt2 / 2.0);
    const double a0 = 1.0 + alpha;
    return {(1.0 + cw) / 2.0 / a0, -(1.0 + cw) / a0, (1.0 + cw) / 2.0 / a0, -2.0 * cw / a0,
            (1.0 - alpha) / a0};
}

Biquad high_shelf(double f, double gain_db, double rate) {
    const double a = std::pow(10.0, gain_db / 40.0), w = 2.0 * std::numbers::pi * f / rate;
    const double cw = std::cos(w), sa = 2.0 * std::sqrt(a) * std::sin(w) / 2.0 * std::sqrt(a + 1.0 / a + 2.0);
    const double a0 = (a + 1.0) - (a - 1.0) * cw + sa;
    return {a * ((a + 1.0) + (a - 1.0) * cw + sa) / a0, -2.0 * a * ((a - 1.0) + (a + 1.0) * cw) / a0,
            a * ((a + 1.0) + (a - 1.0) * cw - sa) / a0, 2.0 * ((a - 1.0) - (a + 1.0) * cw) / a0,
            ((a + 1.0) - (a - 1.0) * cw - sa) / a0};
}

// Loudness as the ear weighs it, roughly: the RMS of all channels after a low cut at 38 Hz and a
// 4 dB lift above 1.5 kHz (the K-weighting curve), in dB.
double weighted_level_db(const Sound& s) {
    double sum = 0.0;
    for (const auto& ch : s.channels) {
        Biquad hp = highpass(38.0, s.rate), shelf = high_shelf(1500.0, 4.0, s.rate);
        for (float v : ch) {
            const double y = shelf.step(hp.step(v));
            sum += y * y;
        }
    }
    return db(std::sqrt(sum / static_cast<double>(s.frames() * s.channels.size())));
}

double max_step(const std::vector<float>& x, size_t from, size_t to) {
    double m = 0.0;
    for (size_t i = from + 1; i < to; ++i)
        m = std::max(m, static_cast<double>(std::fabs(x[i] - x[i - 1])));
    return m;
}

class TrackFileTest : public ::testing::TestWithParam<const char*> {};

TEST_P(TrackFileTest, DecodesAndLoopsCleanly) {
    const std::string id = GetParam();
    const std::optional<Sound> s = decode(AUDIO_DIR / "bgm" / (id + ".ogg"));
    ASSERT_TRUE(s) << "cannot decode " << id;
    EXPECT_GE(s->seconds(), MIN_TRACK_SEC);
    EXPECT_LE(s->seconds(), MAX_TRACK_SEC);
    EXPECT_LT(peak(*s), PEAK_LIMIT) << "peak " << db(peak(*s)) << " dBFS";

    // The seam: the jump from the last sample to the first is no bigger than the steps the
    // music itself makes in the 20 ms on either side, and neither end is silent (no gap).
    const size_t n = s->frames(), near = static_cast<size_t>(0.02 * s->rate),
                 edge = static_cast<size_t>(0.05 * s->rate);
    for (size_t c = 0; c < s->channels.size(); ++c) {
        SCOPED_TRACE("channel " + std::to_string(c));
        const std::vector<float>& x = s->channels[c];
        const double seam = std::fabs(x.front() - x.back());
        EXPECT_LE(seam, std::max(max_step(x, n - near, n), max_step(x, 0, near)));
        EXPECT_GT(db(rms(x, 0, edge)), -50.0) << "silent start";
        EXPECT_GT(db(rms(x, n - edge, n)), -50.0) << "silent end";
    }
}

INSTANTIATE_TEST_SUITE_P(Tracks, TrackFileTest, ::testing::ValuesIn(TRACKS),
                         [](const auto& p) { return std::string(p.param); });

// One level for all: a change of track neither jumps nor sags.
TEST(MusicFilesTest, TracksShareOneLevel) {
    std::map<std::string, double> level;
    for (const char* id : TRACKS) {
        const std::optional<Sound> s = decode(AUDIO_DIR / "bgm" / (std::string(id) + ".ogg"));
        ASSERT_TRUE(s) << id;
        level[id] = weighted_level_db(*s);
    }
    const auto [lo, hi] = std::minmax_element(
        level.begin(), level.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_LE(hi->second - lo->second, LEVEL_SPREAD_DB)
        << lo->first << " at " << lo->second << " dB, " << hi->first << " at " << hi->second << " dB";
}

class SoundFileTest : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SoundFileTest, DecodesStartsAtOnceAndStaysShort) {
    const SoundCase& c = GetParam();
    const std::optional<Sound> s = decode(AUDIO_DIR / "sfx" / (std::string(c.name) + ".ogg"));
    ASSERT_TRUE(s) << "cannot decode " << c.name;
    EXPECT_LT(s->seconds(), c.max_sec);
    const float p = peak(*s);
    EXPECT_LT(p, PEAK_LIMIT) << "peak " << db(p) << " dBFS";
    EXPECT_GT(p, 0.1f) << "barely audible";
    size_t onset = s->frames();
    for (const auto& ch : s->channels) {
        const auto it = std::find_if(ch.begin(), ch.end(), [](float v) { return std::fabs(v) > 0.01f; });
        onset = std::min(onset, static_cast<size_t>(it - ch.begin()));
    }
    EXPECT_LE(static_cast<double>(onset) / s->rate, 0.005) << "starts late";
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundFileTest, ::testing::ValuesIn(SOUNDS),
                         [](const auto& p) { return std::string(p.param.name); });

// The sound folder holds only Ogg files, so no leftover of another format can win or lose a
// name by the order the folder happens to be listed in; and the whole audio folder stays small.
TEST(MusicFilesTest, SoundFolderHoldsOnlyOggAndAudioStaysSmall) {
    for (const auto& entry : fs::directory_iterator(AUDIO_DIR / "sfx"))
        EXPECT_EQ(entry.path().extension(), ".ogg") << entry.path().filename();
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(AUDIO_DIR))
        if (entry.is_regular_file()) bytes += entry.file_size();
    EXPECT_LT(bytes, AUDIO_BUDGET_BYTES) << bytes << " bytes";
}

// Not a check: 5 s either side of every track's seam, one after the other, to listen to.
TEST(MusicFilesTest, WritesExcerptsToListenTo) {
    constexpr int RATE = 44100;
    std::vector<float> out;
    for (const char* id : TRACKS) {
        const std::optional<Sound> s = decode(AUDIO_DIR / "bgm" / (std::string(id) + ".ogg"));
        ASSERT_TRUE(s && s->rate == RATE && s->channels.size() == 2) << id;
        const size_t half = 5 * RATE, n = s->frames();
        for (size_t k = 0; k < 2 * half; ++k) {
            const size_t i = (n - half + k) % n;
            out.push_back(s->channels[0][i]);
            out.push_back(s->channels[1][i]);
        }
        out.insert(out.end(), 2 * RATE / 2, 0.0f);
    }
    EXPECT_TRUE(write_ogg(test_env::output_path("music_excerpts.ogg"), out, RATE));
}

// The music service on the engine's players, heard through the loopback mix.
class MusicPlaybackTest : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 64.0;

    void SetUp() override {
        saved_root = engine::Resources::global().data_root();
        Music::reset();
        host = std::make_unique<engine::Node>("Host");
    }
    void TearDown() override {
        host.reset();
        Music::reset();
        engine::Resources::global().set_data_root(saved_root);
    }
    // Runs the frame loop for `seconds`, ticking the music each frame; the RMS of each frame.
    std::vector<double> run(audio_test::LoopbackMixer& mixer, double seconds) {
        std::vector<double> levels;
        for (int i = 0, n = static_cast<int>(std::lround(seconds / FRAME)); i < n; ++i) {
            const audio_test::Mix m = mixer.render(FRAME);
            levels.push_back(std::max(m.rms(0.0, FRAME), 1e-9f));
            Music::tick(FRAME);
        }
        return levels;
    }
    std::string saved_root;
    std::unique_ptr<engine::Node> host;
};

// A half-second tone whose loop point falls on a whole cycle, played well past its end: every
// 5 ms of the mix sounds, so the wrap leaves no gap.
TEST_F(MusicPlaybackTest, ShortTrackWrapsWithoutASilentRun) {
    audio_test::LoopbackMixer mixer;
    if (!mixer.ok()) GTEST_SKIP() << "no loopback device";
    const fs::path root = test_env::scratch_path("music_wrap_data");
    fs::remove_all(root);
    fs::create_directories(root / "assets/audio/bgm");
    {
        constexpr int RATE = 44100, FRAMES = RATE / 2;
        std::vector<float> pcm(2 * FRAMES);
        for (int i = 0; i < FRAMES; ++i)
            pcm[2 * static_cast<size_t>(i)] = pcm[2 * static_cast<size_t>(i) + 1] =
                0.5f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 400.0 * i / RATE));
        ASSERT_TRUE(write_ogg((root / "assets/audio/bgm/title.ogg").string(), pcm, RATE));
    }
    engine::Resources::global().set_data_root(root.string());
    Music::boot(host.get());
    ASSERT_TRUE(Music::play_track("title"));
    run(mixer, 1.0); // past the fade-in
    const audio_test::Mix mix = mixer.render(1.6);
    const double full = mix.rms(0.0, mix.seconds());
    for (double t = 0.0; t + 0.005 <= mix.seconds(); t += 0.005)
        ASSERT_GT(mix.rms(t, t + 0.005), 0.5 * full) << "quiet run at " << t << " s";
    fs::remove_all(root);
}

// "title" on the title screen, then "ch1": the title fades out over half a second, stops, and
// only then does ch1 begin, at -34 dB, rising to its full level over 0.8 s.
TEST_F(MusicPlaybackTest, TitleFadesOutBeforeChapterOneFadesIn) {
    audio_test::LoopbackMixer mixer;
    if (!mixer.ok()) GTEST_SKIP() << "no loopback device";
    engine::Resources::global().set_data_root(test_env::source_dir());
    Music::boot(host.get());
    ASSERT_TRUE(Music::play_track("title"));
    run(mixer, 2.0);
    const std::vector<double> before = run(mixer, 0.25);
    double title_full = 0.0;
    for (double v : before)
        title_full = std::max(title_full, v);

    ASSERT_TRUE(Music::play_track("ch1"));
    EXPECT_EQ(Music::pending(), "ch1");
    std::vector<double> out = run(mixer, Music::FADE_OUT - FRAME);
    EXPECT_EQ(Music::current(), "title") << "the title still fading";
    const std::vector<double> last = run(mixer, FRAME);
    out.insert(out.end(), last.begin(), last.end());
    EXPECT_EQ(Music::current(), "ch1");
    // The title sinks gradually, not at once, and has almost gone before ch1 is started.
    EXPECT_GT(db(out.front() / title_full), -8.0);
    EXPECT_LT(db(out[out.size() / 2] / title_full), -8.0);
    EXPECT_GT(db(out[out.size() / 2] / title_full), -30.0);
    EXPECT_LT(db(out.back() / title_full), -25.0);

    const std::vector<double> in = run(mixer, Music::FADE + 0.5);
    const size_t fade_frames = static_cast<size_t>(std::lround(Music::FADE / FRAME));
    double rise_end = 0.0;
    for (size_t i = fade_frames; i < in.size(); ++i)
        rise_end = std::max(rise_end, in[i]);
    EXPECT_LT(db(in[1] / rise_end), -22.0) << "ch1 starts quiet";
    EXPECT_GT(db(rise_end / title_full), -12.0) << "ch1 reaches the common level";
}

} // namespace
} // namespace game
