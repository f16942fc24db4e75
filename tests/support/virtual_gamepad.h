#pragma once
// A game controller that exists only in software (SDL's virtual joystick), so tests can
// plug in a pad, press its buttons, move its sticks and pull it out again.
#include "engine/input/input_event.h"
#include "engine/input/sdl_input.h"

#include <vector>

struct _SDL_Joystick;

namespace test_input {

class VirtualGamepad {
public:
    /// Starts SDL's game-controller support and plugs in a pad; check attached().
    VirtualGamepad();
    /// Pulls the pad out if it is still in.
    ~VirtualGamepad();
    VirtualGamepad(const VirtualGamepad&) = delete;
    VirtualGamepad& operator=(const VirtualGamepad&) = delete;

    bool attached() const { return _joystick != nullptr; }
    /// Presses or lets go of a button.
    void set_button(engine::GamepadButton button, bool down);
    /// Moves an axis (-1..1; triggers 0..1).
    void set_axis(engine::GamepadAxis axis, float value);
    /// Pulls the pad out.
    void detach();

private:
    int _index = -1;
    _SDL_Joystick* _joystick = nullptr;
};

/// Hands every pending SDL event to `sdl` and returns the input events it made.
std::vector<engine::InputEvent> pump(engine::SdlInput& sdl);

} // namespace test_input
