#pragma once
// A mirror floor: every bottle splash in the room is laid again, at 0.85 of its amount, at the
// point mirrored about the room's vertical centre line. The bottle does the copying; the floor
// only answers where and how much.
#include <optional>

#include "src/environment/room_medium_node.h"
#include "src/paint/room_media_protocol.h"

namespace game {

class MirrorFloor : public RoomMediumNode, public MirrorFloorMedium {
public:
    static constexpr float COPY_RATIO = 0.85f;

    MirrorFloor();

    /// p mirrored about the vertical centre line of the rectangle.
    std::optional<engine::Vec2> mirror_of(engine::Vec2 p) const override;
    std::optional<float> copy_ratio() const override { return COPY_RATIO; }

    void on_enter() override;
};

} // namespace game
