// The game scene drawn for real: a room with red and blue paint under the heat haze beside its
// open door (test-output/doors_haze.png), the walk through that door into the next room
// (test-output/room_transition.png) and the room-entry fade, also on a wide touch screen
// (test-output/screen_fade.png).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/particles.h"
#include "engine/render/screen_layer.h"
#include "engine/render/shader.h"
#include "engine/render/viewport.h"
#include "engine/resource/resources.h"
#include "src/audio/audio_backend.h"
#include "src/audio/music.h"
#include "src/audio/sfx.h"
#include "src/fx/camera_fx.h"
#include "src/fx/heat_fx.h"
#include "src/fx/screen_fade.h"
#include "src/game/boss_cutscene.h"
#include "src/game/codex.h"
#include "src/game/page_plan.h"
#include "src/game/run_state.h"
#include "src/main/main.h"
#include "src/mobile/mobile_env.h"
#include "src/mobile/touch_controls.h"
#include "src/paint/paint_grid.h"
#include "src/paint/paint_renderer.h"
#include "src/player/player.h"
#include "src/ui/relic_choice.h"
#include "src/visual/door_arrow.h"
#include "tests/src/audio/fake_audio_backend.h"
#include "tests/support/headless_tree.h"
#include "tests/support/log_capture.h"
#include "tests/src/main/main_render_fixture.h"
#include "tests/support/render_fixture.h"
#include "tests/support/test_env.h"

