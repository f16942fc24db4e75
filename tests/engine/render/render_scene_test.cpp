// Real GL under SDL's offscreen driver: a known scene drawn and its screenshot checked by
// properties (colours at points, the text's extent, the clip, mipmapped minification), never a
// golden image. The screenshot is saved as test-output/render_scene.png.
#include "engine/core/scene_tree.h"
#include "engine/render/box_style.h"
#include "engine/render/canvas.h"
#include "engine/render/material.h"
#include "engine/render/placed_node.h"
#include "engine/render/screen_layer.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/viewport.h"
#include "engine/text/font.h"
#include "tests/support/log_capture.h"
#include "tests/support/render_fixture.h"
#include "tests/support/test_env.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <functional>
#include <sstream>
#include <tuple>

using namespace engine;
using test_support::mean_color;

namespace {

const Color PAPER{0.93f, 0.91f, 0.87f, 1.0f};

class Painter : public PlacedNode {
public:
    explicit Painter(std::string name, std::function<void(Canvas&)> fn) : PlacedNode(std::move(name)), _fn(std::move(fn)) {}
    void draw(Canvas& c) override { _fn(c); }

private:
    std::function<void(Canvas&)> _fn;
};

template <class T, class... A> T* add(Node* parent, A&&... args) {
    return parent->add_child(std::make_unique<T>(std::forward<A>(args)...));
}

std::shared_ptr<Texture> solid(int w, int h, Color c) {
    Image img(w, h);
    img.fill(c);
    return Texture::create(img);
}

bool near(Color a, Color b, float eps = 0.06f) {
    return std::fabs(a.r - b.r) <= eps && std::fabs(a.g - b.g) <= eps && std::fabs(a.b - b.b) <= eps;
}

::testing::AssertionResult pixel_is(const Image& img, int x, int y, Color want) {
    Color got = img.get_pixel(x, y);
    if (near(got, want)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << got.to_hex() << ", want "
                                         << want.to_hex();
}

} // namespace

class RenderScene : public test_support::RenderFixture {};

TEST_F(RenderScene, KnownSceneHasTheRightPixels) {
    SceneTree tree;
    Node* root = tree.root();

    auto* sprite = add<Sprite>(root, "sprite");
    sprite->texture = solid(32, 32, Color{1, 0, 0, 1});
    sprite->position = {100, 100};
    sprite->scale = {2, 2};

    add<Painter>(root, "shapes", [](Canvas& c) {
        c.circle({300, 110}, 40, Color{0, 0, 1, 1});
        c.line({400, 100}, {600, 100}, Color{0, 0.6f, 0, 1}, 6.0f);
    });

    auto tint = Material::create("test_tint");
    tint->set_uniform("tint", Color{1, 1, 0, 1});
    tint->set_uniform("amount", 1.0f);
    tint->set_uniform("shift", Vec2{20, 0});
    auto* tinted = add<Painter>(root, "tinted", [](Canvas& c) { c.rect(Rect{{700, 60}, {100, 80}}, Color::white()); });
    tinted->material = tint;

    // Layering: the later tree item loses to the higher draw order.
    auto* over = add<Painter>(root, "over", [](Canvas& c) { c.rect(Rect{{100, 200}, {80, 80}}, Color{1, 0, 0, 1}); });
    over->draw_order = 1;
    add<Painter>(root, "under", [](Canvas& c) { c.rect(Rect{{120, 220}, {80, 80}}, Color{0, 0, 1, 1}); });

    add<Painter>(root, "clipped", [](Canvas& c) {
        c.set_clip(Rect{{900, 50}, {100, 100}});
        c.rect(Rect{{850, 0}, {250, 200}}, Color{1, 0, 1, 1});
        c.reset_clip();
    });

    // The rest of the canvas, for the eye: a styled box, dashes, an arc, a shaded polygon, a rotated outline.
    add<Painter>(root, "extras", [](Canvas& c) {
        BoxStyle box;
        box.background = Color{0.98f, 0.96f, 0.9f, 1};
        box.set_border_width(3);
        box.border_color = Color{0.35f, 0.25f, 0.2f, 1};
        box.corner_radius = 14;
        box.shadow_size = 8;
        box.shadow_color = Color{0, 0, 0, 0.35f};
        box.shadow_offset = {4, 4};
        c.styled_box(Rect{{420, 200}, {220, 110}}, box);
        c.dashed_line({680, 220}, {880, 300}, Color{0.2f, 0.2f, 0.6f, 1}, 3.0f, 10.0f, 6.0f);
        c.arc({1100, 260}, 50, 0.0f, 4.5f, 40, Color{0.8f, 0.3f, 0.1f, 1}, 5.0f);
        const Vec2 pts[] = {{1150, 560}, {1250, 560}, {1250, 680}, {1200, 600}, {1150, 680}};
        const Color cols[] = {Color{1, 0, 0, 1}, Color{1, 1, 0, 1}, Color{0, 0, 1, 1}, Color{0, 1, 0, 1}, Color{1, 0, 1, 1}};
        c.polygon(pts, cols);
        c.set_transform({700, 600}, 0.5f, {1.5f, 1.0f});
        c.rect(Rect{{-40, -30}, {80, 60}}, Color{0.1f, 0.5f, 0.3f, 1}, false, 2.0f);
        c.circle({0, 0}, 12, Color{0.1f, 0.5f, 0.3f, 0.6f});
        c.reset_transform();
    });

    // 1,505 one-pixel stripes squeezed into 10 px: mipmaps average them to grey.
    Image stripes(1505, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 1505; ++x) stripes.set_pixel(x, y, x % 2 ? Color::white() : Color::black());
    auto striped = Texture::create(stripes);
    add<Painter>(root, "stripes", [striped](Canvas& c) { c.image_rect(striped, Rect{{1000, 400}, {10, 10}}); });

    std::shared_ptr<Font> font = Font::default_font();
    ASSERT_TRUE(font);
    auto* hud = add<ScreenLayer>(root, 10);
    add<Painter>(hud, "title", [font](Canvas& c) {
        TextStyle s;
        s.size = 48;
        s.color = Color::white();
        s.outline_size = 4;
        s.outline_color = Color{0.1f, 0.1f, 0.1f, 1};
        c.text(*font, {100, 420}, "红黄蓝，颜料「涌现」", s);
    });

    Image img = render(tree);
    ASSERT_EQ(img.width(), 1280);
    ASSERT_EQ(img.height(), 720);
    ASSERT_TRUE(img.save_png(test_env::output_path("render_scene.png")));

    EXPECT_TRUE(pixel_is(img, 5, 5, PAPER));
    EXPECT_TRUE(pixel_is(img, 100, 100, Color{1, 0, 0, 1}));   // sprite, 64 px wide around its centre
    EXPECT_TRUE(pixel_is(img, 130, 130, Color{1, 0, 0, 1}));
    EXPECT_TRUE(pixel_is(img, 134, 134, PAPER));
    EXPECT_TRUE(pixel_is(img, 300, 110, Color{0, 0, 1, 1}));   // circle
    EXPECT_TRUE(pixel_is(img, 500, 100, Color{0, 0.6f, 0, 1})); // line
    EXPECT_TRUE(pixel_is(img, 500, 106, PAPER));
    EXPECT_TRUE(pixel_is(img, 810, 100, Color{1, 1, 0, 1}));   // shader: tinted and moved 20 px right
    EXPECT_TRUE(pixel_is(img, 710, 100, PAPER));
    EXPECT_TRUE(pixel_is(img, 150, 250, Color{1, 0, 0, 1}));   // draw order beats tree order
    EXPECT_TRUE(pixel_is(img, 950, 100, Color{1, 0, 1, 1}));   // inside the clip
    EXPECT_TRUE(pixel_is(img, 1050, 100, PAPER));              // past it
    EXPECT_TRUE(pixel_is(img, 950, 170, PAPER));

    // The circle's rim is smooth: pixels straddling the edge are blends, not blue or paper.
    int blends = 0;
    for (int x = 255; x <= 265; ++x) {
        Color c = img.get_pixel(x, 110);
        if (!near(c, PAPER, 0.03f) && !near(c, Color{0, 0, 1, 1}, 0.03f)) ++blends;
    }
    EXPECT_GE(blends, 1);

    Color grey = mean_color(img, 1001, 401, 1009, 409);
    EXPECT_NEAR(grey.r, 0.5f, 0.12f);
    for (int y = 401; y < 409; ++y)
        for (int x = 1001; x < 1009; ++x) EXPECT_NEAR(img.get_pixel(x, y).r, grey.r, 0.15f) << x << "," << y;

    // The string: light fill inside a dark outline, spread along its line and nowhere else.
    int x0 = 1280, x1 = 0, y0 = 720, y1 = 0, light = 0, dark = 0;
    for (int y = 380; y < 520; ++y)
        for (int x = 60; x < 1000; ++x) {
            Color c = img.get_pixel(x, y);
            if (near(c, PAPER, 0.02f)) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            if (c.r > 0.97f && c.g > 0.97f && c.b > 0.97f) ++light;
            if (c.r < 0.2f && c.g < 0.2f && c.b < 0.2f) ++dark;
        }
    EXPECT_LT(x0, x1);
    EXPECT_GT(x1 - x0, 8 * 48);
    EXPECT_GE(x0, 96);
    EXPECT_GT(y1 - y0, 30);
    EXPECT_LT(y1 - y0, 90);
    EXPECT_GT(light, 500);
    EXPECT_GT(dark, 500);
    EXPECT_LE(renderer()->stats().draw_calls, 12);
}

TEST_F(RenderScene, BrokenShaderLogsAndDrawsPlainly) {
    test_support::LogCapture log;
    SceneTree tree;
    auto broken = std::make_shared<Material>(Shader::from_source("broken", "// @fragment\nvec4 fragment() { return COLOR }\n"));
    auto* item = add<Painter>(tree.root(), "item", [](Canvas& c) { c.rect(Rect{{10, 10}, {50, 50}}, Color{0, 0.5f, 0, 1}); });
    item->material = broken;
    Image img = render(tree);
    EXPECT_TRUE(pixel_is(img, 30, 30, Color{0, 0.5f, 0, 1}));
    EXPECT_EQ(log.count_containing("broken does not compile"), 1u);
    render(tree);
    EXPECT_EQ(log.count_containing("broken does not compile"), 1u);
}

TEST_F(RenderScene, UnknownParameterIsReportedOnce) {
    test_support::LogCapture log;
    SceneTree tree;
    Shader::clear_cache(); // a fresh program: reports are once per program
    auto m = std::make_shared<Material>(Shader::load("test_tint"));
    m->set_uniform("no_such_parameter", 1.0f);
    m->set_uniform("tint", Color{1, 1, 1, 1}); // declared parameters are never reported
    m->set_uniform("amount", 0.0f);
    auto* item = add<Painter>(tree.root(), "item", [](Canvas& c) { c.rect(Rect{{10, 10}, {50, 50}}, Color::white()); });
    item->material = m;
    render(tree);
    render(tree);
    EXPECT_EQ(log.count_containing("no_such_parameter"), 1u);
    EXPECT_EQ(log.count_containing("unknown parameter"), 1u);
}

TEST_F(RenderScene, EveryShaderCompilesForDesktopAndPhones) {
    const bool es = epoxy_has_gl_extension("GL_ARB_ES3_compatibility");
    if (!es) std::cout << "this GL cannot compile GLSL ES 3.0: checking the desktop dialect only\n";
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Shader::directory())) {
        if (entry.path().extension() != ".glsl" || entry.path().stem() == "prelude") continue;
        std::ifstream f(entry.path());
        std::stringstream src;
        src << f.rdbuf();
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_EQ(Shader::check(src.str(), ShaderDialect::DESKTOP_330), "");
        if (es) {
            EXPECT_EQ(Shader::check(src.str(), ShaderDialect::ES_300), "");
        }
        ++checked;
    }
    EXPECT_GT(checked, 0);
    EXPECT_EQ(Renderer::check_batch_program(ShaderDialect::DESKTOP_330), "");
    if (es) {
        EXPECT_EQ(Renderer::check_batch_program(ShaderDialect::ES_300), "");
    }
    // The phone dialect is really checked: an implicit int-to-float passes on desktops only.
    const std::string lax = "// @fragment\nvec4 fragment() { float k = 1; return COLOR * k; }\n";
    EXPECT_EQ(Shader::check(lax, ShaderDialect::DESKTOP_330), "");
    if (es) {
        EXPECT_NE(Shader::check(lax, ShaderDialect::ES_300), "");
    }
}

