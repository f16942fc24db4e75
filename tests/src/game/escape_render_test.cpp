// The escape corridor drawn for real with the game's art: four moments in one sheet, saved as
// test-output/escape_run.png. The void at her heels with the rabbit looking back; two cracked
// panes of the mirror with the rabbit at the open one; a heated barrier beside a curtain tearing;
// the frozen full rose hedge with the void surging behind her.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/resource/resources.h"
#include "src/core/paint_color.h"
#include "src/environment/escape_mirror_wall.h"
#include "src/environment/escape_obstacle.h"
#include "src/game/codex.h"
#include "src/game/escape_run.h"
#include "src/game/run_state.h"
#include "src/paint/paint_renderer.h"
#include "src/player/player.h"
#include "src/visual/void_front.h"
#include "src/visual/white_rabbit.h"
#include "tests/support/headless_tree.h"
#include "tests/support/render_fixture.h"
#include "tests/support/test_env.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec2;

constexpr int W = 1280, H = 720;

void blit(engine::Image& dst, const engine::Image& src, int x, int y) {
    for (int row = 0; row < src.height(); ++row)
        for (int col = 0; col < src.width(); ++col)
            dst.set_pixel(x + col, y + row, src.get_pixel(col, row));
}

float lum(Color c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

// One corridor with the real heroine, looked at through a camera the moment places by hand.
struct Scene {
    test_support::HeadlessTree h;
    Player* hero = nullptr;
    EscapeRun* run = nullptr;
    engine::Camera* cam = nullptr;

    Scene() {
        auto c = std::make_unique<engine::Camera>("Camera");
        cam = h.add(std::move(c));
        cam->activate();
        auto p = std::make_unique<Player>();
        hero = h.add(std::move(p));
        hero->set_fixed_updating(false); // she stands where each moment puts her
        run = h.add(std::make_unique<EscapeRun>());
        run->begin(hero, 180.0f);
    }
    /// Runs `seconds` with her at `at` and the void `behind` px behind her (none: let it run).
    void hold(Vec2 at, double seconds, float behind = -1.0f) {
        for (double t = 0.0; t < seconds; t += test_support::HeadlessTree::FRAME) {
            hero->set_global_position(at);
            if (behind >= 0.0f) run->front_x = at.x - behind;
            h.frames(1);
        }
    }
    void look(Vec2 at, float zoom = 1.0f) {
        cam->position = at;
        cam->zoom = {zoom, zoom};
        h.frames(1);
    }
};

class EscapeRender : public test_support::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        _old_root = engine::Resources::global().data_root();
        engine::Resources::global().set_data_root(test_env::build_dir());
        RunState::reset();
        Codex::reset();
    }
    void TearDown() override {
        RunState::reset();
        Codex::reset();
        engine::Resources::global().set_data_root(_old_root);
    }

private:
    std::string _old_root;
};

TEST_F(EscapeRender, FourMomentsOfTheChase) {
    if (!renderer()) GTEST_SKIP() << "no GL context";
    engine::Image sheet(2 * W, 2 * H);

    // 1. The void at her heels; the rabbit has turned about to look back at her.
    {
        Scene s;
        const Vec2 her{1152.0f + 560.0f, 330.0f};
        s.hold(her, 1.5f, 330.0f);
        s.hold(her, 0.6f, 150.0f);
        ASSERT_EQ(s.run->rabbit()->gesture(), WhiteRabbit::GEST_WAVE);
        const float look = her.x + 80.0f;
        s.look({look, 324.0f}, 1.08f);
        const engine::Image img = render(s.h.tree(), W, H);
        // Left of the front lies the void, darker than any page.
        const float front_sx = (s.run->front_x - look) * 1.08f + W * 0.5f;
        EXPECT_LT(
            lum(test_support::mean_color(img, 0, 300, std::max(1, static_cast<int>(front_sx) - 60), 420)),
            0.2f);
        EXPECT_GT(lum(test_support::mean_color(img, static_cast<int>(front_sx) + 120, 60, W - 40, 120)),
                  0.45f);
        blit(sheet, img, 0, 0);
    }
    // 2. Two panes cracked by her bumps; the rabbit waits at the open one, the top pane.
    {
        Scene s;
        const EscapeMirrorWall* m = s.run->mirrors().front().get();
        s.hold({700.0f, m->gap_center_y(1)}, 1.2f, 400.0f);
        s.hold({700.0f, m->gap_center_y(2)}, 0.7f, 400.0f);
        s.hold({480.0f, 420.0f}, 3.0f, 330.0f);
        ASSERT_GE(m->bump_count(1), 2);
        ASSERT_GE(m->bump_count(2), 1);
        EXPECT_LT(s.run->rabbit()->global_position().y, 120.0f);
        s.look({700.0f, 324.0f});
        blit(sheet, render(s.h.tree(), W, H), W, 0);
    }
    // 3. The full barrier of the fifth page warming on thin red, and a curtain tearing as she nears.
    {
        Scene s;
        const float barrier_x = 4 * 1152.0f + 880.0f, curtain_x = 5 * 1152.0f + 240.0f;
        PaintRenderer* r4 = s.run->renderer(4);
        for (float y : {80.8f, 202.4f, 324.0f, 445.6f, 567.2f})
            r4->throw_paint({barrier_x, y}, PaintColor::RED, 40.0f, 0.25f);
        s.hold({curtain_x - 140.0f, 300.0f}, 0.3f, 1400.0f);
        s.hold({curtain_x - 50.0f, 300.0f}, 0.1f, 1400.0f);
        for (const auto& c : s.run->children())
            if (const auto* o = dynamic_cast<const EscapeObstacle*>(c.get())) {
                if (o->position.x == barrier_x) {
                    EXPECT_GT(o->heat(), 0.5f) << "warm, not burnt";
                }
                if (o->position.x == curtain_x) {
                    EXPECT_TRUE(o->is_broken());
                }
            }
        s.look({(barrier_x + curtain_x) * 0.5f, 324.0f}, 1.0f);
        blit(sheet, render(s.h.tree(), W, H), 0, H);
    }
    // 4. The full rose hedge frozen on blue, the void surging behind her.
    {
        Scene s;
        const float rose_x = 3 * 1152.0f + 940.0f;
        PaintRenderer* r3 = s.run->renderer(3);
        for (float y : {80.0f, 200.0f, 324.0f, 448.0f, 568.0f})
            r3->throw_paint({rose_x, y}, PaintColor::BLUE, 70.0f, 1.0f);
        const Vec2 her{rose_x - 150.0f, 360.0f};
        s.hold(her, 6.5f, 520.0f);
        const VoidFront* f = s.run->void_front();
        EXPECT_GT(f->pulse, 0.9f) << "the surge of her page";
        s.look({her.x - 160.0f, 324.0f}, 1.02f);
        blit(sheet, render(s.h.tree(), W, H), W, H);
    }
    ASSERT_TRUE(sheet.save_png(test_env::output_path("escape_run.png")));
}

} // namespace
} // namespace game
