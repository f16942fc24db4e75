#pragma once
// Turns SDL's events into input events: key codes and physical keys, mouse and wheel,
// touch fingers mapped to small indices, and game controllers opened as they plug in.
// Positions go through the window-to-viewport mapping.
#include "engine/input/input.h"
#include "engine/input/input_event.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class SdlInput {
public:
    /// Maps a point in window coordinates (SDL's mouse units) to viewport coordinates.
    using Mapping = std::function<Vec2(Vec2)>;

    /// Reports gamepad arrivals and departures to `input`, which must outlive this.
    explicit SdlInput(Input& input);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    /// Starts SDL's game-controller support with positional buttons (X is the west button on
    /// every pad); false with a log line when it cannot start.
    static bool init_gamepads();

    /// The window's size in SDL's mouse units, against which touches (normalised by SDL) are placed.
    void set_window_size(int width, int height);
    /// The window-to-viewport mapping (identity when unset).
    void set_mapping(Mapping mapping) { _mapping = std::move(mapping); }

    /// Translates one SDL event, appending the input events it gives (none for other kinds);
    /// true when the event was an input event, also one that was dropped.
    bool translate(const SDL_Event& event, std::vector<InputEvent>& out);

    /// Forgets every finger down (focus lost); the next touch starts from index 0.
    void forget_touches() { _fingers.clear(); }
    /// The number of fingers down.
    int touch_count() const { return static_cast<int>(_fingers.size()); }
    /// The number of controllers open.
    int gamepad_count() const { return static_cast<int>(_pads.size()); }

    /// The key at the same position on a US keyboard, for an SDL scan code.
    static Key physical_key_of(int scancode);

private:
    Vec2 map(Vec2 window_point) const { return _mapping ? _mapping(window_point) : window_point; }
    int finger_index(int64_t finger_id, bool down);

    Input& _input;
    Mapping _mapping;
    float _window_w = 1280.0f, _window_h = 720.0f;
    Vec2 _mouse_window;
    std::map<int64_t, int> _fingers;
    std::map<int32_t, _SDL_GameController*> _pads;
};

} // namespace engine
