// How each of chapters 2 to 5 brings its boss in: the right class, its health scaled by the page,
// the entrance's shake, sounds and music, standing still through the entrance (its clocks
// running), and the sandbox readout's counter line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "src/audio/music.h"
#include "src/fx/camera_fx.h"
#include "src/main/boss_entrance.h"
#include "src/main/sandbox_bosses.h"
#include "tests/src/enemies/boss_fixture.h"

namespace enemy_test {
namespace {

using engine::Rect;
using engine::Vec2;

class ChapterBossesTest : public BossTest {
protected:
    void SetUp() override {
        BossTest::SetUp();
        // The tracks only need to exist: the stand-in backend plays silence for them.
        const std::filesystem::path bgm = test_env::scratch_path("boss_bgm");
        std::filesystem::create_directories(bgm);
        for (const char* t : {"ch2", "ch3", "boss_queen", "boss_cook", "boss_flood", "boss_redqueen"})
            std::ofstream(bgm / (std::string(t) + ".ogg")) << "x";
        audio->mounts["assets/audio/bgm/"] = bgm;
        game::Music::reset();
        game::Music::boot(nullptr);
    }
    void TearDown() override {
        game::Music::reset();
        BossTest::TearDown();
    }
};

TEST_F(ChapterBossesTest, EachChapterBringsItsBossWithItsEntrance) {
    struct Case {
        int chapter;
        const char* name;
        float hp_mult; ///< min(1 + 0.08 × (page − 1), 2.2) on the chapter's boss page
        float hp;
        float shake; ///< the larger of the root's 3.5 and the boss's own
        const char* second_sound;
        const char* track;
        double intro;
    };
    const Case cases[] = {
        {2, "QueenOfHearts", 1.4f, 448.0f, 5.0f, nullptr, "boss_queen", 1.0},
        {3, "CookBoss", 1.64f, 557.6f, 5.0f, "mist", "boss_cook", 1.0},
        {4, "FloodBoss", 1.88f, 564.0f, 6.0f, "splash_b", "boss_flood", 1.2},
        {5, "RedQueen", 2.12f, 763.2f, 4.0f, nullptr, "boss_redqueen", 1.0},
    };
    const Rect room{{0, 0}, {1152, 648}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::CameraFx::reset();
        // Fresh voices per case: a voice used again would carry its count over to the next sound.
        game::Sfx::reset();
        game::Sfx::boot(nullptr);
        auto* her = recording_heroine({200, 500}); // far enough that nothing reaches her in the entrance
        const int boss_plays = plays_of("boss");
        const int second_plays = c.second_sound ? plays_of(c.second_sound) : 0;
        auto* b = dynamic_cast<game::BossBase*>(
            game::enter_boss(*h.root(), game::make_chapter_boss(c.chapter), {900, 200}, 2, room, c.hp_mult));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->name(), c.name);
        EXPECT_NEAR(b->hp, c.hp, 0.01f);
        EXPECT_TRUE(b->meta_get("is_boss").as_bool());
        EXPECT_GT(b->mass(), 1.6f) << "no wind, sneeze or void moves a boss";
        EXPECT_FLOAT_EQ(game::CameraFx::take(), c.shake);
        EXPECT_EQ(plays_of("boss") - boss_plays, 2) << "the root's and its own";
        if (c.second_sound) {
            EXPECT_EQ(plays_of(c.second_sound) - second_plays, 1);
        }
        EXPECT_EQ(game::Music::pending().empty() ? game::Music::current() : game::Music::pending(), c.track);
        // Standing where it came in until its entrance is over, then moving.
        const Vec2 at = b->global_position();
        const int intro_steps = static_cast<int>(c.intro * 60.0);
        steps(intro_steps - 1);
        EXPECT_TRUE(b->in_intro());
        EXPECT_LT(at.distance_to(b->global_position()), 0.5f);
        steps(3);
        EXPECT_FALSE(b->in_intro());
        steps(30);
        EXPECT_GT(at.distance_to(b->global_position()), 1.0f);
        b->free_later();
        her->free_later();
        steps(1);
    }
}

TEST_F(ChapterBossesTest, TheReadoutNamesEachBossWithItsCounter) {
    auto* q = spawn<TestQueen>(MID);
    auto* r = spawn<TestRedQueen>(MID + Vec2{0, 100});
    auto* c = spawn<TestCook>(MID + Vec2{0, 200});
    auto* f = spawn<TestFlood>(MID + Vec2{0, -100});
    steps(1);
    q->_calm = 1.5;
    r->_stun = 2.0;
    c->_stun = 1.2;
    f->_dammed = true;
    f->_dam_t = 0.5;
    struct Case {
        const game::EnemyBase* boss;
        const char* word;
    };
    for (const Case& k :
         {Case{q, "平静 1.5 s"}, Case{r, "将死 2.0 s"}, Case{c, "眩晕 50%"}, Case{f, "堤坝 0.5 s"}})
        EXPECT_NE(game::boss_counter_text(*k.boss).find(k.word), std::string::npos)
            << game::boss_counter_text(*k.boss);
    EXPECT_EQ(game::boss_readout(tree).size(), 4u);
    auto* g = guard(MID + Vec2{200, 0});
    EXPECT_TRUE(game::boss_counter_text(*g).empty());
}

} // namespace
} // namespace enemy_test
