// The drawing base: perspective by the foot's world y, the facing mirror, the idle sway and turn
// wobble, the picture snapshot, and the shared shadow, squash and shader-sprite helpers.
#include "src/visual/entity_skin.h"

#include "engine/render/canvas.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "src/fx/fx_lib.h"
#include "tests/src/visual/skin_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/recorded_frame.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Vec2;
using game::EntitySkin;
using game::SkinAnchor;
using skin_test::Owner;
using skin_test::SkinTest;

namespace {

// Checks the transform, picture snapshot and canvas commands that a skin produces under an owner
// node. Each test hands a skin to owned(), which places it under an owner, runs frames so that the
// skin updates, and then reads its public state. The small skins below differ in the constants
// they declare, and those constants decide the snapshot. Many cases put the owner at y 312, which
// puts the foot at 324, where the perspective size is exactly 1 and other effects can be read
// without it.
constexpr float EPS = 1e-4f;

// A skin with no picture, for tests that look only at the transform; its snapshot is empty.
std::unique_ptr<EntitySkin> plain_skin() {
    return std::make_unique<EntitySkin>("skin");
}

// Declares a height only, so its snapshot is 96 high and anchored at the foot. The constants are
// read from the type by source_of, which accepts types that leave some of them out.
struct FootSkin : EntitySkin {
    static constexpr const char* TEX = skin_test::PICTURE;
    static constexpr Vec2 SRC{480.0f, 420.0f};
    static constexpr float TARGET_H = 96.0f;
    FootSkin() : EntitySkin("foot", source_of<FootSkin>()) {}
};
// Declares a diameter in place of a height, which moves the anchor to the centre.
struct CenterSkin : EntitySkin {
    static constexpr const char* TEX = skin_test::PICTURE;
    static constexpr Vec2 SRC{480.0f, 420.0f};
    static constexpr float TARGET_D = 22.0f;
    CenterSkin() : EntitySkin("center", source_of<CenterSkin>()) {}
};
// With both sizes declared the height wins: the snapshot is 50 high at the foot, not 22 at the
// centre.
struct BothSkin : EntitySkin {
    static constexpr const char* TEX = skin_test::PICTURE;
    static constexpr Vec2 SRC{480.0f, 420.0f};
    static constexpr float TARGET_H = 50.0f;
    static constexpr float TARGET_D = 22.0f;
    BothSkin() : EntitySkin("both", source_of<BothSkin>()) {}
};
// A width alone is not enough for a snapshot, so this one stays empty even though its picture
// exists.
struct WidthOnlySkin : EntitySkin {
    static constexpr const char* TEX = skin_test::PICTURE;
    static constexpr Vec2 SRC{480.0f, 420.0f};
    static constexpr float TARGET_W = 40.0f;
    WidthOnlySkin() : EntitySkin("width_only", source_of<WidthOnlySkin>()) {}
};
// Has a picture and a height but no source size, which also leaves the snapshot empty.
struct NoSizeSkin : EntitySkin {
    static constexpr const char* TEX = skin_test::PICTURE;
    static constexpr float TARGET_H = 40.0f;
    NoSizeSkin() : EntitySkin("no_size", source_of<NoSizeSkin>()) {}
};
// Everything is declared but the file does not exist, so the snapshot is empty and the path is
// logged.
struct MissingPictureSkin : EntitySkin {
    static constexpr const char* TEX = "assets/no/such_picture.png";
    static constexpr Vec2 SRC{64.0f, 64.0f};
    static constexpr float TARGET_H = 40.0f;
    MissingPictureSkin() : EntitySkin("missing", source_of<MissingPictureSkin>()) {}
};

/// Draws the shadow, then a squashed mark, then a plain one.
struct ShadowSkin : EntitySkin {
    ShadowSkin() : EntitySkin("shadow") {}
    void draw(engine::Canvas& c) override {
        // The shadow goes first, outside the squash. The two equal rectangles after it differ only
        // in the transform they are drawn under, so comparing them shows what the squash does and
        // that clearing it undoes it.
        draw_contact_shadow(c);
        apply_ground_squash(c);
        c.rect(engine::Rect{{0.0f, 0.0f}, {4.0f, 20.0f}}, engine::Color::white());
        clear_ground_squash(c);
        c.rect(engine::Rect{{0.0f, 0.0f}, {4.0f, 20.0f}}, engine::Color::white());
    }
};

} // namespace

