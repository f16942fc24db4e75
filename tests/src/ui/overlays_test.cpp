// The status HUD and the room counter on the recording canvas, the overlays' collapse on the
// test clock and the paused-input hook.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/math/affine2.h"
#include "engine/render/canvas.h"
#include "engine/render/frame_recorder.h"
#include "engine/resource/resources.h"
#include "engine/ui/gui.h"
#include "engine/ui/panel.h"
#include "src/app/default_actions.h"
#include "src/ui/control_card.h"
#include "src/ui/hud_glyph.h"
#include "src/ui/pause_keys.h"
#include "src/ui/room_counter.h"
#include "src/ui/rules_panel.h"
#include "tests/support/headless_tree.h"
#include "tests/support/recorded_frame.h"
#include "tests/support/test_env.h"

namespace game {
namespace {

using engine::Color;
using engine::DrawCommand;
using engine::DrawKind;
using engine::Vec2;

// Slack for comparing positions, radii and colour channels, since the expected values below are
// worked out in floats.
constexpr float EPS = 1e-3f;

// The shapes a drawing paints, on a recording canvas of its own.
template <class D> std::vector<const DrawCommand*> painted(const D* drawing) {
    // The returned pointers point into this canvas, so it is static to outlive the call. Each
    // drawing type gets one canvas, and the next call for that type clears it: finish with one
    // result before painting the same drawing again.
    static engine::Canvas cv;
    cv.clear();
    // The identity transform and white tint keep the recorded positions and colours as the drawing
    // itself gives them, so tests can compare them with plain numbers.
    cv.begin_item(nullptr, engine::Affine2::identity(), Color{1.0f, 1.0f, 1.0f, 1.0f}, nullptr);
    drawing->paint(cv);
    std::vector<const DrawCommand*> out;
    for (const DrawCommand& c : cv.commands())
        out.push_back(&c);
    return out;
}

// Keeps the paint order, which lets tests take the first disc as the plate beneath the rest. The
// pointers are copied, not the commands, so they last as long as those from painted().
std::vector<const DrawCommand*> of_kind(const std::vector<const DrawCommand*>& cmds, DrawKind k) {
    std::vector<const DrawCommand*> out;
    for (const DrawCommand* c : cmds)
        if (c->kind == k) out.push_back(c);
    return out;
}

bool same(Color a, Color b) {
    return a.is_equal_approx(b, EPS);
}

struct HudTest : testing::Test {
    // The tree must stay the first member: the two nodes below are spawned from it, and members
    // are initialised in the order they are declared.
    test_support::HeadlessTree h;
    HudGlyph* hud = h.spawn<HudGlyph>();
    RoomCounter* counter = h.spawn<RoomCounter>();
};

// --- status HUD -------------------------------------------------------------------------------

TEST_F(HudTest, PageTabsStepNarrowToFitAndTheCurrentPageIsLit) {
    struct Case {
        int page, total;
        float step;  // between tab centres
        float lit_x; // centre of the lit tab, -1 for none
    };
    // The steps come to 210 px shared between the gaps, at most 15 px each. With 16 pages that is
    // 210 / 15 = 14, with 22 it is 210 / 21 = 10. A total of 1000 counts as 64 tabs, hence 63
    // gaps. Page 3 of 16 is lit at 81 + 2 × 14 = 109, as the first tab's centre is at 81.
    const Case cases[] = {
        {1, 15, 15.0f, 81.0f},
        {15, 15, 15.0f, 291.0f},
        {3, 16, 14.0f, 81.0f + 2 * 14.0f},
        {22, 22, 10.0f, 81.0f + 21 * 10.0f},
        {0, 0, 15.0f, -1.0f},
        {1, 1000, 210.0f / 63.0f, 81.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        hud->report(c.page, c.total, "jug", 1, 1.0f, 1, 0.0f, 0, 3);
        // The raw total goes in, so tab_step must do the cap at 64 tabs itself and also give a
        // plain 15 for no pages.
        EXPECT_NEAR(HudGlyph::tab_step(c.total), c.step, EPS);
        const auto rects = of_kind(painted(hud->drawing()), DrawKind::RECT);
        std::vector<const DrawCommand*> lit, unlit;
        // The lit tab is told from the others by its ink colour. Its halo has another colour and
        // so lands among the unlit ones, which the count below allows for.
        for (const DrawCommand* r : rects) {
            if (r->rect.position.y > 80.0f) continue; // the jug's neck on the badge line
            (same(r->color, HudGlyph::INK) ? lit : unlit).push_back(r);
        }
        if (c.lit_x < 0.0f) {
            EXPECT_TRUE(lit.empty() && unlit.empty()) << "no tabs at all";
            continue;
        }
        // An assert, because the next lines index lit[0].
        ASSERT_EQ(lit.size(), 1u);
        EXPECT_NEAR(lit[0]->rect.position.x + lit[0]->rect.size.x * 0.5f, c.lit_x, EPS);
        EXPECT_NEAR(lit[0]->rect.position.y + lit[0]->rect.size.y * 0.5f, 71.0f, EPS);
        EXPECT_NEAR(lit[0]->rect.size.x, 13.5f, EPS);
        // Never more than 64 tabs, whatever the report says; the row never passes 220 px.
        const int tabs = std::min(c.total, HudGlyph::MAX_MARKS);
        float right = 0.0f;
        for (const DrawCommand* r : rects)
            if (r->rect.position.y < 80.0f) right = std::max(right, r->rect.position.x + r->rect.size.x);
        EXPECT_EQ(static_cast<int>(unlit.size()), tabs - 1 + 1) << "every unlit tab plus the lit tab's halo";
        // The last tab's centre reaches 81 + 210 = 291 at most. Lit, it is 13.5 px wide and ends
        // at 297.75, which leaves about 2 px for the halo before the limit of 299.76.
        EXPECT_LE(right, 76.0f + 220.0f + 3.76f) << "at most the lit tab's halo past the 220-px row";
    }
}

TEST_F(HudTest, OneWeaponDrawsTheBadgeAtTwoThirdsAndTheEscapeReportOnlyThePlates) {
    for (const int count : {1, 2}) {
        hud->report(1, 15, "spray", count, 1.0f, 1, 0.0f, 0, 3);
        const auto discs = of_kind(painted(hud->drawing()), DrawKind::CIRCLE);
        ASSERT_FALSE(discs.empty());
        // The factor multiplies the plate's own alpha, so the badge of a lone weapon is fainter
        // than that of two or more, and the plate colour can change without touching this test.
        const float a = count > 1 ? 1.0f : HudGlyph::SINGLE_WEAPON_ALPHA;
        EXPECT_NEAR(discs.front()->color.a, HudGlyph::PLATE.a * a, EPS) << "the weapon plate";
        EXPECT_EQ(discs.front()->a, Vec2(91.0f, 96.0f));
    }
    // The report of the escape: no pages, no weapon name and no rooms. Tabs, weapon and room marks
    // must all drop out, and with a count of 1 the plate keeps the lone weapon's dimming.
    hud->report(0, 0, "", 1, 1.0f, 0, 0.0f, 0, 0);
    const auto cmds = painted(hud->drawing());
    const auto discs = of_kind(cmds, DrawKind::CIRCLE);
    ASSERT_EQ(cmds.size(), 3u) << "two plates and the prologue's faint dot";
    EXPECT_NEAR(discs[0]->color.a, HudGlyph::PLATE.a * HudGlyph::SINGLE_WEAPON_ALPHA, EPS);
    // The second plate sits 40 px right of the weapon plate on the same line. The boss ring of the
    // next test is centred on this point too.
    EXPECT_EQ(discs[1]->a, Vec2(131.0f, 96.0f));
    EXPECT_LT(discs[2]->color.a, 0.5f);
}

TEST_F(HudTest, TheBossRingIsDashedUntilTheRevealShowsThePhantom) {
    struct Case {
        float reveal;
        bool whole;
        float ring_alpha;
        float disc_r; // 0: no reveal disc
    };
    // The ring's alpha climbs from 0.42 to 1 with the reveal, and the disc's radius is 6.75 px
    // times the reveal. At 0.18 that gives 0.5244 and 1.215 px; at 0.17 the ring is still dashed
    // and there is no disc. A reveal of 3 is held to 1. The pair 0.17 and 0.18 pins the threshold.
    const Case cases[] = {
        {0.0f, false, 0.42f, 0.0f},
        {0.17f, false, 0.42f + 0.58f * 0.17f, 0.0f},
        {0.18f, true, 0.42f + 0.58f * 0.18f, 0.75f * 9.0f * 0.18f},
        {1.0f, true, 1.0f, 0.75f * 9.0f},
        {3.0f, true, 1.0f, 0.75f * 9.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reveal);
        hud->report(7, 15, "jug", 2, 1.0f, 2, c.reveal, 2, 3);
        const auto cmds = painted(hud->drawing());
        std::vector<const DrawCommand*> ring;
        // Arcs elsewhere, such as the rings of rooms ahead, are left out by comparing centres.
        for (const DrawCommand* a : of_kind(cmds, DrawKind::ARC))
            if (a->a == Vec2(131.0f, 96.0f)) ring.push_back(a);
        ASSERT_FALSE(ring.empty());
        // A dashed ring is six separate arcs, a whole one a single arc.
        EXPECT_EQ(ring.size(), c.whole ? 1u : 6u);
        EXPECT_NEAR(ring[0]->color.a, c.ring_alpha, EPS);
        const DrawCommand* disc = nullptr;
        // The reveal disc is found by its colour, because the plates and dots are circles as well.
        for (const DrawCommand* d : of_kind(cmds, DrawKind::CIRCLE))
            if (same(d->color, HudGlyph::RUST)) disc = d;
        if (c.disc_r == 0.0f) {
            EXPECT_EQ(disc, nullptr);
        } else {
            ASSERT_NE(disc, nullptr);
            EXPECT_NEAR(disc->radius, c.disc_r, EPS);
        }
    }
}

TEST_F(HudTest, FuelGaugeClampsAndRoomDotsNeedTwoRooms) {
    struct Case {
        float fuel;
        float bar_h; // 0: an empty gauge
    };
    // A full gauge is 14 px high, so half fuel gives 7. Fuel below 0 or above 1 is held to the
    // ends: -1 draws like 0 and 2 like 1.
    for (const Case c : {Case{0.0f, 0.0f}, Case{0.5f, 7.0f}, Case{-1.0f, 0.0f}, Case{2.0f, 14.0f}}) {
        hud->report(1, 15, "aerosol", 2, c.fuel, 1, 0.0f, 0, 1);
        // Stays 0 if no bar is painted, so an empty gauge passes whether the bar is left out or
        // has no height.
        float bar = 0.0f;
        // Rects with a stroke width are not the bar, and the height test drops the page tabs,
        // which are centred at y 71.
        for (const DrawCommand* r : of_kind(painted(hud->drawing()), DrawKind::RECT))
            if (r->width == 0.0f && r->rect.position.y > 80.0f) bar = r->rect.size.y;
        EXPECT_NEAR(bar, c.bar_h, EPS) << c.fuel;
    }
    // The room marks are recognised by their row alone: discs and arcs centred at y 122.
    auto room_marks = [&] {
        int n = 0;
        for (const DrawCommand* c : painted(hud->drawing()))
            if ((c->kind == DrawKind::CIRCLE || c->kind == DrawKind::ARC) && std::abs(c->a.y - 122.0f) < EPS)
                ++n;
        return n;
    };
    for (const int rooms : {0, 1}) {
        hud->report(1, 15, "jug", 1, 1.0f, 1, 0.0f, 0, rooms);
        EXPECT_EQ(room_marks(), 0) << rooms;
    }
    // The room index counts from 0, so 1 of 3 is the middle room, with one room behind and one
    // ahead. The current room adds two marks, which makes four in all.
    hud->report(2, 15, "jug", 1, 1.0f, 1, 0.0f, 1, 3);
    EXPECT_EQ(room_marks(), 4) << "a past dot, the current room's plate and ink, a ring ahead";
}

TEST_F(HudTest, EachDrawsOneBatchOfItsShapesAsTheyWereLastReported) {
    hud->report(2, 15, "aerosol", 2, 0.5f, 1, 0.0f, 1, 3);
    counter->report(2, 3);
    engine::FrameRecorder rec;
    // Records the whole tree afresh on each call and returns the item's number of draw commands
    // and their vertices together. The vertex sum stands in for the shapes, as a batch no longer
    // shows them one by one.
    auto vertices = [&](const std::string& item) {
        test_support::record(h.tree(), rec);
        size_t n = 0;
        for (const DrawCommand* c : test_support::commands_of(rec, item))
            n += c->vertex_count;
        return std::pair{test_support::commands_of(rec, item).size(), n};
    };
    const auto [hud_cmds, hud_verts] = vertices("HudGlyph");
    // The fuel bar stays out of the cached batch, so a change of fuel need not rebuild the other
    // shapes.
    EXPECT_EQ(hud_cmds, 2u) << "the cached shapes and the live fuel bar";
    EXPECT_EQ(vertices("RoomCounterDots").first, 1u);
    // A new report is drawn at once, not the cached one.
    hud->report(2, 15, "jug", 2, 0.5f, 1, 0.0f, 1, 3);
    // The jug has other shapes than the aerosol, so an unchanged vertex count would mean the old
    // cache was drawn again.
    EXPECT_NE(vertices("HudGlyph").second, hud_verts);
    // Taken while two of the three dots are live, to compare with none live below.
    const auto live = vertices("RoomCounterDots").second;
    counter->report(0, 3);
    EXPECT_LT(vertices("RoomCounterDots").second, live) << "rings need fewer shapes than haloed dots";
}

// --- room counter ------------------------------------------------------------------------------

TEST_F(HudTest, CounterSamplesTenOfMoreThanTen) {
    struct Case {
        int total;
        std::vector<int> shown;
    };
    // The indexes equal i × (total - 1) / 9 rounded to the nearest, so the first and last entries
    // are both shown. For 11, i = 4 gives 4.44 and i = 5 gives 5.56, which skips entry 5. For 12,
    // entries 3 and 8 are skipped.
    const Case cases[] = {
        {11, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10}},
        {12, {0, 1, 2, 4, 5, 6, 7, 9, 10, 11}},
    };
    for (const Case& c : cases) {
        std::vector<int> got;
        for (int i = 0; i < RoomCounter::MAX_DOTS; ++i)
            got.push_back(RoomCounter::sample_index(i, c.total));
        EXPECT_EQ(got, c.shown) << c.total;
        // Plain dots through a report: the first alive_now entries are live.
        counter->report(5, c.total);
        ASSERT_EQ(counter->dots().size(), 10u);
        // Liveness goes by the sampled index, not the dot's place. With 5 alive of 12, the dots
        // show entries 0, 1, 2, 4 and then 5, so four dots are live and not five.
        for (size_t i = 0; i < 10; ++i)
            EXPECT_EQ(counter->dots()[i].alive, c.shown[i] < 5) << i;
    }
    counter->report(1, 2000000000);
    EXPECT_EQ(counter->dots().size(), 10u) << "a huge total is sampled, never walked";
}

TEST_F(HudTest, CounterRowsKeepTheirPlacesAndAMismatchFallsBackToPlainDots) {
    const Color red{0.78f, 0.2f, 0.24f, 1.0f}, blue{0.28f, 0.4f, 0.78f, 1.0f};
    std::vector<test_support::ProbeNode*> enemies;
    std::vector<RoomCounter::Row> rows;
    for (int i = 0; i < 5; ++i) {
        enemies.push_back(h.spawn<test_support::ProbeNode>());
        // Even rows are red and odd ones blue, so a dot that slid into a gone neighbour's place
        // would show the wrong colour.
        rows.push_back({enemies.back()->handle(), i % 2 ? blue : red});
    }
    rows[4].col.reset();
    enemies[2]->free_later();
    h.frames(1);              // the third is gone
    enemies[1]->free_later(); // the second is going

    // With one row for each of the total, the handles decide who is alive and alive_now is
    // ignored: 0 is passed, yet three dots are live. Both the freed enemy and the one still
    // waiting to be freed count as gone.
    counter->report(0, 5, rows);
    ASSERT_EQ(counter->dots().size(), 5u);
    const bool alive[] = {true, false, false, true, true};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(counter->dots()[i].alive, alive[i]) << "whatever alive_now says: " << i;
    EXPECT_TRUE(same(counter->dots()[0].color, red));
    EXPECT_TRUE(same(counter->dots()[3].color, blue));
    EXPECT_TRUE(same(counter->dots()[4].color, RoomCounter::DEFAULT_COLOR)) << "a row without a colour";

    // No rows, and one too few for the total of 5. In both cases neither handles nor row colours
    // may be used: dots 1 and 2 are live again although their enemies are gone.
    for (const size_t n : {size_t{0}, size_t{4}}) {
        counter->report(3, 5, std::span(rows).first(n));
        ASSERT_EQ(counter->dots().size(), 5u);
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(counter->dots()[i].alive, i < 3) << n << " rows: " << i;
            EXPECT_TRUE(same(counter->dots()[i].color, RoomCounter::DEFAULT_COLOR));
        }
    }
    // alive_now is held between 0 and the total: 9 of 5 lights all five dots, and -2 lights none.
    counter->report(9, 5);
    EXPECT_EQ(std::count_if(counter->dots().begin(), counter->dots().end(), [](auto d) { return d.alive; }),
              5);
    counter->report(-2, 5);
    EXPECT_EQ(std::count_if(counter->dots().begin(), counter->dots().end(), [](auto d) { return d.alive; }),
              0);
    EXPECT_TRUE(counter->visible);
    counter->report(3, 0, rows);
    EXPECT_FALSE(counter->visible) << "a total of 0 hides it whatever the rows";
    EXPECT_TRUE(counter->dots().empty());
}

TEST_F(HudTest, CounterAnchorsOnTheRightEdgeAndBackOnTheLeft) {
    counter->set_hud_position({0.0f, 0.0f});
    // The later of the two placing calls wins, so the left position set just before has no effect
    // here.
    counter->set_hud_right_edge(1194.0f, 71.0f);
    counter->report(10, 10);
    auto spans = [&] {
        float lo = 1e9f, hi = -1e9f, y = 0.0f;
        for (const DrawCommand* c : of_kind(painted(counter->drawing()), DrawKind::CIRCLE)) {
            // A live dot also paints a larger disc behind it, which would widen the measured row.
            if (c->radius > RoomCounter::DOT_R + EPS) continue; // halos
            lo = std::min(lo, c->a.x - RoomCounter::DOT_R);
            hi = std::max(hi, c->a.x + RoomCounter::DOT_R);
            y = c->a.y;
        }
        return std::tuple{lo, hi, y};
    };
    auto [lo, hi, y] = spans();
    // Ten dots 16 px apart and 10 px wide take 9 × 16 + 10 = 154 px, so a row ending at 1194
    // starts at 1040. The given y is the row's top, and the centres lie one radius lower at 76.
    EXPECT_NEAR(lo, 1040.0f, EPS);
    EXPECT_NEAR(hi, 1194.0f, EPS);
    EXPECT_NEAR(y, 76.0f, EPS);
    // Switches back to the left anchor without a new report: the dots stay and just their places
    // change.
    counter->set_hud_position({100.0f, 20.0f});
    std::tie(lo, hi, y) = spans();
    EXPECT_NEAR(lo, 100.0f, EPS);
    EXPECT_NEAR(y, 25.0f, EPS);
    // A gone enemy's dot is a ring in its place.
    counter->report(9, 10);
    const auto rings = of_kind(painted(counter->drawing()), DrawKind::ARC);
    ASSERT_EQ(rings.size(), 1u);
    // Nine of ten are alive, so the ring is the last dot: 100 + 9 × 16 + 5 = 249.
    EXPECT_NEAR(rings[0]->a.x, 100.0f + 9 * 16.0f + 5.0f, EPS);
}

// --- the overlays' collapse and the hook ---------------------------------------------------------

struct OverlayTest : testing::Test {
    test_support::HeadlessTree h;
    RulesPanel* panel = h.spawn<RulesPanel>();
};

TEST_F(OverlayTest, ClosingUnpausesAtOnceThenCollapsesOverTheRunningGame) {
    std::vector<std::string> order;
    // Notes the state at the moment of the signal. Listeners must find the game already running
    // and the collapse not yet begun, so moving the signal within close() would change this
    // string.
    panel->closed.connect(nullptr, [&] {
        order.push_back(std::string("closed paused=") + (h.tree().is_paused() ? "1" : "0") +
                        " collapsing=" + (panel->collapsing() ? "1" : "0"));
    });
    panel->open();
    EXPECT_TRUE(h.tree().is_paused());
    EXPECT_TRUE(panel->visible && panel->is_open());
    h.frames(2);
    panel->close();
    // Checked before another frame runs, so the signal must come from within close() itself, and
    // once.
    EXPECT_EQ(order, std::vector<std::string>{"closed paused=0 collapsing=0"});
    EXPECT_FALSE(panel->is_open());
    EXPECT_FALSE(h.tree().is_paused());
    h.run_for(0.08);
    // During the collapse the panel is visible but no longer open, so the two must not be used for
    // each other.
    EXPECT_TRUE(panel->visible) << "still shrinking";
    EXPECT_LT(panel->box()->scale.x, 1.0f);
    EXPECT_GT(panel->box()->scale.x, RulesPanel::COLLAPSE_SCALE);
    // Half faded after 0.08 s means a fade of about 0.16 s. The further 0.1 s below brings the
    // time to 0.18 s, just past its end.
    EXPECT_NEAR(panel->box()->modulate.a, 0.5f, 0.06f) << "the fade is linear";
    EXPECT_NEAR(panel->dimmer()->modulate.a, 1.0f, EPS) << "the dimmer does not fade";
    h.run_for(0.1);
    EXPECT_FALSE(panel->visible);
    EXPECT_FALSE(panel->collapsing());
    EXPECT_EQ(panel->box()->scale.x, 1.0f) << "the pose is reset for the next opening";
    EXPECT_EQ(panel->box()->modulate.a, 1.0f);
}

TEST_F(OverlayTest, OpeningDuringTheCollapseStaysOpenAtFullSize) {
    panel->open();
    panel->close();
    // Stops partway through the collapse, so the box is shrunk and half transparent when it is
    // opened again.
    h.run_for(0.1);
    panel->open();
    EXPECT_EQ(panel->box()->scale.x, 1.0f);
    EXPECT_EQ(panel->box()->modulate.a, 1.0f);
    // Well past the time the first collapse would have ended. If opening did not cancel it, its
    // last step would hide the panel and leave the game paused behind nothing.
    h.run_for(0.3);
    EXPECT_TRUE(panel->visible && panel->is_open());
    EXPECT_EQ(panel->box()->scale.x, 1.0f);
    EXPECT_TRUE(h.tree().is_paused());
}

// A node that takes whatever reaches on_unhandled_input after the hook.
struct Tail : engine::Node {
    int got = 0;
    // Without this rule the node would hear nothing while the tree is paused, and the counts below
    // could not tell a consumed event from one that was never delivered.
    Tail() : engine::Node("tail") { set_pause_rule(engine::PauseRule::Always); }
    void on_unhandled_input(const engine::InputEvent&) override { ++got; }
};

TEST(PauseKeysTest, TheHandlerRunsOnlyWhilePausedAndATrueAnswerStopsTheEvent) {
    test_support::HeadlessTree h;
    load_default_actions(h.tree().service<engine::Input>().action_map());
    Tail* tail = h.spawn<Tail>(); // earlier in the tree: it hears after the hook
    PauseKeys* keys = h.spawn<PauseKeys>();
    int calls = 0;
    bool answer = false;
    // The event is queued and then delivered by the frame, so the counts are read after it.
    auto press = [&] {
        h.tree().service<engine::Input>().feed_event(engine::InputEvent::make_key(engine::Key::H, true));
        h.frames(1);
    };
    press();
    EXPECT_EQ(tail->got, 1) << "no handler: nothing consumed";
    // The answer is captured by reference, so setting it later changes the reply without a new
    // handler.
    keys->handler = [&](const engine::InputEvent&) {
        ++calls;
        return answer;
    };
    press();
    EXPECT_EQ(calls, 0) << "the game runs: the hook hears nothing";
    h.tree().set_paused(true);
    press();
    EXPECT_EQ(calls, 1);
    // Three so far: the press without a handler, the one in the running game and this one.
    EXPECT_EQ(tail->got, 3) << "a false answer lets it on";
    answer = true;
    press();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(tail->got, 3) << "a true answer marks it handled";
}

TEST(ControlCardTest, APressAnywhereClosesTheCardAndGoesNoFurther) {
    test_support::HeadlessTree h;
    load_default_actions(h.tree().service<engine::Input>().action_map());
    h.tree().service<engine::Gui>();
    Tail* tail = h.spawn<Tail>();
    ControlCard* card = h.spawn<ControlCard>();
    EXPECT_EQ(card->card_rect(), engine::Rect({150.0f, 60.0f}, ControlCard::CARD));
    int closed = 0;
    card->closed.connect(nullptr, [&] { ++closed; });
    engine::Input& in = h.tree().service<engine::Input>();
    // The first point lies outside the card, whose corner is at (150, 60); the last is just inside
    // that corner. Each round opens the same card again, so closing must leave it fit for reuse.
    for (const Vec2 at : {Vec2{5.0f, 5.0f}, Vec2{640.0f, 360.0f}, Vec2{200.0f, 100.0f}}) {
        card->open();
        h.frames(1);
        in.feed_event(engine::InputEvent::make_mouse_button(engine::MouseButton::LEFT, true, at));
        h.frames(1);
        EXPECT_FALSE(card->is_open()) << at.x;
        EXPECT_FALSE(h.tree().is_paused());
        EXPECT_FALSE(in.was_pressed("throw") || in.is_held("throw")) << "the closing click throws nothing";
        // The card is closed by now, so the release passes to the tail. Three rounds give its
        // count of 3, and a press that slipped through would raise it.
        in.feed_event(engine::InputEvent::make_mouse_button(engine::MouseButton::LEFT, false, at));
        h.frames(1);
    }
    EXPECT_EQ(closed, 3);
    EXPECT_EQ(tail->got, 3) << "the card took each press; only the releases went on";
}

TEST(ControlCardTest, MissingPicturesLeaveTheirBoxesEmpty) {
    // The resources are shared by the whole process, so the old root is kept and put back for the
    // tests that follow. It is changed before the card exists, so no picture can be loaded
    // earlier.
    const std::string root = engine::Resources::global().data_root();
    engine::Resources::global().set_data_root(test_env::scratch_path("no_art"));
    test_support::HeadlessTree h;
    ControlCard* card = h.spawn<ControlCard>();
    card->open();
    engine::FrameRecorder rec;
    test_support::record(h.tree(), rec);
    engine::Resources::global().set_data_root(root);
    // Asked after the root is back, so the card must answer from what it found when it was opened
    // and drawn, not look for the files again.
    for (const char* path : {ControlCard::IDLE.path, ControlCard::GUARD.path, ControlCard::BOTTLE.path})
        EXPECT_FALSE(card->has_art(path)) << path;
    int images = 0, shapes = 0;
    for (const DrawCommand* c : test_support::commands_of(rec, "Card"))
        (c->kind == DrawKind::IMAGE ? images : shapes) += 1;
    EXPECT_EQ(images, 0);
    EXPECT_GT(shapes, 50) << "every other shape is still drawn";
}

} // namespace
} // namespace game
