#pragma once
// Whether the game runs in touch mode (a phone or tablet, or "--touch" / "--mobile" on the
// command line), and the one-time adaptation of the display and the input map to it: the view
// grows to the screen's aspect, phones turn to landscape, the paper colour clears the screen and
// taps stop firing actions bound to mouse buttons.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace engine {
class ActionMap;
class SceneTree;
} // namespace engine

namespace game {

class MobileEnv {
public:
    MobileEnv() = delete;

    static constexpr engine::Color PAPER_COLOR{0.93f, 0.91f, 0.87f, 1.0f};

    /// True on a mobile operating system or when forced() is true.
    static bool is_touch();
    /// True when any argument of the process equals "--touch" or "--mobile".
    static bool forced();
    /// True when any of `args` equals "--touch" or "--mobile".
    static bool forced(const std::vector<std::string>& args);
    /// In touch mode: the view expands to the screen's aspect, landscape on a mobile system only,
    /// the paper clear colour, and no mouse bindings left. Outside touch mode nothing. Safe to repeat.
    static void configure(engine::SceneTree& tree);
    /// Removes every event from each action that holds a mouse-button or mouse-motion binding and
    /// adds its other events back in their order; actions without mouse events are left alone.
    static void strip_mouse_bindings(engine::ActionMap& map);

    /// Test seam: decides touch mode in place of the system and the arguments (nullopt: no override).
    static void set_touch_override(std::optional<bool> touch) { _override = touch; }

private:
    static inline std::optional<bool> _override;
};

} // namespace game
