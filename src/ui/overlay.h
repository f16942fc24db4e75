#pragma once
// The pausing side of the game scene's overlays (the rules panel and the controls card): opening
// shows the overlay at once at full size and pauses the game; closing unpauses it, emits
// `closed` and lets the overlay's root element shrink to 94 % and fade away over 0.16 s while the
// full-screen dimmer under it stays at full strength until the layer hides. Opening again during
// that collapse stops it and shows the overlay whole. The layer takes part in processing only
// while the game is paused; the collapse runs either way.
#include "engine/core/signal.h"
#include "engine/render/screen_layer.h"

#include <cstdint>
#include <string>

namespace engine {
struct InputEvent;
class Widget;
} // namespace engine

namespace game {

class Overlay : public engine::ScreenLayer {
public:
    static constexpr double COLLAPSE_TIME = 0.16;
    static constexpr float COLLAPSE_SCALE = 0.94f;

    Overlay(int layer_number, std::string name);
    ~Overlay() override;

    /// Emitted by every close, right after the game is unpaused and before the collapse starts.
    engine::Signal<> closed;

    /// Shows the overlay at full size and alpha (stopping a running collapse) and pauses the game.
    void open();
    /// Clears the open flag, unpauses the game, emits `closed`, then collapses and hides the layer.
    void close();
    /// The open flag (off as soon as close() runs, also while the overlay still collapses).
    bool is_open() const { return _open; }
    /// True while the overlay shrinks away after a close.
    bool collapsing() const { return _collapsing; }

    /// Keeps the press that closes the overlay from reaching the game once it runs again: the
    /// actions it pressed read as neither pressed nor held until pressed anew.
    void swallow(const engine::InputEvent& event);

    /// The element that shrinks and fades (nullptr: the layer hides at once on close).
    engine::Widget* root_element() const { return _root; }
    /// The full-screen veil under the element.
    engine::Widget* dimmer() const { return _dimmer; }

protected:
    void set_root_element(engine::Widget* w) { _root = w; }
    void set_dimmer(engine::Widget* w) { _dimmer = w; }

private:
    void set_shown(bool shown);
    void reset_pose();

    engine::Widget* _root = nullptr;
    engine::Widget* _dimmer = nullptr;
    bool _open = false;
    bool _collapsing = false;
    std::uint64_t _collapse_token = 0; // a collapse whose token is stale does nothing more
};

} // namespace game
