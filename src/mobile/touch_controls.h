#pragma once
// The on-screen controls' stick state, held for the whole process so the heroine reads it without
// holding the controls' layer: the move stick (a finger on the left half of the screen) and the
// fire pad that doubles as the aim stick. Everything reads zero or false outside touch mode and
// after every pause of the game.
#include "engine/math/vec2.h"

namespace game {

class TouchControls {
public:
    TouchControls() = delete;

    /// True while a finger holds the move stick.
    static bool move_active() { return _move_active; }
    /// The move stick's value, length at most 1; zero while no finger holds it.
    static engine::Vec2 move_vector() { return _move_vector; }
    /// True while a finger holds the fire pad.
    static bool aim_held() { return _aim_held; }
    /// The last aim given on the fire pad, length at most 1; it stays after the finger lifts.
    static engine::Vec2 aim_stick() { return _aim_stick; }

    /// The move stick as the controls read it: a held finger and its value (shortened to length 1).
    static void set_move(bool active, engine::Vec2 value);
    /// The fire pad as the controls read it: a held finger and the aim (shortened to length 1).
    static void set_aim(bool held, engine::Vec2 stick);
    /// Zeroes both vectors and clears both flags (a pause, leaving touch mode, tests).
    static void reset();

private:
    static inline bool _move_active = false;
    static inline engine::Vec2 _move_vector{};
    static inline bool _aim_held = false;
    static inline engine::Vec2 _aim_stick{};
};

} // namespace game
