/*
 * Grows a chain of solid segments along a path of points, then either withers it or burns it point
 * by point. Points are relative to the vine's position, and the path is settled on entering the
 * scene, so set_path() and tune() come first. update() grows, then runs one of two clocks: life
 * with periodic checks for red paint, or, once alight, the burn queue. Both end in _die(), after
 * which update() does nothing.
 */
#include "src/environment/vine.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>

#include "engine/core/log.h"
#include "engine/core/rng.h"
#include "engine/core/scene_tree.h"
#include "engine/core/tween.h"
#include "src/core/paint_color.h"
#include "src/game/second_order.h"
#include "src/paint/paint_renderer.h"
#include "src/paint/paint_util.h"
#include "src/visual/vine_skin.h"

namespace game {

namespace {

float clamp01(float v) {
    return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}

engine::Vec2 dir_of(float a) {
    return {std::cos(a), std::sin(a)};
}

} // namespace

Vine::Vine() : engine::StaticBody("Vine") {
    collision_layer = 1;
    collision_mask = 0;
}

void Vine::tune(float bias, float saturation) {
    const float k = PaintColor::bias_k(bias);
    const float s = clamp01(saturation);
    _grow_scale = (0.4f + 1.2f * k) * (0.92f + 0.16f * s);
    _thick_scale = 0.8f + 0.4f * k;
    _life_scale = 0.7f + 0.6f * k;
}

engine::Vec2 Vine::segment_at(int i) const {
    if (i < 0 || i >= point_count()) return {};
    return _points[static_cast<std::size_t>(i)];
}

bool Vine::is_burnt(int i) const {
    if (i < 0 || i >= point_count()) return false;
    return _burnt[static_cast<std::size_t>(i)];
}

void Vine::set_path(std::vector<engine::Vec2> points) {
    // Ignored once in the scene, where segments may already stand on the old points.
    if (is_inside_tree() || points.empty()) return;
    _points = std::move(points);
    _burnt.assign(_points.size(), false);
    _path_given = true;
}

void Vine::on_enter() {
    engine::StaticBody::on_enter();
    join_group("product");
    collision_layer = 1;
    collision_mask = 0;
    // Looked up only here. Without a renderer the vine still grows, but it finds no red paint and
    // its burning points splash none.
    if (engine::SceneTree* t = tree()) _renderer = PaintUtil::renderer_at(*t, global_position());
    if (_points.empty()) _build_path();
    if (!find_child("VineArt")) add_child(std::make_unique<VineArt>());
}

void Vine::_build_path() {
    engine::Rng& rng = engine::Rng::global();
    float a = rng.uniform_range(0.0f, 2.0f * std::numbers::pi_v<float>);
    const int n = rng.int_range(MIN_POINTS, MAX_POINTS);
    engine::Vec2 p{};
    _points.clear();
    for (int i = 0; i < n; ++i) {
        // The point is stored before the step, so point 0 sits on the vine's own position. Each
        // turn adds to the last heading, which makes the path wander.
        _points.push_back(p);
        a += rng.uniform_range(-TURN, TURN);
        p += dir_of(a) * SEG_LEN;
    }
    _burnt.assign(_points.size(), false);
}

void Vine::_grow_segment(int i) {
    const engine::Vec2 a = segment_at(i);
    engine::Vec2 b;
    // A segment runs from its point to the next. The last point has no next one and repeats the
    // previous step; a lone point reaches 30 px along x.
    if (i + 1 < point_count()) b = segment_at(i + 1);
    else if (i > 0) b = a + (a - segment_at(i - 1));
    else b = a + engine::Vec2{SEG_LEN, 0.0f};
    const engine::Vec2 d = b - a;
    const float len = d.length();
    const float angle = len > 0.0f ? std::atan2(d.y, d.x) : 0.0f;
    // The overlap is shared by both ends: a 30 px step gives a 36 px bar, 3 px past each point,
    // which closes the gaps at bends.
    add_rect({len + SEG_OVERLAP, thickness()}, (a + b) * 0.5f, angle);
}

void Vine::update(double dt) {
    if (_dead) return;
    if (_grown < point_count()) {
        _grow_timer += dt;
        const double step = grow_interval();
        // A long frame catches up: 0.25 s at a step of 0.08 s grows three points and keeps 0.01 s.
        while (_grown < point_count() && _grow_timer >= step) {
            _grow_timer -= step;
            _grow_segment(_grown);
            ++_grown;
            if (step <= 0.0) _grow_timer = 0.0;
        }
    }
    // Life stops counting once the vine is alight, so a burning vine cannot wither halfway. Growth
    // above goes on.
    if (!_igniting) {
        _life += dt;
        if (_life >= life_span()) {
            _die(WITHER_FADE);
            return;
        }
        _check_timer += dt;
        if (_check_timer >= CHECK_INTERVAL) {
            _check_timer = 0.0;
            _ignition_test();
        }
        return;
    }
    _burn_timer += dt;
    while (_burn_timer >= BURN_STEP && !_burn_order.empty()) {
        _burn_timer -= BURN_STEP;
        _burn_next();
    }
    // The last point gets a full step of its own: five points burn at 0.2 to 1.0 s and the vine
    // dies at 1.2 s.
    if (_burn_order.empty() && _burn_timer >= BURN_STEP) _die(BURNT_FADE);
}

void Vine::_ignition_test() {
    const PaintRenderer* r = _renderer.get();
    if (!r) return;
    const engine::Vec2 at = global_position();
    // Only grown points can catch, and the lowest index with enough red wins.
    for (int i = 0; i < _grown; ++i) {
        if (r->sample(at + segment_at(i)).red > PaintColor::THRESH) {
            ignite_at(i);
            return;
        }
    }
}

void Vine::ignite_at(int i) {
    if (_igniting || _dead || i < 0 || i >= point_count()) return;
    _igniting = true;
    _burn_timer = 0.0;
    _burn_order.clear();
    _burn_order.push_back(i);
    const int n = point_count();
    // Spreads outward by distance, the higher index first. Lighting point 2 of 5 gives 2, 3, 1, 4,
    // 0. Points not yet grown are queued too.
    for (int d = 1; i + d < n || i - d >= 0; ++d) {
        if (i + d < n) _burn_order.push_back(i + d);
        if (i - d >= 0) _burn_order.push_back(i - d);
    }
    char line[96];
    std::snprintf(line, sizeof line, "[涌现] 魔藤被点燃，导火索 %d 节", static_cast<int>(_burn_order.size()));
    engine::log_line(line);
}

void Vine::_burn_next() {
    // The queue must not be empty; the loop in update() checks that.
    const int i = _burn_order.front();
    _burn_order.pop_front();
    _burnt[static_cast<std::size_t>(i)] = true;
    if (PaintRenderer* r = _renderer.get()) r->throw_paint(global_position() + segment_at(i), PaintColor::RED, BURN_SPLASH);
}

void Vine::_die(double fade) {
    if (_dead) return;
    _dead = true;
    // It stays solid while it fades.
    tween()
        .animate([this](float a) { modulate.a = a; }, modulate.a, 0.0f, fade)
        .then_call([this] { free_later(); });
}

bool Vine::on_second_order(std::string_view tag) {
    if (tag != TAG_DRUNK || _drunk || _dead) return false;
    engine::SceneTree* t = tree();
    if (!t) return false;
    const engine::Vec2 at = global_position();
    bool near = false;
    for (engine::Node* n : t->group_members("fog")) {
        auto* fog = dynamic_cast<engine::PlacedNode*>(n);
        if (!fog || n->is_freeing()) continue;
        if ((fog->global_position() - at).length() <= SecondOrder::DRUNK_DIST) {
            near = true;
            break;
        }
    }
    if (!near) return false;
    _drunk = true;
    // Shortens or stretches the interval, so a factor below 1 speeds growth up. A fully grown vine
    // still turns drunk, but _reroute() leaves its path alone.
    _grow_scale *= SecondOrder::DRUNK_GROW_K;
    _reroute();
    char line[128];
    std::snprintf(line, sizeof line, "[二阶] 醉藤 @ (%d, %d)：生长 ×2，方向失控", static_cast<int>(at.x),
                  static_cast<int>(at.y));
    engine::log_line(line);
    return true;
}

void Vine::_reroute() {
    if (_grown < 1 || _grown >= point_count()) return;
    const engine::Vec2 anchor = segment_at(_grown - 1);
    // With a single grown point there is no heading yet, so one along x is made up.
    const engine::Vec2 prev = _grown >= 2 ? segment_at(_grown - 2) : anchor - engine::Vec2{SEG_LEN, 0.0f};
    const engine::Vec2 d = anchor - prev;
    float a = std::atan2(d.y, d.x);
    engine::Vec2 p = anchor;
    engine::Rng& rng = engine::Rng::global();
    for (int i = _grown; i < point_count(); ++i) {
        a += rng.uniform_range(-SecondOrder::DRUNK_SPREAD, SecondOrder::DRUNK_SPREAD);
        p += dir_of(a) * SEG_LEN;
        // Overwrites in place, so the point count, _burnt and any queued burn indices stay valid.
        // With 3 of 6 points grown, points 3 to 5 move.
        _points[static_cast<std::size_t>(i)] = p;
    }
}

} // namespace game
