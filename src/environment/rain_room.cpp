/*
 * Adds up fixed steps until TICK, then has drop() replace the marks and wash the paint at each new
 * one.
 */
#include "src/environment/rain_room.h"

#include <algorithm>
#include <memory>

#include "engine/core/rng.h"
#include "src/paint/paint_renderer.h"
#include "src/visual/rain_room_skin.h"

namespace game {

RainRoom::RainRoom() : RoomMediumNode("RainRoom", "rain_room") {}

float RainRoom::drop_phase() const {
    return std::clamp(static_cast<float>(_timer / TICK), 0.0f, 1.0f);
}

void RainRoom::on_enter() {
    RoomMediumNode::on_enter();
    if (!find_child("RainRoomSkin")) add_child(std::make_unique<RainRoomSkin>());
}

void RainRoom::fixed_update(double dt) {
    _timer += dt;
    if (_timer < TICK) return;
    // Starting again from zero gives at most one drop() a step, however long dt was.
    _timer = 0.0;
    drop();
}

void RainRoom::drop() {
    _marks.clear();
    const engine::Rect r = room_rect();
    engine::Rng& rng = engine::Rng::global();
    PaintRenderer* paint = renderer();
    for (int i = 0; i < DROPS; ++i) {
        // Each drop takes two values from the shared generator, x first. In a room at x 100 and
        // 1152 wide, 0.25 lands at 388.
        const float x = r.position.x + rng.uniform() * r.size.x;
        const float y = r.position.y + rng.uniform() * r.size.y;
        _marks.push_back({x, y});
        if (paint) paint->wash({x, y}, DROP_RADIUS, DROP_STRENGTH);
    }
}

} // namespace game
