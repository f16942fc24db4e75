/*
 * Keeps a wall standing until touch or paint breaks it. Each update() measures the chaser's speed
 * and distance, then tries the causes in order: plain touch, ice with a fast run, and red paint.
 * All of them end in shatter(), which drops the solid body, and later updates only advance the
 * break until the node frees itself.
 */
#include "src/environment/escape_obstacle.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "src/audio/sfx.h"
#include "src/main/game_trace.h"
#include "src/paint/paint_renderer.h"
#include "src/visual/escape_obstacle_skin.h"

namespace game {

using engine::Vec2;

EscapeObstacle::EscapeObstacle() : engine::PlacedNode("EscapeObstacle") {
    draw_order = DRAW_ORDER;
}

std::array<float, EscapeObstacle::SAMPLES> EscapeObstacle::sample_shares() {
    std::array<float, SAMPLES> s{};
    // The centres of five equal slices: -0.4, -0.2, 0, 0.2 and 0.4, or -120 to 120 px on a 300 px
    // wall.
    for (int k = 0; k < SAMPLES; ++k)
        s[k] = (static_cast<float>(k) + 0.5f) / SAMPLES - 0.5f;
    return s;
}

void EscapeObstacle::on_enter() {
    // A broken wall that enters the tree again must not become solid again.
    if (!_body.get() && !_broken) {
        auto body = std::make_unique<engine::StaticBody>("Body");
        body->collision_layer = LAYER;
        body->collision_mask = 0;
        body->add_rect({height, width});
        _body = add_child(std::move(body));
    }
    if (!find_child("Skin")) {
        auto skin = std::make_unique<EscapeObstacleSkin>();
        skin->target = engine::Handle<EscapeObstacle>(this);
        add_child(std::move(skin));
    }
}

// Takes the strongest sample, not the mean, so one burning or icy spot under a single sample is
// enough.
float EscapeObstacle::_level(bool red) const {
    const PaintRenderer* r = renderer.get();
    if (!r) return 0.0f;
    const Vec2 c = global_position();
    float best = 0.0f;
    for (float s : sample_shares()) {
        const TerrainVector t = r->terrain_at({c.x, c.y + s * width});
        best = std::max(best, red ? t.burn : t.slip);
    }
    return best;
}

float EscapeObstacle::red_level() const {
    return _level(true);
}
float EscapeObstacle::blue_level() const {
    return _level(false);
}

bool EscapeObstacle::in_touch_range(Vec2 p) const {
    const Vec2 c = global_position();
    // At the default size this reaches 53 px either side along x and 158 px along y from the
    // centre.
    return std::fabs(p.y - c.y) <= width * 0.5f + TOUCH_SPAN_PAD &&
           std::fabs(p.x - c.x) <= height * 0.5f + TOUCH_PAD;
}

void EscapeObstacle::shatter() {
    if (_broken) return;
    // Raised before anything else, so a second call does nothing and update() turns to the fade.
    _broken = true;
    Sfx::play("crack", 1.0f, 0.0f);
    // The way opens from the next frame: the body goes with this frame's free pass.
    if (engine::StaticBody* b = _body.get()) b->free_later();
    const Vec2 at = global_position();
    GameTrace::event("escape_wall", {{"kind", kind}, {"x", std::to_string(static_cast<int>(at.x))}});
}

void EscapeObstacle::update(double dt) {
    if (_broken) {
        _progress = std::min(1.0f, _progress + static_cast<float>(dt / BREAK_TIME));
        if (_progress >= 1.0f && !is_freeing()) free_later();
        return;
    }
    const engine::PlacedNode* body = chaser.get();
    bool touching = false;
    if (!body) {
        _speed = 0.0f;
    } else {
        const Vec2 p = body->global_position();
        // The first look takes her as standing where she is: no speed out of nowhere.
        if (!_seen) {
            _seen = true;
            _prev_x = p.x;
        }
        const float dx = std::fabs(p.x - _prev_x);
        _prev_x = p.x;
        // Moves halfway to the new reading each frame: a steady 200 px/s reads 100, 150, 175. The
        // floor on dt avoids dividing by zero.
        _speed += (dx / static_cast<float>(std::max(dt, 0.0001)) - _speed) * 0.5f;
        touching = in_touch_range(p);
    }
    if (break_on_touch && touching) {
        shatter();
        return;
    }
    if (kind == KIND_ROSE) {
        _ice = std::clamp(blue_level() / ICE_THRESH, 0.0f, 1.0f);
        // Ice alone does not break it; the chaser must also be in range and moving at 60 px/s or
        // more.
        if (_ice >= 1.0f && touching && _speed >= TOUCH_SPEED) {
            shatter();
            return;
        }
    }
    const float red = red_level();
    _heat = std::clamp(red / BURN_THRESH, 0.0f, 1.0f);
    // Reached by every kind, roses included, when nothing above has broken the wall.
    if (red >= BURN_THRESH) shatter();
}

} // namespace game
