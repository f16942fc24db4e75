// The overlays drawn for real over a chapter-1 room with paint, the heroine and enemies of
// several kinds, one of them gone: the pause menu, the settings, the codex window, the status HUD
// (with tiles of every weapon, goal and reveal), the rules panel and the controls card, each
// also on a 2400 × 1080 touch screen (test-output/<name>.png and <name>_wide.png). The codex
// window and the rules panel must fit the 720-px screen in the real font.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/render/image.h"
#include "engine/render/viewport.h"
#include "engine/resource/resources.h"
#include "engine/ui/column.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "src/app/default_actions.h"
#include "src/audio/audio_backend.h"
#include "src/audio/music.h"
#include "src/audio/sfx.h"
#include "src/enemies/enemy_base.h"
#include "src/fx/camera_fx.h"
#include "src/game/boss_cutscene.h"
#include "src/game/codex.h"
#include "src/game/page_plan.h"
#include "src/game/run_state.h"
#include "src/main/main.h"
#include "src/mobile/mobile_env.h"
#include "src/mobile/touch_controls.h"
#include "src/paint/paint_renderer.h"
#include "src/player/player.h"
#include "src/ui/codex_window.h"
#include "src/ui/control_card.h"
#include "src/ui/hud_glyph.h"
#include "src/ui/pause_menu.h"
#include "src/ui/rules_panel.h"
#include "src/ui/settings_menu.h"
#include "tests/src/audio/fake_audio_backend.h"
#include "tests/support/headless_tree.h"
#include "tests/src/main/main_render_fixture.h"
#include "tests/support/render_fixture.h"
#include "tests/support/test_env.h"

namespace game {
namespace {

using engine::Color;
using engine::Image;
using engine::Vec2;

void paste(Image& dst, const Image& src, int x, int y, int sx, int sy, int sw, int sh, int k) {
    for (int j = 0; j < sh * k; ++j)
        for (int i = 0; i < sw * k; ++i)
            dst.set_pixel(x + i, y + j, src.get_pixel(sx + i / k, sy + j / k));
}

class OverlaysRender : public main_test::MainRenderTest {
protected:
    void SetUp() override {
        MainRenderTest::SetUp();
        load_default_actions(h.tree().service<engine::Input>().action_map());
    }

    /// Chapter 1's first room with paint on the floor, five enemies of four kinds and one gone;
    /// on a wide touch screen when `wide`.
    Main* load(bool wide) {
        if (wide) {
            MobileEnv::set_touch_override(true);
            auto& vp = h.tree().service<engine::Viewport>();
            vp.set_stretch_expand(true);
            vp.set_window_size(W_WIDE, H_WIDE);
        }
        PagePlan::chapter = 1;
        PagePlan::page = 1;
        // The second room, entered straight away: no numeral or opening plays over the shots.
        std::vector<RoomPlan> plans(3);
        plans[1].guards = {{260, 180}, {900, 470}};
        plans[1].piglets = {{760, 200}};
        plans[1].ladles = {{420, 500}};
        plans[1].birds = {{980, 160}};
        Main::plans_override = plans;
        Main::dev_start_room = 1;
        main_node = h.spawn<Main>();
        h.frames(wide ? 12 : 2);
        // The pointer rests to her right, so her aim points into the room.
        h.tree().service<engine::Viewport>().set_mouse_position(
            h.tree().service<engine::Viewport>().view_rect().size * 0.5f + Vec2{260.0f, 20.0f});
        PaintRenderer* r = main_node->renderer_of(1);
        const Vec2 o = main_node->_rooms->origin(1);
        r->throw_paint(o + Vec2{300, 240}, PaintColor::RED, 70.0f);
        r->throw_paint(o + Vec2{820, 420}, PaintColor::BLUE, 80.0f);
        r->throw_paint(o + Vec2{600, 180}, PaintColor::YELLOW, 60.0f);
        h.run_for(0.9);                               // the entry fade clears and the paint settles
        main_node->_room_tints[1].node->free_later(); // one guard is gone
        h.frames(2);
        return main_node;
    }

