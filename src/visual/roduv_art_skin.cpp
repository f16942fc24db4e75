/*
 * Turns the player's state into one figure per update() and leaves it on two child sprites.
 * _pose() chooses frame and gesture, _turn_card() supplies the paper turn's width, stretch and
 * lift, and _stage adds acting; update() merges the three into position, rotation, scale and tint.
 * draw() adds the shadow, dot, aim line, bar and emote, using the bob that update() stored.
 * on_enter() has to build the sprites first, as update() poses nothing without them.
 */
#include "src/visual/roduv_art_skin.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/clock.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite.h"
#include "engine/resource/resources.h"
#include "src/player/player.h"
#include "src/visual/glyphs.h"

namespace game {

using engine::Vec2;

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float DEG = PI / 180.0f;

// Compares addresses, not text, so it needs a pointer copied from the class's own frame constants,
// as Pose::frame is.
bool faces_left(const char* frame) {
    return frame == RoduvArtSkin::WALK || frame == RoduvArtSkin::THROW;
}

} // namespace

RoduvArtSkin::RoduvArtSkin() : EntitySkin("RoduvArtSkin") {
    sway_amp = 0.5f;
}

RoduvArtSkin::~RoduvArtSkin() = default;

// Any pointer other than WALK, THROW or HURT falls back to the idle picture.
std::shared_ptr<engine::Texture> RoduvArtSkin::_texture(const char* frame) const {
    if (frame == WALK) return _tex[1];
    if (frame == THROW) return _tex[2];
    if (frame == HURT) return _tex[3];
    return _tex[0];
}

void RoduvArtSkin::on_enter() {
    // A second entry keeps the existing pair instead of adding two more sprites.
    if (_figure) return;
    // A missing picture is reported once by the loader; the marks still draw without it.
    engine::Resources& res = engine::Resources::global();
    const char* frames[4] = {IDLE, WALK, THROW, HURT};
    for (int i = 0; i < 4; ++i)
        _tex[i] = res.load_texture(frames[i]);
    auto make = [this](const char* name, Vec2 at) {
        auto sprite = std::make_unique<engine::Sprite>(name);
        sprite->texture = _tex[0];
        sprite->centered = true;
        sprite->position = at;
        sprite->scale = {SCALE, SCALE};
        // The node passes to add_child(); _ink and _figure are plain pointers that don't own it.
        return add_child(std::move(sprite));
    };
    _ink = make("Ink", SPRITE_POS + THICK_OFFSET);
    _ink->own_modulate = THICK_INK;
    _figure = make("Figure", SPRITE_POS);
}

Player* RoduvArtSkin::_owner() const {
    return dynamic_cast<Player*>(get_parent());
}

