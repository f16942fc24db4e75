// The ranged enemies and the phantom drawn for real at game size. A short fight is played out
// (a charging and a jammed nutcracker, a shell after its bounce, a ladle aiming with its reticle,
// a pot rising and one coming home with its yellow ring, a caramel splash) and saved as
// test-output/ranged_projectiles.png; the phantom's states lie side by side in
// test-output/cheshire_phantom.png (hidden with its prints, at the peak of its pulse, soaked blue
// with its bar, a quarter left on caramel, blinking, and its dissolve copy); without its program
// a hidden phantom stays hidden.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/resource/resources.h"
#include "src/enemies/cheshire_phantom.h"
#include "src/enemies/nutcracker.h"
#include "src/enemies/soup_ladle.h"
#include "src/enemies/thrown_pot.h"
#include "src/enemies/windup_shell.h"
#include "src/fx/death_fade.h"
#include "src/game/run_state.h"
#include "src/paint/paint_renderer.h"
#include "src/visual/cheshire_phantom_skin.h"
#include "tests/src/enemies/enemy_fixture.h"
#include "tests/support/headless_tree.h"
#include "tests/support/log_capture.h"
#include "tests/support/render_fixture.h"
#include "tests/support/test_env.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using game::PaintValue;

constexpr int W = 1280;
constexpr int H = 720;
constexpr Vec2 VIEW_CENTER{576.0f, 324.0f};
constexpr Color PAPER{0.93f, 0.91f, 0.87f, 1.0f};

Vec2 to_screen(Vec2 world) {
    return world - VIEW_CENTER + Vec2{W * 0.5f, H * 0.5f};
}

/// The room's paper, under everything.
class Paper : public engine::PlacedNode {
public:
    Paper() : engine::PlacedNode("Paper") { draw_order = -100; }
    void draw(engine::Canvas& c) override { c.rect(Rect{{}, {1152, 648}}, PAPER); }
};

/// A wall the shell can meet, drawn as a block of ink.
class InkWall : public engine::PlacedNode {
public:
    InkWall(Rect r) : engine::PlacedNode("InkWall"), rect(r) {}
    void draw(engine::Canvas& c) override { c.rect(rect, {0.36f, 0.33f, 0.35f, 1.0f}); }
    Rect rect;
};

class Phantom : public game::CheshirePhantom {
public:
    using CheshirePhantom::_footprints;
    using CheshirePhantom::_reveal;
    using CheshirePhantom::_t;
    using EnemyBase::_face;
};

class RangedRender : public test_support::RenderFixture {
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
    /// Camera, paper and a paused paint room (paint stays as laid; no products grow).
    game::PaintRenderer* stage(test_support::HeadlessTree& h) {
        auto cam = std::make_unique<engine::Camera>();
        cam->position = VIEW_CENTER;
        h.add(std::move(cam));
        h.add(std::make_unique<Paper>());
        auto r = std::make_unique<game::PaintRenderer>();
        r->room_size = {1152, 648};
        r->cell_size = 12.0f;
        game::PaintRenderer* room = h.add(std::move(r));
        room->set_paused(true);
        return room;
    }
    static Color around(const engine::Image& img, Vec2 p, int r = 2) {
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        return test_support::mean_color(img, x - r, y - r, x + r + 1, y + r + 1);
    }
    static float diff(Color a, Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }

private:
    std::string _old_root;
    std::string _old_shaders;
};

