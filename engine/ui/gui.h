#pragma once
// The tree's user-interface service (tree.service<Gui>()): lays every widget out once a frame,
// hit-tests the pointer (higher screen layers first, then the later widget in the tree first),
// tracks hover and the held mouse press, and keeps keyboard focus. It plugs into the tree's
// InputRouter as the GUI stage, so controls get an event after the nodes' on_input and before
// on_unhandled_input.
#include "engine/core/handle.h"
#include "engine/input/input_event.h"
#include "engine/math/vec2.h"
#include "engine/ui/widget.h"

#include <vector>

namespace engine {

class SceneTree;

class Gui {
public:
    /// Installs the GUI stage in the tree's router and a frame-end hook that lays widgets out.
    explicit Gui(SceneTree& tree);
    Gui(const Gui&) = delete;
    Gui& operator=(const Gui&) = delete;

    /// The GUI stage: delivers one event to the controls; true when a control took it.
    bool handle(const InputEvent& event);
    /// Lays out every top-level widget (one without a widget parent) and its subtree, in tree order.
    void layout_all();

    /// The focused widget, or nullptr (a hidden, disabled or freed one is dropped first).
    Widget* focused();
    /// Focuses `widget` (nullptr clears); false when it cannot take focus.
    bool set_focus(Widget* widget);
    /// Moves focus to the nearest focusable widget in `dir` from the focused one; false when there is none.
    bool move_focus(FocusDirection dir);
    /// The top-most widget under the pointer, or nullptr.
    Widget* hovered();
    /// The widgets hit at a viewport point, top-most first (IGNORE widgets left out).
    std::vector<Widget*> widgets_at(Vec2 view_point);

    /// Marks the event being delivered as handled (Widget::accept_event).
    void accept_event() { _accepted = true; }

private:
    friend class Widget;
    bool eligible(const Widget* w) const;
    bool hit(Widget* w, Vec2 view_point, Vec2* local) const;
    Vec2 to_local(const Widget* w, Vec2 view_point) const;
    bool deliver(Widget* w, const InputEvent& event);
    bool deliver_at(Widget* w, const InputEvent& event, Vec2 view_point);
    void set_hovered(Widget* w);
    void drop_stale();
    static bool direction_of(const InputEvent& event, FocusDirection* dir);

    SceneTree& _tree;
    Handle<Widget> _focus;
    Handle<Widget> _hover;
    Handle<Widget> _held; // the widget that took the last left press, until its release
    bool _accepted = false;
};

} // namespace engine
