// The Cheshire phantom: hidden until paint clings to it, then slow, harmful and dissolving.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "src/enemies/cheshire_phantom.h"
#include "tests/src/enemies/kinds_fixture.h"

namespace {

using enemy_test::KindsTest;
using engine::Vec2;
using game::CheshirePhantom;
using game::PaintValue;

constexpr double STEP = test_support::HeadlessTree::FRAME;

class PhantomTest : public KindsTest {
protected:
    /// A phantom at `at` whose entrance is already over.
    CheshirePhantom* after_entrance(Vec2 at) {
        auto* p = spawn<CheshirePhantom>(at);
        steps(1);
        p->intro_act();
        while (p->in_intro())
            steps(1);
        return p;
    }
    /// `n` steps with the body paint held at `body` at the start of each.
    void hold(CheshirePhantom* p, PaintValue body, int n) {
        for (int i = 0; i < n; ++i) {
            p->paint = body;
            steps(1);
        }
    }
};

TEST_F(PhantomTest, ReadyItIsABossOfItsOwnSize) {
    auto* p = spawn<CheshirePhantom>({400, 300});
    steps(1);
    EXPECT_TRUE(p->meta_get("is_boss").as_bool());
    EXPECT_FLOAT_EQ(p->shape(0).radius, 20.0f);
    EXPECT_FLOAT_EQ(p->hp, 260.0f);
    EXPECT_GT(p->mass(), 1.6f);
    EXPECT_NE(dynamic_cast<game::RevealSource*>(p), nullptr);
}

TEST_F(PhantomTest, OnCleanFloorItStaysHiddenHarmlessFastAndWhole) {
    auto* p = after_entrance({400, 300});
    auto* her = heroine({900, 300});
    steps(120);
    EXPECT_FLOAT_EQ(p->reveal_amount(), 0.0f);
    EXPECT_FALSE(p->is_showing());
    EXPECT_NEAR(p->velocity.length(), 46.0f, 0.5f);
    her->set_global_position(p->global_position() + Vec2{10, 0});
    const float hp = p->hp;
    steps(10);
    EXPECT_FLOAT_EQ(her->taken, 0.0f) << "hidden, it passes through her";
    EXPECT_FLOAT_EQ(p->hp, hp);
}

TEST_F(PhantomTest, BodyPaintShowsItAndDissolvesItByWhatItStandsIn) {
    // Blue 0.6 on the body: shown 0.072 s after it arrives, then losing 0.6 × 18 a second, times
    // the counter's multiplier; caramel floor outweighs tea fog.
    struct Case {
        const char* what;
        bool caramel, fog;
        float dps;
    };
    const Case cases[] = {
        {"plain floor", false, false, 10.8f},
        {"caramel floor", true, false, 32.4f},
        {"tea fog", false, true, 21.6f},
        {"caramel inside tea fog", true, true, 32.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        floor.clear();
        if (c.caramel) paint_floor({}, {0.0f, 0.0f, 0.0f, 1.0f});
        auto* p = after_entrance({400, 300});
        const PaintValue body{0.0f, 0.0f, 0.6f};
        int to_show = 0;
        while (!p->is_showing() && to_show < 60) {
            if (c.fog) p->apply_confuse(5.0);
            hold(p, body, 1);
            ++to_show;
        }
        EXPECT_NEAR(to_show * STEP, 0.072, STEP + 1e-9);
        const float hp = p->hp;
        for (int i = 0; i < 60; ++i) {
            if (c.fog) p->apply_confuse(5.0);
            hold(p, body, 1);
        }
        // The body sheds a sliver of its paint inside each step before it is read.
        EXPECT_NEAR(hp - p->hp, c.dps, c.dps * 0.01f);
        EXPECT_GT(p->hit_flash(), 0.5f) << "its flash stays lit while it dissolves";
        p->free_later();
        steps(1);
    }
}

TEST_F(PhantomTest, ShownItCrawlsAndHurtsByTouch) {
    auto* p = after_entrance({400, 300});
    auto* her = heroine({900, 300});
    hold(p, {0.0f, 0.0f, 0.6f}, 90);
    ASSERT_TRUE(p->is_showing());
    // 0.3 of 46 px/s, slowed again by the blue on its body (to 0.636 at blue 0.6).
    const float blue_slow = std::lerp(1.0f, 0.15f, (0.6f - 0.3f) / 0.7f);
    EXPECT_NEAR(p->velocity.length(), 46.0f * 0.3f * blue_slow, 0.6f);
    her->set_global_position(p->global_position() + Vec2{10, 0});
    hold(p, {0.0f, 0.0f, 0.6f}, 10);
    EXPECT_GT(her->taken, 0.0f);
}

TEST_F(PhantomTest, TheEntrancePulsesOnceAndNeverDissolvesIt) {
    auto* her = heroine({900, 300});
    auto* p = spawn<CheshirePhantom>({400, 300});
    steps(1);
    p->intro_act();
    // 17 and 49 steps in: the nearest steps to a quarter and three quarters of its 1.1 s.
    hold(p, {0.0f, 0.0f, 0.6f}, 17);
    EXPECT_NEAR(p->reveal_amount(), 0.55f, 0.02f);
    EXPECT_TRUE(p->is_showing());
    her->set_global_position(p->global_position() + Vec2{8, 0});
    hold(p, {0.0f, 0.0f, 0.6f}, 32);
    EXPECT_NEAR(p->reveal_amount(), 0.71f, 0.02f);
    EXPECT_GT(her->taken, 0.0f) << "shown in its pulse, it hurts by touch";
    EXPECT_FLOAT_EQ(p->hp, 260.0f) << "but paint does not dissolve it while it enters";
    while (p->in_intro())
        steps(1);
    EXPECT_NEAR(p->age(), 1.1 + 2 * STEP, STEP + 1e-9);
    EXPECT_FLOAT_EQ(p->reveal_amount(), 0.0f);
}

TEST_F(PhantomTest, FootprintsFollowItAtAPaceAndKeepTheLatestSixteen) {
    auto* p = spawn<CheshirePhantom>({400, 300});
    steps(1);
    ASSERT_EQ(p->footprints().size(), 1u);
    EXPECT_EQ(p->footprints().front(), (Vec2{400, 300}));
    steps(60);
    EXPECT_EQ(p->footprints().size(), 1u) << "standing still it lays no more";

    // Carried 2 px a step: a new print every 0.28 s, the 17th dropping the first.
    Vec2 at{100, 100};
    const int per_print = static_cast<int>(std::ceil(0.28 / STEP));
    for (int i = 0; i < 17 * per_print; ++i) {
        at += Vec2{2, 0};
        p->set_global_position(at);
        steps(1);
    }
    ASSERT_EQ(p->footprints().size(), 16u);
    EXPECT_NE(p->footprints().front(), (Vec2{400, 300}));
    for (size_t i = 1; i < p->footprints().size(); ++i)
        EXPECT_GE(p->footprints()[i].distance_to(p->footprints()[i - 1]), 18.0f);
}

} // namespace
