#include "src/mobile/touch_controls.h"

namespace game {

namespace {
engine::Vec2 at_most_one(engine::Vec2 v) {
    const float len = v.length();
    return len > 1.0f ? v / len : v;
}
} // namespace

void TouchControls::set_move(bool active, engine::Vec2 value) {
    _move_active = active;
    _move_vector = active ? at_most_one(value) : engine::Vec2{};
}

void TouchControls::set_aim(bool held, engine::Vec2 stick) {
    _aim_held = held;
    _aim_stick = at_most_one(stick);
}

void TouchControls::reset() {
    _move_active = false;
    _move_vector = {};
    _aim_held = false;
    _aim_stick = {};
}

} // namespace game
