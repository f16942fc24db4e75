/*
 * Turns the owner's place, facing and speed into the drawing's own scale, rotation and offset each
 * frame, and offers shared helpers for shadows, snapshots and shader sprites. update runs the
 * perspective before the sway because the first overwrites position.y and the second adds its bob
 * on top. Owners are reached through the parent by casts, so one that lacks an interface gets a
 * default instead of an error.
 */
#include "src/visual/entity_skin.h"

#include "engine/core/clock.h"
#include "engine/physics/character_body.h"
#include "engine/render/canvas.h"
#include "engine/render/gpu_context.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/resource/resources.h"
#include "src/fx/fx_lib.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

namespace {
constexpr double TAU = 2.0 * std::numbers::pi;
} // namespace

EntitySkin::EntitySkin(std::string name) : engine::PlacedNode(std::move(name)) {}

EntitySkin::EntitySkin(std::string name, const SkinSource& source)
    : engine::PlacedNode(std::move(name)), _source(source) {}

void EntitySkin::update(double dt) {
    if (perspective_scale) apply_perspective();
    if (sway_amp > 0.0f) apply_sway(dt);
}

// Scale is 1 at y 324 and about 1.096 at 424. It stops shrinking at y 74 (0.76) and stops growing
// near y 532 (1.2).
float EntitySkin::perspective_at(float foot_y) {
    return std::clamp(1.0f + (foot_y - PERSPECTIVE_REF_Y) * PERSPECTIVE_K, PERSPECTIVE_MIN, PERSPECTIVE_MAX);
}

void EntitySkin::apply_perspective() {
    // The drawing's own y still carries last frame's offset, so the scale lags the owner by a
    // frame; that is invisible and keeps the pivot from chasing itself.
    const float foot_y = global_position().y + PERSPECTIVE_FOOT;
    const float s = perspective_at(foot_y);
    scale = {s * _final_flip(), s};
    // Pivot about the foot point, which stays on the floor.
    position.y = PERSPECTIVE_FOOT * (1.0f - s);
    // position.y was just overwritten, so last frame's bob is gone from it; keeping the old value
    // would make apply_sway subtract it a second time.
    _bob = 0.0f;
}

void EntitySkin::apply_sway(double dt) {
    // Falls linearly with speed: at 30 px/s half of sway_amp is left, from 60 px/s on none.
    const float idle = std::clamp(1.0f - owner_speed() / SWAY_STILL_SPEED, 0.0f, 1.0f) * sway_amp;
    // A phase of its own per drawing, so a crowd does not sway in step.
    const double ph = static_cast<double>(object_id() % 1000) * 0.013;
    const double t = engine::Clock::now_sec();
    float rot = static_cast<float>(std::sin(t * TAU / SWAY_PERIOD + ph)) * SWAY_ANGLE * idle;

    const int f = owner_facing();
    if (f != _last_facing) {
        _last_facing = f;
        _flutter = 1.0f;
    }
    // A turn sets the wobble to 1 and it drains in 0.1 s, swinging one and a half times with a
    // shrinking angle.
    _flutter = std::max(0.0f, _flutter - static_cast<float>(dt / FLUTTER_TIME));
    if (_flutter > 0.0f) {
        // The wobble ignores speed: a running owner that turns still shakes for a moment.
        rot += static_cast<float>(std::sin((1.0 - _flutter) * TAU * FLUTTER_TURNS)) * FLUTTER_ANGLE *
               _flutter * sway_amp;
    }
    // Assigned, not added, so the angle can't build up over frames.
    rotation = rot;

    const float bob = static_cast<float>(std::sin(t * TAU / BOB_PERIOD + 2.0 * ph)) * BOB_PX * idle;
    // Swaps last frame's bob for the new one. This matters with perspective off, when nothing else
    // resets position.y here.
    position.y += bob - _bob;
    _bob = bob;
}

// Reduces whatever face_dir returns to a sign; 0 counts as right.
int EntitySkin::owner_facing() const {
    if (const auto* f = dynamic_cast<const Facing*>(get_parent())) return f->face_dir() < 0 ? -1 : 1;
    return 1;
}

// Moving is asked first, so a character body that also implements it is judged by skin_velocity.
float EntitySkin::owner_speed() const {
    const engine::Node* owner = get_parent();
    if (const auto* m = dynamic_cast<const Moving*>(owner)) return m->skin_velocity().length();
    if (const auto* body = dynamic_cast<const engine::CharacterBody*>(owner)) return body->velocity.length();
    return 0.0f;
}

float EntitySkin::_final_flip() const {
    const float f = static_cast<float>(owner_facing());
    return art_faces_left ? -f : f;
}

// The node's x scale already carries the flip, so multiplying by it here cancels the mirror and
// the direction keeps its world side.
engine::Vec2 EntitySkin::draw_dir(engine::Vec2 d) const {
    if (!perspective_scale) return d;
    return {d.x * _final_flip(), d.y};
}

SkinSnapshot EntitySkin::snapshot() const {
    const SkinSource& s = _source;
    // Empty is returned unless there is a path, a positive source size in both axes and a positive
    // height or TARGET_D.
    if (!s.TEX || s.SRC.x <= 0.0f || s.SRC.y <= 0.0f) return {};
    if (s.TARGET_H <= 0.0f && s.TARGET_D <= 0.0f) return {};
    SkinSnapshot snap;
    snap.tex = engine::Resources::global().load_texture(s.TEX);
    if (!snap.tex) return {};
    const bool foot = s.TARGET_H > 0.0f;
    snap.h = foot ? s.TARGET_H : s.TARGET_D;
    snap.anchor = foot ? SkinAnchor::FOOT : SkinAnchor::CENTER;
    snap.src_x = s.SRC.x;
    snap.src_y = s.SRC.y;
    snap.flip = perspective_scale ? _final_flip() : 1.0f;
    return snap;
}

void EntitySkin::draw_contact_shadow(engine::Canvas& canvas, engine::Vec2 size, float drop,
                                     float alpha) const {
    const engine::Rect dst{{-size.x * 0.5f, drop - size.y * 0.5f}, size};
    canvas.image_rect(FxLib::soft_dot(), dst, std::nullopt, SHADOW_INK.with_alpha(alpha));
}

void EntitySkin::apply_ground_squash(engine::Canvas& canvas) const {
    canvas.set_transform(engine::Vec2{}, 0.0f, engine::Vec2{1.0f, GROUND_SQUASH});
}

void EntitySkin::clear_ground_squash(engine::Canvas& canvas) const {
    canvas.reset_transform();
}

std::shared_ptr<engine::Texture> EntitySkin::flat_texture() {
    static std::shared_ptr<engine::Texture> flat;
    static std::uint64_t made_in = 0;
    // Made again only when a GL context appears after it was made without one.
    if (!flat || (engine::GpuContext::is_ready() && made_in != engine::GpuContext::generation())) {
        engine::Image white(1, 1);
        white.fill(engine::Color::white());
        flat = engine::Texture::create(white, engine::TextureOptions{.mipmaps = false});
        made_in = engine::GpuContext::generation();
    }
    return flat;
}

engine::Sprite* EntitySkin::make_shader_sprite(const std::string& shader, engine::Vec2 size) {
    auto sprite = std::make_unique<engine::Sprite>("ShaderSprite");
    sprite->texture = flat_texture();
    sprite->centered = false;
    // The texture is one pixel, so the scale equals the drawn size in pixels.
    sprite->scale = size;
    sprite->material = engine::Material::create(shader);
    // Ownership passes to this node; the returned pointer is for setup and must not be deleted.
    return add_child(std::move(sprite));
}

} // namespace game
