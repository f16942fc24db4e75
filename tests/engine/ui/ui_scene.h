#pragma once
// A tree with the GUI's keys bound, a screen layer to put widgets on, and probes that journal
// what reaches them.
#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/render/screen_layer.h"
#include "engine/ui/gui.h"
#include "engine/ui/widget.h"

#include <memory>
#include <string>
#include <vector>

namespace ui_test {

// A custom control: writes "name:event" lines for input, hover in and hover out.
struct ProbeWidget : engine::Widget {
    std::vector<std::string>* journal;
    bool accepts = false;
    ProbeWidget(std::string name, std::vector<std::string>* j, engine::Rect r, engine::MouseMode mode)
        : engine::Widget(std::move(name)), journal(j) {
        set_rect(r);
        mouse_mode = mode;
    }
    void on_widget_input(const engine::InputEvent& e) override {
        const char* what = e.kind == engine::InputEventKind::MOUSE_MOTION ? "move"
                           : e.pressed                                    ? "press"
                                                                          : "release";
        journal->push_back(name() + ":" + what + "@" + std::to_string(static_cast<int>(e.position.x)) + "," +
                           std::to_string(static_cast<int>(e.position.y)));
        if (accepts) accept_event();
    }
    void on_hover_in() override { journal->push_back(name() + ":in"); }
    void on_hover_out() override { journal->push_back(name() + ":out"); }
};

// Notes events that no node and no control took.
struct Unhandled : engine::Node {
    std::vector<std::string>* journal;
    explicit Unhandled(std::vector<std::string>* j) : engine::Node("unhandled"), journal(j) {}
    void on_unhandled_input(const engine::InputEvent&) override { journal->push_back("unhandled"); }
};

struct UiScene {
    engine::SceneTree tree;
    std::vector<std::string> journal;
    engine::ScreenLayer* layer;

    UiScene() {
        engine::ActionMap& map = tree.service<engine::Input>().action_map();
        map.add_action("ui_accept");
        map.add_event("ui_accept", engine::ActionMap::key(engine::Key::RETURN));
        tree.root()->add_child(std::make_unique<Unhandled>(&journal));
        layer = tree.root()->add_child(std::make_unique<engine::ScreenLayer>(1));
    }
    template <class T> T* add(std::unique_ptr<T> w, engine::Node* parent = nullptr) {
        return (parent ? parent : layer)->add_child(std::move(w));
    }
    engine::Gui& gui() { return tree.service<engine::Gui>(); }
    /// Delivers one event as the frame loop does (and lays widgets out at the frame's end).
    void send(engine::InputEvent e) {
        tree.service<engine::Input>().feed_event(std::move(e));
        tree.advance(0.0);
    }
    void click(engine::Vec2 p) {
        send(engine::InputEvent::make_mouse_button(engine::MouseButton::LEFT, true, p));
        send(engine::InputEvent::make_mouse_button(engine::MouseButton::LEFT, false, p));
    }
    void move(engine::Vec2 p) { send(engine::InputEvent::make_mouse_motion(p, {})); }
    void key(engine::Key k, bool echo = false) {
        send(engine::InputEvent::make_key(k, true, echo));
        send(engine::InputEvent::make_key(k, false));
    }
    std::string take_journal() {
        std::string s;
        for (const std::string& line : journal)
            s += (s.empty() ? "" : " ") + line;
        journal.clear();
        return s;
    }
};

} // namespace ui_test