TEST_F(RenderScene, TextureUpdatesInPlace) {
    SceneTree tree;
    Image img(4, 4);
    img.fill(Color{1, 0, 0, 1});
    auto tex = Texture::create(img, TextureOptions{TextureFilter::NEAREST, false, false});
    auto* s = add<Sprite>(tree.root(), "s");
    s->texture = tex;
    s->position = {40, 40};
    s->scale = {10, 10};
    EXPECT_TRUE(pixel_is(render(tree), 40, 40, Color{1, 0, 0, 1}));
    const unsigned id = tex->gl_id();
    img.set_pixel_rgba8(0, 0, 255, 0, 255); // pixel 0 of the top row
    img.fill(Color{0, 1, 0, 1});
    ASSERT_TRUE(tex->update(img));
    EXPECT_EQ(tex->gl_id(), id);
    EXPECT_TRUE(pixel_is(render(tree), 40, 40, Color{0, 1, 0, 1}));
}

TEST_F(RenderScene, WorldFramebufferFollowsTheWindow) {
    SceneTree tree;
    add<Painter>(tree.root(), "floor", [](Canvas& c) { c.rect(Rect{{0, 0}, {1280, 720}}, Color{0, 0, 1, 1}); });
    render(tree, 1280, 720);
    EXPECT_EQ(Renderer::world_texture()->width(), 1280);
    Image wide = render(tree, 2400, 1080);
    EXPECT_EQ(Renderer::world_texture()->width(), 1920);
    EXPECT_EQ(Renderer::world_texture()->height(), 1080);
    EXPECT_TRUE(pixel_is(wide, 100, 540, Color::black())); // letterbox bar
    EXPECT_TRUE(pixel_is(wide, 1200, 540, Color{0, 0, 1, 1}));
    tree.service<Viewport>().set_stretch_expand(true);
    Image expanded = render(tree, 2400, 1080);
    EXPECT_EQ(Renderer::world_texture()->width(), 2400);
    EXPECT_TRUE(pixel_is(expanded, 100, 540, Color{0, 0, 1, 1}));
    EXPECT_TRUE(pixel_is(expanded, 2300, 540, PAPER)); // the extra view past the floor
}

