// The chapter opening: its length at 60 and 30 fps with and without a heroine, a skip at every
// step (where she ends, what is freed, one callback), the door rule, the cast of each chapter,
// and the pause: the timeline goes on, the cast stands still and the keys go unread.
#include "src/visual/chapter_opening.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input_event.h"
#include "src/visual/stage_actor.h"
#include "src/visual/stage_timeline.h"
#include "tests/src/game/story_fixture.h"

namespace game {
namespace {

using engine::Key;
using engine::Vec2;

// Sees what the rest of the game scene would see of a press.
class Listener : public engine::Node {
public:
    Listener() : engine::Node("Listener") {}
    std::vector<engine::Key> keys;
    void on_unhandled_input(const engine::InputEvent& e) override {
        if (e.kind == engine::InputEventKind::KEY && e.pressed) keys.push_back(e.key);
    }
};

class OpeningTest : public story_test::StoryTest {
protected:
    ChapterOpening* open(int chapter, bool with_heroine = true) {
        auto o = std::make_unique<ChapterOpening>();
        o->chapter = chapter;
        if (with_heroine) o->player = hero;
        ChapterOpening* raw = h.add(std::move(o));
        handle = raw;
        done = 0;
        raw->on_done = [this] {
            ++done;
            freed_first = handle.get() && handle->is_freeing();
        };
        raw->start();
        return raw;
    }
    StageTimeline* timeline(ChapterOpening* o) {
        for (const auto& ch : o->children())
            if (auto* t = dynamic_cast<StageTimeline*>(ch.get())) return t;
        return nullptr;
    }
    void press(Key k) {
        input().feed_event(engine::InputEvent::make_key(k, true, false, k));
        h.frames(1);
        input().feed_event(engine::InputEvent::make_key(k, false, false, k));
    }