// The size is 1 + (y - 324) * 0.00096, held between 0.76 and 1.2. A foot at 200 gives 0.88096 and
// one at 500 gives 1.16896; the limits are reached at 74 and about 532.33.
TEST_F(SkinTest, PerspectiveScalesByTheFootsWorldYWithinItsClamps) {
    // Owner's y is the foot's world y less 12.
    struct Case {
        float foot_y;
        float scale;
    };
    const Case cases[] = {
        {-200.0f, 0.76f}, // above the room
        {0.0f, 0.76f},    // top edge of a room of the row layout
        {74.0f, 0.76f},   // where the lower clamp ends
        {200.0f, 1.0f + (200.0f - 324.0f) * 0.00096f},
        {324.0f, 1.0f}, // middle of the room
        {500.0f, 1.0f + (500.0f - 324.0f) * 0.00096f},
        {532.4f, 1.2f},  // just past where the upper clamp starts (532.33)
        {648.0f, 1.2f},  // bottom edge
        {1500.0f, 1.2f}, // a room lower in the world
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.foot_y);
        auto* skin = owned(plain_skin(), {40.0f, c.foot_y - 12.0f});
        h.frames(1);
        EXPECT_NEAR(skin->scale.x, c.scale, EPS);
        EXPECT_NEAR(skin->scale.y, c.scale, EPS);
        // The pivot is the foot, 12 px below the owner, which stays on the floor.
        EXPECT_NEAR(skin->position.y, 12.0f * (1.0f - c.scale), EPS);
        // Scaling about the owner's origin would lift or sink the foot, and the offset makes up
        // for it. With the foot at 74 the owner is at 62, the offset is 2.88 and the scaled foot
        // distance is 9.12, which add up to 74 again.
        EXPECT_NEAR(skin->to_global({0.0f, 12.0f}).y, c.foot_y, 1e-3f);
        EXPECT_FLOAT_EQ(skin->position.x, 0.0f);
        // The owner goes, and the skin with it, then a frame runs so that the next case starts
        // without them.
        skin->get_parent()->free_later();
        h.frames(1);
    }
}

// The skin's own offset feeds back into the next size. The first frame sees the foot at 112,
// giving size 0.79648 and offset 2.44224; the second sees 114.44224 and gives about 0.79883,
// slightly larger. A test that needs the exact size for a foot position must therefore read it
// after one frame.
TEST_F(SkinTest, PerspectiveReadsLastFramesOffset) {
    auto* skin = owned(plain_skin(), {0.0f, 100.0f});
    h.frames(1);
    const float first = skin->scale.y;
    const float offset = skin->position.y;
    ASSERT_GT(offset, 0.0f);
    h.frames(1);
    // Second frame: the foot is the owner's y + last frame's offset + 12.
    EXPECT_NEAR(skin->scale.y, EntitySkin::perspective_at(100.0f + offset + 12.0f), EPS);
    EXPECT_GT(skin->scale.y, first);
}

// The flip is the facing, negated when the art itself faces left, so two negatives cancel: facing
// -1 with left-facing art is drawn unmirrored.
TEST_F(SkinTest, MirrorFollowsTheFacingAndArtDirection) {
    struct Case {
        int facing;
        bool art_faces_left;
        float flip;
    };
    const Case cases[] = {{1, false, 1.0f}, {-1, false, -1.0f}, {1, true, -1.0f}, {-1, true, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "facing " << c.facing << " art_faces_left " << c.art_faces_left);
        auto skin = std::make_unique<FootSkin>();
        skin->art_faces_left = c.art_faces_left;
        auto* s = owned(std::move(skin), {0.0f, 312.0f}, c.facing);
        h.frames(1);
        EXPECT_FLOAT_EQ(s->_final_flip(), c.flip);
        EXPECT_FLOAT_EQ(s->scale.x, c.flip); // the foot is at 324, so the size is 1
        EXPECT_FLOAT_EQ(s->scale.y, 1.0f);
        // A direction is mirrored in x only, so (3, 4) becomes (-3, 4) under a flip of -1.
        EXPECT_EQ(s->draw_dir({3.0f, 4.0f}), (Vec2{3.0f * c.flip, 4.0f}));
        EXPECT_FLOAT_EQ(s->snapshot().flip, c.flip);
        s->get_parent()->free_later();
        h.frames(1);
    }
}

// A plain placed node carries no facing, and the skin must then fall back to 1 instead of needing
// an Owner.
TEST_F(SkinTest, OwnerWithoutFacingFacesRight) {
    auto* owner = h.spawn<engine::PlacedNode>("Prop");
    owner->position = {0.0f, 312.0f};
    auto* skin = owner->add_child(plain_skin());
    h.frames(1);
    EXPECT_FLOAT_EQ(skin->_final_flip(), 1.0f);
    EXPECT_FLOAT_EQ(skin->scale.x, 1.0f);
}

