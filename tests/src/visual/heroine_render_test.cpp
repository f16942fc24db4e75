// The heroine, her aim preview and the touch controls drawn for real with the game's art:
// heroine_frames.png (four looks, both facings, three depths, a mid-turn frame, the glyphs),
// aim_preview.png (a tile per weapon and reaction over painted floor) and touch_controls.png
// (a 1280 × 720 and a 2400 × 1080 screen in touch mode, held sticks, a locked colour).
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/drawable.h"
#include "engine/render/image.h"
#include "engine/render/shader.h"
#include "engine/render/viewport.h"
#include "engine/resource/resources.h"
#include "src/game/run_state.h"
#include "src/mobile/mobile_env.h"
#include "src/mobile/touch_controls.h"
#include "src/paint/paint_renderer.h"
#include "src/player/player.h"
#include "src/visual/aim_preview.h"
#include "src/visual/glyphs.h"
#include "src/visual/roduv_art_skin.h"
#include "tests/support/headless_tree.h"
#include "tests/support/render_fixture.h"
#include "tests/support/test_env.h"

namespace {

using engine::Color;
using engine::Vec2;
using game::PaintColor;
using game::Player;

// Also fills the composite picture of the touch test, so the strip beside the narrower screen has
// the same ground as the scenes themselves.
constexpr Color PAPER{0.95f, 0.93f, 0.88f, 1.0f};

/// A plain sheet of paper behind everything, with optional tile frames and glyphs.
class Sheet : public engine::Drawable {
public:
    // The low draw order puts the paper under the heroines and the aim previews; with a higher one
    // its opaque rectangle would cover them.
    explicit Sheet(Vec2 size) : engine::Drawable("Sheet"), _size(size) { draw_order = -100; }
    std::vector<engine::Rect> frames;
    bool glyphs = false;
    // The paper reaches 2000 units past its size on each side: a 1280 × 720 sheet covers x -2000
    // to 3280 and y -2000 to 2720, so a camera that is off centre still sees no bare edge.
    void draw(engine::Canvas& c) override {
        c.rect(engine::Rect{{-2000.0f, -2000.0f}, _size + Vec2{4000.0f, 4000.0f}}, PAPER);
        for (const engine::Rect& r : frames)
            c.rect(r, {0.3f, 0.28f, 0.32f, 0.35f}, false, 1.5f);
        if (!glyphs) return;
        static const char* KINDS[] = {"ask", "bang", "dots", "note", "heart", "angry", "sleep"};
        // Four glyphs to a row, 60 apart (the 30 is doubled), rows 70 apart: i = 5 lands at (1120,
        // 540). The bound 7 must match the length of KINDS.
        for (int i = 0; i < 7; ++i)
            game::Glyphs::draw_emote(c, KINDS[i],
                                     {1060.0f + 30.0f * static_cast<float>(i % 4) * 2.0f,
                                      470.0f + 70.0f * static_cast<float>(i / 4)},
                                     2.2f, 0.0f, 1.0f, 0.3f);
    }

private:
    Vec2 _size;
};

// Points the process-wide data root and shader directory at the build output for the length of one
// test, since pictures and shaders are looked up through them.
class HeroineRender : public test_support::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // Both old paths are read before they are replaced; TearDown has nothing else to restore
        // them from.
        _old_root = engine::Resources::global().data_root();
        _old_shaders = engine::Shader::directory();
        engine::Resources::global().set_data_root(test_env::build_dir());
        engine::Shader::set_directory(test_env::build_dir() + "/shaders");
        // Run state and touch state are static and outlive a test's tree, so what an earlier test
        // in the same process left has to go before a heroine is made.
        game::RunState::reset();
        game::TouchControls::reset();
        // Forces mouse and pad mode whatever the machine would report; the touch test turns it on
        // again for itself.
        game::MobileEnv::set_touch_override(false);
    }
    // An empty optional lifts the override altogether, which is not the same as leaving it at
    // false.
    void TearDown() override {
        game::MobileEnv::set_touch_override(std::nullopt);
        game::TouchControls::reset();
        engine::Resources::global().set_data_root(_old_root);
        engine::Shader::set_directory(_old_shaders);
    }
    /// A heroine whose own step is off, so the test drives her drawing through her fields.
    static Player* posed(test_support::HeadlessTree& h, Vec2 at) {
        // The terrain probe answers with a default vector for any point, so the heroine needs no
        // painted floor around her. She gets one frame to enter the tree, and only then is her
        // fixed step turned off, so that it cannot rewrite the velocity and timers the test sets.
        // The tree owns her; the returned pointer lasts as long as the tree does.
        auto p = std::make_unique<Player>();
        p->position = at;
        p->terrain_probe = [](Vec2) { return game::TerrainVector{}; };
        Player* hero = h.add(std::move(p));
        h.frames(1);
        hero->set_fixed_updating(false);
        return hero;
    }

