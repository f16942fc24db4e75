// The dissolve left where an entity vanished: what it refuses to make, where and how big the copy
// stands, what its shader is told, and that it drifts and frees itself on time.
#include "src/fx/death_fade.h"

#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "src/visual/entity_skin.h"
#include "tests/src/visual/skin_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

using engine::Vec2;
using game::DeathFade;
using game::EntitySkin;
using game::SkinSource;
using skin_test::SkinTest;

namespace {

// A picture twice as wide as high, written once for the run.
const std::string& wide_picture() {
    // The lambda runs on the first call only. The path then lives until the program ends, which
    // matters because wide_skin() passes on a bare pointer to its characters.
    static const std::string path = [] {
        std::string p = test_env::output_path("death_fade_wide.png");
        engine::Image img(200, 100);
        img.fill(engine::Color{0.8f, 0.6f, 0.5f, 1.0f});
        EXPECT_TRUE(img.save_png(p));
        return p;
    }();
    return path;
}

// The source is 200 by 100, so a target height of 50 scales it by a half, to 100 by 50. A zero
// target leaves that measure undeclared.
std::unique_ptr<EntitySkin> wide_skin(float target_h, float target_d) {
    return std::make_unique<EntitySkin>("wide", SkinSource{.TEX = wide_picture().c_str(),
                                                           .SRC = {200.0f, 100.0f},
                                                           .TARGET_H = target_h,
                                                           .TARGET_D = target_d});
}

// Gives -1 when the uniform is missing or holds another type. The values expected below are zero
// or more, so either failure shows up as a mismatch instead of an exception.
float uniform_float(const engine::Material& m, const char* name) {
    const engine::UniformValue* v = m.uniform(name);
    return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : -1.0f;
}

/// The rectangle the copy's picture covers, in the dissolve node's space.
engine::Rect covered(const DeathFade& fade) {
    // The sprite's own transform is applied, mirror included, but not the dissolve node's. A copy
    // facing left must therefore cover the same rectangle as one facing right.
    const engine::Sprite& s = *fade.sprite();
    return s.local_transform().xform(s.local_rect());
}

} // namespace

TEST_F(SkinTest, SpawnAtMakesNothingWithoutAPicture) {
    auto* with_picture = owned(wide_skin(50.0f, 0.0f), {100.0f, 300.0f});
    auto* without = owned(std::make_unique<EntitySkin>("bare"), {100.0f, 300.0f});
    engine::Handle<EntitySkin> freed = owned(wide_skin(50.0f, 0.0f));
    // Freeing the owner takes the skin with it. The free is only queued, so a frame has to run
    // before the handle goes dead.
    freed->get_parent()->free_later();
    h.frames(1);
    ASSERT_FALSE(freed.alive());
    // Counted after the freed owner has left the tree; otherwise its removal would hide a node
    // wrongly added by one of the calls below.
    const size_t before = h.root()->child_count();

    EXPECT_EQ(DeathFade::spawn_at(nullptr, with_picture), nullptr);
    EXPECT_EQ(DeathFade::spawn_at(h.root(), engine::Handle<EntitySkin>{}), nullptr);
    EXPECT_EQ(DeathFade::spawn_at(h.root(), freed), nullptr);
    EXPECT_EQ(DeathFade::spawn_at(h.root(), without), nullptr);
    EXPECT_EQ(h.root()->child_count(), before);
}

