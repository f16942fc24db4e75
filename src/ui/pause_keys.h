#pragma once
// The paused-input hook: a node that runs only while the game is paused and hands every input
// event nothing else consumed to its handler; a true answer marks the event handled.
#include "engine/core/node.h"

#include <functional>

namespace game {

class PauseKeys : public engine::Node {
public:
    using Handler = std::function<bool(const engine::InputEvent&)>;

    PauseKeys();

    /// Set by the owner; empty: the hook consumes nothing.
    Handler handler;

    void on_unhandled_input(const engine::InputEvent& event) override;
};

} // namespace game