namespace game {
namespace {

using engine::Color;
using engine::Image;
using engine::Vec2;

class DoorsRender : public main_test::MainRenderTest {
protected:
    /// Chapter 1 with an empty room 0 and a card guard in room 1.
    Main* load() {
        PagePlan::chapter = 1;
        PagePlan::page = 1;
        std::vector<RoomPlan> plans(3);
        // The guard keeps room 1's doors shut, while room 0 has no enemy and its door stands open
        // from the start.
        plans[1].guards.push_back({700, 200});
        Main::plans_override = plans;
        main_node = h.spawn<Main>();
        h.frames(2);
        return main_node;
    }

};

/// Pastes `src` scaled by `k` (nearest) at (x, y) of `dst`, from the source rectangle (sx, sy, sw, sh).
void paste(Image& dst, const Image& src, int x, int y, int sx, int sy, int sw, int sh, int k) {
    // The integer divisions make each source pixel a k × k block. Nothing is clipped here, so the
    // caller chooses rectangles that fit both images; the target area is sw × k by sh × k.
    for (int j = 0; j < sh * k; ++j)
        for (int i = 0; i < sw * k; ++i)
            dst.set_pixel(x + i, y + j, src.get_pixel(sx + i / k, sy + j / k));
}

/// How many pixels of the rectangle differ between two frames by more than `tol` in any channel.
int changed(const Image& a, const Image& b, int x0, int y0, int x1, int y1, float tol = 0.02f) {
    // The right and bottom bounds are exclusive and alpha is not compared. The default tolerance
    // is about five steps of an 8-bit channel, so rounding noise does not count as a change.
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Color p = a.get_pixel(x, y), q = b.get_pixel(x, y);
            if (std::fabs(p.r - q.r) > tol || std::fabs(p.g - q.g) > tol || std::fabs(p.b - q.b) > tol) ++n;
        }
    return n;
}

float brightness(const Image& img) {
    // The whole frame is averaged first, so this follows a fade over the picture and not any
    // single detail.
    return test_support::mean_color(img, 0, 0, img.width(), img.height()).luminance();
}

TEST_F(DoorsRender, RedPaintShimmersUnderTheHazeBesideAnOpenDoor) {
    if (!renderer()) GTEST_SKIP() << "no GL context";
    Main* m = load();
    PaintRenderer* r = m->renderer_of(0);
    ASSERT_NE(r, nullptr);
    r->throw_paint({860, 200}, PaintColor::RED, 70.0f);
    r->throw_paint({300, 440}, PaintColor::BLUE, 70.0f);
    h.run_for(0.8); // the entry fade clears, the paint settles, the haze binds room 0
    HeatFx* fx = m->_heat.get();
    ASSERT_NE(fx, nullptr);
    ASSERT_NE(fx->haze_layer(), nullptr);
    EXPECT_EQ(fx->bound(), r);
    for (const Main::DoorLock& lock : m->_door_locks)
        if (lock.room == 0) {
            EXPECT_TRUE(lock.arrow->visible) << "room 0 is empty: its door is open";
        }

    // The same scene is drawn twice with no frame stepped in between, so the haze layer is the
    // only thing this test changes from one picture to the other.
    fx->haze_layer()->visible = false;
    const Image off = render(h.tree());
    fx->haze_layer()->visible = true;
    const Image on = render(h.tree());
    // Checked after drawing because a haze program that fails to build hides its own layer.
    // Without this, the two pictures would match for the wrong reason.
    ASSERT_TRUE(fx->haze_layer()->visible) << "the haze program builds";

    // Screen = world + (64, 36) with the camera at rest on room 0.
    EXPECT_GT(changed(off, on, 64 + 820, 36 + 160, 64 + 900, 36 + 240), 200) << "the red ripples";
    // The rectangles are 80 px squares round the centre of each throw. Here not one pixel may
    // differ, since the haze has to leave other paint and paper untouched.
    EXPECT_EQ(changed(off, on, 64 + 260, 36 + 400, 64 + 340, 36 + 480), 0) << "blue stays still";
    EXPECT_EQ(changed(off, on, 64 + 400, 36 + 100, 64 + 600, 36 + 300), 0) << "bare paper stays still";
    // A shimmer, not a blur: the picture under it keeps its brightness.
    const float lum_off = test_support::mean_color(off, 64 + 800, 36 + 140, 64 + 920, 36 + 260).luminance();
    const float lum_on = test_support::mean_color(on, 64 + 800, 36 + 140, 64 + 920, 36 + 260).luminance();
    EXPECT_NEAR(lum_on, lum_off, 0.03f);

    // Panned 57.6 px right (a focus at its farthest): the ripple stays on the paint.
    m->_transitioning = true; // the room camera leaves the position alone
    m->_cam->position.x += 57.6f;
    h.frames(1);
    // The haze origin is where the room's corner lands on the screen: 64 px at rest, 6.4 px after
    // the pan. It is what ties the ripple to the paint when the camera moves.
    EXPECT_NEAR(fx->haze_origin().x, 64.0f - 57.6f, 0.01f);
    fx->haze_layer()->visible = false;
    const Image pan_off = render(h.tree());
    fx->haze_layer()->visible = true;
    const Image pan_on = render(h.tree());
    // −57.6 rounded to whole pixels, for placing the sample rectangles.
    const int dx = -58;
    EXPECT_GT(changed(pan_off, pan_on, 64 + dx + 820, 36 + 160, 64 + dx + 900, 36 + 240), 200)
        << "the red ripples";
    EXPECT_EQ(changed(pan_off, pan_on, 64 + dx + 260, 36 + 400, 64 + dx + 340, 36 + 480), 0)
        << "blue stays still";
    // A ripple that ignored the pan would sit 57.6 px too far right, over about x 848 to 988 in
    // the room, and would reach into this strip, which starts at 960.
    EXPECT_EQ(changed(pan_off, pan_on, 64 + dx + 960, 36 + 160, 64 + dx + 1040, 36 + 240), 0)
        << "nothing ripples beside the paint";

    // The whole frame with the haze, then the red disc and the open door at three times, without and with.
    Image sheet(1280, 720 + 3 * 160);
    sheet.fill(Color{0.1f, 0.1f, 0.1f, 1.0f});
    paste(sheet, on, 0, 0, 0, 0, 1280, 720, 1);
    paste(sheet, off, 0, 720, 64 + 780, 36 + 120, 212, 160, 3);
    paste(sheet, on, 640, 720, 64 + 780, 36 + 120, 212, 160, 3);
    ASSERT_TRUE(sheet.save_png(test_env::output_path("doors_haze.png")));
}

TEST_F(DoorsRender, WalkingThroughTheDoorSlidesIntoTheNextRoom) {
    if (!renderer()) GTEST_SKIP() << "no GL context";
    Main* m = load();
    // Past the chapter's walk-in, and the card of the empty first room taken.
    main_test::play_past_opening(h, *m);
    Player* p = m->_player.get();
    // Still short of the door, so the first shot shows room 0 before any fade or slide has begun.
    p->position = {1100, 324};
    h.frames(1);
    std::vector<Image> shots{render(h.tree())};
    p->position = {1140, 324}; // into the doorway
    double t = 0.0;
    for (const double at : {0.1, 0.3, 0.45, 0.6, 0.8}) {
        // Steps only the time since the last shot, which makes the listed times count from the
        // moment she enters the doorway.
        h.run_for(at - t);
        t = at;
        shots.push_back(render(h.tree()));
    }
    EXPECT_EQ(m->_room, 1);
    // Room 1 starts at x = 1280, one view width along. She stands 60 px inside it, and the camera
    // rests on its centre, 1280 + 576 = 1856.
    EXPECT_EQ(p->global_position(), Vec2(1340, 324));
    EXPECT_EQ(m->_cam->position, Vec2(1856, 324));
    // Shot 0 predates the fade and is bright, so the comparison starts with shot 2 against shot 1,
    // the first pair that lies wholly inside the fade.
    for (size_t k = 2; k < 5; ++k)
        EXPECT_GT(brightness(shots[k]), brightness(shots[k - 1])) << "shot " << k;

    Image sheet(3 * 640, 2 * 360);
    for (size_t k = 0; k < shots.size(); ++k) {
        const Image small = shots[k].resized(640, 360);
        // Six shots at half size fill the sheet row by row: shot 4 goes to column 1 of row 1.
        paste(sheet, small, static_cast<int>(k % 3) * 640, static_cast<int>(k / 3) * 360, 0, 0, 640, 360, 1);
    }
    ASSERT_TRUE(sheet.save_png(test_env::output_path("room_transition.png")));
}

TEST_F(DoorsRender, TheEntryFadeCoversAWideTouchScreenToItsEdges) {
    if (!renderer()) GTEST_SKIP() << "no GL context";
    Main* m = load();
    std::vector<Image> steps;
    m->_begin_intro_lock(0.7);
    // Each picture is taken before time moves, so the five show the fade at 0, 0.175, 0.35, 0.525
    // and 0.7 s, and the first must be black.
    for (int k = 0; k < 5; ++k) {
        steps.push_back(render(h.tree()).resized(320, 180));
        h.run_for(0.7 / 4.0);
    }
    for (size_t k = 1; k < steps.size(); ++k)
        EXPECT_GT(brightness(steps[k]), brightness(steps[k - 1]));
    EXPECT_LT(brightness(steps.front()), 0.01f);

    // A 2400 × 1080 touch screen: the view widens, and black still reaches every edge.
    auto& vp = h.tree().service<engine::Viewport>();
    vp.set_stretch_expand(true);
    vp.set_window_size(2400, 1080);
    // A duration of zero makes the screen black at once, with no frame to step before drawing.
    m->_fade->fade_to(true, 0.0);
    const Image wide = render(h.tree(), 2400, 1080);
    // The corners, the centre and points 5 px in from either side. At this height a fade only 1280
    // units wide would cover 1920 of the 2400 pixels and leave a lit strip.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{2399, 0}, std::pair{0, 1079}, std::pair{2399, 1079},
                               std::pair{1200, 540}, std::pair{5, 540}, std::pair{2394, 540}})
        EXPECT_LT(wide.get_pixel(x, y).luminance(), 0.01f) << x << "," << y;

    Image sheet(5 * 320, 180 + 270);
    for (size_t k = 0; k < steps.size(); ++k)
        paste(sheet, steps[k], static_cast<int>(k) * 320, 0, 0, 0, 320, 180, 1);
    // The wide frame at a quarter of its size, centred under the row of steps: (1600 − 600) / 2 =
    // 500.
    paste(sheet, wide.resized(600, 270), 500, 180, 0, 0, 600, 270, 1);
    ASSERT_TRUE(sheet.save_png(test_env::output_path("screen_fade.png")));
}

