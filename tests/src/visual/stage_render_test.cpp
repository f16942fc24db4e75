// The paper theatre drawn for real with the game's art and font: puppet_actions.png (every action
// at 20, 50, 80 % and after its end in both directions over a floor line, getup from lying, the
// glyphs, a turn, ring, flash and prints, the heroine acting facing each way), storybook_page.png
// (a story page with a two-line caption and the skip button half held, beside it a puppet and the
// heroine speaking) and chapter_numeral.png (chapter 2 from 0.1 to 1.4 s over a painted room, and
// 1 to 5 at rest).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/drawable.h"
#include "engine/render/image.h"
#include "engine/render/screen_layer.h"
#include "engine/render/shader.h"
#include "engine/render/viewport.h"
#include "engine/resource/resources.h"
#include "engine/text/font.h"
#include "src/core/paint_color.h"
#include "src/game/run_state.h"
#include "src/mobile/mobile_env.h"
#include "src/paint/paint_renderer.h"
#include "src/player/player.h"
#include "src/visual/chapter_intro.h"
#include "src/visual/skip_button.h"
#include "src/visual/speech_bubble.h"
#include "src/visual/stage_action.h"
#include "src/visual/stage_actor.h"
#include "src/visual/storybook_panel.h"
#include "tests/support/headless_tree.h"
#include "tests/support/render_fixture.h"
#include "tests/support/test_env.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using game::StageActor;

constexpr Color PAPER{0.95f, 0.93f, 0.88f, 1.0f};
constexpr Color INK{0.16f, 0.14f, 0.16f, 1.0f};
constexpr const char* GUARD = "assets/enemies/card_guard.png";
constexpr double DT = 1.0 / 60.0;

/// Paper, floor lines and labels behind everything.
class Backdrop : public engine::Drawable {
public:
    explicit Backdrop(Vec2 size) : engine::Drawable("Backdrop"), _size(size) { draw_order = -100; }
    struct Label {
        Vec2 at;
        std::string text;
    };
    struct Floor {
        float x0, x1, y;
    };
    std::vector<Floor> floors;
    std::vector<Label> labels;
    std::vector<Rect> frames; ///< room outlines
    void draw(engine::Canvas& c) override {
        c.rect(Rect{{-200.0f, -200.0f}, _size + Vec2{400.0f, 400.0f}}, PAPER);
        for (const Rect& r : frames)
            c.rect(r, INK.with_alpha(0.7f), false, 3.0f);
        for (const Floor& f : floors)
            c.line({f.x0, f.y}, {f.x1, f.y}, INK.with_alpha(0.3f), 1.5f);
        const auto font = engine::Font::default_font();
        if (!font) return;
        engine::TextStyle st;
        st.size = 14.0f;
        st.color = INK.with_alpha(0.8f);
        for (const Label& l : labels)
            c.text(*font, l.at, l.text, st);
    }

private:
    Vec2 _size;
};

/// Copies `src` into `dst` with its top-left corner at (x, y).
void blit(engine::Image& dst, const engine::Image& src, int x, int y) {
    for (int row = 0; row < src.height() && y + row < dst.height(); ++row) {
        const int w = std::min(src.width(), dst.width() - x);
        std::memcpy(dst.data() + (static_cast<size_t>(y + row) * dst.width() + x) * 4,
                    src.data() + static_cast<size_t>(row) * src.width() * 4, static_cast<size_t>(w) * 4);
    }
}

class StageRender : public test_support::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        _old_root = engine::Resources::global().data_root();
        _old_shaders = engine::Shader::directory();
        engine::Resources::global().set_data_root(test_env::build_dir());
        engine::Shader::set_directory(test_env::build_dir() + "/shaders");
        game::RunState::reset();
        game::MobileEnv::set_touch_override(false);
    }
    void TearDown() override {
        game::MobileEnv::set_touch_override(std::nullopt);
        engine::Resources::global().set_data_root(_old_root);
        engine::Shader::set_directory(_old_shaders);
    }
    static StageActor* puppet(test_support::HeadlessTree& h, Vec2 at, const char* art = GUARD, float height = 64.0f) {
        auto p = std::make_unique<StageActor>("Puppet");
        p->set_art(art, height);
        p->art_faces_left = std::string(art) == GUARD;
        p->position = at;
        return h.add(std::move(p));
    }
    static game::Player* heroine(test_support::HeadlessTree& h, Vec2 at, int face) {
        auto p = std::make_unique<game::Player>();
        p->position = at;
        p->terrain_probe = [](Vec2) { return game::TerrainVector{}; };
        game::Player* hero = h.add(std::move(p));
        h.frames(1);
        hero->set_fixed_updating(false);
        hero->_face = face;
        return hero;
    }

