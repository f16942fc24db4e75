/*
 * Turns queued input events into held, pressed and released state per action, and passes the
 * events on to the router. At the start of a frame flush_events() empties the queue, apply()
 * updates device state and action sources, and dispatch() sends the event out with its action
 * hits. An action is held while it has a source. Its press and release edges first wait as pending
 * flags, kept separately for steps and frames; begin_physics_step() and begin_frame() turn them
 * into the flags that was_pressed() and was_released() read, and the matching end calls clear
 * those.
 */
#include "engine/input/input.h"

#include "engine/core/scene_tree.h"
#include "engine/input/input_router.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// What holds an action: an injected press, a key, a mouse button, a pad's button or axis.
// Keeping them apart lets the stick let go of "move_left" while the A key still holds it.
constexpr uint64_t INJECTED = 0;

// Packs the kind into bits 56 and up, a pad's device into bits 16 to 39 and the code below: button
// 3 of pad 1 gives 3 << 56 | 1 << 16 | 3. Key and mouse sources leave the device out, so two
// keyboards count as one.
uint64_t source_of(const InputEvent& e) {
    auto dev = static_cast<uint64_t>(static_cast<uint32_t>(e.device) & 0xffffffu) << 16;
    switch (e.kind) {
    case InputEventKind::KEY:
        return (uint64_t{1} << 56) | static_cast<uint32_t>(e.key != Key::NONE ? e.key : e.physical_key);
    case InputEventKind::MOUSE_BUTTON:
        return (uint64_t{2} << 56) | static_cast<uint32_t>(e.button);
    case InputEventKind::GAMEPAD_BUTTON:
        return (uint64_t{3} << 56) | dev | static_cast<uint32_t>(e.gamepad_button);
    case InputEventKind::GAMEPAD_AXIS:
        return (uint64_t{4} << 56) | dev | static_cast<uint32_t>(e.axis);
    default:
        return INJECTED;
    }
}

// Must unpack with the same shift and mask that source_of() packs with; masking both sides lets a
// negative device id compare equal too.
bool is_pad_source(uint64_t src, int device) {
    uint64_t kind = src >> 56;
    if (kind != 3 && kind != 4) return false;
    return ((src >> 16) & 0xffffffu) == (static_cast<uint32_t>(device) & 0xffffffu);
}

template <class T> void set_held(std::vector<T>& held, T v, bool down) {
    auto it = std::find(held.begin(), held.end(), v);
    if (down && it == held.end()) held.push_back(v);
    if (!down && it != held.end()) held.erase(it);
}

// Emulated and real events stay apart, and drags merge only within one finger, or separate
// movements would be summed.
bool merges(const InputEvent& a, const InputEvent& b) {
    if (a.kind != b.kind || a.emulated != b.emulated) return false;
    if (a.kind == InputEventKind::MOUSE_MOTION) return true;
    return a.kind == InputEventKind::DRAG && a.finger == b.finger;
}

} // namespace

// The hooks capture `this` and the dispatcher captures the tree by reference, so this object must
// stay at its address, and the tree alive, while they can run.
Input::Input(SceneTree& tree) {
    _dispatcher = [&tree](const InputEvent& e) { tree.service<InputRouter>().dispatch(e); };
    // The frame's events come first, so the steps and the update of this frame all see them.
    tree.add_frame_begin_hook([this] {
        flush_events();
        begin_frame();
    });
    tree.add_step_begin_hook([this] { begin_physics_step(); });
    tree.add_step_end_hook([this] { end_physics_step(); });
    tree.add_frame_end_hook([this] { end_frame(); });
}

const Input::ActionState* Input::state(std::string_view action) const {
    auto it = _actions.find(action);
    return it == _actions.end() ? nullptr : &it->second;
}

Input::ActionState& Input::state_for(std::string_view action) {
    auto it = _actions.find(action);
    if (it == _actions.end()) it = _actions.emplace(std::string(action), ActionState{}).first;
    return it->second;
}

void Input::refresh(ActionState& s) {
    bool was_held = s.held;
    s.held = !s.sources.empty();
    s.strength = 0.0f;
    for (const auto& [src, v] : s.sources)
        s.strength = std::max(s.strength, v);
    if (!was_held && s.held) s.step_press_pending = s.frame_press_pending = true;
    if (was_held && !s.held) s.step_release_pending = s.frame_release_pending = true;
}

void Input::set_source(std::string_view action, uint64_t source, bool held, float strength) {
    ActionState& s = state_for(action);
    if (held)
        s.sources[source] = std::clamp(strength, 0.0f, 1.0f);
    else
        s.sources.erase(source);
    refresh(s);
}

bool Input::is_held(std::string_view action) const {
    const ActionState* s = state(action);
    return s && s->held;
}