TEST_F(DoorsRender, ABrokenHazeProgramHidesTheHazeNotTheGame) {
    if (!renderer()) GTEST_SKIP() << "no GL context";
    const std::string dir = test_env::scratch_path("broken_shaders");
    std::filesystem::create_directories(dir);
    // Every other program as built; only the haze's is broken.
    for (const auto& f : std::filesystem::directory_iterator(test_env::build_dir() + "/shaders"))
        std::filesystem::copy_file(f.path(), dir + "/" + f.path().filename().string(),
                                   std::filesystem::copy_options::overwrite_existing);
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the scene loads it.
    std::ofstream(dir + "/heat_haze.glsl") << "// @fragment\nvec4 fragment() { return no_such_thing; }\n";
    const std::string old_dir = engine::Shader::directory();
    engine::Shader::set_directory(dir);
    // Without this, a haze program already built by an earlier test could be reused and the broken
    // source never read.
    engine::Shader::clear_cache();

    test_support::LogCapture log;
    Main* m = load();
    m->renderer_of(0)->throw_paint({576, 324}, PaintColor::RED, 90.0f);
    h.run_for(0.8);
    // Two frames are drawn so that the error count below also shows that a failed build is
    // reported once, not again with every frame.
    const Image first = render(h.tree());
    const Image second = render(h.tree());
    // Both the directory and the cache are global to the process. They are put back before the
    // checks so that later tests get the working programs.
    engine::Shader::set_directory(old_dir);
    engine::Shader::clear_cache();

    EXPECT_FALSE(m->_heat->haze_layer()->visible);
    EXPECT_EQ(log.errors().size(), 1u);
    for (const Image* img : {&first, &second}) {
        // A point of bare paper, far outside the 90 px throw in the middle of the room. An overlay
        // drawn without its program would turn it white.
        const Color paper = img->get_pixel(64 + 200, 36 + 500);
        EXPECT_LT(paper.luminance(), 0.97f) << "no white sheet over the game";
        const Color red = img->get_pixel(64 + 576, 36 + 324);
        EXPECT_GT(red.r, red.g + 0.2f) << "the red paint shows through";
    }
}

