/*
 * Drives a software joystick through SDL and collects what the engine makes of it. The setters
 * change the virtual device and refresh SDL's joystick state; pump then drains the event queue
 * through the translator.
 */
#include "tests/support/virtual_gamepad.h"

#include <SDL.h>

#include <algorithm>

namespace test_input {

VirtualGamepad::VirtualGamepad() {
    // On failure _joystick stays null, which turns the setters and detach into no-ops.
    if (!engine::SdlInput::init_gamepads()) return;
    _index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_MAX, 0);
    if (_index < 0) return;
    _joystick = SDL_JoystickOpen(_index);
}

VirtualGamepad::~VirtualGamepad() {
    detach();
}

void VirtualGamepad::detach() {
    if (!_joystick) return;
    // Read the id before closing, since the handle is unusable afterwards.
    SDL_JoystickID id = SDL_JoystickInstanceID(_joystick);
    SDL_JoystickClose(_joystick);
    _joystick = nullptr;
    // The device index may have moved if other pads came and went; find ours by id.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
}

void VirtualGamepad::set_button(engine::GamepadButton button, bool down) {
    if (!_joystick) return;
    SDL_JoystickSetVirtualButton(_joystick, static_cast<int>(button), down ? 1 : 0);
    SDL_JoystickUpdate();
}

void VirtualGamepad::set_axis(engine::GamepadAxis axis, float value) {
    if (!_joystick) return;
    // Clamping keeps the cast within Sint16: 0.5 gives 16383, and -2 gives -32767.
    auto raw = static_cast<Sint16>(std::clamp(value, -1.0f, 1.0f) * 32767.0f);
    SDL_JoystickSetVirtualAxis(_joystick, static_cast<int>(axis), raw);
    SDL_JoystickUpdate();
}

std::vector<engine::InputEvent> pump(engine::SdlInput& sdl) {
    std::vector<engine::InputEvent> out;
    SDL_Event e;
    SDL_PumpEvents();
    while (SDL_PollEvent(&e))
        sdl.translate(e, out);
    return out;
}

} // namespace test_input