private:
    std::string _old_root;
    std::string _old_shaders;
};

TEST_F(StageRender, PuppetActions) {
    if (!renderer()) GTEST_SKIP() << "no GL context";
    test_support::HeadlessTree h(3);
    const Vec2 size{1600.0f, 1040.0f};
    engine::Viewport& vp = h.tree().service<engine::Viewport>();
    vp.set_design_size(size); // one view unit per pixel over the whole sheet
    vp.set_window_size(static_cast<int>(size.x), static_cast<int>(size.y));
    auto cam = std::make_unique<engine::Camera>();
    cam->position = size * 0.5f;
    h.add(std::move(cam));
    auto* back = h.spawn<Backdrop>(size);

    // Every action at 20, 50 and 80 % of its time and after its end, for direction +1 and -1: all
    // run 0.6 s, each with the duration that puts it at its share then.
    const char* kinds[] = {"hop", "nod", "shake", "recoil", "tumble", "wave", "point", "bow", "shrug", "fall"};
    const float shares[] = {0.2f, 0.5f, 0.8f, 1.2f};
    const double run = 0.6;
    const float row_h = 86.0f;
    std::vector<StageActor*> all;
    for (int r = 0; r < 10; ++r) {
        const float y = 96.0f + row_h * static_cast<float>(r);
        back->floors.push_back({20.0f, 700.0f, y + 6.0f});
        back->labels.push_back({{24.0f, y - 30.0f}, kinds[r]});
        for (int d = 0; d < 2; ++d) {
            for (int s = 0; s < 4; ++s) {
                const float x = 130.0f + 72.0f * static_cast<float>(s + 4 * d) + (d ? 24.0f : 0.0f);
                StageActor* p = puppet(h, {x, y});
                p->act(kinds[r], static_cast<float>(run) / shares[s], d == 0 ? 1.0f : -1.0f);
                all.push_back(p);
            }
        }
    }
    back->labels.push_back({{130.0f, 8.0f}, "dir +1: 20%  50%  80%  end"});
    back->labels.push_back({{442.0f, 8.0f}, "dir -1: 20%  50%  80%  end"});

    // Getup from lying at 20, 50 and 80 %: a quick tumble, then the getup at 0.1 s.
    const float gy = 96.0f;
    back->floors.push_back({740.0f, 1580.0f, gy + 6.0f});
    back->labels.push_back({{760.0f, gy - 80.0f}, "getup from lying: 20% 50% 80%"});
    std::vector<StageActor*> risers;
    for (int s = 0; s < 3; ++s) {
        StageActor* p = puppet(h, {790.0f + 90.0f * static_cast<float>(s), gy});
        p->act("tumble", 0.05f);
        risers.push_back(p);
    }
    // The glyphs, each half-way through its time.
    const char* glyphs[] = {"ask", "bang", "dots", "note", "heart", "angry", "sleep"};
    const float gly = 270.0f;
    back->floors.push_back({740.0f, 1580.0f, gly + 6.0f});
    back->labels.push_back({{760.0f, gly - 118.0f}, "ask bang dots note heart angry sleep"});
    for (int i = 0; i < 7; ++i) {
        StageActor* p = puppet(h, {790.0f + 76.0f * static_cast<float>(i), gly}, "assets/enemies/card_painter.png",
                               58.0f);
        p->emote(glyphs[i], static_cast<float>(run) * 2.0f);
    }
    // A turn caught near its middle, the ink ring, a flash over a faded card, and a trail of prints.
    const float fy = 440.0f;
    back->floors.push_back({740.0f, 1580.0f, fy + 6.0f});
    back->labels.push_back({{760.0f, fy - 100.0f}, "turn   ring   flash   prints"});
    StageActor* turner = puppet(h, {800.0f, fy});
    StageActor* ringed = puppet(h, {900.0f, fy});
    ringed->ink_ring = 1.0f;
    StageActor* flashed = puppet(h, {1000.0f, fy});
    flashed->alpha = 0.45f;
    flashed->flash = 0.6f;
    StageActor* walker = puppet(h, {1080.0f, fy}, "assets/enemies/chess_pawn.png", 54.0f);
    walker->print_gap = 18.0f;
    walker->print_color = {0.86f, 0.24f, 0.3f, 1.0f};
    walker->face = 1.0f;
    // The heroine acting, facing right and left: a point and a held tumble.
    const float hy = 660.0f;
    back->floors.push_back({740.0f, 1580.0f, hy + 6.0f});
    back->labels.push_back({{760.0f, hy + 24.0f}, "heroine: point right, point left, tumble right, tumble left"});
    const char* hero_acts[] = {"point", "point", "tumble", "tumble"};
    for (int i = 0; i < 4; ++i) {
        game::Player* p = heroine(h, {810.0f + 120.0f * static_cast<float>(i), hy}, i % 2 == 0 ? 1 : -1);
        p->act(hero_acts[i], i < 2 ? 1.2f : 0.3f, 1.0f);
        if (i == 0) p->emote("note", 1.2f);
    }
    h.frames(1, 0.0); // the puppets enter standing

    const int frames = static_cast<int>(run / DT + 0.5);
    for (int f = 0; f < frames; ++f) {
        if (f == 6) {
            const float durs[] = {2.5f, 1.0f, 0.625f};
            for (int s = 0; s < 3; ++s)
                risers[static_cast<size_t>(s)]->act("getup", durs[s]);
        }
        if (f == frames - 3) turner->face_to(-1.0f);
        if (f > 4) walker->position.x += 3.4f;
        h.frames(1, DT);
    }
    const engine::Image frame = render(h.tree(), static_cast<int>(size.x), static_cast<int>(size.y));
    ASSERT_FALSE(frame.empty());
    ASSERT_TRUE(frame.save_png(test_env::output_path("puppet_actions.png")));
    EXPECT_GT(walker->prints.size(), 4u);
    EXPECT_TRUE(all[4 * 8 + 3]->stage().lying()) << "the tumble's end is held";
}