TEST_F(RenderScene, ScreenLayerMaterialSamplesTheWorldUnderIt) {
    // The world: blue on the left, red on the right. A layer on top swaps red and blue of what lies
    // under each pixel, so the picture must come out mirrored in colour but not in place, letterboxed too.
    SceneTree tree;
    add<Painter>(tree.root(), "world", [](Canvas& c) {
        c.rect(Rect{{0, 0}, {640, 720}}, Color{0, 0, 1, 1});
        c.rect(Rect{{640, 0}, {640, 360}}, Color{1, 0, 0, 1});
        c.rect(Rect{{640, 360}, {640, 360}}, Color{0, 1, 0, 1});
    });
    auto swap = std::make_shared<Material>(Shader::from_source("swap", R"glsl(
uniform sampler2D world;
// @fragment
vec4 fragment() {
    vec4 w = texture(world, SCREEN_UV);
    return vec4(w.b, w.g, w.r, 1.0);
}
)glsl"));
    swap->set_uniform("world", Renderer::world_texture());
    auto* layer = add<ScreenLayer>(tree.root(), 5);
    auto* haze = add<Painter>(layer, "haze", [](Canvas& c) { c.rect(Rect{{0, 0}, {1280, 720}}, Color::white()); });
    haze->material = swap;
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Image img = render(tree, w, h);
        const int x0 = (w - h * 16 / 9) / 2, vw = h * 16 / 9;
        EXPECT_TRUE(pixel_is(img, x0 + vw / 4, h / 2, Color{1, 0, 0, 1}));
        EXPECT_TRUE(pixel_is(img, x0 + vw * 3 / 4, h / 4, Color{0, 0, 1, 1}));
        EXPECT_TRUE(pixel_is(img, x0 + vw * 3 / 4, h * 3 / 4, Color{0, 1, 0, 1}));
    }
}