// Step code, frame code and code outside both read different flags, so an edge already seen by a
// step is still there for the frame.
bool Input::was_pressed(std::string_view action) const {
    const ActionState* s = state(action);
    if (!s) return false;
    switch (_phase) {
    case Phase::STEP:
        return s->step_pressed;
    case Phase::FRAME:
        return s->frame_pressed;
    default:
        return s->frame_press_pending;
    }
}

bool Input::was_released(std::string_view action) const {
    const ActionState* s = state(action);
    if (!s) return false;
    switch (_phase) {
    case Phase::STEP:
        return s->step_released;
    case Phase::FRAME:
        return s->frame_released;
    default:
        return s->frame_release_pending;
    }
}

float Input::strength(std::string_view action) const {
    const ActionState* s = state(action);
    return s && s->held ? s->strength : 0.0f;
}

float Input::axis(std::string_view neg, std::string_view pos) const {
    return strength(pos) - strength(neg);
}

Vec2 Input::stick_vector(std::string_view neg_x, std::string_view pos_x, std::string_view neg_y,
                         std::string_view pos_y) const {
    float x = axis(neg_x, pos_x);
    float y = axis(neg_y, pos_y);
    float len = std::sqrt(x * x + y * y);
    // Only shortens: (1, 1) becomes about (0.71, 0.71), while (0.3, 0.4), with length 0.5, keeps
    // its value.
    if (len > 1.0f) {
        x /= len;
        y /= len;
    }
    return Vec2{x, y};
}

// Clears the press for steps and frames, pending and current, so later was_pressed() calls miss
// it; the held state, strength and release edge stay.
void Input::consume(std::string_view action) {
    auto it = _actions.find(action);
    if (it == _actions.end()) return;
    ActionState& s = it->second;
    s.step_press_pending = s.frame_press_pending = false;
    s.step_pressed = s.frame_pressed = false;
}

void Input::press(std::string_view action, float strength) {
    set_source(action, INJECTED, true, strength);
}

// Drops every source, not just the injected one, so a key that is still down no longer holds the
// action.
void Input::release(std::string_view action) {
    auto it = _actions.find(action);
    if (it == _actions.end()) return;
    it->second.sources.clear();
    refresh(it->second);
}

void Input::release_all() {
    for (auto& [name, s] : _actions) {
        s.sources.clear();
        refresh(s);
    }
    _keys_held.clear();
    _physical_held.clear();
    _mouse_held.clear();
    _mouse_finger_down = false;
    // Pads stay listed with their device ids; only their axes and buttons are reset.
    for (Pad& p : _pads)
        p = Pad{p.device, {}, {}};
}

Input::Pad* Input::pad(int device, bool add) {
    for (Pad& p : _pads)
        if (p.device == device) return &p;
    if (!add) return nullptr;
    _pads.push_back(Pad{device, {}, {}});
    return &_pads.back();
}

void Input::gamepad_connected(int device) {
    pad(device, true);
}

// Only this pad's sources go, so an action also held by a key stays held, while one held by the
// pad alone gets a release edge.
void Input::gamepad_disconnected(int device) {
    for (auto& [name, s] : _actions) {
        std::erase_if(s.sources, [&](const auto& kv) { return is_pad_source(kv.first, device); });
        refresh(s);
    }
    std::erase_if(_pads, [&](const Pad& p) { return p.device == device; });
}

std::vector<int> Input::gamepads() const {
    std::vector<int> out;
    for (const Pad& p : _pads)
        out.push_back(p.device);
    return out;
}

// Reads the front pad, the one connected first among those still listed; without a pad the answer
// is 0.
float Input::gamepad_axis(GamepadAxis a) const {
    int i = static_cast<int>(a);
    if (_pads.empty() || i < 0 || i >= static_cast<int>(GamepadAxis::COUNT)) return 0.0f;
    return _pads.front().axes[i];
}

bool Input::is_gamepad_button_held(GamepadButton b) const {
    int i = static_cast<int>(b);
    if (_pads.empty() || i < 0 || i >= static_cast<int>(GamepadButton::COUNT)) return false;
    return _pads.front().buttons[i];
}

bool Input::is_key_held(Key k) const {
    return std::find(_keys_held.begin(), _keys_held.end(), static_cast<int32_t>(k)) != _keys_held.end();
}

bool Input::is_physical_key_held(Key k) const {
    return std::find(_physical_held.begin(), _physical_held.end(), static_cast<int32_t>(k)) !=
           _physical_held.end();
}

bool Input::is_mouse_button_held(MouseButton b) const {
    return std::find(_mouse_held.begin(), _mouse_held.end(), b) != _mouse_held.end();
}

void Input::set_mouse_visible(bool visible) {
    if (visible == _mouse_visible) return;
    _mouse_visible = visible;
    if (_mouse_visibility_hook) _mouse_visibility_hook(visible);
}

