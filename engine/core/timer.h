#pragma once
// A one-shot countdown owned by the scene tree (made with SceneTree::timer).
#include "engine/core/handle.h"
#include "engine/core/signal.h"

namespace engine {

class Timer {
public:
    /// Emitted once when the time has run out (never after the owner is freed or the timer stopped).
    Signal<> timeout;

    /// Seconds still to wait.
    double time_left() const { return _left; }
    /// The whole wait in seconds.
    double wait_time() const { return _wait; }
    /// True when the countdown also runs while the tree is paused.
    bool runs_while_paused() const { return _runs_while_paused; }
    /// Cancels the timer: it never fires; the tree drops it at its next pass.
    void stop() { _done = true; }
    /// True once fired or stopped.
    bool is_done() const { return _done; }

private:
    friend class SceneTree;
    Timer(double seconds, Node* owner, bool runs_while_paused)
        : _owner(owner), _wait(seconds), _left(seconds), _has_owner(owner != nullptr),
          _runs_while_paused(runs_while_paused) {}

    Handle<Node> _owner;
    double _wait;
    double _left;
    bool _has_owner;
    bool _runs_while_paused;
    bool _done = false;
};

} // namespace engine
