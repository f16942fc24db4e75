// The fall into the book, the page tear and the ending drawn for real in the game scene:
// test-output/prologue_fall.png (the fall at ten times), test-output/page_tear.png (a tear and a
// close over a painted room, and a tear half-way on a 2400 × 1080 touch screen) and
// test-output/ending.png (the four pages, the first half revealed, the last on a touch screen).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/screen_layer.h"
#include "engine/render/viewport.h"
#include "engine/resource/resources.h"
#include "src/audio/audio_backend.h"
#include "src/audio/music.h"
#include "src/audio/sfx.h"
#include "src/fx/camera_fx.h"
#include "src/fx/screen_fade.h"
#include "src/game/boss_cutscene.h"
#include "src/game/codex.h"
#include "src/game/drop_intro.h"
#include "src/game/escape_run.h"
#include "src/game/page_plan.h"
#include "src/game/run_state.h"
#include "src/main/main.h"
#include "src/mobile/mobile_env.h"
#include "src/mobile/touch_controls.h"
#include "src/paint/paint_renderer.h"
#include "src/player/player.h"
#include "src/visual/ending_cg.h"
#include "src/visual/page_tear.h"
#include "src/visual/storybook_panel.h"
#include "tests/src/audio/fake_audio_backend.h"
#include "tests/support/headless_tree.h"
#include "tests/support/render_fixture.h"
#include "tests/support/test_env.h"

namespace game {
namespace {

using engine::Color;
using engine::Image;
using engine::Vec2;

void clear_run() {
    RunState::reset();
    PagePlan::reset();
    PagePlan::door_arrival = false;
    CameraFx::reset();
    Codex::reset();
    BossCutscene::reset();
    Main::dev_start_room = 0;
    Main::plans_override.reset();
}

void paste(Image& dst, const Image& src, int x, int y) {
    for (int j = 0; j < src.height(); ++j)
        for (int i = 0; i < src.width(); ++i)
            dst.set_pixel(x + i, y + j, src.get_pixel(i, j));
}

float lum(const Image& img, int x0, int y0, int x1, int y1) {
    return test_support::mean_color(img, x0, y0, x1, y1).luminance();
}

class StoryTransitionsRender : public test_support::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        _old_root = engine::Resources::global().data_root();
        engine::Resources::global().set_data_root(test_env::build_dir());
        set_audio_backend(std::make_unique<testing::FakeAudioBackend>());
        Sfx::reset();
        Music::reset();
        TouchControls::reset();
        clear_run();
    }
    void TearDown() override {
        drop();
        clear_run();
        MobileEnv::set_touch_override(std::nullopt);
        Music::reset();
        Sfx::reset();
        set_audio_backend(nullptr);
        engine::Resources::global().set_data_root(_old_root);
    }
    void drop() {
        if (main_node) main_node->free_later();
        main_node = nullptr;
        h->frames(1);
    }
    /// A fresh tree (at w × h, touch mode when wider than the design) holding the game scene.
    Main* load(bool prologue, int w = 1280, int hgt = 720) {
        if (h) drop();
        h = std::make_unique<test_support::HeadlessTree>();
        const bool wide = w > 1280;
        MobileEnv::set_touch_override(wide);
        auto& vp = h->tree().service<engine::Viewport>();
        vp.set_stretch_expand(wide);
        vp.set_window_size(w, hgt);
        PagePlan::prologue = prologue;
        PagePlan::chapter = 1;
        PagePlan::page = 1;
        if (prologue) BossCutscene::mark(0); // the intro's pages were read: the room waits for the fall
        else Main::plans_override = std::vector<RoomPlan>(3);
        main_node = h->tree().root()->add_child(std::make_unique<Main>());
        h->frames(wide ? Main::TOUCH_WAIT_FRAMES + 2 : 2);
        return main_node;
    }

    /// The escape run with the heroine set down past its finish line: the run itself calls the win.
    Main* load_escape_won(int w = 1280, int hgt = 720) {
        PagePlan::escape = true;
        PagePlan::chapter = 5;
        Main* m = load(false, w, hgt);
        h->run_for(1.0);
        Player* p = m->_player.get();
        p->set_global_position({EscapeRun::finish_x() + 40.0f, p->global_position().y});
        for (int k = 0; k < 120 && !m->_escape_done; ++k) h->frames(1);
        EXPECT_TRUE(m->_escape_done) << "the finish line ends the run";
        return m;
    }

