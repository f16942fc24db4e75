// Where the heroine aims, and what she tells her aim preview every physics step.
#include <algorithm>
#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "src/mobile/mobile_env.h"
#include "src/mobile/touch_controls.h"
#include "src/paint/paint_grid.h"
#include "src/paint/paint_renderer.h"
#include "src/paint/paint_util.h"
#include "src/player/paint_bottle.h"
#include "src/player/player.h"
#include "src/visual/aim_preview.h"

namespace game {

using engine::Vec2;

namespace {

constexpr float STEP_60 = 1.0f / 60.0f;
// However the pair flies, it has met or splashed long before this many steps.
constexpr int OVERFLOW_MAX_STEPS = 600;

Vec2 unit_or_x(Vec2 d) {
    const float len = d.length();
    // Written as !(len > 1) so that a NaN length also falls back to +x.
    if (!(len > 1.0f) || !std::isfinite(len)) return {1.0f, 0.0f};
    return d / len;
}

} // namespace

AimPreview* Player::aim_preview() const {
    return _preview.get();
}

// Const, yet it stores the stick aim in mutable fields, so a call can change later results. Steps
// 1 and 2 just record an aim and step 3 returns it, so a gamepad stick past its deadzone replaces
// a touch aim recorded in the same call.
Vec2 Player::aim_point() const {
    const Vec2 here = global_position();

    // 1. The touch fire pad.
    if (TouchControls::aim_held()) {
        const Vec2 s = TouchControls::aim_stick();
        const float m = s.length();
        if (m > TOUCH_AIM_DEADZONE) {
            _pad_aiming = true;
            _pad_aim_dir = s / m;
            // Rescales the stick beyond its deadzone to 0..1: m = 0.53 gives 0.47 / 0.94 = 0.5, so
            // 70 + 450 * 0.5 = 295 px.
            _pad_aim_dist = MIN_THROW_RANGE + STICK_AIM_SPAN * std::clamp((m - TOUCH_AIM_DEADZONE) /
                                                                              (1.0f - TOUCH_AIM_DEADZONE),
                                                                          0.0f, 1.0f);
            // The point stays put in the world while she walks, until the finger moves the pad.
            if (!_pad_aim_world_valid || s.distance_squared_to(_pad_aim_last_stick) > 0.0001f) {
                // The squared limit of 0.0001 stands for 0.01 of stick travel since the last call.
                _pad_aim_world = here + _pad_aim_dir * _pad_aim_dist;
                _pad_aim_world_valid = true;
            }
        }
        _pad_aim_last_stick = s;
    }

    // 2. The first gamepad's right stick.
    engine::SceneTree* t = tree();
    if (t) {
        const engine::Input& in = t->service<engine::Input>();
        if (in.has_gamepad()) {
            const Vec2 stick{in.gamepad_axis(engine::GamepadAxis::RIGHT_X),
                             in.gamepad_axis(engine::GamepadAxis::RIGHT_Y)};
            const float m = stick.length();
            if (m > PAD_AIM_DEADZONE) {
                _pad_aiming = true;
                _pad_aim_dir = stick / m;
                _pad_aim_dist = MIN_THROW_RANGE + STICK_AIM_SPAN * std::clamp((m - PAD_AIM_DEADZONE) /
                                                                                  (1.0f - PAD_AIM_DEADZONE),
                                                                              0.0f, 1.0f);
                // A gamepad aim moves along with her; a leftover world point would win for the jug
                // in step 3.
                _pad_aim_world_valid = false;
            }
        }
    }

    // 3. A stick aim holds until the mouse moves.
    if (_pad_aiming) {
        // Just the jug aims at a fixed spot in the world; the other weapons use direction and
        // distance from her.
        if (_weapon == W_JUG && _pad_aim_world_valid) {
            const float lo = MIN_THROW_RANGE;
            const float hi = _relic_tension ? TENSION_MAX_RANGE : THROW_RANGE_MAX;
            const Vec2 v = _pad_aim_world - here;
            const float d = v.length();
            // Below half a pixel v gives no usable direction, so the last stick direction stands
            // in. The clamped point is stored back: with a limit of 520, one 600 px away is pulled
            // in to 520 and stays there if she walks back.
            if (d < 0.5f)
                _pad_aim_world = here + _pad_aim_dir * lo;
            else if (d < lo || d > hi)
                _pad_aim_world = here + v / d * std::clamp(d, lo, hi);
            return _pad_aim_world;
        }
        return here + _pad_aim_dir * _pad_aim_dist;
    }

    // 4. Touch mode without a stick aim: a little ahead of her.
    if (MobileEnv::is_touch())
        return here + Vec2{static_cast<float>(_face < 0 ? -1 : 1) * TOUCH_AIM_AHEAD, 0.0f};

    // 5. The mouse.
    return global_mouse_position();
}

void Player::aim_input(const engine::InputEvent& event) {
    if (event.kind != engine::InputEventKind::MOUSE_MOTION || MobileEnv::is_touch()) return;
    // The stored direction stays; clearing the flag is enough to let aim_point fall through to the
    // mouse.
    if (event.relative.length() > MOUSE_AIM_MOVE) _pad_aiming = false;
}

// Replays both flights in steps of 1/60 s and returns the midpoint once the gap is 22 px or less.
// Aiming along +x, the target is (260, 0) from her, A starts at (0, -20) and B at (0, -84). The
// gap of 64 px shrinks evenly and reaches 22 after about 66% of the way, so they meet near 171 px
// ahead, not at 260.
Vec2 Player::overflow_meeting_point() const {
    const Vec2 here = global_position();
    const Vec2 aim = aim_unit();
    const Vec2 target = here + aim * OVERFLOW_RANGE;
    const Vec2 start_a = muzzle_position();
    const Vec2 start_b = start_a + Vec2{aim.y, -aim.x} * OVERFLOW_SIDE;
    const Vec2 dir_a = unit_or_x(target - start_a);
    const Vec2 dir_b = unit_or_x(target - start_b);
    const float speed_a = PaintBottle::DEFAULT_SPEED;
    // B has the longer way, so its speed is scaled to arrive together with A: in the example above
    // 273 / 261, about 1.05 times as fast.
    const float speed_b = speed_a * target.distance_to(start_b) / std::max(target.distance_to(start_a), 1.0f);
    for (int k = 1; k <= OVERFLOW_MAX_STEPS; ++k) {
        const float tk = STEP_60 * static_cast<float>(k);
        const Vec2 a = start_a + dir_a * (speed_a * tk);
        const Vec2 b = start_b + dir_b * (speed_b * tk);
        if (a.distance_to(b) <= OVERFLOW_MEET) return (a + b) * 0.5f;
    }
    return target;
}

int Player::predicted_reaction() const {
    if (!tree()) return -1;
    const Vec2 here = global_position();
    // _relic_tension rules out the overflow pair; _feed_aim_preview makes the same test, and the
    // two must agree.
    const bool overflow = _weapon == W_JUG && _relic_overflow && !_relic_tension;
    const Vec2 land = overflow ? overflow_meeting_point() : here + aim_unit() * throw_range();
    PaintRenderer* r = PaintUtil::renderer_at(*tree(), land);
    const PaintGrid* grid = r ? r->grid() : nullptr;
    if (!grid) return -1;
    // Always the jug's amount, whatever the weapon; the sponge is left out.
    const float amount = THROW_AMOUNT * (_relic_catalyst ? THICKEN_MUL : 1.0f);
    PaintValue color = selected_paint();
    float wash = _relic_dilute ? PaintBottle::DILUTE_STRENGTH : 0.0f;
    if (overflow) {
        // When both indexes are the same, the next colour stands in: 0 pairs with 1, and 2 with 0.
        const int other = _other_idx == _color_idx ? (_color_idx + 1) % 3 : _other_idx;
        color = color + _colors[static_cast<size_t>(std::clamp(other, 0, 2))];
        wash = _relic_dilute ? OVERFLOW_WASH : 0.0f;
    }
    return static_cast<int>(PaintColor::reaction_of(grid->predict_after_throw(land, color, amount, wash)));
}

void Player::_feed_aim_preview() {
    AimPreview* p = _preview.get();
    if (!p) return;
    // The preview is no child of hers, so it has to be moved along every step.
    p->set_global_position(global_position());
    const bool jug = _weapon == W_JUG;
    p->aim_dir = aim_unit();
    p->aim_range = throw_range();
    if (jug && _relic_overflow && !_relic_tension)
        p->aim_range = overflow_meeting_point().distance_to(global_position());
    p->origin_offset = MUZZLE_OFFSET;
    p->splash_radius = splash_radius();
    p->spread_deg =
        _weapon == W_SPRAY ? PREVIEW_SPRAY_DEG : (_weapon == W_AEROSOL ? PREVIEW_AEROSOL_DEG : 0.0f);
    p->melee = _weapon == W_ROLLER;
    p->uncertain = jug && _relic_tension;
    p->reload_ratio = _weapon == W_AEROSOL ? aerosol_reload_ratio() : 0.0f;
    p->tint = PaintColor::to_display_color(selected_paint());
    p->reaction = predicted_reaction();
    // This also brings the preview back after a respawn, since _die turned it off.
    p->active = !_dead && !_colors_unlocked.empty();
}

bool Player::touch_choose_color(int i) {
    // The answer is true even when choose_color ignores a locked or already selected colour.
    choose_color(i);
    return true;
}

bool Player::touch_cycle_weapon() {
    cycle_weapon();
    return true;
}

} // namespace game
