// Colour bottles and relic drops on the floor: who takes them, that they give once, what they
// hand over, and how they are drawn.
#include "src/items/paint_bottle_pickup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/character_body.h"
#include "engine/physics/moving_body.h"
#include "engine/physics/physics_world.h"
#include "engine/render/canvas.h"
#include "engine/render/frame_recorder.h"
#include "src/fx/death_fade.h"
#include "src/items/paint_bottle_pickup_skin.h"
#include "src/items/relic_drop.h"
#include "src/items/relic_drop_skin.h"
#include "tests/src/player/player_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/recorded_frame.h"

namespace game {
namespace {

using engine::Vec2;
using player_test::HeroineTest;

constexpr Vec2 SPOT{400.0f, 300.0f};

// Bottles made here report into `picks`, so a test can tell how often one gave and which index it
// handed over.
class Pickups : public HeroineTest {
protected:
    PaintBottlePickup* bottle(int color, Vec2 at = SPOT) {
        auto b = std::make_unique<PaintBottlePickup>();
        b->color_index = color;
        b->position = at;
        PaintBottlePickup* made = h.add(std::move(b));
        // Connected after the bottle is in the tree, which is early enough: a pick comes in a
        // later step, even when the heroine already stands on the spot.
        made->picked.connect(nullptr, [this](int c) { picks.push_back(c); });
        return made;
    }
    // Any kind not named here falls through to the stranger. "player-group" and "stranger" are the
    // same body but for the group, so when one takes a bottle and the other does not, the group
    // made the difference.
    engine::PhysicsBody* body(const char* kind, Vec2 at) {
        std::unique_ptr<engine::PhysicsBody> b;
        if (std::string(kind) == "enemy") {
            auto e = std::make_unique<engine::CharacterBody>("Enemy");
            e->collision_layer = 4;
            e->add_circle(14.0f);
            b = std::move(e);
        } else if (std::string(kind) == "bottle") {
            auto m = std::make_unique<engine::MovingBody>("Bottle");
            m->collision_layer = 8;
            m->collision_mask = 0;
            m->add_circle(6.0f);
            b = std::move(m);
        } else {
            auto s = std::make_unique<engine::CharacterBody>("Stranger");
            s->collision_layer = 2;
            s->add_circle(12.0f);
            if (std::string(kind) == "player-group") s->join_group("player");
            b = std::move(s);
        }
        b->position = at;
        return h.add(std::move(b));
    }
    std::vector<int> picks;
};

struct Visitor {
    const char* kind;
    bool takes;
};

class Visitors : public Pickups, public ::testing::WithParamInterface<Visitor> {};

// Each visitor starts 60 px to the right, where nothing may happen, and is then moved onto the
// bottle. A taken bottle frees itself, so its fate is read through the handle and not through `b`.
TEST_P(Visitors, OnlyTheHeroineTakesABottle) {
    const Visitor& v = GetParam();
    PaintBottlePickup* b = bottle(1);
    engine::Handle<PaintBottlePickup> kept(b);
    if (std::string(v.kind) == "heroine")
        heroine(SPOT + Vec2{60.0f, 0.0f});
    else
        body(v.kind, SPOT + Vec2{60.0f, 0.0f});
    steps(2);
    EXPECT_TRUE(picks.empty()) << "nothing yet at 60 px";
    // Walk (or fly) it in.
    for (const auto& c : tree.root()->children())
        if (auto* pb = dynamic_cast<engine::PhysicsBody*>(c.get()))
            engine::PhysicsWorld::move_by(*pb, {-60.0f, 0.0f});
    steps(2);
    EXPECT_EQ(picks, v.takes ? std::vector<int>{1} : std::vector<int>{}) << v.kind;
    EXPECT_EQ(kept.alive(), !v.takes) << v.kind;
}

INSTANTIATE_TEST_SUITE_P(Bodies, Visitors,
                         ::testing::Values(Visitor{"heroine", true}, Visitor{"enemy", false},
                                           Visitor{"bottle", false}, Visitor{"stranger", false}));

// Both bodies overlap the bottle from the start, so both can reach it before it is gone. The first
// must close it to the second: picks holds {2}, not {2, 2}.
TEST_F(Pickups, TwoEntriesInOneStepGiveOnce) {
    bottle(2);
    body("player-group", SPOT);
    body("player-group", SPOT + Vec2{4.0f, 0.0f});
    steps(3);
    EXPECT_EQ(picks, std::vector<int>{2});
}

// The heroine gets a step alone first, so she is already standing there when the bottle appears.
// She never crosses its edge from outside, and the overlap by itself must count as taking it.
TEST_F(Pickups, ABottleMadeUnderHerIsTakenAtOnceAndUnlocksItsColour) {
    Player* p = heroine(SPOT);
    p->reset_loadout(false);
    steps(1);
    PaintBottlePickup* b = bottle(2);
    // A second listener beside the fixture's own; both must hear the one pick.
    b->picked.connect(p, [p](int c) { p->unlock_color(c); });
    engine::Handle<PaintBottlePickup> kept(b);
    steps(1);
    EXPECT_EQ(picks, std::vector<int>{2});
    EXPECT_EQ(p->_colors_unlocked, std::vector<int>{2});
    EXPECT_EQ(p->color_index(), 2) << "the first colour she gets is selected";
    EXPECT_FALSE(kept.alive());
    EXPECT_EQ(tree.group_count("player"), 1u);
    // The bottle is gone by now, so the fade has to be a node of its own beside it under the root.
    bool fading = false;
    for (const auto& c : tree.root()->children())
        fading = fading || dynamic_cast<DeathFade*>(c.get()) != nullptr;
    EXPECT_TRUE(fading) << "its picture dissolves where it stood";
}

// The bottle hands over its index unchecked, so listeners do receive the 5. It is unlock_color
// that ignores it, and texture_for that falls back to red, for -1 as well as for 5.
TEST_F(Pickups, AColourOutsideTheThreeDrawsRedAndUnlocksNothing) {
    Player* p = heroine(SPOT);
    p->reset_loadout(false);
    PaintBottlePickup* b = bottle(5);
    b->picked.connect(p, [p](int c) { p->unlock_color(c); });
    steps(2);
    EXPECT_EQ(picks, std::vector<int>{5});
    EXPECT_TRUE(p->_colors_unlocked.empty());
    EXPECT_STREQ(PaintBottlePickupSkin::texture_for(5), PaintBottlePickupSkin::RED_TEX);
    EXPECT_STREQ(PaintBottlePickupSkin::texture_for(-1), PaintBottlePickupSkin::RED_TEX);
    EXPECT_STREQ(PaintBottlePickupSkin::texture_for(1), PaintBottlePickupSkin::YELLOW_TEX);
    EXPECT_STREQ(PaintBottlePickupSkin::texture_for(2), PaintBottlePickupSkin::BLUE_TEX);
}

TEST_F(Pickups, TheBottleStandsOnItsFootAndAMissingPictureLeavesTheShadow) {
    PaintBottlePickup* b = bottle(1, {300.0f, 312.0f}); // foot at 324: perspective 1
    steps(1);
    engine::FrameRecorder rec;
    test_support::record(tree, rec);
    auto cmds = test_support::commands_of(rec, "PaintBottlePickupSkin");
    ASSERT_EQ(cmds.size(), 2u) << "shadow and bottle";
    // The rectangle is relative to the skin: centred on x = 0, with its lower edge at 0 plus the
    // bob for the bottle's present age.
    const engine::Rect r = cmds[1]->rect;
    EXPECT_FLOAT_EQ(r.size.y, PaintBottlePickupSkin::TARGET_H);
    EXPECT_NEAR(r.position.x + r.size.x * 0.5f, 0.0f, 1e-4f);
    EXPECT_NEAR(r.end().y, PaintBottlePickupSkin::bob_at(b->age()), 1e-4f);

    const SkinSnapshot snap = b->skin()->snapshot();
    ASSERT_FALSE(snap.empty());
    EXPECT_FLOAT_EQ(snap.h, PaintBottlePickupSkin::TARGET_H);
    // The source size is the whole texture in its own pixels, while h is the height drawn on
    // screen.
    EXPECT_FLOAT_EQ(snap.src_x, static_cast<float>(snap.tex->width()));
    EXPECT_FLOAT_EQ(snap.src_y, static_cast<float>(snap.tex->height()));
    EXPECT_EQ(snap.anchor, SkinAnchor::FOOT);

    test_support::LogCapture log;
    const std::filesystem::path empty = std::filesystem::path(test_env::output_path("no-data"));
    std::filesystem::create_directories(empty);
    // An empty data folder leaves no picture to load. No step runs before the second recording, so
    // the change of root must show at the very next draw and the earlier texture must not linger.
    engine::Resources::global().set_data_root(empty.string());
    engine::FrameRecorder bare;
    test_support::record(tree, bare);
    EXPECT_EQ(test_support::commands_of(bare, "PaintBottlePickupSkin").size(), 1u) << "only the shadow";
    EXPECT_TRUE(b->skin()->snapshot().empty());
}

// --- the relic drop -----------------------------------------------------------------------------

struct DropCase {
    const char* kind;
    // A page-only relic gives its power without being entered in RunState, so `granted` is false
    // for it though the heroine does get something.
    bool page_only;
    bool granted;
    // Each of these must be found in the log exactly once, so a drop that gave twice would fail
    // here.
    std::vector<const char*> lines;
};

class Drops : public Pickups, public ::testing::WithParamInterface<DropCase> {};

// The drop is made right under the heroine and frees itself when taken, hence the handle.
TEST_P(Drops, TheHeroineGetsTheRelicOrThePagePower) {
    const DropCase& c = GetParam();
    test_support::LogCapture log;
    Player* p = heroine(SPOT);
    auto d = std::make_unique<RelicDrop>();
    d->kind = c.kind;
    d->page_only = c.page_only;
    d->position = SPOT;
    engine::Handle<RelicDrop> kept(h.add(std::move(d)));
    steps(2);
    EXPECT_FALSE(kept.alive());
    EXPECT_EQ(RunState::has(c.kind), c.granted) << c.kind;
    for (const char* line : c.lines)
        EXPECT_EQ(log.count_containing(line), 1u) << line;
    // The apron's effect sits on the player herself and must be on even though RunState does not
    // have the relic.
    EXPECT_EQ(p->_relic_apron, std::string(c.kind) == "apron");
}

// One row for each outcome: drip is granted and logs both activation and pick-up; the apron is
// page-only and logs its page power instead; an unknown kind is still taken and logged under its
// raw name, but grants nothing.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Drops,
    ::testing::Values(DropCase{"drip", false, true, {"[遗物] 墨塔拉滴漏 已激活", "[遗物] 墨塔拉滴漏 被拾取"}},
                      DropCase{"apron",
                               true,
                               false,
                               {"[页内] 公爵夫人的围裙 生效（翻页后消失）", "[遗物] 公爵夫人的围裙 被拾取"}},
                      DropCase{"mystery", false, false, {"[遗物] mystery 被拾取"}}));

TEST_F(Pickups, RelicDropTintsByKind) {
    struct Row {
        const char* kind;
        engine::Color tint;
    };
    // "ember" has no tint of its own and gets the drip's. The drops never enter a tree, as the
    // tint needs only the kind.
    const Row rows[] = {{"drip", RelicDrop::TINT_DRIP},
                        {"tension", RelicDrop::TINT_TENSION},
                        {"overflow", RelicDrop::TINT_OVERFLOW},
                        {"ember", RelicDrop::TINT_DRIP}};
    for (const Row& r : rows) {
        RelicDrop d;
        d.kind = r.kind;
        EXPECT_EQ(d.tint(), r.tint) << r.kind;
    }
}

} // namespace
} // namespace game
