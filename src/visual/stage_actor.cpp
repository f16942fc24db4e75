#include "src/visual/stage_actor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/canvas.h"
#include "engine/render/gpu_context.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/resource/resources.h"
#include "src/visual/glyphs.h"

namespace game {

using engine::Affine2;
using engine::Color;
using engine::Vec2;

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float TAU = 2.0f * PI;

float finite_or_zero(double dt) {
    return std::isfinite(dt) && dt > 0.0 ? static_cast<float>(dt) : 0.0f;
}

Color faded(Color c, float a) {
    c.a *= a;
    return c;
}

// An outline circle of `segments` straight pieces.
void ring(engine::Canvas& canvas, Vec2 c, float r, int segments, Color col, float width) {
    canvas.arc(c, r, 0.0f, TAU, segments + 1, col, width);
}

// A footprint's stamp, white inside and 0.6 grey round its rim, so one tint gives the print's
// colour and its darker edge: a print is one textured quad instead of a tessellated disc and
// ring, which lets a long trail cost next to nothing. Remade when the GL context is new.
constexpr int STAMP = 48;
// The stamp reaches half the outline's width past the print's radius.
constexpr float STAMP_EDGE = 0.75f;

std::shared_ptr<engine::Texture> print_stamp() {
    static std::shared_ptr<engine::Texture> stamp;
    static std::uint64_t made_in = 0;
    const bool stale = engine::GpuContext::is_ready() && made_in != engine::GpuContext::generation();
    if (stamp && stamp->width() > 0 && !stale) return stamp;
    const float r = StageActor::PRINT_RADIUS;
    const float per_px = (r + STAMP_EDGE) / (STAMP * 0.5f); // print px per stamp px
    engine::Image img(STAMP, STAMP);
    auto cover = [per_px](float inside) { return std::clamp(inside / per_px + 0.5f, 0.0f, 1.0f); };
    for (int y = 0; y < STAMP; ++y)
        for (int x = 0; x < STAMP; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - STAMP * 0.5f) * per_px;
            const float dy = (static_cast<float>(y) + 0.5f - STAMP * 0.5f) * per_px;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float fill = 0.62f * cover(r - d);
            const float rim = 0.5f * cover(STAMP_EDGE - std::abs(d - r));
            const float a = rim + fill * (1.0f - rim);
            const float grey = a > 0.0f ? (0.6f * rim + fill * (1.0f - rim)) / a : 1.0f;
            img.set_pixel(x, y, Color{grey, grey, grey, a});
        }
    stamp = engine::Texture::create(img);
    made_in = engine::GpuContext::generation();
    return stamp;
}

} // namespace

StageActor::StageActor(std::string name) : engine::PlacedNode(std::move(name)) {}

StageActor::~StageActor() = default;

void StageActor::set_art(const std::string& path, float h) {
    tex = path.empty() ? nullptr : engine::Resources::global().load_texture(path);
    if (tex && (tex->width() <= 0 || tex->height() <= 0)) tex = nullptr;
    target_h = h;
}

void StageActor::face_to(float dir) {
    if (!(dir > 0.0f) && !(dir < 0.0f)) return; // 0 or not a number
    const float side = dir > 0.0f ? 1.0f : -1.0f;
    if (side == face) return;
    if (turning() && _flip_to == side) return;
    _flip_from = face < 0.0f ? -1.0f : 1.0f;
    _flip_to = side;
    _flip_t = 0.0f;
}

void StageActor::begin_path() {
    _last_print = global_position();
}

void StageActor::drop_print(Vec2 at, Color col, float r) {
    prints.push_back({at, col, r});
}

void StageActor::act(std::string_view kind, float dur, float dir) {
    _stage.act(kind, dur, dir);
}

void StageActor::emote(std::string_view kind, float dur) {
    _stage.emote(kind, dur);
}

void StageActor::clear_action() {
    _stage.reset();
    _copy_pose();
}

void StageActor::clear_emote() {
    _stage.clear_emote();
}

void StageActor::on_enter() {
    _phase = static_cast<float>(object_id() % 1000) * 0.013f;
    _last_print = global_position();
    _has_last = false; // the first frame reads a standing puppet, wherever it was put
}

