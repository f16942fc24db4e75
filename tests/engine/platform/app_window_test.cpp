// The windowed loop under SDL's offscreen driver: events SDL queues reach the tree's input,
// the pointer is read in view coordinates, window notices reach the nodes, and closing the
// window ends the run with code 0.
#include "engine/core/node.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/platform/app.h"
#include "engine/render/viewport.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace engine;

namespace {

// Each frame pushes the next scripted SDL event, as the system would between frames.
struct Script : Node {
    std::vector<SDL_Event> events;
    std::vector<bool> cancel_pressed;
    std::vector<int> notices;
    std::vector<double> dts;
    std::vector<Vec2> pointer;
    size_t next = 0;
    void update(double dt) override {
        dts.push_back(dt);
        pointer.push_back(tree()->service<Input>().mouse_position());
        cancel_pressed.push_back(tree()->service<Input>().was_pressed("ui_cancel"));
        if (next < events.size()) SDL_PushEvent(&events[next++]);
    }
    void on_notice(int what) override { notices.push_back(what); }
};

SDL_Event key_down(SDL_Keycode sym, SDL_Scancode sc) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = sc;
    return e;
}

TEST(AppWindow, LiveEventsReachTheTreeAndClosingTheWindowQuits) {
    AppOptions o;
    o.frames = 20;
    o.width = 320;
    o.height = 180;
    App app(o);
    app.input().action_map().add_event("ui_cancel", ActionMap::key(Key::ESCAPE));
    auto* script = app.tree().root()->add_child(std::make_unique<Script>());
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 80; // a quarter of the 320 × 180 window, which shows the 1280 × 720 view
    motion.motion.y = 45;
    script->events = {key_down(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE), motion, focus, quit};

    ASSERT_EQ(app.run(), 0);
    // The frame that takes the close still runs; then the loop ends, long before 20 frames.
    ASSERT_EQ(script->dts.size(), 5u);
    EXPECT_EQ(script->cancel_pressed, (std::vector<bool>{false, true, false, false, false}));
    EXPECT_EQ(script->pointer[2], (Vec2{320, 180})) << "the pointer in view coordinates";
    EXPECT_EQ(app.tree().service<Viewport>().mouse_position(), (Vec2{320, 180}));
    EXPECT_NE(std::find(script->notices.begin(), script->notices.end(), Node::NOTICE_FOCUS_OUT),
              script->notices.end());
    EXPECT_EQ(script->notices.back(), Node::NOTICE_CLOSE_REQUEST);
    EXPECT_FALSE(app.input().is_key_held(Key::ESCAPE)) << "focus loss lets go of held keys";
    for (double dt : script->dts)
        EXPECT_EQ(dt, 1.0 / 60.0) << "a counted run steps exactly";
    EXPECT_FALSE(App::is_headless());
}

} // namespace
