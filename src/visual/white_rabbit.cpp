/*
 * Moves, poses and draws the rabbit puppet. Callers steer it with chase_target and start gestures;
 * puppet_step counts the gesture down, and draw asks rabbit_transform for the pose of the moment.
 */
#include "src/visual/white_rabbit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/math/rect.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/resource/resources.h"

namespace game {

using engine::Affine2;
using engine::Vec2;

namespace {
constexpr float PI = std::numbers::pi_v<float>;
constexpr float SHADOW_R = 0.24f;
constexpr float SHADOW_DROP = 4.0f;
constexpr float SHADOW_SQUEEZE = 0.3f;
constexpr float SHADOW_ALPHA = 0.3f;
} // namespace

WhiteRabbit::WhiteRabbit() : StageActor("WhiteRabbit") {
    target_h = TARGET_H;
}

void WhiteRabbit::on_enter() {
    StageActor::on_enter();
    if (!tex) {
        tex = engine::Resources::global().load_texture(ART, LOAD_SIZE);
        // A picture without size counts as none, so draw shows just the shadow.
        if (tex && (tex->width() <= 0 || tex->height() <= 0)) tex = nullptr;
    }
    target_h = TARGET_H;
}

void WhiteRabbit::chase_target(Vec2 to, float delta, float max_speed) {
    const Vec2 here = global_position();
    const Vec2 d = to - here;
    const float dist = d.length();
    if (dist < 1.0f) return;
    // Capping at dist / delta makes the last step land on the point: 10 px away with delta 0.1,
    // the speed is 100 and the step 10. The floor under delta prevents a division by zero.
    const float speed = std::min(max_speed, dist / std::max(delta, 0.0001f));
    set_global_position(here + d / dist * (speed * delta));
    if (std::fabs(d.x) > TURN_DEADBAND) face_to(d.x);
}

void WhiteRabbit::set_gesture(int g, float dur) {
    if (g == GEST_NONE) return;
    if (g != _gesture) {
        _gesture = g;
        _gesture_left = dur;
    } else if (_gesture_left < dur * 0.5f) {
        _gesture_left = dur;
    }
}

void WhiteRabbit::puppet_step(float delta) {
    StageActor::puppet_step(delta);
    _gesture_left = std::max(0.0f, _gesture_left - delta);
    if (_gesture_left <= 0.0f) _gesture = GEST_NONE;
}

Affine2 WhiteRabbit::rabbit_transform() const {
    const float sx = shiver * std::sin(46.0f * _t + _phase);
    const float sy = 0.6f * shiver * std::cos(61.0f * _t + _phase);
    float fx = face, flex = 0.0f, airlift = 0.0f;
    if (turning()) {
        // The cosine carries the width from _flip_from through 0, edge-on at half time, to its
        // opposite; the hop peaks there at 1.5 px.
        const float c = std::cos(PI * _flip_t);
        fx = c * _flip_from;
        flex = 0.06f * (1.0f - std::fabs(fx));
        airlift = 1.5f * (1.0f - std::fabs(c));
    }
    float r = _sway + _lean;
    // As _settle falls from 1 to 0 the sine makes one and a half swings, shrinking to nothing.
    if (_settle > 0.0f) r += SETTLE_WOBBLE * _settle * std::sin((1.0f - _settle) * 3.0f * PI);
    float gf = 1.0f, rise = 0.0f;
    if (_gesture == GEST_WAVE) {
        // Negated after the turn is worked out, so the mirroring also holds in mid-turn.
        fx = -fx;
        gf = 1.03f;
    } else if (_gesture == GEST_STOMP) {
        const float k = std::fabs(std::sin(11.0f * _t));
        rise = 5.0f * k;
        gf = 1.0f - 0.1f * k;
    }
    const Vec2 body_scale{fx * (1.0f + 0.04f * _squash), (1.0f + flex) * (1.0f - 0.05f * _squash) * gf};
    const Vec2 pivot{0.0f, -PIVOT_UP * TARGET_H};
    const Vec2 offset{sx, sy - lift - airlift - _gait_lift - _bob - rise};
    // Applied right to left: scale about the feet, then rotate about the pivot above them, then
    // shift by the offset.
    return Affine2::from_translation(pivot + offset) * Affine2::from_rotation(r) *
           Affine2::from_translation(-pivot) * Affine2::from_scale(body_scale);
}

void WhiteRabbit::draw(engine::Canvas& canvas) {
    // The shadow does not use rabbit_transform, so it stays on the floor while the body hops or
    // shivers.
    canvas.set_transform(Vec2{0.0f, SHADOW_DROP}, 0.0f, Vec2{1.0f, SHADOW_SQUEEZE});
    canvas.circle({}, SHADOW_R * TARGET_H, SHADOW.with_alpha(SHADOW_ALPHA * alpha));
    canvas.set_transform(rabbit_transform());
    const float w = art_w();
    const engine::Rect art{{-w * 0.5f, -TARGET_H}, {w, TARGET_H}};
    if (tex) canvas.image_rect(tex, art, std::nullopt, engine::Color{1.0f, 1.0f, 1.0f, alpha});
    canvas.reset_transform();
}

} // namespace game