// The first matching state wins: hurt, then spraying, then throwing, then speed. A pose that sets
// no frame keeps IDLE, which is also what the wind-up shows.
RoduvArtSkin::Pose RoduvArtSkin::_pose(const Player& p, Vec2 aim, double now) const {
    Pose pose;
    const float t = static_cast<float>(now);
    const Vec2 perp{aim.y, -aim.x};
    const float v = p.velocity.length();
    if (p.burn_flash() > 0.0f) {
        pose.frame = HURT;
    } else if (p.aerosol_active()) {
        pose.frame = THROW;
        // The sweep swings across the aim: phase 0.5 is centred, 0 and 1 lie 10 px to either side.
        pose.offset = aim * 6.0f + perp * ((p.aerosol_sweep_phase() - 0.5f) * 20.0f) + Vec2{0.0f, -3.0f};
        pose.lean_deg = 7.0f;
        pose.size = 1.0f + 0.02f * std::sin(26.0f * t);
    } else if (p.throwing() > 0.0f) {
        const float full = p.attack_cooldown();
        // A weapon changed mid-throw can leave more cooldown than the new weapon's full one.
        const float r = full > 0.0f ? std::clamp(1.0f - p.throwing() / full, 0.0f, 1.0f) : 1.0f;
        if (r < 0.27f) {
            const float k = r / 0.27f;
            pose.offset = -aim * (THROW_BACK * k) + Vec2{0.0f, -THROW_LIFT * k};
            pose.size = 1.0f - (1.0f - THROW_SCALE_BACK) * k;
            pose.lean_deg = -THROW_TILT_BACK * k;
        } else if (r < 0.5f) {
            const float k = (r - 0.27f) / 0.23f;
            // Starts exactly where the wind-up ends (6 px back, 4.5 px up, size 0.93, lean -6) so
            // there is no jump; the lean ends at 8, where the release picks it up.
            pose.offset = -aim * THROW_BACK + aim * (THROW_POP * k) + Vec2{0.0f, -THROW_LIFT * (1.0f - k)};
            pose.size = THROW_SCALE_BACK + (THROW_SCALE_POP - THROW_SCALE_BACK) * k;
            pose.lean_deg = -THROW_TILT_BACK + 14.0f * k;
        } else {
            const float k = (r - 0.5f) / 0.5f;
            // The throw picture shows only for r from 0.5 to 0.7; after that the idle picture dips
            // 2 px and comes back.
            if (k < 0.4f) {
                pose.frame = THROW;
                pose.offset = aim * (THROW_POP * (1.0f - k / 0.4f));
                pose.lean_deg = 8.0f * (1.0f - k / 0.4f);
            } else {
                const float q = (k - 0.4f) / 0.6f;
                pose.offset = {0.0f, 2.0f * std::sin(PI * q)};
            }
        }
    } else if (v > DASH_SPEED) {
        pose.frame = WALK;
        pose.lean_deg = TILT_DASH;
        pose.bob = std::abs(std::sin(14.0f * t)) * BOB_DASH_AMP;
    } else if (v > WALK_SPEED) {
        pose.frame = WALK;
        pose.lean_deg = TILT_WALK;
        pose.bob = std::abs(std::sin(9.0f * t)) * BOB_WALK_AMP;
    } else {
        pose.bob = std::sin(2.2f * t) * BOB_IDLE_AMP;
    }
    return pose;
}

// Moves the turn on by dt. A change of facing during a turn waits until it ends, and the next call
// then starts a new one. From 1 to -1, a first step of 0.04 s gives _turn 0.25, _fx about 0.71 and
// _lift about 0.41; past the middle the cosine makes _fx negative, which shows the new side.
void RoduvArtSkin::_turn_card(int facing, bool left_family, float dt) {
    if (_turn >= 1.0f && facing != _visible_face) {
        _turn_from = _visible_face;
        _turn_to = facing;
        _turn = 0.0f;
        _turn_left_family = left_family;
    }
    _fx = static_cast<float>(_visible_face);
    _flex = 0.0f;
    _lift = 0.0f;
    if (_turn >= 1.0f) return;
    _turn = std::min(1.0f, _turn + dt / FLIP_DUR);
    // A long frame may carry the turn past its middle and its end at once.
    if (_turn >= 0.5f) _visible_face = _turn_to;
    if (_turn >= 1.0f) {
        _fx = static_cast<float>(_visible_face);
        return;
    }
    const float c = std::cos(PI * _turn);
    _fx = static_cast<float>(_turn_from) * c;
    _flex = (1.0f - std::abs(c)) * FLIP_FLEX;
    _lift = (1.0f - std::abs(c)) * FLIP_AIRLIFT;
}

