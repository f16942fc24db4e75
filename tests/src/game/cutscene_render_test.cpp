// The storybook scenes drawn for real with the game's art, paint and font: cutscene_frames.png
// (the queen's play at steps 4, 7, 11 and 15 over the rose garden's floor, and chapter 1's
// farewell at steps 5 and 7 over the tea garden's, bubbles and all) and storybook_all.png (every
// page of every scene in its panel with its caption).
#include <gtest/gtest.h>

#include <cstdlib>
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
#include "engine/render/sprite.h"
#include "engine/render/viewport.h"
#include "engine/resource/resources.h"
#include "engine/text/font.h"
#include "src/core/paint_color.h"
#include "src/fx/camera_fx.h"
#include "src/game/boss_cutscene.h"
#include "src/game/boss_cutscene_tables.h"
#include "src/game/run_state.h"
#include "src/mobile/mobile_env.h"
#include "src/paint/paint_renderer.h"
#include "src/player/player.h"
#include "src/visual/speech_bubble.h"
#include "src/visual/stage_timeline.h"
#include "src/visual/storybook_panel.h"
#include "tests/support/headless_tree.h"
#include "tests/support/render_fixture.h"
#include "tests/support/test_env.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;

constexpr Color PAPER{0.93f, 0.91f, 0.87f, 1.0f};
constexpr Color INK{0.16f, 0.14f, 0.16f, 1.0f};
constexpr Vec2 ROOM{1152.0f, 648.0f};
constexpr double DT = 1.0 / 60.0;

// The room's paper under everything.
class Paper : public engine::Drawable {
public:
    // The lowest order in the room: the backdrop at -90 and the paint at -50 are drawn over it.
    Paper() : engine::Drawable("Paper") { draw_order = -100; }
    void draw(engine::Canvas& c) override {
        // The sheet reaches 400 units past the room on every side, because the 1280x720 window is
        // larger than the 1152x648 room and would otherwise show bare edges.
        c.rect(Rect{{-400.0f, -400.0f}, ROOM + Vec2{800.0f, 800.0f}}, PAPER);
        c.rect(Rect{{}, ROOM}, INK.with_alpha(0.6f), false, 3.0f);
    }
};

// What the frame shows, on a card in the screen's corner.
class Caption : public engine::Drawable {
public:
    explicit Caption(std::string text) : engine::Drawable("Caption"), _text(std::move(text)) {}
    void draw(engine::Canvas& c) override {
        auto font = engine::Font::default_font();
        if (!font) return;
        engine::TextStyle st;
        st.size = 26.0f;
        st.color = INK;
        // The card is sized from the measured text plus 24 by 14, and the text starts 12 right of
        // and 7 below the card's corner, which leaves equal margins on opposite sides.
        const Vec2 size = font->measure(_text, st.size);
        c.rect(Rect{{12.0f, 10.0f}, size + Vec2{24.0f, 14.0f}}, PAPER.with_alpha(0.92f));
        c.rect(Rect{{12.0f, 10.0f}, size + Vec2{24.0f, 14.0f}}, INK.with_alpha(0.7f), false, 2.0f);
        c.text(*font, {24.0f, 17.0f}, _text, st);
    }

private:
    std::string _text;
};

// Copies src into dst row by row at four bytes a pixel, without blending. Only the right and
// bottom edges are clipped, so x and y must not be negative. On a 1920-wide sheet, a tile at
// (1280, 360) starts at byte (360 * 1920 + 1280) * 4 = 2769920.
void blit(engine::Image& dst, const engine::Image& src, int x, int y) {
    for (int row = 0; row < src.height() && y + row < dst.height(); ++row) {
        const int w = std::min(src.width(), dst.width() - x);
        if (w <= 0) return;
        std::memcpy(dst.data() + (static_cast<size_t>(y + row) * dst.width() + x) * 4,
                    src.data() + static_cast<size_t>(row) * src.width() * 4, static_cast<size_t>(w) * 4);
    }
}

// One moment of a play: the chapter's room with its backdrop and a fight's leftover paint, the
// heroine, the scene run until the step, then a little into it.
struct Moment {
    int chapter;
    bool victory;
    int step;
    double into; // s after the step began
    const char* label;
};

class CutsceneRender : public test_support::RenderFixture {
protected:
    static engine::Image shoot(const Moment& m, int& bubbles_seen);

