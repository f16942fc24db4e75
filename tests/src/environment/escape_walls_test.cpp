// The escape corridor's walls: paper walls burn on red at their sample points and not between
// them, a frozen rose breaks only when run into, a curtain tears as she nears; a broken wall
// lets her through from the next frame; a mirror wall lets her through its open pane only and
// cracks a closed pane she bumps, never more than three cracks drawn.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/canvas.h"
#include "src/core/paint_color.h"
#include "src/environment/escape_mirror_wall.h"
#include "src/environment/escape_obstacle.h"
#include "src/player/paint_bottle.h"
#include "src/visual/escape_mirror_wall_skin.h"
#include "src/visual/escape_obstacle_skin.h"
#include "tests/src/environment/room_fixture.h"

namespace game {
namespace {

using engine::Vec2;

// Paint and heroine offsets in these tests are measured from this point, so a negative x offset
// puts her left of the wall and a positive velocity takes her toward it.
constexpr Vec2 WALL_AT{576.0f, 324.0f};

class EscapeWallTest : public room_test::RoomTest {
protected:
    // Sets the wall's fields before handing it over, so they are in place when it enters the tree.
    // The tree then owns it, and the returned pointer is good only until the wall is freed.
    EscapeObstacle* obstacle(const std::string& kind, float width, bool touch = false) {
        auto o = std::make_unique<EscapeObstacle>();
        o->kind = kind;
        o->width = width;
        o->renderer = engine::Handle<PaintRenderer>(renderer());
        o->chaser = engine::Handle<engine::PlacedNode>(runner);
        o->break_on_touch = touch;
        o->position = WALL_AT;
        return h.add(std::move(o));
    }
    EscapeMirrorWall* mirror() {
        auto m = std::make_unique<EscapeMirrorWall>();
        m->chaser = engine::Handle<engine::PlacedNode>(runner);
        m->position = WALL_AT;
        return h.add(std::move(m));
    }
    // The base set-up must run first, since heroine() adds to the room it prepares. She starts 376
    // px left of the wall, beyond the reach these tests expect of it.
    void SetUp() override {
        RoomTest::SetUp();
        runner = heroine({200.0f, 324.0f});
    }
    test_support::StubEnemy* runner = nullptr;
};

// Each row builds a fresh wall over its own paint and moves her by hand. Heat and ice are compared
// only where the wall stays whole.
TEST_F(EscapeWallTest, PaperWallsBreakHeatAndFreezeByThePaintAndHerApproach) {
    struct Case {
        const char* what;
        const char* kind;
        float width;
        PaintValue paint;
        float amount;
        float paint_dy; // where the paint lies along the wall, from its centre
        float paint_r;
        float her_dx;    // where she stands or runs, from the wall's centre line
        float her_speed; // px/s along x, toward the wall
        bool broken;
        float heat;
        float ice;
    };
    // On the 608-px barrier, red at 243.2 (0.4 of the width) must hit a sample. Red at 60.8 with
    // radius 30 covers 30.8 to 90.8 from the centre and must hit none. An amount of 0.15 brings
    // heat or ice to half, which is too little to break the wall or let a runner break it.
    const Case cases[] = {
        {"barrier, red at a sample", "barrier", 334.4f, PaintColor::RED, 1.0f, 0.0f, 40.0f, -200.0f, 0.0f,
         true, 1.0f, 0.0f},
        {"barrier, red on its last sample", "barrier", 608.0f, PaintColor::RED, 1.0f, 243.2f, 30.0f, -200.0f,
         0.0f, true, 1.0f, 0.0f},
        {"barrier, red between samples", "barrier", 608.0f, PaintColor::RED, 1.0f, 60.8f, 30.0f, -200.0f,
         0.0f, false, 0.0f, 0.0f},
        {"barrier, weak red warms it", "barrier", 334.4f, PaintColor::RED, 0.15f, 0.0f, 40.0f, -200.0f, 0.0f,
         false, 0.5f, 0.0f},
        {"barrier ignores blue", "barrier", 334.4f, PaintColor::BLUE, 1.0f, 0.0f, 40.0f, -30.0f, 200.0f,
         false, 0.0f, 0.0f},
        {"rose burns on red", "rose", 334.4f, PaintColor::RED, 1.0f, 0.0f, 40.0f, -200.0f, 0.0f, true, 1.0f,
         0.0f},
        {"frozen rose, she stands against it", "rose", 334.4f, PaintColor::BLUE, 1.0f, 0.0f, 40.0f, -26.0f,
         0.0f, false, 0.0f, 1.0f},
        {"frozen rose, she runs into it", "rose", 334.4f, PaintColor::BLUE, 1.0f, 0.0f, 40.0f, -40.0f, 150.0f,
         true, 0.0f, 1.0f},
        {"frozen rose, she runs by too far off", "rose", 334.4f, PaintColor::BLUE, 1.0f, 0.0f, 40.0f, -90.0f,
         150.0f, false, 0.0f, 1.0f},
        {"rose, thin blue: no ice, no break", "rose", 334.4f, PaintColor::BLUE, 0.15f, 0.0f, 40.0f, -40.0f,
         150.0f, false, 0.0f, 0.5f},
        {"curtain tears as she nears", "curtain", 425.6f, PaintValue{}, 0.0f, 0.0f, 1.0f, -50.0f, 0.0f, true,
         0.0f, 0.0f},
        {"curtain, she is not near yet", "curtain", 425.6f, PaintValue{}, 0.0f, 0.0f, 1.0f, -60.0f, 0.0f,
         false, 0.0f, 0.0f},
        {"curtain burns on red", "curtain", 425.6f, PaintColor::RED, 1.0f, 0.0f, 40.0f, -200.0f, 0.0f, true,
         1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one renderer, so paint and freeze left by the row before must go first;
        // leftover red at the centre would burn the next wall.
        renderer()->reset();
        renderer()->set_frozen(false);
        if (c.amount > 0.0f) paint(WALL_AT + Vec2{0.0f, c.paint_dy}, c.paint, c.amount, c.paint_r);
        const Vec2 her = WALL_AT + Vec2{c.her_dx, 0.0f};
        // She starts a tenth of a second short of her spot: at 150 px/s and her_dx -40 that is
        // -55.
        runner->set_global_position(her - Vec2{c.her_speed * 0.1f, 0.0f});
        EscapeObstacle* o = obstacle(c.kind, c.width, std::string(c.kind) == "curtain");
        engine::Handle<EscapeObstacle> handle(o);
        // Six frames closing in at her speed, the last one at her spot.
        for (int f = 1; f <= 6; ++f) {
            // Each frame closes a sixth of that gap, so 150 px/s gives 2.5 px a frame: -52.5 after
            // the first and exactly -40 on the sixth. Her velocity field is not set in this test,
            // so her running shows only in these positions.
            runner->set_global_position(her - Vec2{c.her_speed * 0.1f * (1.0f - f / 6.0f), 0.0f});
            h.frames(1);
            if (o->is_broken()) break;
        }
        EXPECT_EQ(o->is_broken(), c.broken);
        if (!c.broken) {
            EXPECT_NEAR(o->heat(), c.heat, 0.05f);
            EXPECT_NEAR(o->ice(), c.ice, 0.05f);
        }
        // Frees the wall and steps once, so the next row does not build its wall over this one.
        o->free_later();
        h.frames(1);
    }
}

TEST_F(EscapeWallTest, ABrokenWallOpensTheWayFromTheNextFrameAndFadesOut) {
    EscapeObstacle* o = obstacle("barrier", 608.0f);
    // The wall frees itself once its strips have faded, after which the raw pointer must not be
    // used; the handle can still be asked whether it is alive.
    engine::Handle<EscapeObstacle> handle(o);
    h.frames(1);
    ASSERT_NE(o->body(), nullptr);
    // Unhindered, 30 frames at 300 px/s would take her 150 px, from 60 px before the wall to 90 px
    // past it, so staying left of the line shows that the body held her.
    runner->set_global_position(WALL_AT - Vec2{60.0f, 0.0f});
    runner->moves = true;
    runner->velocity = {300.0f, 0.0f};
    h.frames(30);
    EXPECT_LT(runner->global_position().x, WALL_AT.x) << "the wall stops her";
    paint(WALL_AT, PaintColor::RED, 1.0f, 40.0f);
    h.frames(1);
    EXPECT_TRUE(o->is_broken());
    EXPECT_EQ(o->body(), nullptr);
    // Velocity is given again so the walk does not depend on what the stop left of it. The 15
    // frames cover 75 px and last 0.25 s, inside the 0.34 s fade, so the handle must still be
    // alive here.
    runner->velocity = {300.0f, 0.0f};
    h.frames(15);
    EXPECT_GT(runner->global_position().x, WALL_AT.x + 20.0f) << "she walks through";
    EXPECT_TRUE(handle.alive());
    h.run_for(0.35);
    EXPECT_FALSE(handle.alive()) << "its strips fade over 0.34 s";
}

// The bottle starts 240 px before the wall and may fly 400. If it passed through, it would end 160
// px beyond, and its 64 px splash could not reach back, so a broken wall means that it hit the
// body. The frame before the throw lets the wall set up that body, and the 60-frame cap keeps a
// miss from looping forever.
TEST_F(EscapeWallTest, ARedBottleThrownAtABarrierBreaksIt) {
    EscapeObstacle* o = obstacle("barrier", 334.4f);
    h.frames(1);
    auto b = PaintBottle::create(tree);
    b->position = WALL_AT - Vec2{240.0f, 0.0f};
    b->direction = {1.0f, 0.0f};
    b->max_distance = 400.0f;
    b->paint_color = PaintColor::RED;
    b->paint_amount = 0.45f;
    b->splash_radius = 64.0f;
    h.add(std::move(b));
    for (int f = 0; f < 60 && !o->is_broken(); ++f)
        h.frames(1);
    EXPECT_TRUE(o->is_broken()) << "it splashes against the wall's body";
}

TEST_F(EscapeWallTest, WallsJoinNoGroupSoNothingThatSweepsGroupsTakesThem) {
    EscapeObstacle* o = obstacle("rose", 608.0f);
    EscapeMirrorWall* m = mirror();
    h.frames(1);
    EXPECT_TRUE(o->groups().empty());
    EXPECT_TRUE(m->groups().empty());
    // The body is a node of its own, so its groups are checked apart from the wall's.
    EXPECT_TRUE(o->body()->groups().empty());
}

// Pane 0 is the open one; its centre lies 202.67 px above the wall's, at y 121.33.
TEST_F(EscapeWallTest, OnlyTheMirrorsOpenPaneLetsHerThrough) {
    EscapeMirrorWall* m = mirror();
    h.frames(1);
    EXPECT_NEAR(m->gap_offset(0), -202.67f, 0.01f);
    EXPECT_NEAR(m->passable_y(), 324.0f - 202.67f, 0.01f);
    struct Case {
        float y;
        bool through;
    };
    for (const Case& c :
         {Case{m->gap_center_y(0), true}, Case{m->gap_center_y(1), false}, Case{m->gap_center_y(2), false}}) {
        // Position and velocity are set anew for each pane because a closed one stops her.
        // Unhindered, 50 frames at 240 px/s cover 200 px, from 80 before the wall to 120 past it.
        runner->set_global_position({WALL_AT.x - 80.0f, c.y});
        runner->moves = true;
        runner->velocity = {240.0f, 0.0f};
        h.frames(50);
        EXPECT_EQ(runner->global_position().x > WALL_AT.x + 20.0f, c.through) << c.y;
    }
    EXPECT_EQ(m->bump_count(0), 0) << "walking through the open pane sets off nothing";
}

// She is placed within reach and left standing, so contact alone counts as a bump and repeats with
// the cooldown. With the first at about 0 s, later ones fall near 0.55, 1.1, 1.65 and 2.2 s, which
// makes five by the last count at about 2.6 s.
TEST_F(EscapeWallTest, AClosedPaneCracksOnEachBumpAfterItsCooldown) {
    EscapeMirrorWall* m = mirror();
    runner->set_global_position({WALL_AT.x - 40.0f, m->gap_center_y(1) + 70.0f});
    h.frames(1);
    EXPECT_EQ(m->bump_count(1), 1);
    h.run_for(0.5);
    EXPECT_EQ(m->bump_count(1), 1) << "within the 0.55-s cooldown";
    h.run_for(0.1);
    EXPECT_EQ(m->bump_count(1), 2);
    h.run_for(2.0);
    EXPECT_GE(m->bump_count(1), 5);
    runner->set_global_position({WALL_AT.x - 70.0f, m->gap_center_y(2)});
    h.run_for(1.0);
    EXPECT_EQ(m->bump_count(2), 0) << "59 px from the centre line is out of reach";

    // Three cracks drawn on the pane bumped five times, none on the others.
    engine::Canvas canvas;
    // The skin is looked up by child name and drawn straight into a local canvas. A wrong name or
    // type gives null, which the assert catches before the draw.
    auto* skin = dynamic_cast<EscapeMirrorWallSkin*>(m->find_child("Skin"));
    ASSERT_NE(skin, nullptr);
    skin->draw(canvas);
    // Counting polylines equals counting cracks only while the skin draws nothing else as a
    // polyline.
    int cracks = 0;
    for (const auto& cmd : canvas.commands())
        if (cmd.kind == engine::DrawKind::POLYLINE) ++cracks;
    EXPECT_EQ(cracks, 3);
}

} // namespace
} // namespace game
