/*
 * Moves a rod puppet after a target and draws it. Each step first eases the tip toward the target,
 * then derives a smoothed velocity from that movement; gait, lean and turning all follow from the
 * velocity, so the order inside step() matters. The drawing methods only read the results, apart
 * from art(), which loads the pictures on first use.
 */
#include "src/visual/puppet_cursor.h"

#include "engine/core/log.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/resource/resources.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace game {

using engine::Vec2;

PuppetCursor::PuppetCursor() : engine::PlacedNode("PuppetCursor") {
    draw_order = DRAW_ORDER;
    // The draw order is absolute, whatever the parent's is.
    draw_order_relative = false;
}

PuppetCursor::~PuppetCursor() = default;

void PuppetCursor::step(double frame_dt) {
    // A long frame is cut to MAX_DT, so a stall does not throw the figure across the screen.
    const float dt = std::min(static_cast<float>(frame_dt), MAX_DT);
    const Vec2 old = tip;
    // The exponential form makes the easing nearly independent of frame rate.
    const float k = 1.0f - std::exp(-FOLLOW_K * dt);
    tip = tip + (target - tip) * std::min(k, FOLLOW_MAX_STEP);

    // The floor on dt avoids dividing by zero on an empty step.
    const Vec2 raw = (tip - old) / std::max(dt, 0.0001f);
    _vel = _vel + (raw - _vel) * (1.0f - std::exp(-VX_K * dt));
    const float vx = _vel.x;
    const float speed = _vel.length();

    // Walking starts above WALK_ON but stops only after WALK_HOLD seconds in a row below WALK_OFF,
    // so the gait does not flicker.
    if (_walking) {
        if (speed < WALK_OFF) {
            _walk_off += dt;
            if (_walk_off >= WALK_HOLD) _walking = false;
        } else {
            _walk_off = 0.0f;
        }
    } else if (speed > WALK_ON) {
        _walking = true;
        _walk_off = 0.0f;
    }

    const float lean_goal = std::clamp(-LEAN_PER_VX * vx, -LEAN_MAX, LEAN_MAX);
    _lean += (lean_goal - _lean) * (1.0f - std::exp(-LEAN_K * dt));

    _flip_cd = std::max(0.0f, _flip_cd - dt);
    const int sign = vx > 0.0f ? 1 : -1;
    // A turn needs the last one finished, its cooldown over, enough sideways speed and a new
    // direction.
    if (_flip >= 1.0f && _flip_cd <= 0.0f && std::fabs(vx) >= FLIP_VX && sign != _facing) {
        _flip_from = _facing;
        _flip_to = sign;
        _flip = 0.0f;
        _flip_cd = FLIP_CD;
    }
    float c = 1.0f;
    if (_flip < 1.0f) {
        _flip = std::min(1.0f, _flip + dt / FLIP_DUR);
        // Facing changes at the halfway point, when the figure is edge-on.
        if (_flip >= 0.5f) _facing = _flip_to;
        if (_flip < 1.0f) c = std::cos(std::numbers::pi_v<float> * _flip);
    }
    // c is 1 or -1 at rest and 0 in mid-turn, so stretch and lift peak there and vanish at both
    // ends.
    _flex = (1.0f - std::fabs(c)) * FLIP_FLEX;
    _lift = (1.0f - std::fabs(c)) * FLIP_AIRLIFT;

    _hop = std::max(0.0f, _hop - dt / HOP_TIME);
}

void PuppetCursor::update(double dt) { step(dt); }

Vec2 PuppetCursor::feet() const {
    // _hop counts down from 1 to 0; the sine is zero at both and highest at 0.5.
    return tip - Vec2{0.0f, HOP_H * std::sin(std::numbers::pi_v<float> * _hop) + _lift};
}

float PuppetCursor::fx() const {
    // Turning from 1 to -1, this gives 1 at the start, 0 halfway and -1 at the end, which meets
    // the settled value.
    if (_flip < 1.0f) return static_cast<float>(_flip_from) * std::cos(std::numbers::pi_v<float> * _flip);
    return static_cast<float>(_facing);
}

engine::Affine2 PuppetCursor::figure_transform() const {
    // Turned before the mirror, so the lean follows her motion whichever way she faces.
    return engine::Affine2::from_translation(feet()) * engine::Affine2::from_scale(figure_scale()) *
           engine::Affine2::from_rotation(figure_rotation());
}

Vec2 PuppetCursor::figure_scale() const {
    // The walk picture is mirrored relative to the idle one.
    const float b = _walking ? -1.0f : 1.0f;
    return {fx() * b, 1.0f + _flex};
}

std::shared_ptr<engine::Texture> PuppetCursor::art(bool walk) {
    if (!_looked_up) {
        // Set before loading, so a missing picture is tried and logged only once.
        _looked_up = true;
        engine::Resources& res = engine::Resources::global();
        for (const char* path : {IDLE_ART, WALK_ART}) {
            std::shared_ptr<engine::Texture> tex = res.exists(path) ? res.load_texture(path) : nullptr;
            if (!tex) engine::log_error(std::string("puppet cursor: no picture ") + path + "; drawing the rod alone");
            (path == IDLE_ART ? _idle : _walk) = tex;
        }
    }
    // Either picture stands in for the other; null means both are missing.
    return walk ? (_walk ? _walk : _idle) : (_idle ? _idle : _walk);
}

void PuppetCursor::draw(engine::Canvas& canvas) {
    // The rod, from below the screen up to the figure's hands; it does not hop.
    const Vec2 bottom = rod_bottom();
    const Vec2 top = tip + Vec2{0.0f, -ROD_TOP * RODUV_H};
    const Vec2 axis = (top - bottom).normalized();
    const Vec2 side{-axis.y, axis.x};
    // Corners run around the outline, so 0 to 3 and 1 to 2 are the long sides inked below.
    const std::array<Vec2, 4> rod = {bottom - side * (ROD_W_BOTTOM * 0.5f), bottom + side * (ROD_W_BOTTOM * 0.5f),
                                     top + side * (ROD_W_TOP * 0.5f), top - side * (ROD_W_TOP * 0.5f)};
    const std::array<engine::Color, 4> wood = {WOOD, WOOD, WOOD, WOOD};
    canvas.polygon(rod, wood);
    canvas.line(rod[0], rod[3], INK, 1.2f);
    canvas.line(rod[1], rod[2], INK, 1.2f);
    canvas.circle(top, KNOB_R, INK);

    const std::shared_ptr<engine::Texture> tex = art(_walking);
    if (!tex || tex->height() <= 0) return;
    const float h = RODUV_H;
    const float w = h * static_cast<float>(tex->width()) / static_cast<float>(tex->height());
    canvas.set_transform(figure_transform());
    // The origin is the picture's bottom centre, so lean, mirror and stretch all work about the
    // feet.
    canvas.image_rect(tex, engine::Rect::from_xywh(-w * 0.5f, -h, w, h));
    // Without this, later drawing on the canvas would keep the figure's transform.
    canvas.reset_transform();
}

} // namespace game
