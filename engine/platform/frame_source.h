#pragma once
// Where each frame's time step and input come from: live SDL with the real clock, a fixed
// 1/60 s step (headless and counted runs), or, later, a recording. The loop asks the
// source once per frame and never reads the clock or SDL's queue itself.
#include "engine/input/input_event.h"

#include <deque>
#include <vector>

namespace engine {

/// What happened to the application between two frames, besides input.
enum class AppNotice {
    QUIT_REQUESTED, ///< the window was closed
    FOCUS_IN,
    FOCUS_OUT,
    APP_PAUSED, ///< the operating system sent the application to the background
    APP_RESUMED,
    RESIZED,
};

struct Frame {
    double delta = 0.0; ///< seconds of game time this frame advances
    std::vector<InputEvent> events;
    std::vector<AppNotice> notices;
};

class FrameSource {
public:
    virtual ~FrameSource() = default;
    /// The next frame's delta, input events and notices.
    virtual Frame next_frame() = 0;
};

/// Exactly one step of `delta` seconds a frame, with whatever events were queued for it.
class FixedFrameSource : public FrameSource {
public:
    static constexpr double STEP = 1.0 / 60.0;
    explicit FixedFrameSource(double delta = STEP) : _delta(delta) {}
    /// Queues an event for the next frame.
    void push_event(InputEvent e) { _pending.events.push_back(std::move(e)); }
    /// Queues a notice for the next frame.
    void push_notice(AppNotice n) { _pending.notices.push_back(n); }
    Frame next_frame() override {
        Frame f = std::move(_pending);
        _pending = Frame{};
        f.delta = _delta;
        return f;
    }

private:
    double _delta;
    Frame _pending;
};

} // namespace engine