TEST_F(StageRender, StorybookPage) {
    if (!renderer()) GTEST_SKIP() << "no GL context";
    test_support::HeadlessTree h(4);
    const Vec2 size{1920.0f, 720.0f};
    engine::Viewport& vp = h.tree().service<engine::Viewport>();
    vp.set_stretch_expand(true);
    vp.set_window_size(static_cast<int>(size.x), static_cast<int>(size.y));
    auto cam = std::make_unique<engine::Camera>();
    cam->position = size * 0.5f;
    h.add(std::move(cam));
    auto* back = h.spawn<Backdrop>(size);
    back->floors.push_back({20.0f, 500.0f, 560.0f});

    StageActor* guard = puppet(h, {190.0f, 554.0f});
    guard->face = 1.0f;
    game::Player* hero = heroine(h, {420.0f, 554.0f}, -1);
    auto say = [&h](engine::PlacedNode* who, const char* line, float lift) {
        auto b = std::make_unique<game::SpeechBubble>();
        b->anchor = who;
        b->lift = lift;
        b->say(line);
        return h.add(std::move(b));
    };
    game::SpeechBubble* wrapped = say(guard, "站住！谁允许你在女王的花园里乱涂乱画？把颜料交出来！", 84.0f);
    game::SpeechBubble* short_line = say(hero, "我只是在找回颜色。", 126.0f);

    auto* layer = h.add(std::make_unique<engine::ScreenLayer>(55));
    auto* panel = h.add(std::make_unique<game::StorybookPanel>(), layer);
    game::StoryPage page;
    page.art = engine::Resources::global().exists("assets/story/c1_p1_footprints.jpg")
                   ? "assets/story/c1_p1_footprints.jpg"
                   : GUARD;
    page.text = "草地上留着一串小小的脚印，\n一直通向画框外面。";
    panel->set_page(page);
    auto* skip = h.add(std::make_unique<game::SkipButton>(), layer);
    h.frames(1);
    panel->set_reveal(1.0f);
    wrapped->set_reveal(1.0f);
    short_line->set_reveal(1.0f);
    skip->set_progress(0.5f);
    guard->act("point", 1.0f, 1.0f);
    guard->emote("angry", 2.0f);
    h.frames(30, DT);
    const engine::Image frame = render(h.tree(), static_cast<int>(size.x), static_cast<int>(size.y));
    ASSERT_FALSE(frame.empty());
    ASSERT_TRUE(frame.save_png(test_env::output_path("storybook_page.png")));
    EXPECT_TRUE(wrapped->wraps());
    EXPECT_FALSE(short_line->wraps());
    EXPECT_NEAR(panel->shift(), 320.0f, 1e-3f);
}

