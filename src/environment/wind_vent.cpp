/*
 * The vent runs a clock that splits each 3.6 s cycle into a 2 s gust and a 1.6 s lull. Every
 * physics step it walks the scene's groups, tests each member's position with `in_stream`, and
 * hands the wind to those inside, scaled by kind.
 */
#include "src/environment/wind_vent.h"

#include <cmath>
#include <memory>

#include "engine/core/scene_tree.h"
#include "src/core/body_protocol.h"
#include "src/environment/ceramic_shard.h"
#include "src/environment/tea_fog.h"
#include "src/visual/wind_vent_skin.h"

namespace game {

using engine::Vec2;

WindVent::WindVent() : engine::PlacedNode("WindVent") {}

double WindVent::start_clock(Vec2 p) {
    // The position alone decides the phase: at (300, 100) it gives 3.9 + 0.7 = 4.6, which wraps to
    // 1.0, so that vent starts one second into a gust.
    return std::fmod(std::abs(0.013 * static_cast<double>(p.x) + 0.007 * static_cast<double>(p.y)), CYCLE);
}

bool WindVent::in_stream(Vec2 p) const {
    const bool bounded = room_rect.size.x > 0.0f && room_rect.size.y > 0.0f;
    if (bounded) {
        const Vec2 lo = room_rect.position, hi = room_rect.position + room_rect.size;
        if (!(p.x >= lo.x && p.x < hi.x && p.y >= lo.y && p.y < hi.y)) return false;
    }
    const Vec2 d = p - global_position();
    if (d.dot(dir) <= 0.0f) return false;
    const Vec2 perp{-dir.y, dir.x};
    // The dot product with the perpendicular is a distance in px only because `on_enter` made
    // `dir` unit length.
    return std::abs(d.dot(perp)) <= HALF_WIDTH;
}

void WindVent::on_enter() {
    join_group("vent");
    join_group("product");
    // Guarded so that entering the scene again neither restarts the clock nor touches the
    // direction.
    if (!_started) {
        _started = true;
        const float len = dir.length();
        dir = (len > 0.0f && std::isfinite(len)) ? dir / len : Vec2{1.0f, 0.0f};
        _clock = start_clock(global_position());
    }
    if (!find_child("WindVentSkin")) add_child(std::make_unique<WindVentSkin>());
}

void WindVent::fixed_update(double dt) {
    _clock += dt;
    _gusting = std::fmod(_clock, CYCLE) < GUST_ON;
    engine::SceneTree* t = tree();
    if (!t) return;
    // At the default force of 210 px/s the heroine gets 63, a light enemy 126 and a shard 357.
    const Vec2 wind = dir * force;
    for (engine::Node* n : t->group_members("fog"))
        if (auto* fog = dynamic_cast<TeaFog*>(n); fog && in_stream(fog->global_position()))
            fog->apply_wind(wind);
    if (_gusting) {
        for (engine::Node* n : t->group_members("enemy")) {
            auto* e = dynamic_cast<EnemyBody*>(n);
            const auto* placed = dynamic_cast<const engine::PlacedNode*>(n);
            // An enemy of exactly `LIGHT_MASS` is still moved.
            if (!e || !placed || e->mass() > LIGHT_MASS) continue;
            if (in_stream(placed->global_position())) e->set_external_vel(wind * DRAG_ENEMY);
        }
        for (engine::Node* hero : t->group_members("player")) {
            auto* body = dynamic_cast<Damageable*>(hero);
            const auto* placed = dynamic_cast<const engine::PlacedNode*>(hero);
            if (body && placed && in_stream(placed->global_position()))
                body->set_external_vel(wind * DRAG_PLAYER);
        }
    }
    for (engine::Node* n : t->group_members("shard"))
        if (auto* s = dynamic_cast<CeramicShard*>(n); s && in_stream(s->global_position()))
            s->apply_wind(wind * DRAG_SHARD);
}

} // namespace game
