// Paint must read on every floor: each floor is drawn as the game draws it (2730 px wide
// shown 1280 wide, centred on the room, under the paint), red, yellow and blue are thrown
// on it full and faint, and each splash must keep its hue within 15 degrees of the same
// throw on bare paper. All eight frames are saved side by side as test-output/backdrops.png,
// the kitchen's hidden walls outlined in magenta.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "src/core/paint_color.h"
#include "src/game/run_state.h"
#include "src/paint/paint_renderer.h"
#include "tests/support/headless_tree.h"
#include "tests/support/render_fixture.h"
#include "tests/support/test_env.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec2;

constexpr Vec2 ROOM{1152.0f, 648.0f};
// The camera at the room's centre leaves this margin round it in the 1280 x 720 frame.
constexpr Vec2 MARGIN{64.0f, 36.0f};

struct Throw {
    const char* what;
    Vec2 p;
    PaintValue color;
    float amount;
};

// Clear of the kitchen's walls: two in the open floor, one inside the stove's rims.
const Throw THROWS[] = {
    {"red", {150.0f, 330.0f}, PaintColor::RED, 1.0f},
    {"yellow", {576.0f, 330.0f}, PaintColor::YELLOW, 1.0f},
    {"blue", {1000.0f, 330.0f}, PaintColor::BLUE, 1.0f},
    {"faint red", {150.0f, 520.0f}, PaintColor::RED, 0.3f},
    {"faint yellow", {576.0f, 520.0f}, PaintColor::YELLOW, 0.3f},
    {"faint blue", {1000.0f, 520.0f}, PaintColor::BLUE, 0.3f},
};

const char* const FLOORS[] = {"teagarden", "rosegarden", "kitchen", "pond", "chessboard", "mirror", "rain", "wax"};

// The kitchen's panel, back wall and stove rims, in room px.
const engine::Rect KITCHEN_WALLS[] = {
    engine::Rect::from_xywh(0.0f, 0.0f, 1152.0f, 86.0f),  engine::Rect::from_xywh(308.0f, 0.0f, 538.0f, 229.0f),
    engine::Rect::from_xywh(308.0f, 229.0f, 538.0f, 20.0f), engine::Rect::from_xywh(308.0f, 249.0f, 20.0f, 336.0f),
    engine::Rect::from_xywh(826.0f, 249.0f, 20.0f, 336.0f)};

float hue_deg(Color c) {
    const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    const float d = hi - lo;
    if (d <= 1e-5f) return 0.0f;
    float h = 0.0f;
    if (hi == c.r) h = std::fmod((c.g - c.b) / d, 6.0f);
    else if (hi == c.g) h = (c.b - c.r) / d + 2.0f;
    else h = (c.r - c.g) / d + 4.0f;
    h *= 60.0f;
    return h < 0.0f ? h + 360.0f : h;
}

float hue_gap(float a, float b) {
    const float d = std::fabs(a - b);
    return std::min(d, 360.0f - d);
}

class BackdropRender : public test_support::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        RunState::reset();
    }
    void TearDown() override { RunState::reset(); }

    // One room with the floor picture (none for bare paper) and the six throws.
    engine::Image paint_room(const std::string& floor) {
        test_support::HeadlessTree h;
        auto cam = std::make_unique<engine::Camera>();
        cam->position = ROOM * 0.5f;
        h.add(std::move(cam));
        if (!floor.empty()) {
            const engine::Image pic = engine::Image::load_file(test_env::build_dir() + "/assets/room/bg_" + floor + ".jpg");
            EXPECT_EQ(pic.width(), 2730) << floor;
            auto bg = std::make_unique<engine::Sprite>();
            bg->texture = engine::Texture::create(pic);
            bg->position = ROOM * 0.5f;
            bg->scale = Vec2{1280.0f / 2730.0f, 1280.0f / 2730.0f};
            bg->draw_order = -90;
            h.add(std::move(bg));
        }
        auto made = std::make_unique<PaintRenderer>();
        made->room_size = ROOM;
        made->cell_size = 12.0f;
        PaintRenderer* r = h.add(std::move(made));
        for (const Throw& t : THROWS) r->throw_paint(t.p, t.color, 56.0f, t.amount);
        h.run_for(0.5);
        return render(h.tree());
    }

    static Color at(const engine::Image& img, Vec2 p) {
        const int x = static_cast<int>(p.x + MARGIN.x), y = static_cast<int>(p.y + MARGIN.y);
        return test_support::mean_color(img, x - 4, y - 4, x + 5, y + 5);
    }
};

void outline(engine::Image& img, const engine::Rect& r, Color c) {
    const int x0 = static_cast<int>(r.position.x + MARGIN.x), y0 = static_cast<int>(r.position.y + MARGIN.y);
    const int x1 = static_cast<int>(r.end().x + MARGIN.x) - 1, y1 = static_cast<int>(r.end().y + MARGIN.y) - 1;
    for (int k = 0; k < 3; ++k) {
        for (int x = x0; x <= x1; ++x) {
            img.set_pixel(x, y0 + k, c);
            img.set_pixel(x, y1 - k, c);
        }
        for (int y = y0; y <= y1; ++y) {
            img.set_pixel(x0 + k, y, c);
            img.set_pixel(x1 - k, y, c);
        }
    }
}

TEST_F(BackdropRender, PaintKeepsItsHueOnEveryFloor) {
    const engine::Image bare = paint_room("");
    ASSERT_FALSE(bare.empty());
    constexpr int CW = 640, CH = 360;
    engine::Image sheet(CW * 2, CH * 4);
    for (size_t i = 0; i < std::size(FLOORS); ++i) {
        const std::string floor = FLOORS[i];
        engine::Image img = paint_room(floor);
        ASSERT_FALSE(img.empty()) << floor;
        for (const Throw& t : THROWS) {
            const Color on_floor = at(img, t.p), on_paper = at(bare, t.p);
            EXPECT_LT(hue_gap(hue_deg(on_floor), hue_deg(on_paper)), 15.0f)
                << t.what << " on " << floor << ": " << on_floor.to_hex() << " against " << on_paper.to_hex();
        }
        if (floor == "kitchen")
            for (const engine::Rect& w : KITCHEN_WALLS) outline(img, w, Color{1.0f, 0.0f, 1.0f, 1.0f});
        const engine::Image small = img.resized(CW, CH);
        const int ox = static_cast<int>(i % 2) * CW, oy = static_cast<int>(i / 2) * CH;
        for (int y = 0; y < CH; ++y)
            for (int x = 0; x < CW; ++x) sheet.set_pixel(ox + x, oy + y, small.get_pixel(x, y));
    }
    ASSERT_TRUE(sheet.save_png(test_env::output_path("backdrops.png")));
}

} // namespace
} // namespace game