InputEvent Input::apply(InputEvent e) {
    switch (e.kind) {
    case InputEventKind::KEY:
        if (e.key != Key::NONE) set_held(_keys_held, static_cast<int32_t>(e.key), e.pressed);
        if (e.physical_key != Key::NONE)
            set_held(_physical_held, static_cast<int32_t>(e.physical_key), e.pressed);
        break;
    case InputEventKind::MOUSE_BUTTON:
        _mouse_position = e.position;
        set_held(_mouse_held, e.button, e.pressed);
        break;
    case InputEventKind::MOUSE_MOTION:
        _mouse_position = e.position;
        break;
    case InputEventKind::GAMEPAD_BUTTON: {
        int i = static_cast<int>(e.gamepad_button);
        // No pad is added here: a device that is not listed changes no pad state, though its
        // events can still drive actions.
        Pad* p = pad(e.device, false);
        if (p && i >= 0 && i < static_cast<int>(GamepadButton::COUNT)) p->buttons[i] = e.pressed;
        break;
    }
    case InputEventKind::GAMEPAD_AXIS: {
        int i = static_cast<int>(e.axis);
        Pad* p = pad(e.device, false);
        if (p && i >= 0 && i < static_cast<int>(GamepadAxis::COUNT)) p->axes[i] = e.axis_value;
        break;
    }
    default:
        break;
    }

    if (e.kind == InputEventKind::ACTION) {
        e.actions = {ActionHit{e.action, e.pressed, e.pressed ? e.strength : 0.0f}};
        // A release removes just the injected source, unlike release(), so a held key keeps the
        // action down.
        set_source(e.action, INJECTED, e.pressed, e.strength);
        return e;
    }
    e.actions = _map.matches(e);
    // A key repeat reports its hits but leaves the sources alone, or it would hold an action again
    // after release().
    if (!e.echo) {
        uint64_t src = source_of(e);
        for (const ActionHit& h : e.actions)
            set_source(h.action, src, h.pressed, h.strength);
    }
    return e;
}

void Input::feed_event(InputEvent event) {
    _queue.push_back(std::move(event));
}

void Input::dispatch(const InputEvent& e) {
    if (_dispatcher) _dispatcher(e);
}

void Input::flush_events() {
    // Events fed while these are dispatched wait for the next flush, so a handler that
    // answers every event with another cannot hold the frame forever.
    size_t n = _queue.size();
    for (size_t i = 0; i < n && !_queue.empty(); ++i) {
        InputEvent e = std::move(_queue.front());
        _queue.pop_front();
        // A fast mouse sends many motions a frame; each would walk the whole tree, and only
        // where the pointer ended up and how far it went matter, so runs of them merge.
        while (i + 1 < n && !_queue.empty() && merges(e, _queue.front())) {
            e.position = _queue.front().position;
            e.relative += _queue.front().relative;
            _queue.pop_front();
            // Merged events count against n too, so the loop still stops at the events queued at
            // the start.
            ++i;
        }
        bool left = e.kind == InputEventKind::MOUSE_BUTTON && e.button == MouseButton::LEFT;
        bool emulate = _mouse_as_touch && !e.emulated;
        InputEvent taken = apply(std::move(e));
        dispatch(taken);
        if (!emulate) continue;
        if (left && taken.pressed != _mouse_finger_down) {
            _mouse_finger_down = taken.pressed;
            InputEvent t = InputEvent::make_touch(0, taken.pressed, taken.position);
            t.emulated = true;
            dispatch(apply(std::move(t)));
        } else if (taken.kind == InputEventKind::MOUSE_MOTION && _mouse_finger_down) {
            InputEvent d = InputEvent::make_drag(0, taken.position, taken.relative);
            d.emulated = true;
            dispatch(apply(std::move(d)));
        }
    }
}

// A pending edge survives frames without a step and goes to the first step that runs: with two
// steps in a frame, the first sees the press and the second does not.
void Input::begin_physics_step() {
    _phase = Phase::STEP;
    for (auto& [name, s] : _actions) {
        s.step_pressed = s.step_press_pending;
        s.step_released = s.step_release_pending;
        s.step_press_pending = s.step_release_pending = false;
    }
}

void Input::end_physics_step() {
    _phase = _in_frame ? Phase::FRAME : Phase::OUTSIDE;
    for (auto& [name, s] : _actions)
        s.step_pressed = s.step_released = false;
}

// An edge raised after this point in the frame stays pending until the next begin_frame().
void Input::begin_frame() {
    _phase = Phase::FRAME;
    _in_frame = true;
    for (auto& [name, s] : _actions) {
        s.frame_pressed = s.frame_press_pending;
        s.frame_released = s.frame_release_pending;
        s.frame_press_pending = s.frame_release_pending = false;
    }
}

// From here was_pressed() reads the pending flags, so an edge raised between frames is visible at
// once, and again in the next frame.
void Input::end_frame() {
    _phase = Phase::OUTSIDE;
    _in_frame = false;
    for (auto& [name, s] : _actions)
        s.frame_pressed = s.frame_released = false;
}

} // namespace engine