TEST_F(RenderScene, TexturesAndProgramsFreedAfterTheirContextDoNothing) {
    Image img(8, 8);
    img.fill(Color::white());
    auto tex = Texture::create(img);
    auto shader = Shader::from_source("late", "// @fragment\nvec4 fragment() { return COLOR; }\n");
    ASSERT_TRUE(shader->ensure_compiled());
    const unsigned tex_id = tex->gl_id(), program = shader->gl_program();
    renderer()->shutdown(); // the renderer's context counts as gone from here (the fixture makes a new one)
    tex.reset();
    shader.reset();
    // The GL names still exist: nothing was deleted through a context that is no longer ours.
    EXPECT_TRUE(glIsTexture(tex_id));
    EXPECT_TRUE(glIsProgram(program));
    glDeleteTextures(1, &tex_id);
    glDeleteProgram(program);
}

TEST_F(RenderScene, ManyPicturesShareDrawCallsAndEachShowsItsOwn) {
    // Eighteen pictures: more than one draw call's sixteen slots, every slot read at least once.
    SceneTree tree;
    std::vector<Color> colors;
    for (int i = 0; i < 18; ++i) {
        Color c{(i % 3) * 0.5f, ((i / 3) % 3) * 0.5f, (i / 9) * 1.0f, 1.0f};
        colors.push_back(c);
        auto* s = add<Sprite>(tree.root(), "s" + std::to_string(i));
        s->texture = solid(4, 4, c);
        s->position = {40.0f + 60.0f * i, 100.0f};
        s->scale = {10, 10};
    }
    Image img = render(tree);
    for (int i = 0; i < 18; ++i) EXPECT_TRUE(pixel_is(img, 40 + 60 * i, 100, colors[static_cast<std::size_t>(i)])) << i;
    // Two batches for the world, the world composite and the copy to the window.
    EXPECT_EQ(renderer()->stats().draw_calls, 4);
}

TEST_F(RenderScene, SpriteFilteringNearestOrLinear) {
    Image img(2, 1);
    img.set_pixel(0, 0, Color{1, 0, 0, 1});
    img.set_pixel(1, 0, Color{0, 0, 1, 1});
    auto tex = Texture::create(img, TextureOptions{TextureFilter::LINEAR, false, false});
    SceneTree tree;
    for (auto [name, y, filter] : {std::tuple{"nearest", 100.0f, TextureFilter::NEAREST},
                                   std::tuple{"linear", 200.0f, TextureFilter::LINEAR}}) {
        auto* s = add<Sprite>(tree.root(), name);
        s->texture = tex;
        s->filter = filter;
        s->centered = false;
        s->position = {100, y};
        s->scale = {100, 40}; // 200 × 40 px
    }
    Image out = render(tree);
    // Just left of the middle: still the red texel when nearest, a red-blue blend when linear.
    EXPECT_TRUE(pixel_is(out, 190, 120, Color{1, 0, 0, 1}));
    Color blend = out.get_pixel(190, 220);
    EXPECT_GT(blend.b, 0.3f);
    EXPECT_GT(blend.r, 0.3f);
}