TEST_F(StageRender, ChapterNumeral) {
    if (!renderer()) GTEST_SKIP() << "no GL context";
    const int w = 1280, hgt = 720;
    // Chapter 2 at six moments, then 1 to 5 at rest, each frame at half size on one sheet.
    const double moments[] = {0.1, 0.3, 0.5, 0.7, 1.0, 1.4};
    engine::Image sheet(3 * w / 2, 2 * hgt / 2 + 260);
    sheet.fill(PAPER);
    auto shoot = [&](int chapter, double at) {
        test_support::HeadlessTree h(7);
        h.tree().service<engine::Viewport>().set_window_size(w, hgt);
        auto cam = std::make_unique<engine::Camera>();
        cam->position = {576.0f, 324.0f};
        h.add(std::move(cam));
        auto* room = h.spawn<Backdrop>(Vec2{1280.0f, 720.0f});
        room->frames.push_back(Rect{{}, {1152.0f, 648.0f}});
        auto made = std::make_unique<game::PaintRenderer>();
        made->room_size = {1152.0f, 648.0f};
        made->cell_size = 12.0f;
        game::PaintRenderer* paint = h.add(std::move(made));
        h.frames(1);
        // A room mid-fight: paint away from the numeral's corner, a caramel where two meet.
        paint->throw_paint({560.0f, 420.0f}, game::PaintColor::RED, 90.0f);
        paint->throw_paint({640.0f, 470.0f}, game::PaintColor::YELLOW, 70.0f);
        paint->throw_paint({900.0f, 260.0f}, game::PaintColor::BLUE, 110.0f);
        paint->throw_paint({760.0f, 150.0f}, game::PaintColor::YELLOW, 60.0f);
        paint->throw_paint({300.0f, 540.0f}, game::PaintColor::BLUE, 70.0f);
        auto* layer = h.add(std::make_unique<engine::ScreenLayer>(60));
        auto intro = std::make_unique<game::ChapterIntro>();
        intro->chapter = chapter;
        intro->tint = game::ChapterIntro::tint_for(chapter);
        h.add(std::move(intro), layer);
        h.run_for(at, DT);
        return render(h.tree(), w, hgt).resized(w / 2, hgt / 2);
    };
    for (int i = 0; i < 6; ++i) {
        const engine::Image f = shoot(2, moments[i]);
        ASSERT_FALSE(f.empty());
        blit(sheet, f, (i % 3) * w / 2, (i / 3) * hgt / 2);
    }
    for (int c = 1; c <= 5; ++c) {
        const engine::Image f = shoot(c, 0.64); // at rest, before the ring starts
        ASSERT_FALSE(f.empty());
        // At rest each numeral fits a third of a tile: crop round it and set them in a row.
        engine::Image crop(150, hgt / 4); // narrow enough to leave the room's edge out
        for (int y = 0; y < crop.height(); ++y)
            for (int x = 0; x < crop.width(); ++x)
                crop.set_pixel(x, y, f.get_pixel(x + 115 - crop.width() / 2, y + 122 - crop.height() / 2));
        blit(sheet, crop, (c - 1) * 170 + 20, 2 * hgt / 2 + 40);
    }
    ASSERT_TRUE(sheet.save_png(test_env::output_path("chapter_numeral.png")));
}

} // namespace