void RoduvArtSkin::update(double dt) {
    EntitySkin::update(dt);
    Player* p = _owner();
    if (!p || !_figure) return;
    const float step = static_cast<float>(dt);
    const double now = engine::Clock::now_sec();

    const Vec2 to_aim = p->aim_point() - global_position();
    const float len = to_aim.length();
    // A target within 1 px or at a non-finite distance gives no usable direction, so she aims
    // right.
    const Vec2 aim = (len > 1.0f && std::isfinite(len)) ? to_aim / len : Vec2{1.0f, 0.0f};

    const Pose pose = _pose(*p, aim, now);
    _frame = pose.frame;
    const bool frame_left = faces_left(pose.frame);
    _turn_card(p->face_dir() < 0 ? -1 : 1, frame_left, step);
    _stage.step(step);

    const float side = _fx >= 0.0f ? 1.0f : -1.0f;
    const bool family_left = _turn < 1.0f ? _turn_left_family : frame_left;
    // With no turn running, a left-facing picture is mirrored to face right and a right-facing one
    // to face left.
    const bool mirror = (side > 0.0f) == family_left;
    // Lean and stage tilt follow the side she faces; the stage's rot is added unmirrored.
    const float rot = pose.lean_deg * DEG * side + _stage.tilt * side + _stage.rot;
    const Vec2 at = SPRITE_POS + pose.offset + Vec2{_stage.slide * side, -pose.bob - _lift - _stage.lift};
    // flip_x does the mirroring, so the width must stay positive here.
    const float fx = std::abs(_fx);
    const Vec2 scl{SCALE * pose.size * fx * (1.0f + 0.18f * _stage.squash),
                   SCALE * pose.size * (1.0f + _flex) * (1.0f - 0.3f * _stage.squash)};
    _bob = pose.bob;

    const float h = std::clamp(p->burn_flash() / HURT_FLASH, 0.0f, 1.0f);
    const auto tex = _texture(pose.frame);
    for (engine::Sprite* s : {_figure, _ink}) {
        s->texture = tex;
        s->flip_x = mirror;
        s->rotation = rot;
        s->scale = scl;
    }
    _figure->position = at;
    // The ink's offset shrinks with the card's width and vanishes when it is edge-on.
    _ink->position = at + THICK_OFFSET * fx;
    // Half a flash (0.075 of 0.15) leaves green at 0.64 and blue at 0.61, while red stays full;
    // the ink is warmed by the same h.
    _figure->own_modulate = {1.0f, 1.0f - 0.72f * h, 1.0f - 0.78f * h, _stage.alpha};
    _ink->own_modulate = {0.3f + 0.55f * h, 0.28f - 0.12f * h, 0.32f - 0.24f * h, _stage.alpha};
}

void RoduvArtSkin::draw(engine::Canvas& canvas) {
    const Player* p = _owner();
    if (!p) return;
    draw_contact_shadow(canvas, SHADOW, SHADOW_DROP);

    const float head = SPRITE_POS.y + HEAD_TOP;
    const engine::Color dot =
        p->selected_color_unlocked() ? PaintColor::to_display_color(p->selected_paint()) : DOT_LOCKED;
    canvas.circle({0.0f, head - 9.5f + _bob}, DOT_R, dot);

    // The aim line follows the pointer, not her aim, whatever she aims with.
    const Vec2 pointer = local_mouse_position();
    const float plen = pointer.length();
    if (plen > AIM_LINE_MIN && std::isfinite(plen)) canvas.line({}, pointer / plen * AIM_LEN, AIM_INK, 1.5f);

    const float bar_top = head - 21.5f + _bob;
    canvas.rect(engine::Rect::from_xywh(-BAR_W * 0.5f, bar_top, BAR_W, BAR_H), BAR_BACK);
    // Guards against a zero max_hp and keeps the fill within the bar when hp is out of range.
    const float share = p->max_hp > 0.0f ? std::clamp(p->hp / p->max_hp, 0.0f, 1.0f) : 0.0f;
    if (share > 0.0f)
        canvas.rect(engine::Rect::from_xywh(-BAR_W * 0.5f, bar_top, BAR_W * share, BAR_H), BAR_FILL);

    Glyphs::draw_stage_emote(canvas, _stage, {0.0f, head - 22.0f}, 96.0f, 12.0f);
}

// Only hands the act to _stage; the figure takes it up in update(), after _stage has been stepped.
void RoduvArtSkin::act(std::string_view kind, float dur, float dir) {
    _stage.act(kind, dur, dir);
}
void RoduvArtSkin::emote(std::string_view kind, float dur) {
    _stage.emote(kind, dur);
}
void RoduvArtSkin::clear_action() {
    _stage.reset();
}
void RoduvArtSkin::clear_emote() {
    _stage.clear_emote();
}

} // namespace game
