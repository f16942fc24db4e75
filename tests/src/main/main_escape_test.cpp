// The escape run in the game scene: the corridor in place of the rooms with its banner, track and
// camera; a death there resets nothing and she gets up where she fell unless the run is won; a
// chapter from the second on opens with the rabbit's dash once per process.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/camera.h"
#include "src/audio/music.h"
#include "src/environment/rabbit_foreshadow.h"
#include "src/game/escape_run.h"
#include "src/player/player.h"
#include "tests/src/main/main_fixture.h"

namespace game {
namespace {

using engine::Vec2;

class MainEscape : public main_test::MainTest {
protected:
    // The record of which chapters have shown their dash outlives a scene, so it is wiped on both
    // sides of each test; otherwise the dash cases would depend on which test ran before.
    void SetUp() override {
        MainTest::SetUp();
        RabbitForeshadow::reset_all();
    }
    void TearDown() override {
        MainTest::TearDown();
        RabbitForeshadow::reset_all();
    }
    // The position is set inside `load`, after the fixture's own clearing and before `Main` is
    // built, so the scene is constructed with the escape already chosen.
    Main* load_escape() {
        return load([] {
            PagePlan::escape = true;
            PagePlan::chapter = 5;
            PagePlan::page = 15;
        });
    }
    // Null both when no child has that name and when the child is of another type, so one null
    // check covers a missing run.
    EscapeRun* run_of(Main* m) { return dynamic_cast<EscapeRun*>(m->find_child("EscapeRun")); }
};

TEST_F(MainEscape, TheCorridorReplacesTheRoomsWithItsBannerTrackAndCamera) {
    Main* m = load_escape();
    h.frames(1);
    EscapeRun* run = run_of(m);
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(run->running);
    EXPECT_EQ(m->renderer_of(0), nullptr) << "no room floor is built";
    EXPECT_EQ(tree.group_count("paint"), 6);
    EXPECT_EQ(m->banner_text(), Main::ESCAPE_BANNER);
    EXPECT_EQ(Music::current(), "escape");
    EXPECT_EQ(m->_phase, Main::Phase::VICTORY);
    const Player* p = m->_player.get();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->global_position(), (Vec2{150.0f, 324.0f}));
    const engine::Camera* cam = m->_cam.get();
    ASSERT_NE(cam, nullptr);
    EXPECT_NEAR(cam->position.x, run->cam_target().x, 2.0f) << "the camera starts on the run's look";
}

TEST_F(MainEscape, ADeathThereResetsNothingAndSheGetsUpWhereSheFell) {
    Main* m = load_escape();
    h.frames(2);
    EscapeRun* run = run_of(m);
    Player* p = m->_player.get();
    ASSERT_TRUE(run && p);
    const std::string banner = m->banner_text();
    p->set_global_position({400.0f, 200.0f});
    h.frames(1);
    // Read back after a frame has run, so the later comparison uses where she really stood when
    // hit.
    const Vec2 fell = p->global_position();
    p->take_damage(p->max_hp * 2.0f);
    ASSERT_TRUE(p->is_dead());
    h.frames(1);
    EXPECT_EQ(m->banner_text(), banner) << "no death banner";
    EXPECT_TRUE(run->running) << "the chase goes on";
    EXPECT_EQ(run->checkpoint, 0);
    // With the frame above this is about 1.37 s after the hit, and the next 0.1 s brings it to
    // about 1.47 s; her getting up must fall between the two.
    h.run_for(1.35);
    EXPECT_TRUE(p->is_dead());
    h.run_for(0.1);
    EXPECT_FALSE(p->is_dead());
    EXPECT_FLOAT_EQ(p->hp, p->max_hp);
    EXPECT_NEAR(p->global_position().x, fell.x, 1.0f);
    EXPECT_NEAR(p->global_position().y, fell.y, 1.0f);
    EXPECT_NE(run_of(m), nullptr) << "the same run, not a reload";
}

TEST_F(MainEscape, OnceWonADeathIsNotUndone) {
    Main* m = load_escape();
    h.frames(2);
    Player* p = m->_player.get();
    ASSERT_NE(p, nullptr);
    p->take_damage(p->max_hp * 2.0f);
    // Raised after the hit but before another frame runs. The wait of 1.6 s outlasts the 1.47 s by
    // which she is up in the test above, so staying dead is the flag's doing.
    m->_escape_done = true;
    h.run_for(1.6);
    EXPECT_TRUE(p->is_dead());
}

TEST_F(MainEscape, FromTheSecondChapterOnTheRabbitDashesOncePerProcess) {
    struct Case {
        int chapter;
        bool dash;
    };
    // Order matters: chapter 2 comes twice to show that the second load stays quiet, and chapter 4
    // still dashes afterwards, so what was shown is kept per chapter.
    for (const Case& c : {Case{1, false}, Case{2, true}, Case{2, false}, Case{4, true}}) {
        Main* m = load([&c] {
            PagePlan::chapter = c.chapter;
            // First page of the chapter at three pages each: chapter 2 gives 4, chapter 4 gives
            // 10.
            PagePlan::page = (c.chapter - 1) * 3 + 1;
        });
        h.frames(1);
        EXPECT_EQ(m->find_child("RabbitForeshadow") != nullptr, c.dash) << "chapter " << c.chapter;
        m->free_later();
        // Cleared so that `TearDown` does not free the same scene again; the frame after it lets
        // the deferred free happen before the next load.
        main_node = nullptr;
        h.frames(1);
    }
    EXPECT_TRUE(RabbitForeshadow::was_shown(4));
}

} // namespace
} // namespace game