private:
    std::string _old_root;
    std::string _old_shaders;
};

TEST_F(HeroineRender, HeroineFrames) {
    if (!renderer()) GTEST_SKIP() << "no GL context";
    test_support::HeadlessTree h(5);
    auto* sheet = h.spawn<Sheet>(Vec2{1280.0f, 720.0f});
    sheet->glyphs = true;
    // The top row stands at foot y 74; the camera leaves room for her bar and glyph above it.
    auto cam = std::make_unique<engine::Camera>();
    // Centred at y 290, the 720-high view spans y -70 to 650, and x 0 to 1280. World x is
    // therefore image x, and image y is world y + 70, which the colour samples at the end rely on.
    cam->position = {640.0f, 290.0f};
    h.add(std::move(cam));
    // The pointer lies near the lower edge of the view, below the lowest row of feet, so the
    // heroines aim downwards towards one point.
    h.tree().service<engine::Viewport>().set_mouse_position({640.0f, 700.0f});
    // The order matters: the column index halved is cast straight to this type.
    enum Look { IDLE, WALK, THROW, HURT };
    struct Placed {
        Player* p;
        Look look;
    };
    // Holds just the grid of 24. The four extra heroines below stay out of it, so pose() leaves
    // their velocity and timers alone.
    std::vector<Placed> all;
    const float rows[] = {74.0f, 324.0f, 532.0f};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 8; ++col) {
            const Vec2 at{70.0f + 120.0f * static_cast<float>(col), rows[row]};
            Player* p = posed(h, at);
            // Each look takes two neighbouring columns, the first facing right and the second
            // left. Column 5 gives 5 / 2 = 2: THROW, facing left, colour 2 and 100 - 44 = 56 hp.
            const Look look = static_cast<Look>(col / 2);
            p->_face = col % 2 == 0 ? 1 : -1;
            p->choose_color(col / 2 % 3);
            p->hp = 100.0f - 22.0f * static_cast<float>(col / 2);
            all.push_back({p, look});
        }
    }
    // A turn caught at its middle, and the glyph shown over her head.
    Player* turning = posed(h, {1060.0f, 324.0f});
    // Set to the right first, so that the change to -1 further down is a real turn with a start
    // and a middle.
    turning->_face = 1;
    Player* glad = posed(h, {1190.0f, 324.0f});
    // The glyph lasts 1 s and the picture is taken after 34 frames, about 0.57 s, while it is
    // still held at full size.
    glad->emote("heart", 1.0f);
    Player* asking = posed(h, {1060.0f, 74.0f});
    asking->emote("ask", 1.0f);
    Player* fallen = posed(h, {1190.0f, 74.0f});
    // The fall takes 0.3 s and is over within the first 30 frames; a tumble is held after its end,
    // so she is lying down in the picture.
    fallen->act("tumble", 0.3f, 1.0f);

    // Writes velocity, cooldown and flash for the whole grid from each heroine's look. The looks
    // exclude each other, so the two fields a look does not use are set back to zero.
    auto pose = [&] {
        for (Placed& s : all) {
            Player* p = s.p;
            p->velocity = s.look == WALK ? Vec2{100.0f * static_cast<float>(p->_face), 0.0f} : Vec2{};
            // With 0.4 of the cooldown left the throw is 0.6 done, inside the span from 0.5 to 0.7
            // in which the throw picture shows.
            p->_cd = s.look == THROW ? p->attack_cooldown() * 0.4f : 0.0f;
            // The tint is full at a flash of 0.15 s; the further 1/60 s is one frame's worth of
            // margin on top of it.
            p->_burn_flash = s.look == HURT ? 0.15f + 1.0f / 60.0f : 0.0f;
        }
    };
    pose();
    // Half a second lets the left-facing heroines finish their first card turn, which takes 0.16
    // s.
    h.frames(30);
    turning->_face = -1;
    h.frames(3); // with the frame below, 40 % into the turn: a narrow card
    // Applied again right before the drawn frame, so the picture has the timers as set here,
    // whatever the 33 frames before did to them.
    pose();
    h.frames(1);
    const engine::Image frame = render(h.tree(), 1280, 720);
    ASSERT_FALSE(frame.empty());
    ASSERT_TRUE(frame.save_png(test_env::output_path("heroine_frames.png")));
    // The hurt look is tinted red: its figure carries far less green than the idle one.
    const Color idle = test_support::mean_color(frame, 60, 315, 80, 345);
    const Color hurt = test_support::mean_color(frame, 780, 315, 800, 345);
    EXPECT_LT(hurt.g, idle.g);
}

