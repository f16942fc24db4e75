// The prologue's fall on a tree stepped at 1/60 s: where the heroine and the camera are over
// time, what the well shows, which actions she gets and when, and how it ends.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/render/camera.h"
#include "engine/render/placed_node.h"
#include "src/app/default_actions.h"
#include "src/game/drop_intro.h"
#include "src/visual/actor.h"
#include "src/visual/drop_shaft.h"
#include "src/visual/entity_skin.h"
#include "tests/support/headless_tree.h"

namespace game {
namespace {

using engine::Vec2;

/// A heroine that acts: it keeps every call with the fall's clock at the time.
class ActingHeroine : public engine::PlacedNode, public Actor, public Facing {
public:
    // The clock reading is taken inside the call itself, so a test can tell on which frame of the
    // fall each action came.
    struct Call {
        std::string kind;
        float dur;
        float dir;
        double at;
    };
    explicit ActingHeroine(int facing) : engine::PlacedNode("Heroine"), face(facing) {}
    void act(std::string_view kind, float dur, float dir) override { calls.push_back({std::string(kind), dur, dir, now()}); }
    void emote(std::string_view, float) override {}
    void clear_action() override { calls.push_back({"clear", 0.0f, 0.0f, now()}); }
    void clear_emote() override {}
    int face_dir() const override { return face; }
    // Reads -1 until a test sets `intro`, which can only happen after begin() has already started
    // the fall; an action given during start() would therefore be stamped -1 and fail the time
    // checks.
    double now() const { return intro ? intro->time() : -1.0; }

    int face;
    // Not owned. It dangles once the fall has freed itself, so after the end a test reads only the
    // recorded calls.
    const DropIntro* intro = nullptr;
    std::vector<Call> calls;
};

class DropIntroTest : public test_support::TreeTest {
protected:
    // Player, camera and callback are all set before the node joins the tree and start() runs. A
    // null `body` or `with_cam` false leaves that part out.
    DropIntro* begin(engine::PlacedNode* body, bool with_cam = true) {
        if (with_cam) cam = h.spawn<engine::Camera>("Camera");
        auto made = std::make_unique<DropIntro>();
        made->player = body;
        if (with_cam) made->cam = cam;
        made->on_done = [this] {
            ++done_calls;
            // Sampled inside the callback, because by the end of the frame the node is gone
            // whichever order was used. The null test comes first so that is_freeing() is never
            // called through an empty handle.
            freeing_at_done = intro_handle.get() == nullptr || intro_handle->is_freeing();
        };
        DropIntro* d = h.add(std::move(made));
        // The handle must be set before start(), since the callback reads it. Unlike the raw
        // pointer, it turns null when the node is freed.
        intro_handle = d;
        d->start();
        return d;
    }
    /// Runs frames until the fall's clock reaches `t` (the last frame shorter).
    void run_to(DropIntro* d, double t) {
        // `t` must lie before the end of the fall, or `d` would be freed while the loop still
        // reads it. A `t` already reached runs no frame, so the row at 0.0 checks what start()
        // alone set.
        while (d->time() < t) {
            // The extra nanosecond carries the clock just past `t`; without it rounding could
            // leave the clock a hair short and cost another tiny frame.
            const double left = t - d->time() + 1e-9;
            h.frames(1, left < test_support::HeadlessTree::FRAME ? left : test_support::HeadlessTree::FRAME);
        }
    }

