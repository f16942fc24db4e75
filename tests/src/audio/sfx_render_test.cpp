#include "src/audio/sfx.h"
#include "src/audio/sfx_synth.h"

#include "engine/audio/audio_player.h"
#include "engine/core/node.h"
#include "tests/support/audio_render.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace game {
namespace {

int clip_peak(const std::string& name) {
    for (const SfxSynth::Clip& clip : SfxSynth::build_all()) {
        if (clip.name != name) continue;
        int peak = 0;
        for (std::int16_t s : clip.samples)
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        return peak;
    }
    return 0;
}

// The made sounds through the real players and the loopback mix: each is heard for its own
// length, at the voice's -7 dB, and nothing is left ringing afterwards.
TEST(SfxRenderTest, SplashCaramelChainThroughTheMixer) {
    audio_test::LoopbackMixer mixer;
    if (!mixer.ok()) GTEST_SKIP() << "no loopback device";
    Sfx::reset();
    auto host = std::make_unique<engine::Node>("Host");
    Sfx::boot(host.get());
    const engine::Node* root = host->find_child("SfxRoot");
    ASSERT_TRUE(root);
    ASSERT_EQ(root->child_count(), 6u);
    for (const auto& child : root->children()) {
        const auto* player = dynamic_cast<const engine::AudioPlayer*>(child.get());
        ASSERT_TRUE(player);
        EXPECT_EQ(player->bus(), "SFX");
        EXPECT_EQ(player->volume_db(), -7.0f);
    }

    // The same sound lifted by 7 dB plays at unit gain: the reference for the voice's level.
    Sfx::play("splash_r", 1.0f, 7.0f);
    const float unit = mixer.render(0.3).peak();
    ASSERT_GT(unit, 0.1f);

    struct Part {
        const char* name;
        double window;
        double length;
    } parts[] = {{"splash_r", 0.4, 0.26}, {"caramel", 0.6, 0.5}, {"chain", 0.4, 0.26}};
    audio_test::Mix whole;
    whole.rate = mixer.rate();
    const float splash_peak = static_cast<float>(clip_peak("splash_r"));
    for (const Part& part : parts) {
        SCOPED_TRACE(part.name);
        Sfx::play(part.name);
        const audio_test::Mix mix = mixer.render(part.window);
        EXPECT_NEAR(mix.first_audible_sec(), 0.0, 0.003);
        EXPECT_NEAR(mix.last_audible_sec(1e-3f), part.length, 0.03);
        EXPECT_LT(mix.peak(part.length + 0.02), 1e-4f) << "silent after its end";
        // Level: the voice's -7 dB applied to the clip's own peak.
        const float expected =
            unit * std::pow(10.0f, -7.0f / 20.0f) * static_cast<float>(clip_peak(part.name)) / splash_peak;
        EXPECT_NEAR(mix.peak(), expected, expected * 0.05f);
        whole.left.insert(whole.left.end(), mix.left.begin(), mix.left.end());
        whole.right.insert(whole.right.end(), mix.right.begin(), mix.right.end());
    }
    EXPECT_TRUE(whole.save_wav(test_env::output_path("sfx_sample.wav")));

    // The bus level scales everything that plays on it.
    Sfx::set_bus_db(-6.0f);
    Sfx::play("splash_r");
    const float quieter = mixer.render(0.3).peak();
    EXPECT_NEAR(quieter / (unit * std::pow(10.0f, -7.0f / 20.0f)), std::pow(10.0f, -6.0f / 20.0f), 0.03f);

    host.reset();
    Sfx::play("chain");
    EXPECT_LT(mixer.render(0.1).peak(), 1e-6f) << "no voice once the scene is gone";
    Sfx::reset();
}

} // namespace
} // namespace game
