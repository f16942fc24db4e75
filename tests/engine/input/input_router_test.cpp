// Dispatch through the tree: order, consumption, the pause, and touches reaching the GUI.
#include "engine/core/node.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/input/input_router.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {

// One list shared by the listeners and the GUI handler, so its order is the order of dispatch
// across all of them.
struct Log {
    std::vector<std::string> lines;
};

// Records what it receives; consumes in the pass it is told to.
struct Listener : Node {
    // Not owned. Scene holds the log, which must live as long as the nodes that write to it.
    Log* log;
    std::string consume_in; // "input", "unhandled" or empty
    Listener(std::string name, Log* l) : Node(std::move(name)), log(l) {}
    void on_input(const InputEvent&) override {
        log->lines.push_back(name() + ".input");
        // Consuming comes after logging, so the consumer itself still shows up in the list and is
        // its last entry.
        if (consume_in == "input") tree()->consume_input();
    }
    void on_unhandled_input(const InputEvent&) override {
        log->lines.push_back(name() + ".unhandled");
        if (consume_in == "unhandled") tree()->consume_input();
    }
};

struct Scene {
    SceneTree tree;
    Log log;
    Listener* a;
    Listener* b;
    Listener* c;
    // What the GUI handler answers. True ends the dispatch before the unhandled pass.
    bool gui_takes = false;
    std::vector<InputEvent> gui_seen;

    // root -> a -> b, root -> c: the top-most (last drawn) first is c, b, a.
    Scene() {
        a = tree.root()->add_child(std::make_unique<Listener>("a", &log));
        b = a->add_child(std::make_unique<Listener>("b", &log));
        c = tree.root()->add_child(std::make_unique<Listener>("c", &log));
        // The handler captures this, so a Scene must stay where it was built. The tests keep it as
        // a local and do not copy or move it.
        tree.service<InputRouter>().set_gui_handler([this](const InputEvent& e) {
            gui_seen.push_back(e);
            log.lines.push_back("gui");
            return gui_takes;
        });
    }
    // Feeding only queues the event. The frame that follows dispatches it, and its zero duration
    // lets no game time pass.
    void send(InputEvent e) {
        tree.service<Input>().feed_event(std::move(e));
        tree.advance(0.0);
    }
};

using Lines = std::vector<std::string>;

TEST(InputRouter, TopMostFirstThenGuiThenUnhandledUntilConsumed) {
    struct Case {
        const char* consumer; // "b.input", "gui", "c.unhandled" or ""
        Lines expected;
    };
    const Case cases[] = {
        {"", {"c.input", "b.input", "a.input", "gui", "c.unhandled", "b.unhandled", "a.unhandled"}},
        {"b.input", {"c.input", "b.input"}},
        {"gui", {"c.input", "b.input", "a.input", "gui"}},
        {"c.unhandled", {"c.input", "b.input", "a.input", "gui", "c.unhandled"}},
    };
    // Each case gets its own Scene, so consumers and log lines do not carry over.
    for (const Case& k : cases) {
        Scene s;
        std::string who = k.consumer;
        if (who == "b.input") s.b->consume_in = "input";
        if (who == "gui") s.gui_takes = true;
        // The c listener is the first to get the unhandled pass, so consuming there keeps the
        // event from both b and a.
        if (who == "c.unhandled") s.c->consume_in = "unhandled";
        s.send(InputEvent::make_key(Key::H, true));
        EXPECT_EQ(s.log.lines, k.expected) << "consumer " << who;
    }
}

TEST(InputRouter, OnlyNodesThatRunInThePauseStateReceive) {
    // The rule is set on one node, and the result is expected for that node and its child alike.
    struct Case {
        bool paused;
        PauseRule rule;
        bool receives;
    };
    const Case cases[] = {
        {false, PauseRule::Inherit, true},         {true, PauseRule::Inherit, false},
        {true, PauseRule::StopsWhenPaused, false}, {true, PauseRule::Always, true},
        {true, PauseRule::OnlyWhenPaused, true},   {false, PauseRule::OnlyWhenPaused, false},
        {false, PauseRule::Never, false},
    };
    for (const Case& k : cases) {
        Scene s;
        // Set before the event is sent, as the rule and the pause state are looked at when
        // dispatching.
        s.a->set_pause_rule(k.rule); // b inherits from a
        s.tree.set_paused(k.paused);
        s.send(InputEvent::make_key(Key::H, true));
        bool a_got = std::count(s.log.lines.begin(), s.log.lines.end(), "a.input") == 1;
        // Looks at the other pass than the check on a, so both passes are shown to respect the
        // pause. Nothing consumes here, so the event gets that far.
        bool b_got = std::count(s.log.lines.begin(), s.log.lines.end(), "b.unhandled") == 1;
        EXPECT_EQ(a_got, k.receives) << "paused " << k.paused << " rule " << static_cast<int>(k.rule);
        EXPECT_EQ(b_got, k.receives) << "the child inherits its parent's rule";
    }
}

