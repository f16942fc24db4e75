// The cutscene player: the seen-list; what each press does in each scene and phase; hold-to-skip;
// how long each scene and play lasts at 60 and 30 frames a second; a skip at every step of every
// play; where the farewell puppet stands; the tables as built (fit, pictures, crops, facing); the
// plays' paint on the real floor.
#include "src/game/boss_cutscene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "src/game/boss_cutscene_tables.h"
#include "src/visual/chapter_opening.h"
#include "src/visual/enemy_skin.h"
#include "src/visual/roduv_art_skin.h"
#include "src/visual/skip_button.h"
#include "src/visual/speech_bubble.h"
#include "src/visual/stage_actor.h"
#include "src/visual/stage_timeline.h"
#include "src/visual/storybook_panel.h"
#include "tests/src/game/story_fixture.h"
#include "tests/support/log_capture.h"

namespace game {
namespace {

using engine::InputEvent;
using engine::Key;
using engine::MouseButton;
using engine::Vec2;
using Press = BossCutscene::Press;

TEST(BossCutsceneSeenList, MarksEachSceneOnceInOrder) {
    // The seen-list is shared by the whole program, so the test empties it before and after.
    BossCutscene::reset();
    EXPECT_EQ(BossCutscene::id_of(0), "intro");
    EXPECT_EQ(BossCutscene::id_of(4), "c4");
    EXPECT_EQ(BossCutscene::id_of(5), "c5");
    // Numbers outside 0 to 5 fall back to chapter 1 instead of failing.
    for (int c : {-1, 6, 99})
        EXPECT_EQ(BossCutscene::id_of(c), "c1") << c;
    EXPECT_FALSE(BossCutscene::has(0));
    EXPECT_TRUE(BossCutscene::mark(5));
    EXPECT_TRUE(BossCutscene::mark(0));
    EXPECT_FALSE(BossCutscene::mark(0));
    // 7 falls back to c1, so this marks chapter 1, and the mark(1) that follows finds it already
    // taken.
    EXPECT_TRUE(BossCutscene::mark(7));
    EXPECT_FALSE(BossCutscene::mark(1));
    EXPECT_TRUE(BossCutscene::has(1));
    EXPECT_FALSE(BossCutscene::has(2));
    // The order is that of marking, not of the chapters, and the two refused marks leave no entry.
    EXPECT_EQ(BossCutscene::seen(), (std::vector<std::string>{"c5", "intro", "c1"}));
    // There is no fallback here, unlike for the ids: 0, 6 and 7 have no victory scene, and neither
    // has -1.
    for (int c = -1; c <= 7; ++c)
        EXPECT_EQ(BossCutscene::has_victory(c), c >= 1 && c <= 5) << c;
    // Restoring drops the repeated and the unknown id and keeps the rest in the order given.
    BossCutscene::restore({"c2", "c2", "bogus", "intro"});
    EXPECT_EQ(BossCutscene::seen(), (std::vector<std::string>{"c2", "intro"}));
    BossCutscene::reset();
    EXPECT_TRUE(BossCutscene::seen().empty());
}

// --- input rules ---

class CutsceneInput : public story_test::StoryTest {};

TEST_F(CutsceneInput, EachEventInEachSceneAndPhase) {
    const InputEvent esc = key(Key::ESCAPE);
    const InputEvent esc_up = key(Key::ESCAPE, false);
    const InputEvent letter = key(Key::A);
    const InputEvent letter_repeat = key(Key::A, true, true);
    const InputEvent space = key(Key::SPACE);
    const InputEvent enter = key(Key::RETURN);
    const InputEvent kp_enter = key(Key::KP_ENTER);
    const InputEvent click = take(InputEvent::make_mouse_button(MouseButton::LEFT, true, {640, 360}));
    const InputEvent click_up = take(InputEvent::make_mouse_button(MouseButton::LEFT, false, {640, 360}));
    const InputEvent wheel = take(InputEvent::make_mouse_button(MouseButton::WHEEL_DOWN, true, {640, 360}));
    const InputEvent tap = take(InputEvent::make_touch(0, true, {640, 360}));
    InputEvent mouse_touch = InputEvent::make_touch(0, true, {640, 360});
    mouse_touch.emulated = true; // the mouse acting as a finger: its click is already counted
    const InputEvent pad_a = take(InputEvent::make_gamepad_button(engine::GamepadButton::A, true));
    const InputEvent pad_b =
        take(InputEvent::make_gamepad_button(engine::GamepadButton::B, true)); // ui_cancel
    const InputEvent motion = take(InputEvent::make_mouse_motion({10, 10}, {1, 1}));
    // Makes sure this button is bound to cancel. Without that, the rows expecting nothing from it
    // would pass for the wrong reason.
    ASSERT_TRUE(pad_b.is_action_pressed("ui_cancel"));

    struct Case {
        const char* what;
        bool click_advance;
        const char* phase;
        // A reference, so the named events are not copied. The one event built inside the table
        // lives as long as the array, because aggregate initialisation with braces extends its
        // lifetime.
        const InputEvent& e;
        Press expect;
    };
    const Case cases[] = {
        // The prologue's pages: cancel skips, any other press turns the page.
        {"pages esc", true, "panels", esc, Press::SKIP},
        {"pages letter", true, "panels", letter, Press::ADVANCE},
        {"pages space", true, "panels", space, Press::ADVANCE},
        {"pages click", true, "panels", click, Press::ADVANCE},
        {"pages wheel", true, "panels", wheel, Press::ADVANCE},
        {"pages tap", true, "panels", tap, Press::ADVANCE},
        {"pages touch from the mouse", true, "panels", mouse_touch, Press::NOTHING},
        {"pages repeat", true, "panels", letter_repeat, Press::NOTHING},
        {"pages release", true, "panels", esc_up, Press::NOTHING},
        {"pages click release", true, "panels", click_up, Press::NOTHING},
        {"pages pad", true, "panels", pad_a, Press::NOTHING},
        {"pages pad cancel", true, "panels", pad_b, Press::NOTHING},
        {"pages motion", true, "panels", motion, Press::NOTHING},
        // Its finale: only the skip keys.
        {"finale click", true, "finale", click, Press::NOTHING},
        {"finale letter", true, "finale", letter, Press::NOTHING},
        {"finale space", true, "finale", space, Press::SKIP},
        {"finale kp enter", true, "finale", kp_enter, Press::SKIP},
        {"finale esc", true, "finale", esc, Press::SKIP},
        // Boss and victory scenes only skip, in every phase.
        {"boss pages click", false, "panels", click, Press::NOTHING},
        {"boss pages wheel", false, "panels", wheel, Press::NOTHING},
        {"boss pages enter", false, "panels", enter, Press::SKIP},
        {"boss demo space", false, "demo", space, Press::SKIP},
        {"boss demo esc", false, "demo", esc, Press::SKIP},
        {"boss demo letter", false, "demo", letter, Press::NOTHING},
        {"boss demo space repeat", false, "demo", key(Key::SPACE, true, true), Press::NOTHING},
        {"boss demo pad", false, "demo", pad_b, Press::NOTHING},
        {"boss after play enter", false, "", enter, Press::SKIP},
        {"boss finale tap", false, "finale", tap, Press::NOTHING},
    };
    // The rules depend on the event, the click setting and the phase alone, so no scene has to be
    // built. An empty phase stands for the time after the play.
    for (const Case& c : cases)
        EXPECT_EQ(BossCutscene::classify(c.e, c.click_advance, c.phase), c.expect) << c.what;
}

// A cutscene under the root, its callback counted.
class CutsceneTest : public story_test::StoryTest {
protected:
    // The defaults describe a boss scene in chapter 1 with the heroine present. Tests name only
    // the fields they change.
    struct Opts {
        int chapter = 1;
        bool victory = false;
        bool prologue = false;
        double grace = 0.0;
        Vec2 origin{};
        Vec2 size = ROOM;
        bool with_heroine = true;
    };
    // Builds and starts one scene. The fields are filled in before the node joins the tree, and
    // on_done is set before start(), so that even a scene ending at once would be counted. The
    // tree owns the scene, and the returned pointer is good until end() frees it.
    BossCutscene* play(const Opts& o) {
        // The heroine is made once and shared by later scenes in the same test, so a test that
        // plays several has to put her back itself.
        if (o.with_heroine && !hero) hero = heroine({500.0f, 400.0f});
        auto c = std::make_unique<BossCutscene>();
        c->chapter = o.chapter;
        c->victory = o.victory;
        c->panels_only = o.prologue;
        c->click_advance = o.prologue;
        c->room_origin = o.origin;
        c->room_size = o.size;
        if (o.with_heroine) c->player = hero;
        c->input_grace = o.grace;
        // The prologue runs over a paused game. Without this rule its clock would stand still once
        // the tree is paused below.
        if (o.prologue) c->set_pause_rule(engine::PauseRule::OnlyWhenPaused);
        BossCutscene* raw = h.add(std::move(c));
        // Cleared for each scene, so that a test playing several can expect exactly one call from
        // each.
        done = 0;
        at.reset();
        raw->on_done = [this](std::optional<Vec2> p) {
            ++done;
            at = p;
        };
        raw->start();
        if (o.prologue) tree.set_paused(true);
        return raw;
    }
    // What the scene still holds of its cast, counting children that are puppets or bubbles.
    static int cast_left(const BossCutscene* c) {
        // Nodes already queued to be freed are not counted, since they stay among the children
        // until a frame has run.
        int n = 0;
        for (const auto& ch : c->children())
            if ((dynamic_cast<StageActor*>(ch.get()) || dynamic_cast<SpeechBubble*>(ch.get())) &&
                !ch->is_freeing())
                ++n;
        return n;
    }
    // The heroine's drawing shows no action and no glyph.
    static bool acting_idle(const Player* p) {
        // Without a drawing of the right type among her children the answer is false, so a missing
        // skin cannot pass for an idle one.
        for (const auto& ch : p->children())
            if (auto* skin = dynamic_cast<const RoduvArtSkin*>(ch.get()))
                return skin->stage().kind().empty() && skin->stage().em_kind.empty() &&
                       !skin->stage().lying();
        return false;
    }
    void end(BossCutscene* c) {
        // The free is only queued and the frame below carries it out. The pause is lifted as well,
        // or it would carry over into the next scene.
        c->free_later();
        tree.set_paused(false);
        h.frames(1);
    }

