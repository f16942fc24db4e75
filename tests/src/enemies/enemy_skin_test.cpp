// The enemy drawing base through the card guard's drawing: soak tint, flash box, status marks and
// where they go, the mirror, the snapshot for the dissolve, the paper card for a missing picture,
// and silence under a parent of the wrong kind.
#include "src/visual/enemy_skin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/render/canvas.h"
#include "engine/render/frame_recorder.h"
#include "engine/render/texture.h"
#include "src/fx/fx_lib.h"
#include "src/visual/card_guard_skin.h"
#include "tests/src/enemies/enemy_fixture.h"
#include "tests/support/recorded_frame.h"

namespace enemy_test {
namespace {

using engine::Color;
using engine::DrawCommand;
using engine::DrawKind;
using engine::Vec2;
using game::CardGuardSkin;
using game::EnemySkin;
using game::PaintColor;
using game::PaintValue;

// Checks the four channels one by one, so a failure names the channel that is off. The default
// tolerance leaves room for wanted values written to three decimals, such as 0.475.
void expect_color(const Color& got, const Color& want, float eps = 2e-3f) {
    EXPECT_NEAR(got.r, want.r, eps);
    EXPECT_NEAR(got.g, want.g, eps);
    EXPECT_NEAR(got.b, want.b, eps);
    EXPECT_NEAR(got.a, want.a, eps);
}

// Tests set the guard's state, call drawn, and read the commands in the order they were recorded,
// so a lower index means drawn earlier and therefore underneath.
class EnemySkinTest : public EnemyTest {
protected:
    /// What the drawing named `name` drew in a fresh recording.
    std::vector<const DrawCommand*> drawn(const std::string& name) {
        // Each call replaces the recorder, and the returned pointers refer to commands it holds.
        // Finish with one result before calling drawn again; the earlier pointers are dead after
        // that.
        _recorder = std::make_unique<engine::FrameRecorder>();
        test_support::record(tree, *_recorder);
        return test_support::commands_of(*_recorder, name);
    }
    /// Index of the first command drawing `tex`, or -1.
    static int index_of_image(const std::vector<const DrawCommand*>& cmds, const engine::Texture* tex) {
        // Matches the texture by address, not by content, so the caller must pass the very texture
        // the skin draws with.
        for (size_t i = 0; i < cmds.size(); ++i)
            if (cmds[i]->kind == DrawKind::IMAGE && cmds[i]->texture.get() == tex) return static_cast<int>(i);
        return -1;
    }
    // Gives null when the guard has no skin or one of another type, so a test that needs a clear
    // failure asserts on it before use.
    static CardGuardSkin* skin_of(TestGuard* g) { return dynamic_cast<CardGuardSkin*>(g->skin()); }

private:
    std::unique_ptr<engine::FrameRecorder> _recorder;
};

TEST_F(EnemySkinTest, ArtIsDrawnWholeAndSoakTinted) {
    struct Case {
        const char* what;
        PaintValue paint;
        Color tint;
    };
    // Paint components run red, yellow, blue. Pure red has its tint written out in numbers, so a
    // change to soak_modulate itself shows up there; blue and yellow only prove that the skin
    // applies whatever that function returns.
    const Case cases[] = {
        {"clean", {}, Color::white()},
        {"pure red", {1, 0, 0}, {1.0f, 0.475f, 0.49f, 1.0f}},
        {"blue", {0, 0, 1}, PaintColor::soak_modulate({0, 0, 1})},
        {"yellow", {0, 1, 0}, PaintColor::soak_modulate({0, 1, 0})},
    };
    TestGuard* g = guard({300, 300});
    steps(1);
    CardGuardSkin* skin = skin_of(g);
    ASSERT_NE(skin, nullptr);
    // Fatal, because the lines below dereference the texture.
    ASSERT_NE(skin->art_texture(), nullptr) << "the card guard's picture is built with the game's data";
    // The dissolve copy scales by the declared size, so the picture must be exactly that size.
    EXPECT_EQ(skin->art_texture()->width(), 538);
    EXPECT_EQ(skin->art_texture()->height(), 703);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set directly on the body with no call to steps before the recording, so the expected
        // tint depends on this value alone and not on the floor.
        g->paint = c.paint;
        const auto cmds = drawn("CardGuardSkin");
        const int art = index_of_image(cmds, skin->art_texture().get());
        // Must stop the test here: a -1 cast to size_t would index far outside the list.
        ASSERT_GE(art, 0);
        expect_color(cmds[static_cast<size_t>(art)]->color, c.tint);
        // 64 px high on the foot, as wide as the picture's proportions, shifted by the art offset.
        const engine::Rect r = cmds[static_cast<size_t>(art)]->rect;
        EXPECT_NEAR(r.size.y, 64.0f, 1e-4f);
        // 64 * 538 / 703 is about 48.98 px, so the width follows from the height and the picture
        // is not stretched.
        EXPECT_NEAR(r.size.x, 64.0f * 538.0f / 703.0f, 1e-3f);
        EXPECT_NEAR(r.end().y, 0.0f, 1e-4f);
        EXPECT_NEAR(r.center().x, CardGuardSkin::ART_DX, 1e-4f);
    }
}

TEST_F(EnemySkinTest, HitFlashBoxGlowsAndFades) {
    TestGuard* g = guard({300, 300});
    steps(1);
    const engine::Texture* dot = game::FxLib::soft_dot().get();
    auto flash_of = [&]() -> const DrawCommand* {
        const auto cmds = drawn("CardGuardSkin");
        // The shadow uses the same dot; the flash is the last one drawn.
        const DrawCommand* last = nullptr;
        for (const DrawCommand* c : cmds)
            if (c->kind == DrawKind::IMAGE && c->texture.get() == dot) last = c;
        // With no flash the last dot is the shadow, so the red channel decides: only a dot with
        // full red counts as the flash, anything else gives null.
        return last && last->color.r == 1.0f ? last : nullptr;
    };
    EXPECT_EQ(flash_of(), nullptr);
    g->take_damage(1.0f);
    const DrawCommand* f = flash_of();
    ASSERT_NE(f, nullptr);
    // The box is 34 px wide, centred on the body, and 56 px high, from 50 above the foot to 6
    // below it.
    EXPECT_NEAR(f->rect.position.x, -17.0f, 1e-4f);
    EXPECT_NEAR(f->rect.position.y, -50.0f, 1e-4f);
    EXPECT_NEAR(f->rect.end().x, 17.0f, 1e-4f);
    EXPECT_NEAR(f->rect.end().y, 6.0f, 1e-4f);
    EXPECT_NEAR(f->color.a, 0.8f, 1e-4f);
    // Eleven frames outlast the flash. The exact comparison with zero holds only if the value
    // stops at zero and does not run past it.
    steps(11);
    EXPECT_EQ(g->hit_flash(), 0.0f);
    EXPECT_EQ(flash_of(), nullptr);
}

TEST_F(EnemySkinTest, MarksShowTogetherUnderTheGuardsArt) {
    TestGuard* g = guard({300, 300});
    steps(1);
    CardGuardSkin* skin = skin_of(g);
    auto count = [](const std::vector<const DrawCommand*>& cmds, DrawKind k) {
        return std::count_if(cmds.begin(), cmds.end(), [k](const DrawCommand* c) { return c->kind == k; });
    };
    // The baseline without any state: since no arc, line or circle is drawn here, those counted
    // later come from the three states applied below.
    auto none = drawn("CardGuardSkin");
    EXPECT_EQ(count(none, DrawKind::ARC) + count(none, DrawKind::LINE) + count(none, DrawKind::CIRCLE), 0);

    g->apply_confuse(5.0);
    g->shatter_armor();
    g->apply_lift(60.0f, 5.0);
    const auto cmds = drawn("CardGuardSkin");
    EXPECT_EQ(count(cmds, DrawKind::ARC), 1);
    EXPECT_EQ(count(cmds, DrawKind::CIRCLE), 1);
    EXPECT_EQ(count(cmds, DrawKind::LINE), 2 + 9); // the cross, and three arrows of three strokes
    // If the art were not found this would be -1, and every order check below would fail, since no
    // index is less than -1.
    const int art = index_of_image(cmds, skin->art_texture().get());
    for (size_t i = 0; i < cmds.size(); ++i) {
        const DrawCommand* c = cmds[i];
        if (c->kind == DrawKind::ARC) {
            EXPECT_EQ(c->a, EnemySkin::CONFUSE_CENTER);
            EXPECT_EQ(c->point_count, 12);
        }
        if (c->kind == DrawKind::ARC || c->kind == DrawKind::LINE || c->kind == DrawKind::CIRCLE) {
            EXPECT_LT(static_cast<int>(i), art) << "marks go under the card guard's art";
        }
    }
}

TEST_F(EnemySkinTest, GuardArtFacesLeftSoWalkingRightMirrorsIt) {
    TestGuard* g = guard({300, 300});
    for (const int face : {1, -1}) {
        // The step lets the skin take up the new facing. Facing 1 must give a negative scale.x and
        // a snapshot flip of -1; facing -1 gives a positive scale and a flip of 1.
        g->_face = face;
        steps(1);
        CardGuardSkin* skin = skin_of(g);
        EXPECT_EQ(skin->scale.x<0.0f, face> 0) << "facing " << face;
        const game::SkinSnapshot snap = skin->snapshot();
        ASSERT_FALSE(snap.empty());
        EXPECT_EQ(snap.h, 64.0f);
        EXPECT_EQ(snap.src_x, 538.0f);
        EXPECT_EQ(snap.src_y, 703.0f);
        EXPECT_EQ(snap.flip, face > 0 ? -1.0f : 1.0f);
        EXPECT_EQ(snap.anchor, game::SkinAnchor::FOOT);
    }
}

/// A guard drawn from a picture that is not there.
class CardlessGuard : public TestGuard {
protected:
    std::unique_ptr<game::EntitySkin> _create_skin() override {
        // Static, so the look is built once and stays valid for any skin that holds on to a
        // reference to it.
        static game::EnemyLook look = [] {
            // A copy, so the shared row keeps its real picture. Everything but the path carries
            // over, including the 64 px height that the paper card is checked against.
            game::EnemyLook l = *EnemySkin::look_of("CardGuardSkin");
            l.tex = "assets/enemies/no_such_enemy.png";
            return l;
        }();
        return std::make_unique<EnemySkin>("Cardless", look);
    }
};

TEST_F(EnemySkinTest, AMissingPictureDrawsAPaperCardAndLeavesNoCopy) {
    // Built by hand because guard() only makes a TestGuard; this one therefore has no floor probe
    // from the fixture.
    auto made = std::make_unique<CardlessGuard>();
    made->position = {300, 300};
    CardlessGuard* g = h.add(std::move(made));
    steps(1);
    g->paint = {1, 0, 0};
    g->take_damage(1.0f);
    g->apply_confuse(1.0);
    const auto cmds = drawn("Cardless");
    std::vector<const DrawCommand*> rects;
    for (const DrawCommand* c : cmds)
        if (c->kind == DrawKind::RECT) rects.push_back(c);
    ASSERT_EQ(rects.size(), 2u); // paper, then its ink outline
    // The paper takes the soak tint just as the art would, while the ink outline keeps its plain
    // colour even on a soaked guard.
    expect_color(rects[0]->color, EnemySkin::CARD_PAPER * PaintColor::soak_modulate({1, 0, 0}));
    EXPECT_NEAR(rects[0]->rect.size.y, 64.0f, 1e-4f);
    expect_color(rects[1]->color, EnemySkin::CARD_INK);
    // Shadow and flash still come with it, and the marks.
    EXPECT_GE(std::count_if(cmds.begin(), cmds.end(),
                            [](const DrawCommand* c) { return c->kind == DrawKind::IMAGE; }),
              2);
    EXPECT_TRUE(
        std::any_of(cmds.begin(), cmds.end(), [](const DrawCommand* c) { return c->kind == DrawKind::ARC; }));
    // With no picture loaded there is nothing to copy, so the snapshot must report itself empty.
    EXPECT_TRUE(g->skin()->snapshot().empty());
}

TEST_F(EnemySkinTest, DrawsNothingUnderAParentOfTheWrongKind) {
    // Two wrong parents: an enemy that is not a card guard, and a node that is no enemy at all.
    // The skins get different names so that each can be looked up separately.
    auto plain = std::make_unique<game::EnemyBase>("Plain");
    plain->position = {300, 300};
    game::EnemyBase* body = h.add(std::move(plain));
    body->add_child(std::make_unique<CardGuardSkin>())->set_name("UnderPlainBody");
    auto node = std::make_unique<engine::PlacedNode>("Loose");
    node->position = {400, 300};
    h.add(std::move(node))->add_child(std::make_unique<CardGuardSkin>())->set_name("UnderPlainNode");
    // The step also runs both skins under these parents, so it must pass without relying on a card
    // guard being there.
    steps(1);
    EXPECT_TRUE(drawn("UnderPlainBody").empty());
    EXPECT_TRUE(drawn("UnderPlainNode").empty());
}

TEST_F(EnemySkinTest, EveryKindHasARowAndOnlyCentredArtLeavesNoCopy) {
    // Taken by reference because the address of the row is compared below. Two rows sharing a name
    // would fail, as look_of can return only one of them.
    for (const game::EnemyLook& l : EnemySkin::looks()) {
        SCOPED_TRACE(l.skin);
        EXPECT_EQ(EnemySkin::look_of(l.skin), &l);
        EXPECT_GT(l.src.x * l.src.y, 0.0f);
        EXPECT_TRUE(l.target_h > 0.0f || l.target_w > 0.0f);
        const game::SkinSource s = EnemySkin::source_of_look(l);
        // A row sized by height must pass a height on to the dissolve source; a row sized only by
        // width must leave it at zero.
        EXPECT_EQ(s.TARGET_H > 0.0f, l.target_h > 0.0f);
    }
    EXPECT_EQ(EnemySkin::look_of("NoSuchSkin"), nullptr);
}

} // namespace
} // namespace enemy_test
