// The sandbox's product keys played through the real input: the crystal relic, a ring of shards
// at the pointer, and guards of mass 1.6 and 2.6 beside the usual one, which a void hole grown
// from three throws pulls or leaves standing by their mass.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/input/input.h"
#include "engine/render/viewport.h"
#include "src/enemies/card_guard.h"
#include "src/environment/ceramic_shard.h"
#include "src/environment/void_hole.h"
#include "src/game/run_state.h"
#include "src/main/sandbox.h"
#include "tests/src/player/player_fixture.h"

namespace {

using engine::Vec2;
using game::CardGuard;
using game::Sandbox;

class SandboxProductKeys : public player_test::HeroineTest {
protected:
    Sandbox* open() {
        Sandbox* box = h.add(std::make_unique<Sandbox>(game::SandboxConfig::from_json(nlohmann::json::parse("{}"))));
        steps(1);
        return box;
    }
    /// Puts the pointer over world point p (the camera is centred on the room).
    void point_at(Vec2 p) {
        tree.service<engine::Viewport>().set_mouse_position(p + Vec2{640.0f - 576.0f, 360.0f - 324.0f});
    }
    void key(engine::Key k) {
        input().feed_event(engine::InputEvent::make_key(k, true));
        input().feed_event(engine::InputEvent::make_key(k, false));
        steps(1);
    }
    std::vector<CardGuard*> guards() {
        std::vector<CardGuard*> out;
        for (engine::Node* n : tree.group_members("enemy"))
            if (auto* g = dynamic_cast<CardGuard*>(n)) out.push_back(g);
        return out;
    }
    /// A guard set with `light` below a hole grown from three throws and a 2.6 guard mirrored above it
    /// (the heroine stands on the mirror line, so both chase her alike): how much nearer the hole
    /// the light one ends up than the heavy one.
    float pull_gap(engine::Key light) {
        const Vec2 hole{700, 324};
        point_at(hole + Vec2{0, 110});
        key(light);
        point_at(hole + Vec2{0, -110});
        key(engine::Key::F11);
        const std::vector<CardGuard*> g = guards();
        if (g.size() != 2u) return -1.0f;
        for (CardGuard* guard : g)
            guard->dormant = true; // they hold still until the hole forms
        point_at(hole);
        for (engine::Key k : {engine::Key::F1, engine::Key::F2, engine::Key::F3})
            key(k);
        h.run_for(0.3);
        const engine::Node* made = tree.first_in_group("void");
        if (!made) return -1.0f;
        const Vec2 centre = dynamic_cast<const game::VoidHole*>(made)->global_position();
        for (CardGuard* guard : g)
            guard->dormant = false;
        h.run_for(0.6);
        return (g[1]->global_position() - centre).length() - (g[0]->global_position() - centre).length();
    }
};

TEST_F(SandboxProductKeys, CrystalRelicAndARingOfShards) {
    open();
    key(engine::Key::F8);
    EXPECT_TRUE(game::RunState::has("crystal"));
    point_at({300, 200});
    key(engine::Key::F12);
    EXPECT_EQ(tree.group_count("shard"), 8u);
    for (engine::Node* n : tree.group_members("shard")) {
        auto* s = dynamic_cast<game::CeramicShard*>(n);
        ASSERT_NE(s, nullptr);
        EXPECT_LT((s->global_position() - Vec2{300, 200}).length(), 12.0f);
    }
    h.run_for(2.3);
    EXPECT_EQ(tree.group_count("shard"), 0u);
}

TEST_F(SandboxProductKeys, AVoidFromThreeThrowsPullsTheUsualGuard) {
    open();
    EXPECT_GT(pull_gap(engine::Key::F6), 15.0f);
    EXPECT_FLOAT_EQ(guards()[1]->mass(), 2.6f);
}

TEST_F(SandboxProductKeys, AVoidStillPullsAGuardOfMassOnePointSix) {
    open();
    EXPECT_GT(pull_gap(engine::Key::F10), 15.0f);
    EXPECT_FLOAT_EQ(guards()[0]->mass(), 1.6f);
}

} // namespace
