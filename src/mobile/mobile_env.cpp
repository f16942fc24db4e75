/*
 * Decides whether touch mode is on and, when it is, adapts the view, the clear colour and the
 * input map in configure().
 */
#include "src/mobile/mobile_env.h"

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "engine/input/action_map.h"
#include "engine/input/input.h"
#include "engine/platform/app.h"
#include "engine/render/viewport.h"

namespace game {

bool MobileEnv::forced(const std::vector<std::string>& args) {
    return std::any_of(args.begin(), args.end(),
                       [](const std::string& a) { return a == "--touch" || a == "--mobile"; });
}

bool MobileEnv::forced() {
    return forced(engine::App::args());
}

bool MobileEnv::is_touch() {
    // The override wins even when it holds false, so a test can switch touch mode off on a mobile
    // system.
    if (_override) return *_override;
    return engine::App::is_mobile() || forced();
}

void MobileEnv::configure(engine::SceneTree& tree) {
    if (!is_touch()) return;
    tree.service<engine::Viewport>().set_stretch_expand(true);
    // A desktop forced into touch mode keeps its window as it is.
    if (engine::App::is_mobile()) engine::App::request_landscape();
    engine::App::set_clear_color(PAPER_COLOR);
    strip_mouse_bindings(tree.service<engine::Input>().action_map());
}

void MobileEnv::strip_mouse_bindings(engine::ActionMap& map) {
    for (const std::string& name : map.actions()) {
        // Held as a copy, because clear_events() empties the action before the other events are
        // added back. An action bound to a key and a mouse button ends with the key alone; one
        // bound only to the mouse ends with no events.
        const std::vector<engine::InputEvent> events = map.events(name);
        const bool has_mouse = std::any_of(events.begin(), events.end(), [](const engine::InputEvent& e) {
            return e.kind == engine::InputEventKind::MOUSE_BUTTON ||
                   e.kind == engine::InputEventKind::MOUSE_MOTION;
        });
        if (!has_mouse) continue;
        map.clear_events(name);
        for (const engine::InputEvent& e : events)
            if (e.kind != engine::InputEventKind::MOUSE_BUTTON &&
                e.kind != engine::InputEventKind::MOUSE_MOTION)
                map.add_event(name, e);
    }
}

} // namespace game
