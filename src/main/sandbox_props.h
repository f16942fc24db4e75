#pragma once
// What a sandbox description adds of props and room media: the room plan's own keys and entry
// shapes (cups, puddles, roses, barriers, bushes, trees, mirrors, corrosion, media) plus `vents`,
// placed in the sandbox's room through the maker the game scene fills its rooms with. Shift+F7
// lays each room medium over the room in turn (rain, wax, mirror, pepper, flood, oven, none).
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/rect.h"
#include "engine/math/vec2.h"
#include "src/game/room_plan.h"

namespace engine {
class Node;
}

namespace game {

/// A wind vent of the sandbox: where it stands, where it blows and how hard.
struct SandboxVent {
    engine::Vec2 pos;
    engine::Vec2 dir{1.0f, 0.0f};
    float force = 210.0f;
    bool operator==(const SandboxVent&) const = default;
};

struct SandboxProps {
    /// The metadata key every node `place` makes carries.
    static constexpr const char* PLACED = "sandbox_placed";

    /// The prop and media lists read (the other lists stay empty).
    RoomPlan plan;
    std::vector<SandboxVent> vents;

    /// Reads the keys from a description's fields; each entry that does not parse is logged once
    /// and skipped, and a medium of an unknown kind likewise.
    static SandboxProps from_json(const nlohmann::json& fields);
    /// Makes everything read under `host` for a room at the origin of `room` size whose inner
    /// walls are `walls`; the vents' air streams stay inside the room; adds the Shift+F7 medium key.
    /// The number of nodes made.
    int place(engine::Node& host, engine::Vec2 room, const std::vector<engine::Rect>& walls) const;
};

} // namespace game
