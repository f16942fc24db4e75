// The game scene's banner and fog blind drawn for real: the gold chapter-won line over a painted
// room (test-output/banner.png) and the heroine standing in a tea fog, the world turned purple
// under a banner that keeps its own colours (test-output/fog_blind.png).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/resource/resources.h"
#include "src/audio/audio_backend.h"
#include "src/audio/music.h"
#include "src/audio/sfx.h"
#include "src/environment/tea_fog.h"
#include "src/fx/camera_fx.h"
#include "src/game/boss_cutscene.h"
#include "src/game/codex.h"
#include "src/game/page_plan.h"
#include "src/game/page_story.h"
#include "src/game/run_state.h"
#include "src/main/main.h"
#include "src/mobile/touch_controls.h"
#include "src/paint/paint_renderer.h"
#include "src/player/player.h"
#include "tests/src/audio/fake_audio_backend.h"
#include "tests/support/headless_tree.h"
#include "tests/src/main/main_render_fixture.h"
#include "tests/support/render_fixture.h"
#include "tests/support/test_env.h"

namespace game {
namespace {

using engine::Color;
using engine::Image;

class StoryRender : public main_test::MainRenderTest {
protected:
    /// Chapter 1's second room, painted, a guard far off in its corner; a developer start plays no
    /// numeral or opening, so the screen holds only the room.
    Main* load() {
        PagePlan::chapter = 1;
        PagePlan::page = 1;
        std::vector<RoomPlan> plans(3);
        plans[1].guards = {{1040, 570}};
        Main::plans_override = plans;
        Main::dev_start_room = 1;
        main_node = h.spawn<Main>();
        h.run_for(1.0); // the entry fade clears
        const engine::Vec2 o = main_node->_rooms->origin(1);
        if (PaintRenderer* r = main_node->renderer_of(1)) {
            r->throw_paint(o + engine::Vec2{300, 220}, PaintColor::RED, 80.0f);
            r->throw_paint(o + engine::Vec2{820, 420}, PaintColor::BLUE, 90.0f);
            r->throw_paint(o + engine::Vec2{560, 520}, PaintColor::YELLOW, 60.0f);
        }
        h.run_for(0.3);
        return main_node;
    }

};

bool is_gold(Color c) { return c.r > 0.75f && c.g > 0.55f && c.b < 0.4f; }

TEST_F(StoryRender, TheChapterWonLineReadsInGoldAcrossTheTop) {
    if (!renderer()) GTEST_SKIP() << "no GL context";
    Main* m = load();
    const int boss_page = PagePlan::page_of_room(1, Main::BOSS_ROOM);
    m->_show_banner(std::string(PageStory::clear(boss_page)), Main::WIN_GOLD, 26.0f);
    h.frames(1);
    const Image shot = render(h.tree());
    ASSERT_TRUE(shot.save_png(test_env::output_path("banner.png")));
    int gold = 0, gold_below = 0;
    for (int y = 150; y < 198; ++y)
        for (int x = 0; x < 1280; ++x)
            if (is_gold(shot.get_pixel(x, y))) ++gold;
    for (int y = 260; y < 308; ++y)
        for (int x = 0; x < 1280; ++x)
            if (is_gold(shot.get_pixel(x, y))) ++gold_below;
    EXPECT_GT(gold, 400) << "the line's letters in the banner's box";
    EXPECT_LT(gold_below, gold / 10) << "nothing gold below it";
}

TEST_F(StoryRender, TeaFogTurnsTheWorldPurpleButNotTheBanner) {
    if (!renderer()) GTEST_SKIP() << "no GL context";
    Main* m = load();
    const Image before = render(h.tree());
    Player* hero = m->_player.get();
    ASSERT_NE(hero, nullptr);
    auto fog = std::make_unique<TeaFog>();
    fog->position = hero->position;
    m->add_child(std::move(fog));
    h.run_for(0.5); // past the 0.31 s the blind needs to reach its strongest
    EXPECT_NEAR(m->blind_alpha(), TeaFog::MAX_BLIND, 0.08f);
    m->_show_banner(std::string(PageStory::clear(PagePlan::page_of_room(1, Main::BOSS_ROOM))), Main::WIN_GOLD,
                    26.0f);
    h.frames(1);
    const Image shot = render(h.tree());
    ASSERT_TRUE(shot.save_png(test_env::output_path("fog_blind.png")));

    // Far from the fog's own smoke: bare paper has turned violet.
    const Color paper0 = test_support::mean_color(before, 980, 120, 1140, 200);
    const Color paper1 = test_support::mean_color(shot, 980, 120, 1140, 200);
    EXPECT_GT(paper1.b - paper1.g, paper0.b - paper0.g + 0.1f) << "the world takes the purple";
    EXPECT_LT(paper1.luminance(), paper0.luminance());
    // The banner lies above the blind: its gold letters stay gold.
    int gold = 0;
    for (int y = 150; y < 198; ++y)
        for (int x = 0; x < 1280; ++x)
            if (is_gold(shot.get_pixel(x, y))) ++gold;
    EXPECT_GT(gold, 400);
}

} // namespace
} // namespace game
