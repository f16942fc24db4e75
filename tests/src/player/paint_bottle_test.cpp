// A bottle in flight on a real paint floor: where it splashes, what it strikes, the mirror's
// pass, the overflow pair's merge, washes, the mirror floor's copy, the double dip, its sounds,
// its scene description and its drawing's picture.
#include "src/player/paint_bottle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/rng.h"
#include "src/visual/paint_bottle_skin.h"
#include "tests/src/player/weapons_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/stub_bodies.h"
#include "tests/support/stub_enemy.h"

namespace game {
namespace {

using engine::Vec2;
using player_test::WeaponsTest;

// What the grid's own spreading and fading moves a value by in the few steps a test waits.
constexpr float SPREAD = 0.01f;

class BottleTest : public WeaponsTest {
protected:
    /// A bottle from `from` flying `dir` for `dist` px.
    PaintBottle* throw_bottle(Vec2 from, Vec2 dir, float dist, PaintValue c = PaintColor::RED,
                              float amount = 0.45f, float radius = 64.0f) {
        auto b = PaintBottle::create(tree);
        b->position = from;
        b->direction = dir;
        b->max_distance = dist;
        b->paint_color = c;
        b->paint_amount = amount;
        b->splash_radius = radius;
        return h.add(std::move(b));
    }
    float paint_at(Vec2 p) { return renderer->sample(p).length(); }
};

TEST_F(BottleTest, ItSplashesExactlyOnItsTargetOrOnTheFirstBodyItEnters) {
    const Vec2 from{200.0f, 300.0f};
    engine::Handle<PaintBottle> b(throw_bottle(from, {1.0f, 0.0f}, 300.0f));
    steps(60);
    EXPECT_FALSE(b.alive());
    EXPECT_NEAR(renderer->sample(from + Vec2{300.0f, 0.0f}).red, 0.45f, SPREAD);
    // The disc is centred on the target: nothing at 70 px before or after it.
    EXPECT_FLOAT_EQ(paint_at(from + Vec2{230.0f, 0.0f}), 0.0f);
    EXPECT_FLOAT_EQ(paint_at(from + Vec2{370.0f, 0.0f}), 0.0f);

    renderer->reset();
    auto* enemy = h.add(std::make_unique<test_support::StubEnemy>());
    enemy->position = from + Vec2{150.0f, 0.0f};
    auto* rose = h.add(std::make_unique<test_support::StruckPost>());
    rose->position = from + Vec2{150.0f, 100.0f};
    throw_bottle(from, {1.0f, 0.0f}, 300.0f);
    throw_bottle(from + Vec2{0.0f, 100.0f}, {1.0f, 0.0f}, 300.0f, PaintColor::BLUE);
    steps(60);
    EXPECT_GT(renderer->sample(from + Vec2{130.0f, 0.0f}).red, 0.4f);
    EXPECT_FLOAT_EQ(paint_at(from + Vec2{300.0f, 0.0f}), 0.0f);
    EXPECT_EQ(enemy->hits, 0); // paint hurts, the bottle does not
    EXPECT_EQ(rose->hits, 1);
    EXPECT_GT(renderer->sample(from + Vec2{130.0f, 100.0f}).blue, 0.4f);
}

TEST_F(BottleTest, ItSplashesOnceOnTwoBodiesAndAfterSeveralStepsAFrame) {
    const Vec2 from{200.0f, 300.0f};
    for (float dy : {-6.0f, 6.0f}) {
        auto* e = h.add(std::make_unique<test_support::StubEnemy>());
        e->position = from + Vec2{60.0f, dy};
    }
    throw_bottle(from, {1.0f, 0.0f}, 300.0f);
    h.frames(1, 1.0 / 15.0); // four physics steps in one frame
    h.frames(20);
    int splashes = 0;
    for (const auto& s : played())
        splashes += s.name == "splash_r" ? 1 : 0;
    EXPECT_EQ(splashes, 1);
    EXPECT_NEAR(renderer->sample(from + Vec2{46.0f, 0.0f}).red, 0.45f, SPREAD); // laid once, not twice
}

TEST_F(BottleTest, AMirrorsBodyLetsItPassAndAReflectionCountsTheFlightAgain) {
    const Vec2 from{200.0f, 300.0f};
    auto* mirror = h.add(std::make_unique<test_support::StruckPost>(14.0f, true));
    mirror->position = from + Vec2{100.0f, 0.0f};
    engine::Handle<PaintBottle> b(throw_bottle(from, {1.0f, 0.0f}, 300.0f));
    steps(20);
    ASSERT_TRUE(b.alive());
    EXPECT_EQ(mirror->hits, 0);
    // What the silver mirror does to it: turn it and shorten what is left.
    const float old = b->max_distance;
    Reflectable* r = b.get();
    r->direction = {0.0f, 1.0f};
    r->max_distance = std::max(48.0f, 0.72f * old);
    r->on_reflected();
    EXPECT_FLOAT_EQ(b->traveled(), 0.0f);
    const Vec2 turned_at = b->global_position();
    steps(60);
    EXPECT_NEAR(renderer->sample(turned_at + Vec2{0.0f, 0.72f * 300.0f}).red, 0.45f, SPREAD);
}

TEST_F(BottleTest, AnOverflowPairMergesAtTheMidpointWhereTheyFirstMeet) {
    Player* p = heroine({300.0f, 300.0f});
    p->activate_relic("overflow");
    p->activate_relic("dilute");
    aim_at({700.0f, 340.0f});
    input().press("throw");
    int n = 0;
    while (bottles().size() < 2 && n++ < 60)
        steps(1);
    input().release("throw");
    ASSERT_EQ(bottles().size(), 2u);
    engine::Handle<PaintBottle> a(bottles()[0]);
    engine::Handle<PaintBottle> b(bottles()[1]);
    // A moves first and looks for B where B stands; then B moves and looks for A.
    Vec2 m{};
    bool met = false;
    for (int i = 0; i < 120 && a.alive() && !met; ++i) {
        const Vec2 pa = a->global_position() + a->direction * a->speed / 60.0f;
        const Vec2 pb = b->global_position() + b->direction * b->speed / 60.0f;
        if (pa.distance_to(b->global_position()) <= PaintBottle::MERGE_DIST) {
            m = (pa + b->global_position()) * 0.5f;
            met = true;
        } else if (pa.distance_to(pb) <= PaintBottle::MERGE_DIST) {
            m = (pa + pb) * 0.5f;
            met = true;
        }
        steps(1);
    }
    ASSERT_TRUE(met);
    ASSERT_FALSE(a.alive());
    ASSERT_FALSE(b.alive());
    // Both colours on a disc of 0.8 × 64 around M, in the same step.
    const PaintValue at = renderer->sample(m);
    // The throw reports the caramel at once, and its lock may lift both colours.
    EXPECT_GE(at.red, 0.45f - SPREAD);
    EXPECT_GE(at.yellow, 0.45f - SPREAD);
    EXPECT_LT(renderer->sample(m + Vec2{0.0f, 64.0f}).length(), SPREAD);
    // Merging makes no sound.
    for (const auto& s : played())
        EXPECT_NE(s.name.rfind("splash", 0), 0u) << s.name;
}

TEST_F(BottleTest, DiluteWashesFirstAndAMergedPairWashesLess) {
    struct Case {
        const char* what;
        bool merge;
        float left; // of the red laid before, plus what the bottles add
    };
    // Red onto red, so no reaction takes the cells.
    for (const Case& c :
         {Case{"splash", false, 1.0f - 0.45f + 0.2f}, Case{"merge", true, 1.0f - 0.35f + 0.2f}}) {
        renderer->reset();
        const Vec2 at{600.0f, 300.0f};
        renderer->throw_paint(at, PaintColor::RED, 200.0f, 1.0f);
        PaintBottle* a = throw_bottle(at - Vec2{10.0f, 0.0f}, {1.0f, 0.0f}, 10.0f, PaintColor::RED, 0.2f);
        a->dilute = true;
        if (c.merge) {
            a->paint_amount = 0.1f;
            PaintBottle* b =
                throw_bottle(at + Vec2{10.0f, 0.0f}, {-1.0f, 0.0f}, 10.0f, PaintColor::RED, 0.1f);
            a->twin = engine::Handle<PaintBottle>(b);
            b->twin = engine::Handle<PaintBottle>(a);
        }
        steps(2);
        EXPECT_TRUE(bottles().empty()) << c.what;
        EXPECT_NEAR(renderer->sample(at).red, c.left, SPREAD) << c.what;
        // The wash reaches 0.9 (splash) or 0.7 (merge) of the radius, and no further.
        const float edge = c.merge ? 0.7f * 64.0f : 0.9f * 64.0f;
        EXPECT_NEAR(renderer->sample(at + Vec2{0.0f, edge + 14.0f}).red, 1.0f, SPREAD) << c.what;
    }
}

TEST_F(BottleTest, AMirrorFloorGetsACopyAtTheMirroredPoint) {
    struct Case {
        const char* what;
        std::optional<float> ratio;
        bool image;
        float copy;
    };
    const Case cases[] = {
        {"copy ratio 0.85", 0.85f, true, 0.3825f},
        {"no copy ratio: the whole amount", std::nullopt, true, 0.45f},
        {"no mirror image", 0.85f, false, 0.0f},
    };
    for (const Case& c : cases) {
        renderer->reset();
        auto* mirror =
            h.add(std::make_unique<test_support::StubMirrorFloor>(engine::Rect{{}, ROOM}, 576.0f, c.ratio));
        mirror->no_image = !c.image;
        throw_bottle({300.0f, 300.0f}, {1.0f, 0.0f}, 100.0f);
        steps(30);
        EXPECT_NEAR(renderer->sample({400.0f, 300.0f}).red, 0.45f, SPREAD) << c.what;
        EXPECT_NEAR(renderer->sample({752.0f, 300.0f}).red, c.copy, SPREAD) << c.what;
        mirror->free_later();
        steps(1);
    }
    // A medium in the group that cannot mirror makes no copy.
    renderer->reset();
    h.add(std::make_unique<test_support::PlainMedium>(engine::Rect{{}, ROOM}, "mirror_floor"));
    throw_bottle({300.0f, 300.0f}, {1.0f, 0.0f}, 100.0f);
    steps(30);
    EXPECT_FLOAT_EQ(renderer->sample({752.0f, 300.0f}).red, 0.0f);
}

TEST_F(BottleTest, TheDoubleDipFollowsTheSharedRandomSource) {
    int dips = 0;
    int plain = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        renderer->reset();
        engine::Rng::seed_global(seed);
        engine::Rng copy(seed);
        copy.uniform(); // the splash sound's pitch comes first
        const bool dip = copy.uniform() < 0.25f;
        PaintBottle* b = throw_bottle({300.0f, 300.0f}, {1.0f, 0.0f}, 2.0f);
        b->double_dip = true;
        b->twin_color = PaintColor::BLUE;
        steps(2);
        EXPECT_NEAR(renderer->sample({302.0f, 300.0f}).blue, dip ? 0.27f : 0.0f, SPREAD) << seed;
        // The dab's disc is 0.7 of the radius.
        if (dip) {
            EXPECT_LT(renderer->sample({302.0f, 300.0f + 0.7f * 64.0f + 12.0f}).blue, SPREAD);
        }
        (dip ? dips : plain) += 1;
    }
    EXPECT_GT(dips, 0);
    EXPECT_GT(plain, 0);
}

TEST_F(BottleTest, WithoutARendererOnlyTheSoundIsLeft) {
    renderer->free_later();
    steps(1);
    PaintBottle* b = throw_bottle({300.0f, 300.0f}, {1.0f, 0.0f}, 2.0f);
    b->double_dip = true;
    b->dilute = true;
    b->twin_color = PaintColor::BLUE;
    steps(2);
    EXPECT_EQ(count(played(), "splash_r"), 1);
    EXPECT_TRUE(bottles().empty());
}

TEST_F(BottleTest, SplashSoundsByColourAmountAndGap) {
    struct Case {
        PaintValue color;
        const char* name;
    };
    const Case names[] = {
        {PaintColor::RED, "splash_r"},    {PaintColor::YELLOW, "splash_y"}, {PaintColor::BLUE, "splash_b"},
        {{0.2f, 0.5f, 0.5f}, "splash_y"}, {{0.5f, 0.5f, 0.2f}, "splash_r"}, {{0.2f, 0.4f, 0.5f}, "splash_b"},
    };
    for (const Case& c : names)
        EXPECT_STREQ(PaintBottle::splash_sound(c.color), c.name);
    EXPECT_FLOAT_EQ(PaintBottle::splash_db(0.45f), 0.0f);
    EXPECT_FLOAT_EQ(PaintBottle::splash_db(0.9f), 0.0f);
    EXPECT_FLOAT_EQ(PaintBottle::splash_db(0.225f), -6.0f);

    // Two red splashes 0.05 s apart sound once; the level follows the amount.
    audio->now = 10.0;
    throw_bottle({300.0f, 300.0f}, {1.0f, 0.0f}, 2.0f, PaintColor::RED, 0.225f);
    steps(1);
    audio->now = 10.05;
    throw_bottle({300.0f, 400.0f}, {1.0f, 0.0f}, 2.0f);
    steps(1);
    const auto heard = played();
    ASSERT_EQ(count(heard, "splash_r"), 1);
    EXPECT_NEAR(heard[0].db, -6.0f, 1e-4f);
    EXPECT_GE(heard[0].pitch, 0.94f);
    EXPECT_LT(heard[0].pitch, 1.06f);
    // A mist puff has its own sound and gap.
    audio->now = 11.0;
    throw_bottle({300.0f, 300.0f}, {1.0f, 0.0f}, 2.0f)->mist = true;
    steps(1);
    const auto mist = played();
    ASSERT_EQ(count(mist, "mist"), 1);
    EXPECT_NEAR(mist[0].db, -5.0f, 1e-4f);
}

TEST_F(BottleTest, TheSceneDescriptionGivesItsOwnValuesAndABrokenOneCostsOneLine) {
    struct Case {
        const char* what;
        const char* text; // nullptr: no file
        float speed;
        int lines;
    };
    const Case cases[] = {
        {"the shipped description", "", 420.0f, 0},
        {"other values", R"({"class": "PaintBottle", "fields": {"speed": 300}})", 300.0f, 0},
        {"missing", nullptr, 420.0f, 1},
        {"not JSON", "{", 420.0f, 1},
        {"a bad field", R"({"class": "PaintBottle", "fields": {"speed": -1}})", 420.0f, 1},
        {"another class at the root", R"({"class": "Sandbox"})", 420.0f, 1},
    };
    const std::string shipped = engine::SceneTree::data_root();
    for (const Case& c : cases) {
        const std::filesystem::path root =
            test_env::output_path(std::string("bottle_scene_") + std::to_string(&c - cases));
        if (c.text && c.text[0]) {
            std::filesystem::create_directories(root / "scenes/player");
            std::ofstream(root / "scenes/player/paint_bottle.json") << c.text;
            engine::SceneTree::set_data_root(root.string());
        } else if (c.text) {
            engine::SceneTree::set_data_root(shipped);
        } else {
            std::filesystem::create_directories(root);
            engine::SceneTree::set_data_root(root.string());
        }
        test_support::LogCapture log;
        auto first = PaintBottle::create(tree);
        auto second = PaintBottle::create(tree); // read once
        EXPECT_FLOAT_EQ(first->speed, c.speed) << c.what;
        EXPECT_FLOAT_EQ(second->speed, c.speed) << c.what;
        EXPECT_FLOAT_EQ(first->max_distance, 520.0f) << c.what;
        EXPECT_EQ(static_cast<int>(log.errors().size()), c.lines) << c.what;
    }
    engine::SceneTree::set_data_root(shipped);
}

TEST_F(BottleTest, ItsArcAndItsPicture) {
    PaintBottle* b = throw_bottle({300.0f, 300.0f}, {1.0f, 0.0f}, 210.0f);
    EXPECT_FLOAT_EQ(b->arc_height(), 0.0f);
    steps(15); // 105 px of 210
    EXPECT_NEAR(b->flight_ratio(), 0.5f, 1e-4f);
    EXPECT_NEAR(b->arc_height(), PaintBottle::ARC_MAX, 1e-3f);
    b->max_distance = 0.0f;
    EXPECT_FLOAT_EQ(b->arc_height(), 0.0f);
    EXPECT_FLOAT_EQ(b->flight_ratio(), 0.0f);
    EXPECT_STREQ(PaintBottleSkin::texture_for(PaintColor::YELLOW), PaintBottleSkin::YELLOW_TEX);
    EXPECT_STREQ(PaintBottleSkin::texture_for(PaintColor::BLUE), PaintBottleSkin::BLUE_TEX);
    EXPECT_STREQ(PaintBottleSkin::texture_for({0.0f, 0.9f, 0.0f}), PaintBottleSkin::RED_TEX);
}

} // namespace
} // namespace game
