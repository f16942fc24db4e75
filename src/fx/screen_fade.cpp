/*
 * Fades a black rectangle by stepping one opacity value over time. fade_to() sets the goal,
 * update() moves the opacity there, and a child node reads it through alpha() at each draw. The
 * child keeps a plain pointer to the layer, which holds as the layer owns it.
 */
#include "src/fx/screen_fade.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/render/placed_node.h"
#include "engine/render/viewport.h"

namespace game {

namespace {

// The sheet itself: black over whatever the screen shows, at any aspect.
class FadeRect : public engine::PlacedNode {
public:
    explicit FadeRect(const ScreenFade* owner) : engine::PlacedNode("FadeRect"), _owner(owner) {}
    void draw(engine::Canvas& canvas) override {
        const float a = _owner->alpha();
        if (a <= 0.0f || !tree()) return;
        engine::Rect view = tree()->service<engine::Viewport>().view_rect();
        // A margin past the edges, so no seam of the picture shows at odd scales.
        constexpr float PAD = 8.0f;
        view.position = view.position - engine::Vec2{PAD, PAD};
        view.size = view.size + engine::Vec2{2.0f * PAD, 2.0f * PAD};
        canvas.rect(view, engine::Color{0.0f, 0.0f, 0.0f, a});
    }

private:
    const ScreenFade* _owner;
};

} // namespace

ScreenFade::ScreenFade() : engine::ScreenLayer(LAYER, "ScreenFade") {
    set_pause_rule(engine::PauseRule::Always);
}

void ScreenFade::on_enter() {
    engine::ScreenLayer::on_enter();
    // Entering the tree again must not add a second sheet.
    if (child_count() == 0) add_child(std::make_unique<FadeRect>(this));
}

void ScreenFade::fade_to(bool black, double dur) {
    _blocks_mouse = black;
    _to = black ? 1.0f : 0.0f;
    if (!std::isfinite(dur) || dur <= 0.0) {
        _fading = false;
        // State is settled before the signal, so a listener may start another fade from it.
        _alpha = _to;
        faded.emit(black);
        return;
    }
    // Starting from the current opacity avoids a jump: from 0.4 to black, half the time gives 0.7.
    _from = _alpha;
    _dur = dur;
    _t = 0.0;
    _fading = true;
}

void ScreenFade::update(double dt) {
    if (!_fading) return;
    _t += dt;
    const double k = std::clamp(_t / _dur, 0.0, 1.0);
    _alpha = _from + (_to - _from) * static_cast<float>(k);
    if (k < 1.0) return;
    _fading = false;
    faded.emit(_to > 0.5f);
}

} // namespace game