TEST_F(SkinTest, FlatDrawingKeepsItsPlainTransform) {
    auto skin = std::make_unique<FootSkin>();
    skin->perspective_scale = false;
    // Chosen so that both effects would show if they were applied: a foot at 612 would be sized
    // 1.2, and facing -1 would mirror the picture.
    auto* s = owned(std::move(skin), {0.0f, 600.0f}, -1);
    h.frames(3);
    EXPECT_EQ(s->scale, (Vec2{1.0f, 1.0f}));
    EXPECT_EQ(s->position, (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(s->draw_dir({3.0f, 4.0f}), (Vec2{3.0f, 4.0f}));
    EXPECT_FLOAT_EQ(s->snapshot().flip, 1.0f);
}

TEST_F(SkinTest, SwayFadesWithTheOwnersSpeed) {
    // Flat, so the bob is the whole offset and no scale lag mixes in.
    auto skin = plain_skin();
    skin->perspective_scale = false;
    skin->sway_amp = 1.0f;
    auto* s = owned(std::move(skin));
    auto* owner = static_cast<Owner*>(s->get_parent());
    h.frames(1);
    // Half of a rotation near zero is also near zero and would prove nothing, so this waits for at
    // least 0.008 rad, for ten seconds at most.
    for (int i = 0; i < 600 && std::fabs(s->rotation) < 0.008f; ++i)
        h.frames(1); // somewhere off the zero crossings

    auto at_speed = [&](float speed) {
        // The factors 0.6 and 0.8 form a unit vector, so the speed is exactly the argument: 30
        // gives (18, 24). The fade has to use the length of the velocity, not one axis.
        owner->velocity = {speed * 0.6f, speed * 0.8f};
        // A zero step recomputes the pose without moving the sway on, so the readings differ by
        // speed alone.
        s->update(0.0); // same instant, no flutter change
        return std::pair{s->rotation, s->position.y};
    };
    const auto [rot_still, bob_still] = at_speed(0.0f);
    const auto [rot_half, bob_half] = at_speed(30.0f);
    EXPECT_NEAR(rot_half, rot_still * 0.5f, 1e-6f);
    EXPECT_NEAR(bob_half, bob_still * 0.5f, 1e-5f);
    // The sway falls in a straight line to nothing at 60, and 200 checks that it stays there
    // instead of turning negative.
    for (float fast : {60.0f, 200.0f}) {
        const auto [rot, bob] = at_speed(fast);
        EXPECT_FLOAT_EQ(rot, 0.0f) << fast;
        EXPECT_NEAR(bob, 0.0f, 1e-6f) << fast;
    }
    EXPECT_LE(std::fabs(bob_still), EntitySkin::BOB_PX);
    EXPECT_LE(std::fabs(rot_still), EntitySkin::SWAY_ANGLE);
}

TEST_F(SkinTest, TurningAboutWobblesBrieflyEvenAtSpeed) {
    auto skin = plain_skin();
    skin->sway_amp = 1.0f;
    auto* s = owned(std::move(skin), {0.0f, 312.0f});
    auto* owner = static_cast<Owner*>(s->get_parent());
    owner->velocity = {120.0f, 0.0f}; // too fast for the idle sway
    // These frames let the skin take in the first facing, so that the change below counts as a
    // turn.
    h.frames(2);
    EXPECT_FLOAT_EQ(s->rotation, 0.0f);

    owner->facing = -1;
    h.frames(1);
    EXPECT_GT(s->flutter(), 0.0f);
    // At speed 120 the idle sway is zero, so this rotation comes from the turn alone.
    EXPECT_GT(std::fabs(s->rotation), 0.01f);
    // The wobble must be over within 0.1 s and leave no rotation behind.
    h.run_for(0.1);
    EXPECT_FLOAT_EQ(s->flutter(), 0.0f);
    EXPECT_FLOAT_EQ(s->rotation, 0.0f);
}

TEST_F(SkinTest, SnapshotFromTheDeclaredPicture) {
    // Set up before the skins are built, so that the message is caught whether the picture is
    // looked up on construction or later.
    test_support::LogCapture log; // the missing picture logs its path once
    struct Case {
        const char* name;
        std::unique_ptr<EntitySkin> skin;
        bool empty;
        float h;
        SkinAnchor anchor;
    };
    Case cases[] = {
        {"foot", std::make_unique<FootSkin>(), false, 96.0f, SkinAnchor::FOOT},
        {"center", std::make_unique<CenterSkin>(), false, 22.0f, SkinAnchor::CENTER},
        {"both declared", std::make_unique<BothSkin>(), false, 50.0f, SkinAnchor::FOOT},
        {"width only", std::make_unique<WidthOnlySkin>(), true, 0.0f, SkinAnchor::FOOT},
        {"no size", std::make_unique<NoSizeSkin>(), true, 0.0f, SkinAnchor::FOOT},
        {"no picture declared", plain_skin(), true, 0.0f, SkinAnchor::FOOT},
        {"picture missing", std::make_unique<MissingPictureSkin>(), true, 0.0f, SkinAnchor::FOOT},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* s = owned(std::move(c.skin), {0.0f, 500.0f});
        h.frames(1);
        const game::SkinSnapshot snap = s->snapshot();
        ASSERT_EQ(snap.empty(), c.empty);
        // An empty snapshot has no picture to read, so the checks below, which use tex, are
        // skipped.
        if (c.empty) continue;
        EXPECT_FLOAT_EQ(snap.h, c.h);
        EXPECT_EQ(snap.anchor, c.anchor);
        EXPECT_FLOAT_EQ(snap.src_x, 480.0f);
        EXPECT_FLOAT_EQ(snap.src_y, 420.0f);
        EXPECT_FLOAT_EQ(snap.flip, 1.0f);
        EXPECT_EQ(snap.tex->width(), 480);
    }
    EXPECT_EQ(log.count_containing("such_picture"), 1u);
}

TEST_F(SkinTest, ShadowAndSquashAreRecordedOnTheCanvas) {
    const Vec2 at{200.0f, 312.0f}; // foot at 324: size 1, no offset
    owned(std::make_unique<ShadowSkin>(), at);
    h.frames(1);
    engine::FrameRecorder rec;
    test_support::record(h.tree(), rec);
    const auto cmds = test_support::commands_of(rec, "shadow");
    ASSERT_EQ(cmds.size(), 3u);

    const engine::DrawCommand& shadow = *cmds[0];
    EXPECT_EQ(shadow.kind, engine::DrawKind::IMAGE);
    EXPECT_EQ(shadow.texture, game::FxLib::soft_dot());
    // The top left corner is (-15, 2.5) in the skin's own space.
    EXPECT_EQ(shadow.rect.position, (Vec2{-15.0f, 8.0f - 5.5f}));
    EXPECT_EQ(shadow.rect.size, EntitySkin::SHADOW_SIZE);
    EXPECT_FLOAT_EQ(shadow.color.r, EntitySkin::SHADOW_INK.r);
    EXPECT_FLOAT_EQ(shadow.color.b, EntitySkin::SHADOW_INK.b);
    EXPECT_FLOAT_EQ(shadow.color.a, EntitySkin::SHADOW_ALPHA);

    // Squashed about the origin, then back to the plain transform.
    const engine::DrawCommand& squashed = *cmds[1];
    const engine::DrawCommand& plain = *cmds[2];
    EXPECT_EQ(squashed.transform.xform(Vec2{0.0f, 0.0f}), at);
    // The squash multiplies y by 0.55 and leaves x alone: (4, 20) lands at (204, 323), while the
    // plain mark puts the same point at (204, 332).
    EXPECT_EQ(squashed.transform.xform(Vec2{4.0f, 20.0f}), (at + Vec2{4.0f, 11.0f}));
    EXPECT_EQ(plain.transform.xform(Vec2{4.0f, 20.0f}), (at + Vec2{4.0f, 20.0f}));
}

TEST_F(SkinTest, ShaderSpriteCoversItsSizeWithTheSharedFlatTexture) {
    auto* skin = owned(plain_skin());
    engine::Sprite* a = skin->make_shader_sprite("test_tint", {120.0f, 40.0f});
    engine::Sprite* b = skin->make_shader_sprite("test_tint", {8.0f, 8.0f});
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->get_parent(), skin);
    EXPECT_EQ(a->texture, EntitySkin::flat_texture());
    EXPECT_EQ(b->texture, a->texture);
    EXPECT_EQ(a->texture->width(), 1);
    EXPECT_EQ(a->texture->height(), 1);
    // The texture is a single pixel, so the sprite's scale has to supply the size. Passing its
    // local rectangle through its transform shows that it covers 120 by 40 from the origin and is
    // not centred on it.
    const engine::Rect covered = a->local_transform().xform(a->local_rect());
    EXPECT_EQ(covered.position, (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(covered.size, (Vec2{120.0f, 40.0f}));
    ASSERT_NE(a->material, nullptr);
    // The texture is shared but the material is not, so a parameter set on one sprite's material
    // does not reach the other sprite.
    EXPECT_NE(a->material, b->material);
    EXPECT_EQ(a->material->shader()->name(), "test_tint");
}
