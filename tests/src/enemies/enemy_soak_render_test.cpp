// Card guards drawn for real on a painted floor: one clean, three standing in red, yellow and
// blue until soaked, one mid-flash, one lifted, and one test drawing with its marks over the art.
// The frame is saved as test-output/enemy_soak.png, and each soaked guard's chest is compared
// with the clean one's: red takes green and blue away, blue takes red, yellow takes blue.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/shader.h"
#include "engine/resource/resources.h"
#include "src/enemies/card_guard.h"
#include "src/game/run_state.h"
#include "src/paint/paint_renderer.h"
#include "src/visual/enemy_skin.h"
#include "tests/support/headless_tree.h"
#include "tests/support/render_fixture.h"
#include "tests/support/test_env.h"

namespace {

using engine::Color;
using engine::Vec2;
using game::PaintColor;
using game::PaintValue;

/// A guard that stands still, drawn with its marks over the card instead of under it.
class MarkedGuard : public game::CardGuard {
public:
    MarkedGuard() { move_speed = 0.0f; }

protected:
    std::unique_ptr<game::EntitySkin> _create_skin() override {
        static const game::EnemyLook look = [] {
            game::EnemyLook l = *game::EnemySkin::look_of("CardGuardSkin");
            l.marks = game::MarksPlace::OVER_OVERLAYS;
            return l;
        }();
        return std::make_unique<game::EnemySkin>("MarkedSkin", look);
    }
};

constexpr float ROW_Y = 300.0f;
constexpr Vec2 VIEW_CENTER{600.0f, 280.0f};
constexpr float ZOOM = 1.6f;
constexpr int W = 1280;
constexpr int H = 720;

Vec2 to_screen(Vec2 world) {
    return (world - VIEW_CENTER) * ZOOM + Vec2{W * 0.5f, H * 0.5f};
}

class EnemySoakRender : public test_support::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        _old_root = engine::Resources::global().data_root();
        _old_shaders = engine::Shader::directory();
        engine::Resources::global().set_data_root(test_env::build_dir());
        engine::Shader::set_directory(test_env::build_dir() + "/shaders");
        game::RunState::reset();
    }
    void TearDown() override {
        engine::Resources::global().set_data_root(_old_root);
        engine::Shader::set_directory(_old_shaders);
    }

private:
    std::string _old_root;
    std::string _old_shaders;
};

TEST_F(EnemySoakRender, GuardsTakeTheColourTheyStandIn) {
    if (!renderer()) GTEST_SKIP() << "no GL context";
    test_support::HeadlessTree h(3);
    auto cam = std::make_unique<engine::Camera>();
    cam->position = VIEW_CENTER;
    cam->zoom = {ZOOM, ZOOM};
    h.add(std::move(cam));
    auto r = std::make_unique<game::PaintRenderer>();
    r->room_size = {1152.0f, 648.0f};
    r->cell_size = 12.0f;
    game::PaintRenderer* paint = h.add(std::move(r));

    enum Slot { RED, CLEAN, YELLOW, FLASH, BLUE, LIFTED, MARKED, SLOTS };
    const float xs[SLOTS] = {240, 360, 480, 600, 720, 840, 960};
    game::CardGuard* g[SLOTS] = {};
    for (int i = 0; i < SLOTS; ++i) {
        std::unique_ptr<game::CardGuard> made =
            i == MARKED ? std::make_unique<MarkedGuard>() : std::make_unique<game::CardGuard>();
        made->position = {xs[i], ROW_Y};
        g[i] = h.add(std::move(made));
    }
    paint->throw_paint({xs[RED], ROW_Y}, PaintColor::RED, 36.0f, 1.0f);
    paint->throw_paint({xs[YELLOW], ROW_Y}, PaintColor::YELLOW, 36.0f, 1.0f);
    paint->throw_paint({xs[BLUE], ROW_Y}, PaintColor::BLUE, 36.0f, 1.0f);
    h.run_for(1.5);

    EXPECT_GT(g[RED]->paint.red, 0.6f);
    EXPECT_GT(g[YELLOW]->paint.yellow, 0.6f);
    EXPECT_GT(g[BLUE]->paint.blue, 0.6f);
    EXPECT_EQ(g[CLEAN]->paint, PaintValue{});

    g[FLASH]->take_damage(0.0f);
    g[LIFTED]->apply_lift(1.0f, 10.0);
    g[MARKED]->apply_confuse(10.0);
    g[MARKED]->shatter_armor();
    h.frames(1);
    g[FLASH]->take_damage(0.0f); // full strength in the frame drawn

    const engine::Image frame = render(h.tree(), W, H);
    ASSERT_FALSE(frame.empty());
    ASSERT_TRUE(frame.save_png(test_env::output_path("enemy_soak.png")));

    // The chest: the card's plain middle, about 34 px above the foot before the perspective.
    auto chest = [&](int slot) {
        const Vec2 p = to_screen(g[slot]->global_position() + Vec2{0.0f, -33.5f});
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        return test_support::mean_color(frame, x - 3, y - 3, x + 4, y + 4);
    };
    const Color clean = chest(CLEAN);
    EXPECT_GT(clean.r + clean.g + clean.b, 2.4f) << "the clean card is near white";
    const Color red = chest(RED), yellow = chest(YELLOW), blue = chest(BLUE);
    EXPECT_LT(red.g, clean.g - 0.2f);
    EXPECT_LT(red.b, clean.b - 0.2f);
    EXPECT_LT(blue.r, clean.r - 0.2f);
    EXPECT_LT(yellow.b, clean.b - 0.2f);
    EXPECT_NEAR(yellow.r, clean.r, 0.1f);

    // The flash brightens the card toward white; the lift arrows below the foot show violet.
    const Color flash = chest(FLASH);
    EXPECT_GE(flash.r + flash.g + flash.b, clean.r + clean.g + clean.b - 0.02f);
    const Vec2 arrows = to_screen(g[LIFTED]->global_position() + Vec2{0.0f, 11.0f});
    const Color under_lift =
        test_support::mean_color(frame, static_cast<int>(arrows.x) - 14, static_cast<int>(arrows.y) - 6,
                                 static_cast<int>(arrows.x) + 14, static_cast<int>(arrows.y) + 6);
    const Vec2 plain = to_screen(g[CLEAN]->global_position() + Vec2{0.0f, 11.0f});
    const Color under_clean =
        test_support::mean_color(frame, static_cast<int>(plain.x) - 14, static_cast<int>(plain.y) - 6,
                                 static_cast<int>(plain.x) + 14, static_cast<int>(plain.y) + 6);
    EXPECT_LT(under_lift.g, under_clean.g - 0.02f);
}

} // namespace