TEST_F(SkinTest, DissolveCopyStandsWhereTheDrawingStood) {
    struct Case {
        const char* name;
        float target_h, target_d;
        int facing;
        Vec2 size;     // drawn size of the copy
        Vec2 top_left; // in the dissolve's space
    };
    // The first row scales 200 by 100 to a height of 50, with the bottom middle on the node's
    // origin: 100 wide, so the corner is at (-50, -50). A declared 22 gives a square around the
    // origin instead, with its corner at (-11, -11).
    const Case cases[] = {
        {"foot", 50.0f, 0.0f, 1, {100.0f, 50.0f}, {-50.0f, -50.0f}},
        {"foot, facing left", 50.0f, 0.0f, -1, {100.0f, 50.0f}, {-50.0f, -50.0f}},
        {"centre, square whatever the aspect", 0.0f, 22.0f, 1, {22.0f, 22.0f}, {-11.0f, -11.0f}},
        {"both declared: the height wins", 50.0f, 22.0f, 1, {100.0f, 50.0f}, {-50.0f, -50.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* skin = owned(wide_skin(c.target_h, c.target_d), {300.0f, 500.0f}, c.facing);
        // A draw order set on purpose: two untouched orders could agree even if nothing had been
        // copied.
        skin->draw_order = 7;
        h.frames(1); // perspective moves the drawing a little off its owner
        // Read after the frame, since the copy has to stand where the drawing was last moved to,
        // not where its owner is.
        const Vec2 stood = skin->global_position();

        DeathFade* fade = DeathFade::spawn_at(h.root(), skin, DeathFade::MODE_ERASE);
        ASSERT_NE(fade, nullptr);
        EXPECT_EQ(fade->get_parent(), h.root());
        EXPECT_EQ(fade->global_position(), stood);
        EXPECT_EQ(fade->effective_draw_order(), skin->effective_draw_order());
        // The copy is the plain picture: no perspective, only the mirror.
        const engine::Rect r = covered(*fade);
        EXPECT_NEAR(r.size.x, c.size.x, 1e-3f);
        EXPECT_NEAR(r.size.y, c.size.y, 1e-3f);
        EXPECT_NEAR(r.position.x, c.top_left.x, 1e-3f);
        EXPECT_NEAR(r.position.y, c.top_left.y, 1e-3f);
        // The covered rectangle is the same for both facings, so only the sign of the scale tells
        // whether the copy is mirrored.
        EXPECT_EQ(fade->sprite()->scale.x < 0.0f, c.facing < 0);
        skin->get_parent()->free_later();
        fade->free_later();
        h.frames(1);
    }
}

TEST_F(SkinTest, DissolveTellsItsShaderTheModeTintAndProgress) {
    for (int mode : {DeathFade::MODE_ERASE, DeathFade::MODE_BURN}) {
        SCOPED_TRACE(mode);
        auto* skin = owned(wide_skin(40.0f, 0.0f), {50.0f, 300.0f});
        DeathFade* fade = DeathFade::spawn_at(h.root(), skin, mode, 0.4);
        ASSERT_NE(fade, nullptr);
        const engine::Material& m = *fade->fade_material();
        EXPECT_EQ(fade->sprite()->material.get(), &m);
        EXPECT_EQ(m.shader()->name(), "paper_fade");
        EXPECT_FLOAT_EQ(uniform_float(m, "mode"), static_cast<float>(mode));
        // The seed may differ from one dissolve to the next, so only its range is checked, with 1
        // itself left out.
        const float seed = uniform_float(m, "seed");
        EXPECT_GE(seed, 0.0f);
        EXPECT_LT(seed, 1.0f);
        const engine::UniformValue* tint = m.uniform("tint");
        ASSERT_TRUE(tint && std::holds_alternative<engine::Color>(*tint));
        // The mode doubles as the index into TINT, so the mode values and the order of that table
        // have to agree.
        EXPECT_EQ(std::get<engine::Color>(*tint).g, DeathFade::TINT[static_cast<size_t>(mode)].g);
        EXPECT_FLOAT_EQ(uniform_float(m, "progress"), 0.0f);
        // Half of the 0.4 seconds asked for above, hence a progress of 0.5.
        h.run_for(0.2);
        EXPECT_NEAR(uniform_float(m, "progress"), 0.5f, 1e-3f);
        skin->get_parent()->free_later();
        fade->free_later();
        h.frames(1);
    }
}

TEST_F(SkinTest, DissolveDriftsAndFreesItselfAfterItsDuration) {
    struct Case {
        double dur;
        float rise;
        double lasts; // the duration actually used
    };
    // The middle row asks for no time at all and gets the shortest duration, 0.05, so that a
    // dissolve has some time to be seen.
    const Case cases[] = {{DeathFade::DEFAULT_DUR, 0.0f, 0.38}, {0.0, 0.0f, 0.05}, {0.22, 42.0f, 0.22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dur);
        auto* skin = owned(wide_skin(40.0f, 0.0f), {50.0f, 300.0f});
        // Held by handle, because the node frees itself during the test and a plain pointer would
        // be left dangling.
        engine::Handle<DeathFade> fade =
            DeathFade::spawn_at(h.root(), skin, DeathFade::MODE_BURN, c.dur, c.rise);
        ASSERT_TRUE(fade.alive());
        EXPECT_DOUBLE_EQ(fade->duration(), c.lasts);
        const float y0 = fade->position.y;

        // Rounded down to whole frames. At 60 frames a second 0.38 is 22.8 frames, so 22: after 21
        // the node must still be there, and after the two more run below, 23 in all, it must be
        // gone.
        const int frames = static_cast<int>(c.lasts / test_support::HeadlessTree::FRAME);
        h.frames(frames - 1);
        ASSERT_TRUE(fade.alive());
        EXPECT_LT(fade->progress(), 1.0f);
        // The rise is a speed, not a total distance, and y grows downwards. At 42 a second, 0.2
        // seconds lift the node by 8.4.
        EXPECT_NEAR(fade->position.y, y0 - c.rise * static_cast<float>(fade->elapsed()), 1e-3f);
        h.frames(2);
        EXPECT_FALSE(fade.alive());
        skin->get_parent()->free_later();
        h.frames(1);
    }
}