void StageActor::_copy_pose() {
    _act_lift = _stage.lift;
    _act_tilt = _stage.tilt;
    _act_rot = _stage.rot;
    _act_slide = _stage.slide;
    _act_squash = _stage.squash;
    _act_arm = _stage.arm;
    _act_alpha = _stage.alpha;
}

void StageActor::update(double dt) {
    const float delta = finite_or_zero(dt);
    _t += delta;
    if (turning()) {
        _flip_t = std::min(1.0f, _flip_t + delta / FLIP_DUR);
        if (_flip_t >= 0.5f) face = _flip_to;
        if (_flip_t >= 1.0f) _settle = 1.0f;
    }
    puppet_step(delta);
    _stage.step(delta);
    _copy_pose();
    if (print_gap > 0.0f) {
        const Vec2 at = global_position();
        if (at.distance_to(_last_print) >= print_gap) {
            prints.push_back({at, print_color, print_radius});
            _last_print = at;
        }
    }
}

void StageActor::puppet_step(float delta) {
    // Motion is read from the world position: a puppet carried by a moving parent walks too.
    const Vec2 pos = global_position();
    Vec2 v{};
    if (_has_last && delta > 0.0f) v = (pos - _last_pos) / delta;
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) v = {};
    _last_pos = pos;
    _has_last = true;
    const float speed = v.length();

    const float ax = (v.x - _vel.x) / std::max(delta, 0.0001f);
    _vel = v;
    const float lean_to = std::clamp(-ax * LEAN_K, -LEAN_MAX, LEAN_MAX);
    _lean += (lean_to - _lean) * (1.0f - std::exp(-9.0f * delta));

    if (speed > WALK_MIN) {
        const float before = std::floor(_gait);
        _gait += speed * delta / STEP_LEN;
        if (std::floor(_gait) != before) _squash = 1.0f;
    } else {
        _gait = std::ceil(_gait); // a step in progress ends at once
    }
    _squash = std::max(0.0f, _squash - delta / 0.12f);
    _gait_lift = std::abs(std::sin(PI * _gait)) * GAIT_LIFT * std::clamp(speed / FULL_SPEED, 0.0f, 1.0f);

    const float idle = std::clamp(1.0f - speed / FULL_SPEED, 0.0f, 1.0f);
    _sway = SWAY_AMP * std::sin(TAU * _t / 2.3f + _phase) * idle;
    _bob = SWAY_BOB * std::sin(TAU * _t / 1.15f + 2.0f * _phase) * idle;
    _settle = std::max(0.0f, _settle - delta / 0.1f);
}

float StageActor::art_width() const {
    if (!tex || tex->height() <= 0) return 0.0f;
    return static_cast<float>(tex->width()) / static_cast<float>(tex->height()) * target_h;
}

float StageActor::arm_angle(float arm) {
    return -0.6f + 1.04f * std::clamp((arm + 1.0f) * 0.5f, 0.0f, 1.0f);
}

float StageActor::body_rotation() const {
    float r = _sway + _lean + _act_tilt + _act_rot;
    if (_settle > 0.0f) r += SETTLE_WOBBLE * _settle * std::sin((1.0f - _settle) * 3.0f * PI);
    return r;
}

Affine2 StageActor::body_transform() const {
    const float sx = shiver * std::sin(46.0f * _t + _phase);
    const float sy = 0.6f * shiver * std::cos(61.0f * _t + _phase);
    float fx = face;
    float flex = 0.0f;
    float airlift = 0.0f;
    if (turning()) {
        const float c = std::cos(PI * _flip_t);
        fx = c * _flip_from;
        flex = 0.06f * (1.0f - std::abs(c));
        airlift = 1.5f * (1.0f - std::abs(c));
    }
    if (art_faces_left) fx = -fx;
    const Vec2 card{fx * (1.0f + 0.04f * _squash) * (1.0f + 0.18f * _act_squash),
                     (1.0f + flex) * (1.0f - 0.05f * _squash) * (1.0f - 0.3f * _act_squash)};
    const Vec2 pivot{0.0f, -PIVOT_UP * target_h};
    const Vec2 offset{sx + _act_slide, sy - lift - airlift - _gait_lift - _bob - _act_lift};
    // Mirror and scale about the feet, turn about the pivot, offset last: the action's outputs
    // act in screen terms whatever the facing.
    return Affine2::from_translation(pivot + offset) * Affine2::from_rotation(body_rotation()) *
           Affine2::from_translation(-pivot) * Affine2::from_scale(card);
}

