// The paper dissolve drawn for real: the heroine's picture erased and burnt, a few moments of each
// saved side by side as test-output/dissolve_frames.png (erase above, burn below), and checked by
// simple properties: the picture is whole at the start, thins out, glows at the ember edge while it
// burns, and leaves nothing behind.
#include "engine/render/image.h"
#include "engine/render/shader.h"
#include "engine/resource/resources.h"
#include "src/fx/death_fade.h"
#include "src/visual/entity_skin.h"
#include "tests/src/visual/skin_fixture.h"
#include "tests/support/headless_tree.h"
#include "tests/support/render_fixture.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>

using engine::Color;
using engine::Image;
using engine::Vec2;
using game::DeathFade;

namespace {

constexpr float TARGET_H = 220.0f;

struct HeroineSkin : game::EntitySkin {
    static constexpr const char* TEX = skin_test::PICTURE;
    static constexpr Vec2 SRC{480.0f, 420.0f};
    static constexpr float TARGET_H = ::TARGET_H;
    HeroineSkin() : EntitySkin("heroine", source_of<HeroineSkin>()) {}
};

const Color PAPER{0.93f, 0.91f, 0.87f, 1.0f};

// Cells of one frame in the sheet, around a foot at (CELL_W / 2, FOOT_Y).
constexpr int CELL_W = 270;
constexpr int CELL_H = 250;
constexpr int FOOT_Y = 235;

struct Stats {
    int picture = 0; // pixels that are not paper
    int ember = 0;   // bright orange pixels
};

Stats stats_of(const Image& img, int x0, int y0) {
    Stats s;
    for (int y = y0; y < y0 + CELL_H; ++y)
        for (int x = x0; x < x0 + CELL_W; ++x) {
            const Color c = img.get_pixel(x, y);
            const float diff = std::fabs(c.r - PAPER.r) + std::fabs(c.g - PAPER.g) + std::fabs(c.b - PAPER.b);
            if (diff > 0.06f) ++s.picture;
            if (c.r > 0.9f && c.g > 0.4f && c.g < 0.85f && c.b < 0.45f) ++s.ember;
        }
    return s;
}

void blit(const Image& from, int fx, int fy, Image& to, int tx, int ty) {
    for (int y = 0; y < CELL_H; ++y)
        for (int x = 0; x < CELL_W; ++x)
            to.set_pixel(tx + x, ty + y, from.get_pixel(fx + x, fy + y));
}

std::string read_file(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

class DissolveRender : public test_support::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        _old_root = engine::Resources::global().data_root();
        engine::Resources::global().set_data_root(test_env::build_dir());
    }
    void TearDown() override { engine::Resources::global().set_data_root(_old_root); }

private:
    std::string _old_root;
};

} // namespace

TEST_F(DissolveRender, ShaderBuildsForDesktopAndPhones) {
    const std::string src = read_file(test_env::build_dir() + "/shaders/paper_fade.glsl");
    ASSERT_FALSE(src.empty());
    EXPECT_EQ(engine::Shader::check(src, engine::ShaderDialect::DESKTOP_330), "");
    EXPECT_EQ(engine::Shader::check(src, engine::ShaderDialect::ES_300), "");
}

TEST_F(DissolveRender, PaperFlakesAwayAndBurnsUp) {
    constexpr std::array<double, 6> MOMENTS{0.0, 0.15, 0.3, 0.45, 0.6, 0.8}; // share of the dissolve
    constexpr double DUR = 1.0;
    test_support::HeadlessTree h(7);
    const std::array<int, 2> modes{DeathFade::MODE_ERASE, DeathFade::MODE_BURN};
    // Each dissolve stands in its own cell of the view.
    std::array<Vec2, 2> foot{Vec2{CELL_W * 0.5f, FOOT_Y}, Vec2{CELL_W * 1.5f + 200.0f, FOOT_Y}};
    std::array<engine::Handle<DeathFade>, 2> fades;
    for (size_t m = 0; m < modes.size(); ++m) {
        auto* owner = h.spawn<skin_test::Owner>(foot[m] - Vec2{0.0f, 12.0f});
        auto* skin = owner->add_child(std::make_unique<HeroineSkin>());
        skin->perspective_scale = false; // the copy is drawn plain anyway; this keeps the foot where it is
        fades[m] = DeathFade::spawn_at(h.root(), skin, modes[m], DUR);
        ASSERT_TRUE(fades[m].alive());
        owner->free_later();
    }

    Image sheet(CELL_W * static_cast<int>(MOMENTS.size()), CELL_H * 2);
    std::array<std::array<Stats, MOMENTS.size()>, 2> seen{};
    double now = 0.0;
    for (size_t i = 0; i < MOMENTS.size(); ++i) {
        const double t = MOMENTS[i] * DUR;
        if (t > now) h.run_for(t - now);
        now = t;
        const Image frame = render(h.tree());
        ASSERT_FALSE(frame.empty());
        for (size_t m = 0; m < modes.size(); ++m) {
            const int x0 = static_cast<int>(foot[m].x) - CELL_W / 2;
            const int y0 = static_cast<int>(foot[m].y) - FOOT_Y;
            seen[m][i] = stats_of(frame, x0, y0);
            blit(frame, x0, y0, sheet, CELL_W * static_cast<int>(i), CELL_H * static_cast<int>(m));
        }
    }
    ASSERT_TRUE(sheet.save_png(test_env::output_path("dissolve_frames.png")));

    for (size_t m = 0; m < modes.size(); ++m) {
        SCOPED_TRACE(m == 0 ? "erase" : "burn");
        const auto& s = seen[m];
        EXPECT_GT(s[0].picture, 8000); // the whole heroine, 220 px tall
        EXPECT_LT(s[3].picture, s[0].picture * 3 / 4);
        EXPECT_LT(s[5].picture, s[0].picture / 4);
    }
    EXPECT_GT(seen[1][2].ember, 40); // the ember edge glows mid-burn
    EXPECT_LT(seen[0][0].ember, 40);

    h.run_for(0.25);
    EXPECT_FALSE(fades[0].alive());
    EXPECT_FALSE(fades[1].alive());
    const Image after = render(h.tree());
    for (const Vec2& f : foot)
        EXPECT_EQ(stats_of(after, static_cast<int>(f.x) - CELL_W / 2, static_cast<int>(f.y) - FOOT_Y).picture,
                  0);
}