    engine::Camera* cam = nullptr;
    engine::Handle<DropIntro> intro_handle;
    int done_calls = 0;
    bool freeing_at_done = false;
};

TEST_F(DropIntroTest, HeroineCameraAndWellFollowTheCurve) {
    struct Row {
        double t;
        float y, speed, bg, dark, cam_y;
    };
    // The well's top is 2600 px above the landing point (324): y -2276.
    const Row rows[] = {
        {0.0, -2276.0f, 0.0f, 1.0f, 1.0f, -2276.0f},
        {0.55, -2276.0f, 14.63f, 1.0f, 0.0f, -2276.0f}, // the fall starts: u = 0 (the slope at u = 0.001)
        {1.41, -1821.78f, 897.87f, 1.0f, 0.0f, -1821.78f}, // the speed lines reach full length
        {1.75, -1475.76f, 1133.68f, 1.0f, 0.0f, -1475.76f}, // u = 0.5: about 800 px down
        {2.75, -33.5f, 1732.84f, 0.99305f, 0.0f, -33.5f}, // 357.5 px to go: the well fades
        {2.95, 324.0f, 0.0f, 0.0f, 0.0f, 324.0f},
        {4.0, 324.0f, 0.0f, 0.0f, 0.0f, 324.0f},
    };
    auto* hero = h.spawn<ActingHeroine>(1);
    DropIntro* d = begin(hero);
    // One fall serves all rows, so their times must ascend: the clock is never turned back.
    for (const Row& r : rows) {
        run_to(d, r.t);
        SCOPED_TRACE(r.t);
        ASSERT_NEAR(d->time(), r.t, 1e-6);
        EXPECT_NEAR(d->body_y(), r.y, 0.6f);
        EXPECT_NEAR(d->fall_speed(), r.speed, 1.0f);
        EXPECT_NEAR(d->bg_alpha(), r.bg, 0.002f);
        EXPECT_NEAR(d->blackout(), r.dark, 0.001f);
        EXPECT_NEAR(hero->global_position().x, 576.0f, 1e-3f);
        EXPECT_NEAR(hero->global_position().y, r.y, 0.6f);
        EXPECT_NEAR(cam->global_position().x, 576.0f, 1e-3f);
        EXPECT_NEAR(cam->global_position().y, r.cam_y, 0.6f);
        // Distance is counted from the well's top, so at the landing point it is 324 + 2276 =
        // 2600.
        EXPECT_NEAR(d->fallen(), d->body_y() + 2276.0f, 1e-3f);
    }
    EXPECT_EQ(d->land_point(), Vec2(576.0f, 324.0f));
    EXPECT_FLOAT_EQ(d->top_y(), -2276.0f);
}

TEST_F(DropIntroTest, ActionsComeOnceEachSignedByHerFacing) {
    for (const int face : {1, -1}) {
        SCOPED_TRACE(face);
        auto* hero = h.spawn<ActingHeroine>(face);
        DropIntro* d = begin(hero);
        hero->intro = d;
        // Runs past the end at 4.7 s, so from here on `d` points at a freed node and only the
        // heroine's list, the counter and the handle may be read.
        h.run_for(4.9);
        ASSERT_EQ(hero->calls.size(), 4u);
        const double frame = test_support::HeadlessTree::FRAME;
        const struct {
            const char* kind;
            float dur;
            double at;
        } want[] = {{"fall", 2.4f, 0.55}, {"tumble", 0.45f, 2.95}, {"getup", 0.7f, 4.0}, {"clear", 0.0f, 4.7}};
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(hero->calls[k].kind, want[k].kind);
            EXPECT_FLOAT_EQ(hero->calls[k].dur, want[k].dur);
            // Together the two bounds admit just one frame: "tumble", due at 2.95, must come from
            // 2.95 up to but not including about 2.967.
            EXPECT_GE(hero->calls[k].at, want[k].at - 1e-6) << want[k].kind;
            EXPECT_LT(hero->calls[k].at, want[k].at + frame) << want[k].kind << ": on the first frame past its time";
            // The closing "clear" takes no direction and is recorded with 0, so it is left out.
            if (k < 3) {
                EXPECT_EQ(hero->calls[k].dir, static_cast<float>(face));
            }
        }
        EXPECT_EQ(done_calls, 1);
        EXPECT_TRUE(freeing_at_done) << "the fall asks to be freed before it calls back";
        EXPECT_FALSE(intro_handle.get()) << "gone after the frame";
        // The second facing starts afresh: the counter goes back to zero, and the frame below
        // carries out the deferred frees.
        done_calls = 0;
        hero->free_later();
        cam->free_later();
        h.frames(1);
    }
}

TEST_F(DropIntroTest, OneLongFrameGivesOneActionAndStillEnds) {
    auto* hero = h.spawn<ActingHeroine>(1);
    DropIntro* d = begin(hero);
    hero->intro = d;
    // A single 5 s step passes all four times, 0.55, 2.95, 4.0 and 4.7, yet "tumble" and "getup"
    // are dropped rather than caught up.
    h.frames(1, 5.0);
    ASSERT_EQ(hero->calls.size(), 2u);
    EXPECT_EQ(hero->calls[0].kind, "fall") << "at most one action a frame";
    EXPECT_EQ(hero->calls[1].kind, "clear");
    EXPECT_EQ(done_calls, 1);
    EXPECT_EQ(hero->global_position(), Vec2(576.0f, 324.0f));
}

TEST_F(DropIntroTest, AHeroineThatCannotActIsStillMovedAndTheFallTakesItsTime) {
    // A bare placed node has neither the Actor nor the Facing interface, so the fall can only move
    // it.
    auto* plain = h.spawn<engine::PlacedNode>("Plain");
    DropIntro* d = begin(plain);
    h.run_for(1.75);
    EXPECT_NEAR(plain->global_position().y, -1475.75f, 0.6f);
    // Asks for half a frame less than the time left, so that rounding cannot end the fall early
    // and the single frame below must be the one that does.
    h.run_for(4.7 - 1.75 - 0.5 * test_support::HeadlessTree::FRAME);
    EXPECT_EQ(done_calls, 0);
    EXPECT_LT(d->time(), 4.7);
    h.frames(1);
    EXPECT_EQ(done_calls, 1);
    EXPECT_EQ(plain->global_position(), Vec2(576.0f, 324.0f));
}

TEST_F(DropIntroTest, MissingHeroineOrCameraIsSkipped) {
    DropIntro* d = begin(nullptr, false);
    h.run_for(2.0);
    // The height comes from the fall's own clock, so it advances with no body to move.
    EXPECT_GT(d->body_y(), -2276.0f);
    h.run_for(3.0);
    EXPECT_EQ(done_calls, 1);
}

TEST_F(DropIntroTest, PauseHoldsTheClockAndPressesDoNotShortenIt) {
    // The presses below need their actions mapped; with an empty map they would prove little about
    // skipping.
    load_default_actions(tree.service<engine::Input>().action_map());
    auto* hero = h.spawn<ActingHeroine>(1);
    DropIntro* d = begin(hero);
    h.run_for(1.0);
    const double at = d->time();
    tree.set_paused(true);
    h.run_for(2.0);
    EXPECT_DOUBLE_EQ(d->time(), at);
    tree.set_paused(false);
    using engine::InputEvent;
    using engine::Key;
    // Each key is down for one frame and up for the next, so every press and release is seen by a
    // frame of its own.
    for (const Key k : {Key::SPACE, Key::RETURN, Key::ESCAPE, Key::E}) {
        tree.service<engine::Input>().feed_event(InputEvent::make_key(k, true));
        h.frames(1);
        tree.service<engine::Input>().feed_event(InputEvent::make_key(k, false));
        h.frames(1);
    }
    tree.service<engine::Input>().feed_event(InputEvent::make_mouse_button(engine::MouseButton::LEFT, true, {640, 360}));
    h.frames(1);
    EXPECT_EQ(done_calls, 0);
    // The time left is taken from the fall's clock, which already includes the frames spent on the
    // presses; had any press shortened the fall, it would end before this wait is over.
    h.run_for(4.7 - d->time() - 0.5 * test_support::HeadlessTree::FRAME);
    EXPECT_EQ(done_calls, 0);
    h.frames(1);
    EXPECT_EQ(done_calls, 1);
}

TEST_F(DropIntroTest, StartAddsOneWellAndPlacesAtOnce) {
    auto* hero = h.spawn<ActingHeroine>(1);
    // Starts her away from the well, so the check below cannot pass by chance.
    hero->position = {10.0f, 10.0f};
    DropIntro* d = begin(hero);
    d->start(); // a second start changes nothing
    // No frame has been run since start(), so these positions are its own work and the first
    // picture cannot show her elsewhere.
    EXPECT_EQ(hero->global_position(), Vec2(576.0f, -2276.0f));
    EXPECT_EQ(cam->global_position(), Vec2(576.0f, -2276.0f));
    int wells = 0;
    for (const auto& c : d->children())
        if (dynamic_cast<DropShaft*>(c.get())) ++wells;
    EXPECT_EQ(wells, 1);
}

} // namespace
} // namespace game
