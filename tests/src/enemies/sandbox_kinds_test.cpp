// Every kind in the developer sandbox: the description's plan keys spawn their kinds, Shift+F6 moves F6 on to the next kind, and the readout
// names the kind under the pointer with its own state.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/input/input.h"
#include "engine/render/viewport.h"
#include "src/enemies/enemy_base.h"
#include "src/enemies/enemy_kinds.h"
#include "src/enemies/nursery_baby.h"
#include "src/main/sandbox.h"
#include "tests/src/player/player_fixture.h"
#include "tests/support/log_capture.h"

namespace game {
namespace {

using engine::Key;
using nlohmann::json;

class SandboxKinds : public player_test::HeroineTest {
protected:
    // Key down and key up are both fed before the step, so one step sees a whole tap. Shift must
    // stay down until that step has handled the key, or the tap would count as plain F6 and set an
    // enemy instead of choosing a kind; the second step takes in its release.
    void press(Key k, bool shift = false) {
        if (shift) input().feed_event(engine::InputEvent::make_key(Key::LEFT_SHIFT, true));
        input().feed_event(engine::InputEvent::make_key(k, true));
        input().feed_event(engine::InputEvent::make_key(k, false));
        steps(1);
        if (shift) input().feed_event(engine::InputEvent::make_key(Key::LEFT_SHIFT, false));
        steps(1);
    }
};

TEST_F(SandboxKinds, PlanKeysSpawnEveryBuiltKind) {
    test_support::LogCapture log;
    // Ten keys, each with one position except "nutcrackers" with two, which gives the eleven
    // enemies counted below. The second nutcracker shows that a key's whole list is spawned, not
    // just its first entry.
    const SandboxConfig c = SandboxConfig::from_json(json::parse(R"({
        "piglets": [[300, 300]], "painters": [[400, 300]], "twins": [[500, 300]],
        "servants": [[600, 300]], "candles": [[700, 300]], "pawns": [[800, 300]],
        "babies": [[300, 450]], "birds": [[400, 450]],
        "nutcrackers": [[500, 450], [520, 450]], "ladles": [[600, 450]]})"));
    h.add(std::make_unique<Sandbox>(c));
    steps(2);
    for (engine::Node* n : tree.group_members("enemy")) {
        auto* e = dynamic_cast<EnemyBase*>(n);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->room_index, 0);
    }
    EXPECT_EQ(tree.group_members("enemy").size(), 11u);
    // This message reports a kind that cannot be built yet, so none may appear for the keys above.
    EXPECT_EQ(log.count_containing("还没有这种敌人"), 0u);
}

TEST_F(SandboxKinds, ShiftF6ChoosesTheKindF6Sets) {
    Sandbox* box = h.add(std::make_unique<Sandbox>());
    steps(1);
    auto& vp = tree.service<engine::Viewport>();
    vp.set_mouse_position({640.0f - 376.0f, 360.0f - 124.0f}); // world (200, 200)
    EXPECT_EQ(box->f6_kind(), "guards");
    // Round the eleven kinds once.
    std::vector<std::string> seen;
    // Eleven kinds are the ten plan keys of the test above plus "guards". Starting from "guards",
    // the eleventh press must come back to it; a kind added to the round changes this count.
    for (int i = 0; i < 11; ++i) {
        press(Key::F6, true);
        seen.emplace_back(box->f6_kind());
    }
    EXPECT_EQ(seen.back(), "guards");
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "nutcrackers"), 1);
    while (box->f6_kind() != "babies")
        press(Key::F6, true);
    EXPECT_TRUE(tree.group_members("enemy").empty()) << "Shift+F6 only chooses";
    // Without Shift the same key sets the chosen kind at the pointer, which is why the group goes
    // from empty to exactly one baby.
    press(Key::F6);
    ASSERT_EQ(tree.group_members("enemy").size(), 1u);
    EXPECT_NE(dynamic_cast<NurseryBaby*>(tree.group_members("enemy").front()), nullptr);
    // The pointer has not moved since F6, so the readout describes the baby just set there,
    // including the mood line that belongs to its kind.
    const auto lines = box->readout();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("心情 calm") != std::string::npos; }));
}

} // namespace
} // namespace game
