#pragma once
// Frames from the live SDL event queue. The delta is the real time since the last frame,
// or a fixed step when one is given (counted runs: `--frames N`).
#include "engine/input/sdl_input.h"
#include "engine/platform/frame_source.h"

#include <cstdint>

namespace engine {

class SdlFrameSource : public FrameSource {
public:
    /// The longest real delta handed on: after a stall (a debugger, a dragged window) the
    /// game catches up by at most this much rather than jumping.
    static constexpr double MAX_DELTA = 0.25;

    /// Translates through `input` (which must outlive this); `fixed_delta` > 0 replaces the clock.
    SdlFrameSource(SdlInput& input, double fixed_delta = 0.0);
    /// Polls every pending SDL event.
    Frame next_frame() override;

private:
    SdlInput& _input;
    double _fixed_delta;
    int64_t _last_us = -1;
};

} // namespace engine
