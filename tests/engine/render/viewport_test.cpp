// The visible area for window shapes, letterboxed and expanded, and mapping the pointer.
#include "engine/core/node.h"
#include "engine/render/viewport.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Viewport, ViewRectAndScreenRectForWindowShapes) {
    struct Case {
        int w, h;
        bool expand;
        Rect view;
        Rect screen;
    };
    const Case cases[] = {
        {1280, 720, false, {{0, 0}, {1280, 720}}, {{0, 0}, {1280, 720}}},
        {1280, 720, true, {{0, 0}, {1280, 720}}, {{0, 0}, {1280, 720}}},
        // A phone in landscape: bars left and right, or a wider view.
        {2400, 1080, false, {{0, 0}, {1280, 720}}, {{240, 0}, {1920, 1080}}},
        {2400, 1080, true, {{0, 0}, {1600, 720}}, {{0, 0}, {2400, 1080}}},
        // A tall window: bars above and below, or a taller view.
        {720, 1280, false, {{0, 0}, {1280, 720}}, {{0, 437}, {720, 405}}},
        {720, 1280, true, {{0, 0}, {1280, 1280.0f / (720.0f / 1280.0f)}}, {{0, 0}, {720, 1280}}},
    };
    for (const Case& k : cases) {
        Viewport vp;
        vp.set_stretch_expand(k.expand);
        vp.set_window_size(k.w, k.h);
        SCOPED_TRACE(std::to_string(k.w) + "x" + std::to_string(k.h) + (k.expand ? " expand" : " letterbox"));
        EXPECT_TRUE(vp.view_rect().position.is_equal_approx(k.view.position, 0.01f));
        EXPECT_TRUE(vp.view_rect().size.is_equal_approx(k.view.size, 0.01f));
        EXPECT_EQ(vp.screen_rect(), k.screen);
        // The view's corners land on the screen rect's corners and back.
        EXPECT_TRUE(vp.view_to_window(vp.view_rect().end()).is_equal_approx(k.screen.end(), 0.01f));
        EXPECT_TRUE(vp.window_to_view(k.screen.position).is_equal_approx({0, 0}, 0.01f));
    }
}

TEST(Viewport, ResizedSignalOnlyWhenTheVisibleAreaChanges) {
    Viewport vp;
    Node owner;
    std::vector<Rect> seen;
    vp.view_resized.connect(&owner, [&](const Rect& r) { seen.push_back(r); });
    vp.set_window_size(2400, 1080); // letterboxed: same view
    EXPECT_TRUE(seen.empty());
    vp.set_stretch_expand(true);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].size.is_equal_approx({1600, 720}, 0.01f));
    vp.set_window_size(2400, 1080);
    EXPECT_EQ(seen.size(), 1u);
}

TEST(Viewport, WindowPointsMapThroughHighDpiScale) {
    Viewport vp;
    vp.set_window_size(2560, 1440, 1280, 720); // two pixels per point
    EXPECT_TRUE(vp.window_to_view({640, 360}).is_equal_approx({640, 360}));
    EXPECT_FLOAT_EQ(vp.view_scale(), 2.0f);
}
