#pragma once
// What two room media answer besides their rectangle (`RoomMedium`): a mirror floor copies a
// splash to its mirrored point, and a flood room tells where the water stands. Splashes and the
// heroine find them with `PaintUtil::medium_at` and a capability check.
#include <optional>

#include "engine/math/rect.h"
#include "engine/math/vec2.h"

namespace game {

/// A floor that mirrors paint thrown onto it.
class MirrorFloorMedium {
public:
    virtual ~MirrorFloorMedium() = default;
    /// The mirrored world point of `p`, or nothing when `p` has no mirror image.
    virtual std::optional<engine::Vec2> mirror_of(engine::Vec2 p) const = 0;
    /// The share of a splash's amount the copy gets; nothing means the whole amount.
    virtual std::optional<float> copy_ratio() const { return std::nullopt; }
};

/// A room under water.
class FloodRoomMedium {
public:
    virtual ~FloodRoomMedium() = default;
    /// The world rectangle that stands under water, px.
    virtual engine::Rect submerged_rect() const = 0;
};

} // namespace game
