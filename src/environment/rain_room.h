#pragma once
// Rain over a room: every 0.6 s three drops fall at random points of the room and wash the paint
// round them.
#include <vector>

#include "src/environment/room_medium_node.h"

namespace game {

class RainRoom : public RoomMediumNode {
public:
    static constexpr double TICK = 0.6;
    static constexpr int DROPS = 3;
    static constexpr float DROP_RADIUS = 74.0f;
    static constexpr float DROP_STRENGTH = 0.3f;

    RainRoom();

    /// The last drop points, world px.
    const std::vector<engine::Vec2>& marks() const { return _marks; }
    /// drop timer / TICK, 0..1.
    float drop_phase() const;

    /// Drops now (what the rain does every TICK): new marks, each washed.
    void drop();

    void on_enter() override;
    void fixed_update(double dt) override;

private:
    double _timer = 0.0;
    std::vector<engine::Vec2> _marks;
};

} // namespace game
