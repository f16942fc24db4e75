// The sandbox's boss: the file's chapter, F9's entrance at the pointer, the music a dying boss
// asks for once, and the shard ring moved to F12.
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/input/input.h"
#include "engine/render/viewport.h"
#include "src/enemies/cheshire_phantom.h"
#include "src/environment/ceramic_shard.h"
#include "src/main/sandbox.h"
#include "tests/src/player/player_fixture.h"
#include "tests/support/log_capture.h"

namespace game {
namespace {

using engine::Key;
using nlohmann::json;

class SandboxRanged : public player_test::HeroineTest {
protected:
    // Down and up are fed together before the step, so it sees one complete tap.
    void press(Key k) {
        input().feed_event(engine::InputEvent::make_key(k, true));
        input().feed_event(engine::InputEvent::make_key(k, false));
        steps(1);
    }
    // Makes the sandbox the tree's current scene instead of adding it as a plain child, and gives
    // the switch two steps to settle before the pointer is placed. The raw pointer is taken before
    // the move, since `box` is empty afterwards; the tree owns the sandbox from then on.
    Sandbox* open(const char* fields) {
        auto box = std::make_unique<Sandbox>(SandboxConfig::from_json(json::parse(fields)));
        Sandbox* b = box.get();
        tree.switch_scene_to(std::move(box));
        steps(2);
        // The pointer over world (200, 200).
        tree.service<engine::Viewport>().set_mouse_position({640.0f - 376.0f, 360.0f - 124.0f});
        return b;
    }
};

TEST_F(SandboxRanged, TheFilesBossChapterIsReadAndABadOneLogged) {
    test_support::LogCapture log;
    EXPECT_EQ(SandboxConfig::from_json(json::parse(R"({"boss": 3})")).boss, 3);
    // A missing field is normal and quietly gives chapter 1. A value of the wrong type gives 1 as
    // well but is logged, so the three reads together leave a single line about "boss".
    EXPECT_EQ(SandboxConfig::from_json(json::parse(R"({})")).boss, 1);
    EXPECT_EQ(SandboxConfig::from_json(json::parse(R"({"boss": "cook"})")).boss, 1);
    EXPECT_EQ(log.count_containing("boss"), 1u);
}

TEST_F(SandboxRanged, F9BringsTheBossInAndItsDeathPutsTheChaptersTrackBackOnce) {
    test_support::LogCapture log;
    Sandbox* box = open(R"({"boss": 1, "relics": []})");
    ASSERT_EQ(tree.current_scene(), box);
    press(Key::F9);
    const auto bosses = tree.group_members("boss");
    ASSERT_EQ(bosses.size(), 1u);
    auto* boss = dynamic_cast<CheshirePhantom*>(bosses.front());
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->in_intro());
    // At the pointer, kept 180 px inside the room (it has taken one step since).
    EXPECT_NEAR(boss->global_position().x, 200.0f, 1.0f);
    EXPECT_NEAR(boss->global_position().y, 200.0f, 1.0f);
    boss->take_damage(10000.0f);
    // Several steps pass after the death so that a request repeated on each step would show up as
    // more than one line in the log count.
    steps(3);
    EXPECT_TRUE(tree.group_members("boss").empty());
    EXPECT_EQ(log.count_containing("音乐回到 ch1"), 1u);
}

TEST_F(SandboxRanged, F12ThrowsTheShardRing) {
    Sandbox* box = open(R"({"relics": []})");
    press(Key::F12);
    int shards = 0;
    // The shards are children of the sandbox itself, so they are counted there and not under the
    // tree's root.
    for (const auto& c : box->children())
        shards += dynamic_cast<CeramicShard*>(c.get()) ? 1 : 0;
    EXPECT_EQ(shards, 8);
}

} // namespace
} // namespace game
