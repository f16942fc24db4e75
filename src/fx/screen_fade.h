#pragma once
// The black sheet over the whole screen that room entries, chapter openings, the page door and
// the ending fade through. It sits above every other layer and keeps fading while the game is
// paused; a newer fade stops the one in progress, which then never reports.
#include <cstdint>

#include "engine/core/signal.h"
#include "engine/render/screen_layer.h"

namespace game {

class ScreenFade : public engine::ScreenLayer {
public:
    static constexpr int LAYER = 128;

    /// Emitted when a fade arrives: true at black, false at clear.
    engine::Signal<bool> faded;

    ScreenFade();

    /// Fades to black (true) or clear (false) over `dur` s, linearly; at once, reporting at once,
    /// when `dur` is 0 or less or not finite. Stops a fade in progress.
    void fade_to(bool black, double dur);

    /// The sheet's opacity, 0 clear to 1 black.
    float alpha() const { return _alpha; }
    /// True while a fade is under way.
    bool is_fading() const { return _fading; }
    /// True while the sheet stops the mouse (from a fade to black until a fade to clear).
    bool blocks_mouse() const { return _blocks_mouse; }

    void on_enter() override;
    void update(double dt) override;

private:
    float _alpha = 0.0f;
    float _from = 0.0f;
    float _to = 0.0f;
    double _dur = 0.0;
    double _t = 0.0;
    bool _fading = false;
    bool _blocks_mouse = false;
};

} // namespace game