    // The tree owns her. Code that frees her must also set this to null, which is how play() knows
    // to make a new one.
    Player* hero = nullptr;
    // A count and not a flag, so a scene that reports its end twice is caught.
    int done = 0;
    // The end point from the latest report, empty when the scene gave none.
    std::optional<Vec2> at;
};

TEST_F(CutsceneTest, ProloguePagesTurnByClicksAndEndOnlyBySkipKeysOnTheFinale) {
    BossCutscene* c = play({.chapter = 0, .prologue = true});
    StorybookPanel* p = c->panel();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(c->skip_button(), nullptr);
    // Three frames leave the first page still appearing, which is what the click below has to cut
    // short.
    h.frames(3);
    const InputEvent click = take(InputEvent::make_mouse_button(MouseButton::LEFT, true, {640, 360}));
    c->input(click); // during the reveal: the page stands at once ...
    h.frames(1);
    EXPECT_EQ(p->reveal(), 1.0f);
    // With the one frame already run this makes 114, and 114 / 60 is 1.9 seconds, so the page has
    // to be fully visible up to the last frame of its hold.
    h.frames(113); // ... and is held its full 1.9 s (114 frames)
    EXPECT_EQ(p->reveal(), 1.0f);
    c->input(take(InputEvent::make_mouse_button(MouseButton::WHEEL_UP, true, {640, 360}))); // ends the hold
    // The hide of 0.16 seconds takes just under ten frames, so five land in the middle of it.
    h.frames(5);
    EXPECT_GT(p->reveal(), 0.0f);
    EXPECT_LT(p->reveal(), 1.0f); // hiding over 0.16 s
    c->input(click);
    h.frames(1);
    EXPECT_EQ(p->reveal(), 0.0f); // a click in the hide: gone at once
    // On to the finale: clicks do nothing there, Space ends it with the page gone at once.
    run_until([&] { return c->phase() == "finale" && p->reveal() == 1.0f; });
    ASSERT_EQ(c->phase(), "finale");
    c->input(click);
    // Half a second is given for a wrongly accepted click to take effect before the count is
    // checked.
    h.frames(30);
    EXPECT_EQ(done, 0);
    c->input(key(Key::SPACE));
    h.frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(p->reveal(), 0.0f);
    // The prologue puts no puppet on stage, so it has no end point to report.
    EXPECT_FALSE(at.has_value());
    c->input(key(Key::ESCAPE)); // after the end: nothing
    h.frames(5);
    EXPECT_EQ(done, 1);
    end(c);
}

// The hold time is 0.55 seconds. Frames of 1/100 second make it exactly 55 of them, so the rows
// for 54 and 55 sit on either side of the limit, and Q shows that other keys do not count however
// long they are held.
TEST_F(CutsceneTest, HoldingSpaceOrEForTheHoldTimeSkipsAnyPage) {
    struct Case {
        Key k;
        int frames; // held this many frames of 1/100 s
        bool skips;
    };
    const Case cases[] = {
        {Key::E, 54, false}, {Key::E, 55, true}, {Key::SPACE, 55, true}, {Key::Q, 80, false}};
    for (const Case& cs : cases) {
        BossCutscene* c = play({.chapter = 0, .prologue = true});
        h.frames(10, 0.01);
        // This event is not passed to the scene's input(), as presses are in the other tests. What
        // is tested is the time that builds up over the following frames while the key is down.
        take(InputEvent::make_key(cs.k, true, false, cs.k));
        h.frames(cs.frames, 0.01);
        EXPECT_EQ(c->is_skipped(), cs.skips) << static_cast<int>(cs.k) << " " << cs.frames;
        // One frame short of the limit the button's ring is nearly full, at 54/55. Only this row
        // stops where that can be seen.
        if (cs.frames == 54) {
            EXPECT_NEAR(c->skip_button()->progress(), 54.0f / 55.0f, 1e-3f);
        }
        // The key must come up before the next row, which would otherwise start with it already
        // held. The release also has to bring the hold back to zero.
        take(InputEvent::make_key(cs.k, false, false, cs.k));
        h.frames(2, 0.01);
        EXPECT_EQ(c->hold_time(), 0.0);
        EXPECT_EQ(done, cs.skips ? 1 : 0);
        end(c);
    }
}

TEST_F(CutsceneTest, VictoryIgnoresPressesInItsGraceAndSkipsAfter) {
    BossCutscene* c = play({.chapter = 3, .victory = true, .grace = 0.8});
    h.frames(47); // 0.783 s
    // Both presses come 0.783 seconds in, inside the grace of 0.8. They must be dropped, not kept
    // until it ends, so the scene has to be still running after the frames that follow.
    c->input(key(Key::ESCAPE));
    c->input(key(Key::SPACE));
    h.frames(1);
    EXPECT_FALSE(c->is_skipped());
    h.frames(2); // 0.833 s
    // The grace is over by now, but a gamepad button does not skip even though it is bound to
    // cancel. Return, pressed next, does.
    c->input(take(InputEvent::make_gamepad_button(engine::GamepadButton::B, true)));
    h.frames(1);
    EXPECT_FALSE(c->is_skipped());
    c->input(key(Key::RETURN));
    h.frames(1);
    EXPECT_EQ(done, 1);
    end(c);
}

TEST_F(CutsceneTest, SkipButtonPressSkipsAndAClickOnItIsLeftToTheButton) {
    BossCutscene* c = play({.chapter = 0, .prologue = true});
    h.frames(2);
    SkipButton* b = c->skip_button();
    ASSERT_NE(b, nullptr);
    const Vec2 on_button = b->rect().position + b->rect().size * 0.5f;
    // The click is handed to the scene itself, which must see that it falls inside the button and
    // leave it alone.
    c->input(take(InputEvent::make_mouse_button(MouseButton::LEFT, true, on_button)));
    h.frames(30);
    EXPECT_FALSE(c->is_skipped());
    EXPECT_EQ(c->panel()->reveal(), 1.0f); // nor did it turn the page early
    // Sends the signal the button gives when pressed, so the test does not depend on how the
    // button notices a click.
    b->pressed.emit();
    h.frames(1);
    EXPECT_EQ(done, 1);
    end(c);
}

TEST_F(CutsceneTest, CancelOnTheFirstBossPageFreesTheBackdropAndMakesNoPuppet) {
    // Stands in for the node left behind the pages. The scene must free it even when it is skipped
    // before the play begins.
    auto* tear = h.spawn<engine::Node>("ClosedPage");
    BossCutscene* c = play({.chapter = 2});
    c->backdrop = tear;
    h.frames(5);
    c->input(key(Key::ESCAPE));
    h.frames(2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(at.has_value());
    // The skip comes five frames in, on the first page. The puppets belong to the play, so none
    // has been made and there is no end point either.
    EXPECT_TRUE(c->puppets().empty());
    EXPECT_EQ(c->panel()->reveal(), 0.0f);
    EXPECT_FALSE(c->backdrop.alive());
    end(c);
}

// --- missing pieces are skipped ---

TEST_F(CutsceneTest, MissingPicturesAndGoneActorsAreSkippedAndTheSceneEndsOnce) {
    floor();
    hero = heroine({500.0f, 400.0f});
    struct Case {
        const char* what;
        int chapter;
        bool victory;
        // May be empty, as in the first row, where missing pictures are the only trouble.
        std::function<void(BossCutscene*)> during; // at 1 s into the play
        // Whether an end point is still expected. Only the row that removes the queen expects
        // none, so the point depends on her and not on the heroine.
        bool point;
    };
    const Case cases[] = {
        {"no pictures", 2, false, nullptr, true},
        {"heroine gone", 1, false,
         [this](BossCutscene*) {
             hero->free_later();
             // Her node goes at the next frame. Clearing the pointer keeps the test off the freed
             // node and lets the next row make a new heroine.
             hero = nullptr;
         },
         true},
        {"queen gone", 2, false, [](BossCutscene* c) { c->puppets().front()->free_later(); }, false},
        {"farewell heroine gone", 3, true,
         [this](BossCutscene*) {
             hero->free_later();
             hero = nullptr;
         },
         true},
    };
    // Remembered here because the first row points the data root elsewhere, and the later rows
    // need the pictures back.
    const std::string root = engine::Resources::global().data_root();
    for (const Case& cs : cases) {
        if (!hero) hero = heroine({500.0f, 400.0f});
        test_support::LogCapture log;
        const bool blind = std::string(cs.what) == "no pictures";
        if (blind) engine::Resources::global().set_data_root(test_env::scratch_path("no-art"));
        BossCutscene* c = play({.chapter = cs.chapter, .victory = cs.victory});
        // Also stops when the scene ends early, so a scene that leaves out its play does not keep
        // the loop waiting.
        run_until([&] { return c->phase() == "demo" || done > 0; });
        h.run_for(2.6); // the queen is on stage by then, the cat not yet in chapter 1
        if (cs.during) cs.during(c);
        run_until([&] { return done > 0; });
        // Losing an actor or a picture may shorten what is seen, but the end has to be reported
        // once all the same. Otherwise whatever waits for on_done would hang or run twice.
        EXPECT_EQ(done, 1) << cs.what;
        EXPECT_EQ(at.has_value(), cs.point) << cs.what;
        EXPECT_EQ(cast_left(c), 0) << cs.what;
        if (blind) {
            // One line for each missing picture, the scene played through all the same.
            EXPECT_EQ(log.count_containing("queen_of_hearts.png"), 1u);
            engine::Resources::global().set_data_root(root);
        }
        end(c);
    }
}

// --- lengths ---

struct LengthCase {
    const char* what;
    int chapter;
    bool victory;
    bool prologue;
    double whole; // the scene, start to on_done; 0: not checked
    double play;  // the play's phase; 0: not checked
    int timed;    // timed steps in what is checked (a frame of slack each)
};

class CutsceneLength : public CutsceneTest,
                       public ::testing::WithParamInterface<std::tuple<LengthCase, double>> {};

// A wait can end only on a frame, so each timed step may run over by up to one frame and none may
// run short. The prologue's 11.94 seconds with 15 steps may take 0.25 seconds more at 60 frames a
// second and 0.5 more at 30.
TEST_P(CutsceneLength, WithoutPressesEachWaitRoundedUpToWholeFrames) {
    const auto& [lc, dt] = GetParam();
    floor();
    BossCutscene* c = play({.chapter = lc.chapter, .victory = lc.victory, .prologue = lc.prologue});
    double t = 0.0, play_from = -1.0, play_to = -1.0;
    // The limit of 60 seconds turns a scene that gets stuck into a failed check on done instead of
    // an endless loop.
    while (done == 0 && t < 60.0) {
        h.frames(1, dt);
        t += dt;
        // Both ends of the play are noted after the frame in which the phase changed, so the same
        // delay sits on each side and drops out of the difference.
        if (c->phase() == "demo" && play_from < 0.0) play_from = t;
        if (play_from >= 0.0 && play_to < 0.0 && c->phase() != "demo") play_to = t;
    }
    EXPECT_EQ(done, 1);
    // The small extra covers the rounding error from adding up hundreds of frame times.
    const double slack = lc.timed * dt + 1e-6;
    if (lc.whole > 0.0) {
        EXPECT_GE(t, lc.whole - 1e-6) << lc.what;
        EXPECT_LE(t, lc.whole + slack) << lc.what;
    }
    if (lc.play > 0.0) {
        EXPECT_GE(play_to - play_from, lc.play - 1e-6) << lc.what;
        EXPECT_LE(play_to - play_from, lc.play + slack) << lc.what;
    }
    end(c);
}

// Eight scenes at two frame rates make sixteen tests. A length of 0 switches off that check, so a
// row measures either the whole scene or just its play, and the count of timed steps has to match
// the part measured.
INSTANTIATE_TEST_SUITE_P(
    Scenes, CutsceneLength,
    ::testing::Combine(::testing::Values(LengthCase{"prologue", 0, false, true, 11.94, 0.0, 15},
                                         LengthCase{"boss 3", 3, false, false, 9.72, 0.0, 13},
                                         LengthCase{"boss 4", 4, false, false, 9.72, 0.0, 13},
                                         LengthCase{"cheshire", 1, false, false, 0.0, 7.75, 15},
                                         LengthCase{"queen", 2, false, false, 0.0, 8.23, 18},
                                         LengthCase{"chess", 5, false, false, 0.0, 8.13, 17},
                                         LengthCase{"farewell, both lines", 1, true, false, 0.0, 5.19, 9},
                                         LengthCase{"farewell, boss line", 3, true, false, 0.0, 3.77, 5}),
                       ::testing::Values(1.0 / 60.0, 1.0 / 30.0)));

// --- a skip at every step of every play ---

struct SkipCase {
    const char* what;
    int chapter;
    bool victory;
    Vec2 heroine_to;                                    // where her walk takes her (fractions); -1: she stays
    std::function<std::optional<Vec2>(int step)> point; // end point by the step skipped, in fractions
};

// Plays each scene through once to learn which steps it holds on, then plays it again from the
// start for each of them and skips there. Wherever the skip falls, the heroine must end where the
// full play would have left her, with the cast gone and one report made.
TEST_F(CutsceneTest, SkipAtEveryStepOfEveryPlay) {
    floor();
    hero = heroine();
    const Vec2 none{-1.0f, -1.0f};
    // Builds the expected answer: no point before the given step and the same point from it on.
    // For the queen a skip at step 13 reports nothing, and one at step 14 reports (0.62, 0.46).
    auto from = [](int first, Vec2 p) {
        return [first, p](int step) -> std::optional<Vec2> {
            if (step >= first) return p;
            return std::nullopt;
        };
    };
    const SkipCase cases[] = {
        {"cheshire", 1, false, {0.7f, 0.8f}, from(9, {0.4f, 0.62f})},
        {"queen", 2, false, {0.28f, 0.84f}, from(14, {0.62f, 0.46f})},
        {"chess", 5, false, {0.44f, 0.86f}, from(8, {0.82f, 0.2f})},
        // The farewell stands at the heroine's side: (500, 400) + (150, -18) in a 1152 × 648 room.
        {"farewell 1", 1, true, none, from(1, {650.0f / 1152.0f, 382.0f / 648.0f})},
        {"farewell 4", 4, true, none, from(1, {650.0f / 1152.0f, 382.0f / 648.0f})},
    };
    // Reads the number at the start of a label. A label without one gives 0, which the loop below
    // passes over.
    auto step_of = [](const std::string& label) { return std::atoi(label.c_str()); };
    for (const SkipCase& sc : cases) {
        // First the steps the play holds on, in order.
        std::vector<int> steps;
        {
            // Earlier plays may have walked her away, and the farewell's place is worked out from
            // where she stands.
            hero->set_global_position({500.0f, 400.0f});
            BossCutscene* c = play({.chapter = sc.chapter, .victory = sc.victory});
            while (done == 0) {
                h.frames(1);
                if (c->phase() != "demo") continue;
                const StageTimeline* tl = nullptr;
                // The scene is not asked for its timeline. It is found among the children by type.
                for (const auto& ch : c->children())
                    if (auto* t = dynamic_cast<StageTimeline*>(ch.get())) tl = t;
                ASSERT_NE(tl, nullptr);
                const int s = step_of(tl->current_label());
                // A step lasts many frames, so its number is stored only when it differs from the
                // last one stored.
                if (s > 0 && (steps.empty() || steps.back() != s)) steps.push_back(s);
            }
            end(c);
        }
        // With no steps found the loop below would check nothing and the test would still pass.
        ASSERT_FALSE(steps.empty()) << sc.what;
        for (int s : steps) {
            hero->set_global_position({500.0f, 400.0f});
            BossCutscene* c = play({.chapter = sc.chapter, .victory = sc.victory});
            // Looked up once, before the play begins, and read on each frame. It stays valid
            // because the scene is freed only by end().
            const StageTimeline* tl = nullptr;
            for (const auto& ch : c->children())
                if (auto* t = dynamic_cast<StageTimeline*>(ch.get())) tl = t;
            while (done == 0 && !(c->phase() == "demo" && step_of(tl->current_label()) == s))
                h.frames(1);
            // Lets one more frame pass, so that the skip comes after the step has begun its work
            // and not at the instant it starts.
            h.frames(1);
            c->input(key(Key::SPACE));
            h.frames(2);
            EXPECT_EQ(done, 1) << sc.what << " step " << s;
            const std::optional<Vec2> want = sc.point(s);
            ASSERT_EQ(at.has_value(), want.has_value()) << sc.what << " step " << s;
            if (want) {
                // Turns fractions of the room into a place in the world, so 650/1152 across comes
                // back as 650 here.
                const Vec2 p = c->_pt(want->x, want->y);
                EXPECT_NEAR(at->x, p.x, 0.5f) << sc.what << " step " << s;
                EXPECT_NEAR(at->y, p.y, 0.5f) << sc.what << " step " << s;
            }
            // The same goal for each step, even those before her walk begins: a skip has to put
            // her at its end at once.
            const Vec2 her =
                sc.heroine_to.x < 0.0f ? Vec2{500.0f, 400.0f} : c->_pt(sc.heroine_to.x, sc.heroine_to.y);
            EXPECT_NEAR(hero->global_position().x, her.x, 0.5f) << sc.what << " step " << s;
            EXPECT_NEAR(hero->global_position().y, her.y, 0.5f) << sc.what << " step " << s;
            EXPECT_EQ(cast_left(c), 0) << sc.what << " step " << s;
            EXPECT_TRUE(c->puppets().empty());
            EXPECT_TRUE(acting_idle(hero)) << sc.what << " step " << s;
            // A second press on a finished scene must do nothing, and the count is checked again
            // after it.
            c->input(key(Key::SPACE));
            h.frames(3);
            EXPECT_EQ(done, 1) << sc.what << " step " << s;
            end(c);
        }
    }
}

// --- the farewell's spot ---

TEST_F(CutsceneTest, FarewellStandsBesideHerInsideTheRoomFacingHer) {
    // With the room away from the world's origin, a spot worked out without adding the origin
    // would be off by 1280.
    const Vec2 o{1280.0f, 0.0f}; // the second room of a row
    struct Case {
        const char* what;
        std::optional<Vec2> her; // in the room
        Vec2 size;
        Vec2 spot; // in the room
        float face;
    };
    const float lift = BossCutscene::LIFT_CAT;
    // The usual spot is 150 to her side and 18 above: (500, 400) gives (650, 382). It is then kept
    // 170 from the sides and 40 from the bottom: at the left edge 10 + 150 = 160 becomes 170, and
    // at the bottom 640 - 18 = 622 becomes 608. A room of 300 cannot hold two margins of 170, so
    // there the middle is used. The face is -1 when she stands to his left and 1 when she is to
    // his right.
    const Case cases[] = {
        {"middle", Vec2{500, 400}, ROOM, {650, 382}, -1.0f},
        {"left edge", Vec2{10, 300}, ROOM, {170, 282}, -1.0f},
        {"right edge", Vec2{1140, 300}, ROOM, {1152 - 170, 282}, 1.0f},
        {"top edge", Vec2{500, 20}, ROOM, {650, lift + 80.0f}, -1.0f},
        {"bottom edge", Vec2{500, 640}, ROOM, {650, 648 - 40}, -1.0f},
        {"no heroine", std::nullopt, ROOM, {0.62f * 1152, 0.52f * 648}, 1.0f},
        {"tiny room", Vec2{50, 50}, Vec2{300, 150}, {150, 75}, -1.0f},
    };
    for (const Case& cs : cases) {
        // Without a position the scene gets no heroine at all, even if one is left in the tree
        // from the rows before.
        if (cs.her) {
            if (!hero) hero = heroine();
            hero->set_global_position(o + *cs.her);
        }
        BossCutscene* c = play({.chapter = 1,
                                .victory = true,
                                .origin = o,
                                .size = cs.size,
                                .with_heroine = cs.her.has_value()});
        // Only the puppet's arrival is awaited, not the end, because the cast is cleared away by
        // the time the scene reports.
        run_until([&] { return !c->puppets().empty() || done > 0; });
        ASSERT_FALSE(c->puppets().empty()) << cs.what;
        StageActor* boss = c->puppets().front().get();
        ASSERT_NE(boss, nullptr);
        EXPECT_NEAR(boss->global_position().x, o.x + cs.spot.x, 0.5f) << cs.what;
        EXPECT_NEAR(boss->global_position().y, o.y + cs.spot.y, 0.5f) << cs.what;
        EXPECT_EQ(boss->face, cs.face) << cs.what;
        EXPECT_TRUE(boss->art_faces_left) << cs.what; // the phantom is drawn looking left
        // The end point is already known while the boss is still on stage, and it is the place
        // where he stands.
        ASSERT_TRUE(c->end_position().has_value());
        EXPECT_NEAR(c->end_position()->x, boss->global_position().x, 0.01f);
        end(c);
        if (hero) hero->set_global_position({500.0f, 400.0f});
    }
}

// --- the tables as built ---

TEST(CutsceneTables, CaptionsFitTheirLineAndSpeechFitsOneBubbleLine) {
    auto font = engine::Font::default_font();
    ASSERT_NE(font, nullptr);
    const float caption_w = StorybookPanel::CAPTION.size.x;
    // Collected as pointers into the tables, which outlive the test, so no entry is copied.
    std::vector<const CutsceneEntry*> all;
    for (const auto& [c, e] : SCENES)
        all.push_back(&e);
    for (const auto& [c, e] : VICTORIES)
        all.push_back(&e);
    for (const CutsceneEntry* e : all) {
        std::vector<const StoryPage*> pages;
        for (const StoryPage& p : e->panels)
            pages.push_back(&p);
        // The finale is stored apart from the other pages but shown in the same caption line, so
        // it has to fit as well.
        pages.push_back(&e->finale);
        for (const StoryPage* p : pages) {
            EXPECT_FALSE(p->text.empty()) << p->art;
            EXPECT_LE(font->measure(p->text, StorybookPanel::CAPTION_SIZE).x, caption_w) << p->text;
        }
        std::vector<std::string> lines;
        for (const auto& [k, l] : e->lines)
            lines.push_back(l);
        // Not all entries have an epilogue. Where there is one, its lines are spoken in bubbles
        // and are measured with the rest.
        if (e->epilogue)
            for (const auto& [k, l] : e->epilogue->lines)
                lines.push_back(l);
        for (const std::string& l : lines) {
            EXPECT_FALSE(l.empty());
            EXPECT_LE(font->measure(l, SpeechBubble::FONT_SIZE).x, SpeechBubble::LINE_W) << l;
        }
    }
    // The calmed queen says again what her last page says.
    EXPECT_EQ(VICTORIES.at(2).epilogue->lines.at("boss"), VICTORIES.at(2).finale.text);
}

class CutsceneArt : public story_test::StoryTest {};

TEST_F(CutsceneArt, EveryPictureLoadsAndEveryCropLiesInsideIt) {
    std::vector<std::pair<std::string, engine::Rect>> pics;
    for (const auto* table : {&SCENES, &VICTORIES})
        for (const auto& [c, e] : *table) {
            for (const StoryPage& p : e.panels)
                pics.emplace_back(p.art, p.crop);
            pics.emplace_back(e.finale.art, e.finale.crop);
            // An epilogue picture has no crop. The empty rectangle marks it as one that only has
            // to load.
            if (e.epilogue) pics.emplace_back(e.epilogue->art, engine::Rect{});
        }
    // The puppets of the plays are not named in the two tables, so their pictures are listed by
    // hand. A new puppet has to be added here to be checked.
    for (const char* puppet : {"assets/enemies/cheshire_phantom.png", "assets/enemies/queen_of_hearts.png",
                               "assets/enemies/card_painter.png", "assets/enemies/red_queen.png"})
        pics.emplace_back(puppet, engine::Rect{});
    for (const auto& [art, crop] : pics) {
        auto tex = engine::Resources::global().load_texture(art);
        ASSERT_NE(tex, nullptr) << art;
        // A crop without width means the whole picture, so there are no edges to compare.
        if (crop.size.x <= 0.0f) continue;
        EXPECT_GE(crop.position.x, 0.0f) << art;
        EXPECT_GE(crop.position.y, 0.0f) << art;
        // A crop reaching past the picture would draw whatever the sampler gives outside it, so
        // both far edges are held against the real size.
        EXPECT_LE(crop.position.x + crop.size.x, static_cast<float>(tex->width())) << art;
        EXPECT_LE(crop.position.y + crop.size.y, static_cast<float>(tex->height())) << art;
    }
}

TEST(CutsceneTables, PuppetFacingFlagsMatchTheEnemyDrawings) {
    // Every regular enemy picture the scenes put on stage looks the way its own drawing says.
    std::vector<std::string> staged;
    for (const ChapterOpening::CastRow& row : ChapterOpening::cast_rows())
        staged.emplace_back(row.art);
    staged.emplace_back("assets/enemies/card_painter.png");
    // Counts the matches, since a renamed picture would otherwise drop out of the comparison
    // unnoticed and leave the loop checking nothing.
    int compared = 0;
    for (const EnemyLook& look : EnemySkin::looks())
        if (std::find(staged.begin(), staged.end(), look.tex) != staged.end()) {
            EXPECT_EQ(story_art_faces_left(look.tex), look.art_faces_left) << look.tex;
            ++compared;
        }
    EXPECT_GE(compared, 2); // the card guard and the painter at least
    // These pictures are held against fixed answers instead of a row in the table of enemy looks.
    EXPECT_TRUE(story_art_faces_left("assets/enemies/cheshire_phantom.png"));
    for (const char* right : {"assets/enemies/queen_of_hearts.png", "assets/enemies/red_queen.png",
                              "assets/enemies/cook_boss.png", "assets/enemies/flood_boss.png"})
        EXPECT_FALSE(story_art_faces_left(right)) << right;
}

// --- the plays' paint ---

TEST_F(CutsceneTest, PlaysPaintTheRealFloor) {
    struct Case {
        int chapter;
        Vec2 at; // fractions
        bool red;
    };
    // The room is 720 down from the world's origin, so paint that ignored the origin would miss
    // the sampled spot.
    const Vec2 o{0.0f, 648.0f + 72.0f}; // chapter 2's rooms stand in a column
    PaintRenderer* room = floor(o);
    hero = heroine();
    const Case cases[] = {{1, {0.54f, 0.62f}, true}, {2, {0.6f, 0.7f}, true}, {5, {0.3f, 0.3f}, false}};
    for (const Case& cs : cases) {
        // Wipes the paint of the play before, so that red found below comes from this one.
        room->reset();
        hero->set_global_position(o + Vec2{500.0f, 400.0f});
        BossCutscene* c = play({.chapter = cs.chapter, .origin = o});
        // Sampled once the finale begins: the play has done its painting by then, and the scene
        // still exists to convert the fractions.
        run_until([&] { return c->phase() == "finale" || done > 0; });
        const PaintValue v = room->sample(c->_pt(cs.at.x, cs.at.y));
        // The chess row expects the opposite of the other two: its sampled spot must not be red
        // beyond the threshold.
        EXPECT_EQ(v.red > PaintColor::THRESH, cs.red) << cs.chapter;
        end(c);
    }
}

} // namespace
} // namespace game
