// Where the heroine aims, and what she feeds her preview: the mouse, a held gamepad aim, the touch
// fire pad and its latched point, the ranges per weapon and the reaction predicted at the landing.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/render/viewport.h"
#include "src/mobile/mobile_env.h"
#include "src/paint/paint_renderer.h"
#include "src/player/player.h"
#include "src/visual/aim_preview.h"
#include "tests/src/player/player_fixture.h"

namespace game {
namespace {

using engine::InputEvent;
using engine::Vec2;

// Adds the aiming inputs to the heroine fixture. Touch mode is forced off at the start, so the
// mouse and gamepad tests do not depend on the platform, and the override is removed again before
// the base fixture is torn down.
class AimTest : public player_test::HeroineTest {
protected:
    void SetUp() override {
        HeroineTest::SetUp();
        MobileEnv::set_touch_override(false);
    }
    void TearDown() override {
        MobileEnv::set_touch_override(std::nullopt);
        HeroineTest::TearDown();
    }
    // Moves the viewport's mouse position without sending a motion event. A held stick aim is
    // ended by the event, so tests pass that to aim_input() themselves.
    void pointer(Vec2 at) { tree.service<engine::Viewport>().set_mouse_position(at); }
    // A stick direction arrives as two separate axis events, so both are sent even when one is
    // zero; otherwise the other axis would keep its earlier value.
    void right_stick(Vec2 v) {
        input().gamepad_connected(0);
        input().apply(InputEvent::make_gamepad_axis(engine::GamepadAxis::RIGHT_X, v.x, 0));
        input().apply(InputEvent::make_gamepad_axis(engine::GamepadAxis::RIGHT_Y, v.y, 0));
    }
    PaintRenderer* room() {
        auto r = std::make_unique<PaintRenderer>();
        return h.add(std::move(r));
    }
};

TEST_F(AimTest, TheJugReachesTheClampedPointerDistance) {
    struct Case {
        float pointer_dx;
        bool tension;
        float range;
    };
    // The jug's range is the pointer's distance held between 70 and 520 px. Tension lowers only
    // the upper limit, to 367, so a pointer 30 px away still gives 70.
    const Case cases[] = {{30.0f, false, 70.0f},
                          {300.0f, false, 300.0f},
                          {900.0f, false, 520.0f},
                          {900.0f, true, 367.0f},
                          {30.0f, true, 70.0f}};
    Player* p = heroine({300.0f, 300.0f});
    steps(1);
    for (const Case& c : cases) {
        p->_relic_tension = c.tension;
        pointer({300.0f + c.pointer_dx, 300.0f});
        // The aim point itself is not clamped: it stays on the pointer even at 900 px, and only
        // the throw range is limited.
        EXPECT_EQ(p->aim_point(), Vec2(300.0f + c.pointer_dx, 300.0f));
        EXPECT_NEAR(p->throw_range(), c.range, 1e-3f) << c.pointer_dx << " tension " << c.tension;
    }
}

TEST_F(AimTest, AGamepadAimHoldsUntilTheMouseMovesMoreThanTwoPixels) {
    Player* p = heroine({300.0f, 300.0f});
    steps(1);
    pointer({100.0f, 100.0f});
    // Half of the 450 px between the shortest and longest throw, added to 70, gives 295 px
    // straight down.
    right_stick({0.0f, 0.6f}); // length 0.6: 70 + 450 × 0.5
    EXPECT_TRUE(p->aim_point().is_equal_approx({300.0f, 300.0f + 295.0f}, 1e-3f));
    right_stick({0.0f, 0.1f}); // let go: inside the dead zone
    EXPECT_TRUE(p->aim_point().is_equal_approx({300.0f, 595.0f}, 1e-3f));
    // A motion of (1, 1) is about 1.41 px long and stays under the limit, so a bumped mouse does
    // not steal the aim. The 3 px motion further down passes it.
    p->aim_input(InputEvent::make_mouse_motion({101.0f, 101.0f}, {1.0f, 1.0f}));
    EXPECT_TRUE(p->aim_point().is_equal_approx({300.0f, 595.0f}, 1e-3f))
        << "a twitch of 1.4 px keeps the stick aim";
    p->aim_input(InputEvent::make_mouse_motion({104.0f, 101.0f}, {3.0f, 0.0f}));
    // The aim returns to the viewport's mouse position, which is still (100, 100), and not to the
    // position carried by the event.
    EXPECT_EQ(p->aim_point(), Vec2(100.0f, 100.0f));
}

TEST_F(AimTest, TheRightStickOverridesTheFirePadAndDropsItsLatch) {
    Player* p = heroine({300.0f, 300.0f});
    steps(1);
    // A full push reaches 520 px, so the pad aims at 300 + 520 = 820. The stick then aims the same
    // distance the other way, at 300 - 520 = -220.
    TouchControls::set_aim(true, {1.0f, 0.0f});
    EXPECT_TRUE(p->aim_point().is_equal_approx({820.0f, 300.0f}, 1e-3f));
    right_stick({-1.0f, 0.0f});
    EXPECT_TRUE(p->aim_point().is_equal_approx({-220.0f, 300.0f}, 1e-3f));
    EXPECT_FALSE(p->_pad_aim_world_valid);
}

TEST_F(AimTest, TheTouchLatchStaysInTheWorldAndIsPulledOntoTheRing) {
    Player* p = heroine({300.0f, 300.0f});
    steps(1);
    TouchControls::set_aim(true, {0.5f, 0.0f}); // 70 + 450 × 0.44/0.94 ≈ 280.6 px to the right
    const Vec2 latched = p->aim_point();
    EXPECT_NEAR(latched.x - 300.0f, 70.0f + 450.0f * (0.44f / 0.94f), 1e-2f);
    EXPECT_EQ(p->aim_point(), latched) << "repeat calls agree";

    p->set_global_position({400.0f, 300.0f}); // she walks toward it: the point stays
    EXPECT_EQ(p->aim_point(), latched);
    // With the latch near x = 580.6 she now stands at 570.6, only 10 px away, so the point moves
    // out to 640.6.
    p->set_global_position({latched.x - 10.0f, 300.0f}); // too close: pushed out to 70 px
    EXPECT_TRUE(p->aim_point().is_equal_approx({latched.x + 60.0f, 300.0f}, 1e-2f));
    // She now stands near x = -59.4, which is 640 px from the first latch and 700 px from the
    // pushed-out point. Either way the ring's 520 px limit puts the aim at 460.6.
    p->set_global_position({latched.x + 60.0f - 700.0f, 300.0f}); // too far: pulled in to 520 px
    EXPECT_TRUE(p->aim_point().is_equal_approx({latched.x + 60.0f - 180.0f, 300.0f}, 1e-2f));

    TouchControls::set_aim(true, {0.0f, 1.0f}); // the finger moves the pad: a new latch
    const Vec2 here = p->global_position();
    EXPECT_TRUE(p->aim_point().is_equal_approx(here + Vec2{0.0f, 520.0f}, 1e-2f));

    // With the spray the released pad keeps a direction and distance relative to her: she moves 50
    // px to the right and the aim point moves with her.
    p->_weapon = std::string(Player::W_SPRAY); // only the jug keeps the point in the world
    TouchControls::set_aim(false, {0.0f, 1.0f});
    p->set_global_position(here + Vec2{50.0f, 0.0f});
    EXPECT_TRUE(p->aim_point().is_equal_approx(here + Vec2{50.0f, 520.0f}, 1e-2f));
}

TEST_F(AimTest, RespawnDropsTheLatchedPoint) {
    Player* p = heroine({300.0f, 300.0f});
    steps(1);
    // The aim_point() call that follows is made for its effect: asking for the point is what
    // stores the latch that respawning must drop.
    TouchControls::set_aim(true, {0.5f, 0.0f});
    (void)p->aim_point();
    TouchControls::set_aim(false, {0.5f, 0.0f});
    p->respawn();
    EXPECT_FALSE(p->_pad_aim_world_valid);
    // The last stick aim still holds, now about her, not the old point.
    p->set_global_position({100.0f, 100.0f});
    // About 280.6 px to her right. Had the old world point survived, the distance from her new
    // place would be about 480.6 px.
    EXPECT_NEAR(p->aim_point().x - 100.0f, 70.0f + 450.0f * (0.44f / 0.94f), 1e-2f);
}

TEST_F(AimTest, TouchModeWithoutAStickAimsAheadOnHerFacingSide) {
    MobileEnv::set_touch_override(true);
    Player* p = heroine({300.0f, 300.0f});
    steps(1);
    pointer({0.0f, 0.0f});
    p->_face = -1;
    // Without a stick aim the point lies at the shortest range on the side she faces, 300 - 70 =
    // 230, and the pointer at the corner is ignored.
    EXPECT_EQ(p->aim_point(), Vec2(230.0f, 300.0f));
    TouchControls::set_aim(true, {0.5f, 0.0f});
    (void)p->aim_point();
    TouchControls::set_aim(false, {0.5f, 0.0f});
    // This motion is about 70 px long, far beyond the limit that ends a stick aim outside touch
    // mode.
    p->aim_input(InputEvent::make_mouse_motion({50.0f, 50.0f}, {50.0f, 50.0f}));
    EXPECT_GT(p->aim_point().x, 500.0f) << "mouse motion does not end stick aiming in touch mode";
}

// --- the preview's feed ------------------------------------------------------------------------

TEST_F(AimTest, TheFeedPerWeapon) {
    struct Case {
        std::string_view weapon;
        bool tension;
        float range, radius, spread;
        bool melee, uncertain;
    };
    // The pointer is 300 px away. The jug takes that distance, which is below even its 367 px
    // limit under tension, so tension changes only the uncertain flag. The other weapons report
    // shorter ranges of their own.
    const Case cases[] = {
        {Player::W_JUG, false, 300.0f, 64.0f, 0.0f, false, false},
        {Player::W_JUG, true, 300.0f, 64.0f, 0.0f, false, true},
        {Player::W_SPRAY, false, 260.0f, 34.0f, 44.0f, false, false},
        {Player::W_AEROSOL, false, 235.0f, 22.0f, 60.0f, false, false},
        {Player::W_ROLLER, false, 74.0f, 58.0f, 0.0f, true, false},
    };
    Player* p = heroine({300.0f, 300.0f});
    steps(2);
    pointer({600.0f, 300.0f});
    for (const Case& c : cases) {
        p->_weapon = std::string(c.weapon);
        p->_relic_tension = c.tension;
        // The preview is fed during a step, so a new weapon or relic shows in it only after one
        // has run.
        steps(1);
        const AimPreview* a = p->aim_preview();
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->active);
        EXPECT_EQ(a->global_position(), p->global_position());
        EXPECT_EQ(a->aim_dir, Vec2(1.0f, 0.0f));
        EXPECT_NEAR(a->aim_range, c.range, 1e-3f) << c.weapon;
        EXPECT_NEAR(a->splash_radius, c.radius, 1e-3f) << c.weapon;
        EXPECT_EQ(a->spread_deg, c.spread) << c.weapon;
        EXPECT_EQ(a->melee, c.melee) << c.weapon;
        EXPECT_EQ(a->uncertain, c.uncertain) << c.weapon;
        EXPECT_EQ(a->origin_offset, Vec2(0.0f, -20.0f));
        EXPECT_EQ(a->reaction, -1) << "no paint renderer, no prediction";
    }
}

TEST_F(AimTest, APointerOnHerAimsRightAndNoColourHidesThePreview) {
    Player* p = heroine({300.0f, 300.0f});
    steps(2);
    pointer({300.5f, 300.0f});
    steps(1);
    EXPECT_EQ(p->aim_preview()->aim_dir, Vec2(1.0f, 0.0f));
    // This leaves her without a colour, and the next step turns the preview off.
    p->reset_loadout(false);
    steps(1);
    EXPECT_FALSE(p->aim_preview()->active);
}

TEST_F(AimTest, ThePredictionReadsTheGridAtTheLandingPoint) {
    PaintRenderer* r = room();
    Player* p = heroine({300.0f, 300.0f});
    steps(2);
    pointer({500.0f, 300.0f});
    // The disc covers x from 430 to 570 at her height, so a jug aimed at 500 lands in the middle
    // of it. The reaction then depends on the selected colour meeting the yellow.
    r->throw_paint({500.0f, 300.0f}, PaintColor::YELLOW, 70.0f, 1.0f);
    p->choose_color(0);
    steps(1);
    EXPECT_EQ(p->aim_preview()->reaction, static_cast<int>(PaintColor::Reaction::CARAMEL));
    p->choose_color(2);
    steps(1);
    EXPECT_EQ(p->aim_preview()->reaction, static_cast<int>(PaintColor::Reaction::VINE));
    // The pointer is 600 px away but the throw is cut to 520, so the landing point is x = 820,
    // well clear of the yellow disc.
    pointer({900.0f, 300.0f}); // bare paper at 520 px
    steps(1);
    EXPECT_EQ(p->aim_preview()->reaction, static_cast<int>(PaintColor::Reaction::NONE));
    p->set_global_position({5000.0f, 5000.0f}); // outside every room: the fallback grid is empty there
    pointer({5300.0f, 5000.0f});
    steps(1);
    EXPECT_EQ(p->aim_preview()->reaction, static_cast<int>(PaintColor::Reaction::NONE));
}

TEST_F(AimTest, OverflowLandsWhereThePairMeetsAndMixesBothColours) {
    // The prediction needs a renderer in the tree, even though no paint is laid on it here;
    // without one the preview reports -1.
    PaintRenderer* r = room();
    Player* p = heroine({300.0f, 300.0f});
    steps(2);
    p->_relic_overflow = true;
    p->choose_color(1); // yellow selected, red the other colour
    pointer({700.0f, 300.0f});
    // The pair flies 260 px whatever the aim; compute where it meets the hard way.
    const Vec2 a0 = p->muzzle_position(), b0 = a0 + Vec2{0.0f, -64.0f}, target{560.0f, 300.0f};
    // The second bottle's speed is scaled by its longer path so that both would reach the target
    // together. The gap between them therefore shrinks evenly from 64 px to zero.
    const float sa = 420.0f, sb = sa * (target - b0).length() / (target - a0).length();
    Vec2 m = target;
    for (int k = 1; k < 200; ++k) {
        const Vec2 a = a0 + (target - a0).normalized() * (sa * k / 60.0f);
        const Vec2 b = b0 + (target - b0).normalized() * (sb * k / 60.0f);
        // The gap is 64 × (1 - t) after a fraction t of the flight, so it falls to 22 px at about
        // t = 0.66. The first whole step past that counts, which is why the loop moves in
        // sixtieths of a second.
        if ((a - b).length() <= 22.0f) {
            m = (a + b) * 0.5f;
            break;
        }
    }
    EXPECT_TRUE(p->overflow_meeting_point().is_equal_approx(m, 1e-2f));
    steps(1);
    // The range is measured from her position, not from the muzzle the bottles start at.
    EXPECT_NEAR(p->aim_preview()->aim_range, (m - Vec2{300.0f, 300.0f}).length(), 1e-2f);
    EXPECT_NE(p->aim_preview()->aim_range, 175.0f);
    // Red and yellow both at the jug's amount: caramel on bare paper, at M and not at 400 px.
    EXPECT_EQ(p->aim_preview()->reaction, static_cast<int>(PaintColor::Reaction::CARAMEL));
    (void)r;
}

} // namespace
} // namespace game