TEST_F(RangedRender, AFightWithShellsAndPotsPlayedOut) {
    if (!renderer()) GTEST_SKIP() << "no GL context";
    test_support::HeadlessTree h(9);
    game::PaintRenderer* room = stage(h);
    // The heroine stands between the nutcracker and the ladle (she draws nothing here).
    auto her = std::make_unique<enemy_test::FakeHeroine>();
    her->position = {390, 150};
    h.add(std::move(her));

    // Caramel under the jammed one, yellow high on the third pot's arc.
    room->throw_paint({150, 340}, {0.7f, 0.55f, 0.0f}, 44.0f, 1.0f);
    room->throw_paint({905, 452}, game::PaintColor::YELLOW, 34.0f, 1.0f);
    auto jammed = std::make_unique<game::Nutcracker>();
    jammed->position = {150, 340};
    jammed->floor_probe.sample = [](Vec2) { return PaintValue{}; };
    jammed->floor_probe.terrain = [](Vec2) { return game::TerrainVector{0, 0, 0, 1}; };
    game::Nutcracker* nut_b = h.add(std::move(jammed));
    auto wall = std::make_unique<engine::StaticBody>("Wall");
    wall->collision_layer = 1;
    wall->collision_mask = 0;
    wall->add_rect({20, 180});
    wall->position = {560, 470};
    h.add(std::move(wall));
    h.add(std::make_unique<InkWall>(Rect{{550, 380}, {20, 180}}));
    // Two sleeping ladles throw by hand; only the aiming one acts on its own.
    auto sleeper = [&](Vec2 at) {
        auto l = std::make_unique<game::SoupLadle>();
        l->position = at;
        l->dormant = true;
        return h.add(std::move(l));
    };
    game::SoupLadle* thrower2 = sleeper({800, 400});
    game::SoupLadle* thrower3 = sleeper({800, 560});
    game::SoupLadle* thrower1 = sleeper({880, 250});

    game::Nutcracker* nut_a = nullptr;
    game::SoupLadle* aiming = nullptr;
    game::WindupShell* shell = nullptr;
    engine::Handle<game::ThrownPot> rising, coming_home;
    const int capture = 78; // 1.3 s
    for (int step = 0; step < capture; ++step) {
        if (step == 0)
            game::ThrownPot::lob(*h.root(), {880, 236}, engine::Handle<engine::PlacedNode>(thrower1),
                                 {1010, 250});
        if (step == capture - 48) {
            auto n = std::make_unique<game::Nutcracker>();
            n->position = {150, 150};
            nut_a = h.add(std::move(n));
        }
        if (step == capture - 27) {
            auto s = std::make_unique<game::WindupShell>();
            s->position = {420, 470};
            shell = h.add(std::move(s));
            shell->launch({1, 0}, 380.0f);
        }
        if (step == capture - 33)
            coming_home = game::ThrownPot::lob(*h.root(), {800, 546},
                                               engine::Handle<engine::PlacedNode>(thrower3), {1050, 560});
        if (step == capture - 18) {
            auto l = std::make_unique<game::SoupLadle>();
            l->position = {670, 150};
            aiming = h.add(std::move(l));
        }
        if (step == capture - 15)
            rising = game::ThrownPot::lob(*h.root(), {800, 386}, engine::Handle<engine::PlacedNode>(thrower2),
                                          {1050, 400});
        h.frames(1);
    }
    ASSERT_NE(nut_a, nullptr);
    ASSERT_TRUE(rising.alive());
    ASSERT_TRUE(coming_home.alive());
    EXPECT_GT(nut_a->charge_ratio(), 0.5f);
    EXPECT_TRUE(nut_b->is_jammed());
    EXPECT_EQ(shell->bounces_left(), 0);
    EXPECT_TRUE(aiming->is_winding_up());
    EXPECT_FALSE(rising->is_returning());
    EXPECT_TRUE(coming_home->is_returning());

    const engine::Image frame = render(h.tree(), W, H);
    ASSERT_FALSE(frame.empty());
    ASSERT_TRUE(frame.save_png(test_env::output_path("ranged_projectiles.png")));
    const Color paper = around(frame, to_screen({40, 620}));

    // The ring of the pot coming home is yellow: its top edge, 16 px above the pot.
    const Vec2 pot = coming_home->global_position();
    Color ring{};
    float best = -1.0f;
    for (int a = 0; a < 16; ++a) {
        const float t = 6.2831853f * static_cast<float>(a) / 16.0f;
        const Color c = around(frame, to_screen(pot + Vec2{std::cos(t), std::sin(t)} * 16.0f), 0);
        const float yellowness = c.r + c.g - 2.0f * c.b;
        if (yellowness > best) {
            best = yellowness;
            ring = c;
        }
    }
    EXPECT_GT(ring.r, 0.75f);
    EXPECT_GT(ring.g, 0.6f);
    EXPECT_LT(ring.b, 0.45f);
    // The landed pot's splash is caramel-brown on the paper: warm, and darker than it in blue.
    const Color splash = around(frame, to_screen({1010, 250}), 3);
    EXPECT_GT(splash.r, splash.g + 0.05f);
    EXPECT_GT(splash.g, splash.b);
    EXPECT_LT(splash.b, paper.b - 0.1f);
}

