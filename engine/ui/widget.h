#pragma once
// The base of every user-interface control: a drawable with a rectangle (position and size in
// its parent), a minimum size, a pivot for scale and rotation, a mouse mode, and keyboard focus.
// Containers place their child widgets in arrange(); the GUI (Gui, a tree service) lays every
// widget out once a frame before drawing, routes mouse events to the widgets under the pointer
// and keys to the focused one.
#include "engine/core/signal.h"
#include "engine/input/input_event.h"
#include "engine/math/rect.h"
#include "engine/math/vec2.h"
#include "engine/render/drawable.h"

#include <string>

namespace engine {

/// How a widget takes part in mouse hit-testing.
enum class MouseMode {
    BLOCK,  ///< gets the events that hit it and stops them there
    PASS,   ///< gets the events that hit it and lets them on to the widgets beneath
    IGNORE, ///< is never hit; events go straight to what lies beneath
};

/// Placement along one axis: at the start, in the middle or at the end.
enum class Align { BEGIN, CENTER, END };

/// Where focus moves with the arrow keys or the gamepad's d-pad.
enum class FocusDirection { UP, DOWN, LEFT, RIGHT };

class Widget : public Drawable {
public:
    explicit Widget(std::string name = "Widget");

    Vec2 position;        ///< top-left within the parent, px
    Vec2 size;            ///< px; grown to min_size() at every layout
    Vec2 custom_min_size; ///< a minimum set by hand, px (the larger of it and the content's wins)
    Vec2 pivot;           ///< px within the rect: the point scale and rotation turn about
    Vec2 scale{1.0f, 1.0f};
    float rotation = 0.0f; ///< radians, +x towards +y
    MouseMode mouse_mode = MouseMode::BLOCK;
    bool focusable = false; ///< may take keyboard focus (buttons and sliders do)

    /// The pointer came onto this widget (the top-most one under it).
    Signal<> hover_in;
    /// The pointer left this widget, or it stopped being the top-most one under it.
    Signal<> hover_out;

    /// Translate to position + pivot, rotate, scale, translate by -pivot.
    Affine2 local_transform() const override;
    float sort_y() const override { return position.y; }
    /// Makes sure the tree has its Gui (an override must call this one).
    void on_enter() override;

    /// (position, size) in the parent's space.
    Rect rect() const { return {position, size}; }
    /// Sets position and size at once.
    void set_rect(const Rect& r);
    /// (0, 0, size): the widget's own area in its local space.
    Rect local_rect() const { return {{}, size}; }

    /// The smallest size layout gives this widget: the larger of custom_min_size and content_min_size() per
    /// axis.
    Vec2 min_size() const;
    /// The size the content needs (text, children, margins); 0 × 0 for a bare widget.
    virtual Vec2 content_min_size() const { return {}; }
    /// Grows the size to min_size(), places the children (arrange) and lays them out in turn.
    void layout();

    /// Disables or enables the widget; a disabled widget loses focus and never takes it.
    void set_disabled(bool disabled);
    bool is_disabled() const { return _disabled; }

    /// True when the widget may take focus now: focusable, enabled, in a tree, visible, not freeing, running.
    bool can_take_focus() const;
    /// Makes this the focused widget of its tree; false (and no change) when it cannot take focus.
    bool take_focus();
    /// Drops focus if this widget holds it.
    void release_focus();
    /// True while this widget holds its tree's focus (and still may).
    bool has_focus() const;
    /// True while this is the top-most widget under the pointer.
    bool is_hovered() const;
    /// True from a left press this widget accepted until its release.
    bool is_held() const;

    /// An event that hit this widget (mouse events with `position` in this widget's local space), a mouse
    /// event while this widget holds the press, or a key, gamepad or action event while it has focus.
    virtual void on_widget_input(const InputEvent& event) { (void)event; }
    /// Marks the event being delivered as handled: it goes no further, and a handled press holds the mouse.
    void accept_event();

protected:
    /// Places the child widgets (containers); runs inside layout() after the size is final.
    virtual void arrange() {}
    /// Called as the hover starts and ends (before the signals).
    virtual void on_hover_in() {}
    virtual void on_hover_out() {}
    /// Gives `child` the rectangle `r`, grown to the child's minimum size.
    static void fit_child(Widget& child, const Rect& r);

private:
    friend class Gui;
    bool _disabled = false;
};

} // namespace engine
