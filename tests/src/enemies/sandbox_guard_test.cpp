// Card guards in the developer sandbox: the description's guards, F6 at the pointer, and the
// readout of the enemy under the pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/input/input.h"
#include "engine/render/viewport.h"
#include "src/enemies/card_guard.h"
#include "src/main/sandbox.h"
#include "tests/src/player/player_fixture.h"
#include "tests/support/log_capture.h"

namespace game {
namespace {

using engine::Vec2;
using nlohmann::json;

// Keeps the order of the group, which the first test relies on when it takes guards[1] for the
// second guard described. Enemies of other kinds are passed over.
std::vector<CardGuard*> guards_in(engine::SceneTree& tree) {
    std::vector<CardGuard*> out;
    for (engine::Node* n : tree.group_members("enemy"))
        if (auto* g = dynamic_cast<CardGuard*>(n)) out.push_back(g);
    return out;
}

// rfind with position 0 can match at the very start and nowhere else, so this is a prefix test.
bool has_line_starting(const std::vector<std::string>& lines, const std::string& start) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.rfind(start, 0) == 0; });
}

class SandboxGuards : public player_test::HeroineTest {};

TEST_F(SandboxGuards, DescriptionGuardsStandInTheRoomAndBadOnesAreSkipped) {
    test_support::LogCapture log;
    const SandboxConfig c =
        SandboxConfig::from_json(json::parse(R"({"guards": [[900, 160], [1], "x", [5, 300]]})"));
    EXPECT_EQ(log.errors().size(), 2u);
    ASSERT_EQ(c.guards.size(), 2u);
    h.add(std::make_unique<Sandbox>(c));
    steps(2);
    const auto guards = guards_in(tree);
    ASSERT_EQ(guards.size(), 2u);
    for (const CardGuard* g : guards) {
        EXPECT_EQ(g->room_index, 0);
        EXPECT_EQ(g->room_rect.size, Sandbox::ROOM);
    }
    // The one set into the wall is held 34 px inside.
    EXPECT_NEAR(guards[1]->position.x, 34.0f, 1.0f);
}

TEST_F(SandboxGuards, F6SetsAGuardAtThePointerAndTheReadoutShowsIt) {
    Sandbox* box = h.add(std::make_unique<Sandbox>());
    steps(1);
    auto& vp = tree.service<engine::Viewport>();
    // The view's middle (640, 360) shows world (576, 324), so taking off (376, 124) gives (200,
    // 200). A change to the camera or the heroine's start moves this point.
    vp.set_mouse_position({640.0f - 376.0f, 360.0f - 124.0f}); // world (200, 200)
    // Checked before F6 so that the enemy line found later must come from the new guard.
    EXPECT_FALSE(has_line_starting(box->readout(), "敌人"));
    input().feed_event(engine::InputEvent::make_key(engine::Key::F6, true));
    input().feed_event(engine::InputEvent::make_key(engine::Key::F6, false));
    steps(1);
    const auto guards = guards_in(tree);
    ASSERT_EQ(guards.size(), 1u);
    // The guard has already lived through a step, so a little movement is allowed for.
    EXPECT_LT(guards[0]->position.distance_to({200.0f, 200.0f}), 2.0f);
    const auto lines = box->readout();
    EXPECT_TRUE(has_line_starting(lines, "敌人 生命 30.0 / 30"));
    EXPECT_TRUE(has_line_starting(lines, "状态"));
}

} // namespace
} // namespace game
