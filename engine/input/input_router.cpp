#include "engine/input/input_router.h"

#include "engine/core/handle.h"
#include "engine/core/node.h"
#include "engine/core/scene_tree.h"

#include <vector>

namespace engine {

bool InputRouter::to_gui(const InputEvent& e) {
    if (!_gui) return false;
    if (e.kind != InputEventKind::TOUCH && e.kind != InputEventKind::DRAG) return _gui(e);
    // Controls answer mouse presses; a touch reaches them as one. Touches made from the
    // mouse are skipped, as the mouse event itself has been to the GUI.
    if (e.emulated) return false;
    if (e.kind == InputEventKind::TOUCH) {
        if (e.pressed) {
            if (_gui_finger >= 0) return false; // one finger works the GUI at a time
            _gui_finger = e.finger;
        } else if (e.finger == _gui_finger) {
            _gui_finger = -1;
        } else {
            return false;
        }
        return _gui(InputEvent::make_mouse_button(MouseButton::LEFT, e.pressed, e.position));
    }
    if (e.finger != _gui_finger) return false;
    return _gui(InputEvent::make_mouse_motion(e.position, e.relative));
}

void InputRouter::dispatch(const InputEvent& e) {
    _tree.reset_input_consumed();
    std::vector<Node*> order = _tree.nodes_in_reverse_tree_order();
    // Handlers may free or detach nodes; handles tell which are still there.
    std::vector<Handle<Node>> nodes;
    nodes.reserve(order.size());
    for (Node* n : order)
        nodes.push_back(n->handle());
    auto receives = [this](Node* n) {
        return n && n->tree() == &_tree && !n->is_freeing() && n->is_input_enabled() && n->can_run();
    };
    for (const Handle<Node>& h : nodes) {
        Node* n = h.get();
        if (!receives(n)) continue;
        n->on_input(e);
        if (_tree.input_consumed()) return;
    }
    if (to_gui(e) || _tree.input_consumed()) {
        _tree.consume_input();
        return;
    }
    for (const Handle<Node>& h : nodes) {
        Node* n = h.get();
        if (!receives(n)) continue;
        n->on_unhandled_input(e);
        if (_tree.input_consumed()) return;
    }
}

} // namespace engine