    std::unique_ptr<test_support::HeadlessTree> h;
    Main* main_node = nullptr;

private:
    std::string _old_root;
};

TEST_F(StoryTransitionsRender, TheFallIntoTheBook) {
    if (!renderer()) GTEST_SKIP() << "no GL context";
    Main* m = load(true);
    h->run_for(0.8); // the room's own entry fade has cleared
    m->_hide_banner(); // the prologue's pages take longer than the room's name stays up
    Player* p = m->_player.get();
    ASSERT_NE(p, nullptr);
    m->_start_drop_intro();
    auto* d = dynamic_cast<DropIntro*>(m->_drop_intro.get());
    ASSERT_NE(d, nullptr);

    const double times[] = {0.0, 0.3, 1.0, 1.75, 2.5, 2.85, 3.1, 3.6, 4.3, 4.7};
    std::vector<Image> shots;
    double t = 0.0;
    for (const double at : times) {
        if (at > t) h->run_for(at - t - 1e-6); // just short of each time
        t = at;
        shots.push_back(render(h->tree()));
    }
    h->frames(1);
    EXPECT_FALSE(m->_drop_intro.get()) << "the fall is over and gone";
    EXPECT_EQ(p->global_position(), Vec2(576.0f, 324.0f));
    // At the start the view is dark but for her; mid-fall the paper well is lit in the middle and
    // dark outside it; once landed the room's paper shows from edge to edge.
    EXPECT_LT(lum(shots[0], 0, 0, 400, 720), 0.08f);
    EXPECT_GT(lum(shots[3], 600, 50, 680, 250), 0.7f) << "the well";
    EXPECT_GT(lum(shots[9], 80, 60, 400, 300), 0.6f) << "the room";
    EXPECT_GT(lum(shots[9], 900, 400, 1200, 680), 0.6f);

    Image sheet(5 * 512, 2 * 288);
    for (size_t k = 0; k < shots.size(); ++k)
        paste(sheet, shots[k].resized(512, 288), static_cast<int>(k % 5) * 512, static_cast<int>(k / 5) * 288);
    ASSERT_TRUE(sheet.save_png(test_env::output_path("prologue_fall.png")));

}

TEST_F(StoryTransitionsRender, PageTearAndCloseOverAPaintedRoom) {
    if (!renderer()) GTEST_SKIP() << "no GL context";
    Main* m = load(true); // the prologue's first room: no numeral, no relic card over it
    m->_hide_banner();
    PaintRenderer* r = m->renderer_of(0);
    ASSERT_NE(r, nullptr);
    r->throw_paint({360, 260}, PaintColor::RED, 90.0f);
    r->throw_paint({760, 380}, PaintColor::BLUE, 100.0f);
    r->throw_paint({560, 200}, PaintColor::YELLOW, 70.0f);
    h->run_for(0.9);
    const Image before = render(h->tree());

    auto add_tear = [&](PageTear::Mode mode) {
        auto* layer = m->add_child(std::make_unique<engine::ScreenLayer>(PageTear::LAYER, "PageLayer"));
        auto tear = std::make_unique<PageTear>();
        tear->mode = mode;
        PageTear* made = layer->add_child(std::move(tear));
        return std::pair{layer, made};
    };
    std::vector<Image> row_tear, row_close;
    {
        auto [layer, tear] = add_tear(PageTear::Mode::TEAR);
        double t = 0.0;
        for (const double at : {0.0, 0.2, 0.35, 0.52, 0.7, 0.88}) {
            if (at > t) h->run_for(at - t);
            t = at;
            row_tear.push_back(render(h->tree()));
        }
        EXPECT_TRUE(tear->finished());
        layer->free_later();
    }
    {
        auto [layer, tear] = add_tear(PageTear::Mode::CLOSE);
        double t = 0.0;
        for (const double at : {0.05, 0.12, 0.2, 0.28, 0.36, 0.47}) {
            h->run_for(at - t);
            t = at;
            row_close.push_back(render(h->tree()));
        }
        EXPECT_TRUE(tear->finished());
        layer->free_later();
    }
    // Whole, the sheet hides the paint; open, only the dark ground is left; closed again, paper.
    EXPECT_GT(lum(row_tear[0], 0, 0, 1280, 300), 0.8f);
    EXPECT_LT(lum(row_tear[5], 0, 0, 1280, 720), 0.12f);
    EXPECT_LT(lum(row_close[0], 0, 0, 1280, 720), 0.12f);
    EXPECT_GT(lum(row_close[5], 0, 0, 1280, 720), 0.8f);

    // Half-way through a tear on a 2400 × 1080 touch screen: the sheet reaches both edges.
    Main* wide = load(true, 2400, 1080);
    wide->_hide_banner();
    wide->renderer_of(0)->throw_paint({576, 324}, PaintColor::RED, 120.0f);
    h->run_for(0.9);
    auto* layer = wide->add_child(std::make_unique<engine::ScreenLayer>(PageTear::LAYER, "PageLayer"));
    layer->add_child(std::make_unique<PageTear>());
    h->run_for(0.5);
    const Image mid = render(h->tree(), 2400, 1080);
    for (const int x : {4, 1200, 2395}) {
        EXPECT_GT(mid.get_pixel(x, 40).luminance(), 0.8f) << x << ": the upper half";
        EXPECT_GT(mid.get_pixel(x, 1040).luminance(), 0.8f) << x << ": the lower half";
    }

    // The room, then the tear at six times; the close at six times; the wide screen half torn.
    Image sheet(7 * 400, 2 * 225 + 540);
    sheet.fill(Color{0.2f, 0.2f, 0.22f, 1.0f});
    paste(sheet, before.resized(400, 225), 0, 0);
    for (size_t k = 0; k < 6; ++k) {
        paste(sheet, row_tear[k].resized(400, 225), static_cast<int>(k + 1) * 400, 0);
        paste(sheet, row_close[k].resized(400, 225), static_cast<int>(k + 1) * 400, 225);
    }
    paste(sheet, mid.resized(1200, 540), 800, 450);
    ASSERT_TRUE(sheet.save_png(test_env::output_path("page_tear.png")));
}

