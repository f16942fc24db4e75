/*
 * Routes input to widgets and keeps track of which one is hovered, held and focused. Pointer
 * events go to the widgets under the pointer from the top down, unless a held press claims them;
 * other events go to the focused widget, then to directional focus movement. The three are kept as
 * handles and checked by drop_stale() before use, because widgets can be hidden, disabled or
 * removed between events. At frame end stale handles are dropped first, then the widget trees are
 * laid out.
 */
#include "engine/ui/gui.h"

#include "engine/core/scene_tree.h"
#include "engine/input/input_router.h"
#include "engine/render/screen_layer.h"
#include "engine/render/viewport.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

const ScreenLayer* layer_of(const Node* n) {
    for (const Node* p = n->get_parent(); p; p = p->get_parent())
        if (auto* l = dynamic_cast<const ScreenLayer*>(p)) return l;
    return nullptr;
}

// Stacking key of a widget: its screen layer's number and insertion; the world is (0, 0).
std::pair<int, std::uint64_t> stacking(const Widget* w) {
    // Pairs compare by layer number first, then insertion, so a negative layer sorts beneath the
    // world.
    const ScreenLayer* l = layer_of(w);
    return l ? std::pair{l->layer, l->insertion()} : std::pair{0, std::uint64_t{0}};
}

Vec2 direction_vector(FocusDirection d) {
    switch (d) {
    case FocusDirection::UP:
        return {0.0f, -1.0f};
    case FocusDirection::DOWN:
        return {0.0f, 1.0f};
    case FocusDirection::LEFT:
        return {-1.0f, 0.0f};
    case FocusDirection::RIGHT:
        return {1.0f, 0.0f};
    }
    return {};
}

Vec2 global_center(const Widget* w) {
    return w->global_transform().xform(w->local_rect().center());
}

} // namespace

Gui::Gui(SceneTree& tree) : _tree(tree) {
    // Both callbacks capture `this`, so the Gui must stay at its address for as long as the tree
    // can call them.
    _tree.service<InputRouter>().set_gui_handler([this](const InputEvent& e) { return handle(e); });
    _tree.add_frame_end_hook([this] {
        drop_stale();
        layout_all();
    });
}

bool Gui::eligible(const Widget* w) const {
    if (!w || w->tree() != &_tree || w->is_freeing() || !w->is_input_enabled() || !w->can_run()) return false;
    if (!w->is_visible_in_tree()) return false;
    const ScreenLayer* l = layer_of(w);
    return !l || l->visible;
}

Vec2 Gui::to_local(const Widget* w, Vec2 view_point) const {
    Vec2 p;
    // A screen layer only shifts the point: (110, 50) with offset (10, 0) becomes (100, 50). World
    // widgets go through the viewport instead, or use the point unchanged when there is none.
    if (const ScreenLayer* l = layer_of(w)) {
        p = view_point - l->offset;
    } else if (const Viewport* vp = _tree.find_service<Viewport>()) {
        p = vp->view_to_world(view_point);
    } else {
        p = view_point;
    }
    return w->global_transform().inverse().xform(p);
}

bool Gui::hit(Widget* w, Vec2 view_point, Vec2* local) const {
    const Vec2 p = to_local(w, view_point);
    if (local) *local = p;
    return w->local_rect().has_point(p);
}

std::vector<Widget*> Gui::widgets_at(Vec2 view_point) {
    std::vector<Widget*> hits;
    // Collected last in the tree first; the stable sort keeps that order among equal keys, so the
    // front entry is the topmost widget.
    for (Node* n : _tree.nodes_in_reverse_tree_order()) {
        auto* w = dynamic_cast<Widget*>(n);
        if (!w || w->mouse_mode == MouseMode::IGNORE || !eligible(w)) continue;
        if (hit(w, view_point, nullptr)) hits.push_back(w);
    }
    // Higher layers lie on top; within a layer, the later widget in the tree is drawn over the earlier.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const Widget* a, const Widget* b) { return stacking(a) > stacking(b); });
    return hits;
}

bool Gui::deliver(Widget* w, const InputEvent& event) {
    // Saves the outer answer and restores it afterwards, so a delivery started inside a widget's
    // handler cannot change the result of the one around it.
    const bool outer = std::exchange(_accepted, false);
    w->on_widget_input(event);
    return std::exchange(_accepted, outer);
}

bool Gui::deliver_at(Widget* w, const InputEvent& event, Vec2 view_point) {
    InputEvent local = event;
    local.position = to_local(w, view_point);
    return deliver(w, local);
}

void Gui::set_hovered(Widget* w) {
    Widget* old = _hover.get();
    if (old == w) return;
    // Stored before the callbacks run. The hover-out listeners may change the hover or destroy w,
    // so w is touched again only if the handle still yields it.
    _hover = Handle<Widget>(w);
    if (old && old->tree() == &_tree) {
        old->on_hover_out();
        old->hover_out.emit();
    }
    if (w && _hover.get() == w) {
        w->on_hover_in();
        w->hover_in.emit();
    }
}

void Gui::drop_stale() {
    if (Widget* f = _focus.get(); f && !f->can_take_focus()) _focus.reset();
    // Goes through set_hovered so the widget still gets its hover-out while in the tree; focus and
    // hold are dropped without notice.
    if (Widget* h = _hover.get(); h && !eligible(h)) set_hovered(nullptr);
    if (!_hover.get()) _hover.reset();
    if (Widget* h = _held.get(); !h || !eligible(h)) _held.reset();
}

Widget* Gui::focused() {
    drop_stale();
    return _focus.get();
}

