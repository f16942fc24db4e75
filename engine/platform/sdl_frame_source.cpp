/*
 * Drains SDL's queue once per frame, sorting what it finds into input events and application
 * notices, then measures the time step. The SdlInput translator gets first look at each SDL event,
 * and what it does not take is matched against the few system events the loop cares about.
 */
#include "engine/platform/sdl_frame_source.h"

#include "engine/core/clock.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

SdlFrameSource::SdlFrameSource(SdlInput& input, double fixed_delta)
    : _input(input), _fixed_delta(fixed_delta) {}

Frame SdlFrameSource::next_frame() {
    Frame f;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (_input.translate(e, f.events)) continue;
        switch (e.type) {
        case SDL_QUIT:
            f.notices.push_back(AppNotice::QUIT_REQUESTED);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            f.notices.push_back(AppNotice::APP_PAUSED);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            f.notices.push_back(AppNotice::APP_RESUMED);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                f.notices.push_back(AppNotice::FOCUS_IN);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                // Fingers lifted while the window was away never report their touch-up.
                _input.forget_touches();
                f.notices.push_back(AppNotice::FOCUS_OUT);
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // Updated at the event's place in the queue, so events polled after it are
                // translated with the new size already set.
                _input.set_window_size(e.window.data1, e.window.data2);
                f.notices.push_back(AppNotice::RESIZED);
                break;
            default:
                break;
            }
            break;
        default:
            break;
        }
    }
    int64_t now = Clock::real_us();
    if (_fixed_delta > 0.0) {
        f.delta = _fixed_delta;
    } else {
        // The first frame has no earlier time and gets 0. Later ones convert microseconds to
        // seconds, so 20000 gives 0.02, while a 2 s stall is cut to 0.25.
        f.delta = _last_us < 0 ? 0.0 : std::clamp((now - _last_us) * 1e-6, 0.0, MAX_DELTA);
    }
    _last_us = now;
    return f;
}

} // namespace engine
