/*
 * Checks the drawings of room props such as cups, roses, puddles, bushes and vents through
 * recorded draw commands, without looking at pixels. Each test places a prop, steps the game
 * through h, and compares the strokes, pictures or shader parameters of its skin with the prop's
 * state. Several tests repeat a scene in a loop or lambda, and these free the old prop and run one
 * more step before the next round. Otherwise drawn(), which collects commands by node name, could
 * mix two props in one list. Others check that drawing leaves the game's random numbers alone and
 * that looks repeat for the same position.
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
#include "engine/render/sprite.h"
#include "src/environment/ceramic_shard.h"
#include "src/environment/corrosion_patch.h"
#include "src/environment/flood_room.h"
#include "src/environment/grass_bush.h"
#include "src/environment/pepper_fog.h"
#include "src/environment/rain_room.h"
#include "src/environment/room_content_maker.h"
#include "src/environment/teacup.h"
#include "src/environment/water_puddle.h"
#include "src/environment/white_rose.h"
#include "src/environment/wind_vent.h"
#include "src/visual/corrosion_patch_skin.h"
#include "src/visual/medium_overlay_skin.h"
#include "src/visual/rain_room_skin.h"
#include "src/visual/teacup_skin.h"
#include "src/visual/water_puddle_skin.h"
#include "src/visual/white_rose_skin.h"
#include "tests/src/environment/room_fixture.h"
#include "tests/support/recorded_frame.h"

namespace {

using namespace room_test;
using engine::DrawCommand;
using engine::DrawKind;
using Cmds = std::vector<const DrawCommand*>;

class PropSkinTest : public RoomTest {
protected:
    // Records the tree as it stands; callers advance time themselves. The returned pointers are
    // good until the next call replaces the recorder.
    Cmds drawn(const std::string& item) {
        _rec = engine::FrameRecorder{};
        test_support::record(tree, _rec);
        return test_support::commands_of(_rec, item);
    }
    static Cmds of_kind(const Cmds& cmds, DrawKind kind) {
        Cmds out;
        for (const auto* c : cmds)
            if (c->kind == kind) out.push_back(c);
        return out;
    }
    // The prop gets its position before it enters the tree, which matters for looks or floor
    // readings that depend on the place.
    template <class T> T* place(Vec2 at) {
        auto p = std::make_unique<T>();
        p->position = at;
        return h.add(std::move(p));
    }

private:
    engine::FrameRecorder _rec;
};

// One charge level and what it should show: the number of crack strokes, and whether the glow
// polygon is drawn over the cup.
struct CrackCase {
    float yellow_seconds;
    int lines; // crack strokes
    bool overlay;
};

TEST_F(PropSkinTest, ACupTremblesAndGlowsOnlyWhileChargedAndCracksOnlyPastAThird) {
    // Charge ratios 0, 1/3 (at the 0.35 line's near side) and 2/3.
    for (const CrackCase& c :
         {CrackCase{0.0f, 0, false}, CrackCase{0.1f, 0, true}, CrackCase{0.2f, 3, true}}) {
        // Undoes the previous round: paint is thawed and wiped before the fresh yellow goes down,
        // so each cup charges from the same floor.
        renderer()->set_frozen(false);
        renderer()->reset();
        paint({480, 300}, game::PaintColor::YELLOW, 1.0f, 60.0f);
        game::Teacup* cup = place<game::Teacup>({480, 300});
        // Even the 0.0 s case gets this one step, and it must still show neither glow nor cracks.
        h.frames(1);
        h.run_for(c.yellow_seconds);
        const Cmds cmds = drawn("TeacupSkin");
        EXPECT_EQ(of_kind(cmds, DrawKind::LINE).size(), static_cast<size_t>(c.lines)) << c.yellow_seconds;
        EXPECT_EQ(of_kind(cmds, DrawKind::POLYGON).size(), c.overlay ? 1u : 0u) << c.yellow_seconds;
        // The resting position is checked just for the uncharged cup, because a trembling one
        // moves from frame to frame.
        if (!c.overlay) {
            const Cmds pictures = of_kind(cmds, DrawKind::IMAGE); // the shadow's soft dot, then the cup
            ASSERT_EQ(pictures.size(), 2u);
            EXPECT_FLOAT_EQ(pictures[1]->rect.position.y, -54.0f) << "stands still, on its foot";
        }
        cup->free_later();
        // free_later is deferred, so this step lets the cup leave before the next case places
        // another at the same spot.
        h.frames(1);
    }
}

TEST_F(PropSkinTest, DrawingATremblingCupLeavesTheGamesNumbersAsAHeadlessRunHasThem) {
    paint({480, 300}, game::PaintColor::YELLOW, 1.0f, 60.0f);
    auto burst_angles = [this](bool drawing) {
        // Both runs start from the same seed. If the skin drew its tremble from the global
        // generator, the drawing run would use up extra numbers and its shards would fly at other
        // angles.
        engine::Rng::seed_global(5);
        engine::Handle<game::Teacup> cup = place<game::Teacup>({480, 300});
        // Stops at a charge of 0.25, and after 40 steps at the latest, so that the burst below is
        // the one the test asks for.
        for (int i = 0; i < 40 && cup->charge() < 0.25; ++i) {
            h.frames(1);
            if (drawing) drawn("TeacupSkin");
        }
        std::vector<float> out;
        cup->burst();
        for (engine::Node* n : tree.group_members("shard")) {
            auto* s = dynamic_cast<game::CeramicShard*>(n);
            out.push_back(std::atan2(s->velocity.y, s->velocity.x));
            // Shards are found by group, so those of the first run must be gone before the second
            // run collects its own.
            n->free_later();
        }
        h.frames(1);
        return out;
    };
    const std::vector<float> headless = burst_angles(false);
    // Also guards the comparison below, which two empty lists would pass.
    ASSERT_EQ(headless.size(), 9u);
    // Exact equality is intended: the same random numbers through the same arithmetic give
    // identical floats.
    EXPECT_EQ(burst_angles(true), headless);
}

TEST_F(PropSkinTest, ARoseOnCleanFloorDrawsAtAboutHalfBrightnessAndTakesThePaintsHue) {
    renderer();
    game::WhiteRose* rose = place<game::WhiteRose>({300, 300});
    h.frames(1);
    Cmds pics = of_kind(drawn("WhiteRoseSkin"), DrawKind::IMAGE);
    ASSERT_EQ(pics.size(), 1u);
    EXPECT_NEAR(pics[0]->color.r, 0.5125f, 1e-4f);
    EXPECT_FLOAT_EQ(pics[0]->rect.size.x, 52.0f);
    EXPECT_FLOAT_EQ(pics[0]->rect.size.y, 52.0f);
    // A light dose of 0.3 tints the rose without making it brittle, which the assertion below
    // confirms before the colour is read.
    paint({300, 300}, game::PaintColor::RED, 0.3f, 40.0f);
    h.frames(1);
    ASSERT_FALSE(rose->is_brittle());
    pics = of_kind(drawn("WhiteRoseSkin"), DrawKind::IMAGE);
    ASSERT_EQ(pics.size(), 1u);
    // The lead of 0.3 rules out a merely brighter grey, in which red and blue would rise together.
    EXPECT_GT(pics[0]->color.r, pics[0]->color.b + 0.3f);
}

TEST_F(PropSkinTest, RainRingsFadeAsTheNextDropNearsAndAreGonePastItsLastFortieth) {
    auto* rain = place<game::RainRoom>({});
    // The extra sixtieth makes sure the drop has fallen even if the summed steps end slightly
    // short of 0.6 s.
    h.run_for(0.6 + 1.0 / 60.0); // the first drop
    ASSERT_EQ(rain->marks().size(), 3u);
    float last = 1.0f;
    for (int i = 0; i < 34; ++i) {
        const Cmds rings = of_kind(drawn("RainRoomSkin"), DrawKind::ARC);
        // Three marks with two rings each.
        ASSERT_EQ(rings.size(), 6u) << "at 60 steps a second the phase stops short of the cut";
        EXPECT_NEAR(rings[0]->color.a, 0.75f * (1.0f - rain->drop_phase()), 1e-5f);
        // Each step must be strictly fainter than the one before; last starts at 1, above the
        // highest possible alpha of 0.75.
        EXPECT_LT(rings[0]->color.a, last);
        last = rings[0]->color.a;
        h.frames(1);
    }
    using game::RainRoomSkin;
    // The two phases sit on either side of the cut. By the formula above, 0.9722 gives 0.75 *
    // 0.0278, about 0.0209, and is still drawn, while 0.9734 would give about 0.01995 and is
    // dropped to zero.
    EXPECT_GT(RainRoomSkin::ring_alpha(0.9722f), 0.0f);
    EXPECT_EQ(RainRoomSkin::ring_alpha(0.9734f), 0.0f);
    EXPECT_EQ(RainRoomSkin::ring_alpha(1.0f), 0.0f);
}

TEST_F(PropSkinTest, ShaderDrawingsSetTheirParametersByName) {
    auto* puddle = place<game::WaterPuddle>({300, 300});
    auto* rain = place<game::RainRoom>({});
    h.frames(2);
    auto* ps = dynamic_cast<game::WaterPuddleSkin*>(puddle->find_child("WaterPuddleSkin"));
    ASSERT_NE(ps, nullptr);
    ASSERT_NE(ps->sprite(), nullptr);
    const engine::Material& pm = *ps->sprite()->material;
    // A uniform that was never set comes back as null, so this catches a parameter that is
    // misspelt or left out.
    for (const char* name : {"seed", "evap", "time_s"})
        EXPECT_NE(pm.uniform(name), nullptr) << name;
    EXPECT_GE(ps->seed(), 0.0f);
    EXPECT_LT(ps->seed(), 17.0f);
    EXPECT_FLOAT_EQ(ps->sprite()->scale.x, 240.0f);
    EXPECT_FLOAT_EQ(ps->sprite()->scale.y, 132.0f);

    auto* rs = dynamic_cast<game::RainRoomSkin*>(rain->find_child("RainRoomSkin"));
    ASSERT_NE(rs, nullptr);
    for (const char* name : {"extent", "time_s"})
        EXPECT_NE(rs->sprite()->material->uniform(name), nullptr) << name;
    // Two steps of a sixtieth each; the skin's clock starts from zero when the room is placed.
    EXPECT_NEAR(rs->time_s(), 2.0 / 60.0, 1e-9);
}

TEST_F(PropSkinTest, AnOverlayWhoseProgramIsMissingHidesItsSprite) {
    struct Case {
        const char* shader;
        bool shown;
    };
    for (const Case& c : {Case{"wax_floor", true}, Case{"no_such_program", false}}) {
        auto* owner = place<game::RainRoom>({});
        auto* skin = owner->add_child(std::make_unique<game::MediumOverlaySkin>("Overlay", c.shader));
        h.frames(1);
        // The sprite is there in both cases, and has its full size in both. A missing program
        // changes just its visibility.
        ASSERT_NE(skin->sprite(), nullptr);
        EXPECT_EQ(skin->sprite()->visible, c.shown) << c.shader;
        EXPECT_EQ(skin->sprite()->scale, ROOM) << c.shader;
        owner->free_later();
        h.frames(1);
    }
}

TEST_F(PropSkinTest, ACorrosionOutlineHugsItsRadiusAndATinyPatchDrawsNothing) {
    // Goes slightly past a full turn (6.283) in steps of 0.01, to show that the wobble stays
    // within 12% of the radius at the sampled angles.
    for (float a = 0.0f; a < 6.3f; a += 0.01f) {
        const float r = game::CorrosionPatchSkin::rim_at(100.0f, a);
        EXPECT_GE(r, 88.0f);
        EXPECT_LE(r, 112.0f);
    }
    game::CorrosionPatch* patch = place<game::CorrosionPatch>({300, 300});
    h.frames(1);
    EXPECT_FALSE(drawn("CorrosionPatchSkin").empty());
    // No step is run after this change, so the skin has to read the radius when it draws and not
    // keep an earlier copy.
    patch->radius = 1.0f;
    EXPECT_TRUE(drawn("CorrosionPatchSkin").empty());
}

TEST_F(PropSkinTest, PepperStreaksShowOnlyInAGustFadingWithItsPhase) {
    auto* fog = place<game::PepperFog>({});
    int gust_frames = 0;
    // Four seconds at 60 steps each, checked step by step so that both the gusts and the pauses
    // between them are covered.
    for (int i = 0; i < 60 * 4; ++i) {
        h.frames(1);
        const size_t lines = of_kind(drawn("PepperFogSkin"), DrawKind::LINE).size();
        if (fog->is_gusting()) {
            ++gust_frames;
            EXPECT_EQ(lines, 10u);
        } else {
            EXPECT_EQ(lines, 0u);
        }
    }
    // Without this, a fog that never gusted would pass on the zero-line branch alone.
    EXPECT_GT(gust_frames, 0);
}

TEST_F(PropSkinTest, BushesAtOneSpotLookAlikeAndElsewhereDiffer) {
    // Describes a bush by the end points of its strokes, in drawing order, so two lists match only
    // if the count and every end point agree.
    auto blades = [this](Vec2 at) {
        game::GrassBush* b = place<game::GrassBush>(at);
        h.frames(1);
        std::vector<float> out;
        for (const DrawCommand* c : of_kind(drawn("GrassBushSkin"), DrawKind::LINE))
            out.push_back(c->b.y), out.push_back(c->b.x);
        // Removed before returning, or the next call would collect the strokes of both bushes.
        b->free_later();
        h.frames(1);
        return out;
    };
    EXPECT_EQ(blades({200, 200}), blades({200, 200}));
    EXPECT_NE(blades({200, 200}), blades({233, 187}));
    // In C++ the remainder of a negative number is zero or negative, so a stroke count taken from
    // a negative seed could fall to nothing if the sign were not handled.
    EXPECT_FALSE(blades({-37, -41}).empty()) << "a negative seed still picks its counts";
}

TEST_F(PropSkinTest, AVentsStreaksKeepMovingInALullAtAQuarterOfTheirStrength) {
    auto* vent = place<game::WindVent>({100, 100}); // starts in the lull
    // Gives the alpha of the strongest streak, or 0 when there are none, which the lower limits
    // below would then reject.
    auto strongest = [this] {
        float a = 0.0f;
        for (const DrawCommand* c : of_kind(drawn("WindVentSkin"), DrawKind::LINE))
            a = std::max(a, c->color.a);
        return a;
    };
    h.frames(1);
    ASSERT_FALSE(vent->is_gusting());
    const float lull = strongest();
    EXPECT_GT(lull, 0.04f);
    // A quarter of the 0.95 peak is 0.2375, with a little added for rounding.
    EXPECT_LE(lull, 0.95f * 0.25f + 1e-4f);
    h.run_for(1.7);
    ASSERT_TRUE(vent->is_gusting());
    // 0.3 lies above the lull's ceiling of 0.2375, so passing here proves the streaks really grew
    // stronger.
    EXPECT_GT(strongest(), 0.3f);
}

} // namespace