bool Gui::set_focus(Widget* widget) {
    if (!widget) {
        _focus.reset();
        return true;
    }
    // A refused widget leaves the previous focus in place.
    if (widget->tree() != &_tree || !widget->can_take_focus()) return false;
    _focus = Handle<Widget>(widget);
    return true;
}

Widget* Gui::hovered() {
    drop_stale();
    return _hover.get();
}

bool Gui::move_focus(FocusDirection dir) {
    Widget* from = focused();
    if (!from) return false;
    const Vec2 u = direction_vector(dir);
    const Vec2 c0 = global_center(from);
    const auto layer = stacking(from);
    Widget* best = nullptr;
    float best_score = std::numeric_limits<float>::max();
    for (Node* n : _tree.nodes_in_tree_order()) {
        auto* w = dynamic_cast<Widget*>(n);
        // Only widgets with the same stacking key compete, so focus does not jump between a menu's
        // layer and what lies beneath it.
        if (!w || w == from || !w->can_take_focus() || stacking(w) != layer) continue;
        const Vec2 d = global_center(w) - c0;
        // Going right, a centre at (100, 0) scores 100 and one at (60, 30) scores 60 + 2 * 30 =
        // 120, so the farther but straight one wins. Centres less than 1 px ahead are skipped,
        // which rules out those behind.
        const float along = d.dot(u);
        if (along < 1.0f) continue;
        // Straight ahead beats off to the side: sideways distance counts double.
        const float score = along + 2.0f * std::fabs(d.cross(u));
        // The strict test lets the earlier widget in tree order win a tie.
        if (score < best_score) {
            best_score = score;
            best = w;
        }
    }
    if (!best) return false;
    _focus = Handle<Widget>(best);
    return true;
}

// Writes *dir only when it returns true. The arrow keys and D-pad count by themselves, whether or
// not an action is bound to them.
bool Gui::direction_of(const InputEvent& e, FocusDirection* dir) {
    if (!e.pressed) return false;
    struct Entry {
        Key key;
        GamepadButton pad;
        const char* action;
        FocusDirection dir;
    };
    static constexpr Entry ENTRIES[] = {
        {Key::UP, GamepadButton::DPAD_UP, "ui_up", FocusDirection::UP},
        {Key::DOWN, GamepadButton::DPAD_DOWN, "ui_down", FocusDirection::DOWN},
        {Key::LEFT, GamepadButton::DPAD_LEFT, "ui_left", FocusDirection::LEFT},
        {Key::RIGHT, GamepadButton::DPAD_RIGHT, "ui_right", FocusDirection::RIGHT},
    };
    for (const Entry& en : ENTRIES) {
        const bool key = e.kind == InputEventKind::KEY && e.key == en.key;
        const bool pad = e.kind == InputEventKind::GAMEPAD_BUTTON && e.gamepad_button == en.pad;
        if (key || pad || e.is_action_pressed(en.action, true)) {
            *dir = en.dir;
            return true;
        }
    }
    return false;
}

bool Gui::handle(const InputEvent& e) {
    drop_stale();
    if (e.kind == InputEventKind::MOUSE_MOTION || e.kind == InputEventKind::MOUSE_BUTTON) {
        // Handles rather than raw pointers, because the hover callbacks and each delivery can
        // destroy widgets later in the list.
        std::vector<Handle<Widget>> hits;
        for (Widget* w : widgets_at(e.position))
            hits.emplace_back(w);
        set_hovered(hits.empty() ? nullptr : hits.front().get());
        // A held press sees every motion and its own release, wherever the pointer is.
        if (Widget* held = _held.get()) {
            const bool release =
                e.kind == InputEventKind::MOUSE_BUTTON && !e.pressed && e.button == MouseButton::LEFT;
            if (e.kind == InputEventKind::MOUSE_MOTION || release) {
                // Let go before delivery, so the hold is already over while the widget handles its
                // release. Presses of other buttons skip this block and reach the widgets under
                // the pointer.
                if (release) _held.reset();
                deliver_at(held, e, e.position);
                return true;
            }
        }
        for (const Handle<Widget>& h : hits) {
            Widget* w = h.get();
            if (!w || !eligible(w)) continue;
            const bool accepted = deliver_at(w, e, e.position);
            // An event not accepted sinks to the next widget below, until one with
            // MouseMode::BLOCK stops it.
            if (!accepted && w->mouse_mode != MouseMode::BLOCK) continue;
            if (e.kind == InputEventKind::MOUSE_BUTTON && e.pressed && e.button == MouseButton::LEFT) {
                // Only an accepted press is held; a widget that merely blocks can take focus but
                // gets no claim on the release.
                if (accepted) _held = h;
                if (w->focusable) w->take_focus();
            }
            return true;
        }
        return false;
    }
    if (e.has_position()) return false; // touches arrive as mouse events from the router
    Widget* f = focused();
    if (!f) return false;
    // The focused widget is asked first, so it can use the arrow keys itself before they move the
    // focus.
    if (deliver(f, e)) return true;
    FocusDirection dir;
    if (direction_of(e, &dir)) {
        // The event counts as used even when no widget lies that way.
        move_focus(dir);
        return true;
    }
    return false;
}

void Gui::layout_all() {
    for (Node* n : _tree.nodes_in_tree_order()) {
        auto* w = dynamic_cast<Widget*>(n);
        // Starts only at the topmost widgets; one whose parent is a widget is left to that
        // parent's layout.
        if (!w || w->is_freeing() || dynamic_cast<Widget*>(w->get_parent())) continue;
        w->layout();
    }
}

} // namespace engine
