// The page tear on a tree stepped at 1/60 s and the recording canvas: the still time and easing
// of each mode, when it calls back, what a pause and a late change of mode do, and where the two
// halves lie when they meet and when they are gone, on the design view and on a wider one.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/frame_recorder.h"
#include "engine/render/screen_layer.h"
#include "engine/render/viewport.h"
#include "src/visual/page_tear.h"
#include "tests/support/headless_tree.h"
#include "tests/support/recorded_frame.h"

namespace game {
namespace {

using engine::DrawCommand;
using engine::DrawKind;
using engine::Rect;
using engine::Vec2;
using Mode = PageTear::Mode;

// The tree's own step in seconds, used for the test clock and as the tolerance for the moment of
// the callback.
constexpr double FRAME = test_support::HeadlessTree::FRAME;

class PageTearTest : public test_support::TreeTest {
protected:
    // Puts the tear on a layer of its own. Mode and callback are set before add_child, because the
    // mode is read on entering and later changes to it are ignored.
    PageTear* add(Mode mode, bool with_callback = true) {
        layer = h.spawn<engine::ScreenLayer>(PageTear::LAYER);
        auto made = std::make_unique<PageTear>();
        made->mode = mode;
        if (with_callback)
            made->on_done = [this] {
                // Runs inside a frame, before step() has added that frame to the clock, so the
                // recorded time can be one frame early.
                ++done_calls;
                done_at = clock;
            };
        return layer->add_child(std::move(made));
    }
    // Advances tree and clock together. A test that calls run_for directly has to move the clock
    // itself.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            h.frames(1);
            clock += FRAME;
        }
    }

    engine::ScreenLayer* layer = nullptr;
    int done_calls = 0;
    double done_at = -1.0;
    double clock = 0.0;
};

TEST_F(PageTearTest, EachModeHoldsStillThenEasesToItsEndAndCallsBackOnce) {
    // The shares come from the easings. Cubic in-out gives 4 × 0.25³ = 0.0625 at a quarter and 0.5
    // at half. Quadratic out gives 1 - 0.75² = 0.4375 at a quarter, and as CLOSE runs from 1 to 0
    // the opening is 0.5625, then 0.25 at half.
    const struct {
        Mode mode;
        double hold, dur;
        float from, to;
        float at_quarter, at_half; // the opening a quarter and half-way through the motion
    } rows[] = {
        {Mode::TEAR, 0.16, 0.72, 0.0f, 1.0f, 0.0625f, 0.5f},  // cubic in-out: slow, fastest midway, slow
        {Mode::CLOSE, 0.05, 0.42, 1.0f, 0.0f, 0.5625f, 0.25f}, // quadratic out: fast, then settling
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.mode == Mode::TEAR ? "tear" : "close");
        done_calls = 0;
        clock = 0.0;
        PageTear* t = add(r.mode);
        EXPECT_FLOAT_EQ(t->opening(), r.from);
        // Running time starts below zero by the length of the still time, so zero is the moment
        // the motion begins.
        EXPECT_NEAR(t->running_time(), -r.hold, 1e-9);
        // The cast cuts off the fraction: TEAR has 9.6 frames of stillness and steps 9, CLOSE has
        // 3 and steps 2, so both stop short of the motion.
        step(static_cast<int>(r.hold / FRAME - 0.5)); // into the still time's last frame
        EXPECT_FLOAT_EQ(t->opening(), r.from) << "still";
        // The time asked for need not be a whole number of frames, which is why the openings are
        // compared within 0.03.
        h.run_for(r.hold + r.dur * 0.25 - clock);
        clock = r.hold + r.dur * 0.25;
        EXPECT_NEAR(t->opening(), r.at_quarter, 0.03f);
        h.run_for(r.dur * 0.25);
        clock += r.dur * 0.25;
        EXPECT_NEAR(t->opening(), r.at_half, 0.03f);
        while (clock < r.hold + r.dur + 3 * FRAME) step();
        EXPECT_EQ(done_calls, 1);
        EXPECT_NEAR(done_at, r.hold + r.dur, FRAME + 1e-6) << "calls back as its motion ends";
        EXPECT_FLOAT_EQ(t->opening(), r.to);
        // Half a second past the end shows that the finished state does not call back again, while
        // the running time goes on counting.
        step(30);
        EXPECT_EQ(done_calls, 1);
        EXPECT_TRUE(layer->find_child("PageTear")) << "never frees itself";
        EXPECT_NEAR(t->running_time(), clock - r.hold, 1e-6);
        // Frees the layer with the tear in it, and the frame after carries that out, so the next
        // row starts without the old one.
        layer->free_later();
        h.frames(1);
    }
}

TEST_F(PageTearTest, WithoutACallbackItEndsQuietly) {
    PageTear* t = add(Mode::TEAR, false);
    h.run_for(1.0);
    EXPECT_TRUE(t->finished());
    EXPECT_FLOAT_EQ(t->opening(), 1.0f);
}

