/*
 * Runs a list of steps in order, holding on a step while its Tick returns false and moving on once
 * it returns true. The builder methods append to the list, start() runs it up to the first holding
 * step, and update() feeds frame times to the side branches and then to that step. Callbacks may
 * finish the timeline or free it, so the code that walks the steps tests the shared alive flag
 * after calling one, before touching members again.
 */
#include "src/visual/stage_timeline.h"

#include <algorithm>
#include <utility>

namespace game {

StageTimeline::StageTimeline() : engine::Node("StageTimeline") {
    // Staged scenes run on the frame clock, behind a pause menu too.
    set_pause_rule(engine::PauseRule::Always);
}

StageTimeline::~StageTimeline() {
    *_alive = false;
}

StageTimeline& StageTimeline::call(std::string label, std::function<void()> fn) {
    return then(std::move(label), [fn = std::move(fn)]() -> Tick {
        if (fn) fn();
        return {};
    });
}

StageTimeline& StageTimeline::wait(double seconds) {
    return then("wait", [this, seconds]() -> Tick {
        if (seconds <= 0.0) return {};
        return wait_tick(seconds, [this] { return _skipped; });
    });
}

StageTimeline& StageTimeline::over(std::string label, double seconds, std::function<void(float k)> frame) {
    return then(std::move(label), [this, seconds, frame = std::move(frame)]() -> Tick {
        if (seconds <= 0.001) { // too short for a frame: the target at once
            if (frame) frame(1.0f);
            return {};
        }
        return over_tick(seconds, frame, [this] { return _skipped; });
    });
}

StageTimeline& StageTimeline::then(std::string label, Begin begin) {
    _steps.push_back({std::move(label), std::move(begin)});
    return *this;
}

StageTimeline& StageTimeline::check() {
    return then("check", [this]() -> Tick {
        // finish() runs inside this step's begin; _run_from then sees _finished and returns, so
        // later steps never begin.
        if (_skipped) finish();
        return {};
    });
}

StageTimeline& StageTimeline::append(std::vector<Step> steps) {
    for (Step& s : steps)
        _steps.push_back(std::move(s));
    return *this;
}

void StageTimeline::start() {
    if (_started) return;
    _started = true;
    _run_from(0);
}

void StageTimeline::update(double dt) {
    advance(dt);
}

void StageTimeline::advance(double dt) {
    if (!_started || _finished) return;
    const std::shared_ptr<bool> alive = _alive;
    _elapsed += dt;
    // Side branches first: one begun by this frame's main step waits for the next frame.
    for (size_t i = 0; i < _branches.size();) {
        // Held by a shared pointer: the tick keeps its own state and may start another branch.
        const std::shared_ptr<Tick> t = _branches[i];
        const bool done = !t || !*t || (*t)(dt);
        if (!*alive || _finished) return;
        if (done)
            _branches.erase(_branches.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    if (!_tick) return;
    // The local copy keeps the closure alive while it runs, since a tick that calls finish()
    // resets _tick.
    const std::shared_ptr<Tick> t = _tick;
    const bool done = (*t)(dt);
    if (!*alive || _finished) return;
    if (!done) return;
    _tick.reset();
    _run_from(_at + 1);
}

void StageTimeline::finish() {
    if (_finished) return;
    // Set before the callback, so a finish() called from within on_finish returns at once;
    // _started also makes a later start() do nothing.
    _finished = true;
    _started = true;
    _tick.reset();
    _branches.clear();
    // The finish may hand the scene back to its owner, who may free it: nothing after this call.
    std::function<void()> fn = std::move(on_finish);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    on_finish = {};
    if (fn) fn();
}

void StageTimeline::branch(Begin begin) {
    if (_finished || !begin) return;
    const std::shared_ptr<bool> alive = _alive;
    Tick t = begin();
    // begin() may have finished or freed the timeline; its tick is then dropped.
    if (!*alive || _finished) return;
    if (t) _branches.push_back(std::make_shared<Tick>(std::move(t)));
}

const std::string& StageTimeline::current_label() const {
    static const std::string NONE;
    if (!_tick || _at >= _steps.size()) return NONE;
    return _steps[_at].label;
}

std::vector<std::string> StageTimeline::labels() const {
    std::vector<std::string> out;
    out.reserve(_steps.size());
    for (const Step& s : _steps)
        out.push_back(s.label);
    return out;
}

void StageTimeline::_run_from(size_t index) {
    const std::shared_ptr<bool> alive = _alive;
    for (size_t i = index; i < _steps.size(); ++i) {
        _at = i;
        Begin b = _steps[i].begin; // a copy: the step may free the scene, and us with it
        // An empty Begin counts as a step that is done at once.
        Tick t = b ? b() : Tick{};
        if (!*alive || _finished) return;
        if (t) {
            _tick = std::make_shared<Tick>(std::move(t));
            return;
        }
    }
    _at = _steps.size();
    finish();
}

StageTimeline::Tick StageTimeline::wait_tick(double seconds, std::function<bool()> skipped) {
    return [seconds, skipped = std::move(skipped), elapsed = 0.0](double dt) mutable {
        if (skipped && skipped()) return true;
        elapsed += dt;
        // The tolerance absorbs rounding: ten frames of 0.1 s add up to 0.9999999999999999, which
        // still ends a 1 s wait on the tenth frame.
        return elapsed >= seconds - 1e-9;
    };
}

StageTimeline::Tick StageTimeline::over_tick(double seconds, std::function<void(float k)> frame,
                                             std::function<bool()> skipped) {
    return
        [seconds, frame = std::move(frame), skipped = std::move(skipped), elapsed = 0.0](double dt) mutable {
            // A skip lands on frame(1); the length test also keeps the division below away from
            // zero.
            if ((skipped && skipped()) || seconds <= 0.001) {
                if (frame) frame(1.0f);
                return true;
            }
            elapsed += dt;
            const float k = static_cast<float>(std::clamp(elapsed / seconds, 0.0, 1.0));
            if (frame) frame(k);
            return elapsed >= seconds - 1e-9;
        };
}

} // namespace game