    Player* hero = nullptr;
    engine::Handle<ChapterOpening> handle;
    int done = 0;
    bool freed_first = false;
};

TEST_F(OpeningTest, LastsItsLengthAtEachRateWithAndWithoutHer) {
    struct Case {
        double dt;
        bool heroine;
        double length;
        int timed;
    };
    // Without her the three walks take no time: 8.44 - (1.15 + 0.55 + 0.55).
    const Case cases[] = {{1.0 / 60.0, true, 8.44, 16},
                          {1.0 / 30.0, true, 8.44, 16},
                          {1.0 / 60.0, false, 6.19, 13},
                          {1.0 / 30.0, false, 6.19, 13}};
    for (const Case& c : cases) {
        if (c.heroine && !hero) hero = heroine(ChapterOpening::DOOR);
        if (hero) hero->set_global_position(ChapterOpening::DOOR);
        open(5, c.heroine); // its sound "dash" may be missing: the timeline does not wait for it
        const double t = run_until([&] { return done > 0; }, c.dt);
        EXPECT_EQ(done, 1);
        EXPECT_GE(t, c.length - 1e-6) << c.dt << " " << c.heroine;
        EXPECT_LE(t, c.length + c.timed * c.dt + 1e-6) << c.dt << " " << c.heroine;
        EXPECT_TRUE(freed_first);
        h.frames(1);
        EXPECT_FALSE(handle.alive());
    }
}

TEST_F(OpeningTest, SkipAtEveryStepLeavesHerOnHerTargetAndFreesTheCast) {
    hero = heroine(ChapterOpening::DOOR);
    // The steps the opening holds on, by the time they start.
    std::vector<double> starts;
    {
        ChapterOpening* o = open(1);
        StageTimeline* tl = timeline(o);
        size_t last = static_cast<size_t>(-1);
        double t = 0.0;
        while (done == 0) {
            if (tl->current_index() != last) starts.push_back(t);
            last = tl->current_index();
            h.frames(1);
            t += test_support::HeadlessTree::FRAME;
        }
    }
    ASSERT_GT(starts.size(), 10u);
    for (double start : starts) {
        hero->set_global_position(ChapterOpening::DOOR);
        hero->velocity = {};
        open(4);
        h.run_for(start + 0.5 * test_support::HeadlessTree::FRAME);
        press(Key::SPACE);
        h.frames(2);
        EXPECT_EQ(done, 1) << start;
        EXPECT_FALSE(handle.alive()) << start;
        // She stands where her walk in progress was going, or where she was.
        const Vec2 p = hero->global_position();
        // Only the second walk, 1.5 to 2.05 s, is cut short on B: a skip in the wait after it
        // still lands the walk back to A that follows without a check.
        const bool at_b = start >= 0.35 + 1.15 - 1e-6 && start < 2.05 - 1e-6;
        const Vec2 want = at_b ? ChapterOpening::LOOK_B : ChapterOpening::LOOK_A;
        EXPECT_LT(p.distance_to(want), 0.5f) << start << " " << p.x;
        EXPECT_EQ(hero->velocity.length(), 0.0f) << start;
        int puppets = 0;
        for (const auto& ch : h.root()->children())
            if (dynamic_cast<StageActor*>(ch.get())) ++puppets;
        EXPECT_EQ(puppets, 0);
        press(Key::ESCAPE); // after the end: nothing
        EXPECT_EQ(done, 1);
    }
}

TEST_F(OpeningTest, SecondWalkCutShortLeavesHerWhereItWent) {
    hero = heroine(ChapterOpening::DOOR);
    open(1);
    h.run_for(0.35 + 1.15 + 0.2);
    press(Key::RETURN);
    h.frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_LT(hero->global_position().distance_to(ChapterOpening::LOOK_B), 0.5f);
}

TEST_F(OpeningTest, SheStartsFromTheDoorOnlyWhenFarFromIt) {
    struct Case {
        Vec2 at;
        Vec2 start;
    };
    const Case cases[] = {{{200.0f, 400.0f}, {200.0f, 400.0f}}, {{900.0f, 300.0f}, ChapterOpening::DOOR}};
    hero = heroine();
    for (const Case& c : cases) {
        hero->set_global_position(c.at);
        open(3);
        EXPECT_LT(hero->global_position().distance_to(c.start), 0.01f);
        h.run_for(0.35 + 0.5);
        // Half-way through the first walk: between her start and (470, 350).
        const Vec2 mid = c.start + (ChapterOpening::LOOK_A - c.start) * static_cast<float>(0.5 / 1.15);
        EXPECT_LT(hero->global_position().distance_to(mid), 2.0f);
        EXPECT_GT(hero->velocity.length(), 30.0f); // her drawing walks
        press(Key::ESCAPE);
        h.frames(1);
    }
}

TEST_F(OpeningTest, EachChapterBringsOnItsCastLookingAtHer) {
    hero = heroine(ChapterOpening::DOOR);
    for (int chapter : {1, 2, 3, 4, 5, 0, 9}) {
        ChapterOpening* o = open(chapter);
        const ChapterOpening::CastRow& row = ChapterOpening::row_of(chapter);
        EXPECT_EQ(
            std::string(row.art),
            std::string(ChapterOpening::cast_rows()[chapter >= 1 && chapter <= 5 ? chapter - 1 : 0].art));
        h.run_for(8.3);
        ASSERT_EQ(o->puppets().size(), 4u) << chapter;
        for (size_t i = 0; i < 4; ++i) {
            StageActor* a = o->puppets()[i].get();
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->global_position(), ChapterOpening::SPOTS[i]) << chapter;
            EXPECT_EQ(a->alpha, 1.0f);
            EXPECT_EQ(a->face, -1.0f); // toward her, on screen
            EXPECT_EQ(a->target_h, row.h);
        }
        run_until([&] { return done > 0; });
        h.frames(1);
    }
}

TEST_F(OpeningTest, UnderAPauseTheTimelineGoesOnTheCastStandsAndKeysGoUnread) {
    hero = heroine(ChapterOpening::DOOR);
    auto* rest = h.spawn<Listener>();
    ChapterOpening* o = open(2);
    h.run_for(5.0); // the first of the cast is on
    ASSERT_FALSE(o->puppets().empty());
    StageActor* first = o->puppets().front().get();
    const float sway = first->sway(), bob = first->bob();
    tree.set_paused(true);
    press(Key::ESCAPE);
    EXPECT_FALSE(o->is_skipped());
    h.run_for(3.0);
    EXPECT_EQ(first->sway(), sway);
    EXPECT_EQ(first->bob(), bob);
    EXPECT_EQ(o->puppets().size(), 4u); // the timeline went on
    tree.set_paused(false);
    press(Key::ESCAPE);
    h.frames(1);
    EXPECT_EQ(done, 1);
    ASSERT_FALSE(rest->keys.empty());
    EXPECT_EQ(rest->keys.back(), Key::ESCAPE); // the press went on to the rest of the game
}

} // namespace
} // namespace game
