#pragma once
// One input event: a key, a mouse button or motion, a gamepad button or axis, a touch or
// drag, an action, or the operating system's back request. A plain value, so a frame's
// events can be recorded and replayed.
#include "engine/math/vec2.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Key codes. The values are SDL's key codes, so any key SDL knows fits, named or not.
enum class Key : int32_t {
    NONE = 0,
    BACKSPACE = 8,
    TAB = 9,
    RETURN = 13,
    ESCAPE = 27,
    SPACE = 32,
    APOSTROPHE = '\'',
    COMMA = ',',
    MINUS = '-',
    PERIOD = '.',
    SLASH = '/',
    NUM_0 = '0',
    NUM_1,
    NUM_2,
    NUM_3,
    NUM_4,
    NUM_5,
    NUM_6,
    NUM_7,
    NUM_8,
    NUM_9,
    SEMICOLON = ';',
    EQUALS = '=',
    LEFT_BRACKET = '[',
    BACKSLASH = '\\',
    RIGHT_BRACKET = ']',
    GRAVE = '`',
    A = 'a',
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    DELETE = 127,
    // Keys without a character: the scan code with bit 30 set.
    F1 = (1 << 30) | 58,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    INSERT = (1 << 30) | 73,
    HOME = (1 << 30) | 74,
    PAGE_UP = (1 << 30) | 75,
    END = (1 << 30) | 77,
    PAGE_DOWN = (1 << 30) | 78,
    RIGHT = (1 << 30) | 79,
    LEFT = (1 << 30) | 80,
    DOWN = (1 << 30) | 81,
    UP = (1 << 30) | 82,
    KP_ENTER = (1 << 30) | 88,
    LEFT_CTRL = (1 << 30) | 224,
    LEFT_SHIFT = (1 << 30) | 225,
    LEFT_ALT = (1 << 30) | 226,
    RIGHT_CTRL = (1 << 30) | 228,
    RIGHT_SHIFT = (1 << 30) | 229,
    RIGHT_ALT = (1 << 30) | 230,
};

/// Mouse buttons; wheel steps arrive as presses (and releases) of the four wheel buttons.
enum class MouseButton : int32_t {
    NONE = 0,
    LEFT = 1,
    MIDDLE = 2,
    RIGHT = 3,
    X1 = 4,
    X2 = 5,
    WHEEL_UP = 8,
    WHEEL_DOWN = 9,
    WHEEL_LEFT = 10,
    WHEEL_RIGHT = 11,
};

/// Gamepad buttons by position on an Xbox-style pad: A south, B east, X west, Y north,
/// whatever the pad prints on them.
enum class GamepadButton : int32_t {
    NONE = -1,
    A = 0,
    B,
    X,
    Y,
    BACK,
    GUIDE,
    START,
    LEFT_STICK,
    RIGHT_STICK,
    LEFT_SHOULDER,
    RIGHT_SHOULDER,
    DPAD_UP,
    DPAD_DOWN,
    DPAD_LEFT,
    DPAD_RIGHT,
    COUNT,
};

/// Gamepad axes: sticks in -1..1 (y grows downward), triggers in 0..1.
enum class GamepadAxis : int32_t {
    NONE = -1,
    LEFT_X = 0,
    LEFT_Y,
    RIGHT_X,
    RIGHT_Y,
    TRIGGER_LEFT,
    TRIGGER_RIGHT,
    COUNT,
};

enum class InputEventKind {
    KEY,
    MOUSE_BUTTON,
    MOUSE_MOTION,
    GAMEPAD_BUTTON,
    GAMEPAD_AXIS,
    TOUCH,
    DRAG,
    ACTION,
    BACK_REQUEST,
};

/// How an event stands to one action of the action map (filled in when Input takes the event).
struct ActionHit {
    std::string action;
    bool pressed = false;
    float strength = 0.0f;
};

struct InputEvent {
    InputEventKind kind = InputEventKind::KEY;
    bool pressed = false;         ///< key, mouse button, gamepad button, touch, action
    bool echo = false;            ///< key: an automatic repeat of a held key
    Key key = Key::NONE;          ///< key: the key code in the current layout
    Key physical_key = Key::NONE; ///< key: the key at this position on a US keyboard
    MouseButton button = MouseButton::NONE;
    GamepadButton gamepad_button = GamepadButton::NONE;
    GamepadAxis axis = GamepadAxis::NONE;
    float axis_value = 0.0f;        ///< gamepad axis
    int device = 0;                 ///< gamepad: the controller's id
    int finger = -1;                ///< touch and drag: small index, the lowest free one at touch down
    Vec2 position;                  ///< mouse, touch and drag: viewport coordinates
    Vec2 relative;                  ///< mouse motion and drag: movement since the last event
    bool emulated = false;          ///< touch and drag made from the mouse (the mouse acting as finger 0)
    std::string action;             ///< action event: the action's name
    float strength = 0.0f;          ///< action event: 0..1
    std::vector<ActionHit> actions; ///< the actions this event presses or releases

    /// A key press or release.
    static InputEvent make_key(Key key, bool pressed, bool echo = false, Key physical = Key::NONE);
    /// A mouse button press or release at a viewport position.
    static InputEvent make_mouse_button(MouseButton button, bool pressed, Vec2 position = {});
    /// A mouse motion to a viewport position.
    static InputEvent make_mouse_motion(Vec2 position, Vec2 relative);
    /// A gamepad button press or release on a device.
    static InputEvent make_gamepad_button(GamepadButton button, bool pressed, int device = 0);
    /// A gamepad axis moving to a value.
    static InputEvent make_gamepad_axis(GamepadAxis axis, float value, int device = 0);
    /// A finger going down (pressed) or lifting at a viewport position.
    static InputEvent make_touch(int finger, bool pressed, Vec2 position);
    /// A finger moving to a viewport position.
    static InputEvent make_drag(int finger, Vec2 position, Vec2 relative);
    /// An action pressed with a strength, or released.
    static InputEvent make_action(std::string_view action, bool pressed, float strength = 1.0f);
    /// The operating system's back request (a phone's back gesture).
    static InputEvent make_back_request();

    /// True when this event presses or releases the named action (action events included).
    bool is_action(std::string_view name) const;
    /// True when this event presses the named action; key repeats count only with allow_echo.
    bool is_action_pressed(std::string_view name, bool allow_echo = false) const;
    /// True when this event releases the named action.
    bool is_action_released(std::string_view name) const;
    /// The strength this event gives the named action (0 when it is not one of its events).
    float action_strength(std::string_view name) const;
    /// True for a key press that is not a repeat, a mouse-button press or a gamepad-button press.
    bool is_fresh_press() const;
    /// True for a key press (not a repeat) of this key code.
    bool is_key_press(Key k) const;
    /// True for mouse, touch and drag events, which carry a position.
    bool has_position() const;
};

} // namespace engine
