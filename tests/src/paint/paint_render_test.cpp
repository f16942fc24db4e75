// A painted room drawn through the paint shader on real GL (SDL's offscreen driver): the pure
// colours, their mixes, a stain left by a wash and a killed hole, seen through the camera.
// Checked by properties of the picture, never a golden image; the pictures are saved as
// test-output/paint_room.png (stains at rest), paint_room_boost.png (stains raised) and
// paint_room_later.png (the same paint after it spread).
#include "src/paint/paint_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "src/game/run_state.h"
#include "tests/support/headless_tree.h"
#include "tests/support/log_capture.h"
#include "tests/support/render_fixture.h"
#include "tests/support/test_env.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec2;

constexpr Vec2 ROOM{1152.0f, 648.0f};
constexpr Color PAPER{0.93f, 0.91f, 0.87f, 1.0f};

// The room sits at the world's origin; the camera at its centre leaves the margin of the view.
// World point p is at screen pixel p + MARGIN.
constexpr Vec2 MARGIN{64.0f, 36.0f};

struct Spot {
    const char* what;
    Vec2 p;
};

// Where each kind of paint lies in the room.
const Spot RED{"red", {180.0f, 170.0f}};
const Spot YELLOW{"yellow", {430.0f, 170.0f}};
const Spot BLUE{"blue", {680.0f, 170.0f}};
const Spot ORANGE{"red + yellow", {180.0f, 450.0f}};
const Spot PURPLE{"red + blue", {430.0f, 450.0f}};
const Spot GREEN{"yellow + blue", {680.0f, 450.0f}};
const Spot STAIN{"stain after a wash", {950.0f, 170.0f}};
const Spot HOLE{"hole", {950.0f, 450.0f}};
const Spot BARE{"bare paper", {1080.0f, 600.0f}};

class PaintRender : public test_support::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        RunState::reset();
    }
    void TearDown() override { RunState::reset(); }

    Color at(const engine::Image& img, const Spot& s, int r = 3) const {
        const int x = static_cast<int>(s.p.x + MARGIN.x);
        const int y = static_cast<int>(s.p.y + MARGIN.y);
        return test_support::mean_color(img, x - r, y - r, x + r + 1, y + r + 1);
    }
};