TEST_F(HeroineRender, AimPreview) {
    if (!renderer()) GTEST_SKIP() << "no GL context";
    test_support::HeadlessTree h(6);
    auto* sheet = h.spawn<Sheet>(Vec2{2560.0f, 1440.0f});
    auto cam = std::make_unique<engine::Camera>();
    cam->position = {1280.0f, 720.0f};
    // Half zoom doubles the visible world to 2560 × 1440, and the window of that size then gives
    // one pixel per world unit.
    cam->zoom = {0.5f, 0.5f};
    h.add(std::move(cam));
    h.tree().service<engine::Viewport>().set_window_size(2560, 1440);
    auto made = std::make_unique<game::PaintRenderer>();
    // The room spans the full grid of tiles: 5 × 512 = 2560 wide and 2 × 720 = 1440 high, so a
    // landing point in any tile has floor under it.
    made->room_size = {2560.0f, 1440.0f};
    made->cell_size = 12.0f;
    game::PaintRenderer* paint = h.add(std::move(made));
    h.frames(1);

    struct Tile {
        const char* what;
        std::string_view weapon;
        int color; // her colour
        // 0 to 2 pick red, yellow and blue in that order; 3 asks for a mix of the three channels,
        // which is no single paint colour.
        int floor; // colour painted at the landing point, -1 none
        bool overflow, tension;
        float reload; // aerosol reload left, s
    };
    // The first five rows are checked by position against the expected reactions, so they must
    // stay first and in this order. The other five are only drawn.
    const Tile tiles[] = {
        {"jug, cross", Player::W_JUG, 2, -1, false, false, 0.0f},
        {"jug, caramel", Player::W_JUG, 0, 1, false, false, 0.0f},
        {"jug, tea fog", Player::W_JUG, 0, 2, false, false, 0.0f},
        {"jug, vine", Player::W_JUG, 1, 2, false, false, 0.0f},
        {"jug, void", Player::W_JUG, 0, 3, false, false, 0.0f},
        {"overflow", Player::W_JUG, 1, -1, true, false, 0.0f},
        {"spray", Player::W_SPRAY, 2, -1, false, false, 0.0f},
        {"aerosol reloading", Player::W_AEROSOL, 1, -1, false, false, 0.55f},
        {"roller", Player::W_ROLLER, 0, 1, false, false, 0.0f},
        {"tension", Player::W_JUG, 2, -1, false, true, 0.0f},
    };
    // Every heroine aims with the same stick: down-right, 0.7 of the way out.
    engine::Input& in = h.tree().service<engine::Input>();
    // The pad is connected before its axes move. There is one input service in the tree, so one
    // stick position serves the ten heroines.
    in.gamepad_connected(0);
    // The axes (0.5, 0.22) point about 24° below the horizontal, which suits a heroine placed near
    // the left side of her tile.
    in.apply(engine::InputEvent::make_gamepad_axis(engine::GamepadAxis::RIGHT_X, 0.5f, 0));
    in.apply(engine::InputEvent::make_gamepad_axis(engine::GamepadAxis::RIGHT_Y, 0.22f, 0));
    std::vector<Player*> heroes;
    for (int i = 0; i < 10; ++i) {
        const Tile& t = tiles[i];
        // Five tiles to a row: i = 7 has its corner at (1024, 720).
        const Vec2 corner{static_cast<float>(i % 5) * 512.0f, static_cast<float>(i / 5) * 720.0f};
        // Inset by 8 on each side of the 512 × 720 tile, which leaves 496 × 704.
        sheet->frames.push_back(engine::Rect{corner + Vec2{8.0f, 8.0f}, {496.0f, 704.0f}});
        auto p = std::make_unique<Player>();
        p->position = corner + Vec2{120.0f, 260.0f};
        p->terrain_probe = [](Vec2) { return game::TerrainVector{}; };
        Player* hero = h.add(std::move(p));
        heroes.push_back(hero);
        // She enters the tree in this frame, and her fields are written afterwards, so nothing
        // that entering sets can replace the tile's weapon and relics.
        h.frames(1);
        hero->_weapons = {"jug", "spray", "aerosol", "roller"};
        hero->_weapon = std::string(t.weapon);
        hero->choose_color(t.color);
        hero->_relic_overflow = t.overflow;
        hero->_relic_tension = t.tension;
        hero->_aero_reload = t.reload;
        // A running reload goes with an empty tank; without one the fuel stays as she came with
        // it.
        hero->_aero_fuel = t.reload > 0.0f ? 0.0f : hero->_aero_fuel;
    }
    // The last heroine also needs a frame with her final weapon before the aim and range of the
    // group are read.
    h.frames(1);
    // Paint lands under each aim after every heroine is in, and the floor is then held as it is.
    for (int i = 0; i < 10; ++i) {
        const Tile& t = tiles[i];
        const Player* hero = heroes[static_cast<size_t>(i)];
        // The same aim and range that belong to her weapon give the spot, so the paint follows if
        // a weapon's range changes.
        const Vec2 land = hero->global_position() + hero->aim_unit() * hero->throw_range();
        if (t.floor >= 0 && t.floor < 3) {
            paint->throw_paint(land,
                               std::array{PaintColor::RED, PaintColor::YELLOW, PaintColor::BLUE}[t.floor],
                               60.0f, 1.0f);
        } else if (t.floor == 3) {
            // A triple of channel amounts instead of a named colour, for the tile labelled void.
            paint->throw_paint(land, game::PaintValue{0.35f, 0.9f, 0.9f}, 60.0f, 1.0f);
        }
    }
    paint->set_frozen(true);
    // The previews need frames after the paint has landed to take up the new floor.
    h.frames(2);
    // Reaction numbers by row: 0 on the unpainted floor, then 1 to 4 for caramel, tea fog, vine
    // and void.
    const int expected[] = {0, 1, 2, 3, 4};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(heroes[static_cast<size_t>(i)]->aim_preview()->reaction, expected[i]) << tiles[i].what;
    const engine::Image frame = render(h.tree(), 2560, 1440);
    ASSERT_FALSE(frame.empty());
    ASSERT_TRUE(frame.save_png(test_env::output_path("aim_preview.png")));
}