    void SetUp() override {
        RenderFixture::SetUp();
        // The data root and shader directory are global, so the old values are saved before being
        // replaced and TearDown can put them back.
        _old_root = engine::Resources::global().data_root();
        _old_shaders = engine::Shader::directory();
        engine::Resources::global().set_data_root(test_env::build_dir());
        engine::Shader::set_directory(test_env::build_dir() + "/shaders");
        game::RunState::reset();
        game::CameraFx::reset();
        // Pins touch mode off for the test; TearDown lifts the override by passing nullopt.
        game::MobileEnv::set_touch_override(false);
    }
    void TearDown() override {
        game::CameraFx::reset();
        game::MobileEnv::set_touch_override(std::nullopt);
        engine::Resources::global().set_data_root(_old_root);
        engine::Shader::set_directory(_old_shaders);
    }

private:
    std::string _old_root;
    std::string _old_shaders;
};

// Builds a fresh tree for each moment, so no paint or scene progress carries over from one frame
// to the next. The bubble count is added to the caller's total, not assigned.
engine::Image CutsceneRender::shoot(const Moment& m, int& bubbles_seen) {
    test_support::HeadlessTree h(11);
    h.tree().service<engine::Viewport>().set_window_size(1280, 720);
    auto cam = std::make_unique<engine::Camera>();
    cam->position = ROOM * 0.5f;
    engine::Camera* camera = h.add(std::move(cam));
    camera->activate();
    h.spawn<Paper>();
    auto* card_layer = h.add(std::make_unique<engine::ScreenLayer>(5));
    // The caption hangs under the screen layer instead of the room, since its coordinates are
    // meant for the window's corner and not for the world.
    h.add(std::make_unique<Caption>(m.label), card_layer);
    auto bg = std::make_unique<engine::Sprite>("Backdrop");
    bg->position = ROOM * 0.5f;
    // Brings a picture 2730 pixels wide to 1280 units, the window's width; the same factor on both
    // axes keeps its proportions.
    bg->scale = Vec2{1280.0f / 2730.0f, 1280.0f / 2730.0f};
    bg->draw_order = -90;
    bg->texture = engine::Resources::global().load_texture(m.chapter == 2 ? "assets/room/bg_rosegarden.jpg"
                                                                          : "assets/room/bg_teagarden.jpg");
    h.add(std::move(bg));
    auto made = std::make_unique<game::PaintRenderer>();
    made->room_size = ROOM;
    made->cell_size = 12.0f;
    made->draw_order = -50;
    game::PaintRenderer* paint = h.add(std::move(made));
    auto p = std::make_unique<game::Player>();
    p->position = {420.0f, 380.0f};
    // Answers with a default TerrainVector at every position, so the paint thrown below does not
    // reach the hero through this probe.
    p->terrain_probe = [](Vec2) { return game::TerrainVector{}; };
    game::Player* hero = h.add(std::move(p));
    h.frames(1);
    // The hero gets one frame in the tree first, then the fixed updates stop, so the long run up
    // to the wanted step does not go through them.
    hero->set_fixed_updating(false);
    // What the fight before left on the floor.
    paint->throw_paint({260.0f, 200.0f}, game::PaintColor::BLUE, 80.0f, 0.7f);
    paint->throw_paint({900.0f, 520.0f}, game::PaintColor::YELLOW, 70.0f, 0.6f);
    paint->throw_paint({1000.0f, 160.0f}, game::PaintColor::BLUE, 60.0f, 0.5f);

    auto c = std::make_unique<game::BossCutscene>();
    // Chapter, victory and player are set before the scene joins the tree and starts. The tree
    // takes ownership, and the raw pointer is kept to follow the play.
    c->chapter = m.chapter;
    c->victory = m.victory;
    c->player = hero;
    game::BossCutscene* cs = h.add(std::move(c));
    cs->start();
    // The timeline is looked up among the scene's children only after start(), and its label then
    // tells which step is playing.
    const game::StageTimeline* tl = nullptr;
    for (const auto& ch : cs->children())
        if (auto* t = dynamic_cast<const game::StageTimeline*>(ch.get())) tl = t;
    int guard = 0;
    // Stops at the first frame of the demo phase whose label begins with the wanted number; atoi
    // reads leading digits and gives 0 for other text, which no moment asks for. The timeline is
    // read only once the phase is "demo". The guard caps the wait at 3000 frames, or 50 s of scene
    // time.
    while (guard++ < 3000 && !(cs->phase() == "demo" && std::atoi(tl->current_label().c_str()) == m.step))
        h.frames(1, DT);
    h.run_for(m.into, DT);
    // Counted after the extra run and right before rendering, so the number matches what the
    // picture shows.
    bubbles_seen += static_cast<int>(cs->bubbles().size());
    return render(h.tree(), 1280, 720);
}

