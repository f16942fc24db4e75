#pragma once
// What a flooded room lets a body do to its water: keep it off a disc for a while, or freeze a
// disc of it. The flood room answers both; a paper bird finds it as the room medium of the group
// `flood_room` under itself and calls them after a capability check.
#include "engine/math/vec2.h"

namespace game {

class FloodAreas {
public:
    virtual ~FloodAreas() = default;
    /// No water within `radius` px of `at` for `duration` s from now (a later call may extend it).
    virtual void dry_area(engine::Vec2 at, float radius, double duration) = 0;
    /// The water within `radius` px of `at` is ice for `duration` s from now; marks the codex
    /// entry "ice".
    virtual void freeze_area(engine::Vec2 at, float radius, double duration) = 0;
};

} // namespace game
