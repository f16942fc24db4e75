/*
 * Runs a bomb that waits through a settling time and a fuse, then strikes nearby enemies and
 * barriers, washes the floor and fades out. `update` drives it and frees it early if the floor
 * beneath loses its caramel. `tune` sets timing and blast from the blend, and `on_second_order`
 * can make the bomb brittle beforehand, which adds shards to the blast.
 */
#include "src/enemies/caramel_bomb.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/tween.h"
#include "src/audio/sfx.h"
#include "src/core/body_protocol.h"
#include "src/core/paint_color.h"
#include "src/fx/camera_fx.h"
#include "src/game/second_order.h"
#include "src/paint/paint_renderer.h"
#include "src/paint/paint_util.h"
#include "src/visual/caramel_bomb_skin.h"

namespace game {

namespace {

float clamp01(float v) {
    return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}

} // namespace

CaramelBomb::CaramelBomb() : engine::PlacedNode("CaramelBomb") {}

// Leaning to the second colour trades power for a longer wait. Bias 0 with saturation 0.5 gives k
// = 0.5: 3 s in total, force 480, damage 12 and radius 150. Bias -1 gives 1.4 s, force 640 and
// damage 17.
void CaramelBomb::tune(float bias, float saturation) {
    const float k = PaintColor::bias_k(bias);
    const float s = clamp01(saturation);
    const double total = 1.4 + 3.2 * static_cast<double>(k);
    settle_time = static_cast<double>(SETTLE_SHARE) * total;
    fuse_time = total - settle_time;
    blast_force = 640.0f - 320.0f * k;
    blast_damage = 17.0f - 10.0f * k;
    blast_radius = (190.0f - 80.0f * k) * (0.88f + 0.24f * s);
}

// Stays 0 while the bomb settles, since the negative difference is clamped, then climbs to 1 at
// the blast. A fuse of no length reads as full and avoids the division.
float CaramelBomb::fuse_ratio() const {
    if (fuse_time <= 0.0) return 1.0f;
    return clamp01(static_cast<float>((_time - settle_time) / fuse_time));
}

void CaramelBomb::on_enter() {
    join_group("product");
    if (engine::SceneTree* t = tree()) _renderer = PaintUtil::renderer_at(*t, global_position());
    // Its drawing comes once; a bomb moved between parents keeps the one it has.
    if (!find_child("CaramelBombSkin")) add_child(std::make_unique<CaramelBombSkin>());
}

void CaramelBomb::update(double dt) {
    _time += dt;
    _check += dt;
    if (_check >= CHECK_INTERVAL) {
        _check = 0.0;
        if (!_caramel_under()) {
            // Its caramel was washed away: it goes quietly, blast or no blast.
            free_later();
            // Returning here keeps a bomb whose caramel is gone from exploding in the same step
            // its time runs out.
            return;
        }
    }
    if (!_fired && _time >= settle_time + fuse_time) _explode();
}

bool CaramelBomb::_caramel_under() const {
    const PaintRenderer* r = _renderer.get();
    // With no floor to sample, the bomb counts as supported, so it lives on to its blast.
    if (!r) return true;
    const engine::Vec2 at = global_position();
    // Caramel at the centre or at one probe is enough. A void does not count, even though it holds
    // red and yellow.
    if (PaintColor::reaction_of(r->sample(at)) == PaintColor::Reaction::CARAMEL) return true;
    for (const engine::Vec2& off : PROBES)
        if (PaintColor::reaction_of(r->sample(at + off)) == PaintColor::Reaction::CARAMEL) return true;
    return false;
}

void CaramelBomb::_explode() {
    // Set first: it stops `update` from firing again during the fade and makes `on_second_order`
    // refuse from here on.
    _fired = true;
    Sfx::play(SOUND_BLAST);
    CameraFx::shake(BLAST_SHAKE);
    // The shards fly before anyone is hit, so a shard may still find an enemy the blast kills.
    if (_brittle) SecondOrder::sugar_glass_shards(*this);

    const engine::Vec2 at = global_position();
    engine::SceneTree* t = tree();
    if (t) {
        for (engine::Node* n : t->group_members("enemy")) {
            auto* body = dynamic_cast<Damageable*>(n);
            auto* placed = dynamic_cast<engine::PlacedNode*>(n);
            if (!body || !placed || n->is_freeing()) continue;
            const engine::Vec2 off = placed->global_position() - at;
            const float d = off.length();
            if (!(d <= blast_radius)) continue;
            // Force and damage do not fall off with distance. A body exactly at the centre has no
            // direction to be pushed in, and dividing by its zero distance would give NaN, so it
            // takes the damage alone.
            if (d > 0.0f) body->apply_knockback(off / d * blast_force);
            body->take_damage(blast_damage);
        }
        for (engine::Node* n : t->group_members("barrier")) {
            auto* barrier = dynamic_cast<CaramelShatterable*>(n);
            auto* placed = dynamic_cast<engine::PlacedNode*>(n);
            if (!barrier || !placed || n->is_freeing()) continue;
            if ((placed->global_position() - at).length() <= blast_radius) barrier->shatter_by_caramel();
        }
    }
    if (PaintRenderer* r = _renderer.get()) r->wash(at, WASH_RADIUS, WASH_STRENGTH);

    // The wash usually takes the caramel with it, and the next look at the floor ends the fade.
    tween().animate([this](float a) { modulate.a = a; }, modulate.a, FADE_ALPHA, FADE_TIME).then_call([this] {
        free_later();
    });
}

bool CaramelBomb::on_second_order(std::string_view tag) {
    if (tag != TAG_SUGAR_GLASS || _second_order_done || _fired) return false;
    const engine::Vec2 at = global_position();
    if (!SecondOrder::is_chilled(_renderer.get(), at)) return false;
    // Marked only once the chill test has passed, so a call refused on a warm floor can succeed
    // later. `_brittle` has its effect in `_explode`.
    _second_order_done = true;
    _brittle = true;
    Sfx::play(SOUND_GLASS);
    char line[160];
    std::snprintf(line, sizeof line, "[二阶] 糖玻璃：焦糖被骤冷成脆壳 @ (%d, %d)", static_cast<int>(at.x),
                  static_cast<int>(at.y));
    engine::log_line(line);
    return true;
}

} // namespace game