void StageActor::draw_shadow(engine::Canvas& canvas) const {
    if (!tex) return;
    canvas.set_transform({0.0f, 6.0f}, 0.0f, {1.0f, 0.34f});
    canvas.circle({}, 0.26f * target_h, faded(SHADOW, 0.26f * alpha));
    canvas.reset_transform();
}

void StageActor::_draw_arm(engine::Canvas& canvas, float w, float a) const {
    // The arm is on the side the figure looks to: for a picture that looks left in its file that
    // is the file's -x side, which the body transform then mirrors to the front.
    const float side = art_faces_left ? -1.0f : 1.0f;
    const Vec2 shoulder{0.42f * w * side, -0.62f * target_h};
    const float ang = arm_angle(_act_arm);
    const Vec2 hand = shoulder + Vec2{side * std::cos(ang), -std::sin(ang)} * (0.34f * target_h);
    // Pictures leave a margin round the figure, so the strip is pinned on from inside the card
    // (a root to the shoulder) and never floats beside it; a faint ink edge under the paper lets
    // the strip read against paper.
    const Vec2 root{ARM_ROOT * w * side, shoulder.y};
    const std::array<Vec2, 3> strip{root, shoulder, hand};
    canvas.polyline(strip, faded(INK, 0.35f * a), 6.6f);
    canvas.line(shoulder, hand, faded(ARM_PAPER, 0.95f * a), 5.0f);
    canvas.line(root, shoulder, faded(ARM_PAPER, 0.95f * a), 5.0f);
    canvas.line(shoulder, hand, faded(INK, 0.9f * a), 2.2f);
    canvas.circle(root, 1.8f, faded(INK, 0.9f * a));
    canvas.circle(hand, 4.2f, faded(ARM_PAPER, a));
    canvas.circle(hand, 3.4f, faded(HAND, a));
    ring(canvas, hand, 3.4f, 12, faded(INK, a), 1.1f);
}

void StageActor::draw_body(engine::Canvas& canvas) const {
    if (!tex) return;
    const float w = art_width();
    // The whole card fades together, its arm included.
    const float a = alpha * _act_alpha;
    canvas.set_transform(body_transform());
    const engine::Rect dst = engine::Rect::from_xywh(-w * 0.5f, -target_h, w, target_h);
    canvas.image_rect(tex, dst, std::nullopt, Color{1.0f, 1.0f, 1.0f, a});
    if (flash > 0.0f) canvas.image_rect(tex, dst, std::nullopt, Color{1.0f, 1.0f, 1.0f, flash * a});
    if (std::abs(_act_arm) > 0.01f) _draw_arm(canvas, w, a);
    canvas.reset_transform();
}

void StageActor::draw_ring(engine::Canvas& canvas) const {
    if (!(ink_ring > 0.0f)) return;
    const float a = ink_ring * (0.5f + 0.35f * std::sin(9.0f * _t + _phase));
    ring(canvas, {0.0f, -0.45f * target_h}, 0.72f * art_width(), 24, faded(INK, a), 2.0f);
}

void StageActor::draw_prints(engine::Canvas& canvas) const {
    if (prints.empty()) return;
    const std::shared_ptr<engine::Texture> stamp = print_stamp();
    if (!stamp) return;
    const Affine2 to_me = global_transform().inverse();
    for (const Footprint& f : prints) {
        // A disc of the print's radius squeezed to 0.42 of its height, where it fell in the world.
        const Vec2 at = to_me.xform(f.at);
        const float ro = f.r + STAMP_EDGE;
        const engine::Rect dst = engine::Rect::from_xywh(at.x - ro, at.y - 0.42f * ro, 2.0f * ro, 0.84f * ro);
        canvas.image_rect(stamp, dst, std::nullopt, f.col);
    }
}

void StageActor::draw_glyph(engine::Canvas& canvas) const {
    Glyphs::draw_stage_emote(canvas, _stage, {0.0f, -target_h}, target_h, 10.0f);
}

void StageActor::draw(engine::Canvas& canvas) {
    draw_shadow(canvas);
    draw_body(canvas);
    draw_ring(canvas);
    draw_prints(canvas);
    draw_glyph(canvas);
}

} // namespace game
