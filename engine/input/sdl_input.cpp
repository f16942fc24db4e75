/*
 * Turns SDL events into engine input events. translate appends zero or more events to the caller's
 * list and returns true for each SDL event type it handles, even when it drops that event.
 * Gamepads arriving or leaving are the exception: they are reported to Input directly instead of
 * through the list. Between calls it keeps the last mouse position in window coordinates, the open
 * pads by instance id and the index given to each finger, so SDL events must be passed in the
 * order they came. Positions go through map before they are put into an event.
 */
#include "engine/input/sdl_input.h"

#include "engine/core/log.h"

#include <SDL.h>

#include <algorithm>
#include <string>

namespace engine {
namespace {

// translate casts SDL's numbers straight to the engine's enums. These checks sample each enum,
// mostly at the ends of runs numbered by the compiler, so an entry inserted or lost in a run
// breaks the build instead of shifting keys or buttons.
static_assert(static_cast<int32_t>(Key::RETURN) == SDLK_RETURN);
static_assert(static_cast<int32_t>(Key::ESCAPE) == SDLK_ESCAPE);
static_assert(static_cast<int32_t>(Key::SPACE) == SDLK_SPACE);
static_assert(static_cast<int32_t>(Key::A) == SDLK_a);
static_assert(static_cast<int32_t>(Key::Z) == SDLK_z);
static_assert(static_cast<int32_t>(Key::NUM_1) == SDLK_1);
static_assert(static_cast<int32_t>(Key::DELETE) == SDLK_DELETE);
static_assert(static_cast<int32_t>(Key::F12) == SDLK_F12);
static_assert(static_cast<int32_t>(Key::LEFT) == SDLK_LEFT);
static_assert(static_cast<int32_t>(Key::UP) == SDLK_UP);
static_assert(static_cast<int32_t>(Key::KP_ENTER) == SDLK_KP_ENTER);
static_assert(static_cast<int32_t>(Key::LEFT_SHIFT) == SDLK_LSHIFT);
static_assert(static_cast<int32_t>(Key::RIGHT_ALT) == SDLK_RALT);
static_assert(static_cast<int32_t>(Key::PAGE_DOWN) == SDLK_PAGEDOWN);
static_assert(static_cast<int>(GamepadButton::X) == SDL_CONTROLLER_BUTTON_X);
static_assert(static_cast<int>(GamepadButton::DPAD_RIGHT) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(static_cast<int>(GamepadAxis::TRIGGER_RIGHT) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
static_assert(static_cast<int>(MouseButton::X2) == SDL_BUTTON_X2);

} // namespace

SdlInput::SdlInput(Input& input) : _input(input) {}

SdlInput::~SdlInput() {
    // Each pad in the map holds one SDL reference, given back here. Input is not told that the
    // pads are gone.
    for (auto& [id, pad] : _pads)
        SDL_GameControllerClose(pad);
}

bool SdlInput::init_gamepads() {
    // Buttons by position: a Nintendo pad's Y (west) is our X, as on every other pad.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // When the subsystem already runs it is not started again, as SDL counts each start and would
    // expect a matching quit.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        log_error(std::string("input: no gamepad support (") + SDL_GetError() + ")");
        return false;
    }
    return true;
}

void SdlInput::set_window_size(int width, int height) {
    // At least 1 by 1, so finger positions, which SDL gives as fractions of the window, are never
    // scaled by zero or a negative size.
    _window_w = static_cast<float>(std::max(width, 1));
    _window_h = static_cast<float>(std::max(height, 1));
}

Key SdlInput::physical_key_of(int sc) {
    // SDL numbers the letter scan codes in alphabetical order, so the offset carries over: the D
    // position is 3 after A, giving 'a' + 3 = 'd'.
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return static_cast<Key>('a' + (sc - SDL_SCANCODE_A));
    // The scan code for 0 comes after 9, while the character '0' comes before '1', so 0 needs its
    // own case below.
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return static_cast<Key>('1' + (sc - SDL_SCANCODE_1));
    switch (sc) {
    case SDL_SCANCODE_0:
        return Key::NUM_0;
    case SDL_SCANCODE_RETURN:
        return Key::RETURN;
    case SDL_SCANCODE_ESCAPE:
        return Key::ESCAPE;
    case SDL_SCANCODE_BACKSPACE:
        return Key::BACKSPACE;
    case SDL_SCANCODE_TAB:
        return Key::TAB;
    case SDL_SCANCODE_SPACE:
        return Key::SPACE;
    case SDL_SCANCODE_MINUS:
        return Key::MINUS;
    case SDL_SCANCODE_EQUALS:
        return Key::EQUALS;
    case SDL_SCANCODE_LEFTBRACKET:
        return Key::LEFT_BRACKET;
    case SDL_SCANCODE_RIGHTBRACKET:
        return Key::RIGHT_BRACKET;
    case SDL_SCANCODE_BACKSLASH:
        return Key::BACKSLASH;
    case SDL_SCANCODE_SEMICOLON:
        return Key::SEMICOLON;
    case SDL_SCANCODE_APOSTROPHE:
        return Key::APOSTROPHE;
    case SDL_SCANCODE_GRAVE:
        return Key::GRAVE;
    case SDL_SCANCODE_COMMA:
        return Key::COMMA;
    case SDL_SCANCODE_PERIOD:
        return Key::PERIOD;
    case SDL_SCANCODE_SLASH:
        return Key::SLASH;
    case SDL_SCANCODE_DELETE:
        return Key::DELETE;
    case SDL_SCANCODE_UNKNOWN:
        // NONE makes make_key fall back to the key code. The default branch would set bit 30 and
        // return a value that is not NONE, which would block that fallback.
        return Key::NONE;
    default:
        // Keys without a character are their scan code with bit 30 set, as in Key: scan code 58
        // becomes (1 << 30) | 58, which is F1.
        return static_cast<Key>(SDL_SCANCODE_TO_KEYCODE(sc));
    }
}

// Maps SDL's finger id to a small index. A known finger keeps its index; an unknown one gets an
// index only when it goes down, otherwise -1, so moves and lifts of fingers never seen going down
// are ignored. With fingers 0 and 1 down, lifting 0 frees that index and the next finger down
// becomes 0 again.
int SdlInput::finger_index(int64_t finger_id, bool down) {
    auto it = _fingers.find(finger_id);
    if (it != _fingers.end()) return it->second;
    if (!down) return -1;
    // The lowest index no finger holds, so one finger alone is always finger 0.
    int index = 0;
    auto taken = [&](int i) {
        return std::any_of(_fingers.begin(), _fingers.end(), [i](const auto& f) { return f.second == i; });
    };
    while (taken(index))
        ++index;
    _fingers[finger_id] = index;
    return index;
}

bool SdlInput::translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        bool down = e.type == SDL_KEYDOWN;
        if (e.key.keysym.scancode == SDL_SCANCODE_AC_BACK || e.key.keysym.sym == SDLK_AC_BACK) {
            // A phone's back gesture: its own event, so no menu mistakes it for Escape.
            if (down && !e.key.repeat) out.push_back(InputEvent::make_back_request());
            // The release and the repeats are swallowed too, so one gesture gives exactly one
            // event.
            return true;
        }
        out.push_back(InputEvent::make_key(static_cast<Key>(e.key.keysym.sym), down, e.key.repeat != 0,
                                           physical_key_of(e.key.keysym.scancode)));
        return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // SDL's own mouse copy of a touch: the touch itself reaches the GUI already.
        if (e.button.which == SDL_TOUCH_MOUSEID) return true;
        _mouse_window = Vec2{static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
        auto b = static_cast<MouseButton>(e.button.button);
        // Buttons outside 1 to 5 are dropped. The wheel has values 8 to 11 in MouseButton, so a
        // mouse's extra button 8 would otherwise read as WHEEL_UP. The position has been stored by
        // then and stays up to date.
        if (e.button.button < SDL_BUTTON_LEFT || e.button.button > SDL_BUTTON_X2) return true;
        out.push_back(InputEvent::make_mouse_button(b, e.type == SDL_MOUSEBUTTONDOWN, map(_mouse_window)));
        return true;
    }
    case SDL_MOUSEMOTION: {
        // Leaving before the position is stored keeps a touch from shifting the start of the next
        // real mouse movement.
        if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
        // The movement is the difference of two mapped points, not SDL's own relative values, so
        // it is in the same coordinates as the position.
        Vec2 from = map(_mouse_window);
        _mouse_window = Vec2{static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
        Vec2 to = map(_mouse_window);
        out.push_back(InputEvent::make_mouse_motion(to, Vec2{to.x - from.x, to.y - from.y}));
        return true;
    }
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
        // SDL reports reversed values when the system flips scrolling; the sign undoes that.
        int flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
        int y = e.wheel.y * flip, x = e.wheel.x * flip;
        Vec2 at = map(_mouse_window);
        // One press and release pair per notch: y = -2 gives two pairs of WHEEL_DOWN, and 0 gives
        // none. Wheel buttons therefore never stay held.
        auto steps = [&](int n, MouseButton pos, MouseButton neg) {
            MouseButton b = n > 0 ? pos : neg;
            for (int i = 0; i < std::abs(n); ++i) {
                out.push_back(InputEvent::make_mouse_button(b, true, at));
                out.push_back(InputEvent::make_mouse_button(b, false, at));
            }
        };
        steps(y, MouseButton::WHEEL_UP, MouseButton::WHEEL_DOWN);
        steps(x, MouseButton::WHEEL_RIGHT, MouseButton::WHEEL_LEFT);
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        // SDL's touch copy of a mouse action is dropped, as the mouse event is translated on its
        // own.
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
        // SDL can only name the device while video runs (it asks the video driver).
        SDL_TouchDeviceType type =
            SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetTouchDeviceType(e.tfinger.touchId) : SDL_TOUCH_DEVICE_DIRECT;
        // A trackpad moves the pointer; its fingers are not touches on the screen.
        if (type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
            return true;
        Vec2 window{e.tfinger.x * _window_w, e.tfinger.y * _window_h};
        Vec2 at = map(window);
        if (e.type == SDL_FINGERMOTION) {
            int index = finger_index(e.tfinger.fingerId, false);
            if (index < 0) return true;
            // SDL gives the finger's movement as a fraction of the window too. The earlier point
            // is rebuilt and mapped: in a window 800 wide, x = 0.5 and dx = 0.1 mean a move from
            // 320 to 400 before mapping.
            Vec2 from = map(Vec2{window.x - e.tfinger.dx * _window_w, window.y - e.tfinger.dy * _window_h});
            out.push_back(InputEvent::make_drag(index, at, Vec2{at.x - from.x, at.y - from.y}));
            return true;
        }
        bool down = e.type == SDL_FINGERDOWN;
        int index = finger_index(e.tfinger.fingerId, down);
        if (index < 0) return true;
        // Erased only after the index was read, so the lift event still carries it and the next
        // finger down may reuse it.
        if (!down) _fingers.erase(e.tfinger.fingerId);
        out.push_back(InputEvent::make_touch(index, down, at));
        return true;
    }
    case SDL_CONTROLLERDEVICEADDED: {
        SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
        if (!pad) {
            log_error(std::string("input: cannot open gamepad (") + SDL_GetError() + ")");
            return true;
        }
        // In an added event, which is a device index that can change; the instance id stays with
        // the pad while it is connected. Removal, button and axis events use the instance id, so
        // it is the map's key.
        int32_t id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        if (_pads.count(id)) {
            // Opening a pad again only raised SDL's reference count. This close takes that back,
            // and the pad in the map stays open.
            SDL_GameControllerClose(pad); // SDL announces pads already open at start-up once more
            return true;
        }
        _pads[id] = pad;
        _input.gamepad_connected(id);
        return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
        auto it = _pads.find(e.cdevice.which);
        if (it == _pads.end()) return true;
        SDL_GameControllerClose(it->second);
        _pads.erase(it);
        _input.gamepad_disconnected(e.cdevice.which);
        return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        // SDL knows more buttons than GamepadButton; those past DPAD_RIGHT are dropped.
        if (e.cbutton.button >= static_cast<int>(GamepadButton::COUNT)) return true;
        out.push_back(InputEvent::make_gamepad_button(static_cast<GamepadButton>(e.cbutton.button),
                                                      e.type == SDL_CONTROLLERBUTTONDOWN, e.cbutton.which));
        return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
        if (e.caxis.axis >= static_cast<int>(GamepadAxis::COUNT)) return true;
        // SDL's range is -32768 to 32767, so the lowest value divides to slightly below -1 and is
        // clamped.
        float v = std::clamp(static_cast<float>(e.caxis.value) / 32767.0f, -1.0f, 1.0f);
        out.push_back(
            InputEvent::make_gamepad_axis(static_cast<GamepadAxis>(e.caxis.axis), v, e.caxis.which));
        return true;
    }
    default:
        // False marks an event type not handled here, leaving it to the caller.
        return false;
    }
}

} // namespace engine