TEST_F(DoorsRender, OnlyRedPaintShimmersAndTheEmbersBurnOverIt) {
    if (!renderer()) GTEST_SKIP() << "no GL context";
    Main* m = load();
    PaintRenderer* r = m->renderer_of(0);
    r->set_frozen(true); // the discs stay as laid, and nothing reacts
    struct Disc {
        Vec2 at;
        PaintValue paint;
        bool ripples;
    };
    // Red with a little of the second component still ripples; red with a full third component
    // does not, although its first is just as high. The centres are 250 px apart and the radius
    // below is 80, so the discs never overlap.
    const Disc discs[] = {{{200, 324}, {1, 0, 0}, true},
                          {{450, 324}, {1, 0.25f, 0}, true},
                          {{700, 324}, {1, 0, 1}, false},
                          {{950, 324}, {0, 0, 1}, false}};
    PaintGrid* g = r->grid();
    // The cells are written straight into the grid, which gives exact paint values that a throw
    // would not guarantee. Distances are measured in world units, through `cell_to_world`.
    for (const Disc& d : discs)
        for (int y = 0; y < g->size.y; ++y)
            for (int x = 0; x < g->size.x; ++x)
                if (r->cell_to_world({static_cast<float>(x), static_cast<float>(y)}).distance_to(d.at) <
                    80.0f)
                    g->cells[static_cast<size_t>(g->index_of({x, y}))] = d.paint;
    h.run_for(0.8);
    HeatFx* fx = m->_heat.get();
    int embers = 0;
    for (int k = 0; k < HeatFx::EMBER_SLOTS; ++k)
        if (fx->emitter(k)->is_emitting()) {
            ++embers;
            // The second disc ends at x = 530 and the third begins at 620, so 560 separates the
            // rippling pair from the others.
            EXPECT_LT(fx->emitter(k)->global_position().x, 560.0f) << "embers over the first two only";
        }
    EXPECT_GT(embers, 1);

    std::vector<Image> rows;
    for (const float pan : {0.0f, 57.6f}) {
        // The flag stops the room camera from pulling the position back to the centre during the
        // frame that follows.
        m->_transitioning = true;
        m->_cam->position = Vec2{576.0f + pan, 324.0f};
        h.frames(1);
        fx->haze_layer()->visible = false;
        const Image off = render(h.tree());
        fx->haze_layer()->visible = true;
        const Image on = render(h.tree());
        const int dx = -static_cast<int>(std::lround(pan));
        for (const Disc& d : discs) {
            const int x = 64 + dx + static_cast<int>(d.at.x), y = 36 + static_cast<int>(d.at.y);
            // The square's corners are about 57 px from the centre, well within the 80 px disc, so
            // all 6400 pixels show its paint. More than 100 changed ones count as a ripple.
            const int n = changed(off, on, x - 40, y - 40, x + 40, y + 40);
            EXPECT_EQ(n > 100, d.ripples) << "disc at " << d.at.x << ", pan " << pan << ": " << n;
        }
        // The picture without haze is kept for the first pan only, which gives the three rows the
        // sheet has space for.
        if (pan == 0.0f) rows.push_back(off);
        rows.push_back(on);
    }
    Image sheet(1280, 3 * 240);
    // Each row is the band from y = 240 to 480 of the screen, centred on the discs at 36 + 324 =
    // 360.
    for (size_t k = 0; k < rows.size(); ++k)
        paste(sheet, rows[k], 0, static_cast<int>(k) * 240, 0, 36 + 204, 1280, 240, 1);
    ASSERT_TRUE(sheet.save_png(test_env::output_path("heat_haze.png")));
}

} // namespace
} // namespace game
