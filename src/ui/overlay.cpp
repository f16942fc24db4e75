/*
 * Drives the show, hide and collapse cycle of an overlay. The logical state is `_open`, which
 * changes at once, while the widgets may stay on screen until a tween ends. Both open() and a
 * collapse started by close() advance `_collapse_token`, and each tween callback compares its
 * captured token with it, so callbacks of an earlier collapse leave the pose and the visibility
 * alone.
 */
#include "src/ui/overlay.h"

#include "engine/core/scene_tree.h"
#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/ui/widget.h"

namespace game {

Overlay::Overlay(int layer_number, std::string name) : engine::ScreenLayer(layer_number, std::move(name)) {
    set_pause_rule(engine::PauseRule::OnlyWhenPaused);
    visible = false;
}

Overlay::~Overlay() = default;

void Overlay::set_shown(bool shown) {
    visible = shown;
    // The widgets go too, so a hidden overlay never holds focus or takes a click.
    if (_dimmer) _dimmer->visible = shown;
    if (_root) _root->visible = shown;
}

void Overlay::reset_pose() {
    if (!_root) return;
    _root->modulate.a = 1.0f;
    _root->scale = {1.0f, 1.0f};
}

void Overlay::swallow(const engine::InputEvent& event) {
    if (!tree()) return;
    engine::Input& input = tree()->service<engine::Input>();
    for (const engine::ActionHit& hit : event.actions)
        if (hit.pressed) {
            input.consume(hit.action);
            input.release(hit.action);
        }
    // A click arrives here before the action map has seen it as "throw" on some paths.
    if (event.kind == engine::InputEventKind::MOUSE_BUTTON) input.consume("throw");
}

void Overlay::open() {
    ++_collapse_token; // a collapse under way stops here
    _collapsing = false;
    _open = true;
    // An interrupted collapse leaves the root partly shrunk and faded, so the pose is restored
    // before it shows.
    reset_pose();
    set_shown(true);
    if (tree()) tree()->set_paused(true);
}

void Overlay::close() {
    // The flag drops before the signal goes out, so a listener that calls open() sets it again and
    // the check after emit() can tell.
    _open = false;
    if (tree()) tree()->set_paused(false);
    closed.emit();
    if (_open) return; // a listener opened it again
    if (!_root || !tree()) {
        set_shown(false);
        reset_pose();
        return;
    }
    const std::uint64_t token = ++_collapse_token;
    _collapsing = true;
    _root->pivot = _root->size * 0.5f;
    // The collapse starts from the current pose: a second close() at scale 0.97 goes on from 0.97
    // instead of jumping back to 1.
    const float from_scale = _root->scale.x;
    const float from_alpha = _root->modulate.a;
    engine::Tween& t = tween();
    t.run_while_paused(true);
    t.set_curve(engine::Curve::Quad)
        .set_easing(engine::Easing::In)
        .animate(
            [this, token](float s) {
                if (token == _collapse_token && _root) _root->scale = {s, s};
            },
            from_scale, COLLAPSE_SCALE, COLLAPSE_TIME)
        .in_parallel()
        .set_curve(engine::Curve::Linear)
        .animate(
            [this, token](float a) {
                if (token == _collapse_token && _root) _root->modulate.a = a;
            },
            from_alpha, 0.0f, COLLAPSE_TIME)
        .chain()
        .then_call([this, token] {
            if (token != _collapse_token) return;
            _collapsing = false;
            set_shown(false);
            reset_pose();
        });
}

} // namespace game