    Image shot(bool wide) { return wide ? render(h.tree(), W_WIDE, H_WIDE) : render(h.tree()); }

    void save(const Image& img, const std::string& name, bool wide) {
        ASSERT_TRUE(img.save_png(test_env::output_path(name + (wide ? "_wide" : "") + ".png")));
    }

    static constexpr int W_WIDE = 2400;
    static constexpr int H_WIDE = 1080;
};

class EachScreen : public OverlaysRender, public ::testing::WithParamInterface<bool> {};

TEST_P(EachScreen, PauseMenuAndSettings) {
    if (!renderer()) GTEST_SKIP() << "no GL context";
    const bool wide = GetParam();
    Main* m = load(wide);
    m->_toggle_pause();
    h.frames(1);
    const Image pause = shot(wide);
    save(pause, "pause_menu", wide);
    // The dim reaches every corner of the visible screen.
    const Image& p = pause;
    for (const auto& [x, y] : {std::pair{2, 2}, std::pair{p.width() - 3, p.height() - 3}})
        EXPECT_LT(p.get_pixel(x, y).luminance(), 0.4f) << x << "," << y;
    Sfx::set_bus_db(-18.0f);
    Music::set_music_db(-9.0f);
    m->_open_settings();
    m->_settings->slider(SettingsMenu::MUSIC)->take_focus(); // as the pad leaves it
    h.frames(1);
    EXPECT_EQ(m->_settings->value_label(SettingsMenu::SOUND)->text, "-18 dB");
    save(shot(wide), "settings", wide);
    EXPECT_FALSE(m->_pause->shown());
}

TEST_P(EachScreen, CodexWindowWithFourSeenFitsTheScreen) {
    if (!renderer()) GTEST_SKIP() << "no GL context";
    const bool wide = GetParam();
    Main* m = load(wide);
    for (const char* id : {"caramel", "tea", "soak", "ice"})
        Codex::mark(id);
    Codex::take_fresh();
    m->_open_codex();
    h.frames(3);
    save(shot(wide), "codex_window", wide);
    EXPECT_EQ(m->_codex->title_text(), "涌现图鉴\u30004 / 12");
    // Every entry seen, the tallest the window gets: it still fits 720 px.
    for (const Codex::Entry& e : Codex::ENTRIES)
        Codex::mark(e.id);
    m->_refresh_codex();
    h.frames(1);
    const float tall = m->_codex->column()->size.y;
    EXPECT_GT(tall, 400.0f);
    EXPECT_LE(tall, 720.0f);
}

TEST_P(EachScreen, RulesPanelFitsTheScreen) {
    if (!renderer()) GTEST_SKIP() << "no GL context";
    const bool wide = GetParam();
    Main* m = load(wide);
    m->_toggle_rules();
    h.frames(1);
    save(shot(wide), "rules_panel", wide);
    ASSERT_NE(m->_rules.get(), nullptr);
    const engine::Rect box = m->_rules->box()->rect();
    EXPECT_GT(box.size.y, 400.0f);
    EXPECT_LE(box.size.y, 720.0f);
    EXPECT_GE(box.position.y, 0.0f);
    EXPECT_FALSE(m->_banner_layer->visible);
}

TEST_P(EachScreen, ControlsCard) {
    if (!renderer()) GTEST_SKIP() << "no GL context";
    const bool wide = GetParam();
    Main* m = load(wide);
    m->_open_control_card();
    h.frames(1);
    for (const char* path :
         {ControlCard::IDLE.path, ControlCard::WALK.path, ControlCard::GUARD.path, ControlCard::BOTTLE.path})
        EXPECT_TRUE(m->_card->has_art(path)) << path;
    const Image img = shot(wide);
    save(img, "controls_card", wide);
    const engine::Rect card = m->_card->card_rect();
    const float k =
        static_cast<float>(img.height()) / h.tree().service<engine::Viewport>().view_rect().size.y;
    const int cx = static_cast<int>((card.position.x + 500.0f) * k),
              cy = static_cast<int>((card.position.y + 470.0f) * k);
    const Color mid = test_support::mean_color(img, cx, cy, cx + 20, cy + 10);
    EXPECT_GT(mid.luminance(), 0.7f) << "paper between the recipes";
}

TEST_P(EachScreen, StatusHudWithTilesOfEveryWeaponGoalAndReveal) {
    if (!renderer()) GTEST_SKIP() << "no GL context";
    const bool wide = GetParam();
    Main* m = load(wide);
    const Image frame = shot(wide);
    HudGlyph* hud = m->_status.get();
    ASSERT_NE(hud, nullptr);
    // The game is paused for the tiles so the feed leaves the reports alone.
    h.tree().set_paused(true);
    struct Tile {
        const char* weapon;
        int count;
        float fuel;
        int phase;
        float reveal;
        int room;
    };
    const Tile tiles[] = {
        {"jug", 1, 1.0f, 1, 0.0f, 0},     {"spray", 2, 1.0f, 1, 0.0f, 1},  {"aerosol", 2, 0.6f, 1, 0.0f, 2},
        {"aerosol", 2, 0.0f, 0, 0.0f, 0}, {"roller", 3, 1.0f, 2, 0.0f, 2}, {"jug", 2, 1.0f, 2, 0.17f, 2},
        {"jug", 2, 1.0f, 2, 0.18f, 2},    {"jug", 2, 1.0f, 2, 1.0f, 2},    {"jug", 2, 1.0f, 3, 0.0f, 2},
        {"", 1, 1.0f, 0, 0.0f, 0},
    };
    const float k =
        static_cast<float>(frame.height()) / h.tree().service<engine::Viewport>().view_rect().size.y;
    const Vec2 a = hud->anchor();
    const int x0 = static_cast<int>((a.x - 8.0f) * k), y0 = static_cast<int>((a.y - 40.0f) * k);
    const int tw = static_cast<int>(240.0f * k), th = static_cast<int>(80.0f * k);
    const int K = wide ? 1 : 2, COLS = 5;
    // The whole frame, the room counter three times over beside it, and the tiles beneath.
    const int fw = wide ? frame.width() / 2 : frame.width(), fh = wide ? frame.height() / 2 : frame.height();
    const int zoom = wide ? 2 : 3;
    const int cw = static_cast<int>(190.0f * k), ch = static_cast<int>(40.0f * k);
    Image sheet(std::max(fw + 20 + cw * zoom, COLS * tw * K), fh + 2 * th * K);
    sheet.fill(Color{0.1f, 0.1f, 0.1f, 1.0f});
    paste(sheet, wide ? frame.resized(fw, fh) : frame, 0, 0, 0, 0, fw, fh, 1);
    const float edge = m->PAPER_ORIGIN.x + Main::ROOM.x - 22.0f;
    paste(sheet, frame, fw + 10, 10, static_cast<int>((edge - 180.0f) * k),
          static_cast<int>((m->PAPER_ORIGIN.y + 20.0f) * k), cw, ch, zoom);
    for (size_t i = 0; i < std::size(tiles); ++i) {
        const Tile& t = tiles[i];
        const bool escape = t.weapon[0] == '\0';
        hud->report(escape ? 0 : 4 + static_cast<int>(i), escape ? 0 : 15, t.weapon, t.count, t.fuel, t.phase,
                    t.reveal, t.room, escape ? 0 : 3);
        const Image img = shot(wide);
        paste(sheet, img, static_cast<int>(i % COLS) * tw * K, fh + static_cast<int>(i / COLS) * th * K, x0,
              y0, tw, th, K);
    }
    save(sheet, "status_hud", wide);
    // The counter's row ends 22 px inside the paper's right edge.
    const float right = m->PAPER_ORIGIN.x + Main::ROOM.x - 22.0f;
    const int dx = static_cast<int>((right - 7.0f) * k),
              dy = static_cast<int>((m->PAPER_ORIGIN.y + 39.0f) * k);
    const Color dot = test_support::mean_color(frame, dx, dy, dx + 4, dy + 4);
    EXPECT_LT(dot.luminance(), 0.8f) << "the last dot is drawn there";
}

INSTANTIATE_TEST_SUITE_P(Screens, EachScreen, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "Wide" : "Design"; });

} // namespace
} // namespace game