TEST_F(CutsceneRender, PlaysOverTheirFloors) {
    if (!renderer()) GTEST_SKIP() << "no GL context";
    const Moment moments[] = {
        {2, false, 4, 0.5, "红心王后 · 第 4 步"},   {2, false, 7, 0.4, "红心王后 · 第 7 步"},
        {2, false, 11, 0.2, "红心王后 · 第 11 步"}, {2, false, 15, 0.6, "红心王后 · 第 15 步"},
        {1, true, 5, 0.6, "第一章告别 · 第 5 步"},  {1, true, 7, 0.6, "第一章告别 · 第 7 步"},
    };
    // Half of the 1280x720 frame, so six frames fill a 1920x720 sheet in three columns and two
    // rows. Frame 4 lands in column 1, row 1, at (640, 360).
    const int tw = 640, th = 360;
    engine::Image sheet(3 * tw, 2 * th);
    sheet.fill(PAPER);
    int bubbles = 0;
    for (int i = 0; i < 6; ++i) {
        const engine::Image f = shoot(moments[i], bubbles);
        ASSERT_FALSE(f.empty());
        blit(sheet, f.resized(tw, th), (i % 3) * tw, (i / 3) * th);
    }
    ASSERT_TRUE(sheet.save_png(test_env::output_path("cutscene_frames.png")));
    // The total is over all six frames, so a single frame may have no bubble.
    EXPECT_GE(bubbles, 5) << "the frames show their bubbles";
}

TEST_F(CutsceneRender, EveryStoryPageWithItsCaption) {
    if (!renderer()) GTEST_SKIP() << "no GL context";
    // Pages are copied in table order, each scene's panels followed by its finale, with the
    // victories after the other scenes.
    std::vector<game::StoryPage> pages;
    for (const auto* table : {&game::SCENES, &game::VICTORIES})
        for (const auto& [chapter, e] : *table) {
            for (const game::StoryPage& p : e.panels)
                pages.push_back(p);
            pages.push_back(e.finale);
        }
    // Each page's sheet, cut from its frame at half size.
    const Rect sheet_rect = game::StorybookPanel::SHEET;
    const int cw = static_cast<int>(sheet_rect.size.x) / 2, ch = static_cast<int>(sheet_rect.size.y) / 2;
    const int cols = 6;
    // Rounds up so that a partly filled last row gets its space: 13 pages would give (13 + 5) / 6
    // = 3 rows.
    const int rows = static_cast<int>((pages.size() + cols - 1) / cols);
    // Leaves 8 pixels between cells and around the outside, which the cell offsets in the blit
    // below repeat.
    engine::Image sheet(cols * (cw + 8) + 8, rows * (ch + 8) + 8);
    sheet.fill(Color{0.3f, 0.28f, 0.3f, 1.0f});
    test_support::HeadlessTree h(5);
    h.tree().service<engine::Viewport>().set_window_size(1280, 720);
    auto* layer = h.add(std::make_unique<engine::ScreenLayer>(55));
    // One panel serves all pages, so every pass must set both page and reveal before stepping the
    // frame that gets captured.
    auto* panel = h.add(std::make_unique<game::StorybookPanel>(), layer);
    h.frames(1);
    for (size_t i = 0; i < pages.size(); ++i) {
        panel->set_page(pages[i], "contain");
        panel->set_reveal(1.0f);
        h.frames(1);
        const engine::Image f = render(h.tree(), 1280, 720);
        ASSERT_FALSE(f.empty());
        // The cut is taken at full size and halved afterwards. SHEET is used directly as pixel
        // coordinates in the frame, so it has to lie within 1280x720.
        engine::Image cut(static_cast<int>(sheet_rect.size.x), static_cast<int>(sheet_rect.size.y));
        for (int y = 0; y < cut.height(); ++y)
            for (int x = 0; x < cut.width(); ++x)
                cut.set_pixel(x, y,
                              f.get_pixel(x + static_cast<int>(sheet_rect.position.x),
                                          y + static_cast<int>(sheet_rect.position.y)));
        const int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
        blit(sheet, cut.resized(cw, ch), 8 + col * (cw + 8), 8 + row * (ch + 8));
        // Both checks are non-fatal, so one run reports every page with missing art or a wrong
        // caption and still writes the sheet.
        EXPECT_NE(panel->texture(), nullptr) << pages[i].art;
        EXPECT_EQ(panel->caption_text(), pages[i].text);
    }
    ASSERT_TRUE(sheet.save_png(test_env::output_path("storybook_all.png")));
}

} // namespace
