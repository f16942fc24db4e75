#pragma once
// Value tweens bound to a node: a list of steps (property animations, waits, calls) played in
// sequence, or together after in_parallel(). A tween pauses when its node cannot run, dies
// silently with the node, and emits `finished` once every step has played.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/math/color.h"
#include "engine/math/easing.h"
#include "engine/math/vec2.h"

namespace engine {

class Tween {
public:
    /// Emitted once after the last step (not when killed or when the node dies first).
    Signal<> finished;

    /// Animates a float from `from` to `to` over `duration` seconds, calling `setter` with each value.
    Tween& animate(std::function<void(float)> setter, float from, float to, double duration);
    /// Animates a Vec2.
    Tween& animate(std::function<void(Vec2)> setter, Vec2 from, Vec2 to, double duration);
    /// Animates a Color (all four channels).
    Tween& animate(std::function<void(Color)> setter, Color from, Color to, double duration);
    /// Waits `seconds`.
    Tween& wait(double seconds);
    /// Calls `fn` when the tween reaches this step.
    Tween& then_call(std::function<void()> fn);
    /// The steps added after this run together with the previous step, until chain().
    Tween& in_parallel();
    /// The next step starts once the running group has finished (back to sequential).
    Tween& chain();
    /// The curve of the animate steps added after this call (Linear by default).
    Tween& set_curve(Curve curve);
    /// The easing of the animate steps added after this call (InOut by default).
    Tween& set_easing(Easing easing);
    /// Keeps this tween running whatever the pause state and its node's pause rule.
    Tween& run_while_paused(bool on = true);

    /// Stops the tween at once: no more steps, no `finished`.
    void kill() { _killed = true; }
    /// True until finished, killed, or the node is gone.
    bool is_running() const;
    /// The node the tween is bound to (nullptr once freed).
    Node* node() const { return _node.get(); }

    /// Advances by `dt` seconds (the tree calls this each frame); returns false once the tween is over.
    bool advance(double dt);

private:
    friend class Node;
    friend class SceneTree;
    explicit Tween(Node* node) : _node(node) {}

    struct Step {
        double duration = 0.0;
        std::function<void(float)> apply; // eased progress in 0..1
        std::function<void()> call;
        Curve curve = Curve::Linear;
        Easing easing = Easing::InOut;
        bool started = false;
        bool done = false;
    };
    struct Group {
        std::vector<Step> steps;
        double duration = 0.0;
    };
    Tween& add_step(Step step);

    Handle<Node> _node;
    std::vector<Group> _groups;
    size_t _current = 0;
    double _group_time = 0.0;
    Curve _curve = Curve::Linear;
    Easing _easing = Easing::InOut;
    bool _parallel = false;
    bool _while_paused = false;
    bool _killed = false;
    bool _finished = false;
};

} // namespace engine
