#pragma once
// Makes a room's props and media from its plan entries: the one place that turns a plan kind into
// a node, sets what the plan gives (radius, rotation, angle, extent) and its draw order. The game
// scene and the sandbox both fill rooms through it; each then marks and adds what it is handed.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/math/rect.h"
#include "engine/math/vec2.h"
#include "engine/render/placed_node.h"
#include "src/game/room_plan.h"

namespace game {

/// The prop lists of a room plan, in the order the game scene fills them.
enum class PropList { CUPS, PUDDLES, ROSES, BARRIERS, BUSHES, TREES, MIRRORS, CORROSION };

class RoomContentMaker {
public:
    RoomContentMaker() = delete;

    /// Floor things lie under the bodies: puddles and every medium but rain.
    static constexpr int Z_PUDDLE = -40;
    /// Vents lie just above the puddles.
    static constexpr int Z_GROUND_FX = -35;
    /// The radius spawn points of cups, roses and mirrors are resolved with, px.
    static constexpr float CUP_RESOLVE_R = 22.0f;
    static constexpr float ROSE_RESOLVE_R = 18.0f;
    static constexpr float MIRROR_RESOLVE_R = 24.0f;
    /// A medium's extent is held to this many px on each side, so a bad size cannot stall a frame.
    static constexpr float MAX_EXTENT = 8192.0f;
    /// Radii given by a plan are held to 1..MAX_RADIUS px.
    static constexpr float MAX_RADIUS = 640.0f;

    /// Turns a room point into the point a thing of `radius` is placed at (room coordinates).
    using Resolve = std::function<engine::Vec2(engine::Vec2 local, float radius)>;
    /// Takes a made node; the caller marks it and adds it.
    using Take = std::function<void(std::unique_ptr<engine::PlacedNode>)>;

    /// True for the six medium kinds: "rain", "wax", "mirror", "pepper", "flood", "oven".
    static bool is_medium_kind(std::string_view kind);
    /// A new medium for `entry`, standing at `origin` (the oven at origin + its "pos", or at the
    /// origin without one) with `extent` = `room_size`, drawn at Z_PUDDLE (rain at 0); nullptr for
    /// any other kind. A non-finite point or size is refused (nullptr, one log line).
    static std::unique_ptr<engine::PlacedNode> make_medium(const MediumEntry& entry, engine::Vec2 origin,
                                                           engine::Vec2 room_size);
    /// Makes the props of one list of `plan`, in list order, placed at origin + the point (cups,
    /// roses and mirrors resolved first with `resolve` when given), and hands each to `take`.
    /// Entries with a non-finite point are logged and skipped; radii are held to 1..MAX_RADIUS.
    /// The number made.
    static int make_props(PropList list, const RoomPlan& plan, engine::Vec2 origin, const Resolve& resolve,
                          const Take& take);
    /// A wind vent at world point `at` blowing along `dir` with `force`, its air stream bounded by
    /// `bound` (zero size: none), drawn at Z_GROUND_FX.
    static std::unique_ptr<engine::PlacedNode> make_vent(engine::Vec2 at, engine::Vec2 dir, float force,
                                                         const engine::Rect& bound);
};

} // namespace game
