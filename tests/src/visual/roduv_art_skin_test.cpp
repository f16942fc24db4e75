// The heroine's drawing over the real heroine: the pose by throw progress and speed, the card
// turn and its mirror rule, the hurt tint, the marks (dot, aim line, bar, glyph), acting passed
// through her, and a missing picture.
#include "src/visual/roduv_art_skin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "engine/render/frame_recorder.h"
#include "engine/render/sprite.h"
#include "engine/render/viewport.h"
#include "src/mobile/mobile_env.h"
#include "tests/src/player/player_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/recorded_frame.h"

namespace game {
namespace {

using engine::Vec2;

// Uses the real heroine, so the drawing gets its values from her fields as in play. The tests set
// those fields and then run frame passes without her physics step.
class ArtSkinTest : public player_test::HeroineTest {
protected:
    void SetUp() override {
        HeroineTest::SetUp();
        MobileEnv::set_touch_override(false);
    }
    void TearDown() override {
        MobileEnv::set_touch_override(std::nullopt);
        HeroineTest::TearDown();
    }
    /// The heroine at (300, 300) aiming right, and her drawing, after she has entered.
    RoduvArtSkin* skin_of(Player*& p) {
        // Hands the heroine back through the parameter and finds the drawing among her children by
        // type; the result is null if she has none. The pointer is put to her right before the
        // step, so that she aims along +x.
        p = heroine({300.0f, 300.0f});
        tree.service<engine::Viewport>().set_mouse_position({600.0f, 300.0f});
        steps(1);
        for (const auto& c : p->children())
            if (auto* s = dynamic_cast<RoduvArtSkin*>(c.get())) return s;
        return nullptr;
    }
    /// A frame pass alone: her drawing poses, her physics step does not run.
    void frame(double dt = 1.0 / 60.0) { h.frame_pass(dt); }
    // Records the tree once and keeps the commands of her drawing. They are copied out because the
    // pointers lead into the recorder, which ends with this method.
    std::vector<engine::DrawCommand> marks() {
        engine::FrameRecorder rec;
        test_support::record(tree, rec);
        std::vector<engine::DrawCommand> out;
        for (const auto* c : test_support::commands_of(rec, "RoduvArtSkin"))
            out.push_back(*c);
        return out;
    }
};

TEST_F(ArtSkinTest, ThePoseFollowsTheThrowProgressAndHerSpeed) {
    struct Case {
        const char* what;
        float r; // throw progress, below 0 for none
        float speed;
        float flash;
        const char* frame;
        float lean_deg;
    };
    // Angles by share of the throw: back to -6° by 0.27, forward to 8° by 0.5, then back to 0° by
    // 0.7. At 0.385, midway between 0.27 and 0.5, that is -6 + 14 × 0.5 = 1°; at 0.55, a quarter
    // of the last stretch, 8 × 0.75 = 6°.
    const Case cases[] = {
        {"wind-back", 0.1f, 0.0f, 0.0f, RoduvArtSkin::IDLE, -6.0f * 0.1f / 0.27f},
        {"pop", 0.385f, 0.0f, 0.0f, RoduvArtSkin::IDLE, -6.0f + 14.0f * 0.5f},
        {"follow-through", 0.55f, 0.0f, 0.0f, RoduvArtSkin::THROW, 8.0f * (1.0f - 0.25f)},
        {"settle", 0.9f, 0.0f, 0.0f, RoduvArtSkin::IDLE, 0.0f},
        {"walk", -1.0f, 100.0f, 0.0f, RoduvArtSkin::WALK, 3.5f},
        {"dash", -1.0f, 400.0f, 0.0f, RoduvArtSkin::WALK, 12.0f},
        {"idle", -1.0f, 20.0f, 0.0f, RoduvArtSkin::IDLE, 0.0f},
        {"hurt beats all", 0.55f, 400.0f, 0.1f, RoduvArtSkin::HURT, 0.0f},
        {"a cooldown longer than the weapon's", 3.0f, 0.0f, 0.0f, RoduvArtSkin::IDLE, 0.0f},
    };
    Player* p = nullptr;
    RoduvArtSkin* s = skin_of(p);
    ASSERT_NE(s, nullptr);
    for (const Case& c : cases) {
        const float full = p->attack_cooldown();
        // Progress is the share of the cooldown already gone, so 0.55 leaves 45 % of it. For a
        // share above 1 the cooldown is set to that many times its full length: 3.0 would make the
        // progress 1 - 3 = -2, and the pose must then stay idle.
        p->_cd = c.r < 0.0f ? 0.0f : (c.r > 1.0f ? full * c.r : full * (1.0f - c.r));
        p->velocity = {c.speed, 0.0f};
        p->_burn_flash = c.flash;
        // A pass of zero seconds re-poses her without moving any clock, so each case is seen
        // exactly as set.
        frame(0.0);
        EXPECT_EQ(s->frame(), std::string_view(c.frame)) << c.what;
        EXPECT_NEAR(s->figure()->rotation, c.lean_deg * 3.14159265f / 180.0f, 1e-3f) << c.what;
        EXPECT_TRUE(std::isfinite(s->figure()->position.x) && std::isfinite(s->figure()->position.y))
            << c.what;
    }
}

TEST_F(ArtSkinTest, TheThrowFrameShowsFromHalfToSeventyPercentOfTheJugsAttack) {
    Player* p = nullptr;
    RoduvArtSkin* s = skin_of(p);
    p->_cd = p->attack_cooldown(); // 0.95 s
    std::vector<int> throw_frames;
    // 57 frames of 1/60 s are the full 0.95 s of the jug's cooldown. Half of it is 0.475 s and 70
    // % is 0.665 s, which is where the range of throw frames is expected to start and end, give or
    // take a frame.
    for (int i = 1; i <= 57; ++i) {
        p->_cd = std::max(0.0f, 0.95f - static_cast<float>(i) / 60.0f);
        frame(0.0);
        if (s->frame() == RoduvArtSkin::THROW) throw_frames.push_back(i);
    }
    ASSERT_FALSE(throw_frames.empty());
    EXPECT_NEAR(throw_frames.front() / 60.0f, 0.475f, 1.0f / 60.0f);
    EXPECT_NEAR(throw_frames.back() / 60.0f, 0.665f, 1.0f / 60.0f);
}

TEST_F(ArtSkinTest, ACardTurnNarrowsToNothingAtItsMiddleAndEndsMirrored) {
    Player* p = nullptr;
    RoduvArtSkin* s = skin_of(p);
    p->velocity = {};
    frame();
    EXPECT_FALSE(s->figure()->flip_x) << "the idle picture faces right";
    // Taken before the turn, because the card also grows 6 % taller at its middle.
    const float base_y = s->figure()->scale.y;
    p->_face = -1;
    // A whole turn takes 0.16 s, so this is exactly its middle, where the card is seen edge on and
    // its width is zero.
    frame(0.08);
    EXPECT_NEAR(s->figure()->scale.x, 0.0f, 1e-4f);
    EXPECT_NEAR(s->figure()->scale.y, base_y * 1.06f, 1e-4f);
    p->_face = 1; // asked for during the turn: waits
    frame(0.08);
    // The turn under way ends on the side it was started for; the newer wish is taken up only in
    // the next frame.
    EXPECT_EQ(s->visible_facing(), -1);
    EXPECT_TRUE(s->figure()->flip_x);
    EXPECT_NEAR(std::abs(s->figure()->scale.x), RoduvArtSkin::SCALE, 1e-4f);
    frame(0.04); // now the waiting turn back starts
    EXPECT_LT(s->turn_progress(), 1.0f);

    // A turn started while walking keeps the walk frame's mirror rule when she stops mid-turn.
    frame(0.2);
    // The 0.2 s before this finish the turn back, so she stands facing right when the second part
    // begins.
    p->velocity = {100.0f, 0.0f};
    frame(0.0);
    p->_face = -1;
    // A quarter of the turn, still with the walk picture. The next 0.05 s make it 0.09 of 0.16 s,
    // just past the middle.
    frame(0.04);
    p->velocity = {};
    frame(0.05);
    ASSERT_EQ(s->frame(), std::string_view(RoduvArtSkin::IDLE));
    // Past the middle the card shows her left side; the walk picture faces left, so it stays
    // unmirrored, where the idle picture's own rule would mirror it.
    EXPECT_LT(s->turn_progress(), 1.0f);
    EXPECT_FALSE(s->figure()->flip_x);
}

TEST_F(ArtSkinTest, TheHurtTintFadesWithTheFlash) {
    Player* p = nullptr;
    RoduvArtSkin* s = skin_of(p);
    // Full, half and no flash. At 0.075 s hh is 0.5, so green is 0.64, blue 0.61 and the ink's red
    // 0.575.
    for (const float flash : {0.15f, 0.075f, 0.0f}) {
        p->_burn_flash = flash;
        frame(0.0);
        const float hh = flash / 0.15f;
        EXPECT_NEAR(s->figure()->own_modulate.g, 1.0f - 0.72f * hh, 1e-4f);
        EXPECT_NEAR(s->figure()->own_modulate.b, 1.0f - 0.78f * hh, 1e-4f);
        EXPECT_NEAR(s->ink()->own_modulate.r, 0.3f + 0.55f * hh, 1e-4f);
    }
}

TEST_F(ArtSkinTest, TheBarTheDotAndTheAimLine) {
    struct Case {
        float hp, max_hp;
        float fill; // 0: no fill drawn
    };
    // The full bar is 58 wide: 50 of 100 hp gives 29, and 150 of 100 is held at 58. Zero hp and a
    // maximum of zero both draw no fill, and the latter must not divide by zero.
    const Case cases[] = {
        {50.0f, 100.0f, 29.0f}, {0.0f, 100.0f, 0.0f}, {150.0f, 100.0f, 58.0f}, {50.0f, 0.0f, 0.0f}};
    Player* p = nullptr;
    RoduvArtSkin* s = skin_of(p);
    (void)s;
    for (const Case& c : cases) {
        p->hp = c.hp;
        p->max_hp = c.max_hp;
        frame(0.0);
        int rects = 0;
        float fill = 0.0f;
        for (const auto& cmd : marks()) {
            if (cmd.kind != engine::DrawKind::RECT) continue;
            ++rects;
            // The fill is told from the bar's ground by its strong red; both are plain rectangles.
            if (cmd.color.r > 0.5f) fill = cmd.rect.size.x;
        }
        EXPECT_EQ(rects, c.fill > 0.0f ? 2 : 1) << c.hp << "/" << c.max_hp;
        EXPECT_NEAR(fill, c.fill, 1e-3f);
    }

    // Finds the dot by its exact radius, as other circles may be drawn as well. With no such
    // circle the default colour comes back.
    auto dot_color = [&] {
        for (const auto& cmd : marks())
            if (cmd.kind == engine::DrawKind::CIRCLE && cmd.radius == RoduvArtSkin::DOT_R) return cmd.color;
        return engine::Color{};
    };
    EXPECT_NEAR(dot_color().r, PaintColor::to_display_color(PaintColor::RED).r, 1e-4f);
    p->reset_loadout(false);
    EXPECT_NEAR(dot_color().r, 0.55f, 1e-4f) << "grey while the colour is locked";

    // The line width of 1.5 sets the aim line apart from the drawing's other lines.
    auto aim_lines = [&] {
        std::vector<engine::DrawCommand> out;
        for (const auto& cmd : marks())
            if (cmd.kind == engine::DrawKind::LINE && cmd.width == 1.5f) out.push_back(cmd);
        return out;
    };
    ASSERT_EQ(aim_lines().size(), 1u);
    EXPECT_NEAR((aim_lines()[0].b - aim_lines()[0].a).length(), 38.0f, 0.5f);
    // (310, 290) is about 14 px from her position, well inside the 24 px within which no line is
    // drawn.
    tree.service<engine::Viewport>().set_mouse_position({310.0f, 290.0f});
    EXPECT_TRUE(aim_lines().empty()) << "no aim line with the pointer within 24 px";
}

TEST_F(ArtSkinTest, ActingPassesThroughHerToTheDrawing) {
    Player* p = nullptr;
    RoduvArtSkin* s = skin_of(p);
    p->act("tumble", 0.2f, 1.0f);
    p->emote("heart", 1.0f);
    // 20 frames are a third of a second: the 0.2-s fall is over and held, while the 1-s glyph
    // still shows.
    for (int i = 0; i < 20; ++i)
        frame();
    EXPECT_TRUE(s->stage().lying());
    EXPECT_NEAR(s->figure()->rotation, -1.15f, 1e-3f);
    // A heart is drawn with two circles of radius 4.2 here, so the count shows that the glyph
    // reached the canvas.
    int heart_discs = 0;
    for (const auto& cmd : marks())
        if (cmd.kind == engine::DrawKind::CIRCLE && std::abs(cmd.radius - 4.2f) < 1e-4f) ++heart_discs;
    EXPECT_EQ(heart_discs, 2);
    p->clear_emote();
    frame();
    EXPECT_TRUE(s->stage().lying()) << "clearing the glyph leaves the fall";
    p->emote("ask");
    // Unlike clear_emote, which leaves the body alone, this ends both the held fall and the glyph
    // asked for on the line before.
    p->clear_action();
    frame();
    EXPECT_FALSE(s->stage().lying());
    EXPECT_EQ(s->stage().em_kind, "");
    EXPECT_NEAR(s->figure()->rotation, 0.0f, 1e-3f);
}

TEST_F(ArtSkinTest, AMissingPictureIsReportedOnceAndTheMarksStillDraw) {
    // Set before the heroine exists, since her drawing looks for its pictures once she is in the
    // tree. The log capture has to be in place by then too.
    engine::Resources::global().set_data_root(test_env::build_dir() + "/no-such-data");
    test_support::LogCapture log;
    Player* p = nullptr;
    RoduvArtSkin* s = skin_of(p);
    frame();
    frame();
    // Several frames have passed by now, so an attempt to load in each of them would have logged
    // more than once.
    EXPECT_EQ(log.count_containing("roduv_idle.png"), 1u);
    EXPECT_EQ(s->figure()->texture, nullptr);
    EXPECT_FALSE(marks().empty());
}

} // namespace
} // namespace game