TEST_F(HeroineRender, TouchControls) {
    if (!renderer()) GTEST_SKIP() << "no GL context";
    // Set before the trees are built, so that setup and controls see touch mode from their first
    // frame. TearDown lifts it even if a check ends the test early.
    game::MobileEnv::set_touch_override(true);
    const std::array<Vec2, 2> sizes{Vec2{1280.0f, 720.0f}, Vec2{2400.0f, 1080.0f}};
    // The two screens are stacked, 720 + 1080 = 1800 rows, at the width of the wider one.
    engine::Image sheet(2400, 720 + 1080);
    sheet.fill(PAPER);
    int top = 0;
    for (int s = 0; s < 2; ++s) {
        test_support::HeadlessTree h(7);
        engine::SceneTree& tree = h.tree();
        // A bare test tree does not bring these actions along; they are registered before the
        // mobile setup and the controls come in.
        for (const char* a : {"throw", "dash", "ui_cancel"})
            tree.service<engine::Input>().action_map().add_action(a);
        game::MobileEnv::configure(tree);
        const int w = static_cast<int>(sizes[s].x), hgt = static_cast<int>(sizes[s].y);
        tree.service<engine::Viewport>().set_window_size(w, hgt);
        h.spawn<Sheet>(Vec2{1600.0f, 720.0f});
        auto hero = std::make_unique<Player>();
        hero->position = {520.0f, 420.0f};
        hero->terrain_probe = [](Vec2) { return game::TerrainVector{}; };
        Player* p = h.add(std::move(hero));
        h.frames(1);
        p->unlock_color(0);
        // The reset locks colours again, so what counts are the unlocks after it: 0 and 2, leaving
        // 1 for the check on the painter.
        p->reset_loadout(false);
        p->unlock_color(0);
        p->unlock_color(2); // yellow still locked
        // Just the wide screen has two weapons, so the picture shows the controls with two
        // different loadouts.
        if (s == 1) p->_weapons = {"jug", "spray"};
        auto* t = h.spawn<game::TouchControls>();
        // One frame lets the controls lay out their buttons; the centres read below depend on it.
        h.frames(1);
        const float vw = tree.service<engine::Viewport>().view_rect().size.x;
        const Vec2 pad = t->buttons()[game::TouchControls::FIRE].center;
        const Vec2 dash = t->buttons()[game::TouchControls::DASH].center;
        engine::Input& in = tree.service<engine::Input>();
        // Three fingers with their own ids: 0 on open ground at the left for the move stick, 1 on
        // the fire pad, 2 on dash.
        in.feed_event(engine::InputEvent::make_touch(0, true, {200.0f, 470.0f}));
        in.feed_event(engine::InputEvent::make_touch(1, true, pad));
        in.feed_event(engine::InputEvent::make_touch(2, true, dash));
        // The presses are taken in at their own points before the drags arrive, so each drag has a
        // starting point to be measured from.
        h.frames(1);
        // A drag event carries the new position: finger 0 has moved by (36, -20) from where it
        // went down.
        in.feed_event(engine::InputEvent::make_drag(0, {236.0f, 450.0f}, {}));
        in.feed_event(engine::InputEvent::make_drag(1, pad + Vec2{-110.0f, -40.0f}, {}));
        h.frames(3);
        EXPECT_TRUE(game::TouchControls::move_active());
        EXPECT_TRUE(game::TouchControls::aim_held());
        EXPECT_FALSE(t->painter()->unlocked[1]);
        // The view keeps a height of 720 and widens with the screen: 2400 / 1080 × 720 = 1600.
        EXPECT_NEAR(vw, s == 0 ? 1280.0f : 1600.0f, 1e-3f);
        const engine::Image shot = render(tree, w, hgt);
        ASSERT_FALSE(shot.empty());
        // Copies the shot below the ones before it: the first fills rows 0 to 719, the second 720
        // to 1799. To the right of the first, 1120 columns stay paper.
        for (int y = 0; y < hgt; ++y)
            for (int x = 0; x < w; ++x)
                sheet.set_pixel(x, top + y, shot.get_pixel(x, y));
        top += hgt;
        // The held sticks are static state; released here, they do not carry over into the next
        // screen's tree.
        t->release_all();
    }
    ASSERT_TRUE(sheet.save_png(test_env::output_path("touch_controls.png")));
}

} // namespace