TEST(InputRouter, ANodeFreedByAnEarlierHandlerGetsNothingMore) {
    Scene s;
    // Queues another node for freeing while the event is still on its way through the tree.
    struct Freer : Node {
        Node* victim;
        explicit Freer(Node* v) : victim(v) {}
        void on_input(const InputEvent&) override { victim->free_later(); }
    };
    // As a child of c it lies above c, and so it is called before c, b and a. By the time the
    // event would reach a, that node is already queued.
    s.c->add_child(std::make_unique<Freer>(s.a)); // top-most: runs first
    s.send(InputEvent::make_key(Key::H, true));
    // The prefixes cover the input and the unhandled pass. The b listener is included because it
    // is a child of the freed node and goes with it.
    for (const std::string& l : s.log.lines) {
        EXPECT_NE(l.substr(0, 2), "a.") << l;
        EXPECT_NE(l.substr(0, 2), "b.") << l;
    }
}

TEST(InputRouter, TouchesReachTheGuiAsOneMouseButtonAtATime) {
    // Seven events go in and four come out at the GUI. Finger 0 presses, moves and releases as the
    // mouse button. Finger 1 comes down while that button is taken, so its touch, drag and release
    // are dropped, and only its next touch counts as a press.
    Scene s;
    s.send(InputEvent::make_touch(0, true, {10, 10}));
    s.send(InputEvent::make_touch(1, true, {50, 50})); // a second finger while the first is down
    s.send(InputEvent::make_drag(1, {55, 50}, {5, 0}));
    // The GUI's finger moves while the other is also down. It must arrive as motion at {12, 10},
    // with nothing of finger 1 before it.
    s.send(InputEvent::make_drag(0, {12, 10}, {2, 0}));
    s.send(InputEvent::make_touch(1, false, {55, 50}));
    s.send(InputEvent::make_touch(0, false, {12, 10}));
    s.send(InputEvent::make_touch(1, true, {70, 70})); // now the GUI's finger
    ASSERT_EQ(s.gui_seen.size(), 4u);
    EXPECT_EQ(s.gui_seen[0].kind, InputEventKind::MOUSE_BUTTON);
    EXPECT_TRUE(s.gui_seen[0].pressed);
    EXPECT_EQ(s.gui_seen[0].position, (Vec2{10, 10}));
    EXPECT_EQ(s.gui_seen[1].kind, InputEventKind::MOUSE_MOTION);
    EXPECT_EQ(s.gui_seen[1].position, (Vec2{12, 10}));
    EXPECT_EQ(s.gui_seen[2].kind, InputEventKind::MOUSE_BUTTON);
    EXPECT_FALSE(s.gui_seen[2].pressed);
    // Finger 1 can take over only after finger 0 has let go, which the release before this event
    // shows.
    EXPECT_TRUE(s.gui_seen[3].pressed);
    EXPECT_EQ(s.gui_seen[3].position, (Vec2{70, 70}));
    // Every touch still reaches the nodes themselves.
    EXPECT_EQ(std::count(s.log.lines.begin(), s.log.lines.end(), "a.unhandled"), 7);
}

TEST(InputRouter, TheMouseActingAsAFingerPressesTheGuiOnce) {
    Scene s;
    // Each left button event now also produces a touch event. The GUI turns touches into button
    // events too, so without care it would see two presses for one click.
    s.tree.service<Input>().set_mouse_as_touch(true);
    s.send(InputEvent::make_mouse_button(MouseButton::LEFT, true, {30, 40}));
    s.send(InputEvent::make_mouse_button(MouseButton::LEFT, false, {30, 40}));
    // One press and one release, though the nodes below receive four events.
    ASSERT_EQ(s.gui_seen.size(), 2u);
    EXPECT_EQ(s.gui_seen[0].kind, InputEventKind::MOUSE_BUTTON);
    EXPECT_EQ(s.gui_seen[1].kind, InputEventKind::MOUSE_BUTTON);
    EXPECT_EQ(std::count(s.log.lines.begin(), s.log.lines.end(), "a.input"), 4)
        << "two mouse, two touch events";
}

TEST(InputRouter, EventsFedDuringAFrameAreDispatchedAtTheNextOne) {
    Scene s;
    // Feeds an event from inside the update pass, which comes after the frame's dispatch, so the
    // event has to wait in the queue.
    struct Injector : Node {
        void update(double) override {
            if (!done) tree()->service<Input>().feed_event(InputEvent::make_action("ui_cancel", true));
            done = true;
        }
        // Limits the node to a single event, however many frames run.
        bool done = false;
    };
    s.tree.root()->add_child(std::make_unique<Injector>());
    s.tree.advance(0.0);
    // Nothing was fed before the first frame, and what the injector fed during it has not been
    // sent out yet.
    EXPECT_TRUE(s.log.lines.empty());
    s.tree.advance(0.0);
    EXPECT_EQ(std::count(s.log.lines.begin(), s.log.lines.end(), "a.input"), 1);
}

} // namespace
