#pragma once
// The game clock: one process-wide time that the scene tree advances by each frame's delta,
// so frame logic, the physics accumulator and time readings agree even in hand-stepped runs.
#include <cstdint>

namespace engine {

class Clock {
public:
    /// Game time in whole milliseconds since start (or the last reset); monotonic.
    static std::int64_t now_ms();
    /// Game time in microseconds since start (or the last reset); monotonic.
    static std::int64_t now_us();
    /// Game time in seconds.
    static double now_sec();
    /// Moves game time forward by `seconds` (negative values are ignored). The tree calls this once a frame.
    static void advance(double seconds);
    /// Back to zero (tests).
    static void reset();
    /// The real monotonic clock in microseconds: for measuring frame deltas and performance, never game logic.
    static std::int64_t real_us();
};

} // namespace engine
