// Caramel bombs grown from thrown paint and drawn on real GL: one mid-fuse on caramel floor, a
// brittle one on chilled caramel, and the washed disc left by one that has exploded. Checked by
// properties of the picture; the frame is saved as test-output/products_emerge.png.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/resource/resources.h"
#include "src/enemies/caramel_bomb.h"
#include "src/environment/reaction_product.h"
#include "src/game/codex.h"
#include "src/game/run_state.h"
#include "src/game/second_order.h"
#include "src/paint/paint_renderer.h"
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
// The room at the world's origin, the camera at its centre: world p is screen p + MARGIN.
constexpr Vec2 MARGIN{64.0f, 36.0f};

constexpr Vec2 FUSING{300.0f, 330.0f};
constexpr Vec2 BRITTLE{600.0f, 330.0f};
constexpr Vec2 EXPLODED{900.0f, 330.0f};

float distance(Color a, Color b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

class ProductsEmergeRender : public test_support::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        _old_root = engine::Resources::global().data_root();
        engine::Resources::global().set_data_root(test_env::build_dir());
        RunState::reset();
        Codex::reset();
        ProductFactory::reset();
    }
    void TearDown() override {
        RunState::reset();
        Codex::reset();
        ProductFactory::reset();
        engine::Resources::global().set_data_root(_old_root);
    }
    static Color at(const engine::Image& img, Vec2 p, int r = 3) {
        const int x = static_cast<int>(p.x + MARGIN.x);
        const int y = static_cast<int>(p.y + MARGIN.y);
        return test_support::mean_color(img, x - r, y - r, x + r + 1, y + r + 1);
    }
    static CaramelBomb* bomb_near(engine::SceneTree& tree, Vec2 p) {
        for (engine::Node* n : tree.group_members("product"))
            if (auto* b = dynamic_cast<CaramelBomb*>(n); b && (b->global_position() - p).length() < 40.0f)
                return b;
        return nullptr;
    }

private:
    std::string _old_root;
};

TEST_F(ProductsEmergeRender, BombsReadAtAGlanceAndABlastLeavesCleanPaper) {
    test_support::LogCapture log;
    test_support::HeadlessTree h;
    auto cam = std::make_unique<engine::Camera>();
    cam->position = ROOM * 0.5f;
    h.add(std::move(cam));
    auto made = std::make_unique<PaintRenderer>();
    made->room_size = ROOM;
    made->cell_size = 12.0f;
    PaintRenderer* r = h.add(std::move(made));
    h.add(std::make_unique<SecondOrder>());

    // The first bomb, red-heavy and quick, is long gone when the picture is taken.
    r->throw_paint(EXPLODED, PaintColor::RED);
    r->throw_paint(EXPLODED, PaintColor::YELLOW, 56.0f, 0.6f);
    h.run_for(3.5);
    ASSERT_GE(log.count_containing("[涌现]"), 1u);
    ASSERT_EQ(bomb_near(h.tree(), EXPLODED), nullptr) << "exploded and gone";

    r->throw_paint(FUSING, PaintColor::RED);
    r->throw_paint(FUSING, PaintColor::YELLOW);
    r->throw_paint(BRITTLE, PaintColor::RED);
    r->throw_paint(BRITTLE, PaintColor::YELLOW);
    h.frames(1);
    // A light touch of blue chills the second bomb's caramel without tearing it open.
    r->throw_paint(BRITTLE, PaintColor::BLUE, 70.0f, 0.55f);
    h.run_for(2.4);
    CaramelBomb* fusing = bomb_near(h.tree(), FUSING);
    CaramelBomb* brittle = bomb_near(h.tree(), BRITTLE);
    ASSERT_NE(fusing, nullptr);
    ASSERT_NE(brittle, nullptr);
    EXPECT_TRUE(fusing->is_fusing());
    EXPECT_GT(fusing->fuse_ratio(), 0.3f);
    EXPECT_LT(fusing->fuse_ratio(), 0.8f);
    EXPECT_FALSE(fusing->is_brittle());
    EXPECT_TRUE(brittle->is_brittle());
    EXPECT_TRUE(brittle->is_fusing());

    engine::Image img = render(h.tree());
    ASSERT_FALSE(img.empty());
    ASSERT_TRUE(img.save_png(test_env::output_path("products_emerge.png")));

    // The bomb's body against the caramel just beside its fuse ring.
    for (Vec2 p : {FUSING, BRITTLE}) {
        const Color body = at(img, p + Vec2{0.0f, -26.0f}, 4);
        const Color floor = at(img, p + Vec2{-44.0f, 4.0f}, 3);
        EXPECT_GT(distance(body, floor), 0.35f) << "body " << body.to_hex() << " floor " << floor.to_hex();
        EXPECT_GT(distance(floor, PAPER), 0.2f) << "the bomb stands on caramel: " << floor.to_hex();
    }
    // Where the first bomb went off, the paper shows through again.
    const Color disc = at(img, EXPLODED, 8);
    EXPECT_LT(distance(disc, PAPER), 0.12f) << disc.to_hex();
}

} // namespace
} // namespace game
