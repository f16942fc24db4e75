#pragma once
// Delivers input events through a scene tree: on_input to the nodes top-most first, then
// the GUI, then on_unhandled_input, each only to nodes that run in the current pause state,
// stopping as soon as one consumes the event (SceneTree::consume_input).
#include "engine/input/input_event.h"

#include <functional>

namespace engine {

class SceneTree;

class InputRouter {
public:
    /// The GUI's entry: true when a control took the event. It decides itself which controls
    /// run in the current pause state.
    using GuiHandler = std::function<bool(const InputEvent&)>;

    explicit InputRouter(SceneTree& tree) : _tree(tree) {}

    /// Installs the GUI's entry (empty: no GUI).
    void set_gui_handler(GuiHandler handler) { _gui = std::move(handler); }
    /// Delivers one event (already taken by Input) to the tree.
    void dispatch(const InputEvent& event);

private:
    bool to_gui(const InputEvent& event);

    SceneTree& _tree;
    GuiHandler _gui;
    int _gui_finger = -1; // the finger that acts as the GUI's mouse, -1 when none
};

} // namespace engine