TEST_F(RangedRender, ThePhantomsStatesSideBySide) {
    if (!renderer()) GTEST_SKIP() << "no GL context";
    test_support::HeadlessTree h(11);
    game::PaintRenderer* room = stage(h);
    room->throw_paint({660, 330}, {0.7f, 0.55f, 0.0f}, 60.0f, 1.0f);

    struct Tile {
        const char* what;
        float reveal, hp_share;
        double age;
        PaintValue paint;
    };
    const Tile tiles[] = {
        {"hidden with its prints", 0.0f, 1.0f, 0.3, {}},
        {"pulse peak", 1.0f, 1.0f, 0.3, {}},
        {"soaked blue", 0.6f, 0.8f, 0.3, {0, 0, 0.6f}},
        {"a quarter on caramel", 0.6f, 0.25f, 0.18, {0.5f, 0.4f, 0}},
        {"blinking", 0.6f, 0.25f, 0.05, {0.5f, 0.4f, 0}},
        {"about to go", 0.6f, 0.01f, 0.3, {0, 0, 0.6f}},
    };
    constexpr int N = 6;
    Phantom* p[N] = {};
    Vec2 at[N];
    for (int i = 0; i < N; ++i) {
        auto made = std::make_unique<Phantom>();
        at[i] = {90.0f + 190.0f * static_cast<float>(i), 330.0f};
        made->position = at[i];
        p[i] = h.add(std::move(made));
    }
    h.frames(2);
    for (int i = 0; i < N; ++i) {
        p[i]->set_global_position(at[i]);
        p[i]->velocity = {};
        p[i]->_face = 1;
        p[i]->_reveal = tiles[i].reveal;
        p[i]->hp = p[i]->max_hp * tiles[i].hp_share;
        p[i]->_t = tiles[i].age;
        p[i]->paint = tiles[i].paint;
        p[i]->_footprints.clear();
    }
    // The hidden one walked in from the left.
    for (int k = 4; k >= 1; --k)
        p[0]->_footprints.push_back(at[0] +
                                    Vec2{-22.0f * static_cast<float>(k), 8.0f * static_cast<float>(k % 2)});
    // The last one dies: its drawing gives way to the dissolve copy.
    p[N - 1]->take_damage(1000.0f);
    h.frames(4);
    for (int i = 0; i < N - 1; ++i) {
        p[i]->set_global_position(at[i]);
        p[i]->_reveal = tiles[i].reveal;
        p[i]->_t = tiles[i].age;
        p[i]->paint = tiles[i].paint;
        p[i]->hp = p[i]->max_hp * tiles[i].hp_share;
    }
    h.frame_pass(0.0);
    for (int i = 0; i < N - 1; ++i) {
        const auto* skin = static_cast<const game::CheshirePhantomSkin*>(p[i]->skin());
        ASSERT_NE(skin->art_texture(), nullptr) << tiles[i].what;
        EXPECT_TRUE(skin->uses_shader()) << tiles[i].what;
    }
    bool fading = false;
    for (const auto& c : h.root()->children())
        fading = fading || dynamic_cast<game::DeathFade*>(c.get()) != nullptr;
    EXPECT_TRUE(fading);

    const engine::Image frame = render(h.tree(), W, H);
    ASSERT_FALSE(frame.empty());
    ASSERT_TRUE(frame.save_png(test_env::output_path("cheshire_phantom.png")));

    // Hidden, its body is barely there over the floor; shown, it stands out.
    auto floor_by = [&](int i) { return around(frame, to_screen(at[i] + Vec2{0, -110}), 3); };
    auto marked = [&](int i) {
        // Pixels of the body's box (above its prints) that stand out from the floor beside it.
        const Color bg = floor_by(i);
        const Vec2 c = to_screen(at[i]);
        int n = 0;
        for (int y = static_cast<int>(c.y) - 60; y < static_cast<int>(c.y) - 8; ++y)
            for (int x = static_cast<int>(c.x) - 34; x < static_cast<int>(c.x) + 34; ++x)
                n += diff(test_support::mean_color(frame, x, y, x + 1, y + 1), bg) > 0.2f ? 1 : 0;
        return n;
    };
    EXPECT_LT(marked(0), 40) << "a hidden phantom stays near the floor's colour";
    EXPECT_GT(marked(1), 600) << "at its pulse's peak it is all there";
    // Its prints show whether or not it does: darker than the floor beside them.
    const Vec2 print = at[0] + Vec2{-44, 4};
    EXPECT_LT(around(frame, to_screen(print), 1).r, floor_by(0).r - 0.05f);
}

TEST_F(RangedRender, WithoutItsProgramAHiddenPhantomStaysHidden) {
    if (!renderer()) GTEST_SKIP() << "no GL context";
    test_support::LogCapture log;
    test_support::HeadlessTree h(12);
    stage(h);
    auto made = std::make_unique<Phantom>();
    made->position = {576, 330};
    Phantom* p = h.add(std::move(made));
    h.frames(1);
    auto* skin = static_cast<game::CheshirePhantomSkin*>(p->skin());
    // A program with no file never builds; the first frame drawn finds that out.
    skin->body()->material = engine::Material::create("no_such_program");
    (void)render(h.tree(), W, H);
    p->_reveal = 0.0f;
    h.frame_pass(0.0);
    EXPECT_FALSE(skin->uses_shader());
    EXPECT_EQ(skin->body()->material, nullptr);
    EXPECT_NEAR(skin->body()->modulate.a, 0.06f, 1e-4f);
    h.frame_pass(0.0);
    EXPECT_EQ(log.count_containing("溶解着色器"), 1u) << "logged once";
}

} // namespace
