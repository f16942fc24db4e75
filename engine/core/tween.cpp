/*
 * Plays a tween's steps as a list of groups: the builder calls append steps, and advance() runs
 * the current group, then moves on with whatever time is left over. Steps in one group share a
 * clock, and a group lasts as long as its longest step. Killing the tween or losing its node ends
 * it without emitting `finished`.
 */
#include "engine/core/tween.h"

#include <algorithm>

#include "engine/core/node.h"

namespace engine {

// A step joins the last group only in parallel mode and while that group has not been passed;
// otherwise it opens its own. Joining a played group would leave the step unreached.
Tween& Tween::add_step(Step step) {
    step.duration = std::max(0.0, step.duration);
    if (!_parallel || _groups.empty() || _current >= _groups.size()) _groups.push_back({});
    Group& g = _groups.back();
    g.duration = std::max(g.duration, step.duration);
    g.steps.push_back(std::move(step));
    return *this;
}

Tween& Tween::animate(std::function<void(float)> setter, float from, float to, double duration) {
    Step s;
    s.duration = duration;
    s.apply = [setter = std::move(setter), from, to](float t) { setter(lerpf(from, to, t)); };
    s.curve = _curve;
    s.easing = _easing;
    return add_step(std::move(s));
}

Tween& Tween::animate(std::function<void(Vec2)> setter, Vec2 from, Vec2 to, double duration) {
    Step s;
    s.duration = duration;
    s.apply = [setter = std::move(setter), from, to](float t) { setter(from.lerp(to, t)); };
    s.curve = _curve;
    s.easing = _easing;
    return add_step(std::move(s));
}

Tween& Tween::animate(std::function<void(Color)> setter, Color from, Color to, double duration) {
    Step s;
    s.duration = duration;
    s.apply = [setter = std::move(setter), from, to](float t) { setter(from.lerp(to, t)); };
    s.curve = _curve;
    s.easing = _easing;
    return add_step(std::move(s));
}

Tween& Tween::wait(double seconds) {
    Step s;
    s.duration = seconds;
    return add_step(std::move(s));
}

// The duration stays 0, so in a parallel group the call fires on the group's first advance, not at
// its end.
Tween& Tween::then_call(std::function<void()> fn) {
    Step s;
    s.call = std::move(fn);
    return add_step(std::move(s));
}

Tween& Tween::in_parallel() {
    _parallel = true;
    return *this;
}

Tween& Tween::chain() {
    _parallel = false;
    return *this;
}

Tween& Tween::set_curve(Curve curve) {
    _curve = curve;
    return *this;
}

Tween& Tween::set_easing(Easing easing) {
    _easing = easing;
    return *this;
}

Tween& Tween::run_while_paused(bool on) {
    _while_paused = on;
    return *this;
}

bool Tween::is_running() const {
    if (_killed || _finished) return false;
    const Node* n = _node.get();
    return n && !n->is_freeing();
}

bool Tween::advance(double dt) {
    if (!is_running()) return false;
    double time = _group_time + std::max(0.0, dt);
    while (_current < _groups.size()) {
        // Steps are reached by index: a callback may add steps and move the vectors.
        for (size_t i = 0; i < _groups[_current].steps.size(); ++i) {
            Step& st = _groups[_current].steps[i];
            if (st.done) continue;
            // The slack lets a step of 0.25 s end on the 15th frame of 1/60 s despite rounding.
            const bool ends = st.duration <= 0.0 || time + 1e-9 >= st.duration;
            if (st.apply) {
                const float t = ends ? 1.0f : static_cast<float>(time / st.duration);
                // Copied because the setter may add steps and move the vector that holds it; `st`
                // must not be touched after the call.
                auto apply = st.apply;
                if (ends) st.done = true;
                apply(ends ? 1.0f : ease(t, st.curve, st.easing));
            } else if (ends) {
                st.done = true;
                if (st.call) {
                    auto call = st.call;
                    call();
                }
            }
            if (!is_running()) return false;
        }
        const double group_duration = _groups[_current].duration;
        if (time + 1e-9 < group_duration) {
            _group_time = time;
            return true;
        }
        // Leftover time carries over: with groups of 0.1 s and 0.2 s, a dt of 0.15 puts the second
        // at 0.05 s, a quarter through. The slack above can make the rest slightly negative, hence
        // the max.
        time = std::max(0.0, time - group_duration);
        ++_current;
        _group_time = 0.0;
    }
    // Set before the emit, so handlers already see is_running() as false.
    _finished = true;
    finished.emit();
    return false;
}

} // namespace engine
