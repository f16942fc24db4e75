#pragma once
// A flooded room: a tide that rises and falls over 7 s keeps the lower part of the room under
// water and washes it every 0.4 s. Dry and ice patches (laid by paper birds) keep the tide off
// the ground they cover until they lapse.
#include <string>
#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vec2.h"
#include "src/environment/room_medium_node.h"
#include "src/paint/room_media_protocol.h"

namespace game {

/// Ground the tide leaves alone for a while: "dry" or "ice" (they differ only in their drawing).
struct FloodPatch {
    engine::Vec2 pos;
    float radius = 0.0f;
    /// Seconds still to live.
    double left = 0.0;
    std::string kind;
};

class FloodRoom : public RoomMediumNode, public FloodRoomMedium {
public:
    static constexpr double TICK = 0.4;
    static constexpr float WASH_RADIUS = 76.0f;
    static constexpr float WASH_STRENGTH = 0.34f;
    static constexpr float CELL_STEP = 84.0f;
    static constexpr float LEVEL_BASE = 0.52f;
    static constexpr float LEVEL_AMP = 0.2f;
    static constexpr double PERIOD = 7.0;
    static constexpr float LEVEL_MIN = 0.12f;
    static constexpr float LEVEL_MAX = 0.88f;
    /// A heroine under the umbrella keeps wash points this near her dry (0.8 × WASH_RADIUS).
    static constexpr float UMBRELLA_R = 0.8f * WASH_RADIUS;
    static constexpr const char* KIND_DRY = "dry";
    static constexpr const char* KIND_ICE = "ice";

    FloodRoom();

    /// The share of the room's height under water, 0.32..0.72 over a tide.
    float level() const;
    /// The bottom strip of the rectangle that stands under water.
    engine::Rect submerged_rect() const override;
    /// Adds a "dry" patch.
    void dry_area(engine::Vec2 point, float radius, double seconds);
    /// Adds an "ice" patch and marks the codex entry "ice".
    void freeze_area(engine::Vec2 point, float radius, double seconds);
    /// The live patches, oldest first.
    const std::vector<FloodPatch>& patches() const { return _patches; }
    double clock() const { return _clock; }
    /// Washes the submerged strip's lattice now (what the tide does every TICK); the number of
    /// points washed.
    int wash_submerged();

    void on_enter() override;
    void fixed_update(double dt) override;

private:
    double _clock = 0.0;
    double _timer = 0.0;
    std::vector<FloodPatch> _patches;
    std::vector<const FloodPatch*> _row_patches; // scratch of wash_submerged
    bool _started = false;
};

} // namespace game