TEST_F(StoryTransitionsRender, TheEndingsFourPages) {
    if (!renderer()) GTEST_SKIP() << "no GL context";
    Main* m = load_escape_won();
    auto cg = [&] { return dynamic_cast<EndingCG*>(m->_ending_cg.get()); };
    int guard = 0;
    while (!cg() && ++guard < 200) h->frames(1);
    ASSERT_NE(cg(), nullptr) << "the pictures start on black";
    while (cg()->panel()->reveal() < 0.5f) h->frames(1);
    const Image first_half = render(h->tree());
    std::vector<Image> pages;
    for (int i = 0; i < 4; ++i) {
        guard = 0;
        while (!(cg()->page_index() == i && cg()->panel()->reveal() >= 1.0f) && ++guard < 1200) h->frames(1);
        h->run_for(0.6); // into the hold, the screen fade long cleared
        pages.push_back(render(h->tree()));
    }
    EXPECT_LT(m->_fade->alpha(), 0.01f);
    for (const Image& p : pages) {
        EXPECT_GT(lum(p, 220, 60, 1060, 680), 0.3f) << "a page, lit";
    }

    // The last page on a 2400 × 1080 touch screen: centred, the skip button at the right edge.
    Main* wide = load_escape_won(2400, 1080);
    guard = 0;
    auto wide_cg = [&] { return dynamic_cast<EndingCG*>(wide->_ending_cg.get()); };
    while (!wide_cg() && ++guard < 200) h->frames(1);
    ASSERT_NE(wide_cg(), nullptr);
    guard = 0;
    while (!(wide_cg()->page_index() == 3 && wide_cg()->panel()->reveal() >= 1.0f) && ++guard < 3000) h->frames(1);
    h->run_for(0.6);
    const Image wide_last = render(h->tree(), 2400, 1080);
    const float shift = (2400.0f * 720.0f / 1080.0f - 1280.0f) * 0.5f;
    EXPECT_NEAR(wide_cg()->panel()->shift(), shift, 1.0f);

    Image sheet(2 * 960, 3 * 540);
    sheet.fill(Color{0.2f, 0.2f, 0.22f, 1.0f});
    paste(sheet, first_half.resized(960, 540), 0, 0);
    for (size_t k = 0; k < pages.size(); ++k)
        paste(sheet, pages[k].resized(960, 540), static_cast<int>((k + 1) % 2) * 960, static_cast<int>((k + 1) / 2) * 540);
    paste(sheet, wide_last.resized(960, 432), 960, 1080 + 54);
    ASSERT_TRUE(sheet.save_png(test_env::output_path("ending.png")));
}

} // namespace
} // namespace game
