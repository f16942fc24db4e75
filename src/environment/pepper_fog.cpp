/*
 * Alternates gusts and lulls on a clock and pushes whatever stands in a band along the wind. When
 * a gust begins, the wind turns first and then washes a line of paint; while it lasts, _blow()
 * sets the push anew each step. Sneezes keep their own countdown. All of these take their shape
 * from _dir and anchor(), so a change to the direction moves the band, the wash and the pushes
 * together.
 */
#include "src/environment/pepper_fog.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/rng.h"
#include "engine/core/scene_tree.h"
#include "src/audio/sfx.h"
#include "src/core/body_protocol.h"
#include "src/environment/tea_fog.h"
#include "src/game/codex.h"
#include "src/paint/paint_renderer.h"
#include "src/player/player.h"
#include "src/visual/pepper_fog_skin.h"

namespace game {

using engine::Vec2;

namespace {

constexpr float DEG = std::numbers::pi_v<float> / 180.0f;

// Rotates v by a radians: (1, 0) turned by half pi becomes (0, 1).
Vec2 turned(Vec2 v, float a) {
    const float c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// What the heroine's bellows leaves of the fog's push on her.
float bellows_k(const engine::Node* n) {
    const auto* hero = dynamic_cast<const Player*>(n);
    return hero && hero->_relic_bellows ? PepperFog::BELLOWS_K : 1.0f;
}

} // namespace

PepperFog::PepperFog() : RoomMediumNode("PepperFog", "pepper_fog") {}

float PepperFog::gust_phase() const {
    if (!_gusting) return 1.0f;
    // Runs from 0 towards 1 over a gust; between gusts the answer is a flat 1.
    return static_cast<float>(std::fmod(_clock, CYCLE) / GUST_ON);
}

Vec2 PepperFog::anchor() const {
    const engine::Rect r = room_rect();
    // Steps back from the room's centre against the wind, by a share of the room's diagonal.
    return r.position + r.size * 0.5f - _dir * (ANCHOR_BACK * r.size.length());
}

bool PepperFog::in_band(Vec2 p) const {
    if (!covers(p)) return false;
    const Vec2 d = p - anchor();
    // _dir has length 1, so this product is the distance ahead of the anchor, and the one with
    // perp is the distance sideways.
    if (d.dot(_dir) <= 0.0f) return false;
    const Vec2 perp{-_dir.y, _dir.x};
    return std::abs(d.dot(perp)) <= HALF_WIDTH;
}

void PepperFog::on_enter() {
    RoomMediumNode::on_enter();
    if (!_started) {
        _started = true;
        const Vec2 at = global_position();
        // One number from the position seeds both clock and wind, so a room at a given place
        // starts the same way: (1000, 500) gives 19.5, and an angle of 33.15, which wraps to about
        // 1.73 rad.
        const double h = std::abs(0.011 * static_cast<double>(at.x) + 0.017 * static_cast<double>(at.y));
        _clock = std::fmod(h, CYCLE);
        _dir = turned({1.0f, 0.0f}, static_cast<float>(std::fmod(1.7 * h, 2.0 * std::numbers::pi)));
    }
    if (!find_child("PepperFogSkin")) add_child(std::make_unique<PepperFogSkin>());
}

void PepperFog::fixed_update(double dt) {
    _clock += dt;
    const bool was = _gusting;
    _gusting = std::fmod(_clock, CYCLE) < GUST_ON;
    // True only on the step where a gust starts, so the turn, wash and sound happen once per gust.
    if (_gusting && !was) {
        // Normalized so that rounding over many turns cannot change the wind's length, which
        // in_band() and the pushes rely on.
        _dir = turned(_dir, engine::Rng::global().uniform_range(-TURN_DEG, TURN_DEG) * DEG).normalized();
        scatter();
        Sfx::play("mist", 0.9f);
    }
    if (_gusting) _blow();
    _sneeze_in -= dt;
    if (_sneeze_in <= 0.0) {
        // Restarts even if nobody is in the band, and runs through the lulls too.
        _sneeze_in = SNEEZE_CD;
        sneeze();
    }
}

void PepperFog::scatter() {
    PaintRenderer* r = renderer();
    if (!r) return;
    const Vec2 from = anchor();
    // Counts from 1, so the first wash lies one step ahead of the anchor.
    for (int i = 1; i <= SCATTER_STEPS; ++i)
        r->wash(from + _dir * (SCATTER_STEP * static_cast<float>(i)), SCATTER_R, SCATTER_STRENGTH);
}

void PepperFog::_blow() {
    engine::SceneTree* t = tree();
    if (!t) return;
    for (engine::Node* n : t->group_members("enemy")) {
        auto* e = dynamic_cast<EnemyBody*>(n);
        const auto* placed = dynamic_cast<const engine::PlacedNode*>(n);
        // The wind moves only enemies up to LIGHT_MASS; sneeze() has no such limit.
        if (e && placed && e->mass() <= LIGHT_MASS && in_band(placed->global_position()))
            e->set_external_vel(_dir * (WIND * DRAG_ENEMY));
    }
    for (engine::Node* n : t->group_members("fog"))
        if (auto* fog = dynamic_cast<TeaFog*>(n); fog && in_band(fog->global_position()))
            fog->apply_wind(_dir * WIND);
    for (engine::Node* n : t->group_members("player")) {
        auto* body = dynamic_cast<Damageable*>(n);
        const auto* placed = dynamic_cast<const engine::PlacedNode*>(n);
        if (body && placed && in_band(placed->global_position()))
            body->set_external_vel(_dir * (WIND * DRAG_PLAYER * bellows_k(n)));
    }
}

void PepperFog::sneeze() {
    engine::SceneTree* t = tree();
    if (!t) return;
    engine::Rng& rng = engine::Rng::global();
    const float spread = SNEEZE_SPREAD_DEG * DEG;
    bool sneezed = false;
    for (engine::Node* n : t->group_members("player")) {
        auto* hero = dynamic_cast<Player*>(n);
        if (!hero || !in_band(hero->global_position())) continue;
        // Each body draws its own angle within the spread, so those sneezing together are thrown
        // different ways.
        const Vec2 d = turned(_dir, rng.uniform_range(-spread, spread));
        hero->sneeze(d * (SNEEZE_PUSH * bellows_k(n)));
        sneezed = true;
    }
    for (engine::Node* n : t->group_members("enemy")) {
        auto* e = dynamic_cast<EnemyBody*>(n);
        const auto* placed = dynamic_cast<const engine::PlacedNode*>(n);
        if (!e || !placed || !in_band(placed->global_position())) continue;
        e->apply_knockback(turned(_dir, rng.uniform_range(-spread, spread)) * (SNEEZE_PUSH * SNEEZE_ENEMY));
        sneezed = true;
    }
    // The codex entry needs at least one body to have sneezed.
    if (sneezed) Codex::mark("sneeze");
}

} // namespace game