float distance(Color a, Color b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

TEST_F(PaintRender, ShaderBuildsForDesktopAndPhones) {
    std::ifstream in(test_env::build_dir() + "/shaders/paint_visual.glsl");
    std::stringstream src;
    src << in.rdbuf();
    ASSERT_FALSE(src.str().empty());
    EXPECT_EQ(engine::Shader::check(src.str(), engine::ShaderDialect::DESKTOP_330), "");
    EXPECT_EQ(engine::Shader::check(src.str(), engine::ShaderDialect::ES_300), "");
}

TEST_F(PaintRender, APaintedRoomLooksLikePaintOnPaper) {
    test_support::LogCapture log;
    test_support::HeadlessTree h;
    auto cam = std::make_unique<engine::Camera>();
    cam->position = ROOM * 0.5f;
    h.add(std::move(cam));
    auto made = std::make_unique<PaintRenderer>();
    made->room_size = ROOM;
    made->cell_size = 12.0f;
    PaintRenderer* r = h.add(std::move(made));

    r->throw_paint(RED.p, PaintColor::RED);
    r->throw_paint(YELLOW.p, PaintColor::YELLOW);
    r->throw_paint(BLUE.p, PaintColor::BLUE);
    // Two overlapping throws, so each mix shows its held centre and both parents at its sides.
    r->throw_paint(ORANGE.p - Vec2{20.0f, 0.0f}, PaintColor::RED);
    r->throw_paint(ORANGE.p + Vec2{20.0f, 0.0f}, PaintColor::YELLOW);
    r->throw_paint(PURPLE.p - Vec2{20.0f, 0.0f}, PaintColor::RED);
    r->throw_paint(PURPLE.p + Vec2{20.0f, 0.0f}, PaintColor::BLUE);
    r->throw_paint(GREEN.p - Vec2{20.0f, 0.0f}, PaintColor::YELLOW);
    r->throw_paint(GREEN.p + Vec2{20.0f, 0.0f}, PaintColor::BLUE);
    // A purple throw washed away leaves its stain; a thinner throw beside it shows paper grain.
    r->throw_paint(STAIN.p, PaintValue{0.8f, 0.0f, 0.9f});
    r->wash(STAIN.p, 80.0f, 1.0f);
    r->throw_paint(STAIN.p + Vec2{80.0f, 130.0f}, PaintColor::BLUE, 60.0f, 0.26f);
    // Paint torn through by a kill.
    r->throw_paint(HOLE.p, PaintColor::RED, 70.0f);
    r->throw_paint(HOLE.p + Vec2{40.0f, 30.0f}, PaintColor::YELLOW, 40.0f);
    r->kill_region(HOLE.p, 34.0f);
    // Half a second of spreading, as a player sees it soon after the throws.
    h.run_for(0.5);

    engine::Image img = render(h.tree());
    ASSERT_FALSE(img.empty());
    ASSERT_TRUE(img.save_png(test_env::output_path("paint_room.png")));
    EXPECT_TRUE(r->material()->shader()->is_compiled()) << r->material()->shader()->error();
    EXPECT_EQ(log.count_containing("paint_visual"), 0) << "the paint program builds and runs";

    const Color red = at(img, RED), yellow = at(img, YELLOW), blue = at(img, BLUE);
    EXPECT_GT(red.r, red.g + 0.3f) << red.to_hex();
    EXPECT_GT(red.r, red.b + 0.3f) << red.to_hex();
    EXPECT_GT(yellow.r + yellow.g, 2.0f * yellow.b + 0.8f) << yellow.to_hex();
    EXPECT_GT(blue.b, blue.r + 0.3f) << blue.to_hex();

    const Color orange = at(img, ORANGE), purple = at(img, PURPLE), green = at(img, GREEN);
    EXPECT_GT(orange.r, orange.g + 0.15f) << orange.to_hex();
    EXPECT_GT(orange.g, orange.b + 0.15f) << orange.to_hex();
    EXPECT_GT(purple.b, purple.g + 0.15f) << purple.to_hex();
    EXPECT_GT(purple.r, purple.g + 0.1f) << purple.to_hex();
    EXPECT_GT(green.g, green.r + 0.15f) << green.to_hex();
    EXPECT_GT(green.g, green.b + 0.15f) << green.to_hex();

    EXPECT_LT(distance(at(img, BARE), PAPER), 0.05f) << "bare paper is left alone";
    const Color stain = at(img, STAIN, 6);
    EXPECT_GT(distance(stain, PAPER), 0.03f) << "a stain shows: " << stain.to_hex();
    EXPECT_LT(distance(stain, PAPER), distance(purple, PAPER) * 0.5f) << "but only faintly";
    const Color hole = at(img, HOLE);
    EXPECT_LT(hole.r + hole.g + hole.b, 0.9f) << "a hole is dark: " << hole.to_hex();

    // The boost raises the stain toward its colour; the paint itself stays.
    r->set_stain_boost(1.0f);
    engine::Image boosted = render(h.tree());
    ASSERT_TRUE(boosted.save_png(test_env::output_path("paint_room_boost.png")));
    EXPECT_GT(distance(at(boosted, STAIN, 6), PAPER), distance(stain, PAPER) * 2.0f);
    EXPECT_LT(distance(at(boosted, RED), red), 0.05f);

    // Seconds later the paint has spread thin and wide; it still reads as its colour.
    r->set_stain_boost(0.0f);
    h.run_for(5.0);
    engine::Image later = render(h.tree());
    ASSERT_TRUE(later.save_png(test_env::output_path("paint_room_later.png")));
    const Color spread = at(later, RED);
    EXPECT_GT(spread.r, spread.b + 0.2f) << spread.to_hex();
}

} // namespace
} // namespace game
