#pragma once
// The clock of a staged scene: a list of steps run top to bottom, resumed once per displayed
// frame. A step either acts at once or holds the timeline frame by frame until it is done; the
// next step starts on the frame the previous one ends, and its first frame time counts from the
// frame after, so each timed step lasts its time rounded up to whole frames.
//
// The timeline is a child node of its scene, so it goes with the scene: a scene freed early (a
// room reset) calls nothing and never resumes. It runs whether or not the game is paused unless
// its owner gives it another pause rule. A skip flag cuts every wait short; a check step with the
// flag set jumps to the finish, which runs once, as does the finish at the end of the list.
// One side branch may run beside the main list on the same frames (a bubble beside a move).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"

namespace game {

class StageTimeline : public engine::Node {
public:
    /// One frame of a running step, given the frame time in s; true when the step is done.
    using Tick = std::function<bool(double dt)>;
    /// Starts a step and returns its frame work; an empty Tick means the step is done at once.
    using Begin = std::function<Tick()>;

    struct Step {
        std::string label; ///< what the step does, for traces and tests
        Begin begin;
    };

    StageTimeline();
    ~StageTimeline() override;

    /// Appends a step that runs `fn` at once.
    StageTimeline& call(std::string label, std::function<void()> fn);
    /// Appends a wait of `seconds`, ended early by the skip flag.
    StageTimeline& wait(double seconds);
    /// Appends a timed step: every frame `frame(k)` with k = elapsed / seconds clamped to 0..1,
    /// ending with `frame(1)`, also at once when the skip flag is set (it lands on its target).
    StageTimeline& over(std::string label, double seconds, std::function<void(float k)> frame);
    /// Appends a step of the caller's own making.
    StageTimeline& then(std::string label, Begin begin);
    /// Appends a check: with the skip flag set the timeline finishes there.
    StageTimeline& check();
    /// Appends every step of `steps` in order.
    StageTimeline& append(std::vector<Step> steps);

    /// The work done once when the timeline ends, at the end of its list or at a check after a skip.
    std::function<void()> on_finish;

    /// Runs the steps that act at once up to the first one that holds; later steps run frame by frame.
    void start();
    /// Advances the timeline by one displayed frame of `dt` s (the node's update calls it).
    void advance(double dt);
    /// Ends the timeline now: the finish runs (once) and no step resumes.
    void finish();
    /// Sets the skip flag (never cleared): waits end, timed steps land, the next check finishes.
    void skip() { _skipped = true; }
    bool is_skipped() const { return _skipped; }
    bool is_running() const { return _started && !_finished; }
    bool is_finished() const { return _finished; }
    /// Starts a side branch that runs beside the main list from the next frame until its Tick is done;
    /// dropped when the timeline finishes.
    void branch(Begin begin);
    /// The label of the step that holds the timeline now ("" when none).
    const std::string& current_label() const;
    /// The index in the list of the step that holds the timeline now (the list's size once done).
    size_t current_index() const { return _at; }
    /// The labels of the list, in order.
    std::vector<std::string> labels() const;
    /// Seconds since start() by the frames this timeline has been given.
    double elapsed() const { return _elapsed; }

    void update(double dt) override;

    // Ready-made step work, for scenes that build their own steps.
    /// A wait of `seconds` ended early by `skipped()`.
    static Tick wait_tick(double seconds, std::function<bool()> skipped);
    /// A timed frame(k) ended with frame(1) by time or by `skipped()`.
    static Tick over_tick(double seconds, std::function<void(float k)> frame, std::function<bool()> skipped);

private:
    void _run_from(size_t index);

    std::vector<Step> _steps;
    size_t _at = 0;
    std::shared_ptr<Tick> _tick;
    std::vector<std::shared_ptr<Tick>> _branches;
    bool _started = false;
    bool _finished = false;
    bool _skipped = false;
    double _elapsed = 0.0;
    // Cleared by the destructor: a step that frees the scene under us stops the walk at once.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace game
