// Second-order reactions: the floor tests, the scanner's round of products, the flashover and
// the sugar-glass burst.
#include "src/game/second_order.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "src/enemies/caramel_bomb.h"
#include "src/fx/camera_fx.h"
#include "src/paint/paint_renderer.h"
#include "tests/src/environment/product_fixture.h"

namespace product_test {
namespace {

using game::PaintValue;
using game::SecondOrder;

// SetUp order matters here: the base fixture has to run first, since it builds the tree that
// renderer() and h draw on. The CARAMEL maker is set to null, and the renderer is paused before a
// test writes any paint.
class SecondOrderTest : public ProductTest {
protected:
    void SetUp() override {
        ProductTest::SetUp();
        game::ProductFactory::install(game::ProductKind::CARAMEL, nullptr);
        r = renderer();
        r->set_paused(true);
    }
    // Writes straight into the cells, so values above 1 arrive unclamped. With every cell alike, a
    // test may sample the floor anywhere.
    void paint_all(PaintValue v) {
        for (auto& c : r->grid()->cells)
            c = v;
    }
    // `ready` is how many times the stub will still agree to react: 1 lets it react once and then
    // refuse, 0 refuses from the start. The tree owns the product; the pointer returned is only
    // for looking at it.
    StubProduct* product(const char* name, const char* signature, int ready, engine::Node* parent = nullptr) {
        auto p = std::make_unique<StubProduct>(name, &j, signature);
        p->ready = ready;
        return h.add(std::move(p), parent);
    }
    game::PaintRenderer* r = nullptr;
};

TEST_F(SecondOrderTest, FloorTestsAtTheirEdges) {
    struct Case {
        PaintValue v;
        bool flame, chilled;
    };
    // Taken together the rows fix the limits: flame needs red of at least 0.55 and a lead of 0.15
    // over blue, chill needs blue of at least 0.45. Red 0.56 over blue 0.4 leads by 0.16 and
    // burns; 0.6 over 0.5 leads by 0.1 and does not. In the last row, clamping both to 1 would
    // wipe out the lead of 0.2 and lose the flame.
    const Case cases[] = {
        {{0.6f, 0.0f, 0.5f}, false, true}, // red must lead blue by 0.15
        {{0.56f, 0.0f, 0.4f}, true, false}, {{0.54f, 0.0f, 0.0f}, false, false},
        {{0.55f, 0.0f, 0.0f}, true, false}, {{0.0f, 0.0f, 0.46f}, false, true},
        {{0.0f, 0.0f, 0.45f}, false, true}, {{0.0f, 0.0f, 0.44f}, false, false},
        {{1.8f, 0.0f, 1.6f}, true, true}, // held paint above 1 is read as it stands
    };
    const engine::Vec2 p{200.0f, 200.0f};
    for (const Case& c : cases) {
        paint_all(c.v);
        const std::string what = fmt("red %.2f blue %.2f", c.v.red, c.v.blue);
        EXPECT_EQ(SecondOrder::is_open_flame(r, p), c.flame) << what;
        EXPECT_EQ(SecondOrder::is_chilled(r, p), c.chilled) << what;
        // With no renderer there is no floor to read, and both tests answer no.
        EXPECT_FALSE(SecondOrder::is_open_flame(nullptr, p)) << what;
        EXPECT_FALSE(SecondOrder::is_chilled(nullptr, p)) << what;
    }
}

// Three clocks are at work: run_for brings the time to 0.2 s, then 0.3 s, then 0.55 s, so the
// checks fall before the first scan, after it, and after the second. In the first scan spent
// refuses, then fog, bomb and vine react and use up the round, so late is not reached. In the
// second the earlier four refuse and late gets its turn.
TEST_F(SecondOrderTest, EachScanAsksInTreeOrderAndStopsAfterThreeReactions) {
    auto* scanner = h.add(std::make_unique<SecondOrder>());
    EXPECT_EQ(scanner->name(), "SecondOrder");
    // Group membership alone does not make a product, so the scanner has to pass over this node.
    h.spawn<engine::Node>("not a product")->join_group("product");
    StubProduct* hole = product("hole", "inert", 1);
    StubProduct* spent = product("spent", "aerosol", 0); // already reacted: false, not counted
    auto* room = h.spawn<engine::PlacedNode>("OtherRoom");
    // Nested under a room, yet asked between spent and bomb: the order goes down into children,
    // not across the top level first.
    StubProduct* fog = product("fog", "aerosol", 1, room);
    StubProduct* bomb = product("bomb", "sugar", 1);
    StubProduct* vine = product("vine", "wood", 1);
    StubProduct* late = product("late", "sugar", 1);
    StubProduct* stranger = product("stranger", "salt", 1);

    h.run_for(0.2);
    EXPECT_TRUE(fog->asked.empty()) << "the first scan comes at 0.25 s";
    h.run_for(0.1);
    EXPECT_TRUE(hole->asked.empty()) << "void holes are never asked";
    EXPECT_EQ(spent->asked, (std::vector<std::string>{"flashover"}));
    EXPECT_EQ(fog->asked, (std::vector<std::string>{"flashover"}));
    EXPECT_EQ(bomb->asked, (std::vector<std::string>{"sugar_glass"}));
    EXPECT_EQ(vine->asked, (std::vector<std::string>{"drunk"}));
    EXPECT_TRUE(late->asked.empty()) << "three have reacted: the rest wait";

    h.run_for(0.25);
    EXPECT_EQ(late->asked, (std::vector<std::string>{"sugar_glass"}));
    EXPECT_EQ(fog->asked.size(), 2u) << "asked again, answering no";
    // This scan had reactions to spare, so stranger was passed over for its signature: salt has no
    // reaction to be asked for.
    EXPECT_TRUE(stranger->asked.empty());
    EXPECT_TRUE(hole->asked.empty());
    EXPECT_EQ(scanner->scan(), 0) << "nothing left to react";
}

TEST_F(SecondOrderTest, ABombOnChilledFloorTurnsToSugarGlassAtAScan) {
    paint_all({0.8f, 0.8f, 0.5f});
    h.add(std::make_unique<SecondOrder>());
    auto b = std::make_unique<game::CaramelBomb>();
    b->tune(0.0f, 0.5f);
    b->position = {300.0f, 300.0f};
    game::CaramelBomb* bomb = h.add(std::move(b));
    h.run_for(0.2);
    EXPECT_FALSE(bomb->is_brittle());
    h.run_for(0.1);
    EXPECT_TRUE(bomb->is_brittle());
    EXPECT_EQ(plays_of("crack"), 1);
}

// The reach is 1.35 times the fog's radius, 96 * 1.35 = 129.6, and the edge counts as inside: rim
// stands right on it and is hit, past is 0.1 px beyond and is not.
TEST_F(SecondOrderTest, AFlashoverReachesEnemiesWithinItsRangeAndPaintsItRed) {
    const engine::Vec2 at{500.0f, 300.0f};
    StubProduct* fog = product("fog", "aerosol", 0);
    fog->position = at;
    fog->radius = 96.0f; // reach 129.6
    FakeBody* rim = body(at + engine::Vec2{0.0f, -129.6f});
    FakeBody* past = body(at + engine::Vec2{129.7f, 0.0f});
    FakeBody* centre = body(at);
    FakeBody* heroine = body(at + engine::Vec2{20.0f, 0.0f}, "player");

    SecondOrder::flashover(*fog);

    EXPECT_EQ(rim->damage, 22.0f);
    EXPECT_NEAR(rim->knockback.x, 0.0f, 1e-3f);
    // The push points from the fog's centre to the body, here straight up, with a fixed strength
    // of 700 even at the rim.
    EXPECT_NEAR(rim->knockback.y, -700.0f, 1e-2f);
    EXPECT_EQ(past->hits, 0);
    EXPECT_EQ(centre->damage, 22.0f);
    // A body on the very centre gives no direction to push in, so it takes the damage and stays
    // put.
    EXPECT_EQ(centre->pushes, 0);
    EXPECT_EQ(heroine->hits + heroine->pushes, 0);
    // 110 px lies outside the fog's own radius of 96 but inside the reach, which shows that the
    // paint follows the reach.
    EXPECT_GT(r->sample(at + engine::Vec2{110.0f, 0.0f}).red, 0.0f) << "red as wide as the reach";
    EXPECT_EQ(r->sample(at + engine::Vec2{150.0f, 0.0f}).red, 0.0f);
    EXPECT_GE(r->sample(at).red, 0.99f);
    EXPECT_EQ(plays_of("explode"), 1);
    EXPECT_EQ(game::CameraFx::take(), 5.0f);
    EXPECT_TRUE(log.contains("[二阶] 闪燃 @ (500, 300) 半径 130"));
    EXPECT_TRUE(fog->is_freeing());

    // Something that is no fog does not flash over.
    auto* plain = h.spawn<engine::PlacedNode>("plain");
    SecondOrder::flashover(*plain);
    EXPECT_FALSE(plain->is_freeing());
    EXPECT_EQ(plays_of("explode"), 1);
}

// The bomb's position is local to the room, so its shards must start at the global point: (100,
// 50) + (200, 150.5) = (300, 200.5). They become children of the room, not of the bomb, and must
// be in the tree before they are launched.
TEST_F(SecondOrderTest, SugarGlassThrowsSevenShardsRoundTheBombIntoItsParent) {
    stub_shards();
    auto* room = h.spawn<engine::PlacedNode>("Room");
    room->position = {100.0f, 50.0f};
    auto* bomb = h.add(std::make_unique<engine::PlacedNode>("Bomb"), room);
    bomb->position = {200.0f, 150.5f};
    SecondOrder::sugar_glass_shards(*bomb);

    ASSERT_EQ(shards.size(), 7u);
    for (std::size_t i = 0; i < shards.size(); ++i) {
        const StubShard* s = shards[i];
        EXPECT_EQ(s->get_parent(), room) << i;
        EXPECT_TRUE(s->in_tree_at_launch) << i;
        EXPECT_EQ(s->at, (engine::Vec2{300.0f, 200.5f})) << i;
        // Even spacing is 2π/7, about 0.898 rad, so shard 2 is due at about 1.795. Each may stray
        // by 0.2 either way, too little for neighbours to change places; the extra 1e-5 allows for
        // float rounding.
        const float even = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 7.0f;
        EXPECT_LE(std::fabs(s->angle - even), 0.2f + 1e-5f) << i;
        EXPECT_EQ(s->speed, 260.0f);
        EXPECT_EQ(s->damage, 7.0f);
        EXPECT_FLOAT_EQ(s->tint.r, 0.96f);
        EXPECT_FLOAT_EQ(s->tint.g, 0.74f);
        EXPECT_FLOAT_EQ(s->tint.b, 0.3f);
    }
    // Equality here would mean that shards 0 and 1 had been given the same turn.
    EXPECT_NE(shards[0]->angle, shards[1]->angle - 2.0f * std::numbers::pi_v<float> / 7.0f)
        << "each turned at random";
    EXPECT_TRUE(log.contains("[二阶] 糖玻璃碎裂 @ (300, 200) 溅出 7 片"));

    // No parent, no burst; no shard maker, no shards and no word of a burst.
    engine::PlacedNode orphan("Orphan");
    SecondOrder::sugar_glass_shards(orphan);
    EXPECT_EQ(shards.size(), 7u);
    game::ProductFactory::install(game::ProductKind::SHARD, nullptr);
    log.clear();
    SecondOrder::sugar_glass_shards(*bomb);
    // The bomb and the seven shards of the first burst: nothing was added.
    EXPECT_EQ(room->child_count(), 8u);
    EXPECT_FALSE(log.contains("[二阶]"));
}

} // namespace
} // namespace product_test
