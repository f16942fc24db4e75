/*
 * Checks the synthesized sound clips as raw 16-bit samples, with no audio device or player
 * involved. Most cases read one shared build through clips() and clip(); the determinism case
 * builds again and compares. Clips that use noise draw it from one running generator, so a clip's
 * samples depend on the build order and on how many draws the clips before it made. The "crack"
 * case relies on this: it replays those draws and then recomputes the recipe sample by sample.
 */
#include "src/audio/sfx_synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace game {
namespace {

// Built on first use and kept for the whole run, so the references handed out by clip() stay
// valid.
const std::vector<SfxSynth::Clip>& clips() {
    static const std::vector<SfxSynth::Clip> built = SfxSynth::build_all();
    return built;
}

// An unknown name fails the test but still returns a real clip, so the caller can go on without a
// null check.
const SfxSynth::Clip& clip(const std::string& name) {
    for (const SfxSynth::Clip& c : clips())
        if (c.name == name) return c;
    ADD_FAILURE() << "no clip " << name;
    return clips().front();
}

TEST(SfxSynthTest, SeventeenClipsInBuildOrder) {
    struct Expect {
        const char* name;
        double length;
    } expected[] = {{"caramel", 0.5},   {"tea", 0.8},       {"vine", 0.34},     {"void", 0.95},
                    {"explode", 0.55},  {"crack", 0.3},     {"chain", 0.26},    {"boss", 1.3},
                    {"hurt", 0.2},      {"die", 1.0},       {"pick", 0.36},     {"win", 1.1},
                    {"splash_r", 0.26}, {"splash_y", 0.26}, {"splash_b", 0.26}, {"page", 0.55},
                    {"mist", 0.22}};
    // Has to stop the test on a mismatch, because the loop indexes `expected` by clip number.
    ASSERT_EQ(clips().size(), std::size(expected));
    for (std::size_t i = 0; i < clips().size(); ++i) {
        const SfxSynth::Clip& c = clips()[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.name, expected[i].name);
        // The length is cut to whole samples: 0.95 s is 20947.5 and gives 20947.
        EXPECT_EQ(c.samples.size(), static_cast<std::size_t>(expected[i].length * SfxSynth::RATE));
        int peak = 0;
        for (std::int16_t s : c.samples)
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_LE(peak, 32000);
        EXPECT_GT(peak, 8000) << "audible";
    }
}

TEST(SfxSynthTest, SameSamplesEveryBuildAndTheSeedMatters) {
    const std::vector<SfxSynth::Clip> again = SfxSynth::build_all();
    ASSERT_EQ(again.size(), clips().size());
    for (std::size_t i = 0; i < again.size(); ++i)
        EXPECT_EQ(again[i].samples, clips()[i].samples) << again[i].name;

    const std::vector<SfxSynth::Clip> other = SfxSynth::build_all(1);
    EXPECT_NE(other[0].samples, clips()[0].samples) << "caramel draws noise";
    // Index 2 in build order. Drawing nothing, it is the same under any seed, even though
    // "caramel" has moved the generator before it.
    EXPECT_EQ(other[2].samples, clips()[2].samples) << "vine draws none";
}

TEST(SfxSynthTest, StoreRuleClampsScalesAndTruncates) {
    // The last rows tell truncation toward zero from other rules: 0.99999 * 32000 = 31999.68 gives
    // 31999, where rounding gives 32000; -1.28 gives -1, where flooring gives -2; 0.96 gives 0.
    struct Case {
        double value;
        std::int16_t pcm;
    } cases[] = {{0.0, 0},     {1.0, 32000},     {-1.0, -32000}, {7.5, 32000}, {-2.0, -32000},
                 {0.5, 16000}, {0.99999, 31999}, {-0.00004, -1}, {0.00003, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(SfxSynth::to_pcm(c.value), c.pcm) << c.value;
}

// The recipe of "crack" computed apart from the service, on the noise that the five sounds
// before it leave behind; `clicks` off gives the bare rustle.
std::vector<std::int16_t> crack_reference(bool clicks) {
    std::int64_t state = SfxSynth::NOISE_SEED;
    auto noise = [&state] {
        // The mask keeps the state below 2^31, so the next product stays near 2.4e18 at most and
        // fits in 64 bits. The line after maps the state onto -1..1.
        state = (state * 1103515245LL + 12345LL) & 0x7FFFFFFFLL;
        return static_cast<double>(state) / 2147483647.0 * 2.0 - 1.0;
    };
    // caramel, tea, void and explode draw once per sample; vine draws nothing.
    const std::size_t before = clip("caramel").samples.size() + clip("tea").samples.size() +
                               clip("void").samples.size() + clip("explode").samples.size();
    // 11025 + 17640 + 20947 + 12127 = 61739 draws. One more or less would shift every noise value
    // in "crack".
    for (std::size_t i = 0; i < before; ++i)
        noise();
    std::vector<std::int16_t> out;
    double high = 0.0, previous = 0.0;
    const int n = static_cast<int>(0.3 * 22050);
    for (int i = 0; i < n; ++i) {
        const double t = i / 22050.0;
        const double x = noise();
        // A one-pole high-pass: it keeps the change between neighbouring noise samples plus a
        // decaying share of its own past.
        high = x - previous + 0.85 * high;
        previous = x;
        double v = high * std::exp(-14.0 * t) * 0.5;
        // The click is added to the output value and not to the filter state, so it cannot spread
        // into later samples.
        if (clicks)
            for (double s : {0.01, 0.05, 0.12, 0.19})
                if (std::abs(i - static_cast<int>(s * 22050)) < 3) v += 0.55;
        out.push_back(SfxSynth::to_pcm(std::tanh(1.15 * v) * 0.93));
    }
    return out;
}

TEST(SfxSynthTest, CrackHoldsFourFiveSampleClicksOnTheSharedNoise) {
    const std::vector<std::int16_t> bare = crack_reference(false);
    EXPECT_EQ(crack_reference(true), clip("crack").samples);
    std::vector<int> differing;
    for (std::size_t i = 0; i < bare.size(); ++i)
        if (bare[i] != clip("crack").samples[i]) differing.push_back(static_cast<int>(i));
    // The start times cut to samples: 0.05 * 22050 = 1102.5 gives 1102. A distance below 3 covers
    // two samples on either side of the centre, five in all.
    std::vector<int> expected;
    for (int centre : {220, 1102, 2646, 4189})
        for (int d = -2; d <= 2; ++d)
            expected.push_back(centre + d);
    EXPECT_EQ(differing, expected);
}

// Zero crossings over [from, to) seconds, as a frequency.
double crossing_hz(const std::vector<std::int16_t>& s, double from, double to) {
    const int a = static_cast<int>(from * 22050), b = static_cast<int>(to * 22050);
    int crossings = 0;
    // Starts one past `a` because each step looks back one sample. Zero counts as positive, so
    // touching zero from above is no crossing.
    for (int i = a + 1; i < b; ++i)
        if ((s[static_cast<std::size_t>(i - 1)] < 0) != (s[static_cast<std::size_t>(i)] < 0)) ++crossings;
    // A tone crosses zero twice per cycle.
    return crossings / (2.0 * (to - from));
}

int peak_between(const std::vector<std::int16_t>& s, double from, double to) {
    int peak = 0;
    for (int i = static_cast<int>(from * 22050); i < static_cast<int>(to * 22050); ++i)
        peak = std::max(peak, std::abs(static_cast<int>(s[static_cast<std::size_t>(i)])));
    return peak;
}

TEST(SfxSynthTest, PickStrikesThreeNotesAndTheLastTwice) {
    const std::vector<std::int16_t>& s = clip("pick").samples;
    EXPECT_EQ(s[0], 0);
    struct Note {
        double start;
        double hz;
    } notes[] = {{0.0, 523.25}, {0.1, 659.25}, {0.2, 783.99}, {0.3, 783.99}};
    for (const Note& note : notes) {
        SCOPED_TRACE(note.start);
        // The last strike has only 0.06 s before the clip ends at 0.36 s, so its window is
        // shorter. One crossing is then worth about 10 Hz, against 6 Hz for the others, both well
        // inside the 25 Hz allowed.
        const double span = note.start < 0.3 ? 0.09 : 0.05;
        EXPECT_NEAR(crossing_hz(s, note.start + 0.002, note.start + span), note.hz, 25.0);
        if (note.start > 0.0) {
            // Compares the 5 ms after the strike with the 5 ms before it, stopping just short of
            // the strike so that none of the new note counts as old sound.
            EXPECT_GT(peak_between(s, note.start, note.start + 0.005),
                      2 * peak_between(s, note.start - 0.005, note.start - 0.0001))
                << "a fresh attack";
        }
    }
    EXPECT_LT(std::abs(static_cast<int>(s.back())), 2000) << "fades out by the end";
}

} // namespace
} // namespace game
