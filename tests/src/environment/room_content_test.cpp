// The game scene fills a room's props and media from its plan: each list's kind, placed and
// resolved as the plan says and marked as the room's content; the tea garden's vents stand in
// chapter 1's second room and come back once, not twice, after the room is reset.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/handle.h"

#include "src/environment/corrosion_patch.h"
#include "src/environment/oven_stove.h"
#include "src/environment/paper_barrier.h"
#include "src/environment/room_medium_node.h"
#include "src/environment/silver_mirror.h"
#include "src/environment/teacup.h"
#include "src/environment/water_puddle.h"
#include "src/environment/white_rose.h"
#include "src/environment/wind_vent.h"
#include "src/game/page_plan.h"
#include "tests/src/main/main_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using engine::Vec2;
using game::Main;
using game::RoomPlan;

class RoomContent : public main_test::MainTest {
protected:
    // The override is a static member, so it is set before the scene loads and reads it. The
    // vector holds one plan per room, and the second entry fills room 1.
    Main* load_chapter(int c, std::vector<RoomPlan> plans) {
        Main::plans_override = std::move(plans);
        return load([c] {
            game::PagePlan::chapter = c;
            game::PagePlan::page = game::PagePlan::chapter_first_page(c);
        });
    }
    template <class T> std::vector<T*> all() {
        std::vector<T*> out;
        // Looks at the scene's direct children and skips those already being freed, so a count
        // taken after a reset does not include nodes on their way out.
        for (const auto& c : main_node->children())
            if (auto* t = dynamic_cast<T*>(c.get()); t && !t->is_freeing()) out.push_back(t);
        return out;
    }
};

TEST_F(RoomContent, EachPropListPlacesItsKindResolvedOrExactlyAndMarksIt) {
    RoomPlan plan;
    plan.walls = {engine::Rect::from_xywh(300, 120, 20, 200)};
    // The cup in the top-left corner and the mirror in the bottom-right one must both be drawn
    // inwards, to (42, 42) and (1108, 604), the latter 44 px from each edge.
    plan.cups = {{0, 0}};
    plan.roses = {{305, 200}}; // against the inner wall: moved out of it, to its left
    plan.mirrors = {{{1152, 648}, 1.2f}};
    plan.puddles = {{{10, 10}, 90.0f}};
    plan.barriers = {{{600, 300}, 0.5f}};
    plan.corrosion = {{{900, 500}, 70.0f}};
    plan.bushes = {{5, 5}};
    plan.trees = {{700, 600}};
    plan.media = {{"flood", std::nullopt}, {"oven", Vec2{576, 480}}};
    // The filled plan stands between two empty ones, so content placed in the wrong room would
    // show up at the wrong offset.
    Main* m = load_chapter(3, {RoomPlan{}, plan, RoomPlan{}});
    const Vec2 o{1280, 0};

    ASSERT_EQ(all<game::Teacup>().size(), 1u);
    EXPECT_EQ(all<game::Teacup>()[0]->global_position(), o + Vec2(42, 42));
    ASSERT_EQ(all<game::WhiteRose>().size(), 1u);
    // The wall spans x 300 to 320 and the rose was asked for at 305, inside it. Its left face is
    // the nearer one, and the rose ends 19 px clear of it at 281.
    EXPECT_EQ(all<game::WhiteRose>()[0]->global_position(), o + Vec2(281, 200));
    ASSERT_EQ(all<game::SilverMirror>().size(), 1u);
    EXPECT_EQ(all<game::SilverMirror>()[0]->global_position(), o + Vec2(1108, 604));
    EXPECT_FLOAT_EQ(all<game::SilverMirror>()[0]->reflect_angle, 1.2f);
    ASSERT_EQ(all<game::WaterPuddle>().size(), 1u);
    EXPECT_EQ(all<game::WaterPuddle>()[0]->global_position(), o + Vec2(10, 10)) << "placed exactly";
    EXPECT_FLOAT_EQ(all<game::WaterPuddle>()[0]->radius, 90.0f);
    EXPECT_EQ(all<game::WaterPuddle>()[0]->draw_order, Main::Z_PUDDLE);
    // The scene also keeps its own list of puddles, which must agree with the nodes in the tree.
    EXPECT_EQ(m->_puddles.size(), 1u);
    ASSERT_EQ(all<game::PaperBarrier>().size(), 1u);
    EXPECT_FLOAT_EQ(all<game::PaperBarrier>()[0]->rotation, 0.5f);
    ASSERT_EQ(all<game::CorrosionPatch>().size(), 1u);
    EXPECT_FLOAT_EQ(all<game::CorrosionPatch>()[0]->patch_radius(), 70.0f);

    for (engine::Node* n : tree.group_members("room_media")) {
        // The room number ties a node to the room it was made for, and here that is the second
        // room, index 1.
        EXPECT_EQ(n->meta_get("room").as_int(), 1);
        EXPECT_TRUE(n->in_group("room_content"));
    }
    ASSERT_EQ(all<game::OvenStove>().size(), 1u);
    EXPECT_EQ(all<game::OvenStove>()[0]->global_position(), Vec2(1856, 480));
    // The flood alone counts here, since the oven is placed as a point and not as a medium
    // spanning the room.
    ASSERT_EQ(all<game::RoomMediumNode>().size(), 1u);
    EXPECT_EQ(all<game::RoomMediumNode>()[0]->room_rect(), (engine::Rect{o, Main::ROOM}));
    for (engine::Node* n : tree.group_members("room_content"))
        EXPECT_EQ(n->meta_get("room").as_int(), 1);
    EXPECT_EQ(tree.group_count("vent"), 0u) << "no tea garden outside chapter 1";
}

TEST_F(RoomContent, TheTeaGardensTwoVentsComeBackOnceAfterARoomReset) {
    // The plans are empty, so the vents come from the chapter and not from a plan.
    Main* m = load_chapter(1, {RoomPlan{}, RoomPlan{}, RoomPlan{}});
    std::vector<game::WindVent*> vents = all<game::WindVent>();
    ASSERT_EQ(vents.size(), 2u);
    const Vec2 o{1280, 0};
    EXPECT_EQ(vents[0]->global_position(), o + Vec2(34, 200));
    EXPECT_EQ(vents[0]->dir, Vec2(1, 0));
    // The second vent mirrors the first through the room's centre: 1152 - 34 is 1118 and 648 - 200
    // is 448. The two blow towards each other.
    EXPECT_EQ(vents[1]->global_position(), o + Vec2(1118, 448));
    EXPECT_EQ(vents[1]->dir, Vec2(-1, 0));
    EXPECT_EQ(vents[1]->room_rect, (engine::Rect{o, Main::ROOM}));
    EXPECT_FALSE(vents[0]->in_group("room_content"));
    // Taken before the reset, because a handle reads as null once its vent is freed while a plain
    // pointer would dangle.
    const engine::Handle<game::WindVent> old(vents[0]);
    // Sets the current room directly instead of walking there, since the reset acts on this index.
    m->_room = 1;
    m->_reset_current_room();
    h.frames(2);
    EXPECT_FALSE(old.get()) << "freed with the room's products";
    // Four would mean the old pair stayed, and none would mean the reset did not build them again.
    EXPECT_EQ(all<game::WindVent>().size(), 2u);
}

} // namespace