TEST_F(PageTearTest, ModeIsReadOnEntering) {
    PageTear* t = add(Mode::CLOSE);
    // Comes after the tear has entered. CLOSE needs 0.05 + 0.42 = 0.47 s and is done after the 0.6
    // s run here; a TEAR would need 0.88 s and end at 1 instead of 0.
    t->mode = Mode::TEAR;
    h.run_for(0.3);
    EXPECT_EQ(t->started_mode(), Mode::CLOSE);
    h.run_for(0.3);
    EXPECT_FLOAT_EQ(t->opening(), 0.0f) << "closed, as it began";
    EXPECT_EQ(done_calls, 1);
}

TEST_F(PageTearTest, APauseHoldsItWhereItIs) {
    PageTear* t = add(Mode::TEAR);
    // 0.5 s is inside the motion, which runs from 0.16 to 0.88 s. The half second after the pause
    // then passes the end; had the 2 s of pause counted, the callback would have come too early.
    h.run_for(0.5);
    const float at = t->opening();
    const double e = t->running_time();
    tree.set_paused(true);
    h.run_for(2.0);
    EXPECT_FLOAT_EQ(t->opening(), at);
    EXPECT_DOUBLE_EQ(t->running_time(), e);
    EXPECT_EQ(done_calls, 0);
    tree.set_paused(false);
    h.run_for(0.5);
    EXPECT_EQ(done_calls, 1);
}

TEST_F(PageTearTest, HalvesMeetWhenClosedAndLeaveTheScreenWhenOpen) {
    for (const float w : {1280.0f, 1600.0f}) {
        SCOPED_TRACE(w);
        const Rect view{{0.0f, 0.0f}, {w, 720.0f}};
        // The arguments after the view are the opening, the time and whether the lower half is
        // meant. With the same time both halves get the same wobble, so at opening 0 they must
        // match point for point.
        const auto up0 = PageTear::edge_points(view, 0.0f, 0.3, false);
        const auto lo0 = PageTear::edge_points(view, 0.0f, 0.3, true);
        ASSERT_EQ(up0.size(), 131u);
        EXPECT_EQ(up0, lo0) << "one ragged seam";
        EXPECT_FLOAT_EQ(up0.front().x, 0.0f);
        EXPECT_FLOAT_EQ(up0.back().x, w);
        // 131 points make 130 gaps, so index 65 is the middle. The count is the same for both
        // widths; on the wider view the teeth are spread further apart.
        EXPECT_NEAR(up0[65].x, w * 0.5f, 1e-3f);
        const auto up1 = PageTear::edge_points(view, 1.0f, 0.3, false);
        const auto lo1 = PageTear::edge_points(view, 1.0f, 0.3, true);
        for (size_t i = 0; i < up1.size(); ++i) {
            EXPECT_LT(up1[i].y, 0.0f);
            EXPECT_GT(lo1[i].y, 720.0f);
        }
    }
    // Only the first wave moves with time.
    EXPECT_NE(PageTear::wobble(10, 0.0), PageTear::wobble(10, 0.2));
    // Includes both ends, hence the <=. The small addition to the bound allows for rounding.
    for (int i = 0; i <= PageTear::TEETH; ++i)
        EXPECT_LE(std::abs(PageTear::wobble(i, 0.7)), 10.08f + 1e-4f);
}

TEST_F(PageTearTest, DrawsOverTheWholeVisibleViewEachFrame) {
    auto& vp = tree.service<engine::Viewport>();
    PageTear* t = add(Mode::TEAR);
    engine::FrameRecorder rec;
    for (const float w : {1280.0f, 1600.0f}) {
        SCOPED_TRACE(w);
        // Expanding is switched on only for the wider window, so the view really becomes 1600 wide
        // instead of keeping the design width.
        vp.set_stretch_expand(w > 1280.0f);
        vp.set_window_size(static_cast<int>(w), 720);
        h.frames(1);
        const auto cmds = test_support::commands_of(test_support::record(tree, rec), "PageTear");
        ASSERT_GE(cmds.size(), 4u);
        EXPECT_EQ(cmds[0]->kind, DrawKind::RECT);
        EXPECT_FLOAT_EQ(cmds[0]->rect.size.x, w) << "the dark ground";
        const DrawCommand* edge = nullptr;
        // Keeps the last polyline if there are several; it is the torn edge, with one point per
        // tooth end.
        for (const DrawCommand* c : cmds)
            if (c->kind == DrawKind::POLYLINE) edge = c;
        ASSERT_NE(edge, nullptr);
        EXPECT_EQ(edge->point_count, 131);
        // The sheet's triangles reach both sides of the view.
        float lo = 1e9f, hi = -1e9f;
        for (const DrawCommand* c : cmds)
            if (c->kind == DrawKind::TRIANGLES)
                for (std::uint32_t k = 0; k < c->vertex_count; ++k) {
                    // Triangles do not carry their own points: a command names a range in its
                    // canvas's shared vertex array, starting at first_vertex.
                    const float x = rec.passes().back()->canvas.vertices()[c->first_vertex + k].position.x;
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                }
        EXPECT_FLOAT_EQ(lo, 0.0f);
        EXPECT_FLOAT_EQ(hi, w);
    }
    (void)t;
}

} // namespace
} // namespace game
