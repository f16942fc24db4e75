/*
 * Checks what the drawings of five reaction products put on screen, by reading recorded draw
 * commands instead of pixels. A test places a product in the fixture's tree, steps game time
 * through h, then asks drawn() for the commands of one named node and narrows them with of_kind().
 * The counts, colours and sizes found are compared with fixed numbers or with the product's own
 * state, such as its spin, shatter or suction radius. Placing, stepping and recording must come in
 * that order, because the commands show the tree as it stood when it was recorded.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/handle.h"
#include "engine/render/canvas.h"
#include "engine/render/frame_recorder.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "src/environment/ceramic_shard.h"
#include "src/environment/crystal_wall.h"
#include "src/environment/tea_fog.h"
#include "src/environment/vine.h"
#include "src/environment/void_hole.h"
#include "src/visual/ceramic_shard_skin.h"
#include "src/visual/crystal_wall_skin.h"
#include "src/visual/tea_fog_skin.h"
#include "src/visual/vine_skin.h"
#include "src/visual/void_hole_skin.h"
#include "tests/src/environment/room_fixture.h"
#include "tests/support/recorded_frame.h"

namespace {

using namespace room_test;
using engine::DrawCommand;
using engine::DrawKind;

using Cmds = std::vector<const DrawCommand*>;

class ProductSkinTest : public RoomTest {
protected:
    // Starts from an empty recorder, so commands from an earlier call can't be counted again. The
    // list holds bare pointers and the next call replaces the recorder, so finish reading one list
    // before asking for another.
    Cmds drawn(const std::string& item) {
        _rec = engine::FrameRecorder{};
        test_support::record(tree, _rec);
        return test_support::commands_of(_rec, item);
    }
    // Keeps the drawing order, which the tests rely on when they read an index such as lines[3] or
    // pics[1].
    static Cmds of_kind(const Cmds& cmds, DrawKind kind) {
        Cmds out;
        for (const auto* c : cmds)
            if (c->kind == kind) out.push_back(c);
        return out;
    }
    // The position is set before the node joins the tree, so whatever runs on entry already sees
    // it. Ownership moves to the tree and the returned pointer just observes.
    template <class T> T* place(Vec2 at) {
        auto p = std::make_unique<T>();
        p->position = at;
        return h.add(std::move(p));
    }

    game::Vine* vine(Vec2 at, std::vector<Vec2> path) {
        auto v = std::make_unique<game::Vine>();
        v->position = at;
        v->set_path(std::move(path));
        return h.add(std::move(v));
    }

private:
    engine::FrameRecorder _rec;
};

TEST_F(ProductSkinTest, EveryProductAddsItsDrawingAndNoneLeavesASnapshot) {
    const std::vector<std::pair<engine::Node*, const char*>> made{
        {place<game::CeramicShard>({100, 100}), "CeramicShardSkin"},
        {place<game::CrystalWall>({200, 100}), "CrystalWallSkin"},
        {place<game::TeaFog>({300, 100}), "TeaFogSkin"},
        {place<game::Vine>({400, 100}), "VineArt"},
        {place<game::VoidHole>({500, 100}), "VoidHoleSkin"}};
    // The names double as the lookup keys for find_child. The cast also yields null for a child of
    // another type, so the assertion covers both a missing and a wrong drawing.
    for (const auto& [owner, skin] : made) {
        auto* s = dynamic_cast<game::EntitySkin*>(owner->find_child(skin));
        ASSERT_NE(s, nullptr) << skin;
        EXPECT_TRUE(s->snapshot().empty()) << skin;
        // The expected value is worked out from the name: true for the shard, false for the other
        // four.
        EXPECT_EQ(s->perspective_scale, std::string(skin) == "CeramicShardSkin") << skin;
    }
    EXPECT_NE(dynamic_cast<game::VineSkin*>(made[3].first->find_child("VineArt")), nullptr);
}

TEST_F(ProductSkinTest, AShardIsItsPictureTenPxWideTurnedAndTinted) {
    auto* s = place<game::CeramicShard>({300, 300});
    s->set_shard_tint({0.8f, 0.92f, 1.0f, 1.0f});
    s->launch({300, 300}, 0.0f, 0.0f);
    // Six steps are 0.1 s. The angle must stay within half a turn, since atan2 below can't give
    // back more than pi.
    h.frames(6);
    const Cmds pics = of_kind(drawn("CeramicShardSkin"), DrawKind::IMAGE);
    ASSERT_EQ(pics.size(), 1u);
    EXPECT_NEAR(pics[0]->rect.size.x, 10.0f, 1e-4f);
    // The height follows the picture's proportions: 10 * 1284 / 1505 is about 8.53 px.
    EXPECT_NEAR(pics[0]->rect.size.y, 10.0f * 1284.0f / 1505.0f, 1e-3f);
    EXPECT_NEAR(pics[0]->rect.position.x, -5.0f, 1e-4f) << "centred";
    EXPECT_FLOAT_EQ(pics[0]->color.g, 0.92f);
    const float turned = std::atan2(pics[0]->transform.x.y, pics[0]->transform.x.x);
    EXPECT_NEAR(turned, s->spin(), 1e-3f);
    EXPECT_GT(s->spin(), 1.0f);
}

TEST_F(ProductSkinTest, ACrystalWallPalesLateInItsLifeAndCracksWhileItShrinks) {
    struct Case {
        double age;
        float fade;
    };
    // The middle case pins the slope between the ends: 0.725 is halfway between 1 and 0.45.
    for (const Case& c : {Case{9.0, 1.0f}, Case{14.4, 0.725f}, Case{18.0, 0.45f}})
        EXPECT_NEAR(game::CrystalWallSkin::life_fade(c.age), c.fade, 1e-4f) << c.age;

    auto* w = place<game::CrystalWall>({300, 300});
    h.frames(1);
    Cmds cmds = drawn("CrystalWallSkin");
    const Cmds body = of_kind(cmds, DrawKind::POLYGON);
    ASSERT_EQ(body.size(), 3u) << "the block and two spikes";
    EXPECT_EQ(body[0]->point_count, 6);
    EXPECT_NEAR(body[0]->color.a, 0.42f, 1e-4f);
    EXPECT_EQ(of_kind(cmds, DrawKind::LINE).size(), 2u) << "two facets, no cracks";

    w->crack();
    // Ten steps catch the wall partway through shattering, while it still has something to draw.
    h.frames(10);
    cmds = drawn("CrystalWallSkin");
    const Cmds lines = of_kind(cmds, DrawKind::LINE);
    ASSERT_EQ(lines.size(), 4u) << "facets and two cracks";
    EXPECT_NEAR(lines[3]->color.a, w->shatter(), 1e-4f);
    // One number drives both fading and shrinking. At shatter 0.5, a is 0.5, the block's alpha is
    // 0.42 * 0.5 = 0.21, k is 0.85 and the first facet starts at x = -0.3 * 13 * 0.85 = -3.315.
    const float a = 1.0f - w->shatter();
    EXPECT_NEAR(of_kind(cmds, DrawKind::POLYGON)[0]->color.a, 0.42f * a, 1e-4f);
    const float k = 0.7f + 0.3f * a;
    EXPECT_NEAR(lines[0]->a.x, -0.3f * 13.0f * k, 1e-3f) << "the block shrinks while it cracks";
}

TEST_F(ProductSkinTest, AFogIsOneShaderSpriteOverItsDiscFedItsState) {
    auto* f = place<game::TeaFog>({300, 300});
    f->tune(-1.0f, 0.5f);
    h.frames(30);
    auto* skin = dynamic_cast<game::TeaFogSkin*>(f->find_child("TeaFogSkin"));
    ASSERT_NE(skin, nullptr);
    engine::Sprite* s = skin->sprite();
    ASSERT_NE(s, nullptr);
    const float r = f->radius;
    // The sprite is scaled from a unit square, so it starts at -r and measures 2r to cover the
    // disc. With r = 40 it would run from -40 to 40 on both axes.
    EXPECT_EQ(s->position, (Vec2{-r, -r}));
    EXPECT_EQ(s->scale, (Vec2{2 * r, 2 * r}));
    ASSERT_TRUE(s->material);
    // std::get throws if the uniform holds another type, so each lookup checks the type along with
    // the value.
    const auto val = [&](const char* n) { return std::get<float>(*s->material->uniform(n)); };
    EXPECT_FLOAT_EQ(val("radius"), r);
    EXPECT_FLOAT_EQ(val("heat"), 20.0f);
    EXPECT_FLOAT_EQ(val("fade"), 1.0f);
    EXPECT_FLOAT_EQ(val("spin"), f->spin());
    // Thirty steps at 60 a second make 0.5 s.
    EXPECT_NEAR(val("time_s"), 0.5f, 1e-3f);
}

TEST_F(ProductSkinTest, AVineShowsLeavesOnEvenPointsAndFlamesWhereItBurnt) {
    auto* v = vine({300, 300}, {{0, 0}, {30, 0}, {60, 0}, {90, 0}, {120, 0}, {150, 0}, {180, 0}});
    h.run_for(0.7);
    ASSERT_EQ(v->grown(), 7);
    Cmds pics = of_kind(drawn("VineArt"), DrawKind::IMAGE);
    // Leaves are drawn between the segments, not after them all: index 0 is the first segment and
    // index 1 the leaf on it.
    ASSERT_EQ(pics.size(), 7u + 4u) << "seven segments and leaves on 0, 2, 4 and 6";
    EXPECT_FLOAT_EQ(pics[0]->color.g, game::VineArt::SEGMENT.g);
    EXPECT_FLOAT_EQ(pics[1]->color.g, game::VineArt::LEAF.g);

    v->ignite_at(2);
    // Long enough for point 2 to count as burnt, and short enough that a single image carries the
    // fire tint.
    h.run_for(0.21);
    ASSERT_TRUE(v->is_burnt(2));
    pics = of_kind(drawn("VineArt"), DrawKind::IMAGE);
    // The total is 11 both before and after the fire, so the count alone can't show the change.
    // Counting the fire-tinted images below does.
    ASSERT_EQ(pics.size(), 7u + 3u + 1u) << "point 2 loses its leaf and shows a flame";
    int fire_tinted = 0;
    for (const auto* p : pics)
        fire_tinted += p->color == game::VineArt::FIRE ? 1 : 0;
    EXPECT_EQ(fire_tinted, 1);
}

TEST_F(ProductSkinTest, AHolesPictureGrowsWithItsSuctionAndItsArcsGoAtTheCollapse) {
    auto* v = place<game::VoidHole>({500, 300});
    h.frames(1);
    Cmds cmds = drawn("VoidHoleSkin");
    Cmds pics = of_kind(cmds, DrawKind::IMAGE);
    ASSERT_EQ(pics.size(), 1u);
    // The suction circle takes up 1350/2048 of the picture's width, so the picture is wider than
    // the circle. At the full radius of 34 it measures 68 * 2048 / 1350, about 103.2 px.
    EXPECT_NEAR(pics[0]->rect.size.x * 1350.0f / 2048.0f * 0.5f, v->suction_radius(), 1e-3f);
    // The radius starts near 45% of 34, which is 15.3. The tolerance leaves room for growth during
    // the one step already taken.
    EXPECT_NEAR(v->suction_radius(), 34.0f * 0.45f, 0.2f);
    EXPECT_EQ(of_kind(cmds, DrawKind::ARC).size(), 2u);
    h.run_for(2.7);
    ASSERT_TRUE(v->is_collapsed());
    cmds = drawn("VoidHoleSkin");
    pics = of_kind(cmds, DrawKind::IMAGE);
    ASSERT_EQ(pics.size(), 1u);
    EXPECT_NEAR(pics[0]->rect.size.x, 2.0f * 34.0f * 2048.0f / 1350.0f, 1e-2f);
    EXPECT_TRUE(of_kind(cmds, DrawKind::ARC).empty());
}

TEST_F(ProductSkinTest, ADrawingUnderTheWrongParentDrawsNothing) {
    // A plain placed node has none of the state the skins read, so each skin has to notice that
    // its parent is of the wrong type and stay silent.
    auto* host = place<engine::PlacedNode>({300, 300});
    host->add_child(std::make_unique<game::CeramicShardSkin>());
    host->add_child(std::make_unique<game::CrystalWallSkin>());
    host->add_child(std::make_unique<game::VineArt>());
    host->add_child(std::make_unique<game::VoidHoleSkin>());
    host->add_child(std::make_unique<game::TeaFogSkin>());
    h.frames(2);
    // The fog is looked up as "ShaderSprite" because its picture comes from a child sprite, not
    // from the skin node itself.
    for (const char* n : {"CeramicShardSkin", "CrystalWallSkin", "VineArt", "VoidHoleSkin", "ShaderSprite"})
        EXPECT_TRUE(drawn(n).empty()) << n;
}

TEST_F(ProductSkinTest, MissingPicturesLeaveShapesInTheirPlaceAndAMissingShaderNoSquare) {
    engine::Resources::global().set_data_root("/nonexistent-data-root");
    // Kept so that the real directory can be put back at the end; the shader directory is shared
    // by the whole process.
    const std::string shaders = engine::Shader::directory();
    engine::Shader::set_directory("/nonexistent-data-root/shaders");
    // Without this, a shader loaded by an earlier test could still be served and the missing
    // directory would go unnoticed.
    engine::Shader::clear_cache();
    auto* f = place<game::TeaFog>({700, 300});
    auto* s = place<game::CeramicShard>({100, 100});
    vine({300, 300}, {{0, 0}, {30, 0}});
    auto* hole = place<game::VoidHole>({500, 300});
    h.run_for(0.3);
    EXPECT_EQ(of_kind(drawn("CeramicShardSkin"), DrawKind::POLYGON).size(), 1u);
    EXPECT_FALSE(drawn("VineArt").empty());
    EXPECT_TRUE(of_kind(drawn("VineArt"), DrawKind::IMAGE).empty());
    EXPECT_EQ(of_kind(drawn("VoidHoleSkin"), DrawKind::CIRCLE).size(), 1u);
    const auto* fog_skin = dynamic_cast<game::TeaFogSkin*>(f->find_child("TeaFogSkin"));
    ASSERT_NE(fog_skin, nullptr);
    // The sprite still exists but is hidden, since without its shader it would show as a bare
    // square.
    EXPECT_FALSE(fog_skin->sprite()->visible);
    EXPECT_TRUE(drawn("ShaderSprite").empty());
    engine::Shader::set_directory(shaders);
    // Cleared again so that nothing remembered from the missing directory reaches a later test.
    engine::Shader::clear_cache();
    (void)s;
    (void)hole;
}

} // namespace
