/*
 * A rose goes one way through three states: plain, brittle, broken. While plain it samples the
 * paint under it each frame; once brittle it ignores paint and waits for a body in its touch
 * sensor or an attack. Every path to breaking ends in `_shatter`, which throws the shards and
 * queues the node for deletion.
 */
#include "src/environment/white_rose.h"

#include <cstdio>
#include <memory>
#include <numbers>

#include "engine/core/log.h"
#include "engine/core/rng.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/area.h"
#include "src/audio/sfx.h"
#include "src/core/paint_color.h"
#include "src/environment/prop_break.h"
#include "src/paint/paint_renderer.h"
#include "src/paint/paint_util.h"
#include "src/visual/white_rose_skin.h"

namespace game {

WhiteRose::WhiteRose() : engine::StaticBody("WhiteRose") {
    collision_layer = 1;
    collision_mask = 0;
}

engine::Area* WhiteRose::touch_sensor() const {
    return _touch.get();
}

void WhiteRose::on_enter() {
    engine::StaticBody::on_enter();
    join_group("rose");
    // The shape, sensor and skin are built on the first entry only; a second entry would otherwise
    // double them and their signal connection.
    if (!_built) {
        _built = true;
        add_circle(RADIUS * BODY_K);
        auto touch = std::make_unique<engine::Area>("TouchSensor");
        touch->collision_layer = 0;
        touch->collision_mask = TOUCH_MASK;
        // The sensor reaches 23.4 px while the solid body ends at 18.72 px, so a body pressed
        // against the rose still overlaps the sensor.
        touch->add_circle(RADIUS * TOUCH_K);
        engine::Area* a = add_child(std::move(touch));
        a->body_in.connect(this, [this](engine::PhysicsBody*) {
            if (_brittle && !_broken) _shatter();
        });
        _touch = a;
        _skin = add_child(std::make_unique<WhiteRoseSkin>());
    }
    // Looked up on every entry, so a rose moved to another room reads that room's paint.
    if (engine::SceneTree* t = tree()) _renderer = PaintUtil::renderer_at(*t, global_position());
}

void WhiteRose::hit_by_attack() {
    if (_brittle && !_broken) _shatter();
}

engine::Color WhiteRose::tint() const {
    const PaintRenderer* r = _renderer.get();
    if (!r) return engine::Color::white();
    return PaintColor::to_display_color(r->sample(global_position()))
        .lerp(engine::Color::white(), TINT_WHITE);
}

void WhiteRose::update(double) {
    if (_broken) return;
    if (_brittle) {
        // A body already standing against it breaks it, without having to step in again.
        if (const engine::Area* a = _touch.get(); a && !a->bodies_inside().empty()) _shatter();
        return;
    }
    const PaintRenderer* r = _renderer.get();
    if (!r) return;
    const PaintValue v = r->sample(global_position());
    if (v.blue >= BRITTLE_BLUE && v.blue > v.red) {
        _brittle = true;
        Sfx::play("crack");
        const engine::Vec2 at = global_position();
        char line[128];
        std::snprintf(line, sizeof line, "[涌现] 白玫瑰被冻脆 @ (%d, %d)", static_cast<int>(at.x),
                      static_cast<int>(at.y));
        engine::log_line(line);
    }
}

void WhiteRose::_shatter() {
    // The sensor's signal, the frame update and an attack can all arrive before the node is freed;
    // the flag lets only the first one throw shards.
    if (_broken) return;
    _broken = true;
    collision_layer = 0;
    engine::Node* parent = get_parent();
    dissolve_prop_skin(parent, engine::Handle<EntitySkin>(_skin.get()), FADE_TIME);
    engine::Rng& rng = engine::Rng::global();
    throw_shards(parent, global_position(), SHARDS, [&rng](int i) {
        ShardThrow s;
        s.tint = BRITTLE_TINT;
        s.damage = SHARD_DAMAGE;
        // Shards leave 60° apart, each turned by up to 0.2 rad (about 11°), so neighbours stay at
        // least 37° apart.
        s.angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / SHARDS +
                  rng.uniform_range(-SHARD_JITTER, SHARD_JITTER);
        s.speed = SHARD_SPEED;
        return s;
    });
    Sfx::play("crack");
    free_later();
}

} // namespace game
