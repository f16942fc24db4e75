#pragma once
// A real GL 3.3 core context in this process (SDL's offscreen driver under CTest) with a
// renderer, shared by every test of the suite. Frames of any size render into the renderer's own
// framebuffers, so the window never has to change size.
#include "engine/render/image.h"
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

namespace test_support {

class RenderFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    /// The suite's renderer (initialised); nullptr when no context could be made.
    static engine::Renderer* renderer();
    /// Renders one frame of `tree` at w × h and returns the captured frame.
    static engine::Image render(engine::SceneTree& tree, int w = 1280, int h = 720);
};

/// The mean colour of the pixels in [x0, x1) × [y0, y1).
engine::Color mean_color(const engine::Image& image, int x0, int y0, int x1, int y1);

} // namespace test_support
