// The walkers and the twins: walk speeds by kind on dry, red, blue and caramel floor; the
// candle's drips and the servant's washes on their clocks, held by dormancy but not by the intro
// lock; the candle hastened but never burnt; the turn off a wall; the spills and washes at death
// with their sounds, shake and lines; the twins' counter-dash once per cooldown.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "src/enemies/candle_man.h"
#include "src/enemies/card_painter.h"
#include "src/enemies/chess_pawn.h"
#include "src/enemies/nursery_baby.h"
#include "src/enemies/paper_bird.h"
#include "src/enemies/straw_piglet.h"
#include "src/enemies/tinker_twins.h"
#include "src/enemies/water_servant.h"
#include "src/fx/death_fade.h"
#include "tests/src/enemies/kinds_fixture.h"
#include "tests/support/log_capture.h"

namespace enemy_test {
namespace {

using engine::Vec2;
using game::EnemyBase;
using game::PaintValue;
using game::TerrainVector;

// One sixtieth of a second. The clock test runs to two of these before an interval, then three
// more, so it ends one step past the moment when the drip or wash is due.
constexpr double STEP = 1.0 / 60.0;

class WalkersTest : public KindsTest {
public:
    // Returns the new enemy as its base type, so the lambdas in the table below can share one
    // Maker signature whatever kind they build.
    template <class T> EnemyBase* place(Vec2 at) { return spawn<T>(at); }
};

TEST_F(WalkersTest, WalkSpeedsByKindAndFloor) {
    using Maker = std::function<EnemyBase*(WalkersTest&, Vec2)>;
    // Speeds once the body has soaked the floor full: dry, red (haste 1.6), blue (0.15), caramel.
    struct Kind {
        const char* what;
        Maker make;
        // Indexed by the same fi as the floors array below, so a new floor needs a new column in
        // the same position. For the candle, 52 x 1.6 gives 83.2 on red and 52 x 0.15 gives 7.8 on
        // blue.
        float speed[4];
        // Added to one percent of the expected speed to make the tolerance. It is not used where
        // the expected speed is zero, so the bird on blue is held to 1 px/s like the others.
        float slack; // the bird bobs by up to 6 px/s on top of its drift
    };
    const Kind kinds[] = {
        {"painter",
         [](WalkersTest& t, Vec2 p) { return t.place<game::CardPainter>(p); },
         {42, 67.2f, 6.3f, 0},
         0.6f},
        {"candle",
         [](WalkersTest& t, Vec2 p) { return t.place<game::CandleMan>(p); },
         {52, 83.2f, 7.8f, 0},
         0.6f},
        {"servant",
         [](WalkersTest& t, Vec2 p) { return t.place<game::WaterServant>(p); },
         {38, 60.8f, 5.7f, 0},
         0.6f},
        {"twins",
         [](WalkersTest& t, Vec2 p) { return t.place<game::TinkerTwins>(p); },
         {62, 99.2f, 9.3f, 0},
         0.6f},
        // Red makes the baby cry and flee at 92; blue puts it to sleep.
        {"baby",
         [](WalkersTest& t, Vec2 p) { return t.place<game::NurseryBaby>(p); },
         {34, 147.2f, 0, 0},
         0.6f},
        // Blue stops the bird dead.
        {"bird", [](WalkersTest& t, Vec2 p) { return t.place<game::PaperBird>(p); }, {26, 41.6f, 0, 0}, 6.5f},
        // A red piglet is a truck: 90 x 1.6 x 1.7; a blue one is soaked and stands.
        {"piglet",
         [](WalkersTest& t, Vec2 p) { return t.place<game::StrawPiglet>(p); },
         {90, 244.8f, 0, 0},
         0.6f},
    };
    // One floor state. The paint is given to both the floor and the walker's body, while the
    // terrain goes to the floor alone.
    struct Floor {
        const char* what;
        PaintValue paint;
        TerrainVector terrain;
    };
    // The order must stay dry, red, blue, caramel, because the index of a row here picks the speed
    // column in kinds.
    const Floor floors[] = {
        {"dry", {}, {}},
        {"red", {1, 0, 0}, {0, 0, 1, 0}},
        {"blue", {0, 0, 1}, {1, 0, 0, 0}},
        {"caramel", {}, {0, 0, 0, 1}},
    };
    for (int fi = 0; fi < 4; ++fi) {
        const Floor& f = floors[fi];
        for (const Kind& k : kinds) {
            SCOPED_TRACE(std::string(k.what) + " on " + f.what);
            // Each pass starts from a bare floor; otherwise the paint and terrain of the pass
            // before could still be under the new walker.
            floor.clear();
            paint_floor(f.paint, f.terrain);
            // She stands about 7,070 px away, so the speeds measured are not those of an enemy
            // close to her.
            heroine({5000, 5000});
            EnemyBase* e = k.make(*this, {0, 0});
            // The enemy gets one step in the tree before its paint is overwritten.
            steps(1);
            // Sets the body to the floor's full paint at once, so the test need not wait for it to
            // soak the colour up and the 1.2 s run measures a settled speed.
            e->paint = f.paint;
            h.run_for(1.2);
            const float want = k.speed[fi];
            // A standing walker may still move at up to 1 px/s. For the others the margin grows
            // with speed: the painter on dry floor gets 0.6 + 0.42 = 1.02 px/s, and the bird on
            // red 6.5 + 0.416, about 6.9 px/s.
            EXPECT_NEAR(e->velocity.length(), want, want == 0.0f ? 1.0f : k.slack + want * 0.01f);
            e->free_later();
            // A heroine is made in each pass, so the old one has to leave along with the enemy or
            // they would pile up over the 28 passes.
            for (engine::Node* n : tree.group_members("player"))
                n->free_later();
            // The frees are deferred; this step carries them out before the next pass paints and
            // spawns.
            steps(1);
        }
    }
}

TEST_F(WalkersTest, DripsAndWashesKeepTheirClocks) {
    struct Case {
        const char* what;
        bool candle;
        bool dormant;
        bool locked;
        // Whether the pulse is expected. Only dormancy turns it off; the intro lock leaves it on.
        bool acts;
    };
    const Case cases[] = {
        {"candle drips", true, false, false, true},
        {"dormant candle does not", true, true, false, false},
        {"intro-locked candle still drips", true, false, true, true},
        {"servant washes", false, false, false, true},
        {"dormant servant does not", false, true, false, false},
        {"intro-locked servant still washes", false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears out the renderer, floor paint and enemy of the case before, so that one case's
        // red cannot be sampled by the next. The step after it carries out the frees.
        for (const auto& n : tree.root()->children())
            n->free_later();
        steps(1);
        // Run state is shared by the whole process, so a lock held by an earlier case has to be
        // dropped here.
        game::RunState::reset();
        game::PaintRenderer* r = paint_room();
        const Vec2 at{400, 300};
        // Half-strength red all round an awake servant, so its wash shows (paint would wake a
        // dormant one).
        if (!c.candle && !c.dormant) r->throw_paint(at, {0.5f, 0, 0}, 150.0f, 1.0f);
        steps(1);
        // Read after the step that follows the throw and before the enemy exists, so it is the
        // floor's level without any drip or wash. It is the baseline for both checks below.
        const float before = r->sample(at).red;
        EnemyBase* e = nullptr;
        if (c.candle)
            e = spawn<game::CandleMan>(at, true);
        else
            e = spawn<game::WaterServant>(at, true);
        // Set before any step is run, so a dormant enemy's clock gets no awake tick at all.
        e->dormant = c.dormant;
        if (c.locked) game::RunState::hold_intro_lock();
        const double interval =
            c.candle ? game::CandleMan::DRIP_INTERVAL : game::WaterServant::SPLASH_INTERVAL;
        // The play count runs on through the cases, so only the difference from this value says
        // what this enemy played.
        const int plays_before = plays_of("splash_b");
        // Stops two steps short of the pulse. A clock that fires at once on spawning, or runs too
        // fast, would already have changed the floor here.
        h.run_for(interval - 2 * STEP);
        EXPECT_NEAR(r->sample(at).red, before, 0.05f) << "nothing before the interval";
        // Ends one step after the interval: late enough for a single pulse and far too early for a
        // second.
        h.run_for(3 * STEP);
        // The enemy may have walked since it was spawned, and the pulse lands where it is now, so
        // the floor is sampled there and not at the spawn point.
        const Vec2 here = e->global_position();
        if (c.candle) {
            auto* candle = static_cast<game::CandleMan*>(e);
            EXPECT_EQ(r->sample(here).red > 0.1f, c.acts);
            // The sputter is near its peak just after a drip, so a value above 0.9 ties it to this
            // pulse.
            EXPECT_EQ(candle->sputter() > 0.9f, c.acts);
        } else {
            auto* servant = static_cast<game::WaterServant*>(e);
            if (c.acts) {
                // One wash takes 0.42 off the red but cannot take it below zero: a floor at 0.5 is
                // left with 0.08.
                EXPECT_NEAR(r->sample(here).red, std::max(0.0f, before - 0.42f), 0.05f);
            }
            EXPECT_EQ(servant->ring() > 0.9f, c.acts);
            // A dormant servant has no red laid round it, so its case rests on the ring and on
            // this count of zero.
            EXPECT_EQ(plays_of("splash_b") - plays_before, c.acts ? 1 : 0);
        }
        // Lets go of the intro lock, so that the last case does not leave it held for whichever
        // test runs next.
        game::RunState::reset();
    }
}

TEST_F(WalkersTest, CandleIsHastenedByRedButNeverBurns) {
    paint_floor({1, 0, 0}, {0, 0, 1, 0});
    heroine({5000, 0});
    auto* c = spawn<game::CandleMan>({0, 0});
    h.run_for(2.0);
    // Compared with the exact maximum, so even one small tick of burn damage in the two seconds
    // would show.
    EXPECT_FLOAT_EQ(c->hp, game::CandleMan::MAX_HP);
    EXPECT_NEAR(c->speed_mult(), 1.6f, 0.01f);
    EXPECT_FALSE(c->is_burning());
}

TEST_F(WalkersTest, AWalkerTurnsOffTheWallItRunsInto) {
    heroine({5000, 5000});
    // Tall enough to cover the row of the dormant walker further down as well as that of the
    // first.
    wall({60, 0}, {20, 400});
    auto* p = spawn<game::CardPainter>({0, 0});
    steps(1);
    // The 5 s leg outlasts the 1.5 s run, so a change of direction in that time cannot come from
    // the leg running out. At 42 px/s the painter covers up to 63 px, enough to meet the wall.
    p->set_patrol({1, 0}, 5.0);
    h.run_for(1.5);
    EXPECT_LT(p->patrol_dir().x, -0.99f) << "reflected off the wall";
    EXPECT_GT(p->patrol_time(), 0.0);
    // A dormant walker never reflects, whatever it touches.
    auto* q = spawn<game::CardPainter>({0, 100});
    steps(1);
    q->set_patrol({1, 0}, 5.0);
    q->dormant = true;
    // Gives the dormant walker a velocity straight at the wall; its patrol direction still has to
    // be exactly what was set.
    q->velocity = {60, 0};
    h.run_for(1.0);
    EXPECT_FLOAT_EQ(q->patrol_dir().x, 1.0f);
}

TEST_F(WalkersTest, DeathsLeaveTheirMark) {
    struct Case {
        const char* what;
        std::function<EnemyBase*(WalkersTest&, Vec2)> make;
        bool red;     // spills red; else washes
        float radius; // of the spill or wash
        const char* sound;
        // The shake expected from CameraFx after the death. Zero is checked too, so the candle and
        // the servant must add none.
        float shake;
        // The whole log line, position included, so the enemy has to die at exactly (500, 300) for
        // it to match.
        const char* line;
    };
    const Case cases[] = {
        {"painter", [](WalkersTest& t, Vec2 p) { return t.spawn<game::CardPainter>(p, true); }, true, 96,
         "splash_r", 2.5f, "[涌现] 油漆匠的漆桶摔了——一大摊红 @ (500, 300)"},
        {"candle", [](WalkersTest& t, Vec2 p) { return t.spawn<game::CandleMan>(p, true); }, true, 84,
         "splash_r", 0.0f, "[涌现] 蜡烛人烧到了头——一整根蜡泼开 @ (500, 300)"},
        {"servant", [](WalkersTest& t, Vec2 p) { return t.spawn<game::WaterServant>(p, true); }, false, 112,
         "splash_b", 0.0f, "[涌现] 水仆从的桶摔了——一大片地被冲干净 @ (500, 300)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& n : tree.root()->children())
            n->free_later();
        steps(1);
        // The shake is also shared state; what an earlier case left there would be counted into
        // this one's exact value.
        game::CameraFx::reset();
        game::PaintRenderer* r = paint_room();
        const Vec2 at{500, 300};
        // A wash can only be seen on painted floor. The 200 px disc also covers the outer sample
        // point at 112 + 24 = 136 px, so that there is blue there to be left alone.
        if (!c.red) r->throw_paint(at, {0, 0, 1}, 200.0f, 1.0f);
        steps(1);
        EnemyBase* e = c.make(*this, at);
        steps(1);
        // The enemy may have moved in its first step. Putting it back makes the log position exact
        // and centres the spill on the two sample points.
        e->set_global_position(at);
        // Half the radius in and 24 px beyond it, so neither sample falls on the soft or
        // rasterised edge. For the painter these are 48 and 120 px from the centre.
        const Vec2 inside = at + Vec2{c.radius * 0.5f, 0};
        const Vec2 outside = at + Vec2{c.radius + 24, 0};
        const float blue_in = r->sample(inside).blue;
        const float blue_out = r->sample(outside).blue;
        // Begins capturing just before the blow, so the line found must come from the death and
        // not from spawning.
        test_support::LogCapture log;
        const int sounds = plays_of(c.sound);
        e->take_damage(1000.0f);
        steps(1);
        EXPECT_TRUE(log.contains(c.line));
        EXPECT_EQ(plays_of(c.sound) - sounds, 1);
        EXPECT_FLOAT_EQ(game::CameraFx::take(), c.shake);
        if (c.red) {
            EXPECT_GT(r->sample(inside).red, 0.3f);
            EXPECT_LT(r->sample(outside).red, 0.05f);
        } else {
            // A death wash removes 0.7 and stops at zero: full blue of 1.0 is left at 0.3.
            EXPECT_NEAR(r->sample(inside).blue, std::max(0.0f, blue_in - 0.7f), 0.05f);
            EXPECT_NEAR(r->sample(outside).blue, blue_out, 0.05f);
        }
    }
}

TEST_F(WalkersTest, CandleDiesWithThePaperEraseAndItsSpentHeight) {
    paint_room();
    auto* c = spawn<game::CandleMan>({300, 300}, true);
    steps(1);
    c->take_damage(1000.0f);
    steps(1);
    // The dying candle is replaced by a separate node under the root, so it is looked up by type
    // there.
    game::DeathFade* fade = nullptr;
    for (const auto& n : tree.root()->children())
        if (auto* f = dynamic_cast<game::DeathFade*>(n.get())) fade = f;
    ASSERT_NE(fade, nullptr);
    // A missing uniform comes back as null, which would otherwise be dereferenced two lines on.
    const auto* mode = fade->fade_material()->uniform("mode");
    ASSERT_NE(mode, nullptr);
    EXPECT_FLOAT_EQ(std::get<float>(*mode), static_cast<float>(game::DeathFade::MODE_ERASE));
    // The copy is as tall as the spent candle: 0.38 of 52 px.
    ASSERT_NE(fade->sprite(), nullptr);
    // The spent height is 0.38 x 52 = 19.76 px, so scale.y has to be about 0.0278.
    EXPECT_NEAR(fade->sprite()->scale.y * 710.0f, 0.38f * 52.0f, 0.01f);
}

TEST_F(WalkersTest, TwinsDashBackOncePerCooldown) {
    heroine({5000, 0});
    auto* t = spawn<game::TinkerTwins>({300, 300});
    steps(1);
    ASSERT_EQ(t->shape_count(), 2);
    const int cracks = plays_of("crack");
    t->apply_knockback({0, 0});
    // A push of zero has no direction to answer. It must not use up the cooldown either, since the
    // real push right after it does start a dash.
    EXPECT_FALSE(t->avenging()) << "no push, no dash";
    t->apply_knockback({400, 0});
    EXPECT_TRUE(t->avenging());
    // The dash runs against the push, as a unit vector: a push of (400, 0) gives (-1, 0).
    EXPECT_TRUE(t->avenge_dir().is_equal_approx({-1, 0}));
    EXPECT_EQ(plays_of("crack") - cracks, 1);
    h.run_for(0.5);
    t->apply_knockback({0, 300});
    // Were the push at 0.5 s accepted, the direction would now be (0, -1).
    EXPECT_TRUE(t->avenge_dir().is_equal_approx({-1, 0})) << "a second push within 0.9 s starts no dash";
    EXPECT_EQ(plays_of("crack") - cracks, 1);
    // This brings the time to 0.95 s after the first push but only 0.45 s after the refused one.
    // The next dash therefore also shows that a refused push does not restart the 0.9 s cooldown.
    h.run_for(0.45);
    EXPECT_FALSE(t->avenging());
    t->apply_knockback({0, 300});
    EXPECT_TRUE(t->avenging());
    EXPECT_TRUE(t->avenge_dir().is_equal_approx({0, -1}));
    // The two bodies sit on the tether at the swing's angle.
    steps(1);
    // Read after the step, so the angle and the shape offsets belong to the same tick. The bodies
    // lie on opposite sides of the centre, each TETHER away from it.
    const Vec2 arm = Vec2::from_angle(t->swing()) * game::TinkerTwins::TETHER;
    EXPECT_TRUE(t->shape(1).offset.is_equal_approx(arm, 1e-3f));
    EXPECT_TRUE(t->shape(0).offset.is_equal_approx(-arm, 1e-3f));
}

} // namespace
} // namespace enemy_test
