// The chapter numeral: what shows at known moments, each digit's strokes, the tint table, a
// paused clock, and the intro freeing itself in the same frame as the layer its owner frees.
#include "src/visual/chapter_intro.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "engine/render/frame_recorder.h"
#include "engine/render/screen_layer.h"
#include "engine/render/viewport.h"
#include "tests/support/headless_tree.h"
#include "tests/support/recorded_frame.h"

namespace game {
namespace {

using engine::DrawCommand;
using engine::DrawKind;
using engine::Vec2;

// Follows the order of the show: the veil fades while the numeral shrinks to its resting size,
// then the ring spreads and outlasts the numeral.
TEST(ChapterIntro, WhatShowsAtEachMoment) {
    struct Case {
        float at; // s
        float veil;
        bool ring;
        float radius_min, radius_max;
        bool numeral;
        float scale_min, scale_max;
    };
    const Case cases[] = {
        {0.1f, 0.5f, false, 0, 0, false, 0, 0},
        {0.3f, 0.49f, false, 0, 0, true, 1.3f, 1.5f},
        {0.5f, 0.03f, false, 0, 0, true, 1.0f, 1.05f},
        {0.7f, 0.0f, true, 130.0f, 150.0f, true, 1.0f, 1.0f},
        {1.4f, 0.0f, true, 700.0f, 720.0f, false, 0, 0},
    };
    for (const Case& c : cases) {
        // look_at takes the share of the whole intro that has passed, from 0 to 1, so the seconds
        // in the table are divided by INTRO_TIME.
        const ChapterIntro::Look l = ChapterIntro::look_at(c.at / static_cast<float>(ChapterIntro::INTRO_TIME));
        EXPECT_NEAR(l.veil_alpha, c.veil, 0.03f) << c.at;
        EXPECT_EQ(l.ring, c.ring) << c.at;
        // Radius and scale are compared only while their part shows; the zeros in the other rows
        // are fillers.
        if (c.ring) {
            EXPECT_GE(l.ring_radius, c.radius_min) << c.at;
            EXPECT_LE(l.ring_radius, c.radius_max) << c.at;
            EXPECT_GT(l.ring_alpha, 0.0f) << c.at;
        }
        EXPECT_EQ(l.numeral, c.numeral) << c.at;
        if (c.numeral) {
            EXPECT_GE(l.num_scale, c.scale_min - 1e-4f) << c.at;
            EXPECT_LE(l.num_scale, c.scale_max + 1e-4f) << c.at;
        }
    }
    EXPECT_NEAR(ChapterIntro::look_at(1.0f).ring_alpha, 0.0f, 1e-6f);
}

TEST(ChapterIntro, EachDigitHasItsStrokesAndOthersNone) {
    const Vec2 c{230.0f, 245.0f};
    struct Case {
        int digit;
        size_t strokes;
    };
    // Digits outside 1 to 5, negative ones included, give an empty list, so a caller can draw the
    // result without checking the chapter first.
    for (const Case k : {Case{1, 3}, Case{2, 4}, Case{3, 5}, Case{4, 3}, Case{5, 5}, Case{0, 0}, Case{6, 0},
                         Case{-1, 0}})
        EXPECT_EQ(ChapterIntro::strokes(k.digit, c, 1.0f).size(), k.strokes) << k.digit;
    // The 2 runs from the top left corner round to the bottom right one, 112 × 69.44 px at rest.
    const auto two = ChapterIntro::strokes(2, c, 1.0f);
    // Half the width is 0.31 × 112 = 34.72 and half the height is 56, so the strokes run from
    // (195.28, 189) to (264.72, 301).
    EXPECT_NEAR(two.front().a.x, 230.0f - 0.31f * 112.0f, 1e-3f);
    EXPECT_NEAR(two.front().a.y, 245.0f - 56.0f, 1e-3f);
    EXPECT_NEAR(two.back().b.x, 230.0f + 0.31f * 112.0f, 1e-3f);
    EXPECT_NEAR(two.back().b.y, 245.0f + 56.0f, 1e-3f);
}

TEST(ChapterIntro, TintsRepeatEveryFiveChapters) {
    struct Case {
        int chapter;
        int index;
    };
    // The index is chapter - 1 wrapped into 0 to 4, also below zero: chapter 0 gives -1, which
    // wraps to 4, and chapter -6 gives -7, which wraps to 3. A plain % would leave these negative
    // and index outside the table.
    for (const Case c : {Case{1, 0}, Case{3, 2}, Case{5, 4}, Case{6, 0}, Case{0, 4}, Case{-4, 0}, Case{-6, 3}}) {
        const engine::Color t = ChapterIntro::tint_for(c.chapter);
        const engine::Color want = ChapterIntro::TINTS[static_cast<size_t>(c.index)];
        EXPECT_EQ(t.r, want.r) << c.chapter;
        EXPECT_EQ(t.g, want.g) << c.chapter;
        EXPECT_EQ(t.b, want.b) << c.chapter;
    }
    EXPECT_GT(ChapterIntro::tint_for(1).b, ChapterIntro::tint_for(1).g) << "chapter 1 is purple";
    EXPECT_GT(ChapterIntro::tint_for(3).b, 0.8f) << "chapter 3 is blue";
}

// Puts the intro under a screen layer of its own, so that freeing the layer takes the intro with
// it.
class IntroTest : public test_support::TreeTest {
protected:
    // The chapter and tint are set before the node enters the tree. layer_out is for a test that
    // needs the layer itself; both nodes belong to the tree.
    ChapterIntro* intro(int chapter, engine::ScreenLayer** layer_out = nullptr) {
        auto* layer = h.add(std::make_unique<engine::ScreenLayer>(60));
        auto made = std::make_unique<ChapterIntro>();
        made->chapter = chapter;
        made->tint = ChapterIntro::tint_for(chapter);
        ChapterIntro* i = h.add(std::move(made), layer);
        if (layer_out) *layer_out = layer;
        return i;
    }
    std::vector<DrawCommand> drawn() {
        engine::FrameRecorder rec;
        test_support::record(tree, rec);
        std::vector<DrawCommand> out;
        for (const DrawCommand* c : test_support::commands_of(rec, "ChapterIntro"))
            out.push_back(*c);
        return out;
    }
    static int count(const std::vector<DrawCommand>& cmds, DrawKind kind) {
        int n = 0;
        for (const DrawCommand& c : cmds)
            n += c.kind == kind;
        return n;
    }
};

TEST_F(IntroTest, TheNumeralIsDrawnTwiceWithRoundCapsAndNeverOutOfRange) {
    struct Case {
        int chapter;
        int lines;
    };
    // The 3 has five strokes, drawn twice for ten lines, and a round cap at both ends of each
    // makes twenty circles. Chapters 7 and 0 have no strokes, yet their veil and ring must still
    // run.
    for (const Case c : {Case{3, 10}, Case{1, 6}, Case{7, 0}, Case{0, 0}}) {
        ChapterIntro* i = intro(c.chapter);
        // At 0.4 s the numeral is up and the veil has not yet gone; the second run reaches 0.8 s,
        // when the ring is out.
        h.run_for(0.4);
        const auto cmds = drawn();
        EXPECT_EQ(count(cmds, DrawKind::LINE), c.lines) << c.chapter;
        EXPECT_EQ(count(cmds, DrawKind::CIRCLE), 2 * c.lines) << "a cap at each end, chapter " << c.chapter;
        EXPECT_EQ(count(cmds, DrawKind::RECT), 1) << "the veil still shows, chapter " << c.chapter;
        h.run_for(0.4);
        EXPECT_EQ(count(drawn(), DrawKind::ARC), 1) << "and the ring, chapter " << c.chapter;
        // Frees the layer, and the intro with it, so the next case does not count this one's
        // commands too.
        i->get_parent()->free_later();
        h.frames(1);
    }
}

TEST_F(IntroTest, TheNumeralSitsAtAShareOfTheView) {
    engine::Viewport& vp = tree.service<engine::Viewport>();
    // With expand on, the view takes the window's wide shape, 1600 × 720, so the centre should be
    // at (288, 244.8). A centre fixed in pixels would fail here.
    vp.set_stretch_expand(true);
    vp.set_window_size(1600, 720);
    ChapterIntro* i = intro(2);
    h.frames(1);
    EXPECT_NEAR(i->numeral_center().x, 0.18f * 1600.0f, 1e-3f);
    EXPECT_NEAR(i->numeral_center().y, 0.34f * 720.0f, 1e-3f);
}

TEST_F(IntroTest, APauseStopsItsClock) {
    ChapterIntro* i = intro(2);
    h.run_for(0.5);
    const double at = i->clock();
    tree.set_paused(true);
    h.run_for(0.5);
    // Exact equality holds because a paused clock adds nothing at all, and one frame after the
    // pause is enough to move it again.
    EXPECT_EQ(i->clock(), at);
    tree.set_paused(false);
    h.frames(1);
    EXPECT_GT(i->clock(), at);
}

TEST_F(IntroTest, ItAndItsLayerGoInTheSameFrame) {
    engine::ScreenLayer* layer = nullptr;
    ChapterIntro* i = intro(4, &layer);
    // Handles are used because both nodes are freed during the test and the raw pointers would
    // dangle; a handle can still be asked whether its node is alive.
    const engine::Handle<engine::Node> intro_h = i->handle();
    const engine::Handle<engine::Node> layer_h = layer->handle();
    // The owner's timer frees the layer at INTRO_TIME, as the intro frees itself.
    engine::Timer& t = tree.timer(ChapterIntro::INTRO_TIME, tree.root());
    t.timeout.connect(nullptr, [layer_h] {
        // The handle gives null once the layer is gone, so the callback does nothing in that case.
        if (engine::Node* l = layer_h.get()) l->free_later();
    });
    // Stops 0.05 s short of the end, where the intro must still be alive; the next 0.1 s carries
    // it across, and then both nodes must be gone.
    h.run_for(ChapterIntro::INTRO_TIME - 0.05);
    EXPECT_TRUE(intro_h.alive());
    h.run_for(0.1);
    EXPECT_FALSE(intro_h.alive());
    EXPECT_FALSE(layer_h.alive());
}

} // namespace
} // namespace game
